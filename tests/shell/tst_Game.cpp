/*
 * Drives whole start-ups of the game in a temporary data root and checks the files, settings,
 * windows and music that result. startGame() builds an application folder, points AppPaths at it
 * and starts a Game whose exit is only counted, and runUntil() then moves the manual clock to the
 * wanted phase. Whatever the start should find, such as an older version, a stored window mode or
 * a forced system, has to be in place before startGame(). Much of the state is static in
 * GlobalConstant, so cleanup() and the Run destructor reset it between tests.
 */
#include "AlertWin.h"
#include "AppLifecycle.h"
#include "AppPaths.h"
#include "Clock.h"
#include "ConfirmWin.h"
#include "DisplayTypes.h"
#include "FolderCopy.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "LoadingMC.h"
#include "Member.h"
#include "ProcessCheck.h"
#include "SettingsStore.h"
#include "ShellFixture.h"
#include "StageWindow.h"
#include "TestEnvironment.h"
#include "media/AudioOutput.h"
#include "media/GameMusic.h"
#include "win/SelectItem2MapWin.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Start-up in a temporary data root with a manual clock.
class tst_Game : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void firstRunInstallsTheGameData();
    void secondRunCopiesNothing();
    void startUpRemovesInterruptedDownloads();
    void olderDataVersionAsks_data();
    void olderDataVersionAsks();
    void interruptedInstallIsRepaired();
    void fatalStartsEndTheProgram_data();
    void fatalStartsEndTheProgram();
    void windowModes_data();
    void windowModes();
    void osDetection_data();
    void osDetection();
    void backAction();
    void backActionOnPhones();
    void backKeyOnAPickList_data();
    void backKeyOnAPickList();
    void backKeyWhileBusy_data();
    void backKeyWhileBusy();
    void fullDiskLeavesNoHalfInstall_data();
    void fullDiskLeavesNoHalfInstall();
    void fullDiskKeepsTheInstalledScenarioList();
    void phonesPauseAndResume_data();
    void phonesPauseAndResume();
    void installShowsItsProgress();
    void unusableDataRootEndsTheStart();
    void specialStoreStartsOnDefaults_data();
    void specialStoreStartsOnDefaults();

private:
    // Holds one start and everything it needs. A failed QVERIFY returns early from the test, and
    // the destructor then still deletes the game and the member. The members go after that in
    // reverse order, so env, declared first, outlasts both.
    struct Run
    {
        TestEnvironment env;
        QString app;
        Game *game = nullptr;
        int exits = 0;
        ~Run() { delete game; delete GlobalConstant::myMember; }
    };
    static void startGame(Run &run, const QStringList &gameFiles = {"story.sqlite", "demo.sqlite"}, bool font = true);
    static bool runUntil(Game *game, Game::Phase phase, int maxMs = 20000);
};

void tst_Game::initTestCase()
{
    DisplayTypes::registerTypes();
}

// These values are static or belong to the process, so they would carry over into the next test or
// data row. A forced system, a disk limit or an open overlay left behind would change how the next
// start runs.
void tst_Game::cleanup()
{
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myLoadingMC = nullptr;
    GlobalConstant::myActionStatus = false;
    GlobalConstant::myArmyMoveStatus = false;
    qunsetenv("KELVANOR_FORCE_OS");
    FolderCopy::setSpaceLimit(-1);
    FolderCopy::setStepBytes(0);
    AppLifecycle::instance().setKeepAwake(false);
    AudioOutput::resetForced();
    GlobalConstant::closeGameMusic();
}

// The application folder must be set before the Game exists. The exit handler keeps a reference to
// run, so run has to outlive the game, which its destructor ensures. Counting exits instead of
// leaving keeps the test process alive and lets a test check that the program ended once.
void tst_Game::startGame(Run &run, const QStringList &gameFiles, bool font)
{
    run.app = ShellFixture::makeAppDir(run.env.root(), gameFiles, font);
    AppPaths::setAppDir(run.app);
    run.game = new Game();
    run.game->setExitHandler([&run] { ++run.exits; });
    run.game->start();
}

bool tst_Game::runUntil(Game *game, Game::Phase phase, int maxMs)
{
    // The condition is checked again as the clock moves on, so a test can stop inside a phase and
    // look at its state. False means that the phase did not come within maxMs.
    return Clock::instance().advanceUntil([&] { return game->phase() == phase; }, maxMs, 10);
}

// Without a file name this gives the installed folder itself, which the failure tests use to show
// that it was never created.
static QString installed(const TestEnvironment &env, const QString &file = QString())
{
    return env.dataFolder() + "/asset/game/" + file;
}

