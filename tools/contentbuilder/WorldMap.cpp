/*
 * Builds a scenario's terrain as grids of samples and then answers queries, plans routes, divides
 * the land and paints pictures from them. load() reads the outlines and sizes, and build() fills
 * the land mask, coast distance, elevation, rivers and movement cells in that order, as each stage
 * reads earlier ones. Queries go through field(), which interpolates a grid at a map position.
 * Roads, lanes and city sites are added after build(), because build() resets the movement cells;
 * render() then draws them over the terrain. buildRegions() also needs the finished grids, and the
 * region pictures need its result.
 */
#include "WorldMap.h"

#include "ParallelFor.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

// Points are stored as fractions of the map size: [0.5, 0.25] on a 4096 by 2048 map becomes (2048,
// 512), so an outline keeps its proportions at any map size.
QPolygonF readLine(const QJsonArray &pts, double w, double h)
{
    QPolygonF out;
    for (const QJsonValue &v : pts) {
        const QJsonArray p = v.toArray();
        out << QPointF(p.at(0).toDouble() * w, p.at(1).toDouble() * h);
    }
    return out;
}

// Eases from 0 at a to 1 at b with a flat slope at both ends, and stays at 0 or 1 outside. a and b
// must differ, as their difference is the divisor. smoothstep(0, 90, 45) has t = 0.5 and gives
// 0.5.
double smoothstep(double a, double b, double x)
{
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Channels are kept as doubles so that a chain of mixes and shades loses nothing to rounding and
// may pass 255 until terrainColour clamps the result.
struct Rgb
{
    double r, g, b;
};

Rgb rgb(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }
Rgb mix(const Rgb &a, const Rgb &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Projects p onto the line through a and b and clamps the foot to the segment. A segment of zero
// length has no direction, so t stays 0 and the result is the distance to a.
double segmentDistance(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - a.x() - t * dx, p.y() - a.y() - t * dy);
}

// Rounds corners by replacing each segment with its points at one quarter and three quarters. The
// first and last points are kept, so a route still touches its two cities. Each pass doubles the
// count: 5 points become 10, then 20. Lines of two points or fewer have no corner and come back
// unchanged.
QPolygonF chaikin(const QPolygonF &in, int passes)
{
    QPolygonF cur = in;
    for (int k = 0; k < passes && cur.size() > 2; ++k) {
        QPolygonF next;
        next << cur.first();
        for (int i = 0; i + 1 < cur.size(); ++i) {
            const QPointF a = cur[i], b = cur[i + 1];
            next << a * 0.75 + b * 0.25 << a * 0.25 + b * 0.75;
        }
        next << cur.last();
        cur = next;
    }
    return cur;
}

double lineLength(const QPolygonF &l)
{
    double s = 0;
    for (int i = 0; i + 1 < l.size(); ++i)
        s += std::hypot(l[i + 1].x() - l[i].x(), l[i + 1].y() - l[i].y());
    return s;
}

// Walks the segments until the one that holds the distance at, then interpolates inside it.
// Segments of zero length are passed over, as they would divide by zero. A distance past the end
// gives the last point, and an empty line gives the origin.
QPointF pointAt(const QPolygonF &l, double at)
{
    double s = 0;
    for (int i = 0; i + 1 < l.size(); ++i) {
        const double seg = std::hypot(l[i + 1].x() - l[i].x(), l[i + 1].y() - l[i].y());
        if (s + seg >= at && seg > 0) {
            const double t = (at - s) / seg;
            return l[i] + (l[i + 1] - l[i]) * t;
        }
        s += seg;
    }
    return l.isEmpty() ? QPointF() : l.last();
}

} // namespace

bool WorldMap::load(const QJsonObject &world, QString *error)
{
    m_width = world.value(QStringLiteral("width")).toInt();
    m_height = world.value(QStringLiteral("height")).toInt();
    // The fallbacks for tile and seed let an outline omit them; width and height have none, so
    // leaving one out gives 0 and fails the check below.
    m_tile = world.value(QStringLiteral("tile")).toInt(512);
    m_seed = uint32_t(world.value(QStringLiteral("seed")).toInt(1));
    // The test for a tile below 64 comes before the remainders, so a tile of 0 never becomes a
    // divisor. Since the tile is a multiple of MOVE_UNIT, movement cells and terrain samples also
    // fit the map exactly: a width of 4096 with tiles of 512 gives 8 tiles, 128 cells and 1024
    // samples.
    if (m_width < m_tile || m_height < m_tile || m_tile < 64 || m_width % m_tile || m_height % m_tile
        || m_tile % MOVE_UNIT) {
        if (error)
            *error = QStringLiteral("world: width and height must be whole multiples of the tile size");
        return false;
    }
    // The member starts out with seed 1 and has to be rebuilt once the scenario's seed is known.
    // The other noises add their own offsets to m_seed, so the layers differ but repeat from run
    // to run.
    m_noise = Noise(m_seed);
    for (const QJsonValue &v : world.value(QStringLiteral("land")).toArray())
        m_landOutlines << readLine(v.toObject().value(QStringLiteral("poly")).toArray(), m_width, m_height);
    const double ridgeWidth = world.value(QStringLiteral("mountainWidth")).toDouble(260);
    for (const QJsonValue &v : world.value(QStringLiteral("mountains")).toArray()) {
        // m_mountains and m_mountainWidth are parallel lists: entry m of one belongs to entry m of
        // the other, so both must grow together.
        m_mountains << readLine(v.toArray(), m_width, m_height);
        m_mountainWidth << ridgeWidth;
    }
    for (const QJsonValue &v : world.value(QStringLiteral("rivers")).toArray())
        m_riverSources << readLine(v.toArray(), m_width, m_height);
    if (m_landOutlines.isEmpty()) {
        if (error)
            *error = QStringLiteral("world: no land outline");
        return false;
    }
    // The sample grid is sized only after all checks have passed; the compute methods and field()
    // index with these two numbers.
    m_fw = m_width / FIELD_STEP;
    m_fh = m_height / FIELD_STEP;
    return true;
}

