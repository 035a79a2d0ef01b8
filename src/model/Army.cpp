/*
 * Works out an army's combat values, price and supply at each call from the live rows: the style
 * row gives the base figures, the army group leads to commander, influence and mode, and the extra
 * content holds medals and switches. A missing row mostly yields an empty handle or a neutral
 * figure instead of an error. Changes of group and station also inform the story, whose indexes
 * depend on them. An Army only points at its row, so const methods write to it.
 */
#include "Army.h"

#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "StoryInfo.h"

#include <algorithm>
#include <cmath>

namespace {
// The position in the list is the index used by callers, with slot 0 left unused. The spellings,
// "medel" included, are the stored keys; changing or reordering them would cut off values already
// stored.
const char *extraKey(int index)
{
    static const char *keys[] = {nullptr,          "medel",   "auto_supply",  "kills",        "deaths",
                                 "annihilation",   "annihilation_city", "captive", "captive_hero", "army_style",
                                 "army_special",   "army_strength", "add_round"};
    return index >= 1 && index <= 12 ? keys[index] : nullptr;
}

bool isListIndex(int index)
{
    return index == 1 || index == 8;
}

// attack, defense and hurt multiply their values directly. interval scales the time between
// strikes, so a smaller figure means faster strikes.
struct Strength
{
    double attack, defense, interval, hurt;
};

// The factors of a reinforcement value; a value that is not one of the listed ones (a
// fraction such as 1.5 included) gives 1 in every column.
Strength strengthOf(double strength)
{
    if (strength == 1)
        return {1, 1, 0.95, 1};
    if (strength == 2)
        return {1.25, 0.8, 1, 1};
    if (strength == 3)
        return {0.9, 1.12, 0.85, 1.2};
    if (strength == 4)
        return {1.5, 0.67, 1, 0.8};
    return {1, 1, 1, 1};
}
} // namespace

// Replaces the value under the key; it does not add to it. A list index given something other than
// a list loses its key, and a negative, infinite or unreadable number is stored as 0. An unknown
// index changes no entry.
void Army::addExtraContent(int index, const QVariant &value) const
{
    if (!m_row)
        return;
    QVariantMap extra = ExtraContent();
    if (const char *key = extraKey(index)) {
        const QString k = QString::fromLatin1(key);
        if (isListIndex(index)) {
            if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
                extra.insert(k, value.toList());
            else
                extra.remove(k);
        } else {
            const double d = value.toDouble();
            extra.insert(k, std::max(0.0, std::isfinite(d) ? d : 0.0));
        }
    }
    setExtraContent(extra);
}

// Missing entries read as an empty list or 0, so callers can convert the result without checking.
// Only an unknown index gives an invalid value.
QVariant Army::getExtraContent(int index) const
{
    const char *key = extraKey(index);
    if (!key)
        return QVariant();
    const QVariant v = ExtraContent().value(QString::fromLatin1(key));
    if (isListIndex(index))
        return v.typeId() == QMetaType::QVariantList ? v : QVariant(QVariantList());
    // Counters and switches are stored at least 0; a file's value is read the same way.
    const double d = v.toDouble();
    return std::isfinite(d) ? std::max(0.0, d) : 0.0;
}

ArmyGroup Army::nArmyGroup() const
{
    return m_row ? GlobalConstant::getArmyGroup(GroupID()) : ArmyGroup();
}

Hero Army::Leader() const
{
    const ArmyGroup g = nArmyGroup();
    return g ? g.Leader() : Hero();
}

QString Army::InfluenceID() const
{
    const ArmyGroup g = nArmyGroup();
    return g ? g.InfluenceID() : QString(QLatin1String(""));
}

Influence Army::nInfluence() const
{
    const ArmyGroup g = nArmyGroup();
    return g ? g.nInfluence() : Influence();
}

// 0 is also a real mode, so an army without a group is treated as one of mode 0, for example in
// the fallback of getMaxArmyCount.
int Army::ArmyMode() const
{
    const ArmyGroup g = nArmyGroup();
    return g ? g.ArmyMode() : 0;
}

QString Army::FullName() const
{
    const ArmyGroup g = nArmyGroup();
    return g ? g.Name() + Name() : Name();
}

bool Army::isArmy2Player() const
{
    const Influence i = nInfluence();
    return i && isPlayerInfluence(i.InfluenceID());
}

City Army::City2Position() const
{
    return m_row ? GlobalConstant::getCity(Position()) : City();
}

bool Army::hasStyleRows() const
{
    return m_row && GlobalConstant::dataStoryInfo && styleRow()
           && GlobalConstant::dataStoryInfo->getArmyType(ArmyType());
}

