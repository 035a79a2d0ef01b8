// The day loop's ticks over the shipped large scenario and over a generated story of 1 000
// cities (as generated, and with all its armies the player's): thread CPU time per tick in
// each branch (day advance, orders, battle, monthly batch alone), against a reference tick
// that only reads every field of the same rows. Prints p50/p99/max (with the refresh stage the
// slowest tick began in) and the ratio of the medians; then the resident memory across some
// years of days.
#include "Action.h"
#include "AppPaths.h"
#include "Clock.h"
#include "DayLoop.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "Member.h"
#include "MonthStory.h"
#include "StoryInfo.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace {
volatile double g_sink = 0;

double threadCpu()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

double readRow(const RowRecordPtr &r)
{
    if (!r)
        return 0;
    double sum = 0;
    for (const QVariant &v : r->values()) {
        if (v.typeId() == QMetaType::QString)
            sum += v.toString().size();
        else if (v.typeId() == QMetaType::QVariantMap)
            sum += v.toMap().size();
        else if (v.typeId() == QMetaType::QVariantList)
            sum += v.toList().size();
        else
            sum += v.toDouble();
    }
    return sum;
}

// What a tick of the given loop state reads: the orders and stage IDs it will take, or the
// list of orders of a new day.
double referenceTick(StoryInfo &s, const DayLoop &loop, const QList<QVariantMap> &queue)
{
    double sum = 0;
    if (loop.arrActionID2.isEmpty() && queue.isEmpty()) {
        for (const RowRecordPtr &r : s.getActionList())
            sum += r->text("ID").size();
    } else if (queue.isEmpty()) {
        for (int i = 0; i < std::min<qsizetype>(100, loop.arrActionID2.size()); ++i)
            sum += readRow(s.getAction(loop.arrActionID2.at(i)));
    }
    if (loop.armyPay.isActive()) { // the armies of the pay's step with their style rows
        for (const QString &id : loop.armyPay.nextArmies(loop.payPerTick)) {
            const RowRecordPtr a = s.getArmy(id);
            sum += readRow(a);
            if (a)
                sum += readRow(s.getArmyStyle(a->text("ArmyStyle")));
        }
    }
    if (!loop.isActionComplete) {
        const int step = loop.nActionStep;
        const int batch = step == 1 ? 2 : step == 2 || step == 5 ? 40 : 50;
        for (int i = 0; i < std::min<qsizetype>(batch, loop.arrActionID.size()); ++i) {
            const QString id = loop.arrActionID.at(i);
            RowRecordPtr r = step == 1 ? s.getInfluence(id) : step == 2 ? s.getCity(id) : step == 3 ? s.getArmy(id)
                                                                         : step == 4 ? s.getHero(id) : RowRecordPtr();
            sum += readRow(r);
            if (step == 2 && r) {
                sum += readRow(s.getInfluence(r->text("InfluenceID")));
                for (const RowRecordPtr &line : s.getCity2Taffic(id, 0))
                    sum += readRow(s.getCity(line->text("City2")));
            }
        }
    }
    return sum;
}

qlonglong storyRows(StoryInfo &s)
{
    return s.getAllCity().size() + s.getAllArmy().size() + s.getAllArmyGroup().size() + s.getAllHero().size()
           + s.getActionList().size() + s.getAllInfluence2Show().size();
}

long residentKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

struct Samples
{
    std::map<QString, std::vector<double>> own, ref;
    std::map<QString, std::pair<double, int>> worst; // the slowest tick and the refresh stage it began in
};

void runDays(StoryInfo &story, int days, Samples &out, bool measure)
{
    MainGame map(nullptr); // the real map's model and landmark work, without a stage
    const bool headless = qEnvironmentVariableIsSet("KL_BENCH_NO_MAP"); // the rules alone
    GlobalConstant::myMainGame = headless ? nullptr : &map;
    DayLoop standalone(map.arrBattle);
    DayLoop &loop = headless ? standalone : map.dayLoop();
    qint64 now = 0;
    const int startDay = story.nGameDay + story.nGameMonth * 31 + story.nGameYear * 372;
    auto dayNumber = [&] { return story.nGameDay + story.nGameMonth * 31 + story.nGameYear * 372 - startDay; };
    int guard = 0;
    while (dayNumber() < days && guard++ < days * 400) {
        now += 50;
        const bool refreshing = !loop.isActionComplete;
        const int stage = loop.isActionComplete ? 0 : loop.nActionStep;
        const double r0 = threadCpu();
        if (measure)
            g_sink = g_sink + referenceTick(story, loop, map.arrBattle);
        const double r1 = threadCpu();
        const DayLoop::Branch b = loop.tick(now);
        const double r2 = threadCpu();
        GlobalConstant::arrInformationWin.clear();
        if (guard % 100 == 0) // what the event loop does between ticks in the game
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!measure)
            continue;
        QString name = b == DayLoop::Branch::NewDay ? "day advance" : b == DayLoop::Branch::Orders ? "orders"
                       : b == DayLoop::Branch::Battle                                          ? "battle"
                                                                                               : QString();
        if (name.isEmpty()) {
            if (!refreshing)
                continue; // nothing at all happened
            name = "monthly batch";
        }
        out.own[name].push_back(r2 - r1);
        if (r2 - r1 > out.worst[name].first)
            out.worst[name] = {r2 - r1, stage};
        out.ref[name].push_back(r1 - r0);
    }
    GlobalConstant::myMainGame = nullptr;
}

