#include "Action.h"
#include "Army.h"
#include "City.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "MapLine.h"
#include "ModelFixture.h"
#include "RecordingMainGame.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

#include <memory>

class tst_Orders : public QObject
{
    Q_OBJECT
private slots:
    void routePath();
    void moveOrderStationsOnArrival();
    void moveOrderFallsBack_data();
    void moveOrderFallsBack();
    void countdownEdges();
    void attackReachesTheBattleQueue();
    void saveKeepsPathAndArrival_data();
    void saveKeepsPathAndArrival();
    void attackDecision();
    void attackDecisionHoldsBack();
    void attackBySea();
    void attackOnThePlayersCity();
};

namespace {
// A move order of the player's first army along the best land route, as the move windows
// make it; added to the story and, with a map, given its model.
Action makeMove(const QString &from, const QString &to, const QStringList &armies, int kind = 1)
{
    const QVariantList routes = MapLine::findRoute(from, to, "C1", kind);
    const QVariantList path = routes.isEmpty() ? QVariantList() : routes.first().toMap().value("path").toList();
    QVariantList army;
    for (const QString &a : armies) {
        army.append(a);
        GlobalConstant::getArmy(a).setArmyOutside();
    }
    const int days = std::max(1, int(path.size()) - 1);
    Action o = Action::create("R1", days,
                              {{"mode", 0}, {"path", path}, {"army", army}, {"from_city", from}, {"target_city", to},
                               {"influence", "C1"}, {"days", days}});
    if (!o.addAction())
        return Action();
    const Action added = GlobalConstant::getAction(o.ActionID());
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->addMapModel(added);
    return added;
}

// Runs the day's step of an order until its row is gone; the number of steps.
int runUntilArrival(const QString &id, int most = 50)
{
    for (int day = 1; day <= most; ++day) {
        const Action o = GlobalConstant::getAction(id);
        if (!o)
            return day - 1;
        o.doAction();
        if (!GlobalConstant::getAction(id))
            return day;
    }
    return -1;
}

bool tryAttack(const QString &cityId, int tries = 400)
{
    for (int i = 0; i < tries; ++i) {
        if (GlobalConstant::getCity(cityId).refreshAttackAction())
            return true;
    }
    return false;
}
} // namespace

void tst_Orders::routePath()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const QVariantList routes = MapLine::getMapLine("CN1", "CN5", "C1", 1);
    QVERIFY(!routes.isEmpty());
    const QVariantList path = routes.first().toMap().value("path").toList();
    QCOMPARE(path.size(), 5); // CN1, CN4, two waypoints walked backwards, CN5
    QCOMPARE(path.at(0).toMap().value("city").toString(), QString("CN1"));
    QCOMPARE(path.at(0).toMap().value("position").toInt(), 0);
    QCOMPARE(path.at(1).toMap().value("city").toString(), QString("CN4"));
    QCOMPARE(path.at(2).toMap().value("position").toInt(), 1);
    QCOMPARE(path.at(2).toMap().value("x").toDouble(), 30.0);
    QCOMPARE(path.at(3).toMap().value("x").toDouble(), 10.0);
    QCOMPARE(path.at(4).toMap().value("city").toString(), QString("CN5"));
    QCOMPARE(path.at(4).toMap().value("type").toInt(), -1);
    // the rule table keeps its own order
    const QVariantList again = MapLine::getMapLine("CN5", "CN4", QString(), 1);
    QCOMPARE(again.first().toMap().value("path").toList().at(1).toMap().value("x").toDouble(), 10.0);
    QVERIFY(MapLine::getMapLine("CN1", "CN6", QString(), 1).isEmpty()); // by sea only
}

void tst_Orders::moveOrderStationsOnArrival()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    GlobalConstant::getCity("CN5").setInfluence("C1");
    const Action o = makeMove("CN1", "CN5", {"A1"});
    QVERIFY(o);
    QCOMPARE(o.Days(), 4);
    QCOMPARE(o.ExtraContent().value("path").toList().size(), 4); // the origin is off
    QCOMPARE(GlobalConstant::getArmy("A1").isOut(), 1);
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString(""));
    const QString id = o.ActionID();
    QCOMPARE(runUntilArrival(id), 4);
    QCOMPARE(map.count("refreshMapModel " + id), 4);
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN5"));
    QCOMPARE(GlobalConstant::getArmy("A1").isOut(), 0);
    QVERIFY(!GlobalConstant::getAction(id));
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN5"));
    QVERIFY(GlobalConstant::dataStoryInfo->getActionList().isEmpty());
}