RowRecordPtr Army::styleRow() const
{
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return {};
    return GlobalConstant::dataStoryInfo->getArmyStyle(ArmyStyle());
}

// The influence is reached through the group as well, so an army without a group has no commander
// at all.
Hero Army::getCommandHero() const
{
    const ArmyGroup g = nArmyGroup();
    if (!g)
        return Hero();
    if (const Hero h = g.Leader())
        return h;
    const Influence i = g.nInfluence();
    return i ? i.Leader() : Hero();
}

// Each entry of the list counts, so a medal of 1.1 held twice gives 1.21. Unknown medals and
// medals without the column leave the product as it is.
double Army::getMedalProduct(const QString &column) const
{
    double product = 1;
    if (!GlobalConstant::dataStoryInfo)
        return product;
    for (const QString &id : getArmyMedal()) {
        const RowRecordPtr r = GlobalConstant::dataStoryInfo->getMedal(id);
        if (r && has(r, column))
            product *= numberOf(r, column);
    }
    return product;
}

// With Attack 10, Control 75, Credit 100, an experience root e of 4, no hero level, no medals and
// reinforcement 4: 10 * (0.75 + 0.4 + 0.1) * 1.5 = 18.75, rounded up to 19. Without a commander
// only experience counts.
double Army::getArmyAttack2() const
{
    const RowRecordPtr s = styleRow();
    const double a = numberOf(s, QStringLiteral("Attack"));
    const Hero h = getCommandHero();
    const double c = h ? h.Control() : 0;
    const double r = h ? h.Credit() : 0;
    const double l = h ? h.getHeroAttackLevel(ArmyMode(), getArmyTypeID2Style()) : 0;
    const double e = GlobalConstant::getMathSQRT(Experience());
    const Strength st = strengthOf(getExtraContent(11).toDouble());
    return std::ceil(a * (c * 0.01 + e * 0.1 + l + r * 0.001) * getMedalProduct(QStringLiteral("Attack")) * st.attack);
}

// Head count enters by its root on top of a fixed 18000, so losses weaken the attack slowly: a
// value of 19 and a root of 100 give 19 * 28000 = 532000.
double Army::getArmyAttack() const
{
    return std::ceil(getArmyAttack2() * (18000 + 100 * GlobalConstant::getMathSQRT(ArmyCount())));
}

// Power stands in for the attack's credit and hero level. Defense 10, Control 100, Power 50, e 4
// and reinforcement 4 give 10 * (0.3 + 0.5 + 0.4) * 0.67 = 8.04, rounded up to 9.
double Army::getArmyDefense() const
{
    const RowRecordPtr s = styleRow();
    const double d = numberOf(s, QStringLiteral("Defense"));
    const Hero h = getCommandHero();
    const double c = h ? h.Control() : 0;
    const double p = h ? h.Power() : 0;
    const double e = GlobalConstant::getMathSQRT(Experience());
    const Strength st = strengthOf(getExtraContent(11).toDouble());
    return std::ceil(d * (c * 0.003 + p * 0.01 + e * 0.1) * getMedalProduct(QStringLiteral("Defense")) * st.defense);
}

// The figure for one head, rounded up before getArmyBlood multiplies it: 15 with a medal factor of
// 1.1 becomes 17, so 100 heads have 1700, not 1650.
double Army::getArmyBlood2() const
{
    const double b = double(leadingInteger(styleRow(), QStringLiteral("Blood")));
    return std::ceil(b * getMedalProduct(QStringLiteral("Blood")));
}

double Army::getArmyBlood() const
{
    return getArmyBlood2() * ArmyCount();
}

double Army::getArmySpeed() const
{
    if (ArmyCount() <= 0)
        return 0;
    double v = numberOf(styleRow(), QStringLiteral("Speed"));
    // Speed medals count for the player's armies only, as do those for strike speed and range
    // below.
    if (isArmy2Player())
        v *= getMedalProduct(QStringLiteral("Speed"));
    return GlobalConstant::round(v);
}

