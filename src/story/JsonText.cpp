/*
 * Builds compact JSON for a record or list in one walk over the variant and hands whatever that
 * walk cannot write to GlobalConstant::encodeJSON. encode starts the walk; write and writeText
 * append to one shared byte buffer, write calling itself for nested lists and records. A false
 * from either travels up through every level, so one unsuitable value at any depth drops the whole
 * fast result.
 */
#include "JsonText.h"

#include "GlobalConstant.h"

#include <QLocale>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace {
// Whole reals up to this size are written as whole numbers, as the JSON writer does.
constexpr double WHOLE_LIMIT = 9007199254740992.0; // 2^53
} // namespace

QString JsonText::encode(const QVariant &value)
{
    const int type = value.typeId();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantList) {
        QByteArray out;
        out.reserve(512);
        // After a false return the buffer holds half-written text, so it is read only on success.
        // fromLatin1 fits because every byte appended is ASCII.
        if (write(value, out))
            return QString::fromLatin1(out);
    }
    return GlobalConstant::encodeJSON(value);
}

bool JsonText::writeText(const QString &text, QByteArray &out)
{
    out.append('"');
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7e || u == u'"' || u == u'\\')
            return false; // escapes and other scripts: the general writer
        out.append(char(u));
    }
    out.append('"');
    return true;
}

bool JsonText::write(const QVariant &value, QByteArray &out)
{
    if (!value.isValid() || value.isNull())
        return false;
    // The casts below rely on typeId matching the stored type exactly; a type without a case of
    // its own is not converted but refused.
    switch (value.typeId()) {
    case QMetaType::QString:
        return writeText(*static_cast<const QString *>(value.constData()), out);
    case QMetaType::Int:
        out.append(QByteArray::number(*static_cast<const int *>(value.constData())));
        return true;
    case QMetaType::UInt:
        out.append(QByteArray::number(*static_cast<const uint *>(value.constData())));
        return true;
    case QMetaType::LongLong:
        out.append(QByteArray::number(*static_cast<const qlonglong *>(value.constData())));
        return true;
    case QMetaType::Bool:
        out.append(*static_cast<const bool *>(value.constData()) ? "true" : "false");
        return true;
    case QMetaType::Double: {
        const double d = *static_cast<const double *>(value.constData());
        if (!std::isfinite(d))
            return false;
        // 3.0 is written as 3 and 2.5 as 2.5. Below the limit the cast to qlonglong is exact and
        // cannot overflow.
        if (d == std::trunc(d)) {
            if (std::fabs(d) >= WHOLE_LIMIT)
                return false;
            out.append(QByteArray::number(qlonglong(d)));
        } else {
            out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
        }
        return true;
    }
    case QMetaType::QVariantList: {
        const QVariantList &list = *static_cast<const QVariantList *>(value.constData());
        out.append('[');
        bool first = true;
        for (const QVariant &v : list) {
            if (!first)
                out.append(',');
            first = false;
            if (!write(v, out))
                return false;
        }
        out.append(']');
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
        out.append('{');
        bool first = true;
        // QVariantMap iterates in key order, so equal records give equal text: b = true and a =
        // 2.0 come out as {"a":2,"b":true}, whichever was inserted first.
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (!first)
                out.append(',');
            first = false;
            if (!writeText(it.key(), out))
                return false;
            out.append(':');
            if (!write(it.value(), out))
                return false;
        }
        out.append('}');
        return true;
    }
    default:
        return false;
    }
}