void tst_Orders::moveOrderFallsBack_data()
{
    QTest::addColumn<QString>("targetOwner");
    QTest::addColumn<QString>("originOwner");
    QTest::addColumn<QString>("position"); // "" when dismissed
    QTest::newRow("target lost: back home") << "C2" << "C1" << "CN1";
    QTest::newRow("both lost: dismissed") << "C2" << "C2" << "";
    QTest::newRow("target kept") << "C1" << "C2" << "CN5";
}

void tst_Orders::moveOrderFallsBack()
{
    QFETCH(QString, targetOwner);
    QFETCH(QString, originOwner);
    QFETCH(QString, position);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    GlobalConstant::getCity("CN5").setInfluence("C1");
    const Action o = makeMove("CN1", "CN5", {"A1", "A3", "A9"});
    QVERIFY(o);
    GlobalConstant::getArmy("A3").setArmyDismiss(); // gone on the way
    GlobalConstant::getCity("CN5").setInfluence(targetOwner);
    GlobalConstant::getCity("CN1").setInfluence(originOwner);
    QCOMPARE(runUntilArrival(o.ActionID()), 4); // headless: the order walks its own path
    const Army a = GlobalConstant::getArmy("A1");
    if (position.isEmpty()) {
        QVERIFY(!a);
    } else {
        QCOMPARE(a.Position(), position);
        QCOMPARE(a.isOut(), 0);
    }
    QVERIFY(f.saveAndReload());
    QCOMPARE(bool(GlobalConstant::getArmy("A1")), !position.isEmpty());
}

void tst_Orders::countdownEdges()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    GlobalConstant::getCity("CN4").setInfluence("C1");
    // an air move: two city points, Days 1
    QVariantList air = {QVariantMap{{"position", 0}, {"city", "CN1"}, {"type", 0}},
                        QVariantMap{{"position", 0}, {"city", "CN4"}, {"type", 0}}};
    Action a = Action::create("R1", 1, {{"mode", 2}, {"path", air}, {"army", QVariantList{"A1"}}, {"from_city", "CN1"},
                                        {"target_city", "CN4"}, {"influence", "C1"}});
    QVERIFY(a.addAction());
    map.addMapModel(GlobalConstant::getAction(a.ActionID()));
    QCOMPARE(runUntilArrival(a.ActionID()), 1);
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN4"));

    // found with Days 0: arrives in its first step without moving its model
    Action zero = Action::create("R1", 0, {{"path", air}, {"army", QVariantList{"A1"}}, {"target_city", "CN1"},
                                           {"influence", "C1"}});
    QVERIFY(zero.addAction());
    map.calls.clear();
    QCOMPARE(runUntilArrival(zero.ActionID()), 1);
    QCOMPARE(map.count("refreshMapModel"), 0);
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN1"));

    // a path that runs out before the days: arrives with the last point
    Action shortPath = Action::create("R1", 5, {{"path", air}, {"army", QVariantList{}}, {"influence", "C1"}});
    QVERIFY(shortPath.addAction());
    QCOMPARE(runUntilArrival(shortPath.ActionID()), 2);

    // another style stays and does nothing; Days never drop below 0
    Action other = Action::create("R7", 2, {{"path", air}});
    QVERIFY(other.addAction());
    for (int i = 0; i < 5; ++i)
        GlobalConstant::getAction(other.ActionID()).doAction();
    QCOMPARE(GlobalConstant::getAction(other.ActionID()).Days(), 2);
    QCOMPARE(GlobalConstant::getAction(other.ActionID()).ExtraContent().value("path").toList().size(), 2);
    QVERIFY(GlobalConstant::getAction(other.ActionID()).deleteAction());
    QVERIFY(!GlobalConstant::getAction(other.ActionID()).deleteAction());
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

