#pragma once

#include "GameWin.h"

#include <QString>

// The affairs window of one of the player's cities: its figures, the treasury transfer, the
// upgrade, the automatic tax hand-over, the start of an attack and the ways to the city's
// armies, groups, moves, neighbours and the owner's profile. Keeps only the city ID and reads
// the model afresh on every drawing and action.
class CityAffairWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/cityaffair"

    CityAffairWin(QQuickItem *container, const QString &cityId);

    QString cityId() const { return m_cityId; }

    void refreshCityInfo();
    void refreshAutoTax();

    // The actions, as the buttons run them.
    void onSetTaxClickHandle();
    void onSetLevelClickHandle();
    void onAutoTaxClickHandle();
    void onArmyActionClickHandle();

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    // Back from the windows it opened (raising, groups, moves): the figures as they are now.
    void onShownAgain() override { refreshCityInfo(); }

private:
    void openWindow(const QString &name, const QVariant &arg);
    bool isPlayersCity() const;
    QString m_cityId;
    bool m_wiredForPlayer = false;
};