void tst_Game::firstRunInstallsTheGameData()
{
    Run run;
    startGame(run);
    QVERIFY(run.game->preloaderText().startsWith("游戏载入中..."));
    QVERIFY(run.game->preloaderText().endsWith("%"));
    // Stops inside the install phase first, because the loading overlay exists only there and is
    // gone by the splashes.
    QVERIFY(runUntil(run.game, Game::Phase::GameData));
    // The install shows its progress while it copies.
    QVERIFY(GlobalConstant::myLoadingMC);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    QVERIFY(!GlobalConstant::myLoadingMC);

    QCOMPARE(TestEnvironment::readFile(installed(run.env, "story.sqlite")), QByteArray("shipped:story.sqlite"));
    QCOMPARE(TestEnvironment::readFile(installed(run.env, "demo.sqlite")), QByteArray("shipped:demo.sqlite"));
    QVERIFY(QFile::exists(installed(run.env, Game::installMarkName())));
    // The copy is staged in this folder, so its absence together with the mark shows that the
    // install was completed and not just begun.
    QVERIFY(!QDir(run.env.dataFolder() + "/asset/game.partial").exists());

    // Member first, defaults, the version already current and not written again.
    QVERIFY(GlobalConstant::myMember);
    QCOMPARE(GlobalConstant::myMember->nVersion, QString("1.0.9"));
    QVERIFY(!QFile::exists(SettingsStore(GlobalConstant::myShareObjectName).filePath()));

    // The five layers, bottom to top, under one root.
    QVERIFY(GlobalConstant::mainContainer);
    QStringList names;
    for (QQuickItem *c : GlobalConstant::mainContainer->childItems())
        names << c->objectName();
    QCOMPARE(names, (QStringList{"objContainer", "openningContainer", "winContainer", "ctrlContainer", "infoContainer"}));
    QCOMPARE(GlobalConstant::myOS, QString("Linux"));
    QCOMPARE(GlobalConstant::WindowMode, 1.0);
    QCOMPARE(GlobalConstant::myStageWidth, 1680);
    // The stage is wider than high, so the scale is the width over 2048: 1680 / 2048 = 0.8203125.
    QCOMPARE(GlobalConstant::myScale, 0.8203125);
    QVERIFY(!GlobalConstant::myFont_LiBian.isEmpty());
    QCOMPARE(ShellFixture::childCount(GlobalConstant::openningContainer), 1);
    QCOMPARE(run.exits, 0);
}

void tst_Game::secondRunCopiesNothing()
{
    Run run;
    TestEnvironment::writeFile(installed(run.env, "story.sqlite"), "player's own");
    // The completion mark decides whether the data counts as installed. With it in place the
    // player's changed file is kept, and demo.sqlite is not filled in even though the application
    // ships it.
    TestEnvironment::writeFile(installed(run.env, Game::installMarkName()), "1.0.9");
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    QCOMPARE(TestEnvironment::readFile(installed(run.env, "story.sqlite")), QByteArray("player's own"));
    QVERIFY(!QFile::exists(installed(run.env, "demo.sqlite")));
    QCOMPARE(ShellFixture::childCount(GlobalConstant::infoContainer), 0);
}

// A program killed during a cloud download leaves its temporary (up to the download bound)
// in the save folder: the next start removes those whose download no longer runs, and only
// those.
void tst_Game::startUpRemovesInterruptedDownloads()
{
    Run run;
    const QString saves = run.env.dataFolder() + "/save/";
    const QString dead = ".download-2147483646-1.part";                                   // no such process
    const QString mine = ".download-" + QString::number(ProcessCheck::self()) + "-7.part"; // nothing runs it
    const QString other = ".download-" + QString::number(qint64(::getppid())) + "-1.part"; // a running program's
    // Besides the running program's file these are near misses: a download name without a process
    // number, a normal save and a hidden file. None of them may match the clean-up.
    const QStringList kept = {other, ".download-notes.part", "Save.20260101100000.sqlite", ".hidden.sqlite"};
    for (const QString &f : QStringList{dead, mine} + kept)
        TestEnvironment::writeFile(saves + f, "bytes");
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    QVERIFY(!QFile::exists(saves + dead));
    QVERIFY(!QFile::exists(saves + mine));
    for (const QString &f : kept)
        QVERIFY2(QFile::exists(saves + f), qPrintable(f));
    const QString log = QString::fromUtf8(TestEnvironment::readFile(run.env.dataFolder() + "/logs/error.log"));
    // The log has to name each removed file and must not mention the one that was kept.
    QVERIFY(log.contains(dead) && log.contains(mine) && !log.contains(other));
}

void tst_Game::olderDataVersionAsks_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("yes copies only the scenario list") << true;
    QTest::newRow("no keeps everything and asks again") << false;
}

