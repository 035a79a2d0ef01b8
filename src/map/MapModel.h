#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>

// The moving model of a pending move or attack order on the map: a tank, a ship or a plane
// (by the order's mode) with its influence's flag and name and its hero's portrait. It stands
// in map pixels at zoom 1, turns to each step's heading (frames 1..36, ten degrees each,
// clockwise from north) and slides there in 0.5 s.
class MapModel : public QQuickItem
{
    Q_OBJECT
public:
    static const QString MODEL_LAND, MODEL_NAVY, MODEL_AIR;
    MapModel(QQuickItem *layer, const QString &orderId, double x, double y);

    QString nID;
    void setModel();
    // One step to (x, y); onDone runs at the end of the slide (at once without a look).
    void setPosition(double x, double y, std::function<void()> onDone = {});
    void Dispose();

    // The heading frame for a step of (dx, dy) in map pixels, 1..frames.
    static int headingFrame(double dx, double dy, int frames = 36);
    // The look of an order mode ("" for none).
    static QString lookOf(int mode);

    QQuickItem *look() const;
    bool isLookLoadEnded() const { return m_loadEnded; }
    // Screen pixels per map pixel: the look is then kept standing in `park` (once given) and
    // drawn into a picture of that many pixels, which only moves while the model slides (0 or
    // no park: drawn live).
    void setPixels(double pixels, QQuickItem *park = nullptr);

private:
    void fillLook();
    QPointer<QQuickItem> mContainer;
    QQuickItem *nLoader = nullptr;
    bool m_loadEnded = false;
    double m_pixels = 0;
    QQuickItem *m_picture = nullptr;
    QPointer<QQuickItem> m_park;
};
