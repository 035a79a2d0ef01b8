#include "Action2MapTool.h"
#include "AlertWin.h"
#include "City.h"
#include "CityItem.h"
#include "Influence.h"
#include "SkinFactory.h"
#include "Clock.h"
#include "DateTimeTool.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "LoadingMC.h"
#include "MainGame.h"
#include "MapViewCache.h"
#include "PaintedTree.h"
#include "MapFixture.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "ThumbMapTool.h"
#include "ViewItem.h"
#include "util/MultiLoader.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickWindow>
#include <QtTest>

// The map screen on the large shipped scenario: the loading steps, the layers and tools it
// builds, the view it starts with, and how it looks.
class tst_MapScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }
    void loadingStepsInOrder();
    void missingLayerMovesLaterOnesUp();
    void startViewCentresCapital();
    void reopenedGameShowsTheSamePlace();
    void storyWithoutLayerMovies();
    void shippedSkinsHaveTheirParts();
    void viewShowsTheLandAndARegion_data();
    void viewShowsTheLandAndARegion();
    void firstFrameShowsTheWholeView_data();
    void firstFrameShowsTheWholeView();
    void screenshots_data();
    void screenshots();
};

static bool haveScenario()
{
    return QFile::exists(TestEnvironment::appDir() + "/asset/game/s2.sqlite");
}

void tst_MapScreen::loadingStepsInOrder()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", true));
    MainGame *game = f.openMap(false);
    QVERIFY(game);
    QStringList texts;
    auto note = [&] {
        const QString t = GlobalConstant::myLoadingMC ? GlobalConstant::myLoadingMC->loadingText() : QString("<none>");
        if (texts.isEmpty() || texts.last() != t)
            texts.append(t);
    };
    note();
    QVERIFY(!game->hasClock());
    for (int i = 0; i < 200 && !game->isLoaded(); ++i) {
        Clock::instance().advance(50);
        note();
    }
    QVERIFY(game->isLoaded());
    QStringList expected{"加载地图..."};
    for (int p = 10; p <= 100; p += 10)
        expected.append(QString("加载地图...%1%").arg(p));
    expected.append("<none>");
    QCOMPARE(texts, expected);
    // The loaded map: four layer movies, a marker per placed city, the day clock made and
    // stopped, the auto save off by default, the help pages of a new game asked for.
    QCOMPARE(game->mapLayer(3) != nullptr, true);
    QVERIFY(!game->mapLayer(4));
    QVERIFY(game->objCityItem.size() > 80);
    QVERIFY(game->hasClock() && !game->isClockRunning());
    QVERIFY(!game->hasSaveTimer());
    QVERIFY(!GlobalConstant::myActionStatus);
    QCOMPARE(GlobalConstant::myMainGame, static_cast<MainGameBase *>(game));
    // Highway and building pieces hidden as a whole; the toggles show them again.
    QQuickItem *highway = game->mapLayerPart(2, "MapHighway");
    QQuickItem *building = game->mapLayerPart(3, "MapBuilding");
    QVERIFY(highway && building);
    QVERIFY(highway->isVisible());
    QVERIFY(!building->isVisible());
    game->nThumbMapTool->onToggle(1);
    QVERIFY(building->isVisible() && building->opacity() == 1);
    game->nThumbMapTool->onToggle(3);
    QVERIFY(!highway->isVisible());
    // Leaving: no timer left, the loader cache dropped, the hub forgets the map.
    f.closeMap();
    QVERIFY(!GlobalConstant::myMainGame);
    QVERIFY(!MultiLoader::hasGameCache());
}

void tst_MapScreen::missingLayerMovesLaterOnesUp()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    // Entry 0 names no file, entry 1 is empty: the railway movie takes position 0 and so on.
    f.story()->objExtraContent.insert("map_element", QVariantList{"swfs/map/s2/nothing_here", "",
                                                                  "swfs/map/s2/railway", "swfs/map/s2/highway"});
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    QVERIFY(game->mapLayer(0) && game->mapLayer(1));
    QVERIFY(!game->mapLayer(2));
    QVERIFY(DisplayTree::find(game->mapLayer(0), "MapRailway"));
    QVERIFY(DisplayTree::find(game->mapLayer(1), "MapHighway"));
}

