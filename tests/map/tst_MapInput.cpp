#include "PlayerPace.h"
#include "City.h"
#include "CityItem.h"
#include "Clock.h"
#include "Action2MapTool.h"
#include "AttackInfoTool.h"
#include "AttackInformation.h"
#include "ConfirmWin.h"
#include "DateTimeTool.h"
#include "ThumbMapTool.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "LayoutCheck.h"
#include "MainGame.h"
#include "PickHint.h"
#include "PictureItem.h"
#include "MapFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"

#include <QFile>
#include <QQuickWindow>
#include <QtTest>

// The player works the map with real pointer, wheel and key events on the stage window, in
// a landscape and a portrait stage: drags, taps on cities, zoom, keys, edge scrolling, the
// pick modes and the attack target pick.
class tst_MapInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }
    void init();
    void cleanup() { WindowRegistry::uninstall("CityAffairWin"); WindowRegistry::uninstall("CityAffair2Win"); }
    void inputIgnoredUntilLoaded();
    void dragPansAndTapOpensCity_data();
    void dragPansAndTapOpensCity();
    void wheelZoomsWithinLimits_data();
    void wheelZoomsWithinLimits();
    void keysPanAlsoUnderWindows_data();
    void keysPanAlsoUnderWindows();
    void edgeScrolling();
    void edgeScrollingOnlyOverTheBareMap_data();
    void edgeScrollingOnlyOverTheBareMap();
    void pickModeDeliversOneCity();
    void overlappingMarkersAskWhich();
    void attackTargetPick();
    void pinchZoomsOnPhones();

private:
    QStringList opened; // "Class:arg"
};

namespace {
bool haveScenario()
{
    return QFile::exists(TestEnvironment::appDir() + "/asset/game/s2.sqlite");
}

City playerCapital()
{
    return GlobalConstant::getInfluence(GlobalConstant::InfluenceID).Capital();
}

// A neighbour of the city (by a traffic line) that another influence holds.
City enemyNeighbour(const City &city, int *lineType = nullptr)
{
    for (const RowRecordPtr &l : GlobalConstant::dataStoryInfo->getCity2Taffic(city.CityID(), 0)) {
        const QString other = l->text("City1") == city.CityID() ? l->text("City2") : l->text("City1");
        const City o = GlobalConstant::getCity(other);
        if (o && !o.InfluenceID().isEmpty() && o.InfluenceID() != city.InfluenceID()) {
            if (lineType)
                *lineType = int(l->value("Type").toDouble());
            return o;
        }
    }
    return City();
}

// One of the player's cities with an enemy neighbour (a front-line city).
City frontCity()
{
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllCity()) {
        const City c(r);
        if (c.InfluenceID() == GlobalConstant::InfluenceID && enemyNeighbour(c))
            return c;
    }
    return City();
}

// The stage point over a city's marker dot.
QPointF over(MapFixture &f, const City &c)
{
    return f.stagePointOf(c.PositionX(), c.PositionY());
}
} // namespace

void tst_MapInput::init()
{
    opened.clear();
    for (const QString name : {"CityAffairWin", "CityAffair2Win", "LandWarInformationWin", "NavyWarInformationWin"}) {
        WindowRegistry::install(name, [this, name](QQuickItem *c, const WindowRegistry::Args &a) {
            opened.append(name + ":" + a.value(0).toString() + (a.size() > 1 ? "," + a.value(1).toString() : QString()));
            auto *w = new QQuickItem(c);
            w->setObjectName(name);
            return w;
        });
    }
}

void tst_MapInput::inputIgnoredUntilLoaded()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    MainGame *game = f.openMap(false);
    Clock::instance().advance(4600); // steps 0..8 done, movies and views in
    const QPointF before = game->offset();
    const double zoom = game->MapScale();
    f.key(Qt::Key_Left);
    f.wheel(QPointF(800, 500), 360);
    QCOMPARE(game->offset(), before);
    QCOMPARE(game->MapScale(), zoom);
    QVERIFY(f.finishLoading());
    f.key(Qt::Key_Down);
    QVERIFY(game->offset() != before);
}

void tst_MapInput::dragPansAndTapOpensCity_data()
{
    TestEnvironment::addOrientations();
}

