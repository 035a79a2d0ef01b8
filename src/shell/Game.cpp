/*
 * Takes the program from the preloader to the first splash as a chain of steps, each calling the
 * next. A frame timer compiles one layout per tick; onEnterFrame then stops it and runs stage
 * set-up, data folder, fonts and game data. The game-data step may wait for a FolderCopy or for
 * the player's answer, and its successful routes end in initGame. Failures end in fatal, whose
 * message closes the program. The steps share their results through GlobalConstant, so order
 * matters: platform and window mode are set before the stage is sized, and the layers are built
 * before the first step that can show a message.
 */
#include "Game.h"

#include "AppLifecycle.h"
#include "AppPaths.h"
#include "DisplayTree.h"
#include "GameWin.h"
#include "FolderCopy.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "InputGuard.h"
#include "Member.h"
#include "media/GameMusic.h"
#include "net/DownloadFile.h"
#include "SkinFactory.h"
#include "StageWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSysInfo>

namespace {
const QString kPreloader = QStringLiteral("swfs/main/preloader");
const QString kUpdateQuestion = QStringLiteral(
    "检测有新版本内容需要更新文件，是否更新？（注意，此更新不会覆盖新建人物和现有存档数据。如有需要，可使用网络存档功能。）");
const QString kExitQuestion = QStringLiteral("亲~，你就这样离开我很心疼的哦~");
const QString kPermissionFail = QStringLiteral("读写权限获取失败，游戏被逼关闭。如有问题，请联系管理员。");
const QString kFontFail = QStringLiteral("缺失字体文件，请重新安装游戏。");
const QString kDataFail = QStringLiteral("初始化游戏数据出错，游戏被逼关闭。如有问题，请联系管理员。");
// Integer division gives 41 ms, a little over 24 ticks a second.
constexpr int kFrameMs = 1000 / 24;
}

Game::Game(StageWindow *stage, QObject *parent) : QObject(parent), m_stage(stage)
{
    // A stage passed in stays the caller's; one made here is deleted by the destructor.
    if (!m_stage) {
        m_stage = new StageWindow();
        m_ownsStage = true;
    }
    m_exitHandler = [] { QCoreApplication::exit(0); };
}

Game::~Game()
{
    // m_stage is a QPointer, so a stage already destroyed elsewhere reads as null and is not
    // deleted twice.
    if (m_ownsStage && m_stage)
        delete m_stage;
}

QString Game::installMarkName()
{
    return QStringLiteral(".installed");
}

void Game::setPhase(Phase p)
{
    // Setting the current phase again emits nothing, so listeners hear only of changes. The new
    // value is stored before the signal, and a slot that calls phase() sees it.
    if (m_phase == p)
        return;
    m_phase = p;
    emit phaseChanged(p);
}

QString Game::preloaderText() const
{
    return txtLoading ? txtLoading->property("text").toString() : QString();
}

// ---- construction and preloader ----

void Game::start()
{
    // A part that a skin lacks is written to the error log (once per skin and part).
    DisplayTree::setMissingPartReporter([](const QString &line) { GlobalConstant::Log(line); });
    // The stage draws from its top-left corner and the program scales its own content.
    m_stage->resize(GlobalConstant::MAIN_WIDTH_PC_BIG, GlobalConstant::MAIN_HEIGHT_PC_BIG);
    const QString preloaderFile = GlobalConstant::getFilePath2(kPreloader + QStringLiteral(".qml"));
    // Start-up goes on without a preloader skin, which is why later uses of m_preloader and
    // txtLoading test for null.
    if (!preloaderFile.isEmpty())
        m_preloader = SkinFactory::create(preloaderFile, m_stage->stageRoot());
    if (m_preloader) {
        txtLoading = DisplayTree::part(m_preloader, QStringLiteral("txtLoading"));
        m_preloader->setSize(m_stage->size());
        // The preloader is the context object, so the connection ends with it. The null test
        // covers the time between onEnterFrame clearing the pointer and the deferred deletion.
        connect(m_stage, &StageWindow::stageResized, m_preloader, [this](int w, int h) {
            if (m_preloader)
                m_preloader->setSize(QSizeF(w, h));
        });
    }
    m_stage->show();

    // The program's own layouts are what the preloader waits for.
    const QString main = AppPaths::appDir() + QStringLiteral("/asset/swfs/");
    for (const QString &folder : {QStringLiteral("main"), QStringLiteral("win")}) {
        QDirIterator it(main + folder, {QStringLiteral("*.qml")}, QDir::Files);
        while (it.hasNext()) {
            const QString f = it.next();
            m_preloadFiles.append(f);
            // The total is in bytes, so a large layout moves the percentage further than a small
            // one.
            m_preloadTotal += QFileInfo(f).size();
        }
    }
    // Directory iteration promises no order; sorting makes the layouts compile in the same order
    // on each start.
    m_preloadFiles.sort();

    m_frameTimer = new GameTimer(kFrameMs, false, this);
    connect(m_frameTimer, &GameTimer::timeout, this, [this] {
        if (!m_mainLoaded)
            loadProgress();
        else
            onEnterFrame();
    });
    m_frameTimer->start();
    // The first layout is compiled at once instead of waiting for the first tick.
    loadProgress();
}