void tst_MapScreen::startViewCentresCapital()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", true));
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    // The start zoom shows the player's land: the desktop's 1.65 at most.
    QCOMPARE(game->MapScale(), game->nOriginalScale);
    QVERIFY(game->nOriginalScale <= 1.65);
    const City capital = GlobalConstant::getInfluence(GlobalConstant::InfluenceID).Capital();
    QVERIFY(capital);
    // The capital sits at the screen centre unless the map's edge holds the view back.
    const QPointF p = f.stagePointOf(capital.PositionX(), capital.PositionY());
    const QPointF centre(GlobalConstant::myStageWidth / 2.0, GlobalConstant::myStageHeight / 2.0);
    const bool clampedX = game->offset().x() == 0 || game->offset().x() == game->nScreenWidth - game->nMapWidth();
    const bool clampedY = game->offset().y() == 0 || game->offset().y() == game->nScreenHeight - game->nMapHeight();
    QVERIFY(clampedX || std::abs(p.x() - centre.x()) < 2);
    QVERIFY2(clampedY || std::abs(p.y() - centre.y()) < 2,
             qPrintable(QString("%1 %2 %3").arg(p.y()).arg(centre.y()).arg(game->offset().y())));
    // Only the tiles around the view are loaded; the capital's marker shows.
    QCOMPARE(game->loadedTiles(), game->wantedTiles());
    QVERIFY(game->loadedTiles().size() < game->tilePaths().size());
    QVERIFY(game->getCityItem(capital.CityID())->isShown());
}

void tst_MapScreen::reopenedGameShowsTheSamePlace()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    MainGame *game = f.openMap(true);
    game->setMapPosition3(4000, 3000);
    const double z = game->MapScale();
    const QPointF centre((game->nScreenWidth / 2.0 - game->offset().x()) / z,
                         (game->nScreenHeight / 2.0 - game->offset().y()) / z);
    QVERIFY(std::abs(centre.x() - 4000) < 1 && std::abs(centre.y() - 3000) < 1);
    f.closeMap();
    // The stored view position (saved with the story) brings the same centre back.
    game = f.openMap(true);
    QVERIFY(game);
    const QPointF again((game->nScreenWidth / 2.0 - game->offset().x()) / game->MapScale(),
                        (game->nScreenHeight / 2.0 - game->offset().y()) / game->MapScale());
    QVERIFY2(std::abs(again.x() - 4000) < 2 && std::abs(again.y() - 3000) < 2,
             qPrintable(QString("%1 %2").arg(again.x()).arg(again.y())));
}

void tst_MapScreen::storyWithoutLayerMovies()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    f.story()->objExtraContent.remove("map_element");
    MainGame *game = f.openMap(true);
    QVERIFY(game && game->isLoaded());
    for (int p = -1; p <= 5; ++p)
        QVERIFY(!game->mapLayer(p));
    ThumbMapTool *tool = game->nThumbMapTool;
    for (const char *n : {"map1", "map3", "map4"})
        QCOMPARE(qobject_cast<Movie *>(tool->part(n))->currentFrame(), 1);
    tool->onToggle(3); // changes nothing
    QCOMPARE(qobject_cast<Movie *>(tool->part("map3"))->currentFrame(), 1);
    tool->onToggle(5); // the markers' toggle still works
    QCOMPARE(game->nCityContainer->opacity(), 0.0);
    // The attack pick works without highlighting.
    game->resetBattleTarget(GlobalConstant::getInfluence(GlobalConstant::InfluenceID).Capital().CityID());
    QVERIFY(GlobalConstant::isMovingSelection);
    game->closeBattleTargetSelection();
}