// The four stages depend on each other: distance reads the land mask, elevation reads the
// distance, and rivers ask isLand(), which reads the distance too.
void WorldMap::build()
{
    computeLand();
    computeDistance();
    computeElevation();
    computeRivers();
    // Cell codes: '4' is water, '0' is ground above 0.62, '2' is the rest, and '3' is written
    // later by addRoad() and addCitySite(). Each cell is judged by its centre alone, with water
    // tested first. route() uses the same 0.62 for its surcharge, so the two should change
    // together.
    m_move.assign(size_t(moveColumns() * moveRows()), '2');
    for (int cy = 0; cy < moveRows(); ++cy)
        for (int cx = 0; cx < moveColumns(); ++cx) {
            const double x = (cx + 0.5) * MOVE_UNIT, y = (cy + 0.5) * MOVE_UNIT;
            char c = '2';
            if (coastDistance(x, y) < 0)
                c = '4';
            else if (elevation(x, y) > 0.62)
                c = '0';
            m_move[size_t(moveIndex(cx, cy))] = c;
        }
}

// Coasts are roughened by moving the question, not the outline: each sample looks up a
// noise-shifted position in the smooth polygons. Broad noise bends the coast in long curves and
// fine noise adds small inlets. A loop body writes only to its own row j, so rows can run in
// parallel.
void WorldMap::computeLand()
{
    m_land.assign(size_t(m_fw) * m_fh, 0.f);
    const Noise warpA(m_seed + 11), warpB(m_seed + 12), fineA(m_seed + 13), fineB(m_seed + 14);
    ParallelFor::run(m_fh, [&](int j) {
        for (int i = 0; i < m_fw; ++i) {
            // Sample i covers four map pixels and is taken at its centre, so sample 0 stands at 2
            // and sample 1 at 6. field() relies on the same offset.
            const double x = i * FIELD_STEP + 2, y = j * FIELD_STEP + 2;
            const double wx = x + 170 * warpA.fbm(x / 1100, y / 1100, 4) + 45 * fineA.fbm(x / 170, y / 170, 3);
            const double wy = y + 170 * warpB.fbm(x / 1100, y / 1100, 4) + 45 * fineB.fbm(x / 170, y / 170, 3);
            bool inside = false;
            for (const QPolygonF &poly : m_landOutlines)
                if (poly.containsPoint(QPointF(wx, wy), Qt::OddEvenFill)) {
                    inside = true;
                    break;
                }
            m_land[size_t(j) * m_fw + i] = inside ? 1.f : 0.f;
        }
    });
    // the map frame is always sea
    for (int i = 0; i < m_fw; ++i)
        m_land[size_t(i)] = m_land[size_t(m_fh - 1) * m_fw + i] = 0.f;
    // With the border set to water, the distance passes that follow have at least one water sample
    // to start from, so no land sample keeps the huge starting value.
    for (int j = 0; j < m_fh; ++j)
        m_land[size_t(j) * m_fw] = m_land[size_t(j) * m_fw + m_fw - 1] = 0.f;
}

