/*
 * Builds march orders, lets a map on the stack make models for them, then steps the orders day by
 * day and checks both sides. An order holds the days left and the path still ahead, and its model
 * takes its place and heading from that path. Each map test publishes its map through
 * GlobalConstant::myMainGame before the first day step and clears it at the end. Timed effects,
 * such as a look arriving or a model sliding, happen only when the test advances the Clock.
 */
#include "Action.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "MapModel.h"
#include "ModelFixture.h"
#include "Army.h"
#include "Hero.h"
#include "MapPicture.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

// The moving models of move and attack orders: where they stand, how they turn and step a
// day at a time, when they go, and that a save or a lost model never shortens a march.
// Cities: CN1 (100, 200), CN4 (400, 100), CN5 (50, 300).
class tst_MapModels : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the display types are registered before a
    // look is built.
    void initTestCase() { DisplayTypes::registerTypes(); }
    void headingFrames_data();
    void headingFrames();
    void marchBetweenNeighbours();
    void lookShowsInfluence();
    void lookFollowsTheOrder_data();
    void lookFollowsTheOrder();
    void hiddenModelsStepWithoutALook();
    void lostModelDoesNotShortenTheMarch();
    void reloadMidMarchArrivesOnTheSameDay();
    void badStoredContentIsHarmless_data();
    void badStoredContentIsHarmless();
};

namespace {
// A path point given by city id has position 0; points given by x and y carry position 1 instead.
// In the paths of these tests, type -1 marks the last point.
QVariantMap cityPoint(const QString &id, int type = 0)
{
    return {{"position", 0}, {"city", id}, {"type", type}};
}

// The first path point is where the march starts, so a path of n points takes n - 1 days: four
// points give 3, two give 1, and an empty path still gives 1. The hero is N1 and the target city
// CN5 whatever the path says. The order is fetched again by its id, so the tests work with the
// registered one.
Action addOrder(const QString &style, const QVariantList &path, int mode = 0, const QString &influence = "C1")
{
    Action a = Action::create(style, std::max(1, int(path.size()) - 1),
                              {{"influence", influence}, {"from_city", "CN1"}, {"target_city", "CN5"}, {"hero", "N1"},
                               {"army", QVariantList{}}, {"mode", mode}, {"path", path}});
    a.addAction();
    return GlobalConstant::getAction(a.ActionID());
}

// Runs the order's days until it is gone; the number of days it took.
int daysToArrive(const QString &id, MainGame &map)
{
    // Each round is one day, and 600 ms is enough for a visible model to finish its slide before
    // the next step. An order that never arrives ends the loop with 51, which fails the comparison
    // instead of hanging the test.
    int days = 0;
    while (const Action a = GlobalConstant::getAction(id)) {
        a.doAction();
        Clock::instance().advance(600);
        ++days;
        if (days > 50)
            break;
    }
    (void)map;
    return days;
}
} // namespace

void tst_MapModels::headingFrames_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("frame");
    // The expected frames fit 36 pictures of ten degrees each, counted clockwise from north, with
    // y growing downwards: east is 90 degrees and gives 9, west is 270 and gives 27, and
    // north-east at 45 gives 5.
    QTest::newRow("east") << 10.0 << 0.0 << 9;
    QTest::newRow("south") << 0.0 << 10.0 << 18;
    QTest::newRow("west") << -10.0 << 0.0 << 27;
    QTest::newRow("north-east") << 10.0 << -10.0 << 5;
    QTest::newRow("north") << 0.0 << -10.0 << 1;
    // A step of no length has no direction but must still give a valid frame. Frames start at 1,
    // so it shares the north picture.
    QTest::newRow("no move") << 0.0 << 0.0 << 1;
    QTest::newRow("just west of north") << -1.0 << -100.0 << 36;
    QTest::newRow("just east of north") << 1.0 << -100.0 << 1;
}

void tst_MapModels::headingFrames()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(int, frame);
    QCOMPARE(MapModel::headingFrame(dx, dy), frame);
}

