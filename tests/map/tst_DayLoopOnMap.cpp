#include "Action.h"
#include "Action2MapTool.h"
#include "AttackInfoTool.h"
#include "AttackInformation.h"
#include "City.h"
#include "AlertWin.h"
#include "Clock.h"
#include "DateTimeTool.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "LoadingMC.h"
#include "MainGame.h"
#include "MainGameBase.h"
#include "MapFixture.h"
#include "Member.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "TapArea.h"
#include "util/NumberText.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QtTest>

#include <cmath>

// The day loop on the running map of the large scenario, driven through the run/pause
// button on the stage: days pass with the clock, stand while anything is open, and the
// auto save writes a file that loads again.
class tst_DayLoopOnMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }
    void runPauseButtonDrivesTheDays();
    void nothingAdvancesWhileAnythingIsOpen_data();
    void nothingAdvancesWhileAnythingIsOpen();
    void autoSaveWritesALoadableGame();
    void failedAutoSaveTellsOnceAndGoesOn();
    void dateBarShowsTreasuryInFull();
    void decidedAttacksTakeTheirBannersAway();
    void settingsChangedDuringAGameApply();
};

namespace {
bool haveScenario()
{
    return QFile::exists(TestEnvironment::appDir() + "/asset/game/s2.sqlite");
}

QPointF centreOf(QQuickItem *item)
{
    return MainGameBase::seenCentre(item);
}

QString dayOf(StoryInfo *s)
{
    return s->GameTime();
}

// Every message shown or waiting, in order.
QStringList allMessages()
{
    QStringList out;
    for (QQuickItem *c : GlobalConstant::infoContainer->childItems())
        if (auto *a = qobject_cast<AlertWin *>(c))
            out.append(a->content());
    return out + MapFixture::messageTexts();
}

// Runs the clock, closing what the game opens on its way (the monthly pay notice and the
// like, whose windows are not built yet), so that the days go on.
void runClosing(qint64 ms)
{
    for (qint64 t = 0; t < ms; t += 100) {
        Clock::instance().advance(100);
        MapFixture::closeAllWindows();
    }
}
} // namespace

void tst_DayLoopOnMap::runPauseButtonDrivesTheDays()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    auto *button = qobject_cast<Movie *>(DisplayTree::find(game->nAction2MapTool->skin(), "action"));
    QVERIFY(button);
    QCOMPARE(button->currentFrame(), 2);
    const QString day0 = dayOf(f.story());
    Clock::instance().advance(5000);
    QCOMPARE(dayOf(f.story()), day0); // paused at the start
    f.click(centreOf(button));
    QVERIFY(GlobalConstant::myActionStatus);
    QVERIFY(game->isClockRunning());
    QCOMPARE(button->currentFrame(), 1);
    // The first month's refresh and about a day every 2 s of running clock.
    runClosing(10100);
    const QString day5 = dayOf(f.story());
    QVERIFY(day5 != day0);
    auto *date = DisplayTree::find(game->nDateTimeTool->skin(), "datetime");
    QCOMPARE(date->property("text").toString(), day5);
    f.click(centreOf(button));
    QVERIFY(!GlobalConstant::myActionStatus);
    QVERIFY(!game->isClockRunning());
    QCOMPARE(button->currentFrame(), 2);
    Clock::instance().advance(6000);
    QCOMPARE(dayOf(f.story()), day5);
}

void tst_DayLoopOnMap::nothingAdvancesWhileAnythingIsOpen_data()
{
    QTest::addColumn<QString>("layer");
    QTest::newRow("a window") << "win";
    QTest::newRow("a message") << "info";
}

void tst_DayLoopOnMap::nothingAdvancesWhileAnythingIsOpen()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(QString, layer);
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", true));
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    MapFixture::closeAllWindows(); // the help pages of a new game
    GlobalConstant::myActionStatus = true;
    game->setRunningResume();
    Clock::instance().advance(300); // the refresh has started
    const int step = game->dayLoop().nActionStep;
    const int left = int(game->dayLoop().arrActionID.size());
    const QString day = dayOf(f.story());
    if (layer == "win")
        new QQuickItem(GlobalConstant::winContainer);
    else
        GlobalConstant::addInformationWin(1, "一条消息");
    Clock::instance().advance(30000);
    QVERIFY(game->isClockRunning()); // the clock runs, the loop stands
    QCOMPARE(dayOf(f.story()), day);
    QCOMPARE(game->dayLoop().nActionStep, step);
    QCOMPARE(int(game->dayLoop().arrActionID.size()), left);
    runClosing(4200);
    QVERIFY(dayOf(f.story()) != day || game->dayLoop().nActionStep != step
            || int(game->dayLoop().arrActionID.size()) != left);
}