void tst_Game::olderDataVersionAsks()
{
    QFETCH(bool, confirm);
    Run run;
    {
        // The block ends the store's life after the flush, so the game opens the file afresh and
        // no second store object is around to write it again.
        SettingsStore s(GlobalConstant::myShareObjectName);
        s.setValue("gameinfo", QJsonObject{{"Version", "1.0.8"}});
        QVERIFY(s.flush());
    }
    TestEnvironment::writeFile(installed(run.env, "story.sqlite"), "old list");
    TestEnvironment::writeFile(installed(run.env, "demo.sqlite"), "player's scenario");
    // With the mark present the install counts as complete but old. Without it the start would
    // repair the whole folder, as interruptedInstallIsRepaired() shows, and not ask about an
    // update.
    TestEnvironment::writeFile(installed(run.env, Game::installMarkName()), "1.0.8");
    startGame(run);
    // The start waits for an answer here, so the test runs until a message is shown and not until
    // a phase.
    QVERIFY(Clock::instance().advanceUntil([] { return ShellFixture::shownMessage() != nullptr; }, 20000));
    auto *question = qobject_cast<ConfirmWin *>(ShellFixture::shownMessage());
    QVERIFY(question);
    QVERIFY(question->content().startsWith("检测有新版本内容需要更新文件，是否更新？"));
    QVERIFY(question->tapControl(confirm ? "confirm" : "cancel"));
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    // Gives a late copy the time to show itself before the files are compared.
    Clock::instance().advance(100);
    // Whatever the answer, the player's own scenario file stays as it was, since the update
    // concerns story.sqlite alone.
    QCOMPARE(TestEnvironment::readFile(installed(run.env, "demo.sqlite")), QByteArray("player's scenario"));
    if (confirm) {
        QCOMPARE(TestEnvironment::readFile(installed(run.env, "story.sqlite")), QByteArray("shipped:story.sqlite"));
        QCOMPARE(GlobalConstant::myMember->nVersion, QString("1.0.9"));
        QCOMPARE(SettingsStore(GlobalConstant::myShareObjectName).value("gameinfo").toObject().value("Version").toString(),
                 QString("1.0.9"));
    } else {
        QCOMPARE(TestEnvironment::readFile(installed(run.env, "story.sqlite")), QByteArray("old list"));
        // The old version is kept after a refusal, which is what makes the next start ask again.
        QCOMPARE(GlobalConstant::myMember->nVersion, QString("1.0.8"));
    }
}

// The counterpart of secondRunCopiesNothing(): a folder with files but no mark counts as
// unfinished, so its "half" file is replaced and the missing one is added. Old staging must not
// end up in the result or stay behind.
void tst_Game::interruptedInstallIsRepaired()
{
    Run run;
    // A folder without the completion mark, and staging left by a killed copy.
    TestEnvironment::writeFile(installed(run.env, "story.sqlite"), "half");
    TestEnvironment::writeFile(run.env.dataFolder() + "/asset/game.partial/x", "junk");
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    QCOMPARE(TestEnvironment::readFile(installed(run.env, "story.sqlite")), QByteArray("shipped:story.sqlite"));
    QVERIFY(QFile::exists(installed(run.env, "demo.sqlite")));
    QVERIFY(QFile::exists(installed(run.env, Game::installMarkName())));
    QVERIFY(!QDir(run.env.dataFolder() + "/asset/game.partial").exists());
}

void tst_Game::fatalStartsEndTheProgram_data()
{
    QTest::addColumn<bool>("font");
    QTest::addColumn<bool>("gameData");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing font") << false << true << "缺失字体文件，请重新安装游戏。";
    QTest::newRow("missing game data") << true << false << "初始化游戏数据出错，游戏被逼关闭。如有问题，请联系管理员。";
}

void tst_Game::fatalStartsEndTheProgram()
{
    QFETCH(bool, font);
    QFETCH(bool, gameData);
    QFETCH(QString, message);
    Run run;
    // An empty list leaves the application folder without any asset/game folder, which is the
    // missing data case.
    startGame(run, gameData ? QStringList{"story.sqlite"} : QStringList{}, font);
    QVERIFY(runUntil(run.game, Game::Phase::Fatal));
    auto *alert = qobject_cast<AlertWin *>(ShellFixture::shownMessage());
    QVERIFY(alert);
    QCOMPARE(alert->content(), message);
    QCOMPARE(alert->speakerName(), QString("事务官"));
    QVERIFY(!GlobalConstant::myLoadingMC);
    // Holds for the font row too, although its game data is complete: a start that fails leaves
    // nothing installed.
    QVERIFY(!QDir(installed(run.env)).exists());
    // The Fatal phase begins while the alert is still open, and the exit comes only once the alert
    // is closed.
    QCOMPARE(run.exits, 0);
    // The back key closes the alert like a tap, and the program ends.
    run.game->doBackAction();
    QCOMPARE(run.exits, 1);
}