// Memory across the years, as the game runs them: one map, loaded on the game clock and then
// held by its run button (the loop is ticked here), the clock running on between ticks so
// the timers the rules start fire as they do in the game. Resident memory when the map has
// loaded, after the first year and at the end; the story rows after the first year.
struct Memory
{
    long loaded = 0, year1 = 0, end = 0;
    qlonglong rows1 = 0;
};

Memory runYears(StoryInfo &story, int years)
{
    Memory m;
    MainGame map(nullptr);
    GlobalConstant::myMainGame = &map;
    for (int i = 0; i < 600 && !map.isLoaded(); ++i)
        Clock::instance().advance(100);
    map.setRunningPause();
    map.setSaveRunningPause();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m.loaded = residentKb();
    DayLoop &loop = map.dayLoop();
    loop.restartWait(Clock::instance().now());
    const int startDay = story.nGameDay + story.nGameMonth * 31 + story.nGameYear * 372;
    auto dayNumber = [&] { return story.nGameDay + story.nGameMonth * 31 + story.nGameYear * 372 - startDay; };
    const int days = 365 * years;
    int guard = 0;
    while (dayNumber() < days && guard++ < days * 400) {
        loop.tick(Clock::instance().now());
        GlobalConstant::arrInformationWin.clear();
        Clock::instance().advance(50);
        if (guard % 100 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m.year1 == 0 && dayNumber() >= 365) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m.year1 = residentKb();
            m.rows1 = storyRows(story);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m.end = residentKb();
    GlobalConstant::myMainGame = nullptr;
    return m;
}

void report(const char *title, const Samples &s)
{
    std::printf("%s (thread CPU per tick; stage of the refresh the slowest tick began in: 1 influences, 2 cities,"
                " 3 armies, 4 heroes, 5 landmarks, 0 none)\n",
                title);
    for (const auto &[name, v] : s.own) {
        const std::vector<double> &r = s.ref.at(name);
        const double p50 = quantile(v, 0.5), p99 = quantile(v, 0.99), rp50 = quantile(r, 0.5), rp99 = quantile(r, 0.99);
        std::printf("  %-14s ticks %6zu  p50 %8.3f ms  p99 %8.3f ms  max %8.3f ms (stage %d) | reference p50 %7.3f ms"
                    " p99 %7.3f ms | ratio p50 %6.1f\n",
                    qPrintable(name), v.size(), p50 * 1e3, p99 * 1e3, *std::max_element(v.begin(), v.end()) * 1e3,
                    s.worst.at(name).second, rp50 * 1e3, rp99 * 1e3, rp50 > 0 ? p50 / rp50 : 0.0);
    }
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    DisplayTypes::registerTypes();
    int years = 2;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--years")
            years = std::max(1, atoi(argv[i + 1]));
    QTemporaryDir tmp;
    AppPaths::setAppDir(qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_APP_DIR)));
    AppPaths::setDataRoot(tmp.path());
    GlobalConstant::myDatabasePath = tmp.path();
    Clock::instance().useManualTime(0);
    Member member;
    GlobalConstant::myMember = &member;

    {
        StoryInfo story(QStringLiteral("game/s2.sqlite"));
        if (!story.isLoaded) {
            std::printf("the large scenario did not load: %s\n", qPrintable(story.loadError));
            return 1;
        }
        GlobalConstant::dataStoryInfo = &story;
        GlobalConstant::InfluenceID = story.nInfluenceID;
        Samples s;
        runDays(story, 120, s, true);
        report("large scenario, 120 days", s);
        const Memory m = runYears(story, years);
        std::printf("  resident memory: map loaded %ld kB, after 1 year %ld kB, after %d years %ld kB (growth after year 1: "
                    "%+ld kB); story rows after year 1 %lld, at the end %lld\n",
                    m.loaded, m.year1, years, m.end, m.end - m.year1, m.rows1, storyRows(story));
        GlobalConstant::dataStoryInfo = nullptr;
    }
    {
        MonthStory generated;
        // As generated (the player's influence holds 1 500 armies), then with every army group,
        // so all 30 000 armies, the player's: the month's pay at its largest.
        for (const bool allArmies : {false, true}) {
            StoryInfo story(generated.storyPath());
            if (!story.isLoaded) {
                std::printf("the generated story did not load: %s\n", qPrintable(story.loadError));
                return 1;
            }
            GlobalConstant::dataStoryInfo = &story;
            GlobalConstant::InfluenceID = QStringLiteral("C0");
            if (allArmies) {
                for (const RowRecordPtr &g : story.getAllArmyGroup())
                    g->insert(QStringLiteral("InfluenceID"), QStringLiteral("C0"));
            }
            Samples s;
            runDays(story, 60, s, true);
            report(allArmies ? "generated story of 1 000 cities, all 30 000 armies the player's, 60 days"
                             : "generated story of 1 000 cities, 60 days",
                   s);
            GlobalConstant::dataStoryInfo = nullptr;
        }
    }
    std::printf("(sink %g)\n", double(g_sink));
    return 0;
}
