#pragma once

#include "BattleUnit.h"
#include "GameWin.h"

#include <QList>

#include <functional>

class RowList;

// The army picker over a free slot of the player: the records offered (reserves, and
// fortifications to buy), sortable by four toggles, and four automatic-layout buttons. A tap
// on the row of a unit that has arrived answers (0, that very record), one on a unit still on
// its way says in how many rounds it arrives; a layout button
// answers its kind (1 range, 2 attack, 3 defence, 4 hit points). The answer comes at most
// once and the picker closes right after; the backdrop and the back key close it without one.
class SelectArmy2BattleWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    using Callback = std::function<void(int kind, const BattleUnitPtr &record)>;
    static const QString URL_SWF;      // "swfs/win/selectarmy2battle"
    static const QString URL_ITEM_SWF; // "swfs/item/selectarmy2battleitem"
    static constexpr double ROW_W = 625;
    static constexpr double ROW_H = 81;
    // A row shows up to this many medals as stars (Army::medalStars).
    static constexpr int MEDAL_STARS = 2;

    SelectArmy2BattleWin(QQuickItem *container, const QList<BattleUnitPtr> &list, Callback callback);

    const QList<BattleUnitPtr> &shown() const { return arrArmy; }
    bool isOrder() const { return m_isOrder; }
    RowList *rows() const { return m_rows; }
    // A sort toggle ("attack_range", "attack", "defense", "blood").
    void toggle(const QString &key);

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    void answer(int kind, const BattleUnitPtr &record);
    void fillRow(int i, QQuickItem *row);

    QList<BattleUnitPtr> arrOriginal;
    QList<BattleUnitPtr> arrArmy;
    bool m_isOrder = false;
    Callback nFunction;
    RowList *m_rows = nullptr;
};