void WorldMap::computeDistance()
{
    // Two chamfer passes per side: distance of every land sample to the nearest water and of
    // every water sample to the nearest land.
    const float big = 1e9f, s = FIELD_STEP, d = FIELD_STEP * 1.41421356f;
    // Samples already on the wanted side start at 0 and the others at a huge value, which the
    // passes then lower.
    std::vector<float> toWater(m_land.size()), toLand(m_land.size());
    for (size_t k = 0; k < m_land.size(); ++k) {
        toWater[k] = m_land[k] > 0.5f ? big : 0.f;
        toLand[k] = m_land[k] > 0.5f ? 0.f : big;
    }
    // The forward sweep takes distances from the left and upper neighbours, which it has already
    // visited; the backward sweep takes them from the right and lower ones. Straight steps cost 4
    // and diagonal ones about 5.66. Both sweeps must run in order on one thread, as each sample
    // builds on values just written.
    auto pass = [&](std::vector<float> &f) {
        for (int j = 0; j < m_fh; ++j)
            for (int i = 0; i < m_fw; ++i) {
                float &v = f[size_t(j) * m_fw + i];
                if (i > 0) v = std::min(v, f[size_t(j) * m_fw + i - 1] + s);
                if (j > 0) {
                    v = std::min(v, f[size_t(j - 1) * m_fw + i] + s);
                    if (i > 0) v = std::min(v, f[size_t(j - 1) * m_fw + i - 1] + d);
                    if (i + 1 < m_fw) v = std::min(v, f[size_t(j - 1) * m_fw + i + 1] + d);
                }
            }
        for (int j = m_fh - 1; j >= 0; --j)
            for (int i = m_fw - 1; i >= 0; --i) {
                float &v = f[size_t(j) * m_fw + i];
                if (i + 1 < m_fw) v = std::min(v, f[size_t(j) * m_fw + i + 1] + s);
                if (j + 1 < m_fh) {
                    v = std::min(v, f[size_t(j + 1) * m_fw + i] + s);
                    if (i + 1 < m_fw) v = std::min(v, f[size_t(j + 1) * m_fw + i + 1] + d);
                    if (i > 0) v = std::min(v, f[size_t(j + 1) * m_fw + i - 1] + d);
                }
            }
    };
    pass(toWater);
    pass(toLand);
    m_dist.resize(m_land.size());
    // Half a step is taken off so that zero falls midway between the two sides: a land sample
    // beside water has 4 - 2 = 2, and the water sample beside it has -2.
    for (size_t k = 0; k < m_land.size(); ++k)
        m_dist[k] = m_land[k] > 0.5f ? toWater[k] - s * 0.5f : -(toLand[k] - s * 0.5f);
    // soften the steps of the sample grid: two box blurs of radius 2 across and down
    std::vector<float> tmp(m_dist.size());
    for (int pass = 0; pass < 2; ++pass) {
        // The blur across writes to tmp and the blur down writes back to m_dist, so no row reads
        // values that another thread is changing. Past the edge the border sample is repeated,
        // which keeps the divisor at 5.
        ParallelFor::run(m_fh, [&](int j) {
            for (int i = 0; i < m_fw; ++i) {
                float sum = 0;
                for (int d = -2; d <= 2; ++d)
                    sum += m_dist[size_t(j) * m_fw + std::clamp(i + d, 0, m_fw - 1)];
                tmp[size_t(j) * m_fw + i] = sum / 5.f;
            }
        });
        ParallelFor::run(m_fh, [&](int j) {
            for (int i = 0; i < m_fw; ++i) {
                float sum = 0;
                for (int d = -2; d <= 2; ++d)
                    sum += tmp[size_t(std::clamp(j + d, 0, m_fh - 1)) * m_fw + i];
                m_dist[size_t(j) * m_fw + i] = sum / 5.f;
            }
        });
    }
    // the land mask follows the softened coast
    for (size_t k = 0; k < m_land.size(); ++k)
        m_land[k] = m_dist[k] > 0 ? 1.f : 0.f;
}

// Searches every segment of every ridge line for the nearest one and reports that ridge's width.
// Without mountains it returns 1e9 with a width of 260, which makes the ridge term in
// computeElevation() vanish. On a tie the earlier ridge wins.
double WorldMap::mountainDistance(double x, double y, double *width) const
{
    double best = 1e9;
    *width = 260;
    for (int m = 0; m < m_mountains.size(); ++m) {
        const QPolygonF &l = m_mountains[m];
        for (int i = 0; i + 1 < l.size(); ++i) {
            const double dd = segmentDistance(QPointF(x, y), l[i], l[i + 1]);
            if (dd < best) {
                best = dd;
                *width = m_mountainWidth[m];
            }
        }
    }
    return best;
}

// Height is the sum of a broad inland rise, the mountain ridges, rolling hills and a little fine
// noise, clamped to 0 to 1. Water samples keep the 0 they were assigned.
void WorldMap::computeElevation()
{
    m_elev.assign(m_land.size(), 0.f);
    const Noise ridge(m_seed + 21), hills(m_seed + 22), warp(m_seed + 23), fine(m_seed + 24);
    ParallelFor::run(m_fh, [&](int j) {
        for (int i = 0; i < m_fw; ++i) {
            const size_t k = size_t(j) * m_fw + i;
            const float dist = m_dist[k];
            if (dist <= 0)
                continue;
            const double x = i * FIELD_STEP + 2, y = j * FIELD_STEP + 2;
            // The rise levels off towards 0.26 far inland; 520 pixels from the coast it has
            // reached about 0.164.
            const double base = 0.26 * (1 - std::exp(-dist / 520.0));
            double w = 260;
            // The position is shifted by noise so that ranges do not follow their authored lines
            // exactly. The offset of 40 makes the shift in y differ from the one in x, though both
            // use one noise.
            const double md = mountainDistance(x + 120 * warp.fbm(x / 700, y / 700, 3),
                                               y + 120 * warp.fbm(x / 700 + 40, y / 700, 3), &w);
            // A bell curve over the distance: 1 on the ridge line, about 0.37 one width away and
            // about 0.02 at two widths.
            const double r = std::exp(-(md / w) * (md / w));
            const double crest = r * (0.42 + 0.58 * ridge.ridged(x / 330, y / 330, 4)) * 0.78;
            const double hill = 0.14 * std::max(0.0, hills.fbm(x / 1300, y / 1300, 4) + 0.15);
            const double e = base + crest + hill + 0.025 * fine.fbm(x / 140, y / 140, 2);
            // The first 90 pixels of land ease up from sea level, so a mountain near the shore
            // does not end in a cliff; 45 pixels inland half of the height remains.
            m_elev[k] = float(std::clamp(e * smoothstep(0, 90, dist), 0.0, 1.0));
        }
    });
}