void tst_MapModels::marchBetweenNeighbours()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    MainGame map(nullptr);
    // doAction is given no map, so this global has to be set before the first day step.
    GlobalConstant::myMainGame = &map;
    const Action order = addOrder("R1", {cityPoint("CN1"), cityPoint("CN4", -1)});
    map.addMapModel(order);
    QCOMPARE(order.Days(), 1);
    // Placing the model used up CN1, the first of the two points; only CN4 is left to walk to.
    QCOMPARE(order.ExtraContent().value("path").toList().size(), 1);
    MapModel *model = map.getMapModel(order);
    QVERIFY(model);
    QCOMPARE(model->position(), QPointF(100, 200));
    QCOMPARE(model->parentItem(), map.nArmyContainer);
    Clock::instance().advance(10); // the look arrives
    QVERIFY(model->look());
    // The day: the model turns to the north-east and slides to CN4, then goes.
    const QString id = order.ActionID();
    order.doAction();
    // The order is gone as soon as the day is counted, while its model stays on the map until the
    // slide ends. That is why the id was kept beforehand.
    QVERIFY(!GlobalConstant::getAction(id)); // arrived this day
    QCOMPARE(qobject_cast<Movie *>(model->look())->currentFrame(), MapModel::headingFrame(300, -100));
    Clock::instance().advance(250);
    // At 250 ms the model is still under way between x 100 and 400; after 300 ms more the slide is
    // over and the entry is gone.
    QVERIFY(map.objArmyItem.contains(id));
    QVERIFY(model->x() > 100 && model->x() < 400);
    QPointer<MapModel> guard(model);
    Clock::instance().advance(300);
    QVERIFY(!map.objArmyItem.contains(id));
    // Objects released with deleteLater stay alive until their deferred delete events are handled,
    // so these are sent by hand before the guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    // An air order's model stands in the air layer.
    const Action air = addOrder("R1", {cityPoint("CN1"), cityPoint("CN5", -1)}, 2);
    map.addMapModel(air);
    QCOMPARE(map.getMapModel(air)->parentItem(), map.nAirArmyContainer);
    // The map dies with this scope, so the global must not keep pointing at it.
    GlobalConstant::myMainGame = nullptr;
}

void tst_MapModels::lookShowsInfluence()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    MainGame map(nullptr);
    GlobalConstant::myMainGame = &map;
    const Action own = addOrder("R2", {cityPoint("CN1"), cityPoint("CN4", -1)}, 0, "C1");
    const Action stranger = addOrder("R2", {cityPoint("CN1"), cityPoint("CN4", -1)}, 1, "NOBODY");
    map.addMapModel(own);
    map.addMapModel(stranger);
    Clock::instance().advance(10);
    QQuickItem *look = map.getMapModel(own)->look();
    QVERIFY(look);
    auto *flag = qobject_cast<Movie *>(DisplayTree::find(look, "myFlag"));
    QCOMPARE(flag->currentLabel(), QString("C1"));
    QCOMPARE(flag->opacity(), 1.0);
    QCOMPARE(DisplayTree::find(look, "HeroName")->property("text").toString(), QString("北方联盟"));
    QQuickItem *sea = map.getMapModel(stranger)->look();
    QVERIFY(sea);
    // For the influence NOBODY the portrait stays hidden, even though addOrder names hero N1.
    QVERIFY(!DisplayTree::find(sea, "Hero")->isVisible());
    GlobalConstant::myMainGame = nullptr;
}

// Modes 1 and 2 settle the look by themselves; in mode 0 it is infantry only if there are armies
// and all are foot soldiers. The portrait is the order's hero, else an army's general, else the
// influence's leader. The fleet row alone expects N2, which tells a general from the leader; in
// the last row N1 must win over A2's general N2.
void tst_MapModels::lookFollowsTheOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("armies");
    QTest::addColumn<QString>("hero");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("portrait");
    // A1: foot soldiers of AG1 (general N1, C1's leader too); A2: ships of AG2 (general N2);
    // A3: foot soldiers of AG3, whose general is gone.
    QTest::newRow("foot soldiers march") << 0 << QStringList{"A1", "A3"} << "" << MapModel::MODEL_INFANTRY << "N1";
    QTest::newRow("anything else drives") << 0 << QStringList{"A1", "A2"} << "" << MapModel::MODEL_LAND << "N1";
    QTest::newRow("no armies: a tank and the leader") << 0 << QStringList{} << "" << MapModel::MODEL_LAND << "N1";
    QTest::newRow("a fleet under its own general") << 1 << QStringList{"A2"} << "" << MapModel::MODEL_NAVY << "N2";
    QTest::newRow("a general gone: the leader") << 0 << QStringList{"A3"} << "" << MapModel::MODEL_INFANTRY << "N1";
    QTest::newRow("the order's commander first") << 2 << QStringList{"A2"} << "N1" << MapModel::MODEL_AIR << "N1";
}

