// Route search over the traffic links of the base-info database.
#include "StoryInfo.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {
const QString K_CITY1 = QStringLiteral("City1");
const QString K_CITY2 = QStringLiteral("City2");
const QString K_TYPE = QStringLiteral("Type");
const QString K_VALUE = QStringLiteral("Value");

qint64 wholeNumber(const RowRecordPtr &r, const QString &key)
{
    const QVariant v = r->value(key);
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d == d ? qint64(d) : 0;
}

bool kindAdmits(int kind, qint64 type)
{
    if (kind == 0)
        return true;
    if (kind == 1)
        return type == 0;
    if (kind == 2)
        return type == 1;
    return false;
}

constexpr qint64 NO_LINK = std::numeric_limits<qint64>::max();
// Day values up to this keep every sum of a route far from overflowing, so the summed days
// of a partial route bound those of every way it can go on.
constexpr qint64 BOUNDED_VALUE = qint64(1) << 40;
} // namespace

// The traffic links as a graph over integer city indexes: for each city its links in the
// order getCity2Taffic gives them, with the direction the link is walked from there and the
// city at the far end; the day value and type of every link read once.
struct StoryInfo::RouteGraph
{
    struct Link
    {
        RowRecordPtr row;
        qint64 value = 0;
        qint64 type = 0;
    };
    struct Edge
    {
        int link;
        int direction;
        int far;
    };
    QHash<QString, int> nodeOf;
    QStringList names;
    std::vector<Link> links;
    std::vector<std::vector<Edge>> edges;
    // Per route kind 0, 1, 2: whether every link of the kind has a value within 0 and
    // BOUNDED_VALUE (then a partial route's days never fall on the way on), and the least value
    // of a link of the kind leaving each city (NO_LINK when none).
    bool bounded[3] = {true, true, true};
    std::vector<qint64> leastOut[3];

    int node(const QString &name)
    {
        const auto it = nodeOf.constFind(name);
        if (it != nodeOf.constEnd())
            return it.value();
        const int n = int(names.size());
        nodeOf.insert(name, n);
        names.append(name);
        edges.emplace_back();
        return n;
    }
};

void StoryInfo::buildIndexes() const
{
    m_trafficByCity.clear();
    auto graph = std::make_shared<RouteGraph>();
    if (const StoryTable *t = table(QStringLiteral("traffic"))) {
        t->forEach([&](const RowRecordPtr &r) {
            const QString a = r->text(K_CITY1);
            const QString b = r->text(K_CITY2);
            m_trafficByCity[a].append(r);
            if (b != a)
                m_trafficByCity[b].append(r);

            const int link = int(graph->links.size());
            graph->links.push_back({r, wholeNumber(r, K_VALUE), wholeNumber(r, K_TYPE)});
            const int na = graph->node(a);
            const int nb = graph->node(b);
            graph->edges[na].push_back({link, 0, nb});
            if (nb != na)
                graph->edges[nb].push_back({link, 1, na});
        });
    }
    const int nodes = int(graph->names.size());
    for (int kind = 0; kind < 3; ++kind) {
        graph->leastOut[kind].assign(nodes, NO_LINK);
        for (int n = 0; n < nodes; ++n) {
            for (const RouteGraph::Edge &e : graph->edges[n]) {
                const RouteGraph::Link &l = graph->links[e.link];
                if (!kindAdmits(kind, l.type))
                    continue;
                if (l.value < 0 || l.value > BOUNDED_VALUE)
                    graph->bounded[kind] = false;
                graph->leastOut[kind][n] = std::min(graph->leastOut[kind][n], l.value);
            }
        }
    }
    m_routeGraph = graph;
    m_trafficIndexed = true;
}

QList<RowRecordPtr> StoryInfo::getCity2Taffic(const QString &cityId, int kind) const
{
    if (!m_trafficIndexed)
        buildIndexes();
    QList<RowRecordPtr> out;
    const auto it = m_trafficByCity.constFind(cityId);
    if (it == m_trafficByCity.constEnd())
        return out;
    for (const RowRecordPtr &r : it.value()) {
        if (kindAdmits(kind, wholeNumber(r, K_TYPE)))
            out.append(r);
    }
    return out;
}

namespace {
struct Hop
{
    int link;
    int direction;
    int from;
};

struct Found
{
    qint64 value;
    int length; // entries: links + 1
    std::vector<Hop> hops;
};
} // namespace