void tst_Game::windowModes_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<QByteArray>("os");
    QTest::addColumn<double>("mode");
    QTest::addColumn<int>("width"); // -1: the screen's longer side, -2: its shorter side
    // An undefined value stands for no stored mode, so nothing is written and the start has to use
    // its default of 1.
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QByteArray() << 1.0 << 1680;
    QTest::newRow("small window") << QJsonValue(2) << QByteArray() << 2.0 << 1280;
    // A string where a number belongs is treated like an absent value and gives mode 1.
    QTest::newRow("wrong kind") << QJsonValue("big") << QByteArray() << 1.0 << 1680;
    QTest::newRow("full screen") << QJsonValue(0) << QByteArray() << 0.0 << -1;
    // The unknown number is kept as the mode and is not replaced by the default, though the stage
    // is full screen.
    QTest::newRow("a mode no window has") << QJsonValue(3) << QByteArray() << 3.0 << -1;
    QTest::newRow("phone in its default orientation") << QJsonValue(0) << QByteArray("Android") << 0.0 << -2;
    QTest::newRow("phone in landscape") << QJsonValue(1) << QByteArray("Android") << 1.0 << -1;
    QTest::newRow("phone, a mode no window has") << QJsonValue(3) << QByteArray("IOS") << 3.0 << -1;
}

// The stored display mode sets the stage: the two desktop windows, full screen for 0 and for
// any other mode; on phones 0 is the device's default (portrait) orientation, anything above
// it landscape full screen. The scale follows the stage's shape.
void tst_Game::windowModes()
{
    QFETCH(QJsonValue, stored);
    QFETCH(QByteArray, os);
    QFETCH(double, mode);
    QFETCH(int, width);
    // The system is read during the start, so it has to be forced before startGame(). cleanup()
    // removes the variable again.
    if (!os.isEmpty())
        qputenv("KELVANOR_FORCE_OS", os);
    Run run;
    if (!stored.isUndefined()) {
        SettingsStore s(GlobalConstant::myShareObjectName);
        s.setValue("windowmode", stored);
        QVERIFY(s.flush());
    }
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    QCOMPARE(GlobalConstant::WindowMode, mode);
    const QSize screen = os.isEmpty() ? QGuiApplication::primaryScreen()->size()
                                      : QGuiApplication::primaryScreen()->availableSize();
    const int longer = std::max(screen.width(), screen.height()), shorter = std::min(screen.width(), screen.height());
    // The two negative markers become real lengths only here, because the screen's size is not
    // known when the rows are written.
    const int w = width == -1 ? longer : width == -2 ? shorter : width;
    QCOMPARE(GlobalConstant::myStageWidth, w);
    const int h = GlobalConstant::myStageHeight;
    // A 1280 wide window that is wider than high gives 1280 / 2048 = 0.625, while a portrait stage
    // 1600 high gives 1600 / 800 = 2.
    QCOMPARE(GlobalConstant::myScale, w > h ? w / 2048.0 : h / 800.0);
}

void tst_Game::osDetection_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("os");
    QTest::newRow("iphone") << "IPHONE OS 17" << "IOS";
    QTest::newRow("ipad") << "IPAD OS" << "IOS";
    // This text holds both LINUX and ANDROID, so the Android check has to win over the Linux one.
    QTest::newRow("android on a linux kernel") << "LINUX ANDROID 14" << "Android";
    QTest::newRow("linux desktop") << "LINUX DEBIAN GNU/LINUX 12" << "Linux";
    QTest::newRow("mac") << "MAC OS X 14" << "MacOS";
    QTest::newRow("windows") << "WINDOWS 11" << "Windows";
    // A description that matches nothing is treated as MacOS, not as an error or an empty name.
    QTest::newRow("unknown") << "PLAN 9" << "MacOS";
}

void tst_Game::osDetection()
{
    QFETCH(QString, description);
    QFETCH(QString, os);
    QCOMPARE(Game::osFromDescription(description), os);
}

