#pragma once

#include <QList>
#include <QString>

// The story database format written down by hand, column by column, for the tests that check
// the files the game writes: nothing here is taken from the writer.
class StoryFormat
{
public:
    struct Column
    {
        QString name;
        QString type;     // declared type, case as written
        bool notNull = false;
        QString defaultToken; // the DEFAULT token as written ("0" with its quotes, or 0); null for none
    };
    struct Table
    {
        QString name;
        bool primaryKeyId = false; // PRIMARY KEY on ID
        QList<Column> columns;
    };

    // The eleven tables in the order a save creates them.
    static const QList<Table> &tables();
};