// The depth-first walk both searches share: from the start city over the links the kind
// admits, never through a city twice, at most maxLegs links; a route ends where a link reaches
// the destination (the destination itself is not tested). The routes are met in the same
// order as ever, so the stable ranking afterwards keeps its ties.
//
// Found routes go to `take`; `worth(value, length)` tells whether a route of at least that
// value and length could still be taken: with the least link values given, branches that
// cannot give such a route are cut (the best-only search).
namespace {
template<typename Graph>
struct RouteWalk
{
    const StoryInfo &story;
    const Graph &graph;
    int to;
    const QString &influenceId;
    bool filterOwner;
    int kind;
    int maxLegs;
    const std::vector<qint64> *leastOut; // nullptr: no cutting
    std::vector<signed char> passable;   // 0 not asked yet, 1 passable, -1 closed
    std::vector<char> onPath;
    std::vector<Hop> hops;
    qint64 sum = 0;
    // With one route wanted: per city and number of links walked, the fewest days with which
    // the walk has stood there with at most that many links (empty: not kept). A later visit
    // with no fewer days and no fewer links cannot lead to a better route (with no negative
    // days a way on that the earlier path blocks has a shortcut through it) nor to an equal
    // one met earlier, so it is cut.
    std::vector<qint64> reached;
    // The fewest links from each city to the destination over the links of the kind (any
    // city passed), for the cities within maxLegs - 1 links of it; more for the others. A
    // walk that cannot reach the destination within the leg limit goes no further.
    std::vector<signed char> linksLeft;

    void measureLinksLeft()
    {
        const int nodes = int(graph.names.size());
        linksLeft.assign(nodes, std::numeric_limits<signed char>::max());
        std::vector<int> front{to}, next;
        linksLeft[to] = 0;
        for (int d = 1; d < maxLegs && !front.empty(); ++d) {
            next.clear();
            for (int c : front) {
                for (const auto &e : graph.edges[c]) {
                    if (linksLeft[e.far] <= d || !kindAdmits(kind, graph.links[e.link].type))
                        continue;
                    linksLeft[e.far] = (signed char)d;
                    next.push_back(e.far);
                }
            }
            front.swap(next);
        }
    }

    bool seenBetter(int c)
    {
        if (reached.empty())
            return false;
        const int k = int(hops.size());
        qint64 *at = &reached[size_t(c) * size_t(maxLegs + 1)];
        if (at[k] <= sum)
            return true;
        for (int j = k; j <= maxLegs && at[j] > sum; ++j)
            at[j] = sum; // the fewest days with at most j links
        return false;
    }

    bool isPassable(int c)
    {
        signed char &p = passable[c];
        if (p == 0) {
            p = -1;
            if (const RowRecordPtr city = story.getCity(graph.names.at(c))) {
                bool ok = true;
                if (filterOwner) {
                    const QString owner = city->text(QStringLiteral("InfluenceID"));
                    ok = owner == influenceId || !story.getInfluence(owner);
                }
                if (ok)
                    p = 1;
            }
        }
        return p > 0;
    }

    template<typename Take, typename Worth>
    void search(int c, Take &take, Worth &worth)
    {
        if (int(hops.size()) >= maxLegs || !isPassable(c) || onPath[c] || seenBetter(c))
            return;
        onPath[c] = 1;
        for (const auto &e : graph.edges[c]) {
            const auto &link = graph.links[e.link];
            if (!kindAdmits(kind, link.type))
                continue;
            hops.push_back({e.link, e.direction, c});
            sum += link.value;
            if (e.far == to) {
                take(sum, int(hops.size()) + 1, hops);
            } else if (int(hops.size()) < maxLegs
                       && (linksLeft.empty() || int(hops.size()) + linksLeft[e.far] <= maxLegs)) {
                // Any route on through the far city takes at least one more link.
                const qint64 least = leastOut ? (*leastOut)[e.far] : 0;
                if (least != NO_LINK && (!leastOut || worth(sum + least, int(hops.size()) + 2)))
                    search(e.far, take, worth);
            }
            sum -= link.value;
            hops.pop_back();
        }
        onPath[c] = 0;
    }
};
} // namespace

namespace {
// The record of one route as getTraffic2City gives it; hop records are shared through the
// cache (one per link and direction) when one is given.
template<typename Graph>
QVariantMap routeRecord(const Graph &graph, const QString &toCity, const Found &f, QHash<int, QVariant> *cache)
{
    QVariantList citys;
    citys.reserve(int(f.hops.size()) + 1);
    for (const Hop &h : f.hops) {
        const int key = h.link * 2 + h.direction;
        if (cache) {
            const auto it = cache->constFind(key);
            if (it != cache->constEnd()) {
                citys.append(it.value());
                continue;
            }
        }
        const RowRecordPtr &link = graph.links[h.link].row;
        QVariantMap hop;
        hop.insert(QStringLiteral("city"), graph.names.at(h.from));
        hop.insert(QStringLiteral("style"), link->value(QStringLiteral("Style")));
        hop.insert(QStringLiteral("value"), wholeNumber(link, K_VALUE));
        hop.insert(QStringLiteral("number"), 1);
        hop.insert(QStringLiteral("type"), wholeNumber(link, K_TYPE));
        hop.insert(QStringLiteral("id"), link->text(QStringLiteral("ID")));
        hop.insert(QStringLiteral("path"), link->value(QStringLiteral("ExtraPath")));
        hop.insert(QStringLiteral("direction"), h.direction);
        const QVariant v(hop);
        if (cache)
            cache->insert(key, v);
        citys.append(v);
    }
    const Hop &last = f.hops.back();
    QVariantMap arrival;
    arrival.insert(QStringLiteral("city"), toCity);
    arrival.insert(QStringLiteral("style"), graph.links[last.link].row->value(QStringLiteral("Style")));
    arrival.insert(QStringLiteral("value"), 0);
    arrival.insert(QStringLiteral("type"), -1);
    arrival.insert(QStringLiteral("id"), QString(QLatin1String("")));
    arrival.insert(QStringLiteral("direction"), last.direction);
    citys.append(arrival);
    QVariantMap r;
    r.insert(QStringLiteral("value"), f.value);
    r.insert(QStringLiteral("citys"), citys);
    r.insert(QStringLiteral("length"), f.length);
    return r;
}

// Ranking of two routes: fewer summed days, then fewer entries.
bool ranksBefore(qint64 av, int al, qint64 bv, int bl)
{
    return av < bv || (av == bv && al < bl);
}
} // namespace

