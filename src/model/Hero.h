#pragma once

#include "RowWrapper.h"
#include "StoryLimits.h"

#include <QStringList>

#include <functional>

class QObject;

// A hero of the running game (row of the hero table): command values, merit, troop-kind
// levels, office and up to six skills.
class Hero : public RowWrapper
{
public:
    using RowWrapper::RowWrapper;
    Hero *operator->() { return this; }
    const Hero *operator->() const { return this; }

    KL_TEXT_PROPERTY(HeroID, "ID")
    KL_TEXT_PROPERTY(FamilyName, "FamilyName")
    KL_TEXT_PROPERTY(Name, "Name")
    KL_TEXT_PROPERTY(Name2, "Name2")
    KL_TEXT_PROPERTY(Introduction, "Introduction")
    KL_TEXT_PROPERTY(ThumbPath, "ThumbPath")
    KL_TEXT_PROPERTY(InfluenceID, "InfluenceID")
    KL_INT_CLAMPED(Control, "Control", StoryLimits::MIN_HERO_VALUE, StoryLimits::MAX_HERO_VALUE)
    KL_INT_CLAMPED(Power, "Power", StoryLimits::MIN_HERO_VALUE, StoryLimits::MAX_HERO_VALUE)
    KL_INT_CLAMPED(Intelligence, "Intelligence", StoryLimits::MIN_HERO_VALUE, StoryLimits::MAX_HERO_VALUE)
    KL_INT_CLAMPED(Knowledge, "Knowledge", StoryLimits::MIN_HERO_VALUE, StoryLimits::MAX_HERO_VALUE)
    KL_INT_CLAMPED(ControlExperience, "ControlExperience", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(PowerExperience, "PowerExperience", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(IntelligenceExperience, "IntelligenceExperience", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(KnowledgeExperience, "KnowledgeExperience", 0, StoryLimits::MAX_WHOLE)
    KL_REAL_CLAMPED(Credit, "Credit", 0, StoryLimits::MAX_CREDIT)
    KL_TEXT_PROPERTY(OfficalID, "OfficalID")
    KL_INT_CLAMPED(BuBing, "BuBing", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(QiBing, "QiBing", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(GongNu, "GongNu", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(QiShe, "QiShe", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(ShuiBing, "ShuiBing", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(GongCheng, "GongCheng", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(MouLue, "MouLue", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(GongYi, "GongYi", 0, StoryLimits::MAX_WHOLE)
    KL_TEXT_PROPERTY(Sex, "Sex")
    KL_TEXT_PROPERTY(PhotoPath, "PhotoPath")
    KL_TEXT_PROPERTY(IconPath, "IconPath")
    KL_TEXT_PROPERTY(CultureID, "CultureID")
    KL_INT_PROPERTY(isAction, "isAction")
    KL_INT_PROPERTY(isShow, "isShow")

    QVariantMap ExtraContent() const { return record(QStringLiteral("ExtraContent")); }
    void setExtraContent(const QVariantMap &v) const { setRecord(QStringLiteral("ExtraContent"), v); }
    // 1 skill (list), 2 soldier_level, 3 cannon_level, 4 tank_level, 5 armor_level,
    // 6 navy_level, 7 air_level (levels stored at least 1, 1 when absent).
    void addExtraContent(int index, const QVariant &value) const;
    QVariant getExtraContent(int index) const;

    QString FullName() const { return FamilyName() + Name(); }
    QString FullName2() const;
    bool isHero2Player() const;

    int getMaxArmy(int mode) const;
    double getHeroAttackLevel(int mode, const QString &styleType = QString()) const;
    int getHeroMaxStratagem() const;

    QString getHeroOffical() const;
    bool isMatchOffical(const QString &officalId) const;
    // A post's bonuses go on through the 1 ... 199 limit; the amounts really added are kept
    // under OFFICAL_BONUS_KEY of the extra content ({"ID", "Control", "Power",
    // "Intelligence"}), and removing the post takes exactly those off again.
    void setHeroOffical(const QString &officalId) const;
    void removeHeroOffical() const;
    static const char *const OFFICAL_BONUS_KEY;

    QStringList getHeroSkill() const;
    // True when the skill was added (at most six, no repeats).
    bool addHeroSkill(const QString &skillId) const;
    bool isHaveSkill(const QString &skillId) const;

    // The portrait into a holder (a display item): ThumbPath resolved application first;
    // nothing without holder or file. The display layer installs the loader.
    void loadThumbIcon(QObject *holder, double x = 0, double y = 0, double width = 0, double height = 0) const;
    static std::function<void(QObject *holder, const QString &path, double x, double y, double w, double h)>
        onLoadThumbIcon;
};
