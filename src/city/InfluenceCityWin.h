#pragma once

#include "ColumnSort.h"
#include "GameWin.h"
#include "util/NumberText.h"

#include <QList>
#include <QVariantMap>

class RowList;

// The cities of one influence with their monthly tax and city treasury, sortable by each
// column; a row opens that city's window and centres the map on it. The rows keep the order
// of the moment the list opened (or of the last sort); their figures are read again whenever
// the list is seen again.
class InfluenceCityWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/influencecity"
    static const QString URL_ITEM;     // "swfs/item/influencecityitem"

    InfluenceCityWin(QQuickItem *container, const QString &influenceId);

    const QList<QVariantMap> &items() const { return arrCity; }
    RowList *rows() const { return m_rows; }
    void refreshCity();
    void sortBy(const QString &column); // "name", "tax" or "money"

    // The list's items of an influence (id, name, tax, money, x, y, player).
    static QList<QVariantMap> cityItems(const QString &influenceId);

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;
    void onShownAgain() override;

    // One unit for every row of a column ("tax", "money"): the unit of its largest figure.
    NumberText::Column column(const QString &key) const;

private:
    void onRowTap(int index);
    QString m_influenceId;
    QList<QVariantMap> arrCity;
    ColumnSort m_sort;
    RowList *m_rows = nullptr;
};
