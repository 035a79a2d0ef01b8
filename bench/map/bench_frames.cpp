// Frame time and memory of the map on the software renderer, 1680 x 1050 (KL_BENCH_SIZE), over the large
// scenario with 200 city markers and 50 moving order models in view. A frame is everything
// the game thread does for it: the input events and timers of its 42 ms and the drawing
// (thread CPU time). Phases, each against the same window drawing one picture of the scene
// (the plain-stage reference, measured in the same run):
//   pan      the map follows a long drag (no release): pieces come into sight
//   drags    drags of 8 frames, each ended by a release (streaming, markers, landmarks)
//   zooms    one wheel notch every 4 frames, in and out over the whole range
//   models   two new orders with models appear every 4 frames (two old ones go)
// Then the resident memory after a tour of the whole map at the zoom limits and the start
// zoom, and a crowd of 1 000 markers and 200 models in view drawn while panning.
// Run it under Xvfb or offscreen (KL_BENCH_API=opengl: the OpenGL renderer, under Xvfb). KL_BENCH_FRAMES sets the frames per phase (240),
// KL_BENCH_ONLY=<phases, comma-separated> runs some (pan, drags, zooms, models, tour, crowd),
// KL_BENCH_LIVE=1 draws the ground live (no pieces), QT_SCALE_FACTOR=2 a HiDPI screen.
// KL_BENCH_SLOW=<ms> prints every frame slower than that, split into its parts. Each phase
// prints the game thread's CPU time and, below it, the wall time (its waits included).
// To see where the time goes: KL_BENCH_HIDE=<map layer names, comma-separated> hides whole
// layers (nMapContainer, nElementContainer, nCityContainer, nArmyContainer, ...).
#include "Action.h"
#include "AppPaths.h"
#include "CityItem.h"
#include "Clock.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "MapContainer.h"
#include "MapModel.h"
#include "MapViewCache.h"
#include "Member.h"
#include "MemoryRelease.h"
#include "PaintedTree.h"
#include "PictureItem.h"
#include "PictureMemory.h"
#include "SkinFactory.h"
#include "StoryInfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace {
MapViewCache *g_cache = nullptr;
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long statusKb(const char *key)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return 0;
}

// Wall time of every frame rendered (the game thread's waits included: a wait for pictures
// drawn on other threads is a frame the player sees late, though it costs the thread nothing).
std::vector<double> g_wall;

// Renders `frames` frames; each frame's time covers step(i) (events, timers) and the drawing.
std::vector<double> render(QQuickWindow &w, int frames, const std::function<void(int)> &step)
{
    std::vector<double> out;
    g_wall.clear();
    QElapsedTimer wall;
    for (int i = 0; i < frames; ++i) {
        wall.start();
        const double a = threadMs();
        const int d0 = g_cache ? g_cache->piecesDrawn() : 0;
        step(i);
        const double b = threadMs();
        const int d1 = g_cache ? g_cache->piecesDrawn() : 0;
        const QImage img = w.grabWindow();
        out.push_back(threadMs() - a);
        g_wall.push_back(double(wall.nsecsElapsed()) / 1e6);
        const int d2 = g_cache ? g_cache->piecesDrawn() : 0;
        if (qEnvironmentVariableIsSet("KL_BENCH_SLOW") && out.back() > qEnvironmentVariableIntValue("KL_BENCH_SLOW"))
            std::printf("    frame %d: %.1f ms in events and timers (%d pieces asked for), %.1f ms drawing (%d)\n", i, b - a,
                        d1 - d0, threadMs() - b, d2 - d1);
        if (img.isNull())
            break;
    }
    return out;
}

struct Phase
{
    const char *name;
    std::vector<double> frames;
    std::vector<double> wall;
};