const StoryInfo::RouteGraph *StoryInfo::routeEnds(const QString &fromCity, const QString &toCity, int kind,
                                                 int *from, int *to) const
{
    if (!table(QStringLiteral("traffic")) || fromCity.isEmpty() || toCity.isEmpty() || kind < 0 || kind > 2)
        return nullptr;
    if (!m_trafficIndexed)
        buildIndexes();
    const RouteGraph &g = *m_routeGraph;
    *from = g.nodeOf.value(fromCity, -1);
    *to = g.nodeOf.value(toCity, -1);
    return *from < 0 || *to < 0 ? nullptr : &g;
}

QVariantList StoryInfo::getTraffic2City(const QString &fromCity, const QString &toCity,
                                        const QString &influenceId, int kind, int maxLegs) const
{
    QVariantList result;
    int from = -1, to = -1;
    const RouteGraph *graph = routeEnds(fromCity, toCity, kind, &from, &to);
    if (!graph)
        return result;
    const RouteGraph &g = *graph;

    // Every simple route of at most maxLegs links is enumerated; the ranking comes after,
    // so a city next to the destination still offers its other, possibly shorter, ways.
    const int nodes = int(g.names.size());
    RouteWalk<RouteGraph> walk{*this, g, to, influenceId, !influenceId.isEmpty(), kind, maxLegs, nullptr,
                               std::vector<signed char>(nodes, 0), std::vector<char>(nodes, 0), {}, 0, {}, {}};
    std::vector<Found> found;
    auto take = [&](qint64 value, int length, const std::vector<Hop> &hops) {
        found.push_back({value, length, hops});
    };
    auto worth = [](qint64, int) { return true; };
    if (maxLegs > 1 && maxLegs < 100)
        walk.measureLinksLeft();
    walk.search(from, take, worth);

    std::vector<int> order(found.size());
    for (int i = 0; i < int(found.size()); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ranksBefore(found[a].value, found[a].length, found[b].value, found[b].length);
    });
    QHash<int, QVariant> cache;
    result.reserve(int(found.size()));
    for (int i : order)
        result.append(routeRecord(g, toCity, found[i], &cache));
    return result;
}

QVariantList StoryInfo::getTraffic2CityBest(const QString &fromCity, const QString &toCity,
                                            const QString &influenceId, int kind, int maxLegs, int most) const
{
    QVariantList result;
    int from = -1, to = -1;
    const RouteGraph *graph = most > 0 ? routeEnds(fromCity, toCity, kind, &from, &to) : nullptr;
    if (!graph)
        return result;
    const RouteGraph &g = *graph;

    // The best routes so far, ranked; a later route equal to one of them ranks after it, as
    // the stable ranking of the full search places it, so only a strictly better one gets in.
    std::vector<Found> best;
    auto take = [&](qint64 value, int length, const std::vector<Hop> &hops) {
        if (int(best.size()) >= most && !ranksBefore(value, length, best.back().value, best.back().length))
            return;
        auto at = std::upper_bound(best.begin(), best.end(), std::make_pair(value, length),
                                   [](const std::pair<qint64, int> &v, const Found &f) {
                                       return ranksBefore(v.first, v.second, f.value, f.length);
                                   });
        best.insert(at, Found{value, length, hops});
        if (int(best.size()) > most)
            best.pop_back();
    };
    // A route of at least this value and length can get in only while the list is not full
    // or when it would rank before the last of it.
    auto worth = [&](qint64 value, int length) {
        return int(best.size()) < most || ranksBefore(value, length, best.back().value, best.back().length);
    };
    const int nodes = int(g.names.size());
    const bool cut = g.bounded[kind];
    RouteWalk<RouteGraph> walk{*this, g, to, influenceId, !influenceId.isEmpty(), kind, maxLegs,
                               cut ? &g.leastOut[kind] : nullptr,
                               std::vector<signed char>(nodes, 0), std::vector<char>(nodes, 0), {}, 0, {}, {}};
    if (cut && most == 1 && maxLegs > 0)
        walk.reached.assign(size_t(nodes) * size_t(maxLegs + 1), std::numeric_limits<qint64>::max());
    if (maxLegs > 1 && maxLegs < 100)
        walk.measureLinksLeft();
    walk.search(from, take, worth);

    for (const Found &f : best)
        result.append(routeRecord(g, toCity, f, nullptr));
    return result;
}
