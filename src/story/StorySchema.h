#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The fixed declarations of a story database: the eleven tables of a save in the order they
// are created, their columns with declared type, NOT NULL and default token, the table
// labels of the save writer, the decoded JSON columns, and the rule tables of the base-info
// database. Table and column names in statements come only from here.
class StorySchema
{
public:
    struct Column
    {
        QString name;
        QString type;          // declared type exactly as written ("text", "TEXT", "String", ...)
        bool notNull = false;
        QString defaultToken;  // DEFAULT token as written ("\"0\"", "0"), empty for none
        bool isNumber() const; // "integer", "real" in any case
        // The value the token stands for (a number column: a number, else a text).
        QVariant defaultValue() const;
    };

    struct JsonColumn
    {
        QString column;  // "Content"
        QString decoded; // "ExtraContent"
        bool reencode;   // encoded again at save for rows with the change mark
    };

    struct Table
    {
        QString name;
        QString label;          // Chinese label of the save writer
        QString progressText;   // text shown when the save starts the table
        int rowsPerTick = 100;
        bool primaryKey = false; // PRIMARY KEY ("ID")
        QString keyColumn;       // in-memory key ("ID", "GameYear"); empty for list tables
        bool markAtLoad = false; // isExtraChanged set to 0 at load
        QList<Column> columns;
        QList<JsonColumn> json;
        const Column *column(const QString &name) const;
        QStringList columnNames() const;
    };

    // The story tables in the order of the save (config, hero, army, city, influence, ...).
    static const QList<Table> &storyTables();
    // The story tables in load order (config, influence, hero, army_group, army, ...).
    static const QStringList &storyLoadOrder();
    static const Table *storyTable(const QString &name);

    // The 17 rule tables of the base-info database in load order, and their JSON columns.
    static const QStringList &baseInfoTables();
    static QList<JsonColumn> baseInfoJson(const QString &table);
    static bool isListTable(const QString &table); // config, map, map_element, view

    static QString createStatement(const Table &t);
    // INSERT naming every column but the excluded ones, one named parameter ":c<n>" each.
    static QString insertStatement(const Table &t, const QStringList &excluded = QStringList());
    static QString dropStatement(const Table &t);
    // "select * from <table>" for a name of the fixed lists; empty text for any other name.
    static QString selectAll(const QString &table);
};