void tst_MapModels::lookFollowsTheOrder()
{
    QFETCH(int, mode);
    QFETCH(QStringList, armies);
    QFETCH(QString, hero);
    QFETCH(QString, look);
    QFETCH(QString, portrait);
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    // Each hero's portrait is a picture of its own.
    GlobalConstant::getHero("N1").setThumbPath("images/influenceflag/C1_flag.png");
    GlobalConstant::getHero("N2").setThumbPath("images/influenceflag/C2_flag.png");
    QStringList loaded;
    // The hook is static and the replacement writes to a local list, so the old one must be put
    // back before the test returns.
    const auto keep = Hero::onLoadThumbIcon;
    Hero::onLoadThumbIcon = [&](QObject *, const QString &path, double, double, double, double) { loaded << path; };
    MainGame map(nullptr);
    GlobalConstant::myMainGame = &map;
    QVariantMap content{{"influence", "C1"}, {"mode", mode}, {"army", QVariant(armies).toList()},
                        {"path", QVariantList{cityPoint("CN1"), cityPoint("CN4", -1)}}};
    if (!hero.isEmpty())
        content.insert("hero", hero);
    // Built without addOrder, which would set a hero in every row.
    Action order = Action::create("R1", 1, content);
    order.addAction();
    order = GlobalConstant::getAction(order.ActionID());
    QCOMPARE(MapModel::lookOf(order), look);
    map.addMapModel(order);
    Clock::instance().advance(10);
    MapModel *model = map.getMapModel(order);
    QVERIFY(model && model->look());
    QCOMPARE(DisplayTree::skinNameOf(model->look()).section('/', -1).section('.', 0, 0), look.section('/', -1));
    // Comparing the whole list also proves that just one portrait was loaded.
    QCOMPARE(loaded, QStringList{GlobalConstant::getFilePath2(GlobalConstant::getHero(portrait).ThumbPath())});
    Hero::onLoadThumbIcon = keep;
    GlobalConstant::myMainGame = nullptr;
}

void tst_MapModels::hiddenModelsStepWithoutALook()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    MainGame map(nullptr);
    GlobalConstant::myMainGame = &map;
    const QVariantList path{cityPoint("CN1"), QVariantMap{{"position", 1}, {"number", 1}, {"type", 0}, {"x", 250}, {"y", 150}},
                            cityPoint("CN4", -1)};
    const Action order = addOrder("R1", path);
    map.addMapModel(order);
    Clock::instance().advance(10);
    MapModel *model = map.getMapModel(order);
    QVERIFY(model->look() && model->parentItem() == map.nArmyContainer);
    // Hidden (far from the view): off its layer, no look, no picture; it still steps, at once.
    model->setShown(false);
    QVERIFY(!model->parentItem() && !model->look() && !model->picture());
    QVERIFY(!map.nArmyContainer->childItems().contains(model));
    order.doAction();
    // No Clock time passes between the step and this check: a hidden model jumps from (100, 200)
    // to (250, 150), where a visible one would slide. The heading is still kept up to date.
    QCOMPARE(model->position(), QPointF(250, 150));
    QCOMPARE(model->heading(), MapModel::headingFrame(150, -50));
    // Shown again: back on its layer with its look, facing the way it went.
    model->setShown(true);
    Clock::instance().advance(10);
    QCOMPARE(model->parentItem(), map.nArmyContainer);
    QVERIFY(model->look());
    QCOMPARE(qobject_cast<Movie *>(model->look())->currentFrame(), MapModel::headingFrame(150, -50));
    // The last step takes it off the map, hidden or not.
    model->setShown(false);
    QPointer<MapModel> guard(model);
    order.doAction();
    // With no slide to wait for, the entry is gone right after the step.
    QVERIFY(!map.objArmyItem.contains(order.ActionID()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    GlobalConstant::myMainGame = nullptr;
}

void tst_MapModels::lostModelDoesNotShortenTheMarch()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    MainGame map(nullptr);
    GlobalConstant::myMainGame = &map;
    // An order on its way with two points left and two days to go, whose model is missing.
    Action order = Action::create("R1", 2,
                                  {{"influence", "C1"}, {"from_city", "CN1"}, {"target_city", "CN5"}, {"mode", 0},
                                   {"army", QVariantList{}}, {"path", QVariantList{cityPoint("CN4"), cityPoint("CN5", -1)}}});
    order.addAction();
    order = GlobalConstant::getAction(order.ActionID());
    // The premise of the test: addMapModel was not called, so the days must count down without a
    // model.
    QVERIFY(!map.getMapModel(order));
    QCOMPARE(daysToArrive(order.ActionID(), map), 2);
    GlobalConstant::myMainGame = nullptr;
}

