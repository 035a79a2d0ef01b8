#pragma once

#include "ColumnSort.h"
#include "GameWin.h"

#include <QList>
#include <QVariantMap>

class RowList;

// The traffic lines of one city on two tabs (land, water), each row the other city's owner,
// name and travel days, sortable by each column; below, the enemy cities within the city's
// air reach. Read-only.
class ShowNearCityWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/shownearcity"
    static const QString URL_ITEM;     // "swfs/item/shownearcityitem"

    ShowNearCityWin(QQuickItem *container, const QString &cityId);

    int type() const { return nType; }
    const QList<QVariantMap> &rowsShown() const { return arrCity; }
    RowList *rows() const { return m_rows; }
    void refreshNearCity();
    void setType(int type);
    void sortBy(const QString &column); // "influence", "name" or "days"

    // The line records {influence, name, days} of a city: land lines (Type 0) or water lines.
    static QList<QVariantMap> lineRecords(const QString &cityId, bool water);
    // The names of the enemy cities within the city's air reach, joined by ",".
    static QString airReach(const QString &cityId);

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    QString nCityID;
    QList<QVariantMap> arrCity2Land, arrCity2Water, arrCity;
    int nType = 0;
    ColumnSort m_sort;
    RowList *m_rows = nullptr;
};
