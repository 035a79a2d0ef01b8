// The monthly refresh of the rules (influence stage: technology and army pay; city stage:
// population, tax, development, level, attack decision) over a generated story of 1 000
// cities, 20 influences and 30 000 armies, against reference loops that only read the same
// fields from the same rows. The clock is read around whole batches (an influence, 40 cities,
// a pass of attack decisions, 200 route searches), never around a single city's rule.
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MapLine.h"
#include "MonthStory.h"
#include "StoryInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
volatile double g_sink = 0;

const QStringList DEAL = {"MinZhong", "NongYe", "GongYe", "ShangYe", "ChengFang", "ZhiAn", "MinSheng", "ShengYu"};

// Reads what the influence stage reads: every influence's treasury and management record;
// for the player its cities, its army groups and armies with their style rows and the
// technology table.
double referenceInfluence(StoryInfo &s, const RowRecordPtr &inf)
{
    double sum = inf->number("Money") + inf->value("ExtraManagement").toMap().value("tech_lv").toDouble();
    sum += inf->text("Technology").size();
    if (inf->text("ID") != GlobalConstant::InfluenceID)
        return sum;
    const QString id = inf->text("ID");
    for (const RowRecordPtr &t : s.getAllInfluenceTechnology())
        sum += t->value("ExtraCondition").toMap().value("technology").toDouble();
    for (int pass = 0; pass < 2; ++pass) { // wealth and development read the cities twice
        for (const RowRecordPtr &c : s.getAllCity()) {
            if (c->text("InfluenceID") != id)
                continue;
            sum += c->number("People") + c->value("ExtraContent").toMap().value("money").toDouble();
            for (const QString &k : DEAL)
                sum += c->number(k);
        }
    }
    QSet<QString> groups;
    for (const RowRecordPtr &g : s.getAllArmyGroup()) {
        if (g->text("InfluenceID") == id)
            groups.insert(g->text("ID"));
    }
    for (int pass = 0; pass < 2; ++pass) { // military score and pay walk the armies
        for (const RowRecordPtr &a : s.getAllArmy()) {
            if (!groups.contains(a->text("GroupID")))
                continue;
            sum += a->number("ArmyCount") + a->number("Experience");
            if (const RowRecordPtr st = s.getArmyStyle(a->text("ArmyStyle")))
                sum += st->number("Price") + st->text("Type").size();
        }
    }
    return sum;
}

