/*
 * Checks the route search of StoryInfo, first on the small fixture network with results worked out
 * by hand, then on generated networks. For the latter, generatedTraffic makes link rows that are
 * installed as the traffic table, and referenceRoutes walks the loaded story with a plain
 * depth-first search. Its routes and those of getTraffic2City are turned into the same text form
 * and compared, order included. getTraffic2CityBest is then measured against the first entries of
 * the full result, so it relies on the full search having passed.
 */
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

#include <algorithm>
#include <functional>

// Network of the fixture:
//   CN1-CN2 land 3, CN2-CN3 land 2, CN1-CN3 land 9, CN3-CN6 sea 4,
//   CN1-CN4 land 1, CN5-CN4 land 1 (waypoints), CN5-CN3 land 2.
// Owners: CN1 C1, CN2 none, CN3 C2, CN4 C1, CN5 C1, CN6 C3 (surrendered, still a row).
class tst_StoryRoutes : public QObject
{
    Q_OBJECT

    // A dense network over the six cities and one that is no city row ("CX9": never passed,
    // but a destination), with parallel links, loops, equal day values and both types.
    static QList<QVariantList> generatedTraffic(quint32 seed, int links, int lowest, int highest)
    {
        const QStringList cities = {"CN1", "CN2", "CN3", "CN4", "CN5", "CN6", "CX9"};
        // A small generator of its own gives the same network for a seed on every run and
        // platform. The quint32 product wraps modulo 2^32 by rule, and the shift drops the low
        // bits, which repeat quickly in this kind of generator.
        auto next = [&seed](int n) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % quint32(n));
        };
        QList<QVariantList> out;
        for (int i = 0; i < links; ++i) {
            const QString a = cities.at(next(cities.size()));
            // About one link in nine is forced to be a loop; others may become one by drawing the
            // same city twice.
            const QString b = next(9) == 0 ? a : cities.at(next(cities.size()));
            // C++ evaluates a braced list from left to right, so the draws have a fixed order; as
            // plain function arguments they would not. The day value includes both ends: with -3
            // and 4, next(8) gives 0 to 7 and the result runs from -3 to 4.
            out.append({QString("G%1").arg(i), a, b, next(3) == 0 ? 1 : 0, lowest + next(highest - lowest + 1),
                        next(2) ? "road" : "sea", next(4) == 0 ? "[{\"x\":1,\"y\":2}]" : ""});
        }
        return out;
    }

    // The search as first written: every simple route by depth first over getCity2Taffic,
    // ranked afterwards (fewest days, then fewest entries, ties in the order met).
    static QStringList referenceRoutes(const StoryInfo &s, const QString &from, const QString &to,
                                       const QString &influence, int kind, int maxLegs)
    {
        struct Found
        {
            // value is the sum of days; length counts entries, which is one more than the links
            // because the arrival is an entry too.
            qint64 value;
            int length;
            QString text;
        };
        QList<Found> found;
        QStringList onPath, hops;
        qint64 sum = 0;
        std::function<void(const QString &)> search = [&](const QString &c) {
            // Tested on entering a city, with hops.size() links already used. With maxLegs 1 the
            // links of the start are still tried, but no second city is left. The onPath test
            // keeps routes simple and ends the recursion at loops.
            if (hops.size() >= maxLegs || onPath.contains(c))
                return;
            const RowRecordPtr city = s.getCity(c);
            // A place without a city row cannot be passed or started from. As a destination it is
            // still found, since the hit is taken before search is called for it.
            if (!city)
                return;
            const QString owner = city->text("InfluenceID");
            // A foreign owner blocks only if it has an influence row, so a city without an owner
            // stays open. The start is tested as well, the destination is not.
            if (!influence.isEmpty() && owner != influence && s.getInfluence(owner))
                return;
            onPath.append(c);
            for (const RowRecordPtr &link : s.getCity2Taffic(c, kind)) {
                // A link is stored once and used from both ends. For a loop both ends equal c,
                // which counts as forward.
                const bool forward = link->text("City1") == c;
                const QString far = forward ? link->text("City2") : link->text("City1");
                hops.append(c + ":" + link->text("ID") + (forward ? "+" : "-"));
                sum += qint64(link->number("Value"));
                // A hit ends this branch but not the loop over links, so longer ways from the same
                // city are found too. Because it is tested before onPath, a trip from a city back
                // to itself counts as a route.
                if (far == to)
                    found.append({sum, int(hops.size()) + 1, hops.join(' ')});
                else
                    search(far);
                // Sum and hops are put back before the next link; otherwise its routes would carry
                // the days and the text of this one.
                sum -= qint64(link->number("Value"));
                hops.removeLast();
            }
            onPath.removeLast();
        };
        search(from);
        // The sort has to be stable: routes equal in days and length must stay in the order met,
        // as the text comparison checks their order too.
        std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
            return a.value < b.value || (a.value == b.value && a.length < b.length);
        });
        QStringList out;
        // Days, entries, then the hops: CN4 to CN5 over L6, stored as CN5 to CN4 with 1 day, reads
        // "1/2 CN4:L6-".
        for (const Found &f : found)
            out.append(QString("%1/%2 %3").arg(f.value).arg(f.length).arg(f.text));
        return out;
    }

    static QStringList described(const QVariantList &routes)
    {
        QStringList out;
        for (const QVariant &rv : routes) {
            const QVariantMap r = rv.toMap();
            QStringList hops;
            const QVariantList citys = r.value("citys").toList();
            // The last entry is the arrival and has no link, so it is left out as in
            // referenceRoutes. value and length are taken from the route itself, which puts these
            // fields under test as well.
            for (int i = 0; i + 1 < citys.size(); ++i) {
                const QVariantMap h = citys.at(i).toMap();
                hops.append(h.value("city").toString() + ":" + h.value("id").toString()
                            + (h.value("direction").toInt() == 0 ? "+" : "-"));
            }
            out.append(QString("%1/%2 %3").arg(r.value("value").toLongLong()).arg(r.value("length").toInt()).arg(hops.join(' ')));
        }
        return out;
    }

    static QString cities(const QVariantMap &route)
    {
        QStringList out;
        for (const QVariant &h : route.value("citys").toList())
            out.append(h.toMap().value("city").toString());
        return out.join('>');
    }

