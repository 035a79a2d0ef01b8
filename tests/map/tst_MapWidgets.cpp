/*
 * Each test builds a fixture, changes the loaded story or city data, opens a map or a single
 * marker on it, and then compares what the display tree shows. Data goes through the shared state
 * in GlobalConstant, so a change meant for the opening of the map has to come after the fixture's
 * load and before openMap. Time moves only where a test advances the Clock, and looks, slides and
 * flags are checked after such a step. Taps go through the window at scene points worked out from
 * the items, so the view must have come to rest before a point is taken.
 */
#include "City.h"
#include "CityItem.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Grid.h"
#include "MainGame.h"
#include "MapFixture.h"
#include "Member.h"
#include "ModelFixture.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "ThumbMapTool.h"
#include "ViewItem.h"
#include "WindowRegistry.h"

#include <QFile>
#include <QQuickWindow>
#include <QtTest>

// The things on the map and over it: city markers, landmarks, the minimap and the movement
// cells, on the small test world (cities CN1..CN6, a 768 x 512 map) and on the large scenario.
class tst_MapWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test function, so the display types are known
    // before any marker or map is built.
    void initTestCase() { DisplayTypes::registerTypes(); }
    void cityMarkerLooks_data();
    void cityMarkerLooks();
    void markersCoverByPlaceAndNegativeHasNone();
    void landmarksMadeAndShown_data();
    void landmarksMadeAndShown();
    void landmarkTapShowsItsPlaque_data();
    void landmarkTapShowsItsPlaque();
    void minimapFrameFollowsView();
    void minimapClickInCornerAndToggles();
    void movementCells();
};

// Rows pair a look and a level with the skin frame, flag size and badge they must give. L92 takes
// frame 2 and a flag of 40, while L95 keeps frame 1 and a flag of 50, so a high look number alone
// does not make a look special. Level L12 falls back to badge L1.
void tst_MapWidgets::cityMarkerLooks_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("flagSide");
    QTest::addColumn<QString>("badge");
    QTest::newRow("ordinary, level 3") << "CN1" << "L1" << "L3" << 1 << 50 << "L3";
    QTest::newRow("special look, no owner") << "CN2" << "L92" << "L1" << 2 << 40 << "L1";
    QTest::newRow("L95 is ordinary") << "CN3" << "L95" << "L2" << 1 << 50 << "L2";
    QTest::newRow("unknown level: first badge") << "CN4" << "L1" << "L12" << 1 << 50 << "L1";
}

void tst_MapWidgets::cityMarkerLooks()
{
    QFETCH(QString, city);
    QFETCH(QString, look);
    QFETCH(QString, level);
    QFETCH(int, frame);
    QFETCH(int, flagSide);
    QFETCH(QString, badge);
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    // The marker below is given only the city's id, so the look and level set through this object
    // must reach it by way of the shared city data.
    const City c = GlobalConstant::getCity(city);
    c.setLookID(look);
    c.setLevelID(level);
    QQuickItem layer;
    CityItem marker(&layer, city);
    // A new marker starts hidden, and its skin is looked at only after the clock has moved on.
    QVERIFY(marker.isHidden());
    Clock::instance().advance(10);
    QVERIFY(marker.skin());
    QCOMPARE(marker.position(), QPointF(c.PositionX(), c.PositionY()));
    QCOMPARE(qobject_cast<Movie *>(marker.skin())->currentFrame(), frame);
    QCOMPARE(qobject_cast<Movie *>(DisplayTree::find(marker.skin(), "level"))->currentLabel(), badge);
    QCOMPARE(DisplayTree::find(marker.skin(), "city_name.content")->property("text").toString(), c.Name());
    QQuickItem *flag = DisplayTree::find(marker.skin(), "flag");
    // There is one flag for a city without an owner too (the CN2 row). This check also guards the
    // call of first() below, which needs a list that is not empty.
    QCOMPARE(flag->childItems().size(), 1);
    QCOMPARE(DisplayTree::displayedSize(flag->childItems().first()), QSizeF(flagSide, flagSide));
    // Name plates off and on.
    marker.hideName();
    // The plate is switched by its opacity, and at once: no clock step lies between the call and
    // the check.
    QCOMPARE(DisplayTree::find(marker.skin(), "city_name")->opacity(), 0.0);
    marker.showName();
    QCOMPARE(DisplayTree::find(marker.skin(), "city_name")->opacity(), 1.0);
}

