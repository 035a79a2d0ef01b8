#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The column sort of the city and influence lists: one direction flag shared by every column
// header of a list. Each tap flips it and sorts the items by that column: ascending when the
// flag is now set, descending otherwise. Text columns compare by character code ignoring the
// case of Latin letters; number columns numerically. Equal keys keep their order.
class ColumnSort
{
public:
    bool isOrder = false;

    // Flips the direction and sorts items by key.
    void sort(QList<QVariantMap> &items, const QString &key, bool numeric);
    // Sorts without touching the direction.
    static void sortBy(QList<QVariantMap> &items, const QString &key, bool numeric, bool ascending);
};