void send(QQuickWindow &w, QEvent::Type type, QPointF p, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, p, p, w.mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}
} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // KL_BENCH_API=opengl: the OpenGL renderer instead (run it under Xvfb; a frame's drawing
    // then happens on the render thread, so the figures cover the game thread's part).
    const bool gl = qgetenv("KL_BENCH_API") == "opengl";
    QQuickWindow::setGraphicsApi(gl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    DisplayTypes::registerTypes();
    QTemporaryDir tmp;
    AppPaths::setAppDir(qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_APP_DIR)));
    AppPaths::setDataRoot(tmp.path());
    GlobalConstant::myDatabasePath = tmp.path();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    Clock::instance().useManualTime(0);
    Member member;
    GlobalConstant::myMember = &member;

    // KL_BENCH_SIZE=<w>x<h>: another stage size in logical pixels (a phone: 360x800 with
    // QT_SCALE_FACTOR=3).
    int stageW = 1680, stageH = 1050;
    if (const QStringList size = qEnvironmentVariable("KL_BENCH_SIZE").split('x'); size.size() == 2
        && size[0].toInt() > 0 && size[1].toInt() > 0) {
        stageW = size[0].toInt();
        stageH = size[1].toInt();
    }
    QQuickWindow window;
    window.resize(stageW, stageH);
    window.show();
    auto *root = new QQuickItem(window.contentItem());
    GlobalConstant::mainContainer = root;
    QPointer<QQuickItem> *layers[] = {&GlobalConstant::objContainer, &GlobalConstant::openningContainer,
                                      &GlobalConstant::winContainer, &GlobalConstant::ctrlContainer,
                                      &GlobalConstant::infoContainer};
    for (auto *l : layers)
        *l = new QQuickItem(root);
    GlobalConstant::applyStageSize(stageW, stageH);
    const long rssStart = statusKb("VmRSS:");

    StoryInfo story(QStringLiteral("game/s2.sqlite"));
    if (!story.isLoaded) {
        std::printf("the large scenario did not load: %s\n", qPrintable(story.loadError));
        return 1;
    }
    const long rssStory = statusKb("VmRSS:");
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID = story.nInfluenceID;
    GlobalConstant::isNewGame = false;
    story.nMapX = -2400;
    story.nMapY = -1600;
    auto *game = new MainGame(GlobalConstant::objContainer);
    GlobalConstant::myMainGame = game;
    g_cache = game->nViewCache;
    for (int i = 0; i < 200 && !game->isLoaded(); ++i)
        Clock::instance().advance(100);
    if (!game->isLoaded()) {
        std::printf("the map did not load\n");
        return 1;
    }
    for (QQuickItem *c : GlobalConstant::infoContainer->childItems())
        c->setParentItem(nullptr);
    for (QQuickItem *c : GlobalConstant::winContainer->childItems())
        c->setParentItem(nullptr);
    GlobalConstant::arrInformationWin.clear();
    game->setMapScale(1.0);
    // KL_BENCH_LIVE=1: the ground drawn live, without the pieces (to compare with).
    if (qEnvironmentVariableIsSet("KL_BENCH_LIVE"))
        game->nViewCache->setActive(false);

    // 200 markers and 50 models spread over the view (map pixels at zoom 1).
    const QPointF o = game->offset();
    const double vw = game->nScreenWidth, vh = game->nScreenHeight;
    const QList<RowRecordPtr> cities = story.getAllCity();
    auto addMarkers = [&](int count, QPointF origin) {
        for (int i = 0; i < count; ++i) {
            auto *holder = new QQuickItem(game->nCityContainer);
            auto *m = new CityItem(holder, cities.at(i % cities.size())->text("ID"));
            m->QQuickItem::setPosition(QPointF(-origin.x() + 60 + (i * 97) % int(vw - 120),
                                               -origin.y() + 80 + (i * 61) % int(vh - 160)));
            m->showItem();
        }
    };
    int shownMarkers = 0;
    for (CityItem *c : game->cityItemsInOrder())
        shownMarkers += c->isShown();
    addMarkers(std::max(0, 200 - shownMarkers), o);
    QStringList orders;
    int made = 0;
    auto addOrder = [&](QPointF origin) {
        QVariantList path;
        const int i = made++;
        for (int k = 0; k < 40; ++k)
            path.append(QVariantMap{{"position", 1}, {"number", 1}, {"type", 0},
                                    {"x", -origin.x() + 100 + (i * 37 + k * 23) % int(vw - 200)},
                                    {"y", -origin.y() + 100 + (i * 53 + k * 17) % int(vh - 200)}});
        Action a = Action::create("R1", 39, {{"influence", story.nInfluenceID}, {"mode", i % 3}, {"path", path}});
        a.addAction();
        game->addMapModel(GlobalConstant::getAction(a.ActionID()));
        orders.append(a.ActionID());
    };
    for (int i = 0; i < 50; ++i)
        addOrder(o);
    Clock::instance().advance(50);

    // The pointer rests in the middle of the screen (offscreen the platform puts it in the
    // corner, where it would scroll the map every half second).
    const QPointF middle(window.width() / 2.0, window.height() / 2.0);
    auto rest = [&] { send(window, QEvent::MouseMove, middle, Qt::NoButton); };
    const int FRAMES = qEnvironmentVariableIntValue("KL_BENCH_FRAMES") > 0 ? qEnvironmentVariableIntValue("KL_BENCH_FRAMES") : 240;
    const QByteArray hide = qgetenv("KL_BENCH_HIDE");
    for (const QByteArray &n : hide.split(','))
        if (QQuickItem *l = game->findChild<QQuickItem *>(QString::fromLatin1(n)))
            l->setVisible(false);
    // Models step a point every 12 frames (0.5 s slides at 24 frames a second).
    int frameNo = 0;
    auto tick = [&] {
        if (frameNo++ % 12 == 0)
            for (const QString &id : orders)
                if (const Action a = GlobalConstant::getAction(id))
                    game->refreshMapModel(a);
        Clock::instance().advance(42);
        QCoreApplication::processEvents();
        // What the running event loop does between frames (a bare processEvents leaves them).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The map as it stands two seconds after loading: the pieces around the view are made.
    render(window, 48, [&](int) {
        rest();
        tick();
    });

    std::vector<Phase> phases;
    const QByteArray only = qgetenv("KL_BENCH_ONLY");
    auto wanted = [&](const char *name) { return only.isEmpty() || only.split(',').contains(name); };
    const int changesBefore = game->nViewCache->groundChanges(), aheadBefore = game->nViewCache->aheadDrawn();
    // A long drag one way, 3 logical pixels a frame, never released.
    int step = 0;
    if (wanted("pan")) phases.push_back({"pan", render(window, FRAMES, [&](int) {
                          rest();
                          game->nMainContainer->setX(o.x() - 3 * step++);
                          tick();
                      }), g_wall});
    std::printf("pan: ground changes %d, pieces drawn ahead %d\n", game->nViewCache->groundChanges() - changesBefore,
                game->nViewCache->aheadDrawn() - aheadBefore);
    game->setMapPosition(game->offset().x(), game->offset().y());
    render(window, 24, [&](int) { tick(); });
    // Drags of 8 frames by real pointer events, 40 stage pixels a frame, each released, then 4
    // frames at rest; the direction turns each drag, so the view wanders over new ground.
    const QPointF dirs[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, 1}};
    QPointF at = middle;
    if (wanted("drags")) phases.push_back({"drags", render(window, FRAMES, [&](int i) {
                          const int k = i % 12;
                          const QPointF d = dirs[(i / 12) % 6] * 40;
                          if (k == 0) {
                              at = middle;
                              send(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
                          } else if (k <= 8) {
                              at += d;
                              send(window, QEvent::MouseMove, at, Qt::LeftButton);
                              if (k == 8)
                                  send(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
                          } else {
                              rest();
                          }
                          tick();
                      }), g_wall});
    // One wheel notch every 4 frames, up to the nearest limit and back.
    int notch = 120;
    if (wanted("zooms")) phases.push_back({"zooms", render(window, FRAMES, [&](int i) {
                          rest();
                          if (i % 4 == 0) {
                              if (game->MapScale() >= MainGame::MAX_SCALE - 1e-9)
                                  notch = -120;
                              else if (game->MapScale() <= MainGame::MIN_SCALE + 1e-9)
                                  notch = 120;
                              QWheelEvent e(middle, window.mapToGlobal(middle), QPoint(), QPoint(0, notch), Qt::NoButton,
                                            Qt::NoModifier, Qt::NoScrollPhase, false);
                              QCoreApplication::sendEvent(&window, &e);
                          }
                          tick();
                      }), g_wall});
    game->setMapScale(1.0);
    render(window, 24, [&](int) { tick(); });
    // New orders appear in view (as the attack decision and the move windows make them).
    if (wanted("models")) phases.push_back({"models", render(window, FRAMES, [&](int i) {
                          rest();
                          if (i % 4 == 0) {
                              for (int k = 0; k < 2; ++k) {
                                  addOrder(game->offset() / game->MapScale());
                                  const QString old = orders.takeFirst();
                                  if (const Action a = GlobalConstant::getAction(old)) {
                                      game->deleteMapModel(a);
                                      a.deleteAction();
                                  }
                              }
                          }
                          tick();
                      }), g_wall});

    // The same scene as one picture: the plain stage.
    const QString shot = tmp.path() + QStringLiteral("/scene.png");
    window.grabWindow().save(shot);
    if (const QString keep = qEnvironmentVariable("KL_BENCH_SHOT"); !keep.isEmpty())
        window.grabWindow().save(keep);
    game->setVisible(false);
    QQuickItem *picture = SkinFactory::createInline("import QtQuick\nImage {}", GlobalConstant::objContainer);
    picture->setProperty("source", QUrl::fromLocalFile(shot));
    auto cached = [&](int i) {
        picture->setX(-(i % 80) * 3 * GlobalConstant::myScale);
        Clock::instance().advance(42);
        QCoreApplication::processEvents();
    };
    render(window, 10, cached);
    const std::vector<double> reference = render(window, FRAMES, cached);
    const std::vector<double> referenceWall = g_wall;
    delete picture;
    game->setVisible(true);

    const double r50 = quantile(reference, 0.5), r95 = quantile(reference, 0.95);
    std::printf("map frame, %s renderer, %d x %d at pixel ratio %g, %d frames a phase (200 markers, 50 moving models "
                "in view), map pieces %s\n",
                gl ? "OpenGL" : "software", stageW, stageH, window.effectiveDevicePixelRatio(), FRAMES,
                game->nViewCache->isActive() ? "on" : "off (drawn live)");
    std::printf("  %-12s p50 %6.2f ms  p95 %6.2f ms  max %6.2f ms\n", "plain stage", r50, r95,
                *std::max_element(reference.begin(), reference.end()));
    std::printf("  %-12s wall time: p50 %6.2f ms  p95 %6.2f ms\n", "", quantile(referenceWall, 0.5), quantile(referenceWall, 0.95));
    for (const Phase &p : phases) {
        const double p50 = quantile(p.frames, 0.5), p95 = quantile(p.frames, 0.95);
        const double worst = p.frames.empty() ? 0 : *std::max_element(p.frames.begin(), p.frames.end());
        const long over = std::count_if(p.frames.begin(), p.frames.end(), [](double f) { return f > 33; });
        std::printf("  %-12s p50 %6.2f ms  p95 %6.2f ms  max %6.2f ms  frames over 33 ms %ld  ratio to plain p50 %.2f p95 %.2f\n",
                    p.name, p50, p95, worst, over, r50 > 0 ? p50 / r50 : 0.0, r95 > 0 ? p95 / r95 : 0.0);
        const long wallOver = std::count_if(p.wall.begin(), p.wall.end(), [](double f) { return f > 33; });
        std::printf("  %-12s wall time (waits included): p50 %6.2f ms  p95 %6.2f ms  max %6.2f ms  frames over 33 ms %ld\n", "",
                    quantile(p.wall, 0.5), quantile(p.wall, 0.95),
                    p.wall.empty() ? 0 : *std::max_element(p.wall.begin(), p.wall.end()), wallOver);
    }

    // A tour of the whole map at the zoom limits and the start zoom, a few frames at each
    // place; the resident memory after it.
    const long rssBeforeTour = statusKb("VmRSS:");
    std::vector<double> tour;
    const double mapW = double(story.nMapColumns) * story.nMapUnitWidth, mapH = double(story.nMapRows) * story.nMapUnitHeight;
    for (double z : {MainGame::MIN_SCALE, game->nOriginalScale, MainGame::MAX_SCALE}) {
        if (!wanted("tour"))
            break;
        game->setMapScale(z);
        std::printf("tour at zoom %.2f: resident %ld MB\n", z, statusKb("VmRSS:") / 1024);
        const double stepX = vw / z, stepY = vh / z;
        for (double y = stepY / 2; y < mapH + stepY / 2; y += stepY)
            for (double x = stepX / 2; x < mapW + stepX / 2; x += stepX) {
                // The jump is part of its frame (a minimap tap makes it in an event).
                const std::vector<double> f = render(window, 3, [&](int i) {
                    if (i == 0)
                        game->setMapPosition3(x, y);
                    tick();
                });
                tour.insert(tour.end(), f.begin(), f.end());
            }
    }
    render(window, 24, [&](int) { tick(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long rssTour = statusKb("VmRSS:"), peak = statusKb("VmHWM:");
    // The map at rest: the freed memory goes back to the system after a quiet second (at most
    // five seconds of game clock here, and two of real time for the release itself).
    const int releasesBefore = MemoryRelease::releases();
    auto residentAtRest = [](const std::function<void()> &step) {
        const int before = MemoryRelease::releases();
        for (int i = 0; i < 120 && MemoryRelease::releases() == before; ++i)
            step();
        QElapsedTimer releaseWait;
        releaseWait.start();
        while (MemoryRelease::isReleasing() && releaseWait.elapsed() < 2000)
            QThread::msleep(5);
        return statusKb("VmRSS:");
    };
    const long rssRest = residentAtRest([&] { render(window, 1, [&](int) { tick(); }); });
    // The frame that saw the release start still grabbed the window after it (the benchmark's
    // own picture of the screen, 28 MB at 3360 x 2100): with no grab since, a second release
    // gives that back too, as the game at rest (which grabs nothing) would hold.
    MemoryRelease::soon();
    const long rssRestNoGrab = residentAtRest(tick);
    if (!tour.empty())
    std::printf("  %-12s p50 %6.2f ms  p95 %6.2f ms  max %6.2f ms  (%zu frames, a jump to a new place each third)\n",
                "tour", quantile(tour, 0.5), quantile(tour, 0.95), *std::max_element(tour.begin(), tour.end()), tour.size());
    std::printf("resident memory: before the story %ld MB, with the story %ld MB, map and scene %ld MB, after the tour of "
                "the whole map %ld MB (decoded pictures %lld MB), peak %ld MB; at rest after it %ld MB (%s), with no grab of "
                "the benchmark's since %ld MB\n",
                rssStart / 1024, rssStory / 1024, rssBeforeTour / 1024, rssTour / 1024,
                (long long)(PictureItem::decodedBytes() >> 20), peak / 1024, rssRest / 1024,
                MemoryRelease::releases() > releasesBefore ? "freed memory returned" : "no release came", rssRestNoGrab / 1024);
    {
        // What holds it: the pieces on the screen (and the previous zoom's still standing in),
        // the pictures' own blocks (and the spare ones kept for the next pictures), the decoded
        // pictures, and what the C library holds.
        const MapViewCache *cache = game->nViewCache;
        const double piece = double(MapViewCache::PIECE) * MapViewCache::PIECE * 4 / (1 << 20);
        std::printf("  held at rest: pieces %d of %d px (%.0f MB), old pieces %d, pictures' own "
                    "blocks %lld MB (spare %lld MB), decoded pictures %lld MB",
                    cache->piecesHeld(), MapViewCache::PIECE, cache->piecesHeld() * piece, cache->oldPiecesHeld(),
                    (long long)(PictureMemory::heldBytes() >> 20),
                    (long long)(PictureMemory::spareBytes() >> 20), (long long)(PictureItem::decodedBytes() >> 20));
#if defined(__GLIBC__)
        const struct mallinfo2 m = mallinfo2();
        std::printf("; allocated %zu MB (in large blocks of their own %zu MB), kept free by the C library %zu MB",
                    (m.uordblks + m.hblkhd) >> 20, m.hblkhd >> 20, m.fordblks >> 20);
#endif
        std::printf("\n");
    }

    // A crowd: 1 000 markers and 200 models in view, panning.
    if (!wanted("crowd")) {
        delete game;
        return 0;
    }
    game->setMapScale(1.0);
    game->setMapPosition3(mapW / 2, mapH / 2);
    const QPointF c = game->offset();
    addMarkers(1000, c);
    while (orders.size() < 200)
        addOrder(c);
    render(window, 24, [&](int) { tick(); });
    step = 0;
    const std::vector<double> crowd = render(window, FRAMES / 2, [&](int) {
        game->nMainContainer->setX(c.x() - 3 * step++);
        tick();
    });
    std::printf("  %-12s p50 %6.2f ms  p95 %6.2f ms  max %6.2f ms  (1000 markers, 200 models, panning); resident %ld MB\n",
                "crowd", quantile(crowd, 0.5), quantile(crowd, 0.95), *std::max_element(crowd.begin(), crowd.end()),
                statusKb("VmRSS:") / 1024);
    GlobalConstant::myMainGame = nullptr;
    delete game;
    return 0;
}
