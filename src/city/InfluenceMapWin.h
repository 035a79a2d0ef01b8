#pragma once

#include "ThumbMapWin.h"

#include <QHash>
#include <QRectF>
#include <QVariantList>

#include "TapTracker.h"

// The political overview of the whole scenario map: every owned city tinted in its owner's
// colour, the owners' looks on the city overlays, each influence's flag over its cities.
// Zoom, drag, a full view, the flags hidden or shown, an influence's profile through a pick,
// and a tap on a city centres the strategic map there and closes the overview.
class InfluenceMapWin : public ThumbMapWin
{
    Q_OBJECT
public:
    static const QString URL_SWF_PATH; // "swfs/win/influencemap"

    explicit InfluenceMapWin(QQuickItem *container);

    const QVariantList &influenceItems() const { return arrInfluence; }
    QQuickItem *flagLayer() const { return nNameContainer; }
    // The city marker under a scene position ("" when none, or when an overlay covers it).
    QString cityAt(const QPointF &scenePos) const;
    void toggleNames();
    void openInfluencePick();

    // The squares the flags stand in, one per territory box (movie units): centred on the
    // territory, FLAG_SHARE of its shorter side, and made smaller where two would overlap,
    // down to FLAG_SMALLEST of that side.
    static constexpr double FLAG_SHARE = 0.5, FLAG_SMALLEST = 0.25;
    static QList<QRectF> flagSquares(const QList<QRectF> &territories);

protected:
    QStringList rightButtons() const override
    {
        return {QStringLiteral("close"), QStringLiteral("fullscreen"), QStringLiteral("show_name")};
    }
    QStringList leftButtons() const override { return {QStringLiteral("show_influence")}; }
    void onMapArrived(QQuickItem *movie) override;
    void placeMap() override;
    void rememberView() override;
    void onMapPress(const QPointF &scenePos) override;
    void onMapRelease(const QPointF &scenePos) override;
    void initButtonEvent() override;

private:
    bool isFirst = true;
    double nX = 0, nY = 0, nWidth = 0, nHeight = 0;
    QVariantList arrInfluence;
    QPointer<QQuickItem> nNameContainer;
    TapTracker m_cityTap;
    QString m_pressedCity;
};
