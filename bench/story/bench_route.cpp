// Route search between two cities of a 600-city network (3 000 lines), for at most 4, 5 and 6
// lines: the best-only search that the rules and windows use, and the search that lists every
// route. Each of 300 random pairs (the same pairs for every figure) is searched 20 times in one
// timed block; the figures are the median and 90th percentile over the pairs (and over the
// pairs that have a route), the growth for each extra line allowed, and the ratio against a
// reference that reads every line of the network once in the same run.
#include "GameRandom.h"
#include "LargeStory.h"
#include "StoryInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
volatile qint64 g_sink = 0;
constexpr int PAIRS = 300, REPEAT = 20;

struct Figure
{
    double median = 0, p90 = 0;
    double routedMedian = 0, routedP90 = 0; // over the pairs with a route
    qint64 routes = 0;
};

double at(const std::vector<double> &sorted, double q)
{
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
}

// Per pair: the time of REPEAT runs of the work, divided by REPEAT (us).
Figure measure(const std::vector<std::pair<QString, QString>> &pairs,
               const std::function<qint64(const QString &, const QString &, int kind)> &work)
{
    std::vector<double> us, routed;
    Figure f;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto &[a, b] = pairs[i];
        QElapsedTimer t;
        t.start();
        qint64 found = 0;
        for (int r = 0; r < REPEAT; ++r)
            found += work(a, b, int(i % 3));
        us.push_back(double(t.nsecsElapsed()) / 1000.0 / REPEAT);
        if (found > 0)
            routed.push_back(us.back());
        f.routes += found / REPEAT;
    }
    std::sort(us.begin(), us.end());
    std::sort(routed.begin(), routed.end());
    f.median = at(us, 0.5);
    f.p90 = at(us, 0.9);
    f.routedMedian = at(routed, 0.5);
    f.routedP90 = at(routed, 0.9);
    return f;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LargeStory large;
    StoryInfo s(large.storyPath());
    if (!s.isLoaded)
        return 1;
    s.getCity2Taffic("CN0"); // the link index is built once
    GameRandom::seed(3);
    std::vector<std::pair<QString, QString>> pairs;
    for (int i = 0; i < PAIRS; ++i) {
        const int a = int(GameRandom::next() * LargeStory::CITIES);
        const int b = int(GameRandom::next() * LargeStory::CITIES);
        pairs.emplace_back(QStringLiteral("CN%1").arg(a), QStringLiteral("CN%1").arg(b));
    }
    // The reference: every line of the network read once (its ends and days).
    const QList<RowRecordPtr> lines = s.getAllTraffic();
    const Figure ref = measure(pairs, [&](const QString &, const QString &, int) {
        qint64 sum = 0;
        for (const RowRecordPtr &l : lines)
            sum += l->text(QStringLiteral("City1")).size() + l->text(QStringLiteral("City2")).size()
                   + qint64(l->number(QStringLiteral("Value")));
        g_sink = g_sink + sum;
        return qint64(1);
    });
    std::printf("route search, %d cities, %lld lines, %d pairs (kinds all, land, sea in turn), each searched %d times;"
                " reference (every line read once) %.1f us\n",
                LargeStory::CITIES, qlonglong(lines.size()), PAIRS, REPEAT, ref.median);
    double bestBefore = 0, fullBefore = 0;
    for (int legs = 4; legs <= 6; ++legs) {
        const Figure best = measure(pairs, [&](const QString &a, const QString &b, int kind) {
            return qint64(s.getTraffic2CityBest(a, b, QString(), kind, legs, 1).size());
        });
        const Figure full = legs <= 5 ? measure(pairs, [&](const QString &a, const QString &b, int kind) {
            return qint64(s.getTraffic2City(a, b, QString(), kind, legs).size());
        })
                                      : Figure();
        std::printf("  up to %d lines: best only median %.1f us, p90 %.1f us (%.3f x reference%s); over the %lld pairs"
                    " with a route median %.1f us, p90 %.1f us",
                    legs, best.median, best.p90, best.median / ref.median,
                    bestBefore > 0 ? qPrintable(QStringLiteral(", x%1 for the extra line").arg(best.median / bestBefore, 0, 'f', 2))
                                   : "",
                    best.routes, best.routedMedian, best.routedP90);
        if (legs <= 5)
            std::printf("; every route: median %.1f us, p90 %.1f us%s (%lld routes)", full.median, full.p90,
                        fullBefore > 0 ? qPrintable(QStringLiteral(", x%1 for the extra line").arg(full.median / fullBefore, 0, 'f', 2))
                                       : "",
                        full.routes);
        std::printf("\n");
        bestBefore = best.median;
        fullBefore = full.median;
    }
    std::printf("  goal: best only, up to 4 lines, median <= 20 us\n");
    return 0;
}