void tst_MapWidgets::markersCoverByPlaceAndNegativeHasNone()
{
    TestEnvironment env;
    MapFixture f(env);
    ModelFixture fx(env);
    QVERIFY(fx.load());
    GlobalConstant::myMember = f.member();
    GlobalConstant::isNewGame = false;
    // A negative x means the city has no place on the map: it stays in the data but gets no
    // marker, so six cities give five markers.
    GlobalConstant::getCity("CN6").setPositionX(-1);
    GlobalConstant::getCity("CN5").setPositionY(200); // CN1 is at (100, 200): same height
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    QVERIFY(!game->getCityItem("CN6"));
    QCOMPARE(game->objCityItem.size(), 5);
    QStringList order;
    for (CityItem *c : game->cityItemsInOrder())
        order.append(c->nCityID);
    // By height, then from the left: the later ones draw above.
    QCOMPARE(order, (QStringList{"CN4", "CN5", "CN1", "CN2", "CN3"}));
    // A new owner shows its flag at once.
    game->refreshCityFlag("CN6"); // no marker: nothing happens
    // No refresh is called for CN2: the change of owner itself must bring the flag. One child
    // means that no earlier flag is left beside it.
    GlobalConstant::getCity("CN2").setInfluence("C2");
    Clock::instance().advance(10);
    QQuickItem *flag = DisplayTree::find(game->getCityItem("CN2")->skin(), "flag");
    QVERIFY(flag->childItems().size() == 1);
}

// With isShow 1 the landmark is made in all 100 rounds although its chance is 0. With 0 the chance
// decides whether it is made and fullView whether it is seen. With 2 it is made but stays hidden,
// even with full view.
void tst_MapWidgets::landmarksMadeAndShown_data()
{
    QTest::addColumn<int>("isShow");
    QTest::addColumn<int>("probability");
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("fullView");
    QTest::addColumn<int>("madeOf100");   // -1: by its chance
    QTest::addColumn<bool>("shown");
    QTest::newRow("always") << 1 << 0 << "" << 0 << 100 << true;
    QTest::newRow("sure by chance, full view") << 0 << 100 << "" << 1 << 100 << true;
    QTest::newRow("sure by chance, no full view") << 0 << 100 << "" << 0 << 100 << false;
    QTest::newRow("never") << 0 << 0 << "" << 1 << 0 << false;
    QTest::newRow("waits for an event") << 2 << 0 << "E1" << 1 << 100 << false;
    QTest::newRow("thirty percent") << 0 << 30 << "" << 1 << -1 << true;
}

void tst_MapWidgets::landmarksMadeAndShown()
{
    QFETCH(int, isShow);
    QFETCH(int, probability);
    QFETCH(QString, events);
    QFETCH(int, fullView);
    QFETCH(int, madeOf100);
    QFETCH(bool, shown);
    TestEnvironment env;
    MapFixture f(env);
    ModelFixture fx(env);
    // This is a reference into the fixture, so the table must be changed before fx.load() reads
    // it. Rows are matched by position: the added column comes last, and so does its value in the
    // row.
    StoryFixture::Table &view = fx.baseTable("view");
    view.columns.append("Events");
    view.rows = {{"V9", "灯塔", "images/view/V1.png", 300, 200, probability, isShow, events}};
    QVERIFY(fx.load());
    GlobalConstant::myMember = f.member();
    f.member()->FullView = fullView;
    GlobalConstant::isNewGame = false;
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    int made = 0;
    // Each round draws anew, so initView must drop the landmark of the round before. If it stayed,
    // the thirty percent row would count nearly every round after the first hit.
    for (int i = 0; i < 100; ++i) {
        game->initView();
        game->refreshView();
        if (ViewItem *v = game->objViewItem.value("V9")) {
            ++made;
            QCOMPARE(v->isShown(), shown);
            // Shown and hidden differ in the tree as well: only a shown landmark hangs in the view
            // container.
            QCOMPARE(v->parentItem() == game->nViewContainer, shown);
        }
    }
    // For the chance of 30 the expected count is 30, with a standard deviation of about 4.6 (the
    // root of 100 x 0.3 x 0.7). The bounds 15 and 45 lie more than three deviations away, so a
    // correct draw very rarely fails.
    if (madeOf100 >= 0)
        QCOMPARE(made, madeOf100);
    else
        QVERIFY2(made >= 15 && made <= 45, qPrintable(QString::number(made)));
}

// Events are run on both sides of the clock step: first what is already queued, then what the step
// itself has queued.
static void settle()
{
    QCoreApplication::processEvents();
    Clock::instance().advance(100);
    QCoreApplication::processEvents();
}

// The plaque opens only when neither state is on; each of the two alone is enough to stop it.
void tst_MapWidgets::landmarkTapShowsItsPlaque_data()
{
    QTest::addColumn<bool>("daysRunning");
    QTest::addColumn<bool>("armyMove");
    QTest::addColumn<bool>("plaque");
    QTest::newRow("days stand still") << false << false << true;
    QTest::newRow("days running") << true << false << false;
    QTest::newRow("an army move is being picked") << false << true << false;
}

