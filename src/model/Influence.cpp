/*
 * Reads and changes one influence: its treasury, naming counters, technologies, army styles and
 * the cities, heroes and armies that belong to it. Ownership is not stored here but found by
 * scanning the story tables for the influence's ID, and armies are reached through their groups.
 * Technology scores are computed from those lists as whole hundredths, and their sum decides
 * whether the player's level rises. An influence is finished once it owns no city, and its heroes
 * are then released before its row is deleted.
 */
#include "Influence.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "ArmyPay.h"
#include "City.h"
#include "ColumnCursor.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "MainGameBase.h"
#include "StoryInfo.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
// Null means an unknown index; both extra-content methods test for it before building a key.
const char *extraKey(int index)
{
    switch (index) {
    case 1: return "capital";
    case 2: return "land_group";
    case 3: return "navy_group";
    case 4: return "air_group";
    case 5: return "land_army";
    case 6: return "navy_army";
    case 7: return "air_army";
    default: return nullptr;
    }
}

// A score as whole hundredths.
qint64 hundredthsOf(double q)
{
    const double h = GlobalConstant::round(100 * q);
    // Infinity and NaN become 0 before the clamp, which would otherwise turn infinity into a huge
    // score. The bound of 9.0e15 fits qint64 and lies below 2^53, so the hundredths convert back
    // to double exactly.
    return std::isfinite(h) ? qint64(std::clamp(h, -9.0e15, 9.0e15)) : 0;
}

// Splitting an empty text gives one empty entry, so empties are dropped: "" gives no IDs, and
// "a,,b" gives a and b.
QStringList splitIds(const QString &text)
{
    QStringList out;
    for (const QString &s : text.split(QLatin1Char(','))) {
        if (!s.isEmpty())
            out.append(s);
    }
    return out;
}
} // namespace

void Influence::addExtraContent(int index, const QVariant &value) const
{
    if (!m_row)
        return;
    const char *key = extraKey(index);
    if (!key)
        return;
    QVariantMap extra = ExtraContent();
    const QString k = QString::fromLatin1(key);
    if (index == 1) {
        extra.insert(k, value.toString());
    } else {
        // Naming counters only ever grow, so a name once given is never given again.
        const double d = value.toDouble();
        // A value that is no finite number becomes 0, which the next line cannot use to lower the
        // counter: with 7 stored, both 3 and NaN leave 7.
        const double v = std::max(0.0, std::isfinite(d) ? d : 0.0);
        extra.insert(k, std::max(v, extra.value(k).toDouble()));
    }
    setExtraContent(extra);
}

// An absent capital reads as empty text and an absent counter as 0; an unknown index gives an
// invalid value.
QVariant Influence::getExtraContent(int index) const
{
    const char *key = extraKey(index);
    if (!key)
        return QVariant();
    const QVariant v = ExtraContent().value(QString::fromLatin1(key));
    if (index == 1)
        return v.isValid() && !v.isNull() ? v.toString() : QString(QLatin1String(""));
    return v.toDouble();
}

// A key that was never stored reads as 0; getTechnologyLevel raises that to level 1.
double Influence::getManagementValue(const QString &key) const
{
    return ExtraManagement().value(key).toDouble();
}

void Influence::setManagementValue(const QString &key, double value) const
{
    if (!m_row)
        return;
    QVariantMap m = ExtraManagement();
    m.insert(key, value);
    setExtraManagement(m);
}

Hero Influence::Leader() const
{
    return m_row ? GlobalConstant::getHero(LeaderID()) : Hero();
}

City Influence::Capital() const
{
    return m_row ? GlobalConstant::getCity(getExtraContent(1).toString()) : City();
}

bool Influence::isInfluence2Player() const
{
    return m_row && isPlayerInfluence(InfluenceID());
}

// The argument is a change to the treasury, not its new amount; a negative one spends.
void Influence::setMoney(double delta) const
{
    if (m_row)
        storeMoney(treasuryAfter(Money(), delta));
}

