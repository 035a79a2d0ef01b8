/*
 * Implements the rules of a city over its row: level steps, treasury, monthly tax, growth and
 * development, and a computer owner's decision to attack. The methods that change a city are const
 * because they write to the row rather than to the wrapper. The refresh methods each stand for one
 * monthly rule, look the owner up by its ID and pass it to helpers such as cityTax, so one run
 * asks for it once. Level needs come from the story's level rows, while the treasury lives in the
 * ExtraContent record. Changes of level, owner and orders are passed on to the main game when
 * there is one.
 */
#include "City.h"

#include "Action.h"
#include "Army.h"
#include "ArmyGroup.h"
#include "ColumnCursor.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "MapLine.h"
#include "GameRandom.h"
#include "StoryInfo.h"
#include "StoryTable.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
const QString K_EXTRA = QStringLiteral("ExtraContent");

// One rung of the level ladder: the stored ID, the number the formulas use and the ID that
// follows. A null next marks the top.
struct LevelStep
{
    const char *id;
    int value;
    const char *next;
};
// levelOf indexes this array by the digit of the ID, so the entries must stay in order without
// gaps. The value runs two behind the digit: L1 is -1 and L9 is 7.
const LevelStep LEVELS[] = {{"L1", -1, "L2"}, {"L2", 0, "L3"}, {"L3", 1, "L4"}, {"L4", 2, "L5"}, {"L5", 3, "L6"},
                            {"L6", 4, "L7"},  {"L7", 5, "L8"}, {"L8", 6, "L9"}, {"L9", 7, nullptr}};

// The step of a level ID: "L1" to "L9", nothing for any other text.
const LevelStep *levelOf(const QString &id)
{
    if (id.size() != 2 || id.at(0) != QLatin1Char('L'))
        return nullptr;
    const char16_t digit = id.at(1).unicode();
    // "L4" gives index 3 and so the value 2 with next "L5". "L0" falls outside the range and gives
    // nullptr, which keeps the index inside the array.
    return digit >= u'1' && digit <= u'9' ? &LEVELS[digit - u'1'] : nullptr;
}

// The decoded JSON record of a row in place, without a copy; nullptr when the row has none.
const QVariantMap *recordIn(const RowRecordPtr &r, const QString &recordKey)
{
    // The result points into the row's own value, so it must not be kept across a write to that
    // record.
    const QVariant *v = r ? r->find(recordKey) : nullptr;
    // The cast is valid only because the type was checked first; a record stored as any other type
    // counts as none.
    return v && v->typeId() == QMetaType::QVariantMap ? static_cast<const QVariantMap *>(v->constData()) : nullptr;
}

// A value of a row's JSON record as a number (0 when the record or the value is absent).
double recordNumber(const RowRecordPtr &r, const QString &recordKey, const QString &key)
{
    const QVariantMap *m = recordIn(r, recordKey);
    if (!m)
        return 0;
    const auto it = m->constFind(key);
    const double d = it == m->constEnd() ? 0.0 : it.value().toDouble();
    // Text such as "inf" or "nan" converts to a non-finite double, which would spread through
    // every sum built on it, so it reads as 0.
    return std::isfinite(d) ? d : 0.0;
}

// The owner's stored technology level (0 when absent or without owner).
double ownerTechnology(const Influence &owner)
{
    static const QString management = QStringLiteral("ExtraManagement");
    static const QString techLevel = QStringLiteral("tech_lv");
    return owner ? recordNumber(owner.row(), management, techLevel) : 0.0;
}

// The row of a level (its needs are its ExtraNeed record); none without a story.
RowRecordPtr cityLevelRow(const QString &levelId)
{
    return GlobalConstant::dataStoryInfo ? GlobalConstant::dataStoryInfo->getCityLevel(levelId) : RowRecordPtr();
}

const QString K_EXTRA_NEED = QStringLiteral("ExtraNeed");
const QString K_MONEY = QStringLiteral("money");
const QString K_PEOPLE = QStringLiteral("people");

// The money a level asks for a city of the given people (0 when the level names none).
double levelMoneyNeed(const RowRecordPtr &level, double people)
{
    const QVariantMap *need = recordIn(level, K_EXTRA_NEED);
    if (!need)
        return 0;
    const auto it = need->constFind(K_MONEY);
    // The stored figure is a price per head, not a total: 1,001 people at 0.5 cost 500.5, rounded
    // up to 501.
    return it == need->constEnd() ? 0 : std::ceil(people * it.value().toDouble());
}