void tst_Game::backAction()
{
    Run run;
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));

    // The loading overlay blocks the back action.
    GlobalConstant::setLoadingText("x");
    GlobalConstant::addInformationWin(1, "alert");
    run.game->doBackAction();
    // The alert was added under the overlay and must still be there, so a blocked back action
    // reaches nothing below.
    QVERIFY(ShellFixture::shownMessage());
    GlobalConstant::closeLoading();

    // An alert on top closes and runs its action; a confirmation stays.
    int closed = 0;
    // The queue is emptied before the old alert is detached, so that no waiting message can follow
    // it. The deferred deletes are delivered by hand, because this test runs no event loop that
    // would do it.
    GlobalConstant::arrInformationWin.clear();
    ShellFixture::shownMessage()->setParentItem(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalConstant::addInformationWin(1, "first", false, QString(), [&] { ++closed; });
    // The second message waits until the first has closed. The back action therefore runs the
    // first one's callback once and brings up the confirmation, which the next back action leaves
    // open.
    GlobalConstant::addInformationWin(2, "second");
    run.game->doBackAction();
    QCOMPARE(closed, 1);
    QVERIFY(qobject_cast<ConfirmWin *>(ShellFixture::shownMessage()));
    run.game->doBackAction();
    QVERIFY(qobject_cast<ConfirmWin *>(ShellFixture::shownMessage()));
    qobject_cast<ConfirmWin *>(ShellFixture::shownMessage())->onCancelClickHandle();
    QCOMPARE(ShellFixture::childCount(GlobalConstant::infoContainer), 0);

    // A window that keeps itself stays; any other topmost window is removed alone.
    auto *below = new AlertWin(nullptr, "below");
    below->setParentItem(GlobalConstant::winContainer);
    auto *keeper = new ConfirmWin(nullptr, "keeps");
    keeper->setParentItem(GlobalConstant::winContainer);
    run.game->doBackAction();
    // Both windows are still there: a topmost window that stays also shields the one below it.
    QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 2);
    keeper->setParentItem(nullptr);
    run.game->doBackAction();
    QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 0);
    // The same back action that removed the last window must not also ask about leaving, as one
    // press does one thing.
    QCOMPARE(ShellFixture::childCount(GlobalConstant::infoContainer), 0);

    // Nothing open: the exit question, on desktops even while the day clock runs.
    GlobalConstant::myActionStatus = true;
    run.game->doBackAction();
    auto *exitQuestion = qobject_cast<ConfirmWin *>(ShellFixture::shownMessage());
    QVERIFY(exitQuestion);
    QCOMPARE(exitQuestion->content(), QString("亲~，你就这样离开我很心疼的哦~"));
    exitQuestion->onCancelClickHandle();
    QCOMPARE(run.exits, 0);
    // The question was cancelled before without an exit, so it has to come up a second time, and
    // only confirming it ends the program.
    run.game->doBackAction();
    qobject_cast<ConfirmWin *>(ShellFixture::shownMessage())->onConfirmClickHandle();
    QCOMPARE(run.exits, 1);
}

void tst_Game::backActionOnPhones()
{
    qputenv("KELVANOR_FORCE_OS", "Android");
    Run run;
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    QCOMPARE(GlobalConstant::myOS, QString("Android"));
    // Landscape full screen by default: the larger side is the width.
    QVERIFY(GlobalConstant::myStageWidth >= GlobalConstant::myStageHeight);
    // On phones the back action does nothing while this flag is set, whereas backAction() gets the
    // exit question on a desktop with the same flag. Once the flag is cleared, the phone asks as
    // well.
    GlobalConstant::myActionStatus = true;
    run.game->doBackAction();
    QCOMPARE(ShellFixture::childCount(GlobalConstant::infoContainer), 0);
    GlobalConstant::myActionStatus = false;
    run.game->doBackAction();
    QVERIFY(qobject_cast<ConfirmWin *>(ShellFixture::shownMessage()));
}

void tst_Game::fullDiskLeavesNoHalfInstall_data()
{
    QTest::addColumn<qint64>("room");
    QTest::newRow("full before the first file") << qint64(0);
    // Each shipped file here holds "shipped:" and its name, which makes 19 to 21 bytes. A limit of
    // 25 therefore takes any one of the three but never two, whichever is copied first.
    QTest::newRow("full after the first file") << qint64(25);
}

// The disk fills up during the first install: the fatal message, no installed folder, no
// staging left behind; the next start with room installs everything.
void tst_Game::fullDiskLeavesNoHalfInstall()
{
    QFETCH(qint64, room);
    Run run;
    FolderCopy::setSpaceLimit(room);
    startGame(run, {"demo.sqlite", "story.sqlite", "z_more.sqlite"});
    // Running out of room must end in the Fatal phase with its alert, the overlay closed and the
    // staging folder removed, so that the next start meets a clean state.
    QVERIFY(runUntil(run.game, Game::Phase::Fatal));
    auto *alert = qobject_cast<AlertWin *>(ShellFixture::shownMessage());
    QVERIFY(alert);
    QCOMPARE(alert->content(), QString("初始化游戏数据出错，游戏被逼关闭。如有问题，请联系管理员。"));
    QVERIFY(!GlobalConstant::myLoadingMC);
    QVERIFY(!QDir(installed(run.env)).exists());
    QVERIFY(!QDir(run.env.dataFolder() + "/asset/game.partial").exists());
    // The log says the disk was full, as it would for a real full disk (whose write error
    // says nothing of the disk).
    const QByteArray log = TestEnvironment::readFile(run.env.dataFolder() + "/logs/error.log");
    QVERIFY2(log.contains("; no space left on the disk for ") && log.contains(" bytes needed, "), log.constData());
    run.game->doBackAction();
    QCOMPARE(run.exits, 1);

    // The second start uses the same data root with the limit lifted, as if the player had made
    // room. The old game goes first, followed by the static state it left, because a new start has
    // to build its own.
    FolderCopy::setSpaceLimit(-1);
    delete run.game;
    delete GlobalConstant::myMember;
    // The Run destructor deletes whatever this points to, so it must be null in case the second
    // start fails before it makes a new member.
    GlobalConstant::myMember = nullptr;
    GlobalConstant::arrInformationWin.clear();
    run.game = new Game();
    run.game->setExitHandler([&run] { ++run.exits; });
    run.game->start();
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    for (const char *f : {"demo.sqlite", "story.sqlite", "z_more.sqlite"})
        QVERIFY(QFile::exists(installed(run.env, QLatin1String(f))));
}