// Turns an interval into a strike rate between 1 and 5. With no experience, medals or
// reinforcement, an interval of 200 gives 600 / (200 * 0.8) = 3.75; the default 1000 gives 0.75,
// which is raised to 1.
double Army::getArmyAttackSpeed() const
{
    const RowRecordPtr s = styleRow();
    const double a = has(s, QStringLiteral("AttackSpeed")) ? numberOf(s, QStringLiteral("AttackSpeed")) : 1000;
    const double special = getExtraContent(10).toDouble();
    // An army without an army_special entry reads as 0 and so gets the shorter interval too.
    const double sp = special == 0 ? 0.8 : 1;
    const double t = strengthOf(getExtraContent(11).toDouble()).interval;
    double m = isArmy2Player() ? getMedalProduct(QStringLiteral("AttackSpeed")) : 1;
    if (m == 0)
        m = 1; // a medal factor of 0 would divide by zero
    const double denominator = (a * sp * t - GlobalConstant::getMathPow(Experience(), 0.3)) * m;
    // Enough experience can bring the interval to 0 or below. Written as a negation, the test also
    // catches a value that is not a number.
    if (!(denominator > 0))
        return 5; // an interval worn down to nothing strikes as fast as allowed
    const double x = 600 / denominator;
    const double v = std::ceil(x * 100) * 0.01;
    return std::max(1.0, std::min(5.0, v));
}

// The base comes from the style row, not from the army's own MaxAttackRange. A base of 3 with
// army_special 2 gives 3.6, rounded up to 4.
double Army::getArmyAttackRange() const
{
    if (ArmyCount() <= 0)
        return 1;
    const RowRecordPtr s = styleRow();
    double r = has(s, QStringLiteral("MaxAttackRange")) ? numberOf(s, QStringLiteral("MaxAttackRange")) : 1;
    if (getExtraContent(10).toDouble() == 2)
        r *= 1.2;
    if (isArmy2Player())
        r *= getMedalProduct(QStringLiteral("AttackRange"));
    return std::ceil(r);
}

double Army::getArmyHurt() const
{
    const double h = numberOf(styleRow(), QStringLiteral("Hurt"));
    const double special = getExtraContent(10).toDouble() == 3 ? 1.2 : 1;
    // Capped at 1: 0.8 * 1.2 * 1.2 would be 1.152.
    return std::min(1.0, h * special * strengthOf(getExtraContent(11).toDouble()).hurt);
}

double Army::getArmyPrice() const
{
    return numberOf(styleRow(), QStringLiteral("Price"));
}

// army_special 4 takes a tenth off; setSupply applies the same rate, so the two have to change
// together.
double Army::getArmyMoney() const
{
    const double count = ArmyCount();
    const double f = getExtraContent(10).toDouble() == 4 && count > 0 ? 0.9 : 1;
    return std::ceil(getArmyPrice() * count * f);
}

// The type row's Price column is read as the full head count here, not as money. The figures by
// mode apply only when that row or column is missing.
double Army::getMaxArmyCount() const
{
    if (m_row && GlobalConstant::dataStoryInfo) {
        const RowRecordPtr t = GlobalConstant::dataStoryInfo->getArmyType(ArmyType());
        if (t && has(t, QStringLiteral("Price")))
            return double(leadingInteger(t, QStringLiteral("Price")));
    }
    switch (ArmyMode()) {
    case 0: return 18000;
    case 1: return 100;
    case 2: return 500;
    default: return 0;
    }
}

QString Army::getArmyStyleName() const
{
    const RowRecordPtr s = styleRow();
    return s ? s->text(QStringLiteral("Style")) : QString(QLatin1String(""));
}

QString Army::getArmyType() const
{
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return QString(QLatin1String(""));
    const RowRecordPtr t = GlobalConstant::dataStoryInfo->getArmyType(ArmyType());
    return t ? t->text(QStringLiteral("Type")) : QString(QLatin1String(""));
}

// The type code on the style row, by which ArmyPay groups its sums; getArmyType reads the type row
// instead.
QString Army::getArmyTypeID2Style() const
{
    const RowRecordPtr s = styleRow();
    return s ? s->text(QStringLiteral("Type")) : QString(QLatin1String(""));
}

// ---- supply, medals, stationing ----

bool Army::isNeedSupply() const
{
    return m_row && ArmyCount() < getMaxArmyCount();
}

// Returns what was spent and how many heads joined, both 0 if nothing happened. With 100 heads
// missing at price 3 and 200 in the treasury, the full cost of 300 is out of reach, so 66 heads
// join for 198 and 2 stay.
QVariantMap Army::setSupply(double most) const
{
    QVariantMap result{{QStringLiteral("money"), 0.0}, {QStringLiteral("count"), 0.0}};
    const Influence i = nInfluence();
    if (!m_row || !i)
        return result;
    double need = std::min(std::max(0.0, getMaxArmyCount() - ArmyCount()), std::max(0.0, std::floor(most)));
    if (need <= 0)
        return result;
    const double rate = getExtraContent(10).toDouble() == 4 ? 0.9 : 1;
    const double price = getArmyPrice();
    double cost = std::ceil(price * need * rate);
    const double money = i.Money();
    if (money < cost) {
        // As many heads as the treasury pays for, at their price: the rest of it stays.
        need = std::floor(money / std::max(1.0, price * rate));
        // Rounding the cost up could pass a treasury holding a fraction, so it is limited to what
        // is there.
        cost = std::min(money, std::ceil(price * need * rate));
    }
    if (need > 0) {
        // setMoney is given the change, while setArmyCount is given the new total.
        i.setMoney(-cost);
        setArmyCount(ArmyCount() + need);
        result.insert(QStringLiteral("money"), cost);
        result.insert(QStringLiteral("count"), need);
    }
    return result;
}