private slots:
    void links()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        // CN3 touches the land links to CN2, CN1 and CN5 and the sea link to CN6. Kind 1 keeps the
        // three, kind 2 the one, and an unknown kind or city gives an empty list.
        QCOMPARE(s.getCity2Taffic("CN3").size(), 4);
        QCOMPARE(s.getCity2Taffic("CN3", 1).size(), 3);
        QCOMPARE(s.getCity2Taffic("CN3", 2).size(), 1);
        QCOMPARE(s.getCity2Taffic("CN3", 7).size(), 0);
        QCOMPARE(s.getCity2Taffic("nowhere").size(), 0);
    }

    void routes_data()
    {
        // An empty influence switches the owner test off. Kind 0 takes all links, 1 land, 2 sea.
        // "count" is the number of routes found, "best" and "value" describe the first.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("influence");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("best");
        QTest::addColumn<int>("value");
        // CN1 -> CN3: direct 9; CN1>CN2>CN3 5; CN1>CN4>CN5>CN3 4 (the best, and CN1 reaches
        // CN3 directly too: a search that left CN1 at its first hit would miss it).
        QTest::newRow("land best of all") << "CN1" << "CN3" << QString() << 1 << 3 << "CN1>CN4>CN5>CN3" << 4;
        QTest::newRow("all kinds") << "CN1" << "CN3" << QString() << 0 << 3 << "CN1>CN4>CN5>CN3" << 4;
        QTest::newRow("sea only: none") << "CN1" << "CN3" << QString() << 2 << 0 << "" << 0;
        QTest::newRow("sea link") << "CN3" << "CN6" << QString() << 2 << 1 << "CN3>CN6" << 4;
        QTest::newRow("land to a sea-only city") << "CN1" << "CN6" << QString() << 1 << 0 << "" << 0;
        // The three ways to CN3 each go on by sea for 4 days, so the best is 4 + 4 = 8.
        QTest::newRow("mixed") << "CN1" << "CN6" << QString() << 0 << 3 << "CN1>CN4>CN5>CN3>CN6" << 8;
        // A move of C1 may not pass CN3 (owned by C2); the destination itself is not tested.
        QTest::newRow("own move") << "CN1" << "CN3" << "C1" << 1 << 3 << "CN1>CN4>CN5>CN3" << 4;
        // CN3 is the only neighbour of CN6, so every route would have to pass it, and it belongs
        // to C2.
        QTest::newRow("move blocked") << "CN1" << "CN6" << "C1" << 0 << 0 << "" << 0;
        QTest::newRow("attack passes") << "CN4" << "CN6" << QString() << 0 << 3 << "CN4>CN5>CN3>CN6" << 7;
        // CN2 is one link away, but the start itself belongs to C2 and so blocks a move of C1.
        QTest::newRow("start of another") << "CN3" << "CN2" << "C1" << 1 << 0 << "" << 0;
        QTest::newRow("reversed") << "CN5" << "CN1" << QString() << 1 << 3 << "CN5>CN4>CN1" << 2;
        // The best route, 4 + 2 + 1 + 1 = 8, needs four links, so the default limit must allow at
        // least four.
        QTest::newRow("leg limit") << "CN6" << "CN1" << QString() << 0 << 3 << "CN6>CN3>CN5>CN4>CN1" << 8;
    }

    void routes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, influence);
        QFETCH(int, kind);
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        const QVariantList r = s.getTraffic2City(from, to, influence, kind);
        QTEST(int(r.size()), "count");
        // No route is a valid result, and its count is already checked; first() on an empty list
        // would be an error.
        if (r.isEmpty())
            return;
        const QVariantMap best = r.first().toMap();
        QTEST(cities(best), "best");
        QTEST(best.value("value").toInt(), "value");
        QCOMPARE(best.value("length").toInt(), best.value("citys").toList().size());
        // Comparing neighbours is enough to prove the order of the whole list: fewer days first,
        // then fewer entries.
        for (int i = 1; i < r.size(); ++i) {
            const QVariantMap a = r.at(i - 1).toMap(), b = r.at(i).toMap();
            QVERIFY(a.value("value").toInt() < b.value("value").toInt()
                    || (a.value("value") == b.value("value") && a.value("length").toInt() <= b.value("length").toInt()));
        }
        const QVariantMap arrival = best.value("citys").toList().last().toMap();
        QCOMPARE(arrival.value("type").toInt(), -1);
        QCOMPARE(arrival.value("value").toInt(), 0);
        QCOMPARE(arrival.value("city").toString(), to);
    }

    void legLimitAndHops()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        // CN6 to CN1 over CN3, CN2: 3 links; over CN3, CN5, CN4: 4 links; with a limit of 3
        // only the shorter ones remain.
        QCOMPARE(s.getTraffic2City("CN6", "CN1", QString(), 0, 3).size(), 2);
        // The backward hop over L6 (CN4 -> CN5, stored CN5 -> CN4) keeps the stored waypoints.
        const QVariantList r = s.getTraffic2City("CN1", "CN5", QString(), 1);
        QVERIFY(!r.isEmpty());
        const QVariantList hops = r.first().toMap().value("citys").toList();
        // CN1, CN4 and the arrival CN5. Entry 1 is therefore the hop that leaves CN4 over L6.
        QCOMPARE(hops.size(), 3);
        const QVariantMap back = hops.at(1).toMap();
        QCOMPARE(back.value("id").toString(), QString("L6"));
        QCOMPARE(back.value("direction").toInt(), 1);
        // The waypoints come in stored order although the hop runs backwards, so only direction
        // tells which way they are travelled.
        QCOMPARE(back.value("path").toList().first().toMap().value("x").toInt(), 10);
        QCOMPARE(s.table("traffic")->get("L6")->value("ExtraPath").toList().first().toMap().value("x").toInt(), 10);
        QCOMPARE(hops.first().toMap().value("number").toInt(), 1);
    }

    // The full search against the search as first written, and the best-only search against
    // the head of the full one, for every pair of places of generated networks.
    void bestMatchesFullSearch_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QString>("influence");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("maxLegs");
        QTest::addColumn<int>("most");
        QTest::newRow("sparse, best") << 7u << 9 << 1 << 9 << QString() << 0 << 4 << 1;
        QTest::newRow("dense, many ties") << 11u << 24 << 1 << 3 << QString() << 0 << 4 << 1;
        QTest::newRow("dense, land") << 13u << 24 << 1 << 5 << QString() << 1 << 4 << 1;
        QTest::newRow("dense, sea") << 17u << 24 << 1 << 5 << QString() << 2 << 4 << 1;
        QTest::newRow("zero days") << 19u << 20 << 0 << 2 << QString() << 0 << 4 << 1;
        // With negative days a partial sum is no lower bound: a branch at 5 that goes on with -3
        // ends at 2 and beats a complete route of 4. Cutting it early would lose the best route.
        QTest::newRow("negative days: no cutting") << 23u << 20 << -3 << 4 << QString() << 0 << 4 << 1;
        QTest::newRow("own cities only") << 29u << 24 << 1 << 6 << "C1" << 0 << 4 << 1;
        QTest::newRow("best three") << 31u << 24 << 1 << 4 << QString() << 0 << 4 << 3;
        // A limit above the number of routes has to return all of them, as mid() does on the full
        // list.
        QTest::newRow("more than there are") << 37u << 12 << 1 << 4 << QString() << 1 << 4 << 50;
        QTest::newRow("five legs") << 41u << 18 << 1 << 4 << QString() << 0 << 5 << 2;
        QTest::newRow("one leg") << 43u << 18 << 1 << 4 << QString() << 0 << 1 << 1;
        QTest::newRow("six legs, many ties") << 53u << 30 << 0 << 2 << QString() << 0 << 6 << 1;
        QTest::newRow("six legs, land") << 57u << 30 << 1 << 4 << QString() << 1 << 6 << 1;
        QTest::newRow("own cities, five legs") << 59u << 24 << 1 << 3 << "C1" << 0 << 5 << 1;
        QTest::newRow("no kind") << 47u << 18 << 1 << 4 << QString() << 5 << 4 << 1;
    }

    void bestMatchesFullSearch()
    {
        QFETCH(quint32, seed);
        QFETCH(int, links);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(QString, influence);
        QFETCH(int, kind);
        QFETCH(int, maxLegs);
        QFETCH(int, most);
        TestEnvironment env;
        // Only the traffic table is generated; cities, owners and influences stay those of the
        // fixture.
        const QString rel = StoryFixture::install(env, "story_test.sqlite", StoryFixture::storyTables(),
                                                  StoryFixture::baseInfoTables(generatedTraffic(seed, links, lowest, highest)));
        StoryInfo s(rel);
        QVERIFY(s.isLoaded);
        // "nowhere" is neither a city nor the end of a link, so it covers unknown names at either
        // end. Pairs of equal places are included too.
        const QStringList places = {"CN1", "CN2", "CN3", "CN4", "CN5", "CN6", "CX9", "nowhere"};
        int routes = 0;
        for (const QString &from : places) {
            for (const QString &to : places) {
                const QVariantList full = s.getTraffic2City(from, to, influence, kind, maxLegs);
                QCOMPARE(described(full), referenceRoutes(s, from, to, influence, kind, maxLegs));
                const QVariantList best = s.getTraffic2CityBest(from, to, influence, kind, maxLegs, most);
                // Compares whole entries with all their fields, not just the text form, so both
                // searches must build identical hops.
                QCOMPARE(best, full.mid(0, most));
                // Counted because two empty results agree as well; without a total above 0 the
                // comparison could pass without a single route.
                routes += int(full.size());
            }
        }
        if (kind <= 2)
            QVERIFY(routes > 0); // the network is no empty one
        QVERIFY(s.getTraffic2CityBest("CN1", "CN2", influence, kind, maxLegs, 0).isEmpty());
    }

    void roundTrip()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        // From a city to itself: only trips that leave it and come back.
        const QVariantList r = s.getTraffic2City("CN4", "CN4", QString(), 1);
        // Three entries are the shortest trip, for example CN4, CN1, CN4. Two would take a link
        // from CN4 to itself, which the fixture does not have.
        for (const QVariant &v : r)
            QVERIFY(v.toMap().value("citys").toList().size() >= 3);
    }
};

QTEST_GUILESS_MAIN(tst_StoryRoutes)
#include "tst_StoryRoutes.moc"