// Turns each authored line into a winding one, extends it to the sea, cuts it at the coast and
// smooths it. Lines with fewer than two points give no direction and are skipped.
void WorldMap::computeRivers()
{
    const Noise meander(m_seed + 31);
    for (int r = 0; r < m_riverSources.size(); ++r) {
        const QPolygonF &src = m_riverSources[r];
        if (src.size() < 2)
            continue;
        QPolygonF dense;
        double along = 0;
        for (int i = 0; i + 1 < src.size(); ++i) {
            const QPointF a = src[i], b = src[i + 1];
            const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
            // The normal to the segment, along which the river is pushed sideways. The lower limit
            // of 1 on the length prevents a division by zero when two points coincide.
            const QPointF n(-(b.y() - a.y()) / std::max(1.0, len), (b.x() - a.x()) / std::max(1.0, len));
            // Points lie roughly 30 pixels apart: a segment of 100 pixels gets 3 steps. The end of
            // a segment is left out, because the next segment, or the extension below, adds it.
            const int steps = std::max(1, int(len / 30));
            for (int s = 0; s < steps; ++s) {
                const double t = double(s) / steps;
                // The noise is read by distance from the source, carried over in along, so the
                // bends run on smoothly from one segment to the next. The second coordinate gives
                // each river bends of its own.
                const double off = 70 * meander.fbm((along + t * len) / 420.0, r * 13.0, 3);
                dense << a + (b - a) * t + n * off;
            }
            along += len;
        }
        // run on in the last direction until the river meets the sea
        QPointF dir = src.last() - src[src.size() - 2];
        const double dl = std::max(1.0, std::hypot(dir.x(), dir.y()));
        dir /= dl;
        QPointF p = src.last();
        // Runs at most 60 steps of 30 pixels, or 1800 pixels, so a river pointing inland still
        // ends.
        for (int s = 0; s < 60 && isLand(p.x(), p.y()); ++s) {
            dense << p;
            p += dir * 30;
        }
        dense << p;
        QPolygonF clipped;
        for (int i = 0; i < dense.size(); ++i) {
            clipped << dense[i];
            // The first water point is kept so that the river reaches into the sea. The first
            // three points cannot end it, which keeps a source close to the shore from cutting the
            // river off at once.
            if (i > 2 && !isLand(dense[i].x(), dense[i].y()))
                break;
        }
        if (clipped.size() > 2)
            m_rivers << chaikin(clipped, 2);
    }
}

