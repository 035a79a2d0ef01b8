#pragma once

#include "GameWin.h"

#include <QString>
#include <QVariantList>

// The window of a city that is not the player's: its own figures and, when it has an owner,
// the owner's, with the ways to the neighbours, the owner's profile, heroes and army styles.
// It changes nothing in the model.
class CityAffair2Win : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/cityaffair2"

    CityAffair2Win(QQuickItem *container, const QString &cityId);

    QString cityId() const { return m_cityId; }
    void refreshCityInfo();

    void onArmystyleDetailsClickHandle();

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    QString ownerId() const;
    QString m_cityId;
};