// The update of the scenario list fails on a full disk: the player's installed list stays.
void tst_Game::fullDiskKeepsTheInstalledScenarioList()
{
    Run run;
    TestEnvironment::writeFile(installed(run.env, "story.sqlite"), "installed list");
    TestEnvironment::writeFile(installed(run.env, Game::installMarkName()), "1.0.8");
    {
        SettingsStore s(GlobalConstant::myShareObjectName);
        s.setValue("gameinfo", QJsonObject{{"Version", "1.0.8"}});
        QVERIFY(s.flush());
    }
    // The shipped list has 20 bytes ("shipped:story.sqlite"), so 3 bytes of room make the copy
    // fail partway.
    FolderCopy::setSpaceLimit(3);
    startGame(run);
    QVERIFY(Clock::instance().advanceUntil([] { return ShellFixture::shownMessage() != nullptr; }, 20000));
    auto *question = qobject_cast<ConfirmWin *>(ShellFixture::shownMessage());
    QVERIFY(question);
    QVERIFY(question->tapControl("confirm"));
    QVERIFY(runUntil(run.game, Game::Phase::Fatal));
    QCOMPARE(TestEnvironment::readFile(installed(run.env, "story.sqlite")), QByteArray("installed list"));
    // No partial copy may stay beside the list, and the version must remain 1.0.8. Otherwise the
    // member would claim an update that never arrived.
    QVERIFY(!QFile::exists(installed(run.env, "story.sqlite.partial")));
    QCOMPARE(GlobalConstant::myMember->nVersion, QString("1.0.8"));
}

// The install says how far it is: whole percentages of the shipped entries in place, never
// falling, from 0 towards 100, one each tenth of a second while it copies.
void tst_Game::installShowsItsProgress()
{
    QStringList files;
    // Gives part00 to part39, 41 files with story.sqlite. At one file per 10 ms the copy takes
    // about 410 ms, so a text each 100 ms yields around four readings, and the check below asks
    // for at least three. Ten files in place, for example, are about 24 percent.
    for (int i = 0; i < 40; ++i)
        files << QString("part%1.sqlite").arg(i, 2, 10, QChar('0'));
    files << "story.sqlite";
    FolderCopy::setStepBytes(1); // one file a step of 10 ms
    Run run;
    startGame(run, files);
    QVERIFY(runUntil(run.game, Game::Phase::GameData));
    QStringList seen;
    QList<int> values;
    static const QRegularExpression form("^初始化游戏数据\\.\\.\\.(\\d+)%$");
    // The limit on seen texts guards against a text that keeps changing while the phase never
    // ends.
    while (run.game->phase() == Game::Phase::GameData && seen.size() < 1000) {
        Clock::instance().advance(10);
        const QString text = GlobalConstant::myLoadingMC ? GlobalConstant::myLoadingMC->loadingText() : QString();
        // Leaves out moments without an overlay, a text already recorded and the plain text
        // without a number, so that whatever remains must match the percentage form.
        if (text.isEmpty() || (!seen.isEmpty() && seen.last() == text) || text == "初始化游戏数据")
            continue;
        seen << text;
        const QRegularExpressionMatch m = form.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        values << m.captured(1).toInt();
    }
    QVERIFY2(values.size() >= 3, qPrintable(seen.join(' ')));
    for (int i = 0; i < values.size(); ++i) {
        QVERIFY(values.at(i) >= 0 && values.at(i) <= 100);
        // Repeated texts were skipped above, so a progress that never falls has to rise strictly
        // from one reading to the next.
        if (i > 0)
            QVERIFY2(values.at(i) > values.at(i - 1), qPrintable(seen.join(' ')));
    }
    // A first reading in the lower half shows that the display began early in the copy and did not
    // just jump to its end.
    QVERIFY(values.first() < 50);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    for (const QString &f : files)
        QVERIFY(QFile::exists(installed(run.env, f)));
}

// A data root that cannot be made is a refused storage permission: the fatal message, and
// the program ends when it closes.
void tst_Game::unusableDataRootEndsTheStart()
{
    Run run;
    // A folder cannot be created below an ordinary file whatever rights the user has. Taking away
    // write permission would not stop a test that runs as root.
    TestEnvironment::writeFile(run.env.root() + "/blocked", "a file where the data root's folder should be");
    AppPaths::setDataRoot(run.env.root() + "/blocked/data");
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Fatal));
    auto *alert = qobject_cast<AlertWin *>(ShellFixture::shownMessage());
    QVERIFY(alert);
    QCOMPARE(alert->content(), QString("读写权限获取失败，游戏被逼关闭。如有问题，请联系管理员。"));
    QVERIFY(!GlobalConstant::myLoadingMC);
    QCOMPARE(run.exits, 0);
    run.game->doBackAction();
    QCOMPARE(run.exits, 1);
    // The failed start must not have replaced the blocking file with a folder of its own.
    QVERIFY(!QFileInfo::exists(run.env.root() + "/blocked/data"));
}