// Reads what the city stage reads of one city: its values, treasury, owner and owner's
// management record, level row and traffic lines with the cities at their ends.
double referenceCity(StoryInfo &s, const RowRecordPtr &c)
{
    double sum = c->number("People") + c->value("ExtraContent").toMap().value("money").toDouble();
    for (const QString &k : DEAL)
        sum += c->number(k);
    if (const RowRecordPtr inf = s.getInfluence(c->text("InfluenceID")))
        sum += inf->number("Money") + inf->value("ExtraManagement").toMap().value("tech_lv").toDouble();
    if (const RowRecordPtr l = s.getCityLevel(c->text("LevelID")))
        sum += l->value("ExtraNeed").toMap().value("money").toDouble();
    for (const RowRecordPtr &line : s.getCity2Taffic(c->text("ID"), 0)) {
        if (const RowRecordPtr other = s.getCity(line->text("City2")))
            sum += other->text("InfluenceID").size();
    }
    return sum;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    MonthStory generated;
    StoryInfo story(generated.storyPath());
    if (!story.isLoaded) {
        std::printf("load failed: %s\n", qPrintable(story.loadError));
        return 1;
    }
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID = QStringLiteral("C0");

    const int MONTHS = 6;
    QStringList messages;
    std::vector<double> refInfluence, refCity, ownInfluence, ownPlayer, ownCity, batches, refBatches, months, refMonths;
    int made = 0;
    for (int month = 0; month < MONTHS; ++month) {
        const QList<RowRecordPtr> influences = story.getAllInfluence2Show();
        const QList<RowRecordPtr> cities = story.getAllCity();

        double t0 = MonthStory::cpuSeconds();
        double sink = 0;
        for (const RowRecordPtr &r : influences)
            sink += referenceInfluence(story, r);
        const double t1 = MonthStory::cpuSeconds();
        // The reference of the city stage in the same batches of 40 as the rules below.
        for (int from = 0; from < cities.size(); from += 40) {
            const double b0 = MonthStory::cpuSeconds();
            for (int k = from; k < std::min<int>(from + 40, int(cities.size())); ++k)
                sink += referenceCity(story, cities.at(k));
            refBatches.push_back(MonthStory::cpuSeconds() - b0);
        }
        const double t2 = MonthStory::cpuSeconds();
        g_sink = g_sink + sink;
        refInfluence.push_back((t1 - t0) / influences.size());
        refCity.push_back((t2 - t1) / cities.size());
        refMonths.push_back(t2 - t0);

        // The influences' stage: one influence between two clock reads (the player's takes
        // milliseconds, the others tens of microseconds).
        const double m0 = MonthStory::cpuSeconds();
        for (const RowRecordPtr &r : influences) {
            const double a = MonthStory::cpuSeconds();
            const Influence i(r);
            i.refreshInfluenceTechnology();
            i.refreshMoney2Army();
            if (i.isInfluence2Player())
                ownPlayer.push_back(MonthStory::cpuSeconds() - a);
        }
        const double m1 = MonthStory::cpuSeconds();
        // The city stage in the day loop's batches of 40 cities, each batch between two clock
        // reads.
        const qsizetype ordersBefore = story.getActionList().size();
        for (int from = 0; from < cities.size(); from += 40) {
            const double b0 = MonthStory::cpuSeconds();
            for (int k = from; k < std::min<int>(from + 40, int(cities.size())); ++k) {
                const City c(cities.at(k));
                c.refreshCityPeople();
                c.refreshCityTax();
                c.refreshCityProperty();
                c.refreshCityLevel();
                c.refreshAttackAction();
            }
            batches.push_back(MonthStory::cpuSeconds() - b0);
        }
        const double m2 = MonthStory::cpuSeconds();
        made += int(story.getActionList().size() - ordersBefore);
        ownInfluence.push_back((m1 - m0) / influences.size());
        ownCity.push_back((m2 - m1) / cities.size());
        months.push_back(m2 - m0);
        for (const InformationRequest &m : GlobalConstant::arrInformationWin)
            messages.append(QString::number(m.type) + m.content);
        GlobalConstant::arrInformationWin.clear();
        story.updateRound(30);
    }
    // What the rules left behind, to compare builds: a change of speed changes no figure.
    QCryptographicHash state(QCryptographicHash::Sha1);
    const auto take = [&](const QList<RowRecordPtr> &rows, const QStringList &keys) {
        for (const RowRecordPtr &r : rows) {
            for (const QString &k : keys)
                state.addData(r->value(k).toString().toUtf8() + '|');
            state.addData(GlobalConstant::encodeJSON(r->value(QStringLiteral("ExtraContent"))).toUtf8());
        }
    };
    take(story.getAllInfluence2Show(), {"ID", "Money", "Technology", "ArmyStyle"});
    take(story.getAllCity(), QStringList{"ID", "InfluenceID", "People", "LevelID", "Tax"} + DEAL);
    take(story.getAllArmy(), {"ID", "GroupID", "ArmyCount", "Position"});
    QStringList orders;
    for (const RowRecordPtr &r : story.getActionList())
        orders.append(GlobalConstant::encodeJSON(r->value(QStringLiteral("ExtraContent"))));
    orders.sort(); // order IDs carry the clock
    state.addData(orders.join('\n').toUtf8());
    state.addData(messages.join('\n').toUtf8());
    const QByteArray stateAfterMonths = state.result().toHex().left(16);
    const double batchMax = *std::max_element(batches.begin(), batches.end());
    const double refBatchMax = *std::max_element(refBatches.begin(), refBatches.end());
    std::printf("monthly refresh over %d cities, %d influences, %d armies (%d months, medians, CPU time)\n",
                MonthStory::CITIES, MonthStory::INFLUENCES, MonthStory::ARMIES, MONTHS);
    std::printf("  per influence: %.1f us (reference %.1f us, ratio %.2f); the player's influence %.2f ms\n",
                median(ownInfluence) * 1e6, median(refInfluence) * 1e6, median(ownInfluence) / median(refInfluence),
                median(ownPlayer) * 1e3);
    std::printf("  per city: %.2f us (reference %.2f us, ratio %.2f)\n", median(ownCity) * 1e6,
                median(refCity) * 1e6, median(ownCity) / median(refCity));
    std::printf("  batch of 40 cities: median %.3f ms, worst %.3f ms (reference median %.3f ms, worst %.3f ms; ratio of"
                " the medians %.2f; goal well under 1 ms)\n",
                median(batches) * 1e3, batchMax * 1e3, median(refBatches) * 1e3, refBatchMax * 1e3,
                median(batches) / median(refBatches));
    std::printf("  whole month: %.2f ms (reference %.2f ms, ratio %.2f); %d attack orders made in %d months\n",
                median(months) * 1e3, median(refMonths) * 1e3, median(months) / median(refMonths), made, MONTHS);
    // The attack decisions alone, every city once more after the pending attacks were taken
    // away (so every computer influence may attack again): the whole pass between two clock
    // reads.
    const int pending = int(story.getAction2Style(QStringLiteral("R2")).size());
    {
        for (const RowRecordPtr &r : story.getAction2Style(QStringLiteral("R2")))
            story.deleteAction(r->text(QStringLiteral("ID")));
        const QList<RowRecordPtr> cities = story.getAllCity();
        const qsizetype before = story.getActionList().size();
        const double a0 = MonthStory::cpuSeconds();
        for (const RowRecordPtr &r : cities)
            City(r).refreshAttackAction();
        const double a1 = MonthStory::cpuSeconds();
        std::printf("  attack decisions of every city once: %.3f ms, %.2f us a city (%lld orders made)\n", (a1 - a0) * 1e3,
                    (a1 - a0) * 1e6 / cities.size(), qlonglong(story.getActionList().size() - before));
    }
    // The route search of the attack decision, 200 searches between two clock reads.
    {
        const double r0 = MonthStory::cpuSeconds();
        qint64 found = 0;
        for (int c = 0; c < 200; ++c)
            found += MapLine::findRoute(QStringLiteral("CN%1").arg(c * 5), QStringLiteral("CN%1").arg(c * 5 + 1), QString(), 1)
                         .size();
        const double r1 = MonthStory::cpuSeconds();
        g_sink = g_sink + double(found);
        std::printf("  one route search of the attack decision: mean %.2f us over 200 (%lld found)\n", (r1 - r0) * 1e6 / 200,
                    qlonglong(found));
    }
    std::printf("  attack orders pending after the months: %d\n", pending);
    std::printf("  state after the months: %s\n", stateAfterMonths.constData());
    GlobalConstant::dataStoryInfo = nullptr;
    return 0;
}