// Blends the four samples around a map position. Positions outside the map take the value at the
// nearest edge, and a grid not yet filled reads as 0.
float WorldMap::field(const std::vector<float> &f, double x, double y) const
{
    if (f.empty())
        return 0.f;
    // Undoes the centre offset of the samples: x = 2 gives index 0 and x = 4 gives 0.5, halfway
    // between the first two samples.
    double fx = x / FIELD_STEP - 0.5, fy = y / FIELD_STEP - 0.5;
    fx = std::clamp(fx, 0.0, double(m_fw - 1));
    fy = std::clamp(fy, 0.0, double(m_fh - 1));
    // The index stops one short of the last sample so that the neighbours at k + 1 and k + m_fw
    // exist; at the far edge tx or ty becomes 1 instead.
    const int i = std::min(int(fx), m_fw - 2), j = std::min(int(fy), m_fh - 2);
    const double tx = fx - i, ty = fy - j;
    const size_t k = size_t(j) * m_fw + i;
    const double a = f[k], b = f[k + 1], c = f[k + m_fw], d = f[k + m_fw + 1];
    return float((a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty);
}

// A distance of exactly 0 is not land here, and it is not water in moveWater() either, which asks
// for less than 0.
bool WorldMap::isLand(double x, double y) const { return coastDistance(x, y) > 0; }
double WorldMap::elevation(double x, double y) const { return field(m_elev, x, y); }
double WorldMap::coastDistance(double x, double y) const { return field(m_dist, x, y); }

// Tries the given point first and then rings of growing radius, so the result is within about 8
// pixels of the smallest shift the ring points allow. If nothing suits within 900 pixels, the
// point comes back unchanged, and callers cannot tell this from a point that was already good.
QPointF WorldMap::snapCity(const QPointF &p, bool port) const
{
    auto good = [&](double x, double y) {
        if (x < 64 || y < 64 || x > m_width - 64 || y > m_height - 64)
            return false;
        const double d = coastDistance(x, y);
        // A port must lie 14 to 64 pixels inland and have, 110 pixels away in one of 16
        // directions, water that is more than 40 pixels from land. The second test rules out ponds
        // and narrow creeks.
        if (port) {
            if (d < 14 || d > 64)
                return false;
            // open water close by
            for (int a = 0; a < 16; ++a) {
                const double ang = a * M_PI / 8;
                if (coastDistance(x + std::cos(ang) * 110, y + std::sin(ang) * 110) < -40)
                    return true;
            }
            return false;
        }
        // Staying below 0.6 keeps the city under the 0.62 at which build() marks high ground.
        return d > 70 && elevation(x, y) < 0.6;
    };
    if (good(p.x(), p.y()))
        return p;
    for (double r = 8; r < 900; r += 8) {
        // Larger rings get more points: 8 on the ring of radius 8, and 100 on the ring of radius
        // 400, about 25 pixels apart.
        const int n = std::max(8, int(r / 4));
        // Angles found are 0 or more, so -1 can stand for no suitable point on this ring.
        double bestAngle = -1;
        for (int a = 0; a < n; ++a) {
            const double ang = 2 * M_PI * a / n;
            if (good(p.x() + std::cos(ang) * r, p.y() + std::sin(ang) * r)) {
                bestAngle = ang;
                break;
            }
        }
        if (bestAngle >= 0)
            return QPointF(std::round(p.x() + std::cos(bestAngle) * r), std::round(p.y() + std::sin(bestAngle) * r));
    }
    return p;
}

bool WorldMap::moveWater(int cx, int cy) const
{
    return coastDistance((cx + 0.5) * MOVE_UNIT, (cy + 0.5) * MOVE_UNIT) < 0;
}

// An A* search over the movement cells finds the cheapest chain between the two ends; the chain is
// then pulled straight, smoothed and given waypoints. If the goal cannot be reached, the route
// comes back with ok false and no line. spacing must be above 0, as the length is divided by it.
WorldMap::Route WorldMap::route(const QPointF &from, const QPointF &to, bool sea, double spacing) const
{
    Route out;
    const int mc = moveColumns(), mr = moveRows();
    auto cellOf = [&](const QPointF &p) {
        return std::make_pair(std::clamp(int(p.x() / MOVE_UNIT), 0, mc - 1), std::clamp(int(p.y() / MOVE_UNIT), 0, mr - 1));
    };
    const auto [sx, sy] = cellOf(from);
    const auto [gx, gy] = cellOf(to);
    // Cities stand on land, so a sea route may cross land within three cells of either end, at a
    // high cost, to reach the water.
    auto nearEnd = [&](int cx, int cy) {
        return (std::abs(cx - sx) <= 3 && std::abs(cy - sy) <= 3) || (std::abs(cx - gx) <= 3 && std::abs(cy - gy) <= 3);
    };
    auto cost = [&](int cx, int cy) -> double {
        const bool water = moveWater(cx, cy);
        const double x = (cx + 0.5) * MOVE_UNIT, y = (cy + 0.5) * MOVE_UNIT;
        if (sea) {
            if (!water)
                return nearEnd(cx, cy) ? 4.0 : -1.0;
            const double depth = -coastDistance(x, y);
            // Water within 60 pixels of a coast costs more than twice as much, which pushes lanes
            // out to sea where there is room.
            return depth < 60 ? 2.2 : 1.0;
        }
        if (water)
            return -1.0;
        const double e = elevation(x, y);
        // Low ground costs 1 per cell, and a height of 0.5 costs 2.25. At 0.7 the surcharge
        // applies and the cost is 1 + 2.45 + 7 = 10.45, so a road takes a long detour before it
        // crosses a peak. No cell may cost less than 1, or the straight-line estimate in the
        // search would exceed the true cost.
        return 1.0 + 5.0 * e * e + (e > 0.62 ? 7.0 : 0.0);
    };
    const int n = mc * mr;
    std::vector<double> g(size_t(n), 1e18);
    std::vector<int> prev(size_t(n), -1);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    const int start = sy * mc + sx, goal = gy * mc + gx;
    g[size_t(start)] = 0;
    open.push({0, start});
    while (!open.empty()) {
        const auto [f, cur] = open.top();
        open.pop();
        if (cur == goal)
            break;
        const int cx = cur % mc, cy = cur / mc;
        const double gc = g[size_t(cur)];
        // A cell is pushed again whenever a cheaper way to it is found. Taking the estimate off f
        // gives the cost at the time of the push; if that is above the present cost, the entry is
        // out of date.
        if (f - std::hypot(cx - gx, cy - gy) > gc + 1e-9)
            continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy)
                    continue;
                const int nx = cx + dx, ny = cy + dy;
                if (nx < 0 || ny < 0 || nx >= mc || ny >= mr)
                    continue;
                const double c = cost(nx, ny);
                if (c < 0)
                    continue;
                const int ni = ny * mc + nx;
                const double ng = gc + c * ((dx && dy) ? 1.41421356 : 1.0);
                if (ng < g[size_t(ni)]) {
                    g[size_t(ni)] = ng;
                    prev[size_t(ni)] = cur;
                    open.push({ng + std::hypot(nx - gx, ny - gy), ni});
                }
            }
    }
    // A goal without a predecessor was never reached, unless it is the start cell, which has none
    // by nature. The start keeps -1, and that also ends the walk back below.
    if (prev[size_t(goal)] < 0 && goal != start)
        return out;
    QPolygonF cells;
    for (int c = goal; c >= 0; c = prev[size_t(c)])
        cells.prepend(QPointF((c % mc + 0.5) * MOVE_UNIT, (c / mc + 0.5) * MOVE_UNIT));
    if (!cells.isEmpty()) {
        // The ends are moved from their cell centres to the exact city positions.
        cells.first() = from;
        cells.last() = to;
    }
    // pull the cell chain straight where the ground allows it, then round its corners
    auto clear = [&](const QPointF &a, const QPointF &b) {
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Samples the straight line about every 10.7 pixels, a third of a cell, so that it cannot
        // step over a whole cell of bad ground.
        for (double s = 0; s <= len; s += MOVE_UNIT / 3.0) {
            const QPointF p = a + (b - a) * (len > 0 ? s / len : 0);
            // The 64 pixels around each end are not tested, since a port lies too close to the
            // coast to pass the margins below.
            if (QLineF(p, from).length() < 2 * MOVE_UNIT || QLineF(p, to).length() < 2 * MOVE_UNIT)
                continue;
            const double d = coastDistance(p.x(), p.y());
            if (sea ? d > -24 : (d < 24 || elevation(p.x(), p.y()) > 0.5))
                return false;
        }
        return true;
    };
    QPolygonF sparse;
    sparse << cells.first();
    for (int i = 0; i < cells.size() - 1;) {
        // Looks up to 14 cells ahead and backs off until the line is clear. The next cell is
        // accepted without a test, as the search has already allowed that step, so the loop always
        // moves forward.
        int j = std::min<int>(int(cells.size()) - 1, i + 14);
        while (j > i + 1 && !clear(cells[i], cells[j]))
            --j;
        sparse << cells[j];
        i = j;
    }
    out.line = chaikin(sparse, 3);
    const double len = lineLength(out.line);
    // There is at least one waypoint, and the gaps at both ends equal those between points: a line
    // of 1000 with a spacing of 300 gives k = 3 and points at 250, 500 and 750.
    const int k = std::max(1, int(len / spacing));
    for (int i = 1; i <= k; ++i) {
        const QPointF p = pointAt(out.line, len * i / (k + 1));
        out.waypoints << QPointF(std::round(p.x()), std::round(p.y()));
    }
    out.ok = true;
    return out;
}

