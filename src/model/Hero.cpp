/*
 * Works out a hero's derived figures and changes its row in place through the wrapper's getters
 * and setters. Skills, troop levels and the record of a post's bonuses share one extra-content
 * map, which is read whole, altered and written back, so a stale copy written later would undo
 * another change. Troop levels feed the army size and the attack factor. Taking a post first
 * removes the old one, then records what the clamped setters really added, and removal relies on
 * that record.
 */
#include "Hero.h"

#include "GlobalConstant.h"
#include "StoryInfo.h"

#include <cmath>

// Empty until a loader is assigned; loadThumbIcon tests it before calling, since calling an empty
// std::function throws.
std::function<void(QObject *, const QString &, double, double, double, double)> Hero::onLoadThumbIcon;
const char *const Hero::OFFICAL_BONUS_KEY = "offical_bonus";

namespace {
// A null result tells the callers that the index names no level; index 1, the skill list, is
// handled by them before they ask.
const char *levelKey(int index)
{
    switch (index) {
    case 2: return "soldier_level";
    case 3: return "cannon_level";
    case 4: return "tank_level";
    case 5: return "armor_level";
    case 6: return "navy_level";
    case 7: return "air_level";
    default: return nullptr;
    }
}

// ceil of a room or budget, bounded to the integer range: a huge merit gives a large value,
// never a wrapped negative one.
int boundedCeil(double v)
{
    // NaN compares false with both limits below and would reach the int conversion, which is
    // undefined for it.
    if (std::isnan(v))
        return 0;
    const double c = std::ceil(v);
    // The limits are tested while the value is still a double, because converting an out-of-range
    // double to int is undefined.
    if (c >= 2147483647.0)
        return 2147483647;
    if (c <= -2147483648.0)
        return -2147483647 - 1;
    return int(c);
}

// Gives a null row when no story is loaded or the ID is empty, so callers treat "no post" and "no
// data" alike.
RowRecordPtr officalRow(const QString &id)
{
    if (!GlobalConstant::dataStoryInfo || id.isEmpty())
        return {};
    return GlobalConstant::dataStoryInfo->getInfluenceOffical(id);
}
} // namespace

void Hero::addExtraContent(int index, const QVariant &value) const
{
    if (!m_row)
        return;
    QVariantMap extra = ExtraContent();
    if (index == 1) {
        // A value that is not a list is stored as nothing: the skills are gone.
        if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
            extra.insert(QStringLiteral("skill"), value.toList());
        else
            extra.remove(QStringLiteral("skill"));
    } else if (const char *key = levelKey(index)) {
        // Text that is no number converts to 0 and is raised to 1, as is an infinite value.
        // Fractions are kept: 2.7 is stored as 2.7 and cut down by whoever reads it.
        const double d = value.toDouble();
        extra.insert(QString::fromLatin1(key), std::max(1.0, std::isfinite(d) ? d : 1.0));
    }
    setExtraContent(extra);
}

QVariant Hero::getExtraContent(int index) const
{
    const QVariantMap extra = ExtraContent();
    if (index == 1) {
        const QVariant v = extra.value(QStringLiteral("skill"));
        return v.typeId() == QMetaType::QVariantList ? v : QVariant(QVariantList());
    }
    if (const char *key = levelKey(index)) {
        const QVariant v = extra.value(QString::fromLatin1(key));
        // Absence counts as level 1, so a hero without the entry has a neutral multiplier in
        // getMaxArmy. A stored value is returned as it stands, without being raised to 1 here.
        if (!v.isValid() || v.isNull())
            return 1.0;
        return v.toDouble();
    }
    return QVariant();
}

QString Hero::FullName2() const
{
    const QString second = Name2();
    return second.isEmpty() ? FullName() : second + QStringLiteral("·") + FullName();
}

bool Hero::isHero2Player() const
{
    // A plain comparison: with no player influence, a hero without influence counts as the player's.
    return m_row && InfluenceID() == GlobalConstant::InfluenceID;
}

// Control, Power and Credit add up to a base that the mode then scales. Mode 1 multiplies by
// getMathSQRT of the navy level, mode 2 by the whole air level, so at air level 4 the base counts
// four times. Rounding up comes last, after the scaling; an unknown mode gives 0.
int Hero::getMaxArmy(int mode) const
{
    const double base = GlobalConstant::getMathSQRT(Control()) + GlobalConstant::getMathPow(Power(), 0.3)
                      + GlobalConstant::getMathPow(Credit(), 0.4);
    switch (mode) {
    case 0: return boundedCeil(base);
    case 1: return boundedCeil(base * GlobalConstant::getMathSQRT(getExtraContent(6).toDouble()));
    case 2: return boundedCeil(base * getExtraContent(7).toDouble());
    default: return 0;
    }
}

// Mode 0 picks the level by style, modes 1 and 2 ignore the style. Index 0 stands for "no matching
// level" and leads to a factor of 0.
double Hero::getHeroAttackLevel(int mode, const QString &styleType) const
{
    int index = 0;
    if (mode == 0) {
        if (styleType == QLatin1String("S1"))
            index = 2;
        else if (styleType == QLatin1String("S2"))
            index = 3;
        else if (styleType == QLatin1String("S3"))
            index = 4;
        else if (styleType == QLatin1String("S4"))
            index = 5;
    } else if (mode == 1) {
        index = 6;
    } else if (mode == 2) {
        index = 7;
    }
    if (index == 0)
        return 0;
    // Cutting off the fraction makes the exact comparisons below work: a stored 2.7 counts as 2
    // and gives 1.2.
    const double level = std::trunc(getExtraContent(index).toDouble());
    if (level == 1)
        return 1;
    if (level == 2)
        return 1.2;
    if (level == 3)
        return 1.5;
    if (level == 4)
        return 1.8;
    return 0;
}