// Unlike the money, this is a plain head count that does not scale with the city. A missing row or
// entry gives 0, which any population meets.
double levelPeopleNeed(const RowRecordPtr &level)
{
    return recordNumber(level, K_EXTRA_NEED, K_PEOPLE);
}
} // namespace

// Reads the whole record, changes one entry and writes it all back, so the other entries survive.
// An unknown index writes the record back unchanged.
void City::addExtraContent(int index, const QVariant &value) const
{
    if (!m_row)
        return;
    QVariantMap extra = ExtraContent();
    switch (index) {
    case 1:
        extra.insert(QStringLiteral("upgrade"), value);
        break;
    case 2:
    case 3: {
        const double d = value.toDouble();
        // The finite test comes before the floor because max alone would let infinity through.
        extra.insert(index == 2 ? QStringLiteral("auto_sex") : QStringLiteral("money"),
                     std::max(0.0, std::isfinite(d) ? d : 0.0));
        break;
    }
    default:
        break;
    }
    setExtraContent(extra);
}

// Uses the same index numbers as addExtraContent. A missing upgrade comes back as an empty map,
// missing numbers as 0, and an unknown index as an invalid QVariant.
QVariant City::getExtraContent(int index) const
{
    const QVariantMap extra = ExtraContent();
    switch (index) {
    case 1: {
        const QVariant v = extra.value(QStringLiteral("upgrade"));
        return v.isValid() ? v : QVariant(QVariantMap());
    }
    case 2: return extraNumber(QStringLiteral("auto_sex"));
    case 3: return extraNumber(K_MONEY);
    default: return QVariant();
    }
}

// Sums the same eight development values that refreshCityProperty moves each month.
int City::DealValue() const
{
    return MinZhong() + NongYe() + ShangYe() + GongYe() + ChengFang() + ZhiAn() + MinSheng() + ShengYu();
}

Influence City::nInfluence() const
{
    return m_row ? GlobalConstant::getInfluence(InfluenceID()) : Influence();
}

bool City::isCity2Player() const
{
    return m_row && isPlayerInfluence(InfluenceID());
}

// True when a traffic line of any kind leads to a city of another existing influence. A neighbour
// whose owner cannot be found does not count.
bool City::isBattleCity() const
{
    const QString owner = InfluenceID();
    for (const Neighbour &n : getTraffic2NearCity()) {
        const Influence other = n.city.nInfluence();
        if (other && other.InfluenceID() != owner)
            return true;
    }
    return false;
}

// An unrecognised level gives 0, the same number as L2, so the result cannot tell the two apart.
int City::getCityLevelValue() const
{
    const LevelStep *l = levelOf(LevelID());
    return l ? l->value : 0;
}

// Moves one step up without checking or charging anything; the caller does that. At L9 the level
// stays, but the main game is still told to refresh.
void City::upgradeCityLevel() const
{
    if (!m_row)
        return;
    const LevelStep *l = levelOf(LevelID());
    if (l && l->next)
        setLevelID(QString::fromLatin1(l->next));
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->refreshCityLevel(CityID());
}

// The row asked for is that of the current level, since the needs for leaving a level are stored
// with it and not with the next one.
bool City::canUpgradeLevel() const
{
    const LevelStep *l = m_row ? levelOf(LevelID()) : nullptr;
    return l && l->next && cityLevelRow(LevelID());
}

double City::getMoney2UpgradeLevel() const
{
    return levelMoneyNeed(cityLevelRow(LevelID()), People());
}

double City::getPeople2UpgradeLevel() const
{
    return levelPeopleNeed(cityLevelRow(LevelID()));
}

// Setting the same owner again does nothing. The new ID is written before the main game is called,
// so whatever it reads from the row is already up to date.
void City::setInfluence(const QString &influenceId) const
{
    if (!m_row || influenceId == InfluenceID())
        return;
    setInfluenceID(influenceId);
    if (GlobalConstant::myMainGame) {
        GlobalConstant::myMainGame->refreshCityFlag(CityID());
        GlobalConstant::myMainGame->setCity2Influence(*this);
    }
}

