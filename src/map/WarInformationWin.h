#pragma once

#include "GameWin.h"
#include "WarInformation.h"

#include <QPointer>

#include "win/SelectItem2MapWin.h"

// The attack planning window of the player (land or sea, see LandWarInformationWin and
// NavyWarInformationWin): the target, the attacking influence's flag and forces, the
// reinforcements and their days, the bomber and fighter marks, and the commander with his
// portrait and skills. `select_hero` picks another commander, `cancel` closes, `confirm`
// adds the attack order and its map model and closes. Every layout counts the forces again.
class WarInformationWin : public GameWin
{
    Q_OBJECT
public:
    static constexpr double FLAG_SIZE = 80;
    static constexpr double ICON_WIDTH = 280, ICON_HEIGHT = 328;
    static constexpr double SKILL_SIZE = 124;
    static constexpr int SKILL_PARTS = 5;

    WarInformationWin(QQuickItem *container, const QString &attackCityId, const QString &targetCityId, int mode);

    const WarInformation &information() const { return nInformation; }
    SelectItem2MapWin *heroList() const { return m_heroList; }

    void onSelectHeroClickHandle();
    void onConfirmClickHandle();

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    void refreshHero();

    WarInformation nInformation;
    QPointer<SelectItem2MapWin> m_heroList;
};
