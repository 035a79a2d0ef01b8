#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One cloud slot of the slot-list reply (an element of its result_list), read defensively:
// a slot number that is no whole number gives no slot; a status that is absent or not
// numeric reads 0 (empty); a summary that is no JSON object leaves its three texts unset.
class CloudSlot
{
public:
    int slot = 0;
    QString saveTime;
    bool hasSaveTime = false;
    int status = 0;       // 0 empty, 2 abnormal, any other value usable
    QString url;
    bool hasSummary = false;
    QString story, influence, gameTime; // from the save summary ("extra")

    // False when the element has no whole slot number.
    static bool read(const QVariant &element, CloudSlot *out);
    // The slots of a reply; false (and out untouched) when result_list is missing or no array.
    static bool readList(const QVariantMap &reply, QList<CloudSlot> *out);
    // A whole number from a number or a numeric text; false otherwise.
    static bool wholeNumber(const QVariant &v, qint64 *out);
};