void tst_MapInput::dragPansAndTapOpensCity()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(int, w);
    QFETCH(int, h);
    TestEnvironment env;
    MapFixture f(env, w, h);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    f.story()->nMapX = -2500;
    f.story()->nMapY = -1800;
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    // A drag moves the map with the pointer (stage pixels / scale), streams once at the end.
    const QPointF start = game->offset();
    const QPointF from(w * 0.6, h * 0.4), to(w * 0.6 - 150, h * 0.4 - 100);
    f.drag(from, to);
    const QPointF moved = game->offset() - start;
    QVERIFY2(std::abs(moved.x() + 150 / GlobalConstant::myScale) < 1.5, qPrintable(QString::number(moved.x())));
    QVERIFY(std::abs(moved.y() + 100 / GlobalConstant::myScale) < 1.5);
    QCOMPARE(game->loadedTiles(), game->wantedTiles());
    QVERIFY(opened.isEmpty()); // a drag is no tap
    // A tap on one of the player's cities opens its affairs window; on another's, the details.
    const City own = playerCapital();
    game->setMapPosition3(own.PositionX(), own.PositionY());
    f.click(over(f, own));
    QCOMPARE(opened, QStringList{"CityAffairWin:" + own.CityID()});
    MapFixture::closeAllWindows();
    const City other = enemyNeighbour(frontCity());
    QVERIFY(other);
    game->setMapPosition3(other.PositionX(), other.PositionY());
    f.click(over(f, other));
    QCOMPARE(opened.last(), "CityAffair2Win:" + other.CityID());
    MapFixture::closeAllWindows();
    // Held too long, or moved 20 pixels: only a drag.
    opened.clear();
    f.click(over(f, other), 500);
    PlayerPace::beforePress(f.window(), over(f, other).toPoint());
    QTest::mousePress(f.window(), Qt::LeftButton, {}, over(f, other).toPoint());
    QTest::mouseMove(f.window(), (over(f, other) + QPointF(20, 0)).toPoint());
    QTest::mouseRelease(f.window(), Qt::LeftButton, {}, (over(f, other) + QPointF(20, 0)).toPoint());
    QVERIFY(opened.isEmpty());
    f.click(over(f, other), 499);
    QCOMPARE(opened.size(), 1);
}

void tst_MapInput::wheelZoomsWithinLimits_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("angle");
    QTest::addColumn<double>("expected");
    QTest::newRow("one notch in") << 1.65 << 120 << 1.80;
    QTest::newRow("one notch out") << 1.65 << -120 << 1.50;
    QTest::newRow("stops at 2.4") << 2.3 << 120 << 2.4;
    QTest::newRow("stops at 0.8") << 0.85 << -120 << 0.8;
}

void tst_MapInput::wheelZoomsWithinLimits()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(double, zoom);
    QFETCH(int, angle);
    QFETCH(double, expected);
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    f.story()->nMapX = -3000;
    f.story()->nMapY = -2000;
    MainGame *game = f.openMap(true);
    game->setMapScale(zoom);
    // The map point under the screen's centre stays there.
    const double cx = (game->nScreenWidth / 2.0 - game->offset().x()) / game->MapScale();
    f.wheel(QPointF(700, 400), angle);
    QVERIFY2(std::abs(game->MapScale() - expected) < 1e-9, qPrintable(QString::number(game->MapScale())));
    const double cx2 = (game->nScreenWidth / 2.0 - game->offset().x()) / game->MapScale();
    QVERIFY(std::abs(cx - cx2) < 1);
    // With a window open the wheel does nothing.
    new QQuickItem(GlobalConstant::winContainer);
    f.wheel(QPointF(700, 400), angle);
    QVERIFY(std::abs(game->MapScale() - expected) < 1e-9);
}

void tst_MapInput::keysPanAlsoUnderWindows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("step");
    QTest::newRow("A") << int(Qt::Key_A) << QPointF(80, 0);
    QTest::newRow("Left") << int(Qt::Key_Left) << QPointF(80, 0);
    QTest::newRow("D") << int(Qt::Key_D) << QPointF(-80, 0);
    QTest::newRow("W") << int(Qt::Key_W) << QPointF(0, 80);
    QTest::newRow("Down") << int(Qt::Key_Down) << QPointF(0, -80);
    QTest::newRow("other key") << int(Qt::Key_Q) << QPointF(0, 0);
}