double Influence::treasuryAfter(double money, double delta)
{
    if (std::isnan(delta))
        delta = 0; // an amount that is no number changes nothing
    // Rounding up favours the treasury: 100 with -30.4 gives 69.6, stored as 70. Spending 50 out
    // of 10 ends at 0, not in debt.
    const double v = std::ceil(money + delta);
    return std::isnan(v) ? 0 : std::clamp(v, 0.0, MAX_MONEY);
}

void Influence::storeMoney(double money) const
{
    if (!m_row)
        return;
    // Clamped again because this method can be called directly with an amount that has not passed
    // through treasuryAfter. The display is refreshed after the store, and for the player's
    // influence alone.
    setValue(QStringLiteral("Money"), std::isnan(money) ? 0 : std::clamp(money, 0.0, MAX_MONEY));
    if (GlobalConstant::myMainGame && isInfluence2Player())
        GlobalConstant::myMainGame->refreshInfluenceMoney();
}

// Scans the whole city table on each call, so callers that need the list more than once should
// keep it. The list is a snapshot: a city that changes owner later stays in it.
QList<City> Influence::getInfluenceCity() const
{
    QList<City> out;
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return out;
    const QString id = InfluenceID();
    if (const StoryTable *t = GlobalConstant::dataStoryInfo->table(QStringLiteral("city"))) {
        ColumnCursor owner(QStringLiteral("InfluenceID"));
        t->forEach([&](const RowRecordPtr &r) {
            if (owner.textIs(*r, id))
                out.append(City(r));
        });
    }
    return out;
}

QList<Hero> Influence::getInfluenceHero() const
{
    QList<Hero> out;
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return out;
    const QString id = InfluenceID();
    if (const StoryTable *t = GlobalConstant::dataStoryInfo->table(QStringLiteral("hero"))) {
        ColumnCursor owner(QStringLiteral("InfluenceID"));
        t->forEach([&](const RowRecordPtr &r) {
            if (owner.textIs(*r, id))
                out.append(Hero(r));
        });
    }
    return out;
}

QList<ArmyGroup> Influence::getInfluenceArmyGroup() const
{
    QList<ArmyGroup> out;
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return out;
    const QString id = InfluenceID();
    if (const StoryTable *t = GlobalConstant::dataStoryInfo->table(QStringLiteral("army_group"))) {
        ColumnCursor owner(QStringLiteral("InfluenceID"));
        t->forEach([&](const RowRecordPtr &r) {
            if (owner.textIs(*r, id))
                out.append(ArmyGroup(r));
        });
    }
    return out;
}

// An army is matched by its group rather than by an influence column: the group IDs are gathered
// into a set first, then the armies are filtered against it. With no groups the army search is
// skipped.
QList<Army> Influence::getInfluenceArmy() const
{
    QList<Army> out;
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return out;
    QSet<QString> groups;
    for (const ArmyGroup &g : getInfluenceArmyGroup())
        groups.insert(g.GroupID());
    if (groups.isEmpty())
        return out;
    QList<RowRecordPtr> rows = GlobalConstant::dataStoryInfo->getArmy2Groups(
        [&](const QString &g) { return !g.isEmpty() && groups.contains(g); });
    out.reserve(rows.size());
    for (RowRecordPtr &r : rows)
        out.append(Army(std::move(r)));
    return out;
}

double Influence::getPeopleCount() const
{
    double sum = 0;
    for (const City &c : getInfluenceCity())
        sum += c.People();
    return sum;
}

// Keeps posts of Type 1 whose comma-separated StyleID holds this influence's ID. Whole entries are
// compared, so ID 1 does not match an entry 12.
QList<RowRecordPtr> Influence::getInfluenceOffical() const
{
    QList<RowRecordPtr> out;
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return out;
    const QString id = InfluenceID();
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllInfluenceOffical()) {
        if (numberOf(r, QStringLiteral("Type")) != 1)
            continue;
        if (r->text(QStringLiteral("StyleID")).split(QLatin1Char(',')).contains(id))
            out.append(r);
    }
    return out;
}

QStringList Influence::getInfluenceTechnology() const
{
    return splitIds(Technology());
}