// No value means automatic supply is off; a record of zeros means it is on but nothing was bought.
std::optional<QVariantMap> Army::setAutoSupply(double most) const
{
    if (getExtraContent(2).toDouble() > 0)
        return setSupply(most);
    return std::nullopt;
}

QStringList Army::getArmyMedal() const
{
    QStringList out;
    for (const QVariant &v : getExtraContent(1).toList())
        out.append(v.toString());
    return out;
}

QString Army::medalStars(qsizetype count, int stars)
{
    if (count <= stars)
        return QString(std::max<qsizetype>(0, count), QChar(0x2605));
    return QString(QChar(0x2605)) + QChar(0x00D7) + QString::number(count);
}

// Duplicates are kept, and each one counts again in getMedalProduct.
void Army::addArmyMedal(const QString &medalId) const
{
    if (!m_row)
        return;
    QVariantList list = getExtraContent(1).toList();
    list.append(medalId);
    addExtraContent(1, list);
}

void Army::setArmyOutside() const
{
    setisOut(1);
    setPosition(QString(QLatin1String("")));
}

void Army::setArmyInside(const QString &cityId) const
{
    // An empty ID is ignored, since the army would otherwise be marked as inside without a
    // station.
    if (cityId.isEmpty())
        return;
    setisOut(0);
    setPosition(cityId);
}

void Army::setGroupID(const QString &v) const
{
    if (!m_row)
        return;
    // The old group has to be read before the write, because the story needs it to take the army
    // out of its former index entry. setPosition follows the same order.
    const QString old = GroupID();
    setValue(QStringLiteral("GroupID"), v);
    if (GlobalConstant::dataStoryInfo)
        GlobalConstant::dataStoryInfo->armyGroupChanged(m_row, old);
}

void Army::setPosition(const QString &v) const
{
    if (!m_row)
        return;
    const QString old = Position();
    setValue(QStringLiteral("Position"), v);
    if (GlobalConstant::dataStoryInfo)
        GlobalConstant::dataStoryInfo->armyPositionChanged(m_row, old);
}

bool Army::setArmyDismiss() const
{
    return m_row && GlobalConstant::dataStoryInfo && GlobalConstant::dataStoryInfo->deleteArmy(ArmyID());
}

bool Army::addArmy()
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!m_row || !story || !story->table(QStringLiteral("army")))
        return false;
    // Group, name and type go into the new ID, so they should be set before adding.
    if (ArmyID().isEmpty())
        setArmyID(story->makeRowID(QStringLiteral("A"), GroupID() + Name() + ArmyType(), QStringLiteral("army")));
    return story->addArmy(m_row);
}

// The copy gets its own record and an empty ID, and joins the story only through addArmy. Columns
// not listed here are left behind, and listed ones the source lacks stay absent. Medals and
// counters come along in the extra content, from which Content is encoded afresh.
Army Army::getCloneArmy() const
{
    static const char *columns[] = {"Name",       "GroupID",        "ArmyStyle",      "ArmyType",   "ArmyCount",
                                    "Position",   "isOut",          "Experience",     "Morale",     "FromCity",
                                    "Intro",      "Stratagem",      "isAction",       "MinAttackRange",
                                    "MaxAttackRange", "MoveAction", "HitRange",       "TargetCity", "TargetArmy"};
    RowRecordPtr r = RowRecord::create();
    r->insert(QStringLiteral("ID"), QString(QLatin1String("")));
    if (m_row) {
        for (const char *c : columns) {
            const QString k = QString::fromLatin1(c);
            if (m_row->contains(k))
                r->insert(k, m_row->value(k));
        }
    }
    const QVariantMap extra = ExtraContent();
    r->insert(QStringLiteral("Content"), GlobalConstant::encodeJSON(extra));
    r->insert(QStringLiteral("ExtraContent"), extra);
    r->setMarked(true);
    return Army(r);
}