void tst_MapInput::keysPanAlsoUnderWindows()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(int, key);
    QFETCH(QPointF, step);
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    f.story()->nMapX = -3000;
    f.story()->nMapY = -2000;
    MainGame *game = f.openMap(true);
    new QQuickItem(GlobalConstant::winContainer); // keys work under a window
    const QPointF before = game->offset();
    f.key(key);
    QCOMPARE(game->offset() - before, step);
    // At the edge a step goes no further than the edge.
    game->setMapPosition3(0, 0);
    QCOMPARE(game->offset(), QPointF(0, 0));
    f.key(Qt::Key_A);
    f.key(Qt::Key_W);
    QCOMPARE(game->offset(), QPointF(0, 0));
}

void tst_MapInput::edgeScrolling()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    f.story()->nMapX = -3000;
    f.story()->nMapY = -2000;
    MainGame *game = f.openMap(true);
    // Near the left edge but past the moving band: the timer runs, the map stays.
    f.hover(QPointF(800, 500));
    f.hover(QPointF(60, 500));
    Clock::instance().advance(100);
    const QPointF start = game->offset();
    Clock::instance().advance(1100);
    QCOMPARE(game->offset(), start);
    // 40 pixels from the edge: 80 logical pixels to the right every 500 ms.
    f.hover(QPointF(40, 500));
    Clock::instance().advance(1050);
    QCOMPARE(game->offset().x() - start.x(), 160.0);
    QCOMPARE(game->offset().y(), start.y());
    // Back in the middle: no timer left; closing the map with the pointer at the edge leaves none.
    f.hover(QPointF(800, 500));
    Clock::instance().advance(100);
    QVERIFY(!game->isEdgeScrolling());
    f.hover(QPointF(30, 30));
    Clock::instance().advance(100);
    QVERIFY(game->isEdgeScrolling());
    f.closeMap();
    Clock::instance().advance(2000);
}

void tst_MapInput::edgeScrollingOnlyOverTheBareMap_data()
{
    QTest::addColumn<QString>("under");
    for (const char *t : {"date bar", "run button", "minimap handle", "banner"})
        QTest::newRow(t) << QString(t);
}

void tst_MapInput::edgeScrollingOnlyOverTheBareMap()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(QString, under);
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    f.story()->nMapX = -3000;
    f.story()->nMapY = -2000;
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    const int w = GlobalConstant::myStageWidth, h = GlobalConstant::myStageHeight;
    if (under == "banner") {
        game->addAttackInfo("【甲城】起兵攻打【乙城】", playerCapital().CityID(), GlobalConstant::InfluenceID);
        Clock::instance().advance(800);
    }
    // A point on the tool, in the edge band, and a point of the bare map at the same edge.
    auto sceneRect = [](QQuickItem *item) { return DisplayTree::bounds(item, GlobalConstant::mainContainer); };
    QPointF onTool, bare;
    if (under == "date bar") {
        const QRectF r = sceneRect(game->nDateTimeTool->skin());
        onTool = QPointF(r.center().x(), r.top() + std::min(30.0, r.height() / 2));
        bare = QPointF(r.left() / 2, 30);
    } else if (under == "run button") {
        const QRectF r = sceneRect(game->nAction2MapTool->skin());
        onTool = QPointF(r.right() - 15, r.center().y());
        bare = QPointF(w - 15, r.top() - 60);
    } else if (under == "minimap handle") {
        const QRectF r = sceneRect(game->nThumbMapTool->part("show_tool"));
        onTool = QPointF(std::max(5.0, r.left() + 10), r.center().y());
        bare = QPointF(onTool.x(), h * 0.3);
    } else {
        QCOMPARE(game->nAttackInfoTool->banners().size(), 1);
        const QRectF r = sceneRect(game->nAttackInfoTool->banners().first());
        onTool = QPointF(r.right() - 15, r.center().y());
        bare = QPointF(w - 15, r.bottom() + 80);
    }
    const bool inBand = onTool.x() < MainGame::EDGE_MOVE || onTool.x() > w - MainGame::EDGE_MOVE
                        || onTool.y() < MainGame::EDGE_MOVE || onTool.y() > h - MainGame::EDGE_MOVE;
    QVERIFY2(inBand, qPrintable(QString("%1,%2").arg(onTool.x()).arg(onTool.y())));
    QVERIFY(!game->isBareMapAt(onTool));
    QVERIFY(game->isBareMapAt(bare));
    // Resting on the tool: the map stays where it is.
    f.hover(QPointF(w / 2.0, h / 2.0));
    f.hover(onTool);
    const QPointF start = game->offset();
    Clock::instance().advance(1600);
    QCOMPARE(game->offset(), start);
    QVERIFY(!game->isEdgeScrolling());
    // On the bare map at that edge it scrolls.
    f.hover(bare);
    Clock::instance().advance(1100);
    QVERIFY(game->offset() != start);
    // And back on the tool it stops.
    f.hover(onTool);
    Clock::instance().advance(100);
    const QPointF stopped = game->offset();
    Clock::instance().advance(1100);
    QCOMPARE(game->offset(), stopped);
}

