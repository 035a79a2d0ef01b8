#pragma once

#include "ThumbMapWin.h"

#include <QPointer>

class EasingAction;

// The thumb map for one army group: its influence's cities tinted, the cities where the
// group's armies stand highlighted, the view framed on the territory, and a side panel with
// the group and its armies. Read-only.
class InfluenceMap2ArmyGroupWin : public ThumbMapWin
{
    Q_OBJECT
public:
    static const QString URL_SWF_PATH; // "swfs/win/influencemap2armygroup"
    static constexpr QRgb HIGHLIGHT = 0xff33ff66;

    InfluenceMap2ArmyGroupWin(QQuickItem *container, const QString &groupId);

    // The scale that frames a territory box (movie units) on a W x H stage, or the fit scale
    // when no marker was found.
    static double fitTerritory(bool anyMarker, double boxWidth, double boxHeight, double W, double H, double fit);
    QQuickItem *details() const { return m_details; }
    void closeArmyGroup();

protected:
    void layoutExtras(double W, double H) override;
    void onMapArrived(QQuickItem *movie) override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    void fillPanel(const QStringList &armyIds, int positions);
    QString nGroupID;
    QPointer<QQuickItem> m_details;
    EasingAction *nEasingAction = nullptr;
};