void tst_MapScreen::shippedSkinsHaveTheirParts()
{
    const QList<QPair<QString, QStringList>> skins = {
        {"datetime", {"datetime", "money", "edit_money", "edit_armystyle"}},
        {"action2map", {"action"}},
        {"thumbmap", {"content", "content.control", "show_tool", "set_scale", "map1", "map2", "map3", "map4", "map5",
                      "technology", "army", "city", "influence", "action", "game_function"}},
        {"cityitem", {"city_name", "city_name.content", "flag", "level"}},
    };
    for (const auto &s : skins) {
        QQuickItem *root = SkinFactory::create(TestEnvironment::appDir() + "/asset/swfs/win/" + s.first + ".qml");
        QVERIFY2(root, qPrintable(s.first));
        for (const QString &p : s.second)
            QVERIFY2(DisplayTree::find(root, p), qPrintable(s.first + ": " + p));
        delete root;
    }
    // Two frames where the widgets switch between two looks; the level badge has a frame per level.
    QQuickItem *marker = SkinFactory::create(TestEnvironment::appDir() + "/asset/swfs/win/cityitem.qml");
    QCOMPARE(qobject_cast<Movie *>(marker)->totalFrames(), 2);
    auto *level = qobject_cast<Movie *>(DisplayTree::find(marker, "level"));
    for (int l = 1; l <= 9; ++l)
        QVERIFY(level->hasLabel(QString("L%1").arg(l)));
    delete marker;
}

void tst_MapScreen::viewShowsTheLandAndARegion_data()
{
    TestEnvironment::addOrientations();
}

void tst_MapScreen::viewShowsTheLandAndARegion()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(int, w);
    QFETCH(int, h);
    TestEnvironment env;
    MapFixture f(env, w, h);
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    auto seen = [&](const City &c) {
        const QPointF p = f.stagePointOf(c.PositionX(), c.PositionY());
        return p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h;
    };
    // The start view shows the player's capital and the player's cities around it.
    const Influence player = GlobalConstant::getInfluence(GlobalConstant::InfluenceID);
    QVERIFY(seen(player.Capital()));
    int own = 0, shownOwn = 0;
    for (CityItem *c : game->cityItemsInOrder())
        if (c->nCity().InfluenceID() == GlobalConstant::InfluenceID) {
            ++own;
            shownOwn += seen(c->nCity());
        }
    QVERIFY2(shownOwn >= std::min(own, 3), qPrintable(QString("%1 of %2").arg(shownOwn).arg(own)));
    QVERIFY(game->MapScale() <= 1.65 && game->MapScale() >= game->minScale());
    // The wheel out as far as it goes: a region of ten cities or more (around the capital, or
    // the middle of the player's land, or of the map).
    for (int k = 0; k < 20; ++k)
        f.wheel(QPointF(w / 2.0, h / 2.0), -120);
    QCOMPARE(game->MapScale(), game->minScale());
    QVERIFY(game->minScale() <= MainGame::MIN_SCALE);
    auto citiesInView = [&] {
        int n = 0;
        for (CityItem *c : game->cityItemsInOrder())
            n += seen(c->nCity());
        return n;
    };
    int most = citiesInView();
    QPointF land;
    for (CityItem *c : game->cityItemsInOrder())
        if (c->nCity().InfluenceID() == GlobalConstant::InfluenceID)
            land += QPointF(c->nCity().PositionX(), c->nCity().PositionY()) / own;
    for (const QPointF at : {land, QPointF(f.story()->nMapColumns * f.story()->nMapUnitWidth / 2.0,
                                           f.story()->nMapRows * f.story()->nMapUnitHeight / 2.0)}) {
        game->setMapPosition3(at.x(), at.y());
        most = std::max(most, citiesInView());
    }
    QVERIFY2(most >= 10, qPrintable(QString("%1 cities at the furthest zoom").arg(most)));
    // Saved and loaded on a screen of another shape: the same place in the middle.
    const QPointF middle(game->PositionX() / game->MapScale() + game->nScreenWidth / 2.0 / game->MapScale(),
                         game->PositionY() / game->MapScale() + game->nScreenHeight / 2.0 / game->MapScale());
    const int mapX = f.story()->nMapX, mapY = f.story()->nMapY;
    f.closeMap();
    f.resize(h, w);
    f.story()->nMapX = mapX;
    f.story()->nMapY = mapY;
    GlobalConstant::isNewGame = false;
    MainGame *again = f.openMap(true);
    QVERIFY(again);
    const double z = again->MapScale();
    const QPointF centre(again->PositionX() / z + again->nScreenWidth / 2.0 / z, again->PositionY() / z + again->nScreenHeight / 2.0 / z);
    const QRectF map(0, 0, double(f.story()->nMapColumns) * f.story()->nMapUnitWidth, double(f.story()->nMapRows) * f.story()->nMapUnitHeight);
    // (the map's edge may hold the view back)
    const double slackX = again->nScreenWidth / z / 2, slackY = again->nScreenHeight / z / 2;
    if (middle.x() > slackX && middle.x() < map.width() - slackX && middle.y() > slackY && middle.y() < map.height() - slackY)
        QVERIFY2(QLineF(centre, middle).length() < 4, qPrintable(QString("%1,%2 against %3,%4").arg(centre.x()).arg(centre.y()).arg(middle.x()).arg(middle.y())));
}