void tst_MapInput::pickModeDeliversOneCity()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    MainGame *game = f.openMap(true);
    const City own = playerCapital();
    game->setMapPosition3(own.PositionX(), own.PositionY());
    new QQuickItem(GlobalConstant::winContainer); // the move window that asks
    QList<QVariantMap> picks;
    game->initMoveContainer({1}, [&](const QVariantMap &p) { picks.append(p); });
    QVERIFY(GlobalConstant::myArmyMoveStatus);
    QVERIFY(!GlobalConstant::winContainer->isVisible());
    // A drag keeps the mode on; a tap on the city delivers it once and ends the mode.
    f.drag(QPointF(900, 300), QPointF(860, 280));
    QVERIFY(GlobalConstant::myArmyMoveStatus);
    game->setMapPosition3(own.PositionX(), own.PositionY());
    f.click(over(f, own));
    QCOMPARE(picks.size(), 1);
    QCOMPARE(picks.first().value("city").toString(), own.CityID());
    QVERIFY(!GlobalConstant::myArmyMoveStatus);
    QVERIFY(GlobalConstant::winContainer->isVisible());
    QVERIFY(opened.isEmpty());
    // A tap on empty sea ends it without a pick; the next tap on a city opens its window.
    game->initMoveContainer({1}, [&](const QVariantMap &p) { picks.append(p); });
    game->setMapPosition3(100, 100);
    f.click(QPointF(30, 200));
    QCOMPARE(picks.size(), 1);
    QVERIFY(!GlobalConstant::myArmyMoveStatus);
    MapFixture::closeAllWindows();
    game->setMapPosition3(own.PositionX(), own.PositionY());
    f.click(over(f, own));
    QCOMPARE(opened, QStringList{"CityAffairWin:" + own.CityID()});
}

void tst_MapInput::overlappingMarkersAskWhich()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    const City own = frontCity();
    const City other = enemyNeighbour(own);
    other.setPositionX(own.PositionX() + 6);
    other.setPositionY(own.PositionY() + 4);
    MainGame *game = f.openMap(true);
    game->setMapPosition3(own.PositionX(), own.PositionY());
    QList<QVariantMap> picks;
    game->initMoveContainer({1}, [&](const QVariantMap &p) { picks.append(p); });
    f.click(over(f, own));
    SelectItem2MapWin *list = nullptr;
    for (QQuickItem *c : GlobalConstant::winContainer->childItems())
        list = list ? list : qobject_cast<SelectItem2MapWin *>(c);
    QVERIFY(list);
    QCOMPARE(list->items().size(), 2);
    QVERIFY(!GlobalConstant::myArmyMoveStatus); // ended right after the list opened
    Clock::instance().advance(100);
    // Choosing a row delivers that city to the pending pick.
    const int row = list->items().at(0).toMap().value("item").toString() == other.CityID() ? 0 : 1;
    list->onRowPress(row, QPointF(10, 10));
    list->onRowRelease(row, QPointF(10, 10));
    Clock::instance().advance(100);
    QCOMPARE(picks.size(), 1);
    QCOMPARE(picks.first().value("city").toString(), other.CityID());
}