void tst_Game::specialStoreStartsOnDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("folder") << "folder";
}

// A settings store that is a pipe, a link to an endless device or a folder neither holds the
// start nor ends it: the game starts on its defaults, the log says what was set aside, and
// the settings are written where the store belongs.
void tst_Game::specialStoreStartsOnDefaults()
{
    QFETCH(QString, kind);
    Run run;
    const QString path = SettingsStore(GlobalConstant::myShareObjectName).filePath();
    // mkfifo() and symlink() do not create missing parent folders, so the store's folder is made
    // first.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray p = QFile::encodeName(path);
    // Each kind would trouble a plain read differently: opening a pipe without a writer blocks,
    // /dev/zero never reaches an end, and a folder cannot be read as a file.
    if (kind == "fifo")
        QCOMPARE(::mkfifo(p.constData(), 0600), 0);
    else if (kind == "zero")
        QCOMPARE(::symlink("/dev/zero", p.constData()), 0);
    else
        QVERIFY(QDir().mkpath(path));
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    QCOMPARE(run.exits, 0);
    Member *m = GlobalConstant::myMember;
    QVERIFY(m);
    QCOMPARE(m->GameSpeed, 1);
    QCOMPARE(GlobalConstant::WindowMode, 1.0);
    // The special file is renamed and not deleted, and the log gives its new name, the store's
    // path with ".bad" added.
    QVERIFY(TestEnvironment::readFile(run.env.dataFolder() + "/logs/error.log").contains("set aside as " + p + ".bad"));
    m->GameSpeed = 2;
    m->saveShareObject();
    Member::writeWindowMode(2);
    // isFile() is true only for a regular file, also when it follows a link, so a pipe, a folder
    // or a link to the device left in place would fail here.
    QVERIFY(QFileInfo(path).isFile());
    // A new store object reads the value back from disk, so the check does not depend on anything
    // held in memory.
    QCOMPARE(SettingsStore(GlobalConstant::myShareObjectName).value("gameinfo").toObject().value("GameSpeed").toInt(), 2);
    QCOMPARE(Member::readWindowMode(), 2.0);
}

void tst_Game::phonesPauseAndResume_data()
{
    QTest::addColumn<QByteArray>("os");
    QTest::addColumn<bool>("phone");
    QTest::newRow("Android") << QByteArray("Android") << true;
    QTest::newRow("iOS") << QByteArray("IOS") << true;
    QTest::newRow("desktop") << QByteArray() << false;
}

// Phones: at the back the device idles and the music stops; in front again the device is
// kept awake and the track starts from its beginning. Desktops ignore both.
void tst_Game::phonesPauseAndResume()
{
    QFETCH(QByteArray, os);
    QFETCH(bool, phone);
    if (!os.isEmpty())
        qputenv("KELVANOR_FORCE_OS", os);
    // With the output forced off the test needs no sound device, and the music must still keep its
    // playing and paused states.
    AudioOutput::forceAvailable(false);
    Run run;
    startGame(run);
    // Written after startGame(), because run.app is filled in there. It has to exist before
    // setGameMusic() asks for the track.
    TestEnvironment::writeFile(run.app + "/sound/bgmusic/bgMusic_Openning.mp3", "track");
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    AppLifecycle &life = AppLifecycle::instance();
    life.simulateApplicationState(Qt::ApplicationActive);
    QCOMPARE(life.isKeptAwake(), phone);
    GlobalConstant::setGameMusic(0);
    Clock::instance().advance(10);
    GameMusic *music = GlobalConstant::myGameMusic;
    QVERIFY(music);
    QCOMPARE(music->state(), GameMusic::State::Playing);
    // The count tells a restart from a plain resume, since the state is Playing in both cases. A
    // phone must add one start on its return, and a desktop none.
    const int starts = music->startCount();

    life.simulateApplicationState(Qt::ApplicationSuspended);
    QCOMPARE(music->state(), phone ? GameMusic::State::Paused : GameMusic::State::Playing);
    QVERIFY(!life.isKeptAwake());
    life.simulateApplicationState(Qt::ApplicationActive);
    QCOMPARE(music->state(), GameMusic::State::Playing);
    QCOMPARE(music->startCount(), phone ? starts + 1 : starts);
    QCOMPARE(life.isKeptAwake(), phone);
    // Without music only the device changes.
    GlobalConstant::closeGameMusic();
    life.simulateApplicationState(Qt::ApplicationInactive);
    QVERIFY(!life.isKeptAwake());
    life.simulateApplicationState(Qt::ApplicationActive);
    QCOMPARE(life.isKeptAwake(), phone);
}

QTEST_MAIN(tst_Game)
#include "tst_Game.moc"

