/*
 * Checks the routes that MainGame::getMapLine returns between two cities. Each data row feeds one
 * run of bestRoute, which loads a fresh model before it asks the map, then compares the first
 * route as text. A separate test repeats lookups on one map to show that a query leaves the stored
 * lines as they were.
 */
#include "GlobalConstant.h"
#include "MainGame.h"
#include "ModelFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

// The map's route records over the traffic lines of a small world:
//   CN1-CN2 land 3, CN2-CN3 land 2, CN1-CN3 land 9, CN3-CN6 sea 4 (waypoints), CN1-CN4 land 1,
//   CN5-CN4 land 1 (waypoints (10,20) (30,40)), CN5-CN3 land 2;
//   owners: CN1 CN4 C1, CN3 CN5 C2, CN6 C3, CN2 none.
class tst_Routes : public QObject
{
    Q_OBJECT
private slots:
    void bestRoute_data();
    void bestRoute();
    void storedLineNeverChanges();
};

namespace {
// Flattens a route into one comparable string. Position 0, which is also what a missing key reads
// as, marks a city, printed as city/type; other points print as x:y/type#number. A city carries
// the type of the line leaving it, and the last one has -1.
QString walk(const QVariantMap &route)
{
    QStringList steps;
    for (const QVariant &pv : route.value("path").toList()) {
        const QVariantMap p = pv.toMap();
        if (p.value("position").toInt() == 0)
            steps.append(p.value("city").toString() + "/" + p.value("type").toString());
        else
            steps.append(QString("%1:%2/%3#%4")
                             .arg(p.value("x").toInt())
                             .arg(p.value("y").toInt())
                             .arg(p.value("type").toInt())
                             .arg(p.value("number").toInt()));
    }
    return steps.join(' ');
}
} // namespace

void tst_Routes::bestRoute_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Empty means that ownership does not limit the route.
    QTest::addColumn<QString>("influence");
    // 0 takes lines of both kinds, 1 land only, 2 sea only.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("path");  // "" when there is no route
    QTest::addColumn<QString>("line");
    QTest::newRow("neighbours") << "CN1" << "CN2" << "" << 0 << "CN1/0 CN2/-1" << "北城-中城";
    QTest::newRow("line walked backwards") << "CN4" << "CN5" << "" << 1 << "CN4/0 30:40/0#1 10:20/0#1 CN5/-1"
                                           << "东城-西城";
    QTest::newRow("line walked forwards") << "CN5" << "CN4" << "" << 0 << "CN5/0 10:20/0#1 30:40/0#1 CN4/-1"
                                          << "西城-东城";
    QTest::newRow("four lines, land and sea")
        << "CN1" << "CN6" << "" << 0 << "CN1/0 CN4/0 30:40/0#1 10:20/0#1 CN5/0 CN3/1 1:2/1#1 3:4/1#1 CN6/-1"
        << "北城-东城-西城-南港-荒岛";
    QTest::newRow("land only: no way to an island") << "CN1" << "CN6" << "" << 1 << "" << "";
    QTest::newRow("sea only: no sea line at home") << "CN1" << "CN6" << "" << 2 << "" << "";
    // The lines add up to 1+1+2 = 4, against 3+2 = 5 through CN2 and 9 on the direct line.
    QTest::newRow("shortest in days") << "CN1" << "CN3" << "" << 0 << "CN1/0 CN4/0 30:40/0#1 10:20/0#1 CN5/0 CN3/-1"
                                      << "北城-东城-西城-南港";
    // CN5 belongs to C2, so the way through it drops out and 5 beats the direct 9. CN3 is also
    // C2's, but as the destination it is still reached.
    QTest::newRow("own or ownerless cities only") << "CN1" << "CN3" << "C1" << 0 << "CN1/0 CN2/0 CN3/-1"
                                                  << "北城-中城-南港";
    QTest::newRow("unknown city") << "CN1" << "CN99" << "" << 0 << "" << "";
}

void tst_Routes::bestRoute()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, influence);
    QFETCH(int, mode);
    QFETCH(QString, path);
    QFETCH(QString, line);
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    MainGame map(nullptr);
    const QVariantList routes = map.getMapLine(from, to, influence, mode);
    if (path.isEmpty()) {
        QVERIFY(routes.isEmpty());
        return;
    }
    QVERIFY(!routes.isEmpty());
    const QVariantMap best = routes.first().toMap();
    QCOMPARE(walk(best), path);
    QCOMPARE(best.value("line").toString(), line);
    // One day per path point, cities and waypoints alike: CN1 to CN6 has 9 points, so 9 days.
    QCOMPARE(best.value("days").toInt(), int(path.split(' ').size()));
    // Best first: the days never fall along the list, and never more than four lines.
    int previous = -1;
    for (const QVariant &r : routes) {
        const QVariantMap m = r.toMap();
        QVERIFY(m.value("value").toInt() >= previous);
        previous = m.value("value").toInt();
        // Four lines join at most five cities.
        QVERIFY(m.value("citys").toList().size() <= 5);
    }
}

// CN4 to CN5 reads the stored waypoints in reverse. Reversing them in place would flip the result
// of a later lookup, so both directions are asked again on the same map.
void tst_Routes::storedLineNeverChanges()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    MainGame map(nullptr);
    const QString back = walk(map.getMapLine("CN4", "CN5", "", 0).first().toMap());
    const QString forth = walk(map.getMapLine("CN5", "CN4", "", 0).first().toMap());
    QCOMPARE(walk(map.getMapLine("CN4", "CN5", "", 0).first().toMap()), back);
    QCOMPARE(walk(map.getMapLine("CN4", "CN5", "", 0).first().toMap()), back);
    QCOMPARE(walk(map.getMapLine("CN5", "CN4", "", 0).first().toMap()), forth);
}

QTEST_GUILESS_MAIN(tst_Routes)
#include "tst_Routes.moc"