void Game::loadProgress()
{
    // One layout per call keeps the event loop running between files, so the window can redraw the
    // percentage.
    if (!m_preloadFiles.isEmpty()) {
        const QString f = m_preloadFiles.takeFirst();
        // Compiling a layout once keeps it in the engine for every later use.
        QQmlComponent component(SkinFactory::engine(), QUrl::fromLocalFile(f));
        m_preloadDone += QFileInfo(f).size();
    }
    // For example, 300 of 1200 bytes gives 25, and fractions are cut off. With nothing to load the
    // answer is 100, which also avoids dividing by zero.
    const int percent = m_preloadTotal > 0 ? int(double(m_preloadDone) / double(m_preloadTotal) * 100) : 100;
    if (txtLoading)
        txtLoading->setProperty("text", QStringLiteral("游戏载入中...") + QString::number(percent) + '%');
    // The flag is acted on at the next tick, which goes to onEnterFrame, so the final percentage
    // can still be drawn.
    if (m_preloadFiles.isEmpty())
        m_mainLoaded = true; // the main clip moves on to its second frame
}

void Game::onEnterFrame()
{
    // Stopped first, because the steps below must run once and no longer depend on ticks.
    m_frameTimer->stop();
    setPhase(Phase::StageSetUp);
    if (m_preloader) {
        // Losing its parent item takes the preloader off the screen now, while the deletion waits
        // for the event loop. txtLoading is a part of it, so both pointers are cleared together.
        m_preloader->setParentItem(nullptr);
        m_preloader->deleteLater();
        m_preloader = nullptr;
        txtLoading = nullptr;
    }
    initStage();
    initFilePermission();
}

// ---- stage set-up ----

void Game::initStage()
{
    new Member();
    getOS();
    getWindowMode();
    GlobalConstant::myStage = m_stage;

    StageWindow *stage = m_stage;
    connect(stage, &StageWindow::stageResized, this, [](int w, int h) {
        // A report of the size already in force is ignored, so the windows are not laid out again
        // for nothing.
        if (w == GlobalConstant::myStageWidth && h == GlobalConstant::myStageHeight)
            return;
        // The new size and scale must be in place before the refresh, because GameWin computes its
        // layout from them.
        GlobalConstant::applyStageSize(w, h);
        GlobalConstant::refreshWindowsSize();
    });

    if (GlobalConstant::isPhone()) {
        if (GlobalConstant::WindowMode > 0) {
            GlobalConstant::setFullScreen();
        } else {
            // The turn to the device's default orientation arrives as one change event.
            GameTimer::singleShot(0, this, [this] { onOrientationChange(); });
        }
        AppLifecycle &life = AppLifecycle::instance();
        connect(&life, &AppLifecycle::activated, this, &Game::onStageActivateHandle);
        connect(&life, &AppLifecycle::deactivated, this, &Game::onStageDeactivateHandle);
        // In front from the start: awake from the start.
        if (life.isActive())
            onStageActivateHandle();
        if (GlobalConstant::myOS == GlobalConstant::OS_ANDROID)
            connect(stage, &StageWindow::backKeyPressed, this, &Game::doBackAction);
    } else {
        if (GlobalConstant::WindowMode == 1)
            GlobalConstant::setBigWindow();
        else if (GlobalConstant::WindowMode == 2)
            GlobalConstant::setSmallWindow();
        else
            GlobalConstant::setFullScreen();
        // On desktops the Escape key is a back key too, and so is the right button (the stage
        // turns it into the back key).
        connect(stage, &StageWindow::backKeyPressed, this, &Game::doBackAction);
    }
    connect(stage, &StageWindow::stagePressed, this, [] { GlobalConstant::gc(); });

    QQuickItem *root = buildLayers(stage->stageRoot());
    root->setSize(QSizeF(GlobalConstant::myStageWidth, GlobalConstant::myStageHeight));
}

