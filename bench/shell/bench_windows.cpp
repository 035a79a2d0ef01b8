// Opens and closes a message window and a skin-based window (the pick list) 1,000 times
// each, reports the median time per open/close against a reference (a bare item made and
// destroyed), the peak memory and whether memory and live objects come back to their
// starting level; then the ratio of a first skin load to a load served by the byte cache, and
// what drawing a name smaller to keep it inside its field costs against a name that fits.
//
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software bench_shell_windows
#include "AppPaths.h"
#include "Clock.h"
#include "GlobalConstant.h"
#include "util/MultiLoader.h"
#include "win/SelectItem2MapWin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return -1;
}

void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double medianUs(int n, const std::function<void()> &cycle)
{
    QList<double> t;
    t.reserve(n);
    for (int i = 0; i < n; ++i) {
        QElapsedTimer e;
        e.start();
        cycle();
        t << e.nsecsElapsed() / 1000.0;
    }
    std::sort(t.begin(), t.end());
    return t.at(n / 2);
}

int liveItems(QQuickItem *root)
{
    int n = 1;
    for (QQuickItem *c : root->childItems())
        n += liveItems(c);
    return n;
}
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir tmp;
    AppPaths::setAppDir(qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_APP_DIR)));
    AppPaths::setDataRoot(tmp.path());
    Clock::instance().useManualTime(0);

    QQuickWindow window;
    window.resize(1680, 1050);
    auto *root = new QQuickItem(window.contentItem());
    GlobalConstant::mainContainer = root;
    QPointer<QQuickItem> *layers[] = {&GlobalConstant::objContainer, &GlobalConstant::openningContainer,
                                      &GlobalConstant::winContainer, &GlobalConstant::ctrlContainer,
                                      &GlobalConstant::infoContainer};
    for (auto *l : layers)
        *l = new QQuickItem(root);
    GlobalConstant::applyStageSize(1680, 1050);
    GlobalConstant::myDatabasePath = tmp.path();

    const int N = 1000;
    auto message = [] {
        GlobalConstant::addInformationWin(1, QStringLiteral("该功能即将开放。"));
        Clock::instance().advance(1);
        GlobalConstant::infoContainer->childItems().first()->setParentItem(nullptr);
        flush();
    };
    QVariantList items;
    for (int i = 1; i <= 15; ++i)
        items << QVariantMap{{"order", i}, {"name", QStringLiteral("乐曲 %1").arg(i)}};
    auto pickList = [&items] {
        new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择音乐"), items);
        Clock::instance().advance(1);
        GlobalConstant::winContainer->childItems().first()->setParentItem(nullptr);
        flush();
    };
    auto reference = [] {
        auto *item = new QQuickItem(GlobalConstant::winContainer);
        item->setParentItem(nullptr);
        delete item;
        flush();
    };

    // Warm-up (engine, fonts, components), then the starting level.
    for (int i = 0; i < 20; ++i) {
        message();
        pickList();
    }
    const long rssStart = statusKb("VmRSS:");
    const int itemsStart = liveItems(root);
    const double ref = medianUs(N, reference);
    const double msg = medianUs(N, message);
    const double pick = medianUs(N, pickList);
    const long rssEnd = statusKb("VmRSS:");
    const long peak = statusKb("VmHWM:");
    const int itemsEnd = liveItems(root);
    // A second round of the same: a leak keeps growing, allocator pools do not.
    for (int i = 0; i < N; ++i) {
        message();
        pickList();
    }
    const long rssEnd2 = statusKb("VmRSS:");

    // The byte cache: the first load of a skin in a game reads the file; a second is served
    // from the cache.
    const QString skin = GlobalConstant::getFilePath2(QStringLiteral("swfs/win/selectitem2map.qml"));
    auto loadOnce = [&skin] {
        QQuickItem holder;
        QElapsedTimer e;
        e.start();
        new MultiLoader(skin, &holder);
        const qint64 readNs = e.nsecsElapsed();
        Clock::instance().advance(1);
        return QPair<double, double>(readNs / 1000.0, e.nsecsElapsed() / 1000.0);
    };
    QList<double> firstRead, cachedRead, firstAll, cachedAll;
    for (int i = 0; i < 200; ++i) {
        MultiLoader::beginGameCache();
        const auto a = loadOnce();
        const auto b = loadOnce();
        MultiLoader::endGameCache();
        firstRead << a.first;
        cachedRead << b.first;
        firstAll << a.second;
        cachedAll << b.second;
    }
    auto med = [](QList<double> v) { std::sort(v.begin(), v.end()); return v.at(v.size() / 2); };

    // Text fields that keep inside their width: 100 fields of a save row's name box (230 x 36,
    // 28 px) filled with names that fit (the reference) and with names that must be drawn
    // smaller; one timing per pass over all fields.
    auto *texts = new QQuickItem(window.contentItem());
    QList<QQuickItem *> fields;
    for (int i = 0; i < 100; ++i)
        fields << GlobalConstant::addNewText(QString(), 230, 36, 0, i * 40, {{QStringLiteral("size"), 28}}, texts);
    auto fillAll = [&](const QString &a, const QString &b) {
        static int pass = 0;
        const QString &t = (++pass % 2) ? a : b; // a new text every pass
        for (QQuickItem *f : std::as_const(fields))
            GlobalConstant::setText(f, t);
    };
    const double fits = medianUs(200, [&] { fillAll(QStringLiteral("海峡前哨战"), QStringLiteral("北岚联邦")); });
    const double shrinks = medianUs(200, [&] {
        fillAll(QStringLiteral("大陆风云：铁与火的年代"), QStringLiteral("大陆风云：钢与火的年代"));
    });
    delete texts;

    std::printf("reference (bare item made and destroyed): %.1f us\n", ref);
    std::printf("message window open/close: median %.1f us (%.1f x reference)\n", msg, msg / ref);
    std::printf("pick list (15 rows) open/close: median %.1f us (%.1f x reference)\n", pick, pick / ref);
    std::printf("memory: start %ld kB, after %d cycles %ld kB (%+ld kB), peak %ld kB\n", rssStart, 2 * N, rssEnd,
                rssEnd - rssStart, peak);
    std::printf("memory after %d more cycles: %ld kB (%+ld kB against the first round)\n", 2 * N, rssEnd2,
                rssEnd2 - rssEnd);
    std::printf("live items under the stage: start %d, end %d; loads pending %d\n", itemsStart, itemsEnd,
                MultiLoader::pendingCount());
    std::printf("skin load, storage part: first %.1f us, cached %.1f us (ratio %.1f)\n", med(firstRead), med(cachedRead),
                med(firstRead) / med(cachedRead));
    std::printf("skin load, whole (with decoding): first %.1f us, cached %.1f us (ratio %.2f)\n", med(firstAll),
                med(cachedAll), med(firstAll) / med(cachedAll));
    std::printf("100 text fields filled: fitting names %.1f us, names drawn smaller %.1f us (ratio %.2f)\n", fits, shrinks,
                shrinks / fits);
    return itemsEnd == itemsStart && MultiLoader::pendingCount() == 0 ? 0 : 1;
}