void tst_Orders::attackReachesTheBattleQueue()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    const QVariantList path = MapLine::getMapLine("CN1", "CN3", QString(), 1).first().toMap().value("path").toList();
    const QVariantMap content{{"mode", 0},           {"hero", "N1"},       {"path", path},       {"target_city", "CN3"},
                              {"from_city", "CN1"}, {"influence", "C1"}, {"days", int(path.size()) - 1}};
    Action o = Action::create("R2", int(path.size()) - 1, content);
    QVERIFY(o.addAction());
    map.addMapModel(GlobalConstant::getAction(o.ActionID()));
    const int days = int(path.size()) - 1;
    QCOMPARE(runUntilArrival(o.ActionID()), days);
    QCOMPARE(map.arrBattle.size(), 1);
    const QVariantMap entry = map.arrBattle.first();
    QCOMPARE(entry.value("influence").toString(), QString("C1"));
    QCOMPARE(entry.value("from_city").toString(), QString("CN1"));
    QCOMPARE(entry.value("target_city").toString(), QString("CN3"));
    QCOMPARE(entry.value("hero").toString(), QString("N1"));
    QCOMPARE(entry.value("mode").toInt(), 0);
    QVERIFY(entry.value("path").toList().isEmpty());
    // an order without content queues an empty record
    Action bare(RowRecord::create());
    bare.setStyle("R2");
    bare.setDays(1);
    QVERIFY(bare.addAction());
    QCOMPARE(runUntilArrival(bare.ActionID()), 1);
    QCOMPARE(map.arrBattle.size(), 2);
    QVERIFY(map.arrBattle.last().isEmpty());
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

void tst_Orders::saveKeepsPathAndArrival_data()
{
    QTest::addColumn<bool>("withMap");
    QTest::newRow("map") << true;
    QTest::newRow("headless") << false;
}

void tst_Orders::saveKeepsPathAndArrival()
{
    QFETCH(bool, withMap);
    int plain = 0;
    for (int reload = 0; reload < 2; ++reload) {
        TestEnvironment env;
        ModelFixture f(env);
        QVERIFY(f.load());
        std::unique_ptr<RecordingMainGame> map(withMap ? new RecordingMainGame : nullptr);
        GlobalConstant::getCity("CN5").setInfluence("C1");
        const Action o = makeMove("CN1", "CN5", {"A1"});
        const QString id = o.ActionID();
        GlobalConstant::getAction(id).doAction();
        GlobalConstant::getAction(id).doAction();
        const QVariantList path = GlobalConstant::getAction(id).ExtraContent().value("path").toList();
        QCOMPARE(path.size(), withMap ? 2 : 3);
        if (reload) {
            QVERIFY(f.saveAndReload());
            QCOMPARE(GlobalConstant::getAction(id).ExtraContent().value("path").toList(), path);
            QCOMPARE(GlobalConstant::getAction(id).Days(), 2);
            QCOMPARE(GlobalConstant::getAction(id).Content(),
                     GlobalConstant::encodeJSON(GlobalConstant::getAction(id).ExtraContent()));
            QCOMPARE(runUntilArrival(id), plain);
        } else {
            plain = runUntilArrival(id);
            QCOMPARE(plain, 2);
        }
        QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN5"));
    }
}

void tst_Orders::attackDecision()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    QVERIFY(tryAttack("CN3"));
    const QList<RowRecordPtr> orders = GlobalConstant::dataStoryInfo->getAction2Style("R2");
    QCOMPARE(orders.size(), 1);
    const Action o(orders.first());
    QVERIFY(o.ActionID().startsWith("R"));
    QCOMPARE(o.ActionID().size(), 41);
    const QVariantMap c = o.ExtraContent();
    QCOMPARE(c.value("influence").toString(), QString("C2"));
    QCOMPARE(c.value("from_city").toString(), QString("CN3"));
    QCOMPARE(c.value("mode").toInt(), 0); // a land neighbour: never by sea
    QVERIFY(QStringList({"N2", "N3"}).contains(c.value("hero").toString()));
    const QString target = c.value("target_city").toString();
    QVERIFY(target == "CN1" || target == "CN2");
    QCOMPARE(c.value("days").toInt(), o.Days());
    QCOMPARE(o.Days(), c.value("path").toList().size()); // the map took the origin off
    QCOMPARE(map.count("addMapModel " + o.ActionID()), 1);
    QCOMPARE(map.count("addAttackInfo"), target == "CN1" ? 1 : 0);
    if (target == "CN1")
        QVERIFY(map.calls.contains("addAttackInfo 【南港】起兵攻打【北城】 CN1 C2"));
    // The rule uses the best route alone and asks the map for that one only.
    QVERIFY(!map.routeSearches.isEmpty());
    QCOMPARE(map.routeSearches, QList<int>(map.routeSearches.size(), 1));
    // one attack under way at a time; other cities of the influence stop too
    QVERIFY(!tryAttack("CN3", 100));
    QVERIFY(!tryAttack("CN5", 100));
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::dataStoryInfo->getAction2Style("R2").size(), 1);
    QVERIFY(!tryAttack("CN3", 100));
    // the attack arrives on the day its Days say
    RecordingMainGame map2;
    const Action again(GlobalConstant::dataStoryInfo->getAction2Style("R2").first());
    QCOMPARE(runUntilArrival(again.ActionID()), again.Days());
    QCOMPARE(map2.arrBattle.size(), 1);
    QCOMPARE(map2.arrBattle.first().value("target_city").toString(), target);
    // the order is gone: C2 may attack again
    QVERIFY(tryAttack("CN3"));
}

