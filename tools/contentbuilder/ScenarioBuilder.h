#pragma once

#include "ScenarioSources.h"
#include "TsvTable.h"
#include "WorldMap.h"

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Builds one scenario into the application's asset folder: its map (tiles, movement matrix,
// region, railway, highway and building layers, thumb map), hero portraits, the story
// database and the base-info database with the rule tables and the scenario's traffic
// lines and landmarks.
class ScenarioBuilder
{
public:
    struct Settings
    {
        QString assetDir;                  // <application folder>/asset
        QString version;                   // build version written into the config row
        QString baseInfoKey;               // key text of the base-info database
        QHash<QString, TsvTable> *rules = nullptr; // content/rules/*.tsv by table name
    };
    struct Figures
    {
        int cities = 0, influences = 0, selectable = 0, heroes = 0, groups = 0, armies = 0;
        int landLines = 0, seaLines = 0, tiles = 0, views = 0, technologies = 0;
        QStringList notes;
    };

    ScenarioBuilder(const ScenarioSources &src, const Settings &settings);
    bool build(QString *error);

    const Figures &figures() const { return m_figures; }
    QImage thumbPicture() const { return m_thumb; }
    QString databasePath() const;    // relative to the asset folder
    QString baseInfoPath() const;
    QString statementPage() const;   // swfs/help/statement<ID>
    int storyId() const { return m_src.story.value(QStringLiteral("ID")).toInt(); }

private:
    struct City
    {
        int index = 0;
        QString id, name, influence, look, level, area;
        QPointF pos;
        bool land = true, navy = false, air = false;
        QJsonObject row; // the other columns of cities.tsv
    };
    struct Line
    {
        QString id, city1, city2, style;
        int type = 0;
        int days = 1;
        QVector<QPointF> waypoints;
        QPolygonF drawn;
    };

    bool placeCities(QString *error);
    bool routeLines(QString *error);
    bool renderMap(QString *error);
    bool writeLayers(QString *error);
    bool writeThumb(QString *error);
    bool writePortraits(QString *error);
    bool writeStory(QString *error);
    bool writeBaseInfo(QString *error);
    QString mapFolder() const { return QStringLiteral("images/map/") + m_src.key; }
    QString swfFolder() const { return QStringLiteral("swfs/map/") + m_src.key; }
    bool savePicture(const QImage &img, const QString &relative, QString *error, int quality = -1) const;
    bool saveText(const QString &relative, const QString &text, QString *error) const;
    QString heroThumb(const QString &heroId) const;
    QStringList influenceIds() const;

    const ScenarioSources &m_src;
    Settings m_set;
    WorldMap m_world;
    QList<City> m_cities;
    QHash<QString, int> m_cityIndex;
    QList<Line> m_lines;
    QImage m_thumb;
    double m_thumbScale = 0.125;
    Figures m_figures;
};