void Influence::addTechnology(const QString &technologyId) const
{
    if (!m_row || technologyId.isEmpty())
        return;
    // Compared entry by entry, since a plain text search would find 1 inside "11,12" and refuse a
    // technology that is not there.
    QStringList list = Technology().split(QLatin1Char(','));
    if (list.contains(technologyId))
        return;
    const QString t = Technology();
    setTechnology(t.isEmpty() ? technologyId : t + QLatin1Char(',') + technologyId);
}

bool Influence::addArmyStyle(const QString &styleId) const
{
    if (!m_row || styleId.isEmpty())
        return false;
    const QString s = ArmyStyle();
    if (s.split(QLatin1Char(',')).contains(styleId))
        return false;
    setArmyStyle(s.isEmpty() ? styleId : s + QLatin1Char(',') + styleId);
    return true;
}

// The player's influence starts from ArmyStyle, others from ArmyStyleAI; styles granted by
// researched technologies follow. The first occurrence fixes the place: a column "1,2" and a
// technology granting 2 and 3 give 1, 2, 3. IDs without a style row are left out.
QList<RowRecordPtr> Influence::getInfluenceArmyStyle() const
{
    QList<RowRecordPtr> out;
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!m_row || !story)
        return out;
    QSet<QString> seen;
    auto take = [&](const QString &id) {
        if (id.isEmpty() || seen.contains(id))
            return;
        // Marked before the lookup, so an ID without a row is not searched for again.
        seen.insert(id);
        if (const RowRecordPtr r = story->getArmyStyle(id))
            out.append(r);
    };
    for (const QString &id : (isInfluence2Player() ? ArmyStyle() : ArmyStyleAI()).split(QLatin1Char(',')))
        take(id);
    for (const QString &tech : getInfluenceTechnology()) {
        const RowRecordPtr r = story->getInfluenceTechnology(tech);
        if (!r)
            continue;
        const QVariantMap action = r->value(QStringLiteral("ExtraAction")).toMap();
        if (!action.contains(QStringLiteral("army_style")))
            continue;
        for (const QVariant &v : action.value(QStringLiteral("army_style")).toList())
            take(v.toString());
    }
    return out;
}

bool Influence::isTerminal() const
{
    return getInfluenceCity().isEmpty();
}

void Influence::setInfluenceTerminal() const
{
    if (!m_row || !isTerminal())
        return;
    // Shown while the row still exists, because the name and flag are read from it.
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->showSurrenderWin(InfluenceName(), FlagButton());
    // The hero list is complete before the loop starts, so clearing a hero's InfluenceID does not
    // disturb the walk. The post goes too, so that a released hero does not keep its bonuses.
    for (const Hero &h : getInfluenceHero()) {
        h.removeHeroOffical();
        h.setInfluenceID(QString(QLatin1String("")));
    }
    setisShow(0);
    // Deletion comes last, as the steps above still read this influence's ID and columns.
    if (GlobalConstant::dataStoryInfo)
        GlobalConstant::dataStoryInfo->deleteInfluence(InfluenceID());
}

// ---- technology ----

int Influence::getTechnologyLevel() const
{
    // The fraction is cut off and the result is at least 1, so the scores can divide by it: 0 or
    // nothing stored gives 1, 2.9 gives 2.
    return std::max(1, int(std::trunc(getManagementValue(QStringLiteral("tech_lv")))));
}

