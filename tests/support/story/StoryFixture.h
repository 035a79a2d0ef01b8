#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TestEnvironment;

// Small story databases built in code: a scenario of six cities, three influences, heroes,
// armies, orders, tiles and rule tables, written through the engine wrapper into real files.
class StoryFixture
{
public:
    struct Table
    {
        QString name;
        QStringList columns;
        QList<QVariantList> rows;
        QString declaration; // full CREATE TABLE text; empty: untyped columns
    };

    // Writes the tables into a new file (replacing one), with the key when given.
    static bool writeDatabase(const QString &path, const QList<Table> &tables, const QString &key = QString());

    // The scenario: BaseInfoPath "game/base_test.sqlite".
    static QList<Table> storyTables();
    // The 17 rule tables, with the traffic rows given (ID, City1, City2, Type, Value, Style, Path).
    static QList<Table> baseInfoTables(const QList<QVariantList> &traffic = defaultTraffic());
    static QList<QVariantList> defaultTraffic();
    static Table &find(QList<Table> &tables, const QString &name);

    // Points the game's data root at the environment and resets the shared state.
    static void prepare(const TestEnvironment &env);
    // Writes scenario and base-info into <data folder>/asset/game/ and returns the relative
    // path of the scenario ("game/<name>").
    static QString install(const TestEnvironment &env, const QString &name = QStringLiteral("story_test.sqlite"),
                           const QList<Table> &story = storyTables(),
                           const QList<Table> &baseInfo = baseInfoTables(), const QString &baseInfoKey = QString());
    static QString installedPath(const TestEnvironment &env, const QString &relative);
};