QString Game::platformDescription()
{
    // Tests of the touch paths force a phone platform.
    const QByteArray forced = qgetenv("KELVANOR_FORCE_OS").toUpper();
    // The value was upper-cased above, so it matches in any letter case. Any other value falls
    // through to the real system.
    if (forced == "ANDROID")
        return QStringLiteral("ANDROID 14");
    if (forced == "IOS")
        return QStringLiteral("IPHONE OS 17");
    return QSysInfo::kernelType() + ' ' + QSysInfo::prettyProductName();
}

QString Game::osFromDescription(const QString &upper)
{
    // The phone names are tested before the desktop ones because a description can hold both:
    // "LINUX ANDROID 14" must give Android, not Linux.
    if (upper.contains(QStringLiteral("IPHONE")) || upper.contains(QStringLiteral("IPAD")))
        return GlobalConstant::OS_IOS;
    if (upper.contains(QStringLiteral("ANDROID")))
        return GlobalConstant::OS_ANDROID;
    // A Linux desktop is a desktop.
    if (upper.contains(QStringLiteral("LINUX")))
        return GlobalConstant::OS_LINUX;
    if (upper.contains(QStringLiteral("MAC")))
        return GlobalConstant::OS_MAC;
    if (upper.contains(QStringLiteral("WINDOWS")))
        return GlobalConstant::OS_WINDOWS;
    // An unknown system is treated as a desktop.
    return GlobalConstant::OS_MAC;
}

void Game::getOS()
{
    // Upper-cased here because osFromDescription compares with capitals only.
    GlobalConstant::myOSAll = platformDescription().toUpper();
    GlobalConstant::myOS = osFromDescription(GlobalConstant::myOSAll);
}

void Game::getWindowMode()
{
    GlobalConstant::WindowMode = Member::readWindowMode();
}

void Game::onOrientationChange()
{
    if (!m_stage)
        return;
    const QSize visible = m_stage->screenVisibleSize();
    // Works from the longer and shorter side, so it does not matter how the device is held. A
    // visible area of 2400 x 1080 becomes 1080 x 2400 when WindowMode is 0, and stays 2400 x 1080
    // when it is above 0.
    const int larger = std::max(visible.width(), visible.height());
    const int smaller = std::min(visible.width(), visible.height());
    const bool landscape = GlobalConstant::WindowMode > 0;
    const int w = landscape ? larger : smaller;
    const int h = landscape ? smaller : larger;
    m_stage->resize(w, h);
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::refreshWindowsSize();
}

void Game::onStageActivateHandle()
{
    AppLifecycle::instance().setKeepAwake(true);
    // The music and the hook may not be set yet, since initStage calls this directly when the
    // application is already in front.
    if (GlobalConstant::myGameMusic)
        GlobalConstant::myGameMusic->setMusicResume();
    if (GlobalConstant::onApplicationActive)
        GlobalConstant::onApplicationActive(true);
}

void Game::onStageDeactivateHandle()
{
    AppLifecycle::instance().setKeepAwake(false);
    if (GlobalConstant::myGameMusic)
        GlobalConstant::myGameMusic->setMusicPause();
    if (GlobalConstant::onApplicationActive)
        GlobalConstant::onApplicationActive(false);
}

// ---- permission, fonts, game data ----

void Game::initFilePermission()
{
    setPhase(Phase::Permission);
    GlobalConstant::myDatabasePath = AppPaths::dataRoot();
    // mkpath also succeeds when the folder already exists, so this fails only for an empty or
    // unusable path.
    if (GlobalConstant::myDatabasePath.isEmpty() || !QDir().mkpath(GlobalConstant::myDatabasePath)) {
        getFilePermissionFail();
        return;
    }
    // A settings store set aside at the first step is told now that the log has its place.
    if (GlobalConstant::myMember && !GlobalConstant::myMember->storeProblem().isEmpty())
        GlobalConstant::Log(GlobalConstant::myMember->storeProblem());
    // A desktop has no storage permission to ask for: file access is granted.
    getFont();
}

