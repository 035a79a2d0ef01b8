/*
 * Turns the source tables of one scenario into the files the game loads: map tiles, layer pictures
 * with their QML, an overview map, hero portraits and two databases. build() runs the steps in a
 * fixed order, and the first one that returns false ends the run with its message in *error.
 * Cities and traffic lines are placed first and kept in m_cities, m_cityIndex, m_lines and
 * m_world, from which the later steps draw and write. Values absent from the sources are drawn
 * from hashes of IDs, so equal input gives equal output. Notes and counts gather in m_figures.
 */
#include "ScenarioBuilder.h"

#include "DatabaseFile.h"
#include "IconPainter.h"
#include "ParallelFor.h"
#include "PortraitPainter.h"
#include "StorySchema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Serialises an array or an object on one line. A value of another kind passes through toObject(),
// which yields an empty object, so a string or a null comes out as "{}".
QString compact(const QJsonValue &v)
{
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
}

// Returns 40 lowercase hex digits. writeStory() builds the IDs of army groups and armies from it,
// so the same text has to go in on each build for the IDs to stay the same.
QString sha1(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Skips the one-letter prefix and reads the rest, so a prefix followed by 7 gives 7. Text that is
// not a number gives 0, which placeCities() relies on to reject a malformed level.
int levelNumber(const QString &level) { return level.mid(1).toInt(); }

// A stable pseudo-random number in [0, 1) for a text and a salt.
double stable(const QString &text, int salt)
{
    // The salt is appended as decimal digits before hashing. Callers pass a different salt for
    // each property of the same ID, so that the properties vary independently of each other.
    const QByteArray h = QCryptographicHash::hash((text + QString::number(salt)).toUtf8(), QCryptographicHash::Sha1);
    // The first three hash bytes form a 24-bit integer. Dividing it by 2^24 keeps the result below
    // 1: bytes 80 00 00 give 0.5, and FF FF FF gives 16777215 / 16777216. Callers count on this
    // when they write int(stable(...) * n) and expect 0 to n - 1.
    const quint32 v = quint32(uchar(h[0])) << 16 | quint32(uchar(h[1])) << 8 | quint32(uchar(h[2]));
    return v / double(1u << 24);
}

// Converts a table cell to the type its column was declared with. An empty cell of a numeric
// column becomes a null QVariant, so that "no value" stays distinct from 0; an empty text cell
// stays an empty string.
QVariant cell(const QString &v, const QString &type)
{
    if (type == QLatin1String("integer"))
        return v.isEmpty() ? QVariant() : QVariant(v.toLongLong());
    if (type == QLatin1String("real"))
        return v.isEmpty() ? QVariant() : QVariant(v.toDouble());
    return v;
}

} // namespace

ScenarioBuilder::ScenarioBuilder(const ScenarioSources &src, const Settings &settings) : m_src(src), m_set(settings) {}

// Relative to the asset folder; the functions that create the files put m_set.assetDir in front.
// baseInfoPath() is also stored in the config row of the story database, so the stored path and
// the written file come from the same expression.
QString ScenarioBuilder::databasePath() const { return QStringLiteral("game/") + m_src.key + QStringLiteral(".sqlite"); }
QString ScenarioBuilder::baseInfoPath() const { return QStringLiteral("game/") + m_src.key + QStringLiteral("_base.sqlite"); }
QString ScenarioBuilder::statementPage() const { return QStringLiteral("swfs/help/statement%1").arg(storyId()); }
// writePortraits() saves to this path, while writeStory() stores it in the hero rows and as the
// leader's icon of an influence. Building the path here keeps the picture and its references
// together.
QString ScenarioBuilder::heroThumb(const QString &heroId) const
{
    return QStringLiteral("images/hero/%1/%2.png").arg(m_src.key, heroId);
}

// Keeps the order of the source array. That order decides the sequence of the flag frames in the
// overview map, of the influence rows, and of the IDs that replace "*" in the rule tables.
QStringList ScenarioBuilder::influenceIds() const
{
    QStringList out;
    for (const QJsonValue &v : m_src.influences)
        out << v.toObject().value(QStringLiteral("ID")).toString();
    return out;
}

