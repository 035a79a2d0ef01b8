#pragma once

#include "RowRecord.h"

#include <QString>

// What the skill panel of the skill catalogue and the skill tool shows for a hero_skill row:
// the phase of use ("战斗" / "布局", empty without isBattle), the cost as stored, naval and
// land use ("是" / "否"), the side aimed at ("敌方" / "我方"), the description, the hit
// pattern label and the icon path. A missing row gives an empty panel.
class HeroSkillPanel
{
public:
    QString id;
    QString scene;
    QString cost;
    QString navy;
    QString land;
    QString target;
    QString description;
    QString hitRange;
    QString icon;

    static HeroSkillPanel of(const RowRecordPtr &row);
    static QString iconPath(const QString &skillId);
};