// Steps along the line by half a cell and marks the cells it meets. Water cells keep their '4', so
// a road that touches the shore does not make the sea passable as road. m_move must already have
// been sized by build().
void WorldMap::markCells(const QPolygonF &line, char c)
{
    const double len = lineLength(line);
    for (double s = 0; s <= len; s += MOVE_UNIT / 2.0) {
        const QPointF p = pointAt(line, s);
        const int cx = std::clamp(int(p.x() / MOVE_UNIT), 0, moveColumns() - 1);
        const int cy = std::clamp(int(p.y() / MOVE_UNIT), 0, moveRows() - 1);
        char &m = m_move[size_t(moveIndex(cx, cy))];
        if (m != '4')
            m = c;
    }
}

void WorldMap::addRoad(const QPolygonF &line)
{
    m_roads << line;
    markCells(line, '3');
}

// Railways and sea lanes are only stored; neither changes the movement cells.
void WorldMap::addRailway(const QPolygonF &line) { m_railways << line; }
void WorldMap::addSeaLane(const QPolygonF &line) { m_seaLanes << line; }

// Marks the city's cell and its eight neighbours as road, so that roads arriving from any side
// join up. At the map edge the clamp visits some cells twice, which changes nothing.
void WorldMap::addCitySite(const QPointF &p)
{
    m_sites << p;
    const int cx = std::clamp(int(p.x() / MOVE_UNIT), 0, moveColumns() - 1);
    const int cy = std::clamp(int(p.y() / MOVE_UNIT), 0, moveRows() - 1);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = std::clamp(cx + dx, 0, moveColumns() - 1), y = std::clamp(cy + dy, 0, moveRows() - 1);
            char &m = m_move[size_t(moveIndex(x, y))];
            if (m != '4')
                m = '3';
        }
}

// One character per cell, row after row from the top: cell (cx, cy) is at cy * moveColumns() + cx.
QString WorldMap::movementMatrix() const
{
    return QString::fromLatin1(m_move.data(), qsizetype(m_move.size()));
}

