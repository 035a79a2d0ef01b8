#pragma once

#include "ThumbMapWin.h"

#include <QPointer>

class EasingAction;

// The thumb map for one army group: its influence's cities tinted, the cities where the
// group's armies stand highlighted, the view framed on the territory beside a side panel with
// the group and its armies (the panel never lies over the land it describes). Read-only.
class InfluenceMap2ArmyGroupWin : public ThumbMapWin
{
    Q_OBJECT
public:
    static const QString URL_SWF_PATH; // "swfs/win/influencemap2armygroup"
    static constexpr QRgb HIGHLIGHT = 0xff33ff66;
    // In portrait the panel stands at the top, at most this share of the stage high.
    static constexpr double PORTRAIT_SHARE = 0.5;

    InfluenceMap2ArmyGroupWin(QQuickItem *container, const QString &groupId);

    // The scale that frames a territory box (movie units) on a W x H stage, or the fit scale
    // when no marker was found.
    static double fitTerritory(bool anyMarker, double boxWidth, double boxHeight, double W, double H, double fit);
    QQuickItem *details() const { return m_details; }
    void closeArmyGroup();
    // Beside the panel while it shows (right of it in landscape, below it in portrait).
    QRectF viewArea() const override;

protected:
    void layoutExtras(double W, double H) override;
    void onMapArrived(QQuickItem *movie) override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    void fillPanel(const QStringList &armyIds, int positions);
    void hidePanel();
    QString nGroupID;
    QPointer<QQuickItem> m_details;
    EasingAction *nEasingAction = nullptr;
};