// The back key and the right button on the stage window itself: while a busy overlay shows
// they do nothing at all (no exit question, nothing closes), whether or not the hub still
// holds the overlay; the right button never reaches what lies under the pointer.
void tst_Game::backKeyWhileBusy_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("hubHoldsIt");
    QTest::newRow("Escape, the saving overlay") << true << true;
    QTest::newRow("right button, the saving overlay") << false << true;
    // Here the hub's reference is cleared while the overlay still stands on the stage, so the
    // block cannot rest on myLoadingMC alone.
    QTest::newRow("Escape, an overlay the hub forgot") << true << false;
}
void tst_Game::backKeyWhileBusy()
{
    QFETCH(bool, escape);
    QFETCH(bool, hubHoldsIt);
    Run run;
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    // The events go to the real stage window, so its key and mouse handling is tested too.
    // backAction() calls doBackAction() directly and passes that by.
    StageWindow *stage = GlobalConstant::myStage;
    QVERIFY(stage);
    auto *win = new AlertWin(GlobalConstant::winContainer, "窗口");
    GlobalConstant::setLoadingText("正在保存...");
    // The test keeps its own guarded pointer, because one row clears the hub's and the overlay
    // must still be checked and removed later.
    QPointer<QQuickItem> overlay = GlobalConstant::myLoadingMC.data();
    if (!hubHoldsIt)
        GlobalConstant::myLoadingMC = nullptr;
    Clock::instance().advance(1000);
    const auto back = [&] {
        if (escape)
            QTest::keyClick(stage, Qt::Key_Escape);
        else
            QTest::mouseClick(stage, Qt::RightButton, {}, QPoint(stage->width() / 2, stage->height() / 2));
    };
    back();
    QCOMPARE(ShellFixture::childCount(GlobalConstant::infoContainer), 0);
    // The window below must keep its parent: a blocked press may neither close it nor open the
    // exit question.
    QCOMPARE(win->parentItem(), GlobalConstant::winContainer.data());
    QVERIFY(overlay && overlay->parentItem());
    // Once the work ends, the same key closes the window, then asks before leaving.
    overlay->setParentItem(nullptr);
    GlobalConstant::myLoadingMC = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Three presses give three results: the first, under the overlay, did nothing, this one closes
    // the window, and the next opens the exit question. None of them ends the program.
    back();
    QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 0);
    back();
    auto *question = qobject_cast<ConfirmWin *>(ShellFixture::shownMessage());
    QVERIFY(question);
    QCOMPARE(question->content(), QString("亲~，你就这样离开我很心疼的哦~"));
    QCOMPARE(run.exits, 0);
}

// A pick list such as "拥有兵种": the right button over a row and Escape are the back key,
// never a pick: they close a closable list with an empty pick and leave one that may not be
// closed; a left click on the row picks it.
void tst_Game::backKeyOnAPickList_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("closable");
    QTest::newRow("right button, closable") << false << true;
    QTest::newRow("Escape, closable") << true << true;
    QTest::newRow("right button, not closable") << false << false;
    QTest::newRow("Escape, not closable") << true << false;
}
void tst_Game::backKeyOnAPickList()
{
    QFETCH(bool, escape);
    QFETCH(bool, closable);
    Run run;
    startGame(run);
    QVERIFY(runUntil(run.game, Game::Phase::Splashes));
    StageWindow *stage = GlobalConstant::myStage;
    // Each callback adds one entry, so a close with an empty pick (one empty list) can be told
    // from no callback at all (an empty picks).
    QList<QVariantList> picks;
    const QVariantList items = {QVariantMap{{"name", "步兵"}, {"id", 1}}, QVariantMap{{"name", "骑兵"}, {"id", 2}}};
    QPointer<SelectItem2MapWin> list = new SelectItem2MapWin(GlobalConstant::winContainer, "拥有兵种", items,
                                                             [&](const QVariantList &l) { picks << l; }, closable);
    Clock::instance().advance(1000);
    QVERIFY(list->row(0));
    // Computed once while the row exists and used by both mouse buttons, so right and left click
    // hit the same spot.
    const QPoint row = list->row(0)->mapToScene(QPointF(350, 35)).toPoint();
    if (escape)
        QTest::keyClick(stage, Qt::Key_Escape);
    else
        QTest::mouseClick(stage, Qt::RightButton, {}, row);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (closable) {
        // The closed list may already be deleted or only detached from its layer, and either
        // counts as closed.
        QVERIFY(!list || !list->parentItem());
        QCOMPARE(picks, QList<QVariantList>{QVariantList{}});
        return;
    }
    QVERIFY(list && list->parentItem());
    QVERIFY(picks.isEmpty());
    Clock::instance().advance(1000);
    // The left click at the same point picks the first row, id 1. This shows that the point really
    // lies on a row, so the right click before it was refused and did not simply miss.
    QTest::mouseClick(stage, Qt::LeftButton, {}, row);
    QCOMPARE(picks.size(), 1);
    QCOMPARE(picks.first().value(0).toMap().value("id").toInt(), 1);
}
