#include "ArmyPay.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "ColumnCursor.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "StoryInfo.h"
#include "StoryTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QString K_INFLUENCE = QStringLiteral("influence");
const QString K_ARMIES = QStringLiteral("armies");
const QString K_CODES = QStringLiteral("codes");
const QString K_COUNT = QStringLiteral("count");
const QString K_MONEY = QStringLiteral("money");
const QString K_EXPERIENCE = QStringLiteral("experience");
const QString K_LISTED = QStringLiteral("listed");
const QString K_PAID = QStringLiteral("paid");
const QString K_UNPAID = QStringLiteral("unpaid");
const QString K_UNPAID_COUNT = QStringLiteral("unpaid_count");
const QString K_CITIES = QStringLiteral("cities");
const QString K_EXPERIENCE_COLUMN = QStringLiteral("Experience");

QString textOf(const QVariant *v)
{
    return v && v->isValid() && !v->isNull() ? v->toString() : QString(QLatin1String(""));
}

// What the pay reads of an army's style row, looked up once per style and step.
struct Style
{
    QString code;
    double price = 0;
};
} // namespace

bool ArmyPay::start(const Influence &influence)
{
    if (!influence || !influence.isInfluence2Player())
        return false; // a pass under way stays as it is
    clear();
    m_influenceId = influence.InfluenceID();
    m_active = true;
    return true;
}

void ArmyPay::listArmies(const Influence &influence, int n)
{
    // The armies of the influence's groups in the order of the army table, as
    // Influence::getInfluenceArmy gives them, from the table as it stood when the listing began
    // (a walk over it, n rows a step; armies gone meanwhile are not met).
    const StoryTable *table = GlobalConstant::dataStoryInfo->table(QStringLiteral("army"));
    if (!m_listing) {
        m_groups.clear();
        for (const ArmyGroup &g : influence.getInfluenceArmyGroup())
            m_groups.insert(g.GroupID());
        m_walkAt = 0;
        m_walkEnd = table ? table->walkEnd() : 0;
        m_listing = true;
        m_experience = 0;
        return;
    }
    ColumnCursor id(QStringLiteral("ID"));
    ColumnCursor groupColumn(QStringLiteral("GroupID"));
    if (table) {
        m_walkAt = table->walk(m_walkAt, m_walkEnd, n, [&](const RowRecordPtr &row) {
            const QString group = textOf(groupColumn.find(*row));
            if (!group.isEmpty() && m_groups.contains(group)) {
                m_armyIds.append(textOf(id.find(*row)));
                m_experience += RowWrapper::numberOf(row, K_EXPERIENCE_COLUMN);
            }
        });
        if (m_walkAt < m_walkEnd)
            return;
    }
    m_groups.clear();
    m_walkAt = m_walkEnd = 0;
    m_listing = false;
    m_listed = true;
    m_listedCount = m_armyIds.size();
}

ArmyPay::Sums &ArmyPay::sumsOf(const QString &code)
{
    auto it = m_sums.find(code);
    if (it == m_sums.end()) {
        it = m_sums.insert(code, Sums());
        m_codes.append(code);
    }
    return *it;
}

bool ArmyPay::step(int n)
{
    if (!m_active)
        return false;
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    const Influence influence = GlobalConstant::getInfluence(m_influenceId);
    if (!story || !influence) {
        clear(); // the influence is gone: nobody is left to pay or to tell
        return true;
    }
    if (!m_listed) {
        listArmies(influence, n);
        return false;
    }
    // The groups of the influence now, the style rows met in this step, and the treasury held
    // here and stored once at the end of the step (the same sum as one store per army).
    QSet<QString> groups;
    for (const ArmyGroup &g : influence.getInfluenceArmyGroup())
        groups.insert(g.GroupID());
    QHash<QString, Style> styles;
    Purse purse; // the city treasuries, read when the treasury first falls short
    ColumnCursor groupColumn(QStringLiteral("GroupID"));
    ColumnCursor styleColumn(QStringLiteral("ArmyStyle"));
    double money = influence.Money();
    bool paid = false;
    for (int i = 0; i < n && m_next < m_armyIds.size(); ++i) {
        const Army a(story->getArmy(m_armyIds.at(m_next++)));
        if (!a)
            continue;
        const QString group = textOf(groupColumn.find(*a.row()));
        if (group.isEmpty() || !groups.contains(group))
            continue;
        const QString styleId = textOf(styleColumn.find(*a.row()));
        auto st = styles.find(styleId);
        if (st == styles.end()) {
            const Style s{a.getArmyTypeID2Style(), a.getArmyPrice()};
            st = styles.insert(styleId, s);
        }
        Sums &sums = sumsOf(st->code);
        sums.count += 1;
        const double count = a.ArmyCount();
        const double pay = std::ceil(st->price * count * 0.05);
        if (money >= pay) {
            money = Influence::treasuryAfter(money, -pay);
            paid = true;
            sums.money += pay;
            sums.paid += pay;
        } else if (payFromCities(influence, pay - std::max(0.0, money), purse)) {
            // The treasury gives what it has, the city treasuries the rest.
            sums.cities += pay - std::max(0.0, money);
            money = Influence::treasuryAfter(money, -std::max(0.0, money));
            paid = true;
            sums.money += pay;
            sums.paid += pay;
        } else {
            sums.money -= pay;
            sums.unpaid += pay;
            sums.unpaidCount += 1;
            const double u = GameRandom::next();
            a.setArmyCount(count - GlobalConstant::round(count * (0.05 + u * 0.03)));
        }
    }
    if (paid)
        influence.storeMoney(money);
    if (m_next < m_armyIds.size())
        return false;
    finish();
    return true;
}