void tst_MapInput::attackTargetPick()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    MainGame *game = f.openMap(true);
    const City own = frontCity();
    int type = -1;
    const City target = enemyNeighbour(own, &type);
    QVERIFY(target);
    // The affairs window of the attacking city is open; its attack button starts the pick.
    WindowRegistry::open("CityAffairWin", {own.CityID()});
    game->resetBattleTarget(own.CityID());
    QVERIFY(GlobalConstant::isMovingSelection);
    QVERIFY(!GlobalConstant::winContainer->isVisible());
    // The tiles dim under one dark overlay (not each tile on its own); the attacker's and the
    // candidate's regions lie over it in plain colour.
    QCOMPARE(game->nMapContainer->opacity(), 1.0);
    QCOMPARE(game->nMoveBgContainer->childItems().size(), 1);
    QCOMPARE(game->nMoveBgContainer->childItems().first()->objectName(), QString("target_bg"));
    QQuickItem *regions = game->mapLayer(0);
    auto region = [&](const City &c) { return qobject_cast<PictureItem *>(DisplayTree::find(regions, c.CityID())); };
    QCOMPARE(region(own)->opacity(), 0.5);
    QCOMPARE(region(target)->opacity(), 0.5);
    QVERIFY(!region(own)->isMultiply() && !region(target)->isMultiply());
    // A plate under the date bar says what to tap; it shows whole on the stage.
    auto *hint = qobject_cast<PickHint *>(DisplayTree::find(game, "pick_hint"));
    QVERIFY(hint);
    QCOMPARE(hint->text(), PickHint::ATTACK_TARGET);
    LayoutCheck check(hint, "pick hint");
    check.setPanel(hint);
    QVERIFY2(check.passes(), qPrintable(check.report()));
    if (const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR"); !dir.isEmpty())
        f.window()->grabWindow().save(dir + "/map_attack_pick.png");
    // Panning keeps the mode; a tap on empty sea ends it, the affairs window comes back.
    f.drag(QPointF(900, 400), QPointF(850, 380));
    QVERIFY(GlobalConstant::isMovingSelection);
    game->setMapPosition3(100, 100);
    f.click(QPointF(30, 200));
    QVERIFY(!GlobalConstant::isMovingSelection);
    QVERIFY(!DisplayTree::find(game, "pick_hint"));
    QVERIFY(GlobalConstant::winContainer->isVisible());
    QCOMPARE(MapFixture::childCount("win"), 1);
    QCOMPARE(region(target)->opacity(), 0.8);
    QVERIFY(region(target)->isMultiply());
    QVERIFY(game->nMoveBgContainer->childItems().isEmpty());
    // Again, and a tap on the enemy neighbour: windows closed, the route question asked.
    game->resetBattleTarget(own.CityID());
    game->setMapPosition3(target.PositionX(), target.PositionY());
    f.click(over(f, target));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *question = qobject_cast<ConfirmWin *>(GlobalConstant::infoContainer->childItems().value(0));
    QVERIFY(question);
    const QString expected = type == 0 ? "即将从陆路攻打【" + target.Name() + "】，是否执行？。"
                                       : "即将从水路攻打【" + target.Name() + "】，是否执行？。";
    if (!question->content().contains("陆璐和水路两线"))
        QCOMPARE(question->content(), expected);
    question->onConfirmClickHandle();
    Clock::instance().advance(100);
    QVERIFY(opened.last().endsWith("WarInformationWin:" + own.CityID() + "," + target.CityID()));
}

void tst_MapInput::pinchZoomsOnPhones()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env, 800, 1280);
    GlobalConstant::myOS = GlobalConstant::OS_ANDROID;
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    f.story()->nMapX = -2000;
    f.story()->nMapY = -1500;
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    // Phones start at zoom 1 at most (nearer to show the player's land).
    QVERIFY(game->MapScale() <= 1.0);
    game->setMapScale(1.0);
    static QPointingDevice *touch = QTest::createTouchDevice();
    // Touch moves reach items with the next frame (the stage delivers them frame by frame):
    // frames follow each gesture event, as on a phone.
    auto frame = [&] {
        f.window()->grabWindow();
        QTest::qWait(20);
    };
    // Fingers 200 px apart, then 300: the zoom grows by half.
    PlayerPace::beforePress(f.window(), QPointF(300, 600));
    QTest::touchEvent(f.window(), touch).press(0, QPoint(300, 600)).press(1, QPoint(500, 600));
    frame();
    QTest::touchEvent(f.window(), touch).move(0, QPoint(250, 600)).move(1, QPoint(550, 600));
    frame();
    QTRY_VERIFY2(std::abs(game->MapScale() - 1.5) < 1e-6, qPrintable(QString::number(game->MapScale())));
    // Far apart: it stops at 2.4.
    QTest::touchEvent(f.window(), touch).move(0, QPoint(10, 600)).move(1, QPoint(790, 600));
    frame();
    QTest::touchEvent(f.window(), touch).move(0, QPoint(0, 100)).move(1, QPoint(799, 1200));
    frame();
    QTRY_COMPARE(game->MapScale(), MainGame::MAX_SCALE);
    QTest::touchEvent(f.window(), touch).release(0, QPoint(0, 100)).release(1, QPoint(799, 1200));
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
}

QTEST_MAIN(tst_MapInput)
#include "tst_MapInput.moc"