QList<Army> City::getCityArmy() const
{
    QList<Army> out;
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return out;
    const QString owner = InfluenceID();
    if (!GlobalConstant::getInfluence(owner))
        return out;
    // The armies stationed here (the story's index, in the army table's order) whose group is
    // the owner's; each group asked once.
    ColumnCursor groupColumn(QStringLiteral("GroupID"));
    // Remembers the answer per group, negative ones too: thirty armies in two groups cost two
    // group lookups.
    QHash<QString, bool> owned;
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getArmy2Position(CityID())) {
        const QVariant *v = groupColumn.find(*r);
        const QString group = v && v->isValid() && !v->isNull() ? v->toString() : QString(QLatin1String(""));
        auto it = owned.constFind(group);
        if (it == owned.constEnd()) {
            const ArmyGroup g = GlobalConstant::getArmyGroup(group);
            it = owned.insert(group, g && g.InfluenceID() == owner);
        }
        if (it.value())
            out.append(Army(r));
    }
    return out;
}

// A line names its two cities in either order, so the end that is not this city is taken. Two
// cities joined by both a land and a sea line appear twice, once per line.
QList<City::Neighbour> City::getTraffic2NearCity() const
{
    QList<Neighbour> out;
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return out;
    const QString id = CityID();
    for (const RowRecordPtr &line : GlobalConstant::dataStoryInfo->getCity2Taffic(id, 0)) {
        const QString other = line->text(QStringLiteral("City1")) == id ? line->text(QStringLiteral("City2"))
                                                                         : line->text(QStringLiteral("City1"));
        const City c = GlobalConstant::getCity(other);
        if (!c)
            continue;
        out.append({c, numberOf(line, QStringLiteral("Value")), int(leadingInteger(line, QStringLiteral("Type")))});
    }
    return out;
}

bool City::isMatchCityLook(int kind) const
{
    return GlobalConstant::dataStoryInfo && m_row && GlobalConstant::dataStoryInfo->isMatchCityLook(m_row, kind);
}

// ---- treasury and monthly rules ----

double City::getCityMoney() const
{
    return extraNumber(K_MONEY);
}

double City::extraNumber(const QString &key) const
{
    // The treasury and the hand-over switch are never below 0, whatever a file holds.
    return std::max(0.0, recordNumber(m_row, K_EXTRA, key));
}

// Takes a change, not a new balance. With 300 in the treasury, -500 leaves 0 and the missing 200
// is dropped without notice, so a caller that must be paid in full has to check getCityMoney
// first.
void City::setCityMoney(double delta) const
{
    addExtraContent(3, std::max(0.0, getCityMoney() + delta));
}

// Expects the number from getCityLevelValue, not the digit of the ID. L1 and L2 (-1 and 0) fall to
// the default 0, so only the technology factor carries their production.
double City::getTaxLevelFactor(int levelValue)
{
    switch (levelValue) {
    case 1: return 1;
    case 2: return 1.2;
    case 3: return 1.6;
    case 4: return 2.4;
    case 5: return 3.6;
    case 6: return 4.8;
    case 7: return 6;
    default: return 0;
    }
}

// Outside 1 to 5 the factor is 1, not 0, so an owner without technology still draws tax from
// production.
double City::getTaxTechnologyFactor(int technologyLevel)
{
    switch (technologyLevel) {
    case 1: return 1;
    case 2: return 1.2;
    case 3: return 1.6;
    case 4: return 2.4;
    case 5: return 3.6;
    default: return 1;
    }
}

double City::getCityTax() const
{
    return m_row ? cityTax(nInfluence()) : 0;
}

// Example: 10,000 people with getMathSQRT giving 100, NongYe 100, GongYe 50, ShangYe 80, level L4,
// technology 2 and 1,000 in the treasury. Production is 50 + 100 + 80 = 230 and the factors 1.2 +
// 1.2 = 2.4, so the tax is 100 + 55,200 + 1.5, rounded up to 55,302.
double City::cityTax(const Influence &owner) const
{
    const double stored = ownerTechnology(owner);
    const double level = getTaxLevelFactor(getCityLevelValue());
    // Only whole levels match the table; 2.5 takes the factor 1 rather than being cut down to 2.
    const double tech = stored == std::trunc(stored) ? getTaxTechnologyFactor(int(stored)) : 1.0;
    const double people = People();
    const double production = NongYe() * 0.5 + GongYe() * 2 + ShangYe();
    return std::ceil(people * 0.01 + GlobalConstant::getMathSQRT(people) * production * (level + tech)
                     + getCityMoney() * 0.0015);
}