// Grows all regions at once from their cities with a Dijkstra search, so each land sample goes to
// the city that reaches it most cheaply. Water is never entered, so an island without a city stays
// at -1.
void WorldMap::buildRegions(const QVector<QPointF> &cities)
{
    const size_t n = m_land.size();
    m_region.assign(n, -1);
    std::vector<float> dist(n, 1e30f);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    for (int c = 0; c < cities.size(); ++c) {
        const int i = std::clamp(int(cities[c].x() / FIELD_STEP), 0, m_fw - 1);
        const int j = std::clamp(int(cities[c].y() / FIELD_STEP), 0, m_fh - 1);
        const int k = j * m_fw + i;
        // A city on a water sample, or on one already taken by an earlier city, gets no region.
        // Its index stays valid and its bounds stay empty.
        if (m_land[size_t(k)] < 0.5f || dist[size_t(k)] == 0)
            continue;
        dist[size_t(k)] = 0;
        m_region[size_t(k)] = c;
        open.push({0.f, k});
    }
    while (!open.empty()) {
        const auto [d, k] = open.top();
        open.pop();
        if (d > dist[size_t(k)])
            continue;
        const int i = k % m_fw, j = k / m_fw;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy)
                    continue;
                const int ni = i + dx, nj = j + dy;
                if (ni < 0 || nj < 0 || ni >= m_fw || nj >= m_fh)
                    continue;
                const int nk = nj * m_fw + ni;
                if (m_land[size_t(nk)] < 0.5f)
                    continue;
                // Height makes a step dearer: at 0.4 a straight step costs 2 instead of 1. Borders
                // therefore tend to settle along mountain ranges.
                const float step = ((dx && dy) ? 1.41421356f : 1.f) * (1.f + 2.5f * m_elev[size_t(nk)]);
                const float nd = d + step;
                if (nd < dist[size_t(nk)]) {
                    dist[size_t(nk)] = nd;
                    m_region[size_t(nk)] = m_region[size_t(k)];
                    open.push({nd, nk});
                }
            }
    }
    m_regionBounds = QVector<QRect>(cities.size());
    for (int j = 0; j < m_fh; ++j)
        for (int i = 0; i < m_fw; ++i) {
            const int c = m_region[size_t(j) * m_fw + i];
            if (c >= 0)
                m_regionBounds[c] |= QRect(i, j, 1, 1);
        }
}

// An index outside the list gives an empty rectangle, which regionPictureRect() and regionImage()
// pass on as an empty result.
QRect WorldMap::regionBounds(int city) const { return m_regionBounds.value(city); }

QRect WorldMap::regionPictureRect(int city) const
{
    const QRect b = regionBounds(city);
    return b.isEmpty() ? QRect() : b.adjusted(-1, -1, 1, 1) & QRect(0, 0, m_fw, m_fh);
}

