/*
 * Turns a decoded slot-list reply into CloudSlot values and tolerates fields of the wrong type.
 * readList passes the elements of result_list to read, which relies on wholeNumber for the slot
 * and status numbers. A bad slot number drops that one element, whereas a bad status, address or
 * summary leaves just that part at its default.
 */
#include "CloudSlot.h"

#include "GlobalConstant.h"

#include <QVariantMap>
#include <cmath>

bool CloudSlot::wholeNumber(const QVariant &v, qint64 *out)
{
    double d = 0;
    const int type = v.typeId();
    if (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong
        || type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::Float) {
        d = v.toDouble();
    } else if (type == QMetaType::QString) {
        bool ok = false;
        d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            return false;
    } else {
        // Booleans end here too, although QVariant could convert them to 0 or 1.
        return false;
    }
    // The bound lets read cast the result to int: 3.0 and the text " 3 " give 3, while 2.5,
    // 2147483648 and the text "nan" are refused.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 2147483647.0)
        return false;
    *out = qint64(d);
    return true;
}

bool CloudSlot::read(const QVariant &element, CloudSlot *out)
{
    if (element.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap m = element.toMap();
    qint64 number = 0;
    if (!wholeNumber(m.value(QStringLiteral("slot")), &number))
        return false;
    CloudSlot s;
    s.slot = int(number);
    const QVariant saveTime = m.value(QStringLiteral("save_time"));
    // A JSON null counts as no save time, just like an absent key.
    if (saveTime.isValid() && !saveTime.isNull()) {
        s.saveTime = saveTime.toString();
        s.hasSaveTime = true;
    }
    qint64 status = 0;
    if (wholeNumber(m.value(QStringLiteral("status")), &status))
        s.status = int(status);
    const QVariant url = m.value(QStringLiteral("url"));
    if (url.typeId() == QMetaType::QString)
        s.url = url.toString();
    const QVariant extra = m.value(QStringLiteral("extra"));
    // The summary may come as an object or as JSON text holding one. In both cases a missing key
    // gives an empty text while hasSummary is still true.
    if (extra.typeId() == QMetaType::QString || extra.typeId() == QMetaType::QVariantMap) {
        const QVariant summary = extra.typeId() == QMetaType::QVariantMap ? extra
                                                                          : GlobalConstant::decodeJSON(extra.toString());
        if (summary.typeId() == QMetaType::QVariantMap) {
            const QVariantMap sm = summary.toMap();
            s.hasSummary = true;
            s.story = sm.value(QStringLiteral("story")).toString();
            s.influence = sm.value(QStringLiteral("influence")).toString();
            s.gameTime = sm.value(QStringLiteral("savetime")).toString();
        }
    }
    *out = s;
    return true;
}

bool CloudSlot::readList(const QVariantMap &reply, QList<CloudSlot> *out)
{
    const QVariant list = reply.value(QStringLiteral("result_list"));
    if (list.typeId() != QMetaType::QVariantList)
        return false;
    QList<CloudSlot> found;
    for (const QVariant &element : list.toList()) {
        CloudSlot s;
        // Refused elements are skipped and duplicate slot numbers are kept; an empty array gives
        // an empty list and true.
        if (read(element, &s))
            found.append(s);
    }
    *out = found;
    return true;
}