void City::refreshCityPeople() const
{
    const Influence owner = nInfluence();
    if (!owner)
        return;
    // At L4 with technology 3 the factor is 1 + 0.2 + 0.03 = 1.23. Values summing to 200 then give
    // 246, and with getMathSQRT at 100 the city gains 146 people. The change turns negative once
    // that term outweighs production.
    const double f = 1 + 0.1 * getCityLevelValue() + 0.01 * ownerTechnology(owner);
    const double people = People();
    setPeople(people + GlobalConstant::round((NongYe() + GongYe() + ShangYe()) * f - GlobalConstant::getMathSQRT(people)));
}

void City::refreshCityTax() const
{
    const QString ownerId = InfluenceID();
    const Influence owner = GlobalConstant::getInfluence(ownerId); // none without a row
    if (!owner)
        return; // a city without an existing owner collects nothing
    const double tax = cityTax(owner);
    static const QString autoSex = QStringLiteral("auto_sex");
    // A player city keeps its tax while auto_sex is 0 or absent; above 0 the tax goes to the
    // influence, as it always does for computer cities. Kept tax raises the treasury, and through
    // it the next tax.
    if (isPlayerInfluence(ownerId) && extraNumber(autoSex) <= 0)
        setCityMoney(tax);
    else
        owner.setMoney(tax);
}

void City::refreshCityProperty() const
{
    if (!m_row)
        return;
    using Getter = int (City::*)() const;
    using Setter = void (City::*)(double) const;
    // Each getter must stand beside its own setter, or one value would be written over another.
    // The order also decides which random draw a computer city's value receives.
    static const std::pair<Getter, Setter> values[] = {
        {&City::MinZhong, &City::setMinZhong},   {&City::NongYe, &City::setNongYe},
        {&City::ShangYe, &City::setShangYe},     {&City::GongYe, &City::setGongYe},
        {&City::ChengFang, &City::setChengFang}, {&City::ZhiAn, &City::setZhiAn},
        {&City::MinSheng, &City::setMinSheng},   {&City::ShengYu, &City::setShengYu}};
    if (isCity2Player()) {
        // Growth depends on the treasury but spends none of it. With getMathSQRT at 100, d is 10:
        // a value of 5 gains 2, while one of 40 has only 0.25 to round, so weak values catch up
        // first.
        const double d = GlobalConstant::getMathSQRT(getCityMoney()) * 0.1;
        if (d <= 0)
            return;
        for (const auto &[get, set] : values) {
            // The floor of 1 keeps a value of 0 from dividing by zero.
            const int v = (this->*get)();
            (this->*set)(v + GlobalConstant::round(d / std::max(1, v)));
        }
        return;
    }
    for (const auto &[get, set] : values) {
        // Each value has its own draw: 0.2 takes 1 off, 0.4 changes nothing and 0.9 gives 2.5
        // before rounding, so the drift leans upward.
        const double u = GameRandom::next();
        (this->*set)((this->*get)() + GlobalConstant::round(u * 5 - 2));
    }
}

void City::refreshCityLevel() const
{
    if (!m_row)
        return;
    const QString ownerId = InfluenceID();
    if (isPlayerInfluence(ownerId))
        return;
    const Influence owner = GlobalConstant::getInfluence(ownerId);
    if (!owner)
        return;
    const QString levelId = LevelID();
    const LevelStep *step = levelOf(levelId);
    // L9 has no next level; without this stop the owner would be charged for a step that cannot
    // happen.
    if ((step ? step->value : 0) >= 7)
        return;
    const RowRecordPtr level = cityLevelRow(levelId);
    const double people = People();
    const double cost = levelMoneyNeed(level, people);
    const double need = levelPeopleNeed(level);
    // Cost and need were worked out from the old level before it changes. The people are only a
    // threshold and are not used up, and one call climbs at most one level.
    if (owner.Money() >= cost && people >= need) {
        owner.setMoney(-cost);
        upgradeCityLevel();
    }
}

