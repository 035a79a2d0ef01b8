/*
 * Sets up the stage window and the globals that the game reads, loads a story into them, opens the
 * map screen and feeds it pointer and key input. The order is constructor, loadStory(), openMap();
 * openScenario() does the last two and then clears the windows. Game time is moved by hand through
 * Clock, which is why loading, clicks and drags advance it themselves. The globals point at the
 * member and story owned here, so two fixtures alive at once would overwrite each other's state.
 */
#include "PlayerPace.h"
#include "MapFixture.h"

#include "Clock.h"
#include "DisplayTypes.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "MapRegistration.h"
#include "Member.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"
#include "StageWindow.h"
#include "util/MultiLoader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

MapFixture::MapFixture(TestEnvironment &env, int stageWidth, int stageHeight) : m_env(env)
{
    StoryFixture::prepare(env);
    // The game's own stage: its input guard, and the right button as the back key.
    m_window = new StageWindow();
    m_window->resize(stageWidth, stageHeight);
    m_window->show();
    // Input reaches a window only once it is exposed (a busy machine takes a while).
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("MapFixture: the stage window was not exposed in time");
    Game::buildLayers(m_window->contentItem());
    GlobalConstant::applyStageSize(stageWidth, stageHeight);
    // Globals outlive a fixture, so whatever an earlier test in the same process left behind is
    // reset before the new member is put in.
    GlobalConstant::myLoadingMC = nullptr;
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMainGame = nullptr;
    GlobalConstant::myActionStatus = false;
    GlobalConstant::myArmyMoveStatus = false;
    GlobalConstant::isMovingSelection = false;
    m_member = std::make_unique<Member>();
    GlobalConstant::myMember = m_member.get();
    MapRegistration::install();
}

// The map screen goes first, while its window, story and member still exist. The globals are
// cleared next; the story and member themselves are freed only after this body, when nothing
// global points at them.
MapFixture::~MapFixture()
{
    closeMap();
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myLoadingMC = nullptr;
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMember = nullptr;
    delete m_window;
    m_window = nullptr;
    MultiLoader::endGameCache();
}

bool MapFixture::loadStory(const QString &path, bool newGame, const QString &influenceId)
{
    // Cleared before m_story is replaced, since that assignment frees the previous story and the
    // global would point at freed memory. After a failed load it stays null.
    GlobalConstant::dataStoryInfo = nullptr;
    m_story = std::make_unique<StoryInfo>(path);
    if (!m_story->isLoaded)
        return false;
    GlobalConstant::dataStoryInfo = m_story.get();
    GlobalConstant::InfluenceID = influenceId.isEmpty() ? m_story->nInfluenceID : influenceId;
    GlobalConstant::isNewGame = newGame;
    return true;
}

MainGame *MapFixture::openScenario(const QString &path)
{
    if (!loadStory(path, true))
        return nullptr;
    MainGame *game = openMap(true);
    closeAllWindows();
    return game;
}

MainGame *MapFixture::openMap(bool finish)
{
    m_game = qobject_cast<MainGame *>(WindowRegistry::open(QStringLiteral("MainGame"), {}, GlobalConstant::objContainer));
    // When loading does not finish the caller gets null, but m_game stays set so that closeMap()
    // can still take the screen down.
    if (finish && m_game && !finishLoading())
        return nullptr;
    return m_game;
}

bool MapFixture::finishLoading()
{
    // At most 600 steps of 100 ms, which is 60 s of game time; small steps let the loop stop soon
    // after the map is loaded.
    for (int i = 0; i < 600 && m_game && !m_game->isLoaded(); ++i)
        Clock::instance().advance(100);
    Clock::instance().advance(50);
    return m_game && m_game->isLoaded();
}

void MapFixture::resize(int w, int h)
{
    m_window->resize(w, h);
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::refreshWindowsSize();
}

void MapFixture::closeMap()
{
    if (!m_game)
        return;
    // The QPointer turns null if the screen has deleted itself by the time the deferred deletes
    // are sent, and the last delete then does nothing; otherwise it frees the screen.
    QPointer<MainGame> game(m_game);
    m_game = nullptr;
    GlobalConstant::clearContainer(); // the screen leaves and deletes itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete game.data();
}

// Needs an open map. With offset (-200, -100), map scale 0.5 and myScale 2, map point (1000, 600)
// gives ((-200 + 500) * 2, (-100 + 300) * 2) = (600, 400).
QPointF MapFixture::stagePointOf(double mapX, double mapY) const
{
    const double z = m_game->MapScale();
    const QPointF o = m_game->offset();
    return QPointF((o.x() + mapX * z) * GlobalConstant::myScale, (o.y() + mapY * z) * GlobalConstant::myScale);
}

void MapFixture::click(QPointF p, int holdMs)
{
    PlayerPace::beforePress(m_window, p.toPoint());
    QTest::mousePress(m_window, Qt::LeftButton, {}, p.toPoint());
    // The clock runs between press and release, so the game sees the button held for holdMs.
    Clock::instance().advance(holdMs);
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, p.toPoint());
}

void MapFixture::drag(QPointF from, QPointF to, int steps)
{
    PlayerPace::beforePress(m_window, from.toPoint());
    QTest::mousePress(m_window, Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= steps; ++i) {
        // Five steps from x = 0 to x = 100 move to 20, 40, 60, 80 and 100: the last move is
        // already at the release point.
        const QPointF p = from + (to - from) * (double(i) / steps);
        QTest::mouseMove(m_window, p.toPoint());
        Clock::instance().advance(20);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, to.toPoint());
}

void MapFixture::wheel(QPointF p, int angleDelta)
{
    QWheelEvent e(p, m_window->mapToGlobal(p), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &e);
}

void MapFixture::key(int qtKey)
{
    QTest::keyClick(m_window, Qt::Key(qtKey));
}

void MapFixture::hover(QPointF p)
{
    QTest::mouseMove(m_window, p.toPoint());
}

void MapFixture::closeAllWindows()
{
    for (QQuickItem *layer : {GlobalConstant::winContainer.data(), GlobalConstant::infoContainer.data()}) {
        if (!layer)
            continue;
        // childItems() returns its own list, so items can leave the layer during the loop.
        // Unparenting takes effect at once, while the deletion waits for the deferred events sent
        // below.
        for (QQuickItem *c : layer->childItems()) {
            c->setParentItem(nullptr);
            c->deleteLater();
        }
    }
    GlobalConstant::arrInformationWin.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int MapFixture::childCount(const char *layer)
{
    const QString name = QLatin1String(layer);
    QQuickItem *l = name == QLatin1String("win") ? GlobalConstant::winContainer.data()
                    : name == QLatin1String("info") ? GlobalConstant::infoContainer.data()
                    : name == QLatin1String("ctrl") ? GlobalConstant::ctrlContainer.data()
                                                   : GlobalConstant::objContainer.data();
    // -1 tells a missing layer from an empty one, which gives 0. A name other than win, info or
    // ctrl counts objContainer.
    return l ? int(l->childItems().size()) : -1;
}

QStringList MapFixture::messageTexts()
{
    QStringList out;
    for (const InformationRequest &r : GlobalConstant::arrInformationWin)
        out.append(r.content);
    return out;
}
