#pragma once

#include "GameWin.h"

#include <QList>
#include <QVariantMap>

class RowList;

// The technologies of an influence's culture as a grid of three cells a line, each
// researched, affordable or unaffordable; a tap on an affordable cell researches it for
// money after a question. The level badge and the way to the evaluator.
class InfluenceTechnologyWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/influencetechnology"
    static const QString URL_ITEM;     // "swfs/item/influencetechnologyitem"
    static constexpr double CELL_WIDTH = 216;
    static constexpr double CELL_HEIGHT = 240;

    InfluenceTechnologyWin(QQuickItem *container, const QString &influenceId);

    const QList<QVariantMap> &entries() const { return arrTechnology; }
    RowList *cells() const { return m_cells; }
    // The entries {id, name, icon, money, level, status} of an influence: status 1 researched,
    // 2 affordable, 3 unaffordable; open technologies above the influence's level are left out.
    static QList<QVariantMap> technologyEntries(const QString &influenceId);
    void onCellTap(int index);

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    void layout();
    QString nInfluenceID;
    QList<QVariantMap> arrTechnology;
    RowList *m_cells = nullptr;
};