void Game::getFilePermissionFail()
{
    // The overlay goes first: while it is up, backToTopmost swallows the back key and the message
    // could not receive it.
    GlobalConstant::closeLoading();
    fatal(kPermissionFail);
}

void Game::getFont()
{
    setPhase(Phase::Fonts);
    GlobalConstant::myFont_Default.clear();
    // Stays true only when HEI_SIMPLIFIED is not among the installed families.
    GlobalConstant::IS_HEI_SIMPLIFIED = true;
    // Read before the shipped font is added, so the list holds what was available without it.
    const QStringList families = QFontDatabase::families();
    if (!families.isEmpty())
        GlobalConstant::myFont_Default = families.first();
    if (families.contains(GlobalConstant::HEI_SIMPLIFIED))
        GlobalConstant::IS_HEI_SIMPLIFIED = false;
    GlobalConstant::setLoadingText(QStringLiteral("获取字体文件"));

    const QString fontFile = AppPaths::appDir() + '/' + GlobalConstant::URL_FONT;
    // addApplicationFont also answers -1 on failure, so a missing file and an unreadable one take
    // the same path below.
    const int id = QFileInfo(fontFile).isFile() ? QFontDatabase::addApplicationFont(fontFile) : -1;
    const QStringList embedded = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (embedded.isEmpty()) {
        GlobalConstant::Log(QStringLiteral("font file missing or unreadable: ") + GlobalConstant::URL_FONT);
        fatal(kFontFail);
        GlobalConstant::closeLoading();
        return;
    }
    GlobalConstant::myFont_LiBian = embedded.first();
    // Text that asks for the interface font is drawn from the shipped copy.
    QFont::insertSubstitution(GlobalConstant::HEI_SIMPLIFIED, GlobalConstant::myFont_LiBian);
    QFont appFont(GlobalConstant::myFont_LiBian);
    // Becomes the default for text that names no font of its own.
    QGuiApplication::setFont(appFont);
    GlobalConstant::closeLoading();
    initFiles();
}

QString Game::installedDataFolder() const
{
    return GlobalConstant::myDatabasePath + '/' + GlobalConstant::myGameDataFolder;
}

void Game::initFiles()
{
    if (GlobalConstant::myDatabasePath.isEmpty())
        return;
    setPhase(Phase::GameData);
    // cleanPath drops doubled and trailing separators, so the mark's path is formed the same way
    // here and in updateLocalVersion.
    const QString installed = QDir::cleanPath(installedDataFolder());
    const QString mark = installed + '/' + installMarkName();
    QFile markFile(mark);
    // Complete means that the folder exists and its mark has text in it. A mark left empty by a
    // broken write counts as unfinished.
    const bool complete = QFileInfo(installed).isDir() && markFile.open(QIODevice::ReadOnly)
        && !markFile.readAll().trimmed().isEmpty();
    // Closed before a new install, which writes this same file.
    markFile.close();
    if (!complete) {
        // Missing, or left behind by an interrupted install: install afresh.
        updateLocalVersion();
        return;
    }
    if (GlobalConstant::compareVersion(GlobalConstant::myMember->nVersion, GlobalConstant::getGameVersion()) > 0) {
        // Start-up waits here for the answer. "Yes" replaces one file rather than the whole
        // folder; "no" goes straight on and leaves nVersion as it was, so the question can come up
        // again at a later start.
        GlobalConstant::addInformationWin(2, kUpdateQuestion, false, QString(),
                                          [this] { updateLocalVersion2(); }, [this] { initGame(); });
        return;
    }
    initGame();
}