bool ArmyPay::payFromCities(const Influence &influence, double amount, Purse &purse)
{
    if (amount <= 0)
        return true;
    if (!purse.read) {
        purse.read = true;
        purse.cities = influence.getInfluenceCity();
        purse.money.clear();
        for (const City &c : purse.cities)
            purse.money.push_back(c.getCityMoney());
    }
    double held = 0;
    for (double m : purse.money)
        held += m;
    if (held < amount)
        return false;
    // The richest first; among equal treasuries, the city table's order.
    std::vector<int> order(purse.money.size());
    for (int i = 0; i < int(order.size()); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&purse](int a, int b) { return purse.money[a] > purse.money[b]; });
    double left = amount;
    for (int i : order) {
        if (left <= 0)
            break;
        const double take = std::min(left, purse.money[i]);
        purse.cities[i].setCityMoney(-take);
        purse.money[i] = purse.cities[i].getCityMoney();
        left -= take;
    }
    return true;
}

void ArmyPay::runAll()
{
    // In one go the list comes from the army index of the groups, which reads only the
    // influence's own armies (the same armies in the same order as the walk of the table).
    const Influence influence = GlobalConstant::getInfluence(m_influenceId);
    if (m_active && !m_listed && !m_listing && influence) {
        ColumnCursor id(QStringLiteral("ID"));
        for (const Army &a : influence.getInfluenceArmy()) {
            m_armyIds.append(textOf(id.find(*a.row())));
            m_experience += a.Experience();
        }
        m_listed = true;
        m_listedCount = m_armyIds.size();
    }
    while (m_active && !step(std::numeric_limits<int>::max())) {
    }
}

void ArmyPay::finish()
{
    m_active = false;
    m_listed = false;
    m_listing = false;
    m_armyIds.clear();
    m_next = 0;
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->showMoney2ArmyWin(report());
}

QVariantMap ArmyPay::report() const
{
    QVariantMap out;
    for (const QString &code : m_codes) {
        const Sums &s = m_sums[code];
        out.insert(code, QVariantMap{{K_COUNT, s.count}, {K_MONEY, s.money}, {K_PAID, s.paid}, {K_UNPAID, s.unpaid},
                                     {K_UNPAID_COUNT, s.unpaidCount}, {K_CITIES, s.cities}});
    }
    return out;
}

QVariantMap ArmyPay::toRecord() const
{
    if (!m_active)
        return {};
    QVariantList counts, money, paid, unpaid, unpaidCount, cities;
    for (const QString &code : m_codes) {
        const Sums &s = m_sums[code];
        counts.append(s.count);
        money.append(s.money);
        paid.append(s.paid);
        unpaid.append(s.unpaid);
        unpaidCount.append(s.unpaidCount);
        cities.append(s.cities);
    }
    QVariantMap out{{K_INFLUENCE, m_influenceId}, {K_CODES, QVariant(m_codes)}, {K_COUNT, counts}, {K_MONEY, money},
                    {K_PAID, paid},          {K_UNPAID, unpaid},          {K_UNPAID_COUNT, unpaidCount},
                    {K_CITIES, cities}};
    if (m_listed) { // absent: the armies are still to be listed
        out.insert(K_ARMIES, QVariant(m_armyIds.mid(m_next)));
        out.insert(K_LISTED, double(m_armyIds.size()));
        out.insert(K_EXPERIENCE, m_experience);
    }
    return out;
}

void ArmyPay::fromRecord(const QVariant &record)
{
    clear();
    if (record.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap r = record.toMap();
    const QVariant influence = r.value(K_INFLUENCE);
    const QVariant armies = r.value(K_ARMIES);
    const bool listed = armies.isValid();
    if (influence.typeId() != QMetaType::QString || influence.toString().isEmpty()
        || (listed && armies.typeId() != QMetaType::QVariantList && armies.typeId() != QMetaType::QStringList))
        return;
    const QVariantList codes = r.value(K_CODES).toList();
    const QVariantList counts = r.value(K_COUNT).toList();
    const QVariantList money = r.value(K_MONEY).toList();
    if (counts.size() != codes.size() || money.size() != codes.size())
        return;
    // The split sums came later: a record without them reads them as 0 (what it paid is then
    // known only as the net figure).
    auto split = [&r, &codes](const QString &key, qsizetype i) {
        const QVariantList l = r.value(key).toList();
        return l.size() == codes.size() ? l.at(i).toDouble() : 0.0;
    };
    for (qsizetype i = 0; i < codes.size(); ++i) {
        bool okCount = false, okMoney = false;
        const double c = counts.at(i).toDouble(&okCount);
        const double m = money.at(i).toDouble(&okMoney);
        if (codes.at(i).typeId() != QMetaType::QString || !okCount || !okMoney) {
            clear();
            return;
        }
        Sums &s = sumsOf(codes.at(i).toString());
        s.count = c;
        s.money = m;
        s.paid = split(K_PAID, i);
        s.unpaid = split(K_UNPAID, i);
        s.unpaidCount = split(K_UNPAID_COUNT, i);
        s.cities = split(K_CITIES, i);
    }
    for (const QVariant &id : armies.toList()) {
        if (id.typeId() == QMetaType::QString)
            m_armyIds.append(id.toString());
    }
    m_listedCount = qsizetype(std::max(0.0, r.value(K_LISTED).toDouble()));
    m_experience = r.value(K_EXPERIENCE).toDouble();
    m_influenceId = influence.toString();
    m_listed = listed;
    m_active = true;
}

void ArmyPay::clear()
{
    m_active = false;
    m_listed = false;
    m_listing = false;
    m_walkAt = m_walkEnd = 0;
    m_groups.clear();
    m_listedCount = 0;
    m_experience = 0;
    m_influenceId.clear();
    m_armyIds.clear();
    m_next = 0;
    m_codes.clear();
    m_sums.clear();
}
