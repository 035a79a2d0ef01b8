#pragma once

#include "TsvTable.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The hand-written sources of one scenario, as read from content/scenarios/<key>/.
class ScenarioSources
{
public:
    bool load(const QString &folder, QString *error);

    QString key;
    QJsonObject story;      // story.json: names, calendar start, texts
    QJsonObject world;      // world.json: the outline of the map
    QJsonArray influences;  // influences.json
    QJsonArray groups;      // groups.json: army groups with their armies
    TsvTable cities;        // cities.tsv
    TsvTable heroes;        // heroes.tsv
    TsvTable traffic;       // traffic.tsv
    TsvTable views;         // views.tsv
};