// Writes a picture below the asset folder and creates missing folders on the way. *error is
// touched only on failure. Parallel callers hand in a string of their own, because several of them
// may fail at the same time.
bool ScenarioBuilder::savePicture(const QImage &img, const QString &relative, QString *error, int quality) const
{
    const QString path = m_set.assetDir + QLatin1Char('/') + relative;
    // The result of mkpath() is not looked at: if the folder cannot be made, the save below fails
    // and reports the full path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // With a null format QImage picks the encoder from the file extension, so the ending of
    // "relative" decides between PNG and JPEG.
    if (!img.save(path, nullptr, quality)) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// Writes UTF-8 text through QSaveFile, which fills a temporary file and puts it in place on
// commit(). If opening, writing or committing fails, a file already at that path keeps its old
// content.
bool ScenarioBuilder::saveText(const QString &relative, const QString &text, QString *error) const
{
    const QString path = m_set.assetDir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// Needs a fresh object: the city index is filled but not emptied here, so a second call would stop
// at the first city as a duplicate.
bool ScenarioBuilder::build(QString *error)
{
    if (!m_world.load(m_src.world, error))
        return false;
    m_world.build();
    // Factor from map pixels to the overview picture, which comes out 1024 pixels wide whatever
    // the size of the world; a map 8192 pixels wide gives 0.125. It can be computed only once the
    // world is loaded.
    m_thumbScale = 1024.0 / m_world.width();
    // The order matters. Lines need placed cities, the tiles are rendered after roads and sea
    // lanes have been added to the world, and both databases need the lines that routeLines()
    // kept. The && chain skips the remaining steps after a failure, so *error still holds the
    // message of the step that failed.
    return placeCities(error) && routeLines(error) && renderMap(error) && writeLayers(error) && writeThumb(error)
        && writePortraits(error) && writeStory(error) && writeBaseInfo(error);
}

// Reads and checks the city table, moves each town to a position that fits the world, and then has
// the world divided into regions. One bad row ends the build.
bool ScenarioBuilder::placeCities(QString *error)
{
    const TsvTable &t = m_src.cities;
    QVector<QPointF> positions;
    for (int r = 0; r < t.rows.size(); ++r) {
        City c;
        // Every accepted row is appended and a rejected one ends the function, so the row number
        // equals the position in m_cities. Regions are looked up by this same number later.
        c.index = r;
        c.id = t.value(r, QStringLiteral("ID"));
        c.name = t.value(r, QStringLiteral("Name"));
        c.influence = t.value(r, QStringLiteral("InfluenceID"));
        c.look = t.value(r, QStringLiteral("LookID"));
        c.level = t.value(r, QStringLiteral("LevelID"));
        c.area = t.value(r, QStringLiteral("AreaID"));
        c.land = t.value(r, QStringLiteral("isLand")).toInt() > 0;
        c.navy = t.value(r, QStringLiteral("isNavy")).toInt() > 0;
        c.air = t.value(r, QStringLiteral("isAir")).toInt() > 0;
        // The whole row is kept as text, because writeStory() still needs columns that have no
        // field in City, such as the introduction, the population and the economy values.
        for (int k = 0; k < t.columns.size(); ++k)
            c.row.insert(t.columnName(k), t.rows[r].value(k));
        // IDs have to be unique: m_cityIndex maps each to one position, and the ID also names the
        // picture files of the city, where a second one would overwrite the first.
        if (!c.id.startsWith(QLatin1String("CN")) || m_cityIndex.contains(c.id)) {
            *error = QStringLiteral("%1: city ID %2 is not \"CN\" + number or is used twice").arg(m_src.key, c.id);
            return false;
        }
        // An unreadable level arrives as 0 and is refused here too. Later code depends on the
        // range 1 to 9, for example when it turns the level into a number of houses.
        if (levelNumber(c.level) < 1 || levelNumber(c.level) > 9) {
            *error = QStringLiteral("%1: city %2 has level %3").arg(m_src.key, c.id, c.level);
            return false;
        }
        const QPointF authored(t.value(r, QStringLiteral("PositionX")).toDouble(), t.value(r, QStringLiteral("PositionY")).toDouble());
        // From here on c.pos is the position in use; the authored one serves only to measure how
        // far the town has moved.
        c.pos = m_world.snapCity(authored, c.navy);
        // A long move is worth a note but is no error. The distance is cut to whole pixels, so a
        // move of 150.6 passes the test and is reported as 150.
        if (QLineF(authored, c.pos).length() > 150)
            m_figures.notes << QStringLiteral("%1 %2 moved %3 px to fit the coast").arg(m_src.key, c.id).arg(int(QLineF(authored, c.pos).length()));
        m_cityIndex.insert(c.id, int(m_cities.size()));
        m_cities << c;
        positions << c.pos;
        m_world.addCitySite(c.pos);
    }
    // The positions are in the same order as m_cities, so region i belongs to city i. Called after
    // the loop because the regions depend on the full set of towns.
    m_world.buildRegions(positions);
    m_figures.cities = int(m_cities.size());
    return true;
}

// Works in three passes: read and check all lines, search their routes in parallel, then add the
// results to the world one after another. Lines without a route are dropped with a note, whereas a
// line with a bad city ends the build.
bool ScenarioBuilder::routeLines(QString *error)
{
    const TsvTable &t = m_src.traffic;
    for (int r = 0; r < t.rows.size(); ++r) {
        Line l;
        l.id = t.value(r, QStringLiteral("ID"));
        l.city1 = t.value(r, QStringLiteral("City1"));
        l.city2 = t.value(r, QStringLiteral("City2"));
        l.type = t.value(r, QStringLiteral("Type")).toInt();
        l.style = t.value(r, QStringLiteral("Style"));
        // A line from a city to itself is refused under the same message. The check also guards
        // the later m_cityIndex[...] lookups, which would insert position 0 for an ID they do not
        // find and so quietly pick the first city.
        if (!m_cityIndex.contains(l.city1) || !m_cityIndex.contains(l.city2) || l.city1 == l.city2) {
            *error = QStringLiteral("%1: traffic line %2 joins unknown cities").arg(m_src.key, l.id);
            return false;
        }
        m_lines << l;
    }
    // One slot per line, allocated before the loop starts. Each call writes only its own slot, so
    // the calls need no lock, and the results keep the order of the table.
    std::vector<WorldMap::Route> routes(size_t(m_lines.size()));
    ParallelFor::run(int(m_lines.size()), [&](int i) {
        const Line &l = m_lines[i];
        // Both IDs are known to exist by now, so these lookups add nothing to the index while
        // several calls share it.
        routes[size_t(i)] = m_world.route(m_cities[m_cityIndex[l.city1]].pos, m_cities[m_cityIndex[l.city2]].pos, l.type == 1,
                                          l.type == 1 ? 200.0 : 120.0);
    });
    // The world is changed only in this serial pass, after all searches have ended. No search
    // therefore depends on which other line happened to be finished first.
    QList<Line> kept;
    for (int i = 0; i < m_lines.size(); ++i) {
        Line l = m_lines[i];
        const WorldMap::Route &rt = routes[size_t(i)];
        // A dropped line disappears from everything that follows: the layers, the neighbours of a
        // city and the traffic table are all made from the kept lines.
        if (!rt.ok) {
            m_figures.notes << QStringLiteral("%1 line %2 (%3-%4) has no %5 route and is left out")
                                   .arg(m_src.key, l.id, l.city1, l.city2, l.type ? QStringLiteral("sea") : QStringLiteral("land"));
            continue;
        }
        l.waypoints = rt.waypoints;
        l.drawn = rt.line;
        // Counts the steps between the towns: three waypoints make four days, and a line without
        // waypoints takes one. The number ends up in the Value column of the traffic table.
        l.days = int(l.waypoints.size()) + 1;
        if (l.type == 0) {
            m_world.addRoad(l.drawn);
            ++m_figures.landLines;
        } else {
            m_world.addSeaLane(l.drawn);
            ++m_figures.seaLines;
        }
        kept << l;
    }
    // Replaces the full list, so from here on each entry of m_lines has a drawn path and a number
    // of days.
    m_lines = kept;
    return true;
}

// Renders the world tile by tile at full scale. Tiles are numbered row by row from 0, and
// writeStory() lists the same file names in the map table, so both must use the same numbering.
bool ScenarioBuilder::renderMap(QString *error)
{
    const int cols = m_world.columns(), rows = m_world.rows(), tile = m_world.tileSize();
    // Shared by the parallel calls, hence atomic. They only ever set it to false, so one failure
    // is enough, whatever the others report.
    std::atomic<bool> ok{true};
    ParallelFor::run(cols * rows, [&](int i) {
        // The remainder gives the column and the quotient the row: with 4 columns, tile 6 lies in
        // column 2 of row 1 and starts at (2 * tile, 1 * tile).
        const QImage img = m_world.render(QRect((i % cols) * tile, (i / cols) * tile, tile, tile), 1.0);
        QString e;
        if (!savePicture(img, QStringLiteral("%1/m%2.jpg").arg(mapFolder()).arg(i), &e, 88))
            ok = false;
    });
    // The messages of the single tiles stay in their local strings; *error gets one general
    // message, written after the loop when just one thread is left.
    if (!ok) {
        *error = QStringLiteral("%1: cannot write the map tiles").arg(m_src.key);
        return false;
    }
    m_figures.tiles = cols * rows;
    return true;
}

// Writes the region, railway, highway and building layers, each as a set of pictures plus a QML
// file that places them in map pixels. The QML refers to pictures through "../../../", so a change
// in the depth of swfFolder() has to be matched in every one of these strings.
bool ScenarioBuilder::writeLayers(QString *error)
{
    const int W = m_world.width(), H = m_world.height();
    // Region rectangles are counted in field cells, and multiplying by this step gives map pixels.
    // With a step of 4, a region starting at cell 10 would be placed at x = 40.
    const int S = WorldMap::FIELD_STEP;
    // region layer: one picture per city, tinted by the game
    QString regions = QStringLiteral("import QtQuick\nimport Kelvanor 1.0\n\n// City regions of the map; each part is named by its city.\nItem {\n"
                                     "    width: %1\n    height: %2\n").arg(W).arg(H);
    std::atomic<bool> ok{true};
    // Only the pictures are made in parallel. The QML text is assembled in the serial loop below,
    // which keeps its entries in city order.
    ParallelFor::run(int(m_cities.size()), [&](int i) {
        QString e;
        const QImage img = m_world.regionImage(i);
        // A null picture is skipped without counting as a failure, since a city may have no land
        // region.
        if (!img.isNull() && !savePicture(img, QStringLiteral("%1/region/%2.png").arg(mapFolder(), m_cities[i].id), &e))
            ok = false;
    });
    for (int i = 0; i < m_cities.size(); ++i) {
        const QRect b = m_world.regionPictureRect(i);
        // Without a region there is nothing to place, so the city gets a note and no entry in the
        // QML. An entry would have no area to show.
        if (b.isEmpty()) {
            m_figures.notes << QStringLiteral("%1 %2 has no land region").arg(m_src.key, m_cities[i].id);
            continue;
        }
        regions += QStringLiteral("    Picture { objectName: \"%1\"; x: %2; y: %3; width: %4; height: %5; source: \"../../../%6/region/%1.png\" }\n")
                       .arg(m_cities[i].id).arg(b.left() * S).arg(b.top() * S).arg(b.width() * S).arg(b.height() * S).arg(mapFolder());
    }
    regions += QStringLiteral("}\n");
    // If a picture failed, saveText() is not called and *error is still empty, so the general
    // message is filled in. If the text failed, saveText() has already named the file and that
    // message is kept.
    if (!ok || !saveText(swfFolder() + QStringLiteral("/region.qml"), regions, error)) {
        if (error->isEmpty())
            *error = QStringLiteral("%1: cannot write the region pictures").arg(m_src.key);
        return false;
    }

    // railway and highway layers: one piece per line
    auto linePieces = [&](const QString &part, const QString &folder, bool railway, QString *text) -> bool {
        *text = QStringLiteral("import QtQuick\nimport Kelvanor 1.0\n\nItem {\n    width: %1\n    height: %2\n    Item {\n        objectName: \"%3\"\n")
                    .arg(W).arg(H).arg(part);
        // Makes one picture per land line, cut to the line's own box, and adds an entry named by
        // the line's ID. Sea lines have neither railway nor highway.
        for (const Line &l : m_lines) {
            if (l.type != 0)
                continue;
            const City &a = m_cities[m_cityIndex[l.city1]], &b = m_cities[m_cityIndex[l.city2]];
            // A railway needs level 4 or more at both ends. A line between towns of level 5 and
            // level 3 therefore appears in the highway layer only.
            if (railway && (levelNumber(a.level) < 4 || levelNumber(b.level) < 4))
                continue;
            // Rounded outwards to whole pixels, then widened by 10 on each side. The railway needs
            // nearly all of it: it is shifted by 6 and its pen reaches 3 to each side of the path,
            // which makes 9. A larger shift or a wider pen needs a larger margin.
            const QRect box = l.drawn.boundingRect().toAlignedRect().adjusted(-10, -10, 10, 10);
            QImage img(box.size(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            {
                // The block ends the painter before the picture is saved; a QPainter should no
                // longer be active on an image that is being read.
                QPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing);
                // Lets the path be drawn in map coordinates. With the box at (500, 300), map point
                // (510, 310) lands on pixel (10, 10).
                p.translate(-box.topLeft());
                // railways run beside the road, highways on it
                QPolygonF path = l.drawn;
                if (railway)
                    path.translate(6, 6);
                if (railway) {
                    p.setPen(QPen(QColor(0x2B2B2B), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.drawPolyline(path);
                    // Light ties over the dark band. Dash lengths count in pen widths, so 2.5 at a
                    // width of 3.5 gives dashes and gaps of 8.75 pixels. The flat cap keeps the
                    // dashes from growing into the gaps, and 1.25 pixels of the band stay visible
                    // on each side.
                    QPen ties(QColor(0xF2F2F2), 3.5, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
                    ties.setDashPattern({2.5, 2.5});
                    p.setPen(ties);
                    p.drawPolyline(path);
                } else {
                    // Three strokes from wide to narrow, each over the last: the 8 pixel stroke
                    // shows 1.5 pixels on either side of the 5 pixel one, and a thin dashed line
                    // marks the middle. In another order the wide stroke would cover the rest.
                    p.setPen(QPen(QColor(0x7A4A12), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.drawPolyline(path);
                    p.setPen(QPen(QColor(0xF5B942), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.drawPolyline(path);
                    QPen mid(QColor(0xFFF4D0), 1.2, Qt::DashLine);
                    p.setPen(mid);
                    p.drawPolyline(path);
                }
            }
            QString e;
            if (!savePicture(img, QStringLiteral("%1/%2/%3.png").arg(mapFolder(), folder, l.id), &e)) {
                *error = e;
                return false;
            }
            *text += QStringLiteral("        Picture { objectName: \"%1\"; x: %2; y: %3; source: \"../../../%4/%5/%1.png\" }\n")
                         .arg(l.id).arg(box.x()).arg(box.y()).arg(mapFolder(), folder);
        }
        *text += QStringLiteral("    }\n}\n");
        return true;
    };
    QString railway, highway;
    // The operands run from left to right, so each text is complete before it is saved. The first
    // failure stops the chain and has already set *error.
    if (!linePieces(QStringLiteral("MapRailway"), QStringLiteral("railway"), true, &railway)
        || !saveText(swfFolder() + QStringLiteral("/railway.qml"), railway, error)
        || !linePieces(QStringLiteral("MapHighway"), QStringLiteral("highway"), false, &highway)
        || !saveText(swfFolder() + QStringLiteral("/highway.qml"), highway, error))
        return false;

    // building layer: a cluster of houses around every town
    QString building = QStringLiteral("import QtQuick\nimport Kelvanor 1.0\n\nItem {\n    width: %1\n    height: %2\n    Item {\n        objectName: \"MapBuilding\"\n")
                           .arg(W).arg(H);
    // Each town gets a picture of 160 x 120 with houses scattered by the hash of its ID, so the
    // cluster looks the same in each build.
    for (const City &c : m_cities) {
        const int lv = levelNumber(c.level);
        QImage img(160, 120, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // Level 1 gives 5 houses and level 9 gives 21. House numbers thus stay at 20 or below,
            // and the salts, which start 50 apart, do not overlap between properties.
            const int houses = 3 + lv * 2;
            for (int h = 0; h < houses; ++h) {
                // x stays below 134 and the width below 22, so even with the roof's overhang of 2
                // a house ends before the right edge at 160. y is the foot of the wall: wall and
                // roof are drawn upwards from it.
                const double x = 14 + stable(c.id, h) * 120, y = 22 + stable(c.id, h + 50) * 70;
                // The level raises the possible height, not the minimum: walls are 10 to under 19
                // pixels high at level 1 and 10 to under 43 at level 9.
                const double w = 12 + stable(c.id, h + 100) * 10, hh = 10 + stable(c.id, h + 150) * (6 + lv * 3);
                p.setPen(QPen(QColor(0x3A3028), 1));
                // Hue 20 to 49 and brightness 200 to 249 at low saturation give pale, warm walls.
                // The brightness has to stay within 255, the limit of fromHsv().
                p.setBrush(QColor::fromHsv(int(20 + stable(c.id, h + 200) * 30), 60, 200 + int(stable(c.id, h + 250) * 50)));
                p.drawRect(QRectF(x, y - hh, w, hh));
                QPolygonF roof;
                roof << QPointF(x - 2, y - hh) << QPointF(x + w / 2, y - hh - 7) << QPointF(x + w + 2, y - hh);
                p.setBrush(QColor(0xA0402A));
                p.drawPolygon(roof);
            }
        }
        QString e;
        if (!savePicture(img, QStringLiteral("%1/building/%2.png").arg(mapFolder(), c.id), &e)) {
            *error = e;
            return false;
        }
        // Half the picture size is subtracted, so the middle of the picture lies on the town.
        building += QStringLiteral("        Picture { objectName: \"%1\"; x: %2; y: %3; source: \"../../../%4/building/%1.png\" }\n")
                        .arg(c.id).arg(int(c.pos.x()) - 80).arg(int(c.pos.y()) - 60).arg(mapFolder());
    }
    building += QStringLiteral("    }\n}\n");
    return saveText(swfFolder() + QStringLiteral("/building.qml"), building, error);
}

// Writes the overview map: a small picture of the world, a white marker for each city that has a
// region, and a flag overlay for every city. All map coordinates are multiplied by m_thumbScale,
// so markers and flags fit the background.
bool ScenarioBuilder::writeThumb(QString *error)
{
    const double f = m_thumbScale;
    m_thumb = m_world.render(QRect(0, 0, m_world.width(), m_world.height()), f);
    if (!savePicture(m_thumb, mapFolder() + QStringLiteral("/thumb.jpg"), error, 90))
        return false;
    const int S = WorldMap::FIELD_STEP;
    QString q = QStringLiteral("import QtQuick\nimport Kelvanor 1.0\n\n// The whole map in small: one marker per city (named by its city) and the\n"
                               "// owner overlays in MainCity (named by the city + \"a\", one frame per influence).\nItem {\n"
                               "    width: %1\n    height: %2\n    Picture { objectName: \"background\"; source: \"../../../%3/thumb.jpg\" }\n")
                    .arg(m_thumb.width()).arg(m_thumb.height()).arg(mapFolder());
    for (int i = 0; i < m_cities.size(); ++i) {
        const QRect b = m_world.regionPictureRect(i);
        // Only the marker is left out. The city still gets its flag overlay in the second loop,
        // which does not ask for a region.
        if (b.isEmpty())
            continue;
        const QImage region = m_world.regionImage(i);
        // From cells to map pixels to overview pixels. The lower limit of 1 matters for tiny
        // regions: a size of 0.4 would round to 0, and scaling to that gives a null image that
        // cannot be saved.
        const QSize size(std::max(1, int(std::lround(b.width() * S * f))), std::max(1, int(std::lround(b.height() * S * f))));
        QImage marker = region.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // a solid marker: the overview map tints it in the owner's colour
        for (int y = 0; y < marker.height(); ++y)
            for (int x = 0; x < marker.width(); ++x) {
                // Alpha up to 10 is dropped, which trims the faint fringe left by smooth scaling.
                // Anything above is raised by 90 and capped: 11 becomes 101, and from 165 on the
                // marker is fully opaque. White leaves the colour entirely to the tint.
                const int a = qAlpha(marker.pixel(x, y));
                marker.setPixel(x, y, qRgba(255, 255, 255, a > 10 ? std::min(255, 90 + a) : 0));
            }
        if (!savePicture(marker, QStringLiteral("%1/thumbregion/%2.png").arg(mapFolder(), m_cities[i].id), error))
            return false;
        q += QStringLiteral("    Picture { objectName: \"%1\"; x: %2; y: %3; width: %4; height: %5; opacity: 0.75; source: \"../../../%6/thumbregion/%1.png\" }\n")
                 .arg(m_cities[i].id)
                 .arg(int(std::lround(b.left() * S * f)))
                 .arg(int(std::lround(b.top() * S * f)))
                 .arg(size.width())
                 .arg(size.height())
                 .arg(mapFolder());
    }
    q += QStringLiteral("    Item {\n        objectName: \"MainCity\"\n");
    // The same list of frames goes into every city's overlay: "C0" first, then the influences in
    // source order. Each label is also part of the flag's file name, so a flag picture must exist
    // under that name.
    QStringList labels = {QStringLiteral("C0")};
    labels << influenceIds();
    for (const City &c : m_cities) {
        // The flag is 24 x 16, so 12 and 8 are subtracted to centre it on the town. With a scale
        // of 0.125, a town at x = 4000 gets its flag at 500 - 12 = 488.
        q += QStringLiteral("        Movie {\n            objectName: \"%1a\"\n            x: %2; y: %3; width: 24; height: 16\n")
                 .arg(c.id)
                 .arg(int(std::lround(c.pos.x() * f)) - 12)
                 .arg(int(std::lround(c.pos.y() * f)) - 8);
        for (const QString &l : labels)
            q += QStringLiteral("            Frame { label: \"%1\"; Picture { width: 24; height: 16; source: \"../../../images/influenceflag/%1_flag.png\" } }\n").arg(l);
        q += QStringLiteral("        }\n");
    }
    q += QStringLiteral("    }\n}\n");
    return saveText(swfFolder() + QStringLiteral("/thumb.qml"), q, error);
}

// Paints one portrait per row of the hero table, in parallel. The calls only read the table and
// the colours, and each writes a file of its own.
bool ScenarioBuilder::writePortraits(QString *error)
{
    QHash<QString, QColor> colours;
    for (const QJsonValue &v : m_src.influences) {
        const QJsonObject o = v.toObject();
        // Base 0 lets the prefix decide, so "0xFF0000" is read as hex and "255" as decimal. Text
        // that cannot be read gives 0, which is black.
        colours.insert(o.value(QStringLiteral("ID")).toString(), QColor::fromRgb(o.value(QStringLiteral("Color")).toString().toUInt(nullptr, 0)));
    }
    const TsvTable &t = m_src.heroes;
    std::atomic<bool> ok{true};
    ParallelFor::run(int(t.rows.size()), [&](int r) {
        PortraitPainter::Person person;
        // The scenario key is part of the seed, so heroes who share an ID in two scenarios do not
        // share a seed. The file name below uses the bare ID, since heroThumb() adds the key as a
        // folder.
        person.id = m_src.key + t.value(r, QStringLiteral("ID"));
        // Only this exact character counts as female; an empty cell or any other text leaves the
        // flag false.
        person.female = t.value(r, QStringLiteral("Sex")) == QStringLiteral("女");
        person.leader = t.value(r, QStringLiteral("Leader")).toInt() > 0;
        // A hero whose influence is not in the list gets a default QColor, which is invalid and
        // not black, so the painter can tell the two apart.
        person.uniform = colours.value(t.value(r, QStringLiteral("InfluenceID")));
        // Gives 28 to 63, inside the 25 to 65 that Person asks for. It is derived from the ID and
        // does not come from the hero table.
        person.age = 28 + int(stable(person.id, 3) * 36);
        QString e;
        if (!savePicture(PortraitPainter::paint(person), heroThumb(t.value(r, QStringLiteral("ID"))), &e))
            ok = false;
    });
    if (!ok) {
        *error = QStringLiteral("%1: cannot write the portraits").arg(m_src.key);
        return false;
    }
    m_figures.heroes = int(t.rows.size());
    return true;
}

// Fills the story database in an order set by its lookups: heroes come before army groups, whose
// leaders are checked against them, and groups come before influences, which store the army
// counters. An inconsistency in the sources ends the function before finish() is reached.
bool ScenarioBuilder::writeStory(QString *error)
{
    DatabaseFile db;
    if (!db.create(m_set.assetDir + QLatin1Char('/') + databasePath(), QString(), error))
        return false;
    // All tables are created up front, so the inserts below can come in whatever order the lookups
    // need.
    for (const StorySchema::Table &t : StorySchema::storyTables())
        if (!db.exec(StorySchema::createStatement(t), error))
            return false;
    // Takes the columns from the schema, in schema order. A schema column without a value is left
    // out of the statement, and a value whose name is not in the schema is dropped without a
    // message, so a misspelt key shows up only as an unset column. The table name must be one
    // storyTable() knows, because the result is used directly.
    auto insertRow = [&](const QString &table, const QVariantMap &values) -> bool {
        const StorySchema::Table *t = StorySchema::storyTable(table);
        QStringList cols;
        QVariantList vals;
        for (const StorySchema::Column &c : t->columns) {
            if (!values.contains(c.name))
                continue;
            cols << c.name;
            vals << values.value(c.name);
        }
        return db.insert(table, cols, vals, error);
    };
    const QJsonObject &story = m_src.story;
    const int year = story.value(QStringLiteral("Year")).toInt(), month = story.value(QStringLiteral("Month")).toInt();

    // influences
    QHash<QString, QJsonObject> influences;
    for (const QJsonValue &v : m_src.influences)
        influences.insert(v.toObject().value(QStringLiteral("ID")).toString(), v.toObject());
    const TsvTable &cultures = (*m_set.rules)[QStringLiteral("culture")];
    // GroupName holds a JSON object with a name pattern per kind of force. Text that does not
    // parse gives an empty object, and with it an empty name for unnamed groups.
    QHash<QString, QJsonObject> groupNames;
    for (int r = 0; r < cultures.rows.size(); ++r)
        groupNames.insert(cultures.value(r, QStringLiteral("ID")),
                          QJsonDocument::fromJson(cultures.value(r, QStringLiteral("GroupName")).toUtf8()).object());
    const TsvTable &styles = (*m_set.rules)[QStringLiteral("army_style")];
    // Maps a style ID to its row in the army_style table. It serves both to check that a style
    // exists and to fetch its values.
    QHash<QString, int> styleRow;
    for (int r = 0; r < styles.rows.size(); ++r)
        styleRow.insert(styles.value(r, QStringLiteral("ID")), r);

    // heroes: offices go to the most meritorious, one holder per office and influence
    const TsvTable &h = m_src.heroes;
    const TsvTable &offices = (*m_set.rules)[QStringLiteral("influence_offical")];
    QHash<QString, QString> officeOf;
    QHash<QString, QString> heroInfluence;
    for (const QString &inf : influenceIds()) {
        QList<int> mine;
        for (int r = 0; r < h.rows.size(); ++r)
            if (h.value(r, QStringLiteral("InfluenceID")) == inf)
                mine << r;
        // Highest credit first. The sort is stable, so heroes with equal credit keep the order of
        // the table and the offices come out the same each time.
        std::stable_sort(mine.begin(), mine.end(), [&](int a, int b) {
            return h.value(a, QStringLiteral("Credit")).toInt() > h.value(b, QStringLiteral("Credit")).toInt();
        });
        // Only offices of type 1 are handed out here. The list is filled anew for each influence,
        // so every influence has its own full set.
        QList<int> free;
        for (int o = 0; o < offices.rows.size(); ++o)
            if (offices.value(o, QStringLiteral("Type")).toInt() == 1)
                free << o;
        // The most demanding office comes first, so the first one a hero qualifies for is also the
        // highest still open to him.
        std::stable_sort(free.begin(), free.end(), [&](int a, int b) {
            return offices.value(a, QStringLiteral("MinCredit")).toInt() > offices.value(b, QStringLiteral("MinCredit")).toInt();
        });
        for (int r : mine) {
            const int credit = h.value(r, QStringLiteral("Credit")).toInt();
            // With offices that ask for 500, 300 and 100, heroes with a credit of 600, 550 and 200
            // get them in that order: the second also qualifies for 500, but it is gone. A hero
            // below every remaining minimum gets none.
            for (int k = 0; k < free.size(); ++k)
                if (offices.value(free[k], QStringLiteral("MinCredit")).toInt() <= credit) {
                    officeOf.insert(h.value(r, QStringLiteral("ID")), offices.value(free[k], QStringLiteral("ID")));
                    free.removeAt(k);
                    break;
                }
            // Once no office is left, the remaining heroes of this influence cannot get one
            // either.
            if (officeOf.size() > 0 && free.isEmpty())
                break;
        }
    }
    for (int r = 0; r < h.rows.size(); ++r) {
        const QString id = h.value(r, QStringLiteral("ID"));
        const QString inf = h.value(r, QStringLiteral("InfluenceID"));
        // Remembered for the checks below: leaders of army groups and of influences must serve the
        // influence they lead.
        heroInfluence.insert(id, inf);
        QJsonObject content;
        QJsonArray skills;
        for (const QString &s : h.value(r, QStringLiteral("Skills")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            skills.append(s.trimmed());
        content.insert(QStringLiteral("skill"), skills);
        // Reads pairs such as "a=3, b=2" into numeric entries beside "skill". A name without "="
        // gets 0, and an entry called "skill" would replace the list.
        for (const QString &kv : h.value(r, QStringLiteral("Levels")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            content.insert(kv.section(QLatin1Char('='), 0, 0).trimmed(), kv.section(QLatin1Char('='), 1, 1).toInt());
        const QString thumb = heroThumb(id);
        // All three picture columns share the one portrait. A hero without an office gets an empty
        // OfficalID, and one whose influence is unknown falls back to culture "C1".
        QVariantMap v{{QStringLiteral("ID"), id},
                      {QStringLiteral("FamilyName"), h.value(r, QStringLiteral("FamilyName"))},
                      {QStringLiteral("Name"), h.value(r, QStringLiteral("Name"))},
                      {QStringLiteral("Name2"), h.value(r, QStringLiteral("Name2"))},
                      {QStringLiteral("Introduction"), h.value(r, QStringLiteral("Introduction"))},
                      {QStringLiteral("Sex"), h.value(r, QStringLiteral("Sex"))},
                      {QStringLiteral("PhotoPath"), thumb},
                      {QStringLiteral("IconPath"), thumb},
                      {QStringLiteral("ThumbPath"), thumb},
                      {QStringLiteral("InfluenceID"), inf},
                      {QStringLiteral("ControlExperience"), 0},
                      {QStringLiteral("Control"), h.value(r, QStringLiteral("Control")).toInt()},
                      {QStringLiteral("PowerExperience"), 0},
                      {QStringLiteral("Power"), h.value(r, QStringLiteral("Power")).toInt()},
                      {QStringLiteral("IntelligenceExperience"), 0},
                      {QStringLiteral("Intelligence"), h.value(r, QStringLiteral("Intelligence")).toInt()},
                      {QStringLiteral("KnowledgeExperience"), 0},
                      {QStringLiteral("Knowledge"), h.value(r, QStringLiteral("Knowledge")).toInt()},
                      {QStringLiteral("Credit"), h.value(r, QStringLiteral("Credit")).toInt()},
                      {QStringLiteral("OfficalID"), officeOf.value(id)},
                      {QStringLiteral("CultureID"), influences.value(inf).value(QStringLiteral("CultureID")).toString(QStringLiteral("C1"))},
                      {QStringLiteral("isAction"), 0},
                      {QStringLiteral("isShow"), 1},
                      {QStringLiteral("Content"), compact(content)}};
        // Each troop skill is 20 to 89, seeded with scenario key and hero ID. The position in the
        // list is the salt, so reordering the names would shuffle the values of every hero.
        static const char *troops[] = {"BuBing", "QiBing", "GongNu", "QiShe", "ShuiBing", "GongCheng", "MouLue", "GongYi"};
        for (int k = 0; k < 8; ++k)
            v.insert(QString::fromLatin1(troops[k]), 20 + int(stable(m_src.key + id, k) * 70));
        if (!insertRow(QStringLiteral("hero"), v))
            return false;
    }

    // army groups and armies
    QHash<QString, QJsonObject> counters;
    int armyCount = 0;
    for (int g = 0; g < m_src.groups.size(); ++g) {
        const QJsonObject grp = m_src.groups[g].toObject();
        const QString inf = grp.value(QStringLiteral("Influence")).toString();
        const int mode = grp.value(QStringLiteral("Mode")).toInt();
        const QString leader = grp.value(QStringLiteral("Leader")).toString();
        // A leader who is not in the hero table yields an empty influence and is refused by the
        // same comparison.
        if (!influences.contains(inf) || heroInfluence.value(leader) != inf) {
            *error = QStringLiteral("%1: army group %2 has an unknown influence or a leader of another one").arg(m_src.key).arg(g + 1);
            return false;
        }
        static const char *modeKeys[] = {"land", "navy", "air"};
        // A reference into the hash, so the increments below land in the stored object. Nothing
        // else may be inserted into counters while it is in use.
        QJsonObject &cnt = counters[inf];
        const QString key = QString::fromLatin1(modeKeys[std::clamp(mode, 0, 2)]);
        // A missing counter reads as 0, so the first group of a kind is number 1. Groups with a
        // name of their own are counted as well, which leaves gaps in the numbers of generated
        // names.
        const int number = cnt.value(key + QStringLiteral("_group")).toInt() + 1;
        cnt.insert(key + QStringLiteral("_group"), number);
        QString name = grp.value(QStringLiteral("Name")).toString();
        // An unnamed group takes the pattern of its influence's culture, with "xxx" replaced by
        // the number: "Corps xxx" becomes "Corps 3" for the third group of its kind.
        if (name.isEmpty())
            name = groupNames.value(influences.value(inf).value(QStringLiteral("CultureID")).toString()).value(key).toString().replace(QStringLiteral("xxx"), QString::number(number));
        // Depends on the scenario key and the position in the list. Repeated builds give the same
        // ID, but inserting a group earlier in the list changes the IDs of all later ones, and
        // with them the army values seeded from gid.
        const QString gid = QStringLiteral("AG") + sha1(m_src.key + QStringLiteral("/group/") + QString::number(g));
        if (!insertRow(QStringLiteral("army_group"), {{QStringLiteral("ID"), gid},
                                                      {QStringLiteral("InfluenceID"), inf},
                                                      {QStringLiteral("Name"), name},
                                                      {QStringLiteral("LeaderID"), leader},
                                                      {QStringLiteral("ArmyMode"), mode},
                                                      {QStringLiteral("Level"), 1}}))
            return false;
        ++m_figures.groups;
        const QJsonArray armies = grp.value(QStringLiteral("Armies")).toArray();
        for (int a = 0; a < armies.size(); ++a) {
            const QJsonObject arm = armies[a].toObject();
            const QString style = arm.value(QStringLiteral("Style")).toString();
            QString city = arm.value(QStringLiteral("City")).toString();
            // Has to come before the lookup below, which would add an unknown style as row 0 and
            // give the army the values of the first style.
            if (!styleRow.contains(style)) {
                *error = QStringLiteral("%1: army style %2 does not exist").arg(m_src.key, style);
                return false;
            }
            const int sr = styleRow[style];
            // A city can station the army if it exists, belongs to the same influence and has the
            // facility that fits the mode: land for 0, navy for 1, air otherwise.
            auto fits = [&](const QString &cid) {
                if (!m_cityIndex.contains(cid))
                    return false;
                const City &c = m_cities[m_cityIndex[cid]];
                return c.influence == inf && (mode == 0 ? c.land : mode == 1 ? c.navy : c.air);
            };
            // An unsuitable city is replaced by the first suitable one in table order, with a
            // note. Only when the influence has no such city at all does the build stop.
            if (!fits(city)) {
                QString other;
                for (const City &c : m_cities)
                    if (fits(c.id)) {
                        other = c.id;
                        break;
                    }
                if (other.isEmpty()) {
                    *error = QStringLiteral("%1: no city of %2 can station army style %3").arg(m_src.key, inf, style);
                    return false;
                }
                m_figures.notes << QStringLiteral("%1 army %2/%3 stationed in %4 instead of %5").arg(m_src.key).arg(g + 1).arg(a + 1).arg(other, city);
                city = other;
            }
            // Full strength, type ID and name ending are picked by the same mode index, so the
            // three arrays must keep the same order.
            static const int full[] = {18000, 100, 500};
            static const char *typeIds[] = {"T3", "T7", "T6"};
            static const char *typeWords[] = {"师", "舰队", "航空联队"};
            const QString countKey = key + QStringLiteral("_army");
            // Counted per influence and kind across all groups: if the first land group has three
            // armies, the second group's first army is number 4.
            const int armyNo = cnt.value(countKey).toInt() + 1;
            cnt.insert(countKey, armyNo);
            const QString styleType = styles.value(sr, QStringLiteral("Type"));
            // Land armies carry the number from the style's type, without its one-letter prefix
            // and held within 1 to 4. For fleets and air units it stays 0.
            int landKind = 0;
            if (mode == 0)
                landKind = std::clamp(styleType.mid(1).toInt(), 1, 4);
            // The factor 3.99 gives 0 to 3 after truncation, so both values lie between 1 and 4.
            // The salts start 40 apart and stay distinct in groups of up to 40 armies. add_round
            // counts months: year 200, month 3 gives 2403.
            QJsonObject content{{QStringLiteral("medel"), QJsonArray()},
                                {QStringLiteral("auto_supply"), 1},
                                {QStringLiteral("kills"), 0},
                                {QStringLiteral("deaths"), 0},
                                {QStringLiteral("army_style"), landKind},
                                {QStringLiteral("army_special"), 1 + int(stable(gid, a) * 3.99)},
                                {QStringLiteral("army_strength"), 1 + int(stable(gid, a + 40) * 3.99)},
                                {QStringLiteral("add_round"), year * 12 + month}};
            // A missing Fill means full strength. It is clamped below, so a land army with 0.5 has
            // 9000 men, and one with 0 still has 5 percent, which is 900.
            const double fill = arm.value(QStringLiteral("Fill")).toDouble(1.0);
            // The ID comes from the positions of group and army, the morale is 80 to 99, and
            // Position and FromCity both take the city after a possible replacement.
            const QVariantMap row{{QStringLiteral("ID"), QStringLiteral("A") + sha1(m_src.key + QStringLiteral("/army/") + QString::number(g) + QLatin1Char('/') + QString::number(a))},
                                  {QStringLiteral("Name"), QStringLiteral("第%1%2%3").arg(armyNo).arg(styles.value(sr, QStringLiteral("Style")), QString::fromUtf8(typeWords[mode]))},
                                  {QStringLiteral("ArmyStyle"), style},
                                  {QStringLiteral("ArmyType"), QString::fromLatin1(typeIds[mode])},
                                  {QStringLiteral("ArmyCount"), int(std::lround(full[mode] * std::clamp(fill, 0.05, 1.0)))},
                                  {QStringLiteral("Position"), city},
                                  {QStringLiteral("isOut"), 0},
                                  {QStringLiteral("Experience"), arm.value(QStringLiteral("Experience")).toInt()},
                                  {QStringLiteral("Morale"), 80 + int(stable(gid, a + 80) * 20)},
                                  {QStringLiteral("FromCity"), city},
                                  {QStringLiteral("Intro"), QString()},
                                  {QStringLiteral("Stratagem"), 0},
                                  {QStringLiteral("isAction"), 0},
                                  {QStringLiteral("MinAttackRange"), 0},
                                  {QStringLiteral("MaxAttackRange"), styles.value(sr, QStringLiteral("MaxAttackRange")).toInt()},
                                  {QStringLiteral("MoveAction"), styles.value(sr, QStringLiteral("Speed")).toInt()},
                                  {QStringLiteral("HitRange"), styles.value(sr, QStringLiteral("HitRange"))},
                                  {QStringLiteral("TargetCity"), QString()},
                                  {QStringLiteral("TargetArmy"), QString()},
                                  {QStringLiteral("GroupID"), gid},
                                  {QStringLiteral("Content"), compact(content)}};
            if (!insertRow(QStringLiteral("army"), row))
                return false;
            ++armyCount;
        }
    }
    m_figures.armies = armyCount;

    // cities
    QHash<QString, QStringList> neighbours;
    for (const Line &l : m_lines) {
        neighbours[l.city1] << l.city2;
        neighbours[l.city2] << l.city1;
    }
    static const char *culture[] = {"NongGeng", "XuMu", "GongYi", "JunShi", "WuQi", "YiShu", "JianZhu", "XueShu", "ZongJiao", "KaiHua", "HangHai", "YiXue"};
    for (const City &c : m_cities) {
        // A city without an influence is allowed; one that names an influence missing from the
        // list is not.
        if (!c.influence.isEmpty() && !influences.contains(c.influence)) {
            *error = QStringLiteral("%1: city %2 belongs to unknown influence %3").arg(m_src.key, c.id, c.influence);
            return false;
        }
        // Area is the bounding box of the region, width times height, and not the surface the
        // region covers. Without an owner the culture stays empty. The position is the one found
        // by placeCities(), cut to whole pixels.
        QVariantMap v{{QStringLiteral("ID"), c.id},
                      {QStringLiteral("Name"), c.name},
                      {QStringLiteral("Introduction"), c.row.value(QStringLiteral("Introduction")).toString()},
                      {QStringLiteral("InfluenceID"), c.influence},
                      {QStringLiteral("LookID"), c.look},
                      {QStringLiteral("LevelID"), c.level},
                      {QStringLiteral("Area"), m_world.regionBounds(c.index).width() * m_world.regionBounds(c.index).height()},
                      {QStringLiteral("People"), c.row.value(QStringLiteral("People")).toString().toLongLong()},
                      {QStringLiteral("Tax"), 0},
                      {QStringLiteral("ArmyCount"), 0},
                      {QStringLiteral("AreaID"), c.area},
                      {QStringLiteral("PositionX"), int(c.pos.x())},
                      {QStringLiteral("PositionY"), int(c.pos.y())},
                      {QStringLiteral("EventID"), QString()},
                      {QStringLiteral("Events"), QString()},
                      {QStringLiteral("DevelopmentID"), QStringLiteral("D1")},
                      {QStringLiteral("NearCity"), neighbours.value(c.id).join(QLatin1Char(','))},
                      {QStringLiteral("CultureID"), influences.value(c.influence).value(QStringLiteral("CultureID")).toString()},
                      {QStringLiteral("CityTitle"), c.row.value(QStringLiteral("CityTitle")).toString()},
                      {QStringLiteral("AttackRange"), 0},
                      {QStringLiteral("isLand"), c.land ? 1 : 0},
                      {QStringLiteral("isNavy"), c.navy ? 1 : 0},
                      {QStringLiteral("isAir"), c.air ? 1 : 0},
                      // Every city starts with its tax handed over to its influence's treasury
                      // (a city the player takes keeps that), so the money a newcomer pays
                      // the armies with is where the date bar shows it.
                      {QStringLiteral("Content"), compact(QJsonObject{{QStringLiteral("upgrade"), QJsonObject()},
                                                                     {QStringLiteral("auto_sex"), 1},
                                                                     {QStringLiteral("money"), 0}})}};
        // Spreads the twelve culture values around the base of the row, from 20 below to 19 above,
        // and holds them within 1 to 999. A base of 10 with a draw of 5 would give -5 and is
        // stored as 1.
        const int cultureBase = c.row.value(QStringLiteral("Culture")).toString().toInt();
        for (int k = 0; k < 12; ++k)
            v.insert(QString::fromLatin1(culture[k]), std::clamp(cultureBase + int(stable(c.id, k) * 40) - 20, 1, 999));
        // An empty or unreadable cell counts as 0 and is therefore stored as 1.
        for (const char *deal : {"MinZhong", "NongYe", "GongYe", "ShangYe", "ChengFang", "ZhiAn", "MinSheng", "ShengYu"})
            v.insert(QString::fromLatin1(deal), std::clamp(c.row.value(QString::fromLatin1(deal)).toString().toInt(), 1, 999));
        if (!insertRow(QStringLiteral("city"), v))
            return false;
    }

    // influences
    const TsvTable &tech = (*m_set.rules)[QStringLiteral("technology")];
    for (const QString &id : influenceIds()) {
        const QJsonObject o = influences.value(id);
        const QString capital = o.value(QStringLiteral("Capital")).toString();
        // The first test keeps the lookup behind it from inserting an unknown ID. The capital must
        // also be owned by the influence in the city table.
        if (!m_cityIndex.contains(capital) || m_cities[m_cityIndex[capital]].influence != id) {
            *error = QStringLiteral("%1: influence %2 has capital %3, which it does not own").arg(m_src.key, id, capital);
            return false;
        }
        const QString leader = o.value(QStringLiteral("LeaderID")).toString();
        if (heroInfluence.value(leader) != id) {
            *error = QStringLiteral("%1: the leader of %2 does not serve it").arg(m_src.key, id);
            return false;
        }
        // An influence starts with the technologies of its own culture whose level lies below its
        // own: tech level 3 brings those of levels 1 and 2. A missing level counts as 1.
        const int techLevel = o.value(QStringLiteral("TechLevel")).toInt(1);
        QStringList owned;
        for (int r = 0; r < tech.rows.size(); ++r)
            if (tech.value(r, QStringLiteral("CultureID")) == o.value(QStringLiteral("CultureID")).toString()
                && tech.value(r, QStringLiteral("Level")).toInt() < techLevel)
                owned << tech.value(r, QStringLiteral("ID"));
        // Takes over the counters from the army section. An influence without groups starts from
        // an empty object, and the loop below adds a 0 for each counter still missing, so all six
        // keys are present.
        QJsonObject content = counters.value(id);
        content.insert(QStringLiteral("capital"), capital);
        for (const char *k : {"land_group", "navy_group", "air_group", "land_army", "navy_army", "air_army"})
            if (!content.contains(QString::fromLatin1(k)))
                content.insert(QString::fromLatin1(k), 0);
        const QVariantMap v{{QStringLiteral("ID"), id},
                            {QStringLiteral("InfluenceName"), o.value(QStringLiteral("InfluenceName")).toString()},
                            {QStringLiteral("FlagPath"), QStringLiteral("images/influenceflag/%1.png").arg(id)},
                            {QStringLiteral("LeaderID"), leader},
                            {QStringLiteral("StyleID"), o.value(QStringLiteral("StyleID")).toString()},
                            {QStringLiteral("Money"), o.value(QStringLiteral("Money")).toDouble()},
                            {QStringLiteral("FlagButton"), QStringLiteral("images/influenceflag/%1_button.png").arg(id)},
                            {QStringLiteral("TextColor"), QStringLiteral("0xFFFFFF")},
                            {QStringLiteral("Color"), o.value(QStringLiteral("Color")).toString()},
                            {QStringLiteral("EmblemPath"), QStringLiteral("0")},
                            {QStringLiteral("Technology"), owned.join(QLatin1Char(','))},
                            {QStringLiteral("isShow"), 1},
                            {QStringLiteral("CultureID"), o.value(QStringLiteral("CultureID")).toString()},
                            {QStringLiteral("Selectable"), o.value(QStringLiteral("Selectable")).toInt()},
                            {QStringLiteral("LeaderIcon"), heroThumb(leader)},
                            {QStringLiteral("Flag"), QStringLiteral("images/influenceflag/%1_flag.png").arg(id)},
                            {QStringLiteral("Introduction"), o.value(QStringLiteral("Introduction")).toString()},
                            {QStringLiteral("DevelopmentID"), QStringLiteral("D1")},
                            {QStringLiteral("ArmyFlagColor"), o.value(QStringLiteral("Color")).toString()},
                            {QStringLiteral("ArmyStyle"), o.value(QStringLiteral("ArmyStyle")).toString()},
                            {QStringLiteral("AreaPath"), QString()},
                            {QStringLiteral("Management"), compact(QJsonObject{{QStringLiteral("tech_lv"), techLevel}})},
                            {QStringLiteral("ArmyStyleAI"), o.value(QStringLiteral("ArmyStyleAI")).toString()},
                            {QStringLiteral("Content"), compact(content)}};
        // Checks both style lists in one go. Empty parts are skipped, so either list may be empty,
        // but the names are not trimmed: a blank after a comma makes a style unknown.
        for (const QString &s : (v.value(QStringLiteral("ArmyStyle")).toString() + QLatin1Char(',') + v.value(QStringLiteral("ArmyStyleAI")).toString())
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!styleRow.contains(s)) {
                *error = QStringLiteral("%1: influence %2 names army style %3, which does not exist").arg(m_src.key, id, s);
                return false;
            }
        if (!insertRow(QStringLiteral("influence"), v))
            return false;
        ++m_figures.influences;
        if (o.value(QStringLiteral("Selectable")).toInt() > 0)
            ++m_figures.selectable;
    }
    if (!insertRow(QStringLiteral("influence_data"), {{QStringLiteral("GameYear"), QString::number(year)}, {QStringLiteral("Content"), QStringLiteral("{}")}}))
        return false;

    // technologies
    for (int r = 0; r < tech.rows.size(); ++r) {
        // The styles a technology grants are turned from a comma list into a JSON array for
        // Action, while its level and price go into Condition.
        QJsonArray grants;
        for (const QString &s : tech.value(r, QStringLiteral("ArmyStyle")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            grants.append(s);
        const QVariantMap v{{QStringLiteral("ID"), tech.value(r, QStringLiteral("ID"))},
                            {QStringLiteral("CultureID"), tech.value(r, QStringLiteral("CultureID"))},
                            {QStringLiteral("Description"), tech.value(r, QStringLiteral("Description"))},
                            {QStringLiteral("Condition"), compact(QJsonObject{{QStringLiteral("technology"), tech.value(r, QStringLiteral("Level")).toInt()},
                                                                             {QStringLiteral("money"), tech.value(r, QStringLiteral("Money")).toDouble()}})},
                            {QStringLiteral("Action"), compact(QJsonObject{{QStringLiteral("army_style"), grants}})},
                            {QStringLiteral("Thumb"), QStringLiteral("images/technology/%1.png").arg(tech.value(r, QStringLiteral("ID")))},
                            {QStringLiteral("Name"), tech.value(r, QStringLiteral("Name"))}};
        if (!insertRow(QStringLiteral("influence_technology"), v))
            return false;
        ++m_figures.technologies;
    }

    // tiles
    for (int i = 0; i < m_world.columns() * m_world.rows(); ++i)
        if (!insertRow(QStringLiteral("map"), {{QStringLiteral("ID"), i + 1}, {QStringLiteral("MapPath"), QStringLiteral("%1/m%2.jpg").arg(mapFolder()).arg(i)}}))
            return false;

    // header
    const QJsonObject configContent{{QStringLiteral("map_element"),
                                     QJsonArray{swfFolder() + QStringLiteral("/region"), swfFolder() + QStringLiteral("/railway"),
                                                swfFolder() + QStringLiteral("/highway"), swfFolder() + QStringLiteral("/building")}}};
    // The single header row that ties the outputs together. The layer and overview paths have no
    // ".qml" ending but must otherwise match the names used by writeLayers() and writeThumb(). The
    // grid sizes come from the same m_world that rendered the tiles.
    const QVariantMap config{{QStringLiteral("ID"), QStringLiteral("S%1").arg(storyId())},
                             {QStringLiteral("StoryName"), story.value(QStringLiteral("StoryName")).toString()},
                             {QStringLiteral("BaseInfoPath"), baseInfoPath()},
                             {QStringLiteral("InfluenceMap"), QString()},
                             {QStringLiteral("CityThumbMap"), swfFolder() + QStringLiteral("/thumb")},
                             {QStringLiteral("ArmyThumbMap"), QString()},
                             {QStringLiteral("StoryOpenning"), story.value(QStringLiteral("StoryOpenning")).toString()},
                             {QStringLiteral("StoryIntroduction"), story.value(QStringLiteral("StoryIntroduction")).toString()},
                             {QStringLiteral("InfluenceID"), story.value(QStringLiteral("InfluenceID")).toString()},
                             {QStringLiteral("MapRows"), m_world.rows()},
                             {QStringLiteral("MapColumns"), m_world.columns()},
                             {QStringLiteral("MapUnitWidth"), m_world.tileSize()},
                             {QStringLiteral("MapUnitHeight"), m_world.tileSize()},
                             {QStringLiteral("MapX"), 0},
                             {QStringLiteral("MapY"), 0},
                             {QStringLiteral("MoveColumns"), m_world.moveColumns()},
                             {QStringLiteral("MoveRows"), m_world.moveRows()},
                             {QStringLiteral("MoveUnitWidth"), WorldMap::MOVE_UNIT},
                             {QStringLiteral("MoveUnitHeight"), WorldMap::MOVE_UNIT},
                             {QStringLiteral("ThumbMapPath"), mapFolder() + QStringLiteral("/thumb.jpg")},
                             {QStringLiteral("MapMatrix"), m_world.movementMatrix()},
                             {QStringLiteral("MaskArea"), QString()},
                             {QStringLiteral("ShowMask"), 0},
                             {QStringLiteral("Version"), m_set.version},
                             {QStringLiteral("SaveTime"), QString()},
                             {QStringLiteral("Year"), year},
                             {QStringLiteral("Month"), month},
                             {QStringLiteral("Day"), story.value(QStringLiteral("Day")).toInt(1)},
                             {QStringLiteral("Content"), compact(configContent)}};
    if (!insertRow(QStringLiteral("config"), config))
        return false;
    // Called only after every insert has succeeded; each earlier failure returns without it.
    return db.finish(error);
}

// Writes the second database, which the config row refers to as BaseInfoPath. It holds the rule
// tables, copied with their own columns, plus the traffic lines and landmarks of this scenario.
bool ScenarioBuilder::writeBaseInfo(QString *error)
{
    DatabaseFile db;
    if (!db.create(m_set.assetDir + QLatin1Char('/') + baseInfoPath(), m_set.baseInfoKey, error))
        return false;
    const QStringList ids = influenceIds();
    // Each of these tables has to exist and needs an ID column with unique values, because ID is
    // declared as the primary key for all of them.
    static const QStringList ruleTables = {QStringLiteral("area"), QStringLiteral("army_hit_range"), QStringLiteral("army_style"),
                                           QStringLiteral("army_style_type"), QStringLiteral("army_type"), QStringLiteral("city_level"),
                                           QStringLiteral("culture"), QStringLiteral("hero_skill"), QStringLiteral("influence_offical"),
                                           QStringLiteral("medal"), QStringLiteral("attack_event"), QStringLiteral("battle_land"),
                                           QStringLiteral("city_event"), QStringLiteral("city_look"), QStringLiteral("influence_style")};
    for (const QString &name : ruleTables) {
        // Without this check the lookup below would have no table to return; this way the message
        // names the one that is missing.
        if (!m_set.rules->contains(name)) {
            *error = QStringLiteral("rule table %1 is missing from content/rules").arg(name);
            return false;
        }
        const TsvTable &t = (*m_set.rules)[name];
        QStringList decl, cols;
        // The columns come from the table itself, so a new column in a rule table reaches the
        // database without a change here. Names are quoted because they are taken over as they
        // stand.
        for (int c = 0; c < t.columns.size(); ++c) {
            cols << t.columnName(c);
            decl << QStringLiteral("%1 %2").arg(SqliteDatabase::quoteIdentifier(t.columnName(c)), t.inferredType(c));
        }
        decl << QStringLiteral("PRIMARY KEY (\"ID\")");
        if (!db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(SqliteDatabase::quoteIdentifier(name), decl.join(QStringLiteral(", "))), error))
            return false;
        for (int r = 0; r < t.rows.size(); ++r) {
            QVariantList vals;
            for (int c = 0; c < t.columns.size(); ++c) {
                // With influences C1 and C2, a "*" in one of the two columns is stored as "C1,C2".
                // In other columns it stays a plain "*".
                QString v = t.rows[r].value(c);
                // "*" in an influence list names every influence of the scenario
                if (v == QLatin1String("*") && (cols[c] == QLatin1String("StyleID") || cols[c] == QLatin1String("InfluenceID")))
                    v = ids.join(QLatin1Char(','));
                // Uses the same inferred type as the column declaration, so the stored value and
                // the declared type agree.
                vals << cell(v, t.inferredType(c));
            }
            if (!db.insert(name, cols, vals, error))
                return false;
        }
    }
    // the scenario's own tables: traffic lines and landmarks
    if (!db.exec(QStringLiteral("CREATE TABLE \"traffic\" (\"ID\" text, \"City1\" text, \"City2\" text, \"Type\" integer, \"Value\" integer, "
                                "\"Style\" text, \"Path\" text, PRIMARY KEY (\"ID\"))"),
                 error))
        return false;
    // Only lines that found a route are left here. The waypoints become an array of x and y in
    // whole pixels, "[]" for a direct line, and Value holds the days from routeLines().
    for (const Line &l : m_lines) {
        QJsonArray path;
        for (const QPointF &p : l.waypoints)
            path.append(QJsonObject{{QStringLiteral("x"), int(p.x())}, {QStringLiteral("y"), int(p.y())}});
        if (!db.insert(QStringLiteral("traffic"), {QStringLiteral("ID"), QStringLiteral("City1"), QStringLiteral("City2"), QStringLiteral("Type"), QStringLiteral("Value"), QStringLiteral("Style"), QStringLiteral("Path")},
                       {l.id, l.city1, l.city2, l.type, l.days, l.style, compact(path)}, error))
            return false;
    }
    if (!db.exec(QStringLiteral("CREATE TABLE \"view\" (\"ID\" text, \"Name\" text, \"Path\" text, \"PositionX\" real, \"PositionY\" real, "
                                "\"Probability\" integer, \"Click\" text, \"Events\" text, \"isShow\" integer, PRIMARY KEY (\"ID\"))"),
                 error))
        return false;
    const TsvTable &v = m_src.views;
    for (int r = 0; r < v.rows.size(); ++r) {
        QPointF p(v.value(r, QStringLiteral("PositionX")).toDouble(), v.value(r, QStringLiteral("PositionY")).toDouble());
        // A landmark that lies on land keeps its authored position. One in the water is moved the
        // way placeCities() moves a town without a harbour.
        if (!m_world.isLand(p.x(), p.y()))
            p = m_world.snapCity(p, false);
        // Kind counts from 0 while the pictures count from 1, so kind 0 shows V1.png, and so does
        // an empty cell. Positions are stored as whole pixels although the columns are real.
        if (!db.insert(QStringLiteral("view"), {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Path"), QStringLiteral("PositionX"), QStringLiteral("PositionY"), QStringLiteral("Probability"), QStringLiteral("Click"), QStringLiteral("Events"), QStringLiteral("isShow")},
                       {v.value(r, QStringLiteral("ID")), v.value(r, QStringLiteral("Name")),
                        QStringLiteral("images/view/V%1.png").arg(v.value(r, QStringLiteral("Kind")).toInt() + 1), int(p.x()), int(p.y()),
                        v.value(r, QStringLiteral("Probability")).toInt(), QStringLiteral("swfs/win/viewplaque"),
                        v.value(r, QStringLiteral("Events")),
                        v.value(r, QStringLiteral("isShow")).toInt()},
                       error))
            return false;
        ++m_figures.views;
    }
    return db.finish(error);
}
