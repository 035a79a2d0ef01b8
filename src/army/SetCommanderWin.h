#pragma once

#include "GameWin.h"

#include <QStringList>
#include <functional>

// The founding of an army group of one mode: a card of the free heroes (browsed with last
// and next, highest Control first) and confirm, which founds the group under the hero shown.
// Without a free hero only the message "我方尚未有合适的组建军团人选。" shows; without city
// or owner nothing at all. The window then deletes itself.
class SetCommanderWin : public GameWin
{
    Q_OBJECT
public:
    SetCommanderWin(QQuickItem *container, const QString &cityId, int mode, std::function<void()> callback = {});

    void refreshHero();
    const QStringList &candidates() const { return arrHero; }
    int index() const { return nIndex; }
    QString shownHeroId() const { return arrHero.value(nIndex); }

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    void onConfirm();

    QString nCityID;
    int nMode = 0;
    std::function<void()> nFunction;
    QStringList arrHero;
    int nIndex = -1;
    bool m_done = false;
};