// Half the merit is added to Intelligence and the sum rounded up: 70 with a merit of 25 gives
// 82.5, hence 83.
int Hero::getHeroMaxStratagem() const
{
    return boundedCeil(Intelligence() + Credit() * 0.5);
}

QString Hero::getHeroOffical() const
{
    const RowRecordPtr r = officalRow(OfficalID());
    return r ? r->text(QStringLiteral("Offical")) : QString(QLatin1String(""));
}

// An unknown post never matches. A post without MinCredit has no merit condition, and a merit
// exactly equal to MinCredit is enough.
bool Hero::isMatchOffical(const QString &officalId) const
{
    const RowRecordPtr r = officalRow(officalId);
    if (!r)
        return false;
    if (has(r, QStringLiteral("MinCredit")) && Credit() < double(leadingInteger(r, QStringLiteral("MinCredit"))))
        return false;
    return true;
}

void Hero::removeHeroOffical() const
{
    if (!m_row)
        return;
    // The amounts the appointment really added (after the 1 ... 199 limit) come off again;
    // a save made before they were recorded falls back to the post's bonuses.
    QVariantMap extra = ExtraContent();
    const QVariantMap added = extra.value(QString::fromLatin1(OFFICAL_BONUS_KEY)).toMap();
    // The record counts only if it belongs to the post now held; one left from another post is
    // ignored and the post's own row is used.
    const bool recorded = !added.isEmpty() && added.value(QStringLiteral("ID")).toString() == OfficalID();
    const RowRecordPtr r = officalRow(OfficalID());
    // With a valid record, a missing key means nothing was added, so nothing comes off. Example:
    // Control 195 with a bonus of 10 stops at 199 and records 4; removal gives 195 again, where
    // subtracting 10 would leave 189.
    auto takeOff = [&](const QString &key, int current, auto setter) {
        if (recorded) {
            if (added.contains(key))
                (this->*setter)(current - double(leadingInteger(added.value(key))));
        } else if (r && has(r, key)) {
            (this->*setter)(current - double(leadingInteger(r, key)));
        }
    };
    takeOff(QStringLiteral("Control"), Control(), &Hero::setControl);
    takeOff(QStringLiteral("Power"), Power(), &Hero::setPower);
    takeOff(QStringLiteral("Intelligence"), Intelligence(), &Hero::setIntelligence);
    if (extra.contains(QString::fromLatin1(OFFICAL_BONUS_KEY))) {
        extra.remove(QString::fromLatin1(OFFICAL_BONUS_KEY));
        setExtraContent(extra);
    }
    // Cleared after the lookups above, which need the old ID to find the post and to check the
    // record.
    setOfficalID(QString(QLatin1String("")));
}

void Hero::setHeroOffical(const QString &officalId) const
{
    if (!m_row)
        return;
    // Removal comes first so that the bonuses of two posts never add up. It also means that an
    // empty or unknown ID leaves the hero without a post.
    removeHeroOffical();
    const RowRecordPtr r = officalRow(officalId);
    if (!r)
        return;
    QVariantMap added;
    added.insert(QStringLiteral("ID"), officalId);
    auto putOn = [&](const QString &key, auto getter, auto setter) {
        if (!has(r, key))
            return;
        // The value is read before and after the clamped setter, and the difference is what gets
        // recorded, not the nominal bonus.
        const int before = (this->*getter)();
        (this->*setter)(before + double(leadingInteger(r, key)));
        added.insert(key, (this->*getter)() - before);
    };
    putOn(QStringLiteral("Control"), &Hero::Control, &Hero::setControl);
    putOn(QStringLiteral("Power"), &Hero::Power, &Hero::setPower);
    putOn(QStringLiteral("Intelligence"), &Hero::Intelligence, &Hero::setIntelligence);
    // Read only now, because removeHeroOffical may have rewritten the map; a copy taken earlier
    // would still carry the old record.
    QVariantMap extra = ExtraContent();
    extra.insert(QString::fromLatin1(OFFICAL_BONUS_KEY), added);
    setExtraContent(extra);
    setOfficalID(officalId);
}

QStringList Hero::getHeroSkill() const
{
    QStringList out;
    for (const QVariant &v : getExtraContent(1).toList())
        out.append(v.toString());
    return out;
}

bool Hero::addHeroSkill(const QString &skillId) const
{
    if (!m_row || skillId.isEmpty())
        return false;
    QVariantList list = getExtraContent(1).toList();
    // Five stored skills still let a sixth in; six or more refuse.
    if (list.size() > 5)
        return false;
    for (const QVariant &v : list) {
        if (v.toString() == skillId)
            return false;
    }
    list.append(skillId);
    addExtraContent(1, list);
    return true;
}

bool Hero::isHaveSkill(const QString &skillId) const
{
    return getHeroSkill().contains(skillId);
}

void Hero::loadThumbIcon(QObject *holder, double x, double y, double width, double height) const
{
    if (!holder || !m_row)
        return;
    const QString path = GlobalConstant::getFilePath2(ThumbPath());
    if (path.isEmpty() || !onLoadThumbIcon)
        return;
    onLoadThumbIcon(holder, path, x, y, width, height);
}
