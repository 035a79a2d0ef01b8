#pragma once

#include "RowRecord.h"

#include <QList>
#include <QSet>
#include <QString>

// The army styles a catalogue or an edit tool lists: the styles of one kind (its flag
// isLand, isNavy or isAir present and above 0; a style may be of several kinds), never the
// style type codes S16 to S23 and S30, without the owned ones, sorted on ID as text ignoring
// case (K10 before K2); equal IDs keep table order.
class ArmyStyleFilter
{
public:
    enum class Kind { Land, Navy, Air };

    ArmyStyleFilter() = delete;

    static QString kindFlag(Kind kind);
    static bool isExcludedType(const QString &type);
    static bool isOfKind(const RowRecordPtr &row, Kind kind);
    static QList<RowRecordPtr> list(Kind kind, const QSet<QString> &owned = {});
    // The IDs an influence owns: its own style list and the styles its technologies grant
    // (none when the influence does not exist).
    static QSet<QString> ownedBy(const QString &influenceId);
    // Sorting on a text key ignoring case, stable.
    static void sortById(QList<RowRecordPtr> &rows);
};
