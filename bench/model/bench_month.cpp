// The monthly refresh of the rules (influence stage: technology and army pay; city stage:
// population, tax, development, level, attack decision) over a generated story of 1 000
// cities, 20 influences and 30 000 armies, against reference loops that only read the same
// fields from the same rows.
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
    std::vector<double> attacks;
    std::vector<double> refInfluence, refCity, ownInfluence, ownPlayer, ownCity, batches, months, refMonths;
    for (int month = 0; month < MONTHS; ++month) {
        const QList<RowRecordPtr> influences = story.getAllInfluence2Show();
        const QList<RowRecordPtr> cities = story.getAllCity();

        double t0 = MonthStory::cpuSeconds();
        double sink = 0;
        for (const RowRecordPtr &r : influences)
            sink += referenceInfluence(story, r);
        const double t1 = MonthStory::cpuSeconds();
        for (const RowRecordPtr &r : cities)
            sink += referenceCity(story, r);
        const double t2 = MonthStory::cpuSeconds();
        g_sink = g_sink + sink;
        refInfluence.push_back((t1 - t0) / influences.size());
        refCity.push_back((t2 - t1) / cities.size());
        refMonths.push_back(t2 - t0);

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
        double worst = 0;
        for (int from = 0; from < cities.size(); from += 40) {
            const double b0 = MonthStory::cpuSeconds();
            double rule[5] = {0, 0, 0, 0, 0};
            int made = 0;
            for (int k = from; k < std::min<int>(from + 40, int(cities.size())); ++k) {
                const City c(cities.at(k));
                double r0 = MonthStory::cpuSeconds();
                const auto lap = [&](int i) {
                    const double r1 = MonthStory::cpuSeconds();
                    rule[i] += r1 - r0;
                    r0 = r1;
                };
                c.refreshCityPeople();
                lap(0);
                c.refreshCityTax();
                lap(1);
                c.refreshCityProperty();
                lap(2);
                c.refreshCityLevel();
                lap(3);
                const double a0 = r0;
                const bool ordered = c.refreshAttackAction();
                lap(4);
                if (ordered) {
                    attacks.push_back(r0 - a0);
                    ++made;
                }
            }
            const double b = MonthStory::cpuSeconds() - b0;
            batches.push_back(b);
            if (qEnvironmentVariableIsSet("KL_BENCH_TRACE") && b > 0.0006)
                std::printf("    slow batch: month %d, cities %d.., %.3f ms (people %.3f, tax %.3f, property %.3f, "
                            "level %.3f, attack %.3f with %d orders)\n",
                            month, from, b * 1e3, rule[0] * 1e3, rule[1] * 1e3, rule[2] * 1e3, rule[3] * 1e3,
                            rule[4] * 1e3, made);
            worst = std::max(worst, b);
        }
        const double m2 = MonthStory::cpuSeconds();
        ownInfluence.push_back((m1 - m0) / influences.size());
        ownCity.push_back((m2 - m1) / cities.size());
        months.push_back(m2 - m0);
        for (const InformationRequest &m : GlobalConstant::arrInformationWin)
            messages.append(QString::number(m.type) + m.content);
        GlobalConstant::arrInformationWin.clear();
        story.updateRound(30);
    }
    const double batchMax = *std::max_element(batches.begin(), batches.end());
    std::printf("monthly refresh over %d cities, %d influences, %d armies (%d months, medians, CPU time)\n",
                MonthStory::CITIES, MonthStory::INFLUENCES, MonthStory::ARMIES, MONTHS);
    std::printf("  per influence: %.1f us (reference %.1f us, ratio %.2f); the player's influence %.2f ms\n",
                median(ownInfluence) * 1e6, median(refInfluence) * 1e6, median(ownInfluence) / median(refInfluence),
                median(ownPlayer) * 1e3);
    std::printf("  per city: %.1f us (reference %.1f us, ratio %.2f)\n", median(ownCity) * 1e6,
                median(refCity) * 1e6, median(ownCity) / median(refCity));
    std::printf("  batch of 40 cities: median %.3f ms, worst %.3f ms (goal well under 1 ms)\n",
                median(batches) * 1e3, batchMax * 1e3);
    std::printf("  whole month: %.2f ms (reference %.2f ms, ratio %.2f)\n", median(months) * 1e3,
                median(refMonths) * 1e3, median(months) / median(refMonths));
    std::printf("  a city's attack decision that adds an order: median %.3f ms (%d orders)\n", median(attacks) * 1e3,
                int(attacks.size()));
    std::vector<double> routes;
    for (int c = 0; c < 200; ++c) {
        const double r0 = MonthStory::cpuSeconds();
        g_sink = g_sink + MapLine::findRoute(QStringLiteral("CN%1").arg(c * 5), QStringLiteral("CN%1").arg(c * 5 + 1),
                                             QString(), 1).size();
        routes.push_back(MonthStory::cpuSeconds() - r0);
    }
    std::printf("  one route search of the attack decision: median %.3f ms\n", median(routes) * 1e3);
    std::printf("  attack orders pending at the end: %d\n", int(story.getAction2Style(QStringLiteral("R2")).size()));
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
    std::printf("  state after the months: %s\n", state.result().toHex().left(16).constData());
    GlobalConstant::dataStoryInfo = nullptr;
    return 0;
}