void tst_MapScreen::firstFrameShowsTheWholeView_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    for (const char *story : {"game/s1.sqlite", "game/s2.sqlite"}) {
        QTest::newRow(qPrintable(QString("%1 landscape").arg(story))) << QString(story) << 1680 << 1050;
        QTest::newRow(qPrintable(QString("%1 portrait").arg(story))) << QString(story) << 800 << 1280;
    }
}

// Where the screen shows nothing of the map inside the map's own area (beyond its edges lies
// the black backdrop): the blocks of 32 x 32 pixels all black, by their corners.
static QStringList blackInTheMap(MapFixture &f, const QImage &shot)
{
    const StoryInfo *s = f.story();
    const QRectF map = QRectF(f.stagePointOf(0, 0), f.stagePointOf(double(s->nMapColumns) * s->nMapUnitWidth,
                                                                    double(s->nMapRows) * s->nMapUnitHeight))
                           .intersected(QRectF(0, 0, shot.width(), shot.height()));
    const int B = 32;
    QStringList black;
    if (map.width() < shot.width() / 2.0 || map.height() < shot.height() / 2.0)
        black.append("the map covers too little of the screen");
    for (int y = int(std::ceil(map.top())); y + B <= int(map.bottom()); y += B)
        for (int x = int(std::ceil(map.left())); x + B <= int(map.right()); x += B) {
            bool all = true;
            for (int j = 0; j < B && all; j += 4)
                for (int i = 0; i < B && all; i += 4)
                    all = (shot.pixel(x + i, y + j) & 0xffffff) == 0;
            if (all)
                black.append(QString("%1,%2").arg(x).arg(y));
        }
    return black;
}

void tst_MapScreen::firstFrameShowsTheWholeView()
{
    // The first frame after the loading overlay goes shows the map everywhere it lies in view:
    // no piece of it still on its way (black), on both shipped scenarios and screens. So does
    // the frame after a jump across the map (its tiles are placed at once, not a turn later).
    QFETCH(QString, story);
    QFETCH(int, w);
    QFETCH(int, h);
    if (!QFile::exists(TestEnvironment::appDir() + "/asset/" + story))
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env, w, h);
    QVERIFY(f.loadStory(story, false));
    MainGame *game = f.openMap(false);
    QVERIFY(game);
    for (int i = 0; i < 600 && !game->isLoaded(); ++i)
        Clock::instance().advance(100);
    QVERIFY(game->isLoaded());
    QVERIFY(game->nViewCache->isSettled());
    const QString name = QFileInfo(story).baseName() + (w > h ? "_landscape" : "_portrait");
    auto check = [&](const QString &moment) {
        const QImage shot = f.window()->grabWindow();
        QVERIFY(!shot.isNull());
        if (const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR"); !dir.isEmpty())
            shot.save(dir + "/map_" + moment + "_" + name + ".png");
        const QStringList black = blackInTheMap(f, shot);
        QVERIFY2(black.isEmpty(), qPrintable(moment + ": black at " + black.mid(0, 8).join(' ')));
    };
    check("first");
    // The far corner of the map from the start view, the clock standing still.
    const StoryInfo *s = f.story();
    const double mapW = double(s->nMapColumns) * s->nMapUnitWidth, mapH = double(s->nMapRows) * s->nMapUnitHeight;
    const QPointF start = game->offset();
    game->setMapPosition3(start.x() < -mapW * game->MapScale() / 2 ? mapW * 0.1 : mapW * 0.9,
                          start.y() < -mapH * game->MapScale() / 2 ? mapH * 0.1 : mapH * 0.9);
    QVERIFY(game->offset() != start);
    game->nViewCache->settle();
    check("jump");
}

