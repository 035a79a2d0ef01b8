#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

// Network of the fixture:
//   CN1-CN2 land 3, CN2-CN3 land 2, CN1-CN3 land 9, CN3-CN6 sea 4,
//   CN1-CN4 land 1, CN5-CN4 land 1 (waypoints), CN5-CN3 land 2.
// Owners: CN1 C1, CN2 none, CN3 C2, CN4 C1, CN5 C1, CN6 C3 (surrendered, still a row).
class tst_StoryRoutes : public QObject
{
    Q_OBJECT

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
        QCOMPARE(s.getCity2Taffic("CN3").size(), 4);
        QCOMPARE(s.getCity2Taffic("CN3", 1).size(), 3);
        QCOMPARE(s.getCity2Taffic("CN3", 2).size(), 1);
        QCOMPARE(s.getCity2Taffic("CN3", 7).size(), 0);
        QCOMPARE(s.getCity2Taffic("nowhere").size(), 0);
    }

    void routes_data()
    {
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
        QTest::newRow("mixed") << "CN1" << "CN6" << QString() << 0 << 3 << "CN1>CN4>CN5>CN3>CN6" << 8;
        // A move of C1 may not pass CN3 (owned by C2); the destination itself is not tested.
        QTest::newRow("own move") << "CN1" << "CN3" << "C1" << 1 << 3 << "CN1>CN4>CN5>CN3" << 4;
        QTest::newRow("move blocked") << "CN1" << "CN6" << "C1" << 0 << 0 << "" << 0;
        QTest::newRow("attack passes") << "CN4" << "CN6" << QString() << 0 << 3 << "CN4>CN5>CN3>CN6" << 7;
        QTest::newRow("start of another") << "CN3" << "CN2" << "C1" << 1 << 0 << "" << 0;
        QTest::newRow("reversed") << "CN5" << "CN1" << QString() << 1 << 3 << "CN5>CN4>CN1" << 2;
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
        if (r.isEmpty())
            return;
        const QVariantMap best = r.first().toMap();
        QTEST(cities(best), "best");
        QTEST(best.value("value").toInt(), "value");
        QCOMPARE(best.value("length").toInt(), best.value("citys").toList().size());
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
        QCOMPARE(hops.size(), 3);
        const QVariantMap back = hops.at(1).toMap();
        QCOMPARE(back.value("id").toString(), QString("L6"));
        QCOMPARE(back.value("direction").toInt(), 1);
        QCOMPARE(back.value("path").toList().first().toMap().value("x").toInt(), 10);
        QCOMPARE(s.table("traffic")->get("L6")->value("ExtraPath").toList().first().toMap().value("x").toInt(), 10);
        QCOMPARE(hops.first().toMap().value("number").toInt(), 1);
    }

    void roundTrip()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        // From a city to itself: only trips that leave it and come back.
        const QVariantList r = s.getTraffic2City("CN4", "CN4", QString(), 1);
        for (const QVariant &v : r)
            QVERIFY(v.toMap().value("citys").toList().size() >= 3);
    }
};

QTEST_GUILESS_MAIN(tst_StoryRoutes)
#include "tst_StoryRoutes.moc"
