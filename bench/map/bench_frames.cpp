// Frame time of the map with 200 city markers and 50 moving order models in view, drawn by
// the software renderer while the map pans, against the same scene drawn as one cached
// picture in the same window. Prints p50/p95 per frame (thread CPU time), the frames a
// second they allow and the ratio. Run it under Xvfb or offscreen.
// To see where the time goes: KL_BENCH_HIDE=<map layer names, comma-separated> hides whole
// layers (nMapContainer, nElementContainer, nCityContainer, nArmyContainer, ...) and
// KL_BENCH_HIDE_PART=<marker parts> hides parts of every marker (flag, city_name, level).
#include "Action.h"
#include "AppPaths.h"
#include "CityItem.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "MapContainer.h"
#include "MapModel.h"
#include "MapViewCache.h"
#include "Member.h"
#include "SkinFactory.h"
#include "StoryInfo.h"

#include <QGuiApplication>
#include <QHoverEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

// Renders `frames` frames, calling step(i) before each; the wall time of each render.
std::vector<double> render(QQuickWindow &w, int frames, const std::function<void(int)> &step)
{
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) {
        step(i);
        // Thread CPU time: the software renderer draws on this thread, and a busy machine's
        // waiting is left out.
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        const QImage img = w.grabWindow();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        out.push_back(double(b.tv_sec - a.tv_sec) * 1e3 + double(b.tv_nsec - a.tv_nsec) / 1e6);
        if (img.isNull())
            break;
    }
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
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

    QQuickWindow window;
    window.resize(1680, 1050);
    window.show();
    auto *root = new QQuickItem(window.contentItem());
    GlobalConstant::mainContainer = root;
    QPointer<QQuickItem> *layers[] = {&GlobalConstant::objContainer, &GlobalConstant::openningContainer,
                                      &GlobalConstant::winContainer, &GlobalConstant::ctrlContainer,
                                      &GlobalConstant::infoContainer};
    for (auto *l : layers)
        *l = new QQuickItem(root);
    GlobalConstant::applyStageSize(1680, 1050);

    StoryInfo story(QStringLiteral("game/s2.sqlite"));
    if (!story.isLoaded) {
        std::printf("the large scenario did not load: %s\n", qPrintable(story.loadError));
        return 1;
    }
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID = story.nInfluenceID;
    GlobalConstant::isNewGame = false;
    story.nMapX = -2400;
    story.nMapY = -1600;
    auto *game = new MainGame(GlobalConstant::objContainer);
    GlobalConstant::myMainGame = game;
    for (int i = 0; i < 200 && !game->isLoaded(); ++i)
        Clock::instance().advance(100);
    for (QQuickItem *c : GlobalConstant::infoContainer->childItems())
        c->setParentItem(nullptr);
    GlobalConstant::arrInformationWin.clear();
    game->setMapScale(1.0);

    // 200 markers and 50 models spread over the view (map pixels at zoom 1).
    const QPointF o = game->offset();
    const double vw = game->nScreenWidth, vh = game->nScreenHeight;
    const QList<RowRecordPtr> cities = story.getAllCity();
    int shownMarkers = 0;
    for (CityItem *c : game->cityItemsInOrder())
        shownMarkers += c->isShown();
    for (int i = shownMarkers; i < 200; ++i) {
        auto *holder = new QQuickItem(game->nCityContainer);
        auto *m = new CityItem(holder, cities.at(i % cities.size())->text("ID"));
        m->QQuickItem::setPosition(QPointF(-o.x() + 60 + (i * 97) % int(vw - 120), -o.y() + 80 + (i * 61) % int(vh - 160)));
        m->showItem();
    }
    QStringList orders;
    for (int i = 0; i < 50; ++i) {
        QVariantList path;
        for (int k = 0; k < 40; ++k)
            path.append(QVariantMap{{"position", 1}, {"number", 1}, {"type", 0},
                                    {"x", -o.x() + 100 + (i * 37 + k * 23) % int(vw - 200)},
                                    {"y", -o.y() + 100 + (i * 53 + k * 17) % int(vh - 200)}});
        Action a = Action::create("R1", 39, {{"influence", story.nInfluenceID}, {"mode", i % 3}, {"path", path}});
        a.addAction();
        game->addMapModel(GlobalConstant::getAction(a.ActionID()));
        orders.append(a.ActionID());
    }
    Clock::instance().advance(50);

    // The pointer rests in the middle of the screen (offscreen the platform puts it in the
    // corner, where it would scroll the map every half second).
    const QPointF middle(window.width() / 2.0, window.height() / 2.0);
    auto rest = [&] {
        QHoverEvent e(QEvent::HoverMove, middle, window.mapToGlobal(middle), middle);
        QCoreApplication::sendEvent(game->nMainContainer, &e);
    };
    const int FRAMES = qEnvironmentVariableIntValue("KL_BENCH_FRAMES") > 0 ? qEnvironmentVariableIntValue("KL_BENCH_FRAMES") : 240;
    // The live scene, panning 3 logical pixels a frame one way (as a long drag does: no
    // streaming, new pieces of the still layers come into sight), models stepping a point
    // every 12 frames (0.5 s slides at 24 frames a second).
    int step = 0;
    auto live = [&](int i) {
        rest();
        game->nMainContainer->setX(o.x() - 3 * step++);
        if (i % 12 == 0)
            for (const QString &id : orders)
                if (const Action a = GlobalConstant::getAction(id))
                    game->refreshMapModel(a);
        Clock::instance().advance(42);
        QCoreApplication::processEvents();
    };
    const QByteArray hide = qgetenv("KL_BENCH_HIDE");
    for (const QByteArray &n : hide.split(','))
        if (QQuickItem *l = game->findChild<QQuickItem *>(QString::fromLatin1(n)))
            l->setVisible(false);
    const QByteArray hideParts = qgetenv("KL_BENCH_HIDE_PART");
    for (QQuickItem *holder : game->nCityContainer->childItems())
        for (QQuickItem *c : holder->childItems())
            if (auto *m = qobject_cast<CityItem *>(c); m && m->skin())
                for (const QByteArray &n : hideParts.split(','))
                    if (QQuickItem *p = DisplayTree::find(m->skin(), QString::fromLatin1(n)))
                        p->setVisible(false);
    // The map as it stands two seconds after loading: the pieces around the view are made.
    render(window, 48, [&](int) {
        rest();
        Clock::instance().advance(42);
        QCoreApplication::processEvents();
    });
    const int changesBefore = game->nViewCache->groundChanges(), aheadBefore = game->nViewCache->aheadDrawn();
    const std::vector<double> scene = render(window, FRAMES, live);
    std::printf("ground changes while panning: %d, pieces drawn ahead: %d\n", game->nViewCache->groundChanges() - changesBefore,
                game->nViewCache->aheadDrawn() - aheadBefore);

    // The same scene as one picture.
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

    const double p50 = quantile(scene, 0.5), p95 = quantile(scene, 0.95), r50 = quantile(reference, 0.5),
                 r95 = quantile(reference, 0.95);
    std::printf("map frame, software renderer, 1680 x 1050, %d frames panning (200 markers, 50 moving models in view)\n",
                FRAMES);
    const double worst = scene.empty() ? 0 : *std::max_element(scene.begin(), scene.end());
    std::printf("  scene:      p50 %6.2f ms  p95 %6.2f ms  (%.0f fps at p95)  slowest %6.2f ms (%.0f fps)\n", p50, p95,
                p95 > 0 ? 1000 / p95 : 0.0, worst, worst > 0 ? 1000 / worst : 0.0);
    std::printf("  one picture p50 %6.2f ms  p95 %6.2f ms  (%.0f fps at p95)\n", r50, r95, r95 > 0 ? 1000 / r95 : 0.0);
    std::printf("  ratio scene / picture: p50 %.2f  p95 %.2f\n", r50 > 0 ? p50 / r50 : 0.0, r95 > 0 ? p95 / r95 : 0.0);
    GlobalConstant::myMainGame = nullptr;
    delete game;
    return 0;
}
