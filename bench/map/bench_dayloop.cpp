// The day loop's ticks: thread CPU time per tick in each branch (day advance, orders, battle,
// monthly batch alone), against a reference tick that only reads every field of the same rows.
// Prints p50/p99/max per branch (with the refresh stage and the date of the slowest tick), the
// ratio of the medians, and the slowest tick of each case against the budget of 2 ms. Each case
// runs --repeat times (default 3), each tick counting with the least time of its runs.
//
// Cases: the shipped large scenario on its map, loaded and run on the game clock as in the game,
// for N years (--years, default 10), with the resident memory after loading, after the first
// year and at the end; a generated story of 1 000 cities as generated; the same story with all
// its 30 000 armies the player's and computer attacks arriving at the player's cities; and the
// story with 20 000 pending orders of the player (the rules alone, then on the map object).
// --run large|generated|armies|orders runs one of them; KL_BENCH_NO_MAP=1 runs the generated
// stories' rules without the map object; KL_BENCH_TRACE=1 names every tick over the budget.
#include "Action.h"
#include "AppPaths.h"
#include "Clock.h"
#include "DayLoop.h"
#include "DisplayTypes.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "Member.h"
#include "MonthStory.h"
#include "StoryInfo.h"
#include "City.h"
#include "Hero.h"
#include "Influence.h"
#include "MapLine.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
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
    if (!loop.hasDayOrders() && queue.isEmpty()) {
        for (const RowRecordPtr &r : s.getActionList())
            sum += r->text("ID").size();
    } else if (queue.isEmpty()) {
        for (const QString &id : loop.nextDayOrders(DayLoop::ORDERS_PER_TICK))
            sum += readRow(s.getAction(id));
    } else { // the arrived attack's cities and influences
        const QVariantMap &e = queue.first();
        for (const char *city : {"from_city", "target_city"}) {
            const RowRecordPtr c = s.getCity(e.value(city).toString());
            sum += readRow(c);
            if (c)
                sum += readRow(s.getInfluence(c->text("InfluenceID")));
        }
        sum += readRow(s.getInfluence(e.value("influence").toString()));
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

constexpr double BUDGET = 0.002; // the most a tick may take

// One tick as measured: its branch ("" when nothing happened), the refresh stage it began in,
// the game date, its own CPU time and that of its reference reads.
struct Tick
{
    QString branch;
    int stage = 0;
    int date = 0; // year x 10000 + month x 100 + day
    double own = 0, ref = 0;
};

QString dateText(int date)
{
    return QStringLiteral("%1.%2.%3").arg(date / 10000).arg(date / 100 % 100, 2, 10, QLatin1Char('0')).arg(date % 100, 2, 10, QLatin1Char('0'));
}
using Ticks = std::vector<Tick>;

QString branchName(DayLoop::Branch b, bool refreshing)
{
    switch (b) {
    case DayLoop::Branch::NewDay: return QStringLiteral("day advance");
    case DayLoop::Branch::Orders: return QStringLiteral("orders");
    case DayLoop::Branch::Battle: return QStringLiteral("battle");
    default: return refreshing ? QStringLiteral("monthly batch") : QString();
    }
}

// One tick, measured: the reference reads of the tick's rows, then the tick.
void measuredTick(StoryInfo &story, DayLoop &loop, const QList<QVariantMap> &queue, qint64 now, Ticks &out)
{
    Tick t;
    const bool refreshing = !loop.isActionComplete;
    t.stage = loop.isActionComplete ? 0 : loop.nActionStep;
    t.date = story.nGameYear * 10000 + story.nGameMonth * 100 + story.nGameDay;
    const double r0 = threadCpu();
    g_sink = g_sink + referenceTick(story, loop, queue);
    const double r1 = threadCpu();
    const DayLoop::Branch b = loop.tick(now);
    const double r2 = threadCpu();
    t.branch = branchName(b, refreshing);
    t.own = r2 - r1;
    t.ref = r1 - r0;
    if (qEnvironmentVariableIsSet("KL_BENCH_TRACE") && t.own > BUDGET)
        std::printf("    slow tick: %.3f ms, %s, stage %d (now %d, %lld IDs left%s), %s\n", t.own * 1e3,
                    qPrintable(t.branch), t.stage, loop.nActionStep, qlonglong(loop.arrActionID.size()),
                    loop.armyPay.isActive() ? ", army pay under way" : "", qPrintable(dateText(t.date)));
    if (!t.branch.isEmpty()) // a tick in which nothing at all happened is not kept
        out.push_back(t);
}

// Days of the loop on a map that is not shown (the real map's model and landmark work,
// without a stage), ticked every 50 ms of a clock of its own.
Ticks runDays(StoryInfo &story, int days, bool rulesAlone = false)
{
    Ticks out;
    MainGame map(nullptr);
    const bool headless = rulesAlone || qEnvironmentVariableIsSet("KL_BENCH_NO_MAP"); // the rules alone
    GlobalConstant::myMainGame = headless ? nullptr : &map;
    DayLoop standalone(map.arrBattle);
    DayLoop &loop = headless ? standalone : map.dayLoop();
    if (!headless)
        map.initArmy(); // the pending orders' models, as the map makes them when it loads
    qint64 now = 0;
    const int startDay = story.nGameDay + story.nGameMonth * 31 + story.nGameYear * 372;
    auto dayNumber = [&] { return story.nGameDay + story.nGameMonth * 31 + story.nGameYear * 372 - startDay; };
    int guard = 0;
    while (dayNumber() < days && guard++ < days * 400) {
        now += 50;
        measuredTick(story, loop, map.arrBattle, now, out);
        GlobalConstant::arrInformationWin.clear();
        if (guard % 100 == 0) // what the event loop does between ticks in the game
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    GlobalConstant::myMainGame = nullptr;
    return out;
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

Ticks runYears(StoryInfo &story, int years, Memory &m)
{
    Ticks out;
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
        measuredTick(story, loop, map.arrBattle, Clock::instance().now(), out);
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
    return out;
}

// Attacks of computer cities on the player's cities (C0 holds CN0, CN20, ...), from the
// city east of each, arriving one every three days.
int addAttacksOnPlayer(int count)
{
    int added = 0;
    for (int k = 0; k < count; ++k) {
        const City target = GlobalConstant::getCity(QStringLiteral("CN%1").arg(k * 20));
        const City from = GlobalConstant::getCity(QStringLiteral("CN%1").arg(k * 20 + 1));
        if (!target || !from || !target.isCity2Player())
            continue;
        const QVariantList routes = MapLine::getMapLine(from.CityID(), target.CityID(), QString(), 1, 4, 1);
        const QList<Hero> heroes = from.nInfluence().getInfluenceHero();
        if (routes.isEmpty() || heroes.isEmpty())
            continue;
        const int days = 1 + 3 * k;
        const QVariantMap content{{"mode", 0},
                                  {"hero", heroes.first().HeroID()},
                                  {"path", routes.first().toMap().value("path")},
                                  {"target_city", target.CityID()},
                                  {"from_city", from.CityID()},
                                  {"influence", from.InfluenceID()},
                                  {"days", days}};
        Action order = Action::create(QStringLiteral("R2"), days, content);
        added += order.addAction() ? 1 : 0;
    }
    return added;
}

// The runs of one case, tick by tick: when every run went through the same ticks (branch and
// date), each tick counts with the least time any run gave it, so a tick that another
// program on the machine slowed in one run does not stand for the loop; else the first run.
void report(const QString &title, const std::vector<Ticks> &runs)
{
    bool aligned = runs.size() > 1;
    for (const Ticks &r : runs) {
        aligned = aligned && r.size() == runs.front().size();
        for (size_t i = 0; aligned && i < r.size(); ++i)
            aligned = r[i].branch == runs.front()[i].branch && r[i].date == runs.front()[i].date;
    }
    Ticks ticks = runs.front();
    if (aligned) {
        for (size_t i = 0; i < ticks.size(); ++i) {
            for (const Ticks &r : runs) {
                ticks[i].own = std::min(ticks[i].own, r[i].own);
                ticks[i].ref = std::min(ticks[i].ref, r[i].ref);
            }
        }
    }
    std::map<QString, std::vector<double>> own, ref;
    std::map<QString, const Tick *> worst;
    for (const Tick &t : ticks) {
        own[t.branch].push_back(t.own);
        ref[t.branch].push_back(t.ref);
        const Tick *&w = worst[t.branch];
        if (!w || t.own > w->own)
            w = &t;
    }
    std::printf("%s (thread CPU per tick, %s; stage of the refresh the slowest tick began in: 1 influences,"
                " 2 cities, 3 armies, 4 heroes, 5 landmarks, 0 none)\n",
                qPrintable(title),
                aligned ? qPrintable(QStringLiteral("each tick the least of %1 runs").arg(runs.size()))
                        : runs.size() > 1 ? "the runs went different ways: the first run" : "one run");
    const Tick *slowest = nullptr;
    for (const auto &[name, v] : own) {
        const std::vector<double> &r = ref.at(name);
        const double p50 = quantile(v, 0.5), p99 = quantile(v, 0.99), rp50 = quantile(r, 0.5), rp99 = quantile(r, 0.99);
        const Tick *w = worst.at(name);
        std::printf("  %-14s ticks %6zu  p50 %8.3f ms  p99 %8.3f ms  max %8.3f ms (stage %d, %s) | reference p50 %7.3f ms"
                    " p99 %7.3f ms | ratio p50 %7.2f\n",
                    qPrintable(name), v.size(), p50 * 1e3, p99 * 1e3, w->own * 1e3, w->stage, qPrintable(dateText(w->date)),
                    rp50 * 1e3, rp99 * 1e3, rp50 > 0 ? p50 / rp50 : 0.0);
        if (!slowest || w->own > slowest->own)
            slowest = w;
    }
    if (slowest)
        std::printf("  slowest tick: %.3f ms (%s, stage %d, %s) against the budget of %.0f ms: %s\n", slowest->own * 1e3,
                    qPrintable(slowest->branch), slowest->stage, qPrintable(dateText(slowest->date)), BUDGET * 1e3,
                    slowest->own <= BUDGET ? "within" : "OVER");
}

// A story of its own over the generated file, the player's influence C0, the draws as at
// every run.
std::unique_ptr<StoryInfo> openGenerated(const MonthStory &generated)
{
    GameRandom::seed(7);
    auto story = std::make_unique<StoryInfo>(generated.storyPath());
    if (!story->isLoaded) {
        std::printf("the generated story did not load: %s\n", qPrintable(story->loadError));
        return nullptr;
    }
    GlobalConstant::dataStoryInfo = story.get();
    GlobalConstant::InfluenceID = QStringLiteral("C0");
    return story;
}
// The runs of a case over the generated story: each from the file on a fresh clock and with the
// same draws, set up by `prepare` (false: it failed), then `days` days of the loop.
bool generatedRuns(const MonthStory &generated, int repeat, int days, bool rulesAlone,
                   const std::function<bool(StoryInfo &)> &prepare, std::vector<Ticks> *all)
{
    for (int r = 0; r < repeat; ++r) {
        Clock::instance().useManualTime(0);
        const std::unique_ptr<StoryInfo> story = openGenerated(generated);
        if (!story || !prepare(*story))
            return false;
        all->push_back(runDays(*story, days, rulesAlone));
        GlobalConstant::dataStoryInfo = nullptr;
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    DisplayTypes::registerTypes();
    int years = 10, repeat = 3;
    QByteArray only; // --run large | generated | armies | orders: that run alone
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--years")
            years = std::max(1, atoi(argv[i + 1]));
        else if (a == "--repeat")
            repeat = std::max(1, atoi(argv[i + 1]));
        else if (a == "--run")
            only = argv[i + 1];
    }
    const auto runs = [&only](const char *name) { return only.isEmpty() || only == name; };
    QTemporaryDir tmp;
    AppPaths::setAppDir(qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_APP_DIR)));
    AppPaths::setDataRoot(tmp.path());
    GlobalConstant::myDatabasePath = tmp.path();
    Member member;
    GlobalConstant::myMember = &member;

    if (runs("large")) {
        std::vector<Ticks> all;
        Memory first;
        for (int r = 0; r < repeat; ++r) {
            Clock::instance().useManualTime(0);
            GameRandom::seed(7);
            StoryInfo story(QStringLiteral("game/s2.sqlite"));
            if (!story.isLoaded) {
                std::printf("the large scenario did not load: %s\n", qPrintable(story.loadError));
                return 1;
            }
            GlobalConstant::dataStoryInfo = &story;
            GlobalConstant::InfluenceID = story.nInfluenceID;
            Memory m;
            all.push_back(runYears(story, years, m));
            if (r == 0) {
                first = m;
                first.end = m.end;
                std::printf("  (large scenario: story rows after year 1 %lld, at the end %lld)\n", m.rows1, storyRows(story));
            }
            GlobalConstant::dataStoryInfo = nullptr;
        }
        report(QStringLiteral("large scenario on its map, %1 years").arg(years), all);
        std::printf("  resident memory (first run): map loaded %ld kB, after 1 year %ld kB, after %d years %ld kB (growth"
                    " after year 1: %+ld kB)\n",
                    first.loaded, first.year1, years, first.end, first.end - first.year1);
    }
    if (runs("generated") || runs("armies")) {
        MonthStory generated;
        if (runs("generated")) {
            std::vector<Ticks> all;
            if (!generatedRuns(generated, repeat, 60, false, [](StoryInfo &) { return true; }, &all))
                return 1;
            report(QStringLiteral("generated story of 1 000 cities, 60 days"), all);
        }
        if (runs("armies")) {
            // Every army group, so all 30 000 armies, the player's: the month's pay at its
            // largest, and every defence of a player's city asks for its armies.
            std::vector<Ticks> all;
            int attacks = 0;
            const auto allArmies = [&attacks](StoryInfo &story) {
                for (const RowRecordPtr &g : story.getAllArmyGroup())
                    g->insert(QStringLiteral("InfluenceID"), QStringLiteral("C0"));
                attacks = addAttacksOnPlayer(40);
                return true;
            };
            if (!generatedRuns(generated, repeat, 120, false, allArmies, &all))
                return 1;
            report(QStringLiteral("generated story, all 30 000 armies the player's, %1 computer attacks arriving at the "
                                  "player's cities, 120 days")
                       .arg(attacks),
                   all);
        }
    }
    if (runs("orders")) {
        // The rules alone, then with the map object making and moving the orders' models.
        MonthStory generated(20000);
        for (const bool rulesAlone : {true, false}) {
            if (!rulesAlone && qEnvironmentVariableIsSet("KL_BENCH_NO_MAP"))
                break;
            std::vector<Ticks> all;
            qsizetype orders = 0;
            const auto count = [&orders](StoryInfo &story) {
                orders = story.getActionList().size();
                return true;
            };
            if (!generatedRuns(generated, repeat, 60, rulesAlone, count, &all))
                return 1;
            report(QStringLiteral("generated story with %1 pending orders of the player (arriving over 30 days), 60 days, %2")
                       .arg(orders)
                       .arg(rulesAlone ? QStringLiteral("the rules alone") : QStringLiteral("on the map object")),
                   all);
        }
    }
    std::printf("(sink %g)\n", double(g_sink));
    return 0;
}
