#pragma once

#include "GameWin.h"
#include "util/NumberText.h"

#include <QVariantList>

class RowList;

// The after-battle report: the player's influence flag, the money the automatic resupply
// cost, the medal of this battle (when one was given) and one row per army of the player that
// fought with its kills, experience and whether it is back at full strength. It only shows;
// the backdrop and the back key close it.
class ShowMedal2BattleWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF;      // "swfs/win/showmedal2battle"
    static const QString URL_ITEM_SWF; // "swfs/item/showmedal2battleitem"
    static constexpr double ROW_W = 836;
    static constexpr double ROW_H = 110;

    ShowMedal2BattleWin(QQuickItem *container, const QVariantList &rows, const QString &influenceId,
                        const QString &armyId = {}, const QString &medalId = {});

    const QVariantList &rows() const { return arrArmy; }
    RowList *rowList() const { return m_rows; }
    // The resupply total of the rows, as shown.
    static QString supplyTotal(const QVariantList &rows);

protected:
    void fillSkin() override;
    void onRemoveFromStage() override;

private:
    // One unit for every row of a column of the report ("kill", "exp").
    NumberText::Column column(const QString &key) const;
    void fillRow(int i, QQuickItem *row);

    QVariantList arrArmy;
    QString nInfluenceID, nArmyID, nMedalID;
    RowList *m_rows = nullptr;
};
