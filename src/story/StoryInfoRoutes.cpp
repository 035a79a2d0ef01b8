// Route search over the traffic links of the base-info database.
#include "StoryInfo.h"

#include <algorithm>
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

struct Hop
{
    RowRecordPtr link;
    int direction;
    QString from;
};
} // namespace

void StoryInfo::buildIndexes() const
{
    m_trafficByCity.clear();
    if (const StoryTable *t = table(QStringLiteral("traffic"))) {
        t->forEach([&](const RowRecordPtr &r) {
            const QString a = r->text(K_CITY1);
            const QString b = r->text(K_CITY2);
            m_trafficByCity[a].append(r);
            if (b != a)
                m_trafficByCity[b].append(r);
        });
    }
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

QVariantList StoryInfo::getTraffic2City(const QString &fromCity, const QString &toCity,
                                        const QString &influenceId, int kind, int maxLegs) const
{
    QVariantList result;
    if (!table(QStringLiteral("traffic")) || fromCity.isEmpty() || toCity.isEmpty())
        return result;

    const bool filterOwner = !influenceId.isEmpty();
    std::vector<std::vector<Hop>> found;
    std::vector<Hop> hops;
    QStringList onPath;

    // Every simple route of at most maxLegs links is enumerated; the ranking comes after,
    // so a city next to the destination still offers its other, possibly shorter, ways.
    std::function<void(const QString &)> search = [&](const QString &c) {
        if (int(hops.size()) >= maxLegs)
            return;
        const RowRecordPtr city = getCity(c);
        if (!city)
            return;
        if (filterOwner) {
            const QString owner = city->text(QStringLiteral("InfluenceID"));
            if (owner != influenceId && getInfluence(owner))
                return;
        }
        if (onPath.contains(c))
            return;
        onPath.append(c);
        for (const RowRecordPtr &link : getCity2Taffic(c, kind)) {
            int direction;
            QString far;
            if (link->text(K_CITY1) == c) {
                direction = 0;
                far = link->text(K_CITY2);
            } else {
                direction = 1;
                far = link->text(K_CITY1);
            }
            hops.push_back({link, direction, c});
            if (far == toCity)
                found.push_back(hops);
            else
                search(far);
            hops.pop_back();
        }
        onPath.removeLast();
    };
    search(fromCity);

    struct Ranked
    {
        qint64 value;
        int length;
        int order;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(found.size());
    for (int i = 0; i < int(found.size()); ++i) {
        qint64 v = 0;
        for (const Hop &h : found[i])
            v += wholeNumber(h.link, K_VALUE);
        ranked.push_back({v, int(found[i].size()) + 1, i});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.value != b.value)
            return a.value < b.value;
        return a.length < b.length;
    });

    for (const Ranked &rk : ranked) {
        const std::vector<Hop> &route = found[rk.order];
        QVariantList citys;
        for (const Hop &h : route) {
            QVariantMap hop;
            hop.insert(QStringLiteral("city"), h.from);
            hop.insert(QStringLiteral("style"), h.link->value(QStringLiteral("Style")));
            hop.insert(QStringLiteral("value"), wholeNumber(h.link, K_VALUE));
            hop.insert(QStringLiteral("number"), 1);
            hop.insert(QStringLiteral("type"), wholeNumber(h.link, K_TYPE));
            hop.insert(QStringLiteral("id"), h.link->text(QStringLiteral("ID")));
            hop.insert(QStringLiteral("path"), h.link->value(QStringLiteral("ExtraPath")));
            hop.insert(QStringLiteral("direction"), h.direction);
            citys.append(hop);
        }
        QVariantMap arrival;
        arrival.insert(QStringLiteral("city"), toCity);
        arrival.insert(QStringLiteral("style"), route.back().link->value(QStringLiteral("Style")));
        arrival.insert(QStringLiteral("value"), 0);
        arrival.insert(QStringLiteral("type"), -1);
        arrival.insert(QStringLiteral("id"), QString(QLatin1String("")));
        arrival.insert(QStringLiteral("direction"), route.back().direction);
        citys.append(arrival);
        QVariantMap r;
        r.insert(QStringLiteral("value"), rk.value);
        r.insert(QStringLiteral("citys"), citys);
        r.insert(QStringLiteral("length"), rk.length);
        result.append(r);
    }
    return result;
}
