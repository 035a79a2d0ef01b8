/*
 * Reads a scenario folder into memory, four JSON files first and then four tab-separated tables.
 * Loading stops at the first failure, and members filled before it keep their new values.
 */
#include "ScenarioSources.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
// Both failure paths write through error without a null check, so callers must pass a valid
// pointer.
bool readJson(const QString &path, QJsonDocument *doc, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError pe;
    *doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: %2 at offset %3").arg(path, pe.errorString()).arg(pe.offset);
        return false;
    }
    return true;
}
}

bool ScenarioSources::load(const QString &folder, QString *error)
{
    // The last folder name becomes the key: content/scenarios/abc gives "abc".
    key = QDir(folder).dirName();
    QJsonDocument d;
    if (!readJson(folder + QStringLiteral("/story.json"), &d, error))
        return false;
    story = d.object();
    if (!readJson(folder + QStringLiteral("/world.json"), &d, error))
        return false;
    world = d.object();
    if (!readJson(folder + QStringLiteral("/influences.json"), &d, error))
        return false;
    influences = d.array();
    if (!readJson(folder + QStringLiteral("/groups.json"), &d, error))
        return false;
    groups = d.array();
    // The && chain short-circuits, so *error holds the message of the first table that failed.
    return cities.load(folder + QStringLiteral("/cities.tsv"), error) && heroes.load(folder + QStringLiteral("/heroes.tsv"), error)
        && traffic.load(folder + QStringLiteral("/traffic.tsv"), error) && views.load(folder + QStringLiteral("/views.tsv"), error);
}