// Kinds 1 to 3 compute a ratio and round it at the end; kind 4 hands over to militaryHundredths.
// All four divide by the level, so the same holdings score less after each rise.
qint64 Influence::getTechnologyHundredths(int kind) const
{
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!m_row || !story)
        return 0;
    const double L = getTechnologyLevel();
    double q = 0;
    switch (kind) {
    case 1: {
        const QStringList researched = getInfluenceTechnology();
        const QSet<QString> done(researched.begin(), researched.end());
        // The stored level, not the one raised to 1, decides which technologies count as
        // available.
        const double stored = getManagementValue(QStringLiteral("tech_lv"));
        int available = 0;
        for (const RowRecordPtr &r : story->getAllInfluenceTechnology()) {
            if (done.contains(r->text(QStringLiteral("ID"))))
                continue;
            const QVariant cond = r->value(QStringLiteral("ExtraCondition"));
            if (cond.typeId() != QMetaType::QVariantMap)
                continue;
            // A condition without a technology entry reads as 0. Rows whose condition is not a map
            // were already passed over and do not count as available.
            if (cond.toMap().value(QStringLiteral("technology")).toDouble() <= stored)
                ++available;
        }
        const double R = double(researched.size());
        // Share of the researched among researched and available, divided by the level: 3
        // researched and 7 available at level 2 give 3 / (10 x 2) = 0.15, or 15 hundredths. The
        // lower bound of 1 avoids dividing zero by zero.
        q = R / (std::max(double(available) + R, 1.0) * L);
        break;
    }
    case 2:
    case 3: {
        const QList<City> cities = getInfluenceCity();
        if (cities.isEmpty())
            return 0;
        double people = 0, value = 0;
        for (const City &c : cities) {
            people += c.People();
            value += kind == 2 ? c.getCityMoney() : double(c.DealValue());
        }
        if (kind == 2)
            q = (value * 0.01) / (std::max(1.0, people) * L);
        else
            q = (value * 0.05) / (std::max(1.0, GlobalConstant::getMathSQRT(people)) * L);
        break;
    }
    case 4: {
        const QList<Army> armies = getInfluenceArmy();
        double experience = 0;
        for (const Army &a : armies)
            experience += a.Experience();
        return militaryHundredths(experience, armies.size(), int(L));
    }
    default:
        return 0;
    }
    return hundredthsOf(q);
}

// No armies score 0, which also avoids the division by zero. For the same total experience, more
// armies lower the score.
qint64 Influence::militaryHundredths(double experience, qsizetype armies, int level)
{
    if (armies <= 0)
        return 0;
    return hundredthsOf(GlobalConstant::getMathSQRT(experience) / (double(armies) * std::max(1, level)));
}

double Influence::getTechnologyValue(int kind) const
{
    return double(getTechnologyHundredths(kind)) * 0.01;
}

// Adds whole numbers and divides once, so no rounding error builds up from adding fractions.
double Influence::getTechnologySum() const
{
    qint64 sum = 0;
    for (int k = 1; k <= 4; ++k)
        sum += getTechnologyHundredths(k);
    return double(sum) / 100.0;
}

void Influence::refreshInfluenceTechnology() const
{
    // The level is checked before the military score is computed, as that score needs a walk
    // through the armies.
    if (!m_row || !isInfluence2Player() || getTechnologyLevel() >= 5)
        return;
    refreshInfluenceTechnology(getTechnologyHundredths(4));
}

void Influence::refreshInfluenceTechnology(qint64 military) const
{
    // The guards are repeated because this overload can be called without the other one.
    if (!m_row || !isInfluence2Player())
        return;
    const int L = getTechnologyLevel();
    if (L >= 5)
        return;
    qint64 sum = military;
    for (int k = 1; k <= 3; ++k)
        sum += getTechnologyHundredths(k);
    // 100 hundredths are a sum of 1.00: scores of 15, 50, 20 and 15 just reach it. One call raises
    // the level by one step at most, however large the sum.
    if (sum < 100)
        return;
    const int n = L + 1;
    setManagementValue(QStringLiteral("tech_lv"), n);
    const QString head = QStringLiteral("经过全国科研人员、教育人员和产业工人的努力，【") + InfluenceName()
                       + QStringLiteral("】的科技等级上升一级为【") + QString::number(n) + QStringLiteral("】级，");
    QString text;
    // The level before the rise is 1 to 4 here, so the default case is level 5, after which no
    // further rise happens.
    switch (n) {
    case 2: text = QStringLiteral(" ") + head + QStringLiteral("进入蒸汽机时代！"); break;
    case 3: text = head + QStringLiteral("进入大机器时代！"); break;
    case 4: text = head + QStringLiteral("进入电气化时代！"); break;
    default: text = head + QStringLiteral("进入最高级的原子能时代！"); break;
    }
    GlobalConstant::addInformationWin(1, text);
}

QVariantMap Influence::refreshMoney2Army() const
{
    ArmyPay pay;
    // When the pay does not start, the caller gets an empty map and nothing is run.
    if (!pay.start(*this))
        return {};
    pay.runAll();
    return pay.report();
}