void tst_DayLoopOnMap::autoSaveWritesALoadableGame()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    f.member()->AutoSave = 300000;
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    MainGame *game = f.openMap(true);
    QVERIFY(game && game->hasSaveTimer());
    const QString file = env.dataFolder() + "/AutoGame.sqlite";
    GlobalConstant::myActionStatus = true;
    game->setRunningResume();
    // A window open past the interval: nothing is written until it closes.
    new QQuickItem(GlobalConstant::winContainer);
    Clock::instance().advance(305000);
    QVERIFY(!QFile::exists(file));
    for (int i = 0; i < 200 && !game->isAutoSaving(); ++i)
        runClosing(100);
    QVERIFY(game->isAutoSaving());
    QVERIFY(!game->isClockRunning());
    QCOMPARE(GlobalConstant::myLoadingMC ? GlobalConstant::myLoadingMC->loadingText().isEmpty() : true, false);
    const QString savedDay = dayOf(f.story());
    for (int i = 0; i < 2000 && game->isAutoSaving(); ++i)
        Clock::instance().advance(20);
    QVERIFY(!game->isAutoSaving());
    QVERIFY(QFile::exists(file));
    QVERIFY(game->isClockRunning()); // the flag was on: the days go on
    QVERIFY(game->isSaveTimerRunning());
    QVERIFY(!GlobalConstant::myLoadingMC);
    QCOMPARE(MapFixture::childCount("info"), 0);
    // The file loads again with the same day and the loop's position.
    StoryInfo back(file);
    QVERIFY2(back.isLoaded, qPrintable(back.loadError));
    QCOMPARE(back.GameTime(), savedDay);
    QVERIFY(back.objExtraContent.contains("action_step"));
    QVERIFY(back.objExtraContent.contains("battle_queue"));
}

void tst_DayLoopOnMap::failedAutoSaveTellsOnceAndGoesOn()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    f.member()->AutoSave = 300000;
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    // Something that cannot be replaced stands where the auto save goes.
    const QString file = env.dataFolder() + "/AutoGame.sqlite";
    QVERIFY(QDir().mkpath(file));
    TestEnvironment::writeFile(file + "/keep.txt", "old");
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    // Paused by the player: the auto save still comes, and the clock stays paused.
    MapFixture::closeAllWindows();
    Clock::instance().advance(310000);
    for (int i = 0; i < 4000 && game->isAutoSaving(); ++i)
        Clock::instance().advance(20);
    QVERIFY(!game->isAutoSaving());
    QCOMPARE(TestEnvironment::readFile(file + "/keep.txt"), QByteArray("old"));
    QCOMPARE(allMessages().count(MainGame::AUTO_SAVE_FAILED), 1); // beside the writer's own notice
    QVERIFY(!GlobalConstant::myLoadingMC);
    QVERIFY(!game->isClockRunning());
    QVERIFY(game->isSaveTimerRunning());
    MapFixture::closeAllWindows();
    // The next try comes a full interval later, not at once.
    Clock::instance().advance(200000);
    QVERIFY(!game->isAutoSaving());
}

void tst_DayLoopOnMap::dateBarShowsTreasuryInFull()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    MainGame *game = f.openMap(true);
    const Influence player = GlobalConstant::getInfluence(GlobalConstant::InfluenceID);
    player.setMoney(123456789); // adds to the treasury; the bar follows at once
    QQuickItem *money = DisplayTree::find(game->nDateTimeTool->skin(), "money");
    QVERIFY(player.Money() > 100000000);
    QCOMPARE(money->property("text").toString(), "$" + NumberText::amount(std::trunc(player.Money())));
    // Without a player influence the edit buttons answer with a notice.
    GlobalConstant::InfluenceID = "NOBODY";
    game->refreshInfluenceMoney();
    QCOMPARE(money->property("text").toString(), QString("$0"));
    QQuickItem *edit = DisplayTree::find(game->nDateTimeTool->skin(), "edit_money");
    f.click(centreOf(edit));
    Clock::instance().advance(50);
    QCOMPARE(MapFixture::childCount("info"), 1);
}