bool City::refreshAttackAction() const
{
    if (!m_row)
        return false;
    // The draw comes before the owner is looked at, so player cities use one up too. Moving it
    // would shift the random sequence for everything after.
    const double u = GameRandom::next();
    if (!(u > 0.8))
        return false;
    const Influence owner = nInfluence();
    const QString ownerId = owner.InfluenceID();
    if (!owner || isPlayerInfluence(ownerId))
        return false;
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    // A pending attack order of this influence holds it back.
    if (!story->getAttack2Influence(ownerId).isEmpty())
        return false;
    const QString id = CityID();
    QList<City> land, sea;
    for (const RowRecordPtr &line : story->getCity2Taffic(id, 0)) {
        const QString other = line->text(QStringLiteral("City1")) == id ? line->text(QStringLiteral("City2"))
                                                                         : line->text(QStringLiteral("City1"));
        const City c = GlobalConstant::getCity(other);
        // Only the owner IDs are compared, so a city whose influence does not exist is a possible
        // target here, unlike in isBattleCity.
        if (!c || c.InfluenceID() == ownerId)
            continue;
        if (!has(line, QStringLiteral("Type")))
            continue;
        const double type = numberOf(line, QStringLiteral("Type"));
        if (type == 0)
            land.append(c);
        else if (type == 1)
            sea.append(c);
    }
    City target;
    int kind = 0;
    // Sea targets are considered only when no land line leads to a foreign city.
    if (!land.isEmpty()) {
        target = land.at(GlobalConstant::randomNumber(0, int(land.size()) - 1));
        kind = 1;
    } else if (!sea.isEmpty()) {
        target = sea.at(GlobalConstant::randomNumber(0, int(sea.size()) - 1));
        kind = 2;
    } else {
        return false;
    }
    const QVariantList routes = MapLine::findRoute(id, target.CityID(), QString(), kind, 4);
    if (routes.isEmpty())
        return false;
    const QVariantList path = routes.first().toMap().value(QStringLiteral("path")).toList();
    // The owner's heroes in the hero table's order (Influence::getInfluenceHero), as rows.
    QList<const RowRecordPtr *> heroes;
    // The list holds addresses of the table's row pointers, so the hero table must not change
    // before the chosen hero is built from one.
    if (const StoryTable *t = story->table(QStringLiteral("hero"))) {
        ColumnCursor heroOwner(QStringLiteral("InfluenceID"));
        t->forEach([&](const RowRecordPtr &r) {
            if (heroOwner.textIs(*r, ownerId))
                heroes.append(&r);
        });
    }
    if (heroes.isEmpty())
        return false;
    const Hero hero(*heroes.at(GlobalConstant::randomNumber(0, int(heroes.size()) - 1)));

    // A path of four entries has three legs and takes 3 days; the floor of 1 covers a path with
    // fewer than two entries.
    const int days = std::max(1, int(path.size()) - 1);
    QVariantMap content;
    // The route search numbers land 1 and sea 2, while the order uses 0 and 1 like the traffic
    // lines.
    content.insert(QStringLiteral("mode"), kind - 1);
    content.insert(QStringLiteral("hero"), hero.HeroID());
    content.insert(QStringLiteral("path"), path);
    content.insert(QStringLiteral("target_city"), target.CityID());
    content.insert(QStringLiteral("from_city"), id);
    content.insert(QStringLiteral("influence"), ownerId);
    content.insert(QStringLiteral("days"), days);
    Action order = Action::create(QStringLiteral("R2"), days, content);
    if (!order.addAction())
        return false;
    if (GlobalConstant::myMainGame) {
        // The action is fetched again by its ID, so the map gets the stored one and nothing if it
        // cannot be found.
        if (const Action added = GlobalConstant::getAction(order.ActionID()))
            GlobalConstant::myMainGame->addMapModel(added);
        if (target.isCity2Player())
            GlobalConstant::myMainGame->addAttackInfo(QStringLiteral("【") + Name() + QStringLiteral("】")
                                                          + QStringLiteral("起兵攻打【") + target.Name()
                                                          + QStringLiteral("】"),
                                                      target.CityID(), ownerId);
    }
    return true;
}