void Game::updateLocalVersion()
{
    const QString source = AppPaths::appDir() + '/' + GlobalConstant::myGameDataFolder2;
    const QString target = QDir::cleanPath(installedDataFolder());
    if (!QFileInfo(source).isDir()) {
        GlobalConstant::Log(QStringLiteral("shipped game data missing: ") + GlobalConstant::myGameDataFolder2);
        initGameFileFail();
        return;
    }
    GlobalConstant::setLoadingText(QStringLiteral("初始化游戏数据"));
    // Deleting null does nothing. An earlier copy goes at once together with its connections, so
    // it cannot report into this run.
    delete m_copy;
    m_copy = new FolderCopy(this);
    connect(m_copy, &FolderCopy::finished, this, [this, target] {
        // The mark says the install finished; without it the folder counts as missing.
        QFile mark(target + '/' + installMarkName());
        // Zero bytes written counts as failure too, because initFiles would read an empty mark as
        // an unfinished install.
        if (!mark.open(QIODevice::WriteOnly) || mark.write(GlobalConstant::getGameVersion().toUtf8()) <= 0) {
            onFileCopyErrorHandle(QStringLiteral("cannot write the install mark"));
            return;
        }
        // Closing flushes the mark to the file before start-up goes on.
        mark.close();
        onFileCopyCompleteHandle();
    });
    connect(m_copy, &FolderCopy::failed, this, &Game::onFileCopyErrorHandle);
    // Only the folder install has a progress timer, which is why endCopy tests nTimer.
    nTimer = new GameTimer(100, false, this);
    connect(nTimer, &GameTimer::timeout, this, &Game::onCopyTimerHandle);
    nTimer->start();
    // Started after the signals are connected, so a result reported at once is not lost.
    m_copy->startFolder(source, target);
}

void Game::onCopyTimerHandle()
{
    if (!m_copy)
        return;
    const int sourceCount = FolderCopy::countEntries(AppPaths::appDir() + '/' + GlobalConstant::myGameDataFolder2);
    // Counts the staging folder rather than the target, since that is where the copy in progress
    // puts its entries.
    const int targetCount = FolderCopy::countEntries(m_copy->stagingPath());
    // Progress goes by number of entries, not bytes: 150 of 600 shows 25%. An empty source shows 0
    // instead of dividing by zero.
    const int percent = sourceCount > 0 ? int(double(targetCount) / double(sourceCount) * 100) : 0;
    GlobalConstant::setLoadingText(QStringLiteral("初始化游戏数据...") + QString::number(percent) + '%');
}

void Game::updateLocalVersion2()
{
    const QString source = AppPaths::appDir() + '/' + GlobalConstant::myGameDataFolder4;
    const QString target = GlobalConstant::myDatabasePath + '/' + GlobalConstant::myGameDataFolder3;
    if (!QFileInfo(source).isFile()) {
        GlobalConstant::Log(QStringLiteral("shipped scenario list missing: ") + GlobalConstant::myGameDataFolder4);
        initGameFileFail();
        return;
    }
    GlobalConstant::setLoadingText(QStringLiteral("初始化游戏数据"));
    delete m_copy;
    m_copy = new FolderCopy(this);
    connect(m_copy, &FolderCopy::finished, this, &Game::onFileCopyCompleteHandle);
    connect(m_copy, &FolderCopy::failed, this, &Game::onFileCopyErrorHandle);
    // A single file needs no progress timer; the loading text stays as set above.
    m_copy->startFile(source, target);
}

void Game::endCopy()
{
    if (nTimer) {
        nTimer->stop();
        nTimer->deleteLater();
        nTimer = nullptr;
    }
    GlobalConstant::closeLoading();
    if (m_copy) {
        // endCopy runs inside a signal sent by this very object, so deleting it directly would
        // destroy the sender in the middle of its call.
        m_copy->deleteLater();
        m_copy = nullptr;
    }
}

void Game::onFileCopyCompleteHandle()
{
    endCopy();
    Member *member = GlobalConstant::myMember;
    // The version is recorded only after a successful copy. A failed or interrupted one leaves the
    // old value, and nothing is saved when the value is already right.
    if (member && member->nVersion != GlobalConstant::getGameVersion()) {
        member->nVersion = GlobalConstant::getGameVersion();
        member->saveShareObject();
    }
    initGame();
}

void Game::onFileCopyErrorHandle(const QString &reason)
{
    endCopy();
    GlobalConstant::Log(QStringLiteral("game data install failed: ") + reason);
    initGameFileFail();
}

void Game::initGameFileFail()
{
    GlobalConstant::closeLoading();
    fatal(kDataFail);
}

void Game::fatal(const QString &message)
{
    setPhase(Phase::Fatal);
    // A kind-1 message runs its action when it leaves the display, so the program ends however the
    // message is closed.
    GlobalConstant::addInformationWin(1, message, false, QString(), [this] { exitApplication(); });
}