void tst_DayLoopOnMap::decidedAttacksTakeTheirBannersAway()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    // Two of the player's cities, and an enemy influence with a city of its own.
    QStringList mine;
    QString enemy, enemyCity;
    for (const RowRecordPtr &r : f.story()->getAllCity()) {
        const City c(r);
        if (c.InfluenceID() == GlobalConstant::InfluenceID && mine.size() < 2)
            mine << c.CityID();
        else if (enemy.isEmpty() && !c.InfluenceID().isEmpty() && c.InfluenceID() != GlobalConstant::InfluenceID) {
            enemy = c.InfluenceID();
            enemyCity = c.CityID();
        }
    }
    QCOMPARE(mine.size(), 2);
    QVERIFY(!enemy.isEmpty());
    AttackInfoTool *tool = game->nAttackInfoTool;
    auto onScreen = [&](const QString &city) {
        int n = 0;
        for (AttackInformation *b : tool->banners())
            n += b->record().value("city").toString() == city && !b->isClosing();
        return n;
    };
    auto waiting = [&](const QString &city) {
        int n = 0;
        for (const QVariantMap &r : tool->waiting())
            n += r.value("city").toString() == city;
        return n;
    };
    // Six announcements: five attacks on the first city (one waits), one on the second.
    for (int i = 0; i < 5; ++i)
        game->addAttackInfo(QString("【甲】起兵攻打【乙%1】").arg(i), mine.at(0), enemy);
    game->addAttackInfo("【甲】起兵攻打【丙】", mine.at(1), enemy);
    Clock::instance().advance(2000);
    QCOMPARE(onScreen(mine.at(0)), 5);
    QCOMPARE(waiting(mine.at(1)), 1);
    // One of those attacks still marches: nothing goes when another one has been decided.
    const QVariantMap arrived{{"influence", enemy}, {"from_city", enemyCity}, {"target_city", mine.at(0)}};
    Action marching = Action::create("R2", 3, {{"influence", enemy}, {"from_city", enemyCity}, {"target_city", mine.at(0)},
                                               {"mode", 0}, {"path", QVariantList{}}});
    QVERIFY(marching.addAction());
    game->retireAttackInfo(arrived);
    Clock::instance().advance(1000);
    QCOMPARE(onScreen(mine.at(0)), 5);
    // The last one arrives and the day loop decides it: the banners on that city go, the
    // one waiting for the other city takes a place.
    GlobalConstant::getAction(marching.ActionID()).deleteAction();
    game->arrBattle.append(arrived);
    game->setRunningResume();
    for (int t = 0; t < 30 && !game->arrBattle.isEmpty(); ++t) {
        Clock::instance().advance(100);
        MapFixture::closeAllWindows();
    }
    game->setRunningPause();
    QVERIFY(game->arrBattle.isEmpty());
    Clock::instance().advance(3000);
    QCOMPARE(onScreen(mine.at(0)), 0);
    QCOMPARE(waiting(mine.at(0)), 0);
    QCOMPARE(onScreen(mine.at(1)), 1);
}

// The speed and the auto save chosen in the settings during a game apply at once, not only
// in the next game.
void tst_DayLoopOnMap::settingsChangedDuringAGameApply()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    f.member()->GameSpeed = 1;
    f.member()->AutoSave = 0;
    QVERIFY(f.loadStory("game/s2.sqlite", false));
    MainGame *game = f.openMap(true);
    QVERIFY(game);
    QCOMPARE(game->runningTimerInterval(), MainGame::TIMER_RUNNING_NORMAL);
    QVERIFY(!game->hasSaveTimer());
    GlobalConstant::myActionStatus = true;
    game->setRunningResume();
    f.member()->GameSpeed = 0;
    f.member()->AutoSave = 300000;
    runClosing(200);
    QCOMPARE(game->runningTimerInterval(), MainGame::TIMER_RUNNING_FAST);
    QCOMPARE(game->dayLoop().dayWait, DayLoop::DAY_WAIT_FAST);
    QVERIFY(game->isClockRunning());
    // 快速 is faster than 正常: about a day a second of running clock instead of one in two.
    const QString day0 = dayOf(f.story());
    runClosing(6500);
    const QDate d0 = QDate::fromString(day0, "yyyy.MM.dd"), d1 = QDate::fromString(dayOf(f.story()), "yyyy.MM.dd");
    QVERIFY2(d0.daysTo(d1) >= 5, qPrintable(day0 + " → " + dayOf(f.story())));
    QVERIFY(game->hasSaveTimer() && game->isSaveTimerRunning());
    f.member()->GameSpeed = 2;
    f.member()->AutoSave = 0;
    runClosing(200);
    QCOMPARE(game->runningTimerInterval(), MainGame::TIMER_RUNNING_SLOW);
    QCOMPARE(game->dayLoop().dayWait, DayLoop::DAY_WAIT_SLOW);
    QVERIFY(!game->hasSaveTimer());
}

QTEST_MAIN(tst_DayLoopOnMap)
#include "tst_DayLoopOnMap.moc"