void tst_Orders::attackDecisionHoldsBack()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    QVERIFY(!tryAttack("CN1")); // the player's city
    QVERIFY(!tryAttack("CN2")); // no owner
    GlobalConstant::getCity("CN4").setInfluence("C2");
    QVERIFY(!tryAttack("CN5")); // every neighbour its own
    GlobalConstant::getHero("N4").setInfluenceID("");
    QVERIFY(!tryAttack("CN6")); // no heroes
    // the player's own attack does not hold a computer influence back
    Action mine = Action::create("R2", 3, {{"influence", "C1"}});
    QVERIFY(mine.addAction());
    QVERIFY(tryAttack("CN3"));
    // without a map the order keeps its origin point and no banner is shown
    const QList<RowRecordPtr> orders = GlobalConstant::dataStoryInfo->getAction2Style("R2");
    QCOMPARE(orders.size(), 2);
    const Action made(orders.last());
    QCOMPARE(made.Days(), made.ExtraContent().value("path").toList().size() - 1);
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

void tst_Orders::attackBySea()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    QVERIFY(tryAttack("CN6")); // C3's island: only a sea line to CN3 of C2
    const Action o(GlobalConstant::dataStoryInfo->getAction2Style("R2").first());
    QCOMPARE(o.ExtraContent().value("mode").toInt(), 1);
    QCOMPARE(o.ExtraContent().value("target_city").toString(), QString("CN3"));
    QCOMPARE(o.ExtraContent().value("hero").toString(), QString("N4"));
    QCOMPARE(map.count("addAttackInfo"), 0); // between computer influences: silent
    QCOMPARE(map.count("addMapModel"), 1);
    // path CN6, two waypoints, CN3: 4 points, Days 3; the map took the origin off
    QCOMPARE(o.Days(), 3);
}

// A seeded month in which a computer city, whose only foreign neighbour is a city of the
// player, attacks it: the banner names both cities, the order survives a save.
void tst_Orders::attackOnThePlayersCity()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    GlobalConstant::getCity("CN2").setInfluence("C2");
    GlobalConstant::getCity("CN6").setInfluence("C2");
    quint64 seed = 1;
    for (;; ++seed) { // the first draw of the month passes the chance of 0.2
        GameRandom::seed(seed);
        if (GameRandom::next() > 0.8)
            break;
    }
    GameRandom::seed(seed);
    RecordingMainGame map;
    QVERIFY(GlobalConstant::getCity("CN3").refreshAttackAction());
    const QList<RowRecordPtr> orders = GlobalConstant::dataStoryInfo->getAction2Style("R2");
    QCOMPARE(orders.size(), 1);
    const Action o(orders.first());
    const QVariantMap c = o.ExtraContent();
    QCOMPARE(c.value("target_city").toString(), QString("CN1"));
    QCOMPARE(c.value("from_city").toString(), QString("CN3"));
    QCOMPARE(c.value("influence").toString(), QString("C2"));
    QCOMPARE(map.count("addAttackInfo"), 1);
    QVERIFY2(map.calls.contains("addAttackInfo 【南港】起兵攻打【北城】 CN1 C2"), qPrintable(map.calls.join('\n')));
    QCOMPARE(map.count("addMapModel " + o.ActionID()), 1);
    const QVariantList path = c.value("path").toList();
    QCOMPARE(o.Days(), path.size()); // the map took the origin off
    QVERIFY(f.saveAndReload());
    const Action back = GlobalConstant::getAction(o.ActionID());
    QVERIFY(back);
    QCOMPARE(back.Days(), o.Days());
    QCOMPARE(back.ExtraContent().value("path").toList(), path);
    QCOMPARE(back.ExtraContent().value("target_city").toString(), QString("CN1"));
}

QTEST_GUILESS_MAIN(tst_Orders)
#include "tst_Orders.moc"