QImage WorldMap::regionImage(int city) const
{
    const QRect b = regionPictureRect(city);
    if (b.isEmpty())
        return QImage();
    QImage img(b.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    auto at = [&](int i, int j) {
        // Outside the map the answer is -2, distinct from the -1 of water and unowned land, so
        // that the map edge does not count as a border.
        if (i < 0 || j < 0 || i >= m_fw || j >= m_fh)
            return -2;
        return m_region[size_t(j) * m_fw + i];
    };
    for (int j = b.top(); j <= b.bottom(); ++j)
        for (int i = b.left(); i <= b.right(); ++i) {
            if (at(i, j) != city)
                continue;
            int alpha = 140; // multiplied at 0.8: the terrain takes about half of the owner's colour
            // A sample touching another city's region gets 235, one touching water or unowned land
            // 150, and the rest 140. The break leaves only the inner loop; the test against 230
            // ends the outer one, so a later neighbour cannot matter.
            for (int dj = -1; dj <= 1 && alpha < 230; ++dj)
                for (int di = -1; di <= 1; ++di) {
                    const int o = at(i + di, j + dj);
                    if (o != city && o >= 0) {
                        alpha = 235;
                        break;
                    }
                    if (o < 0 && o != -2)
                        alpha = std::max(alpha, 150);
                }
            img.setPixel(i - b.left(), j - b.top(), qRgba(255, 255, 255, alpha));
        }
    return img;
}

// Colours one map position in layers, each mixed over the last, so the order decides what covers
// what: snow over rock, rock over hills, hills over forest. Below a scale of 0.5 the fine noise is
// left out.
QRgb WorldMap::terrainColour(double x, double y, double scale) const
{
    static const Rgb deep = rgb(0x1F4A86), shallow = rgb(0x74C4D8), foam = rgb(0xBFE7EE), coastLine = rgb(0x2F5D7C);
    static const Rgb sand = rgb(0xE4D39C), lush = rgb(0x86BA64), dry = rgb(0xCDBF78), forest = rgb(0x4A8446);
    static const Rgb hillC = rgb(0xB49D6E), rock = rgb(0x8E8479), snow = rgb(0xF3F4F2), tundra = rgb(0xCFD9D6);
    const double d = coastDistance(x, y);
    const double detail = scale >= 0.5 ? m_noise.fbm(x / 55, y / 55, 3) : 0.0;
    Rgb c;
    if (d < 0) {
        const double depth = -d;
        c = mix(shallow, deep, smoothstep(0, 780, depth + 90 * m_noise.fbm(x / 600, y / 600, 3)));
        const double ripple = scale >= 0.5 ? 0.035 * m_noise.fbm(x / 18 + 3, y / 9, 2) : 0.0;
        c = mix(c, foam, ripple > 0 ? ripple : 0);
        // A pale band along the shore, strongest 18 pixels out and gone at 10 and 26: at a depth
        // of 22 its weight is 0.35 * 0.5 = 0.175.
        if (depth < 26 && depth > 10)
            c = mix(c, foam, 0.35 * (1 - std::fabs(depth - 18) / 8));
        if (depth <= 6)
            c = mix(c, coastLine, 0.8);
    } else {
        const double e = elevation(x, y);
        const double lat = y / m_height;
        const double moist = m_noise.fbm(x / 2600 + 7, y / 2600 - 3, 3);
        c = mix(lush, dry, 0.5 - moist * 1.6);
        // The top 16 percent of the map turns towards tundra, with a weight of 0.75 at the very
        // top and 0.375 at a latitude of 0.08.
        if (lat < 0.16)
            c = mix(c, tundra, (0.16 - lat) / 0.16 * 0.75);
        const double f = Noise(m_seed + 41).fbm(x / 420, y / 420, 4);
        if (f > 0.12 && e < 0.5) {
            const double speck = scale >= 0.5 ? 0.25 * Noise(m_seed + 42).value(x / 7, y / 7) : 0;
            c = mix(c, forest, smoothstep(0.12, 0.3, f) * 0.85 + speck * 0.3);
        }
        c = mix(c, hillC, smoothstep(0.3, 0.46, e));
        c = mix(c, rock, smoothstep(0.5, 0.64, e));
        c = mix(c, snow, smoothstep(0.7, 0.8, e + detail * 0.04));
        if (d < 20 + 8 * detail)
            c = mix(c, sand, 0.85);
        // light from the north-west
        const double h = 6.0;
        const double ex = elevation(x + h, y) - elevation(x - h, y);
        const double ey = elevation(x, y + h) - elevation(x, y - h);
        const double shade = std::clamp(1.0 - (ex + ey) * 9.0, 0.62, 1.32);
        c = {c.r * shade, c.g * shade, c.b * shade};
    }
    double grain = 1.0 + detail * 0.09;
    if (scale >= 0.5 && d > 0)
        grain += 0.05 * Noise(m_seed + 43).value(x / 5.0, y / 5.0) + 0.06 * Noise(m_seed + 44).fbm(x / 24.0, y / 24.0, 2);
    // Shade and grain can push a channel past 255, and without the clamp it would spill into the
    // neighbouring channel when packed.
    return qRgb(std::clamp(int(c.r * grain), 0, 255), std::clamp(int(c.g * grain), 0, 255),
                std::clamp(int(c.b * grain), 0, 255));
}

// Colours every pixel from its map position, then draws lanes, rivers, roads and city sites on top
// in that order. As the terrain depends on position and scale but not on rect, adjoining
// rectangles match at their seams. scale must be above 0.
QImage WorldMap::render(const QRect &rect, double scale) const
{
    const int w = std::max(1, int(std::lround(rect.width() * scale)));
    const int h = std::max(1, int(std::lround(rect.height() * scale)));
    QImage img(w, h, QImage::Format_RGB32);
    for (int v = 0; v < h; ++v) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(v));
        for (int u = 0; u < w; ++u)
            line[u] = terrainColour(rect.x() + (u + 0.5) / scale, rect.y() + (v + 0.5) / scale, scale);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // After these two calls everything is drawn in map pixels, pen widths included.
    p.scale(scale, scale);
    p.translate(-rect.x(), -rect.y());
    const double px = 1.0 / scale; // one output pixel in map pixels
    const QRectF area = QRectF(rect).adjusted(-40, -40, 40, 40);
    auto visible = [&](const QPolygonF &l) { return l.boundingRect().intersects(area); };
    for (const QPolygonF &l : m_seaLanes) {
        if (!visible(l))
            continue;
        // The second width sets a minimum in output pixels, so lines stay visible when zoomed out:
        // at a scale of 0.1, px is 10 and the pen is 12 map pixels wide, or 1.2 in the image.
        QPen pen(QColor(255, 255, 255, 110), std::max(2.0, 1.2 * px));
        pen.setDashPattern({6, 5});
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawPolyline(l);
    }
    for (int r = 0; r < m_rivers.size(); ++r) {
        const QPolygonF &l = m_rivers[r];
        if (!visible(l))
            continue;
        const int n = int(l.size());
        // Segments are drawn one by one because the width grows from 2 at the source to nearly 8
        // at the mouth. Round caps close the gaps between them.
        for (int i = 0; i + 1 < n; ++i) {
            const double t = double(i) / n;
            p.setPen(QPen(QColor(0x3F7FBF), std::max(2.0 + 6.0 * t, 1.0 * px), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(l[i], l[i + 1]);
        }
    }
    for (const QPolygonF &l : m_roads) {
        if (!visible(l))
            continue;
        p.setPen(QPen(QColor(0x6E5535), std::max(6.0, 1.4 * px), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(l);
    }
    // The light surface is drawn in a second loop, after the dark edges of all roads, so that no
    // edge cuts across another road at a junction.
    for (const QPolygonF &l : m_roads) {
        if (!visible(l))
            continue;
        p.setPen(QPen(QColor(0xEAD9A4), std::max(3.2, 0.8 * px), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(l);
    }
    for (const QPointF &s : m_sites) {
        if (!area.contains(s))
            continue;
        QRadialGradient g(s, 70);
        g.setColorAt(0, QColor(120, 100, 80, 150));
        g.setColorAt(1, QColor(120, 100, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(s, 70, 70);
    }
    p.end();
    return img;
}