void tst_MapModels::reloadMidMarchArrivesOnTheSameDay()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    const QVariantList path{cityPoint("CN1"), QVariantMap{{"position", 1}, {"number", 1}, {"type", 0}, {"x", 250}, {"y", 150}},
                            cityPoint("CN4"), cityPoint("CN5", -1)};
    QString id;
    {
        // The inner scope destroys the first map and its models, so what is checked later can come
        // only from the reloaded data.
        MainGame map(nullptr);
        GlobalConstant::myMainGame = &map;
        const Action order = addOrder("R1", path);
        id = order.ActionID();
        map.addMapModel(order);
        order.doAction(); // one day: at the waypoint, two days left
        QCOMPARE(order.Days(), 2);
        GlobalConstant::myMainGame = nullptr;
    }
    // Saved and loaded twice: the march is as long as it was.
    QVERIFY(fx.saveAndReload());
    // The second round shows that loading and saving again does not use up a further day or point.
    QVERIFY(fx.saveAndReload());
    MainGame map(nullptr);
    GlobalConstant::myMainGame = &map;
    map.initArmy();
    const Action order = GlobalConstant::getAction(id);
    QVERIFY(order);
    QCOMPARE(order.Days(), 2);
    MapModel *model = map.getMapModel(order);
    QVERIFY(model);
    QCOMPARE(model->position(), QPointF(400, 100)); // the next point of the way
    // The model was saved at (250, 150) and came back one point further on, at CN4, yet the march
    // must still take the two days left.
    QCOMPARE(daysToArrive(id, map), 2);
    GlobalConstant::myMainGame = nullptr;
}

void tst_MapModels::badStoredContentIsHarmless_data()
{
    QTest::addColumn<QVariant>("path");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("model");
    // Without a first point to stand on there is no model, and the expected position is not looked
    // at. A first point that exists but cannot be resolved puts the model at (0, 0).
    QTest::newRow("path not a list") << QVariant("CN1") << QPointF() << false;
    QTest::newRow("empty path") << QVariant(QVariantList{}) << QPointF() << false;
    QTest::newRow("waypoint without coordinates")
        << QVariant(QVariantList{QVariantMap{{"position", 1}}, cityPoint("CN4", -1)}) << QPointF(0, 0) << true;
    QTest::newRow("unknown city") << QVariant(QVariantList{cityPoint("CN99"), cityPoint("CN4", -1)}) << QPointF(0, 0)
                                  << true;
    QTest::newRow("point not a record") << QVariant(QVariantList{5, cityPoint("CN4", -1)}) << QPointF(0, 0) << true;
}

void tst_MapModels::badStoredContentIsHarmless()
{
    QFETCH(QVariant, path);
    QFETCH(QPointF, at);
    QFETCH(bool, model);
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    MainGame map(nullptr);
    GlobalConstant::myMainGame = &map;
    Action order = Action::create("R1", 3, {{"influence", "C1"}, {"mode", "x"}, {"path", path}});
    order.addAction();
    order = GlobalConstant::getAction(order.ActionID());
    map.initArmy();
    QCOMPARE(map.getMapModel(order) != nullptr, model);
    if (model)
        QCOMPARE(map.getMapModel(order)->position(), at);
    // The day loop's step on it never fails.
    order.doAction();
    // The order has three days but no path here has more than two points, so it is stepped with
    // more days than points.
    order.doAction();
    Clock::instance().advance(600);
    GlobalConstant::myMainGame = nullptr;
}

// Supplies main() with an application object. The moc include below is needed because the Q_OBJECT
// class is declared in a .cpp.
QTEST_MAIN(tst_MapModels)
#include "tst_MapModels.moc"
