#pragma once

#include "Noise.h"

#include <QImage>
#include <QJsonObject>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QVector>

#include <vector>

// The terrain of one scenario, generated from its world outline (content/scenarios/<key>/
// world.json): land masses as outlines whose coasts are roughened by noise, mountain ranges
// as ridge lines, rivers as lines from source to mouth. It answers terrain questions, finds
// land and sea routes over a grid of movement cells, divides the land into city regions
// and paints any part of the map at any scale.
class WorldMap
{
public:
    static constexpr int FIELD_STEP = 4;   // map pixels per terrain sample
    static constexpr int MOVE_UNIT = 32;   // map pixels per movement cell

    bool load(const QJsonObject &world, QString *error);
    void build();

    int width() const { return m_width; }
    int height() const { return m_height; }
    int tileSize() const { return m_tile; }
    int columns() const { return m_width / m_tile; }
    int rows() const { return m_height / m_tile; }

    bool isLand(double x, double y) const;
    double elevation(double x, double y) const;     // 0 at the coast, up to about 1 on peaks
    double coastDistance(double x, double y) const; // map pixels; negative at sea

    // Moves a city onto land (a port onto the coast, next to open water).
    QPointF snapCity(const QPointF &p, bool port) const;

    struct Route
    {
        bool ok = false;
        QPolygonF line;            // from the first city to the second, both included
        QVector<QPointF> waypoints; // evenly spaced points between the two cities
    };
    // A land route avoids water and prefers low ground; a sea route keeps to the water.
    Route route(const QPointF &from, const QPointF &to, bool sea, double spacing) const;

    // Roads, railways and sea lanes painted on the map and marked in the movement cells.
    void addRoad(const QPolygonF &line);
    void addRailway(const QPolygonF &line);
    void addSeaLane(const QPolygonF &line);
    void addCitySite(const QPointF &p);

    int moveColumns() const { return m_width / MOVE_UNIT; }
    int moveRows() const { return m_height / MOVE_UNIT; }
    QString movementMatrix() const;

    // Regions: every land sample belongs to the city nearest to it over land; land that no
    // city reaches belongs to none. Sizes are in terrain samples (FIELD_STEP pixels).
    void buildRegions(const QVector<QPointF> &cities);
    QRect regionBounds(int city) const; // in terrain samples; empty when the city has no land
    // The box of the region's picture, in terrain samples: its bounds and a clear sample around
    // them (within the map). The map scales the picture up smoothly, so the tint fades out half
    // a sample beyond the region's last samples; the clear border keeps that fade whole on every
    // side, as between two regions inside the box, instead of cut straight at the bounds.
    QRect regionPictureRect(int city) const;
    QImage regionImage(int city) const; // of regionPictureRect: white, translucent inside, opaque at the border

    // Paints the map rectangle (map pixels) into an image of rect.size() * scale.
    QImage render(const QRect &rect, double scale) const;

private:
    float field(const std::vector<float> &f, double x, double y) const;
    void computeLand();
    void computeDistance();
    void computeElevation();
    void computeRivers();
    double mountainDistance(double x, double y, double *width) const;
    QRgb terrainColour(double x, double y, double scale) const;
    int moveIndex(int cx, int cy) const { return cy * moveColumns() + cx; }
    bool moveWater(int cx, int cy) const;
    void markCells(const QPolygonF &line, char c);

    int m_width = 0, m_height = 0, m_tile = 512;
    uint32_t m_seed = 1;
    int m_fw = 0, m_fh = 0;
    QVector<QPolygonF> m_landOutlines;          // map pixels
    QVector<QPolygonF> m_mountains;             // ridge lines, map pixels
    QVector<double> m_mountainWidth;
    QVector<QPolygonF> m_riverSources;          // as authored
    QVector<QPolygonF> m_rivers;                // meandering, clipped to land
    QVector<QPolygonF> m_roads, m_railways, m_seaLanes;
    QVector<QPointF> m_sites;
    std::vector<float> m_land;       // 1 land, 0 water
    std::vector<float> m_dist;       // coast distance in pixels, negative at sea
    std::vector<float> m_elev;
    std::vector<int> m_region;       // city index per sample, -1 none
    QVector<QRect> m_regionBounds;
    std::vector<char> m_move;
    Noise m_noise{1};
};