void tst_MapWidgets::landmarkTapShowsItsPlaque()
{
    QFETCH(bool, daysRunning);
    QFETCH(bool, armyMove);
    QFETCH(bool, plaque);
    TestEnvironment env;
    MapFixture f(env);
    ModelFixture fx(env);
    StoryFixture::Table &view = fx.baseTable("view");
    view.columns.append("Click");
    view.rows = {{"V9", "古灯塔", "images/view/V1.png", 300, 200, 100, 1, "swfs/win/viewplaque"}};
    QVERIFY(fx.load());
    GlobalConstant::myMember = f.member();
    GlobalConstant::isNewGame = false;
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    // Windows open over the map could take the tap meant for the landmark.
    MapFixture::closeAllWindows();
    // This is the middle of the landmark's look: 300 + 64 and 200 + 64. It is the same point that
    // is tapped below, brought into view first.
    game->setMapPosition3(364, 264);
    ViewItem *landmark = game->objViewItem.value("V9");
    QVERIFY(landmark && landmark->isShown());
    settle();
    GlobalConstant::myActionStatus = daysRunning;
    GlobalConstant::myArmyMoveStatus = armyMove;
    // A tap in the middle of the landmark's look.
    f.click(game->sceneOf(landmark, QPointF(64, 64)));
    settle();
    QCOMPARE(landmark->hasPopup(), plaque);
    // The flag is global, so it is taken back before the early return; otherwise the row with the
    // army move would leave it on for the next test.
    GlobalConstant::myArmyMoveStatus = false;
    if (!plaque)
        return;
    QQuickItem *name = DisplayTree::find(landmark->popup(), "name");
    QVERIFY(name);
    QCOMPARE(name->property("text").toString(), QStringLiteral("古灯塔"));
    // The next tap anywhere closes it and does nothing else: a tap on a city opens no window.
    CityItem *city = game->cityItemsInOrder().value(0);
    // value(0) gives null for an empty list, so a map without markers fails here and not at the
    // first use of the pointer.
    QVERIFY(city);
    QStringList opened;
    for (const QString &w : {QStringLiteral("CityAffairWin"), QStringLiteral("CityAffair2Win")})
        WindowRegistry::install(w, [&](QQuickItem *, const WindowRegistry::Args &a) {
            opened.append(a.value(0).toString());
            return nullptr;
        });
    game->setMapPosition3(city->nCity().PositionX(), city->nCity().PositionY());
    settle();
    // Both taps use this one point, so what differs between them is only whether the plaque was
    // open. It is taken after the map has moved, since the move changes where the city is seen.
    const QPointF onCity = game->sceneOf(city, QPointF(0, 0));
    f.click(onCity);
    QVERIFY(!landmark->hasPopup());
    QVERIFY(opened.isEmpty());
    // The tap after that acts on the map again.
    f.click(onCity);
    QCOMPARE(opened, QStringList{city->nCityID});
    // The installed functions hold a reference to the local list, so they must be gone before this
    // function ends.
    WindowRegistry::uninstall(QStringLiteral("CityAffairWin"));
    WindowRegistry::uninstall(QStringLiteral("CityAffair2Win"));
}

void tst_MapWidgets::minimapFrameFollowsView()
{
    if (!QFile::exists(TestEnvironment::appDir() + "/asset/game/s2.sqlite"))
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    // The start position is set between the load and the opening of the map, so that the map opens
    // with it.
    f.story()->nMapX = -3000;
    f.story()->nMapY = -2000;
    MainGame *game = f.openMap(true);
    ThumbMapTool *tool = game->nThumbMapTool;
    QVERIFY(tool->frameRect());
    game->setMapScale(1.0);
    const QSizeF at1 = tool->frameRect()->size();
    game->setMapScale(2.0);
    const QSizeF at2 = tool->frameRect()->size();
    // At twice the zoom the view covers half as much of the map each way, so the frame halves too;
    // one pixel is left for rounding.
    QVERIFY(std::abs(at2.width() - at1.width() / 2) <= 1);
    QVERIFY(std::abs(at2.height() - at1.height() / 2) <= 1);
    // The frame stands where the view is.
    QQuickItem *content = tool->part("content");
    // The map is 8192 wide and stands at zoom 2, so positions run over 16384. A position of 4096
    // is a quarter of the way and puts the frame at a quarter of the minimap's width.
    const double r = content->width() / (8192.0 * 2.0);
    QCOMPARE(int(tool->frameRect()->x()), int(game->PositionX() * r));
    // The reset button: back to the start zoom.
    QQuickItem *reset = tool->part("set_scale");
    tool->setMode(true);
    // The button's scene point is taken only after this step, when the tool has finished moving.
    Clock::instance().advance(300);
    f.click(reset->mapToScene(QPointF(reset->width() / 2, reset->height() / 2)));
    QCOMPARE(game->MapScale(), game->nOriginalScale);
}

