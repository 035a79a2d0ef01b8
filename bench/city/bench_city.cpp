// The city screens over a large story (600 cities, 60 000 armies):
// - the army roster of one city holding 400 armies, and of an influence holding 2 000: time
//   until the first screen of rows is filled, against a plain read of the same rows;
// - a dismissal round trip in the city's roster (the question answered, the list gathered
//   and rebuilt), against the same plain read;
// - the political overview over a generated thumb map of 1 000 markers and 20 influences:
//   the map layer built (tint, boxes, flags) against loading the same movie untinted, a
//   rebuild after a resize against the first, and the frame time while zooming.
//
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software bench_city
#include "AppPaths.h"
#include "CityArmyWin.h"
#include "Clock.h"
#include "ConfirmWin.h"
#include "DisplayTypes.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "InfluenceArmyWin.h"
#include "InfluenceMapWin.h"
#include "LargeStory.h"
#include "StoryInfo.h"
#include "util/MultiLoader.h"
#include "util/RowList.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
double msOf(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// Lets loads land: the manual clock's timers and queued events.
void settle(int ms = 20)
{
    Clock::instance().advance(ms);
    QCoreApplication::processEvents();
}

double plainRead(StoryInfo &story, const QString &cityId, const QString &influenceId)
{
    double sum = 0;
    for (const RowRecordPtr &a : story.getAllArmy()) {
        if (!cityId.isEmpty() && a->text(QStringLiteral("Position")) != cityId)
            continue;
        const RowRecordPtr g = story.getArmyGroup(a->text(QStringLiteral("GroupID")));
        if (!g || g->text(QStringLiteral("InfluenceID")) != influenceId)
            continue;
        sum += a->text(QStringLiteral("Name")).size() + a->value(QStringLiteral("ArmyCount")).toDouble()
               + g->text(QStringLiteral("Name")).size() + g->value(QStringLiteral("ArmyMode")).toInt();
    }
    return sum;
}

// A thumb map of n markers in a grid, with an overlay per city in MainCity.
QString thumbMap(int n)
{
    QString q = QStringLiteral("import QtQuick\nimport Kelvanor 1.0\nItem {\n    width: 4000; height: 3000\n");
    for (int i = 1; i <= n; ++i)
        q += QStringLiteral("    Rectangle { objectName: \"CN%1\"; x: %2; y: %3; width: 90; height: 70; color: \"#cccccc\" }\n")
                 .arg(i).arg((i % 40) * 100).arg((i / 40) * 110);
    q += QStringLiteral("    Item {\n        objectName: \"MainCity\"\n");
    for (int i = 1; i <= n; ++i)
        q += QStringLiteral("        Movie { objectName: \"CN%1a\"; x: %2; y: %3; Frame { label: \"C0\"; Rectangle { width: 20; height: 12 } } }\n")
                 .arg(i).arg((i % 40) * 100 + 30).arg((i / 40) * 110 + 20);
    q += QStringLiteral("    }\n}\n");
    return q;
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    DisplayTypes::registerTypes();
    Clock::instance().useManualTime();
    LargeStory large;
    const QString built = qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_APP_DIR));
    // The application folder of this run: the built skins and a generated thumb map.
    QTemporaryDir appDir;
    QDirIterator it(built + QStringLiteral("/asset/swfs"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString to = appDir.path() + QLatin1Char('/') + QDir(built).relativeFilePath(f);
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::copy(f, to);
    }
    QFile thumb(appDir.path() + QStringLiteral("/asset/swfs/bench/thumb.qml"));
    QDir().mkpath(QFileInfo(thumb).absolutePath());
    thumb.open(QIODevice::WriteOnly);
    thumb.write(thumbMap(1000).toUtf8());
    thumb.close();
    AppPaths::setAppDir(appDir.path());
    GlobalConstant::myDatabasePath = large.dataRoot();

    StoryInfo story(QStringLiteral("game/large.sqlite"));
    if (!story.isLoaded) {
        std::printf("the large story did not load: %s\n", qPrintable(story.loadError));
        return 1;
    }
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID = QStringLiteral("C1");
    story.nCityThumbMap = QStringLiteral("swfs/bench/thumb");
    // The player's influence: 2 000 armies, 400 of them in CN1.
    story.getCity(QStringLiteral("CN1"))->insert(QStringLiteral("InfluenceID"), QStringLiteral("C1"));
    int n = 0;
    QStringList groups;
    for (const RowRecordPtr &g : story.getAllArmyGroup())
        if (groups.size() < 100)
            groups << g->text(QStringLiteral("ID"));
    for (const QString &id : groups)
        story.getArmyGroup(id)->insert(QStringLiteral("InfluenceID"), QStringLiteral("C1"));
    for (const RowRecordPtr &a : story.getAllArmy()) {
        if (n >= 2000)
            break;
        a->insert(QStringLiteral("GroupID"), groups.at(n % groups.size()));
        a->insert(QStringLiteral("Position"), n < 400 ? QStringLiteral("CN1") : QStringLiteral("CN2"));
        ++n;
    }
    for (int i = 1; i <= 600; ++i)
        if (const RowRecordPtr c = story.getCity(QStringLiteral("CN%1").arg(i)); c && i > 1)
            c->insert(QStringLiteral("InfluenceID"), QStringLiteral("C%1").arg(1 + i % 20));

    QQuickWindow window;
    window.resize(1680, 1050);
    Game::buildLayers(window.contentItem());
    GlobalConstant::applyStageSize(1680, 1050);
    window.show();

    const double cityRead = msOf([&] { volatile double s = plainRead(story, QStringLiteral("CN1"), QStringLiteral("C1")); (void)s; });
    const double influenceRead = msOf([&] { volatile double s = plainRead(story, QString(), QStringLiteral("C1")); (void)s; });

    // The city's roster: constructed, skin and the first screen of rows filled.
    CityArmyWin *city = nullptr;
    const double cityOpen = msOf([&] {
        city = new CityArmyWin(GlobalConstant::winContainer, QStringLiteral("CN1"));
        for (int i = 0; i < 50 && !(city->rows() && city->rows()->count() > 0 && city->rows()->isFilled(0)); ++i)
            settle(5);
    });
    std::printf("city roster, %d armies: first screen %.1f ms, plain read %.2f ms (ratio %.1f; goal 100 ms)\n",
                int(city->shownArmyIds().size()), cityOpen, cityRead, cityOpen / std::max(0.01, cityRead));
    // Once more: the skins are compiled by now, so this is what every later opening costs.
    city->Dispose();
    settle();
    const double gatherOnly = msOf([&] { CityArmyWin probe(nullptr, QStringLiteral("CN1")); });
    const double cityAgain = msOf([&] {
        city = new CityArmyWin(GlobalConstant::winContainer, QStringLiteral("CN1"));
        for (int i = 0; i < 50 && !(city->rows() && city->rows()->count() > 0 && city->rows()->isFilled(0)); ++i)
            settle(5);
    });
    std::printf("city roster: opened again %.1f ms (gathering alone %.1f ms)\n", cityAgain, gatherOnly);
    const double dismiss = msOf([&] {
        city->onDismiss(0);
        auto *question = qobject_cast<ConfirmWin *>(GlobalConstant::infoContainer->childItems().value(0));
        if (question)
            question->tapControl(QStringLiteral("confirm"));
        settle(5);
    });
    std::printf("city roster: dismissal round trip %.1f ms, plain read %.2f ms (ratio %.1f; goal 50 ms)\n", dismiss,
                cityRead, dismiss / std::max(0.01, cityRead));
    GlobalConstant::arrInformationWin.clear();
    for (QQuickItem *c : GlobalConstant::infoContainer->childItems())
        c->setParentItem(nullptr);
    city->Dispose();
    settle();

    InfluenceArmyWin *roster = nullptr;
    const double influenceOpen = msOf([&] {
        roster = new InfluenceArmyWin(GlobalConstant::winContainer, QStringLiteral("C1"));
        for (int i = 0; i < 50 && !(roster->rows() && roster->rows()->count() > 0 && roster->rows()->isFilled(0)); ++i)
            settle(5);
    });
    std::printf("influence roster, %d armies: first screen %.1f ms, plain read %.2f ms (ratio %.1f; goal 100 ms)\n",
                int(roster->shownArmyIds().size()), influenceOpen, influenceRead,
                influenceOpen / std::max(0.01, influenceRead));
    roster->Dispose();
    settle();

    // The overview map: the untinted movie alone, then the window's whole layer.
    auto *holder = new QQuickItem(GlobalConstant::objContainer);
    bool loaded = false;
    const double untinted = msOf([&] {
        new MultiLoader(appDir.path() + QStringLiteral("/asset/swfs/bench/thumb.qml"), holder, 0, 0, 0, 0, 1, 0,
                        [&] { loaded = true; });
        for (int i = 0; i < 100 && !loaded; ++i)
            settle(5);
    });
    delete holder;
    InfluenceMapWin *map = nullptr;
    const double layer = msOf([&] {
        map = new InfluenceMapWin(GlobalConstant::winContainer);
        for (int i = 0; i < 100 && !(map->map() && map->flagLayer()); ++i)
            settle(5);
    });
    std::printf("overview map, 1000 markers: layer %.1f ms, untinted load %.1f ms (ratio %.2f; goal 300 ms)\n", layer,
                untinted, layer / std::max(0.01, untinted));
    const double rebuild = msOf([&] {
        QQuickItem *before = map->map();
        map->setPosition();
        for (int i = 0; i < 100 && (map->map() == before || !map->map()); ++i)
            settle(5);
    });
    std::printf("overview map: rebuild after a resize %.1f ms against the first %.1f ms (%.2f; goal a third)\n", rebuild,
                layer, rebuild / std::max(0.01, layer));
    QList<double> frames;
    for (int i = 0; i < 20; ++i) {
        map->wheelZoom(i < 10 ? 1 : -1);
        frames << msOf([&] { window.grabWindow(); });
    }
    std::sort(frames.begin(), frames.end());
    std::printf("overview map: frame while zooming p50 %.1f ms, p95 %.1f ms (goal 16 ms, software renderer)\n",
                frames.at(frames.size() / 2), frames.at(int(frames.size() * 0.95)));
    return 0;
}
