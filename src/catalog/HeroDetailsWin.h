#pragma once

#include "GameWin.h"
#include "HeroCard.h"

#include <QStringList>

// The hero card: one hero of a list at a time (ordered by Control, highest first) with
// portrait, names, post, figures, group capacities, troop-kind gauges and five skill slots,
// previous and next. On a card of the player's influence the post button opens the post
// appointment, a filled slot the skill catalogue and an empty slot (the add marker) the skill
// tool; both tools call refreshHero when they are done. Skin "swfs/win/herodetails".
class HeroDetailsWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QStringList GAUGES; // soldier_level ... air_level (extra-content indexes 2 to 7)

    HeroDetailsWin(QQuickItem *container, const QStringList &heroIds, const QString &influenceId, int start = 0);

    // Clears the card and fills it again from the live record of the hero shown; a hero that
    // is gone gives the empty card.
    void refreshHero();

    const QStringList &heroes() const { return arrHero; }
    int index() const { return nIndex; }
    QString heroId() const { return arrHero.value(nIndex); }
    const QList<HeroCard::Slot> &skillSlots() const { return m_slots; }

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    bool isPlayerCard() const;
    void onSlotTap(int k);
    void showAt(int index);

    QStringList arrHero;
    QString nInfluenceID;
    int nIndex = 0;
    QList<HeroCard::Slot> m_slots;
};