void tst_MapWidgets::minimapClickInCornerAndToggles()
{
    if (!QFile::exists(TestEnvironment::appDir() + "/asset/game/s2.sqlite"))
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    MainGame *game = f.openMap(true);
    ThumbMapTool *tool = game->nThumbMapTool;
    // Collapsed after loading; the toggles' start states.
    QVERIFY(tool->skin()->x() < 0);
    // For the markers' toggle, map5, frame 2 means on: it goes to frame 1 below when they are
    // switched off.
    QCOMPARE(qobject_cast<Movie *>(tool->part("map1"))->currentFrame(), 1);
    for (const char *n : {"map2", "map3", "map4", "map5"})
        QCOMPARE(qobject_cast<Movie *>(tool->part(n))->currentFrame(), 2);
    // Slide in with the handle, then click the minimap's bottom-right corner on the stage.
    QQuickItem *handle = tool->part("show_tool");
    f.click(handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)));
    Clock::instance().advance(300);
    QCOMPARE(tool->skin()->x(), 0.0);
    QQuickItem *content = tool->part("content");
    // Two pixels inside the corner, so that the tap still hits the minimap.
    f.click(content->mapToScene(QPointF(content->width() - 2, content->height() - 2)));
    // A view centred on the corner would reach past the map, so the offset stops at its lowest
    // value, screen minus map. A screen 1000 wide on a map 8192 wide would stop at -7192.
    QCOMPARE(game->offset(), QPointF(game->nScreenWidth - game->nMapWidth(), game->nScreenHeight - game->nMapHeight()));
    QQuickItem *frame = tool->frameRect();
    QVERIFY(std::abs(frame->x() + frame->width() - content->width()) < 1);
    QVERIFY(std::abs(frame->y() + frame->height() - content->height()) < 1);
    // Markers off: only transparent, a tap on a city still reaches it.
    QQuickItem *markers = tool->part("map5");
    f.click(markers->mapToScene(QPointF(markers->width() / 2, markers->height() / 2)));
    // Qt Quick still delivers input to an item with opacity 0, but not to one whose visible is
    // false, which is why the opacity is checked here.
    QCOMPARE(game->nCityContainer->opacity(), 0.0);
    QCOMPARE(qobject_cast<Movie *>(markers)->currentFrame(), 1);
    // Names off, then on again: every plate shows, also of markers far from the view.
    tool->onToggle(2);
    tool->onToggle(2);
    // The markers' container is still at opacity 0. An item's own opacity does not take in its
    // parents', so the plates read 1 all the same.
    for (CityItem *c : game->cityItemsInOrder())
        QCOMPARE(DisplayTree::find(c->skin(), "city_name")->opacity(), 1.0);
}

// Characters fill the cells row by row, and getNode takes the column first. With two columns,
// "0234x2" puts 0 and 2 in the first row, 3 and 4 in the second, x and 2 in the third; so
// getNode(1, 1) is the 4, a road on water.
void tst_MapWidgets::movementCells()
{
    const Grid g("0234x2", 2, 3);
    QCOMPARE(g.size(), 6);
    // A 0 is still a set cell, though neither road nor visible; the x below is not set at all but
    // keeps its character.
    QVERIFY(!g.getNode(0, 0)->isRoad && !g.getNode(0, 0)->isVisible && g.getNode(0, 0)->isSet);
    QVERIFY(g.getNode(1, 0)->isRoad && !g.getNode(1, 0)->isWater);
    QVERIFY(g.getNode(0, 1)->isRoad && g.getNode(0, 1)->numMove == 1);
    QVERIFY(g.getNode(1, 1)->isRoad && g.getNode(1, 1)->isWater);
    QVERIFY(!g.getNode(0, 2)->isSet);
    QCOMPARE(g.getNode(0, 2)->character, QChar('x'));
    // Columns run from 0 to 1, so column 2 gives null and not the first cell of the next row.
    QVERIFY(!g.getNode(2, 0));
    // Characters beyond columns x rows have no cell; no columns: no cells at all.
    QCOMPARE(Grid("0000000", 2, 3).size(), 6);
    // With no columns, characters have no row to go to, and the grid must stay empty without
    // dividing by the column count.
    QCOMPARE(Grid("0000", 0, 0).size(), 0);
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the class, for its slots to be found.
QTEST_MAIN(tst_MapWidgets)
#include "tst_MapWidgets.moc"