void tst_MapScreen::screenshots_data()
{
    TestEnvironment::addOrientations();
}

void tst_MapScreen::screenshots()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(int, w);
    QFETCH(int, h);
    TestEnvironment env;
    MapFixture f(env, w, h);
    QVERIFY(f.loadStory("game/s2.sqlite", true));
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    const QString tag = QTest::currentDataTag();
    auto grab = [&](const QString &name) {
        // A frame once the map's pictures (drawn beside the game thread) have caught up.
        Clock::instance().advance(100);
        QCoreApplication::processEvents();
        f.window()->grabWindow();
        game->nViewCache->settle();
        PaintJob::finishAll();
        QCoreApplication::processEvents();
        const QImage img = f.window()->grabWindow();
        QVERIFY(!img.isNull());
        if (const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR"); !dir.isEmpty())
            img.save(dir + "/map_" + tag + "_" + name + ".png");
    };
    MapFixture::closeAllWindows(); // the help pages of a new game (not built yet: a notice)
    grab("start");
    // A landmark's plaque (the days stand still at the start).
    // (one clear of city markers, whose taps come first)
    auto clear = [&](const ViewItem *v) {
        for (CityItem *c : game->cityItemsInOrder())
            if (QLineF(c->position(), QPointF(v->PositionX() + 64, v->PositionY() + 64)).length() < 220)
                return false;
        return true;
    };
    ViewItem *landmark = nullptr;
    for (ViewItem *v : std::as_const(game->objViewItem))
        if (v->isShown() && !v->Click().isEmpty() && clear(v) && (!landmark || v->ViewID() < landmark->ViewID()))
            landmark = v;
    QVERIFY(landmark);
    game->setMapPosition3(landmark->PositionX() + 64, landmark->PositionY() + 64);
    Clock::instance().advance(100);
    f.click(game->sceneOf(landmark, QPointF(64, 64)));
    Clock::instance().advance(100);
    QCoreApplication::processEvents();
    QVERIFY(landmark->hasPopup());
    grab("landmark");
    f.click(QPointF(10, h / 2.0));
    QVERIFY(!landmark->hasPopup());
    game->nThumbMapTool->setMode(true);
    Clock::instance().advance(300);
    grab("minimap");
    game->setMapScale(MainGame::MAX_SCALE);
    grab("zoomin");
    game->setMapScale(MainGame::MIN_SCALE);
    grab("zoomout");
    f.resize(h, w);
    // The view, its clip and backdrop follow the new stage; the view stays on the map.
    const int lw = int(h / GlobalConstant::myScale), lh = int(w / GlobalConstant::myScale);
    QCOMPARE(game->nScreenWidth, lw);
    QCOMPARE(game->nScreenHeight, lh);
    QCOMPARE(game->nClip->size(), QSizeF(lw, lh));
    QVERIFY(game->offset().x() >= lw - game->nMapWidth() && game->offset().x() <= 0);
    QCOMPARE(game->loadedTiles(), game->wantedTiles());
    grab("resized");
}

QTEST_MAIN(tst_MapScreen)
#include "tst_MapScreen.moc"
