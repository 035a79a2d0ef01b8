/*
 * Builds a small running game around a real window and puts the global state back to a known start
 * for each test. The fixture owns the window, the member and the story, while GlobalConstant holds
 * plain pointers to the last two, so those pointers are set after creation and cleared before the
 * owner lets go. Mouse helpers send events to the window, and settle() drives the clock and the
 * event queue so that their delayed effects can be checked.
 */
#include "PlayerPace.h"
#include "StageFixture.h"

#include "Clock.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Member.h"
#include "StoryInfo.h"
#include "util/MultiLoader.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QtTest>

StageFixture::StageFixture(int w, int h)
{
    m_window = new QQuickWindow();
    m_window->resize(w, h);
    Game::buildLayers(m_window->contentItem());
    // Set after the layers are built, so that it stays null and messages wait in
    // arrInformationWin, where messages() reads them.
    GlobalConstant::infoContainer = nullptr;
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::myDatabasePath = m_env.dataRoot();
    GlobalConstant::arrInformationWin.clear();
    // A test may switch to another system; the next fixture starts from this one again.
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    GlobalConstant::InfluenceID.clear();
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMainGame = nullptr;
    // Portraits load through the asset loader, as at start-up.
    Hero::onLoadThumbIcon = [](QObject *holder, const QString &path, double x, double y, double w, double h) {
        // A holder that is not an item gets no portrait. The function captures nothing, so it
        // stays valid after this fixture is gone.
        if (auto *item = qobject_cast<QQuickItem *>(holder))
            new MultiLoader(path, item, x, y, w, h);
    };
    m_member = std::make_unique<Member>();
    GlobalConstant::myMember = m_member.get();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("the stage window was not exposed");
}

// The window goes first, while the story and the member its items may use are still alive. Each
// global pointer is then cleared before the object behind it is destroyed.
StageFixture::~StageFixture()
{
    GlobalConstant::arrInformationWin.clear();
    delete m_window;
    m_window = nullptr;
    MultiLoader::endGameCache();
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::InfluenceID.clear();
    m_story.reset();
    GlobalConstant::myMember = nullptr;
    m_member.reset();
    GlobalConstant::myDatabasePath.clear();
}

bool StageFixture::loadScenario(const QString &relative)
{
    // A scenario that was not built returns here, before the running game has been touched.
    if (!QFile::exists(TestEnvironment::appDir() + QStringLiteral("/asset/") + relative))
        return false;
    // The assignment below destroys the previous story, so the global pointer is dropped first. If
    // the new one does not load, it stays null.
    GlobalConstant::dataStoryInfo = nullptr;
    m_story = std::make_unique<StoryInfo>(relative);
    if (!m_story->isLoaded)
        return false;
    GlobalConstant::dataStoryInfo = m_story.get();
    GlobalConstant::InfluenceID = m_story->nInfluenceID;
    // Ended by endGameCache() in the destructor.
    MultiLoader::beginGameCache();
    return true;
}

bool StageFixture::saveAndReload()
{
    if (!m_story)
        return false;
    const QString path = GlobalConstant::getSavePath(QStringLiteral("catalog.sqlite"));
    int ok = 0, fail = 0;
    m_story->saveData(path, [&] { ++ok; }, [&](const QString &) { ++fail; });
    // Saving reports through callbacks, so the clock is driven until one of them has run or the
    // limit is reached. With neither called, ok is still 0 and the next line returns false, just
    // as after a failure.
    Clock::instance().advanceUntil([&] { return ok + fail > 0; }, 600000, 10);
    if (ok != 1)
        return false;
    GlobalConstant::dataStoryInfo = nullptr;
    m_story = std::make_unique<StoryInfo>(path);
    if (!m_story->isLoaded)
        return false;
    GlobalConstant::dataStoryInfo = m_story.get();
    return true;
}

void StageFixture::resize(int w, int h)
{
    m_window->resize(w, h);
    GlobalConstant::applyStageSize(w, h);
    // The windows are refreshed only after the new stage size is in place, since they lay
    // themselves out by it.
    GlobalConstant::refreshWindowsSize();
    settle();
}

void StageFixture::settle(int ms)
{
    // Three rounds let work that one round sets off finish in the next. With the default 20 each
    // round advances 20 / 3 + 1 = 7, so 21 in all; the + 1 keeps the clock moving even for ms = 0.
    // Deferred deletes are sent explicitly because processEvents() alone can leave objects passed
    // to deleteLater() waiting.
    for (int i = 0; i < 3; ++i) {
        Clock::instance().advance(ms / 3 + 1);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QPointF StageFixture::centre(QQuickItem *item)
{
    // A missing item gives a point outside the stage, so a click on it lands on nothing.
    if (!item)
        return QPointF(-1, -1);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void StageFixture::click(QQuickItem *item)
{
    click(centre(item));
}

void StageFixture::click(QPointF p)
{
    press(p);
    release(p);
}

void StageFixture::press(QPointF p)
{
    // Runs ahead of each simulated press, clicks included, because click() goes through press().
    PlayerPace::beforePress(m_window, p.toPoint());
    QTest::mousePress(m_window, Qt::LeftButton, {}, p.toPoint());
}

void StageFixture::move(QPointF p)
{
    QTest::mouseMove(m_window, p.toPoint());
}

void StageFixture::release(QPointF p)
{
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, p.toPoint());
}

QStringList StageFixture::messages()
{
    QStringList out;
    for (const InformationRequest &r : GlobalConstant::arrInformationWin)
        out.append(r.content);
    return out;
}

QStringList StageFixture::takeMessages()
{
    const QStringList out = messages();
    GlobalConstant::arrInformationWin.clear();
    return out;
}

QQuickItem *StageFixture::topWindow()
{
    if (!GlobalConstant::winContainer || GlobalConstant::winContainer->childItems().isEmpty())
        return nullptr;
    return GlobalConstant::winContainer->childItems().last();
}

int StageFixture::windowCount()
{
    return GlobalConstant::winContainer ? int(GlobalConstant::winContainer->childItems().size()) : 0;
}

void StageFixture::backKey()
{
    // With no window open only the settling is left to do.
    if (QQuickItem *top = topWindow())
        top->setParentItem(nullptr);
    settle();
}

bool StageFixture::shot(const QString &name)
{
    // The picture is always taken (it must draw); it is kept only with KELVANOR_SHOT_DIR set.
    const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
    const QImage img = m_window->grabWindow();
    // QImage takes the file format from the ending, so name has to carry one, as in
    // "fullkeyboard_landscape.png".
    return !img.isNull() && (dir.isEmpty() || img.save(dir + QLatin1Char('/') + name));
}
