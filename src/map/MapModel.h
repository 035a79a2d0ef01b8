#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>

class Action;
class MapPicture;

// The moving model of a pending move or attack order on the map: a tank, a squad of
// infantry, a ship or a plane (by the order's mode and armies) with its influence's flag and
// name and its commander's portrait. It stands in map pixels at zoom 1, turns to each step's
// heading (frames 1..36, ten degrees each, clockwise from north) and slides there in 0.5 s.
//
// Only a shown model (near the view) is on its layer and has a look; a hidden one is a
// position and a heading, off every list of children, so thousands of pending orders cost
// little and go without a search. It steps while hidden (at once, without a slide) and takes
// its look again when shown.
class MapModel : public QQuickItem
{
    Q_OBJECT
public:
    static const QString MODEL_LAND, MODEL_INFANTRY, MODEL_NAVY, MODEL_AIR;
    // The label plate grows at far zooms so its text stays this many screen pixels high.
    static constexpr double LABEL_PIXELS = 12;
    MapModel(QQuickItem *layer, const QString &orderId, double x, double y, bool shown = true);
    ~MapModel() override;

    QString nID;
    void setModel();
    // One step to (x, y); onDone runs at the end of the slide (at once without a look).
    void setPosition(double x, double y, std::function<void()> onDone = {});
    void Dispose();

    // Shown: on its layer, opaque, its look loaded. Hidden: transparent, off the layer, no look.
    void setShown(bool shown);
    bool isShown() const { return m_shown; }

    // The heading frame for a step of (dx, dy) in map pixels, 1..frames.
    static int headingFrame(double dx, double dy, int frames = 36);
    // The look of an order mode ("" for none).
    static QString lookOf(int mode);
    // The look of an order: a land order whose armies are all foot soldiers marches as
    // infantry, any other land order as a tank.
    static QString lookOf(const Action &order);
    int heading() const { return m_heading; }

    QQuickItem *look() const;
    bool isLookLoadEnded() const { return m_loadEnded; }
    // Screen pixels per map pixel: the look is then drawn into a picture of that many pixels
    // (MapPicture), which only moves while the model slides (0: drawn live).
    void setPixels(double pixels);
    MapPicture *picture() const { return m_picture; }

private:
    void fillLook();
    void dropLook();
    void scaleLabel();
    QPointer<QQuickItem> mContainer;
    QQuickItem *nLoader = nullptr;
    bool m_loadEnded = false;
    bool m_shown = true;
    int m_heading = 1;
    double m_pixels = 0;
    MapPicture *m_picture = nullptr;
};