void Game::initGame()
{
    // A download cut off by the end of the program leaves its temporary in the save folder.
    DownloadFile::removeLeftovers(GlobalConstant::myDatabasePath + QLatin1Char('/') + GlobalConstant::mySaveFolderPath);
    setPhase(Phase::Splashes);
    GlobalConstant::startSplash();
}

// ---- back action and exit ----

void Game::doBackAction()
{
    // While preloading, the layers have not been built; after the end there is nothing left to go
    // back from.
    if (m_phase == Phase::Preloading || m_phase == Phase::Ended)
        return;
    if (backToTopmost())
        return;
    // Tested after backToTopmost, so an open window still receives the key while one of these
    // flags is set. What they hold back is the exit question, and only on phones.
    if (GlobalConstant::isPhone() && (GlobalConstant::myArmyMoveStatus || GlobalConstant::myActionStatus))
        return;
    // While this question is open it takes the back key itself, so pressing again does not stack a
    // second one.
    GlobalConstant::addInformationWin(2, kExitQuestion, false, QString(), [this] { exitApplication(); });
}

bool Game::backToTopmost()
{
    // A busy overlay swallows the back key: the one the hub holds, and anything else the
    // control layer shows.
    if (GlobalConstant::myLoadingMC)
        return true;
    if (GlobalConstant::ctrlContainer) {
        for (QQuickItem *c : GlobalConstant::ctrlContainer->childItems())
            if (c->isVisible())
                return true;
    }
    // Later siblings are drawn over earlier ones, so the last child is the one on top.
    auto topmost = [](QQuickItem *layer) -> QQuickItem * {
        if (!layer || layer->childItems().isEmpty())
            return nullptr;
        return layer->childItems().last();
    };
    auto answer = [](QQuickItem *item) {
        auto *win = qobject_cast<GameWin *>(item);
        // An item that is not a GameWin gets the Close rule, so win is never null in the Ask
        // branch. Keep matches neither branch: the window stays, yet the key is used up.
        const GameWin::BackRule rule = win ? win->backRule() : GameWin::BackRule::Close;
        // For a GameWin, losing its parent item is the whole close: itemChange sees it, runs the
        // window's removal work and schedules its deletion.
        if (rule == GameWin::BackRule::Close)
            item->setParentItem(nullptr);
        else if (rule == GameWin::BackRule::Ask)
            win->onBackKey();
    };
    // Messages come before windows, matching the drawing order, and one key press reaches one item
    // at most.
    for (QQuickItem *layer : {GlobalConstant::infoContainer, GlobalConstant::winContainer})
        if (QQuickItem *top = topmost(layer)) {
            answer(top);
            return true;
        }
    return false;
}

void Game::exitApplication()
{
    // Leaving during the preloader must not let another tick carry on with start-up.
    if (m_frameTimer)
        m_frameTimer->stop();
    // From here doBackAction ignores the back key. The phase is set before the signal and the
    // handler, so both find the program marked as ended.
    setPhase(Phase::Ended);
    emit exitRequested();
    // Comes last because it may end the program. The default only asks the event loop to leave
    // with code 0, so control still returns to the caller.
    if (m_exitHandler)
        m_exitHandler();
}

QQuickItem *Game::buildLayers(QQuickItem *parent)
{
    // The constructor's parent owns the item: root goes with parent, and the layers go with root.
    auto *root = new QQuickItem(parent);
    root->setObjectName(QStringLiteral("mainContainer"));
    root->setPosition(QPointF(0, 0));
    GlobalConstant::mainContainer = root;
    auto layer = [root](const char *name) {
        auto *c = new QQuickItem(root);
        c->setObjectName(QLatin1String(name));
        c->setPosition(QPointF(0, 0));
        return c;
    };
    // Creation order is drawing order, so messages lie over the overlay, which lies over the
    // windows, the opening and the map. Reordering these lines would change what covers what.
    GlobalConstant::objContainer = layer("objContainer");
    GlobalConstant::openningContainer = layer("openningContainer");
    GlobalConstant::winContainer = layer("winContainer");
    GlobalConstant::ctrlContainer = layer("ctrlContainer");
    GlobalConstant::infoContainer = layer("infoContainer");
    // Windows, messages and the overlay coming and going are what the input guard watches.
    if (InputGuard *guard = InputGuard::install(parent ? parent->window() : nullptr)) {
        // Runs once all five layers exist, so that none is left unwatched.
        for (QQuickItem *c : root->childItems())
            guard->watch(c);
    }
    return root;
}
