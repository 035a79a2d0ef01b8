/*
 * Reads and writes the columns of one row through its shared handle, turning loosely typed
 * variants into plain numbers, text and records. Reads go through find and fall back to 0 or an
 * empty value when the column is absent or NULL. Writes of numbers first deal with values that are
 * not finite or out of bounds, then pass through setValue, which does nothing without a row.
 */
#include "RowWrapper.h"

#include "GlobalConstant.h"

#include <algorithm>
#include <cmath>

bool RowWrapper::has(const RowRecordPtr &r, const QString &key)
{
    if (!r)
        return false;
    const QVariant *v = r->find(key);
    return v && v->isValid() && !v->isNull();
}

double RowWrapper::numberOf(const RowRecordPtr &r, const QString &key)
{
    if (!r)
        return 0;
    const QVariant *v = r->find(key);
    if (!v || !v->isValid() || v->isNull())
        return 0;
    // The stored kinds of numbers directly; every other kind through the variant's conversion.
    switch (v->typeId()) {
    case QMetaType::LongLong: return double(*static_cast<const qlonglong *>(v->constData()));
    case QMetaType::Int: return double(*static_cast<const int *>(v->constData()));
    case QMetaType::Double: {
        const double d = *static_cast<const double *>(v->constData());
        return std::isfinite(d) ? d : 0;
    }
    default: break;
    }
    // Text that is not wholly a number, such as "12abc", fails the conversion and gives 0 here,
    // while leadingInteger gives 12.
    bool ok = false;
    const double d = v->toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

// Real numbers are cut toward zero and integer kinds are converted directly; the rest is parsed as
// text. "-12.5" takes the sign, reads 1 and 2, stops at the point and gives -12.
qint64 RowWrapper::leadingInteger(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    const int t = v.typeId();
    if (t == QMetaType::Double || t == QMetaType::Float) {
        const double d = v.toDouble();
        return std::isfinite(d) ? qint64(std::trunc(d)) : 0;
    }
    if (t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::UInt || t == QMetaType::ULongLong
        || t == QMetaType::Bool)
        return v.toLongLong();
    const QString s = v.toString().trimmed();
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        negative = s.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 n = 0;
    int digits = 0;
    // Eighteen digits stay below the qint64 limit, so the sum cannot overflow.
    for (; i < s.size() && s.at(i).isDigit() && digits < 18; ++i, ++digits)
        n = n * 10 + s.at(i).digitValue();
    return negative ? -n : n;
}

qint64 RowWrapper::leadingInteger(const RowRecordPtr &r, const QString &key)
{
    if (!r)
        return 0;
    const QVariant *v = r->find(key);
    return v ? leadingInteger(*v) : 0;
}

QString RowWrapper::text(const QString &key) const
{
    return m_row ? m_row->text(key) : QString(QLatin1String(""));
}

double RowWrapper::number(const QString &key) const
{
    return numberOf(m_row, key);
}

// Saturates at the int limits before the cast, since casting a double outside the int range is
// undefined. Fractions are cut toward zero: -3.7 gives -3.
int RowWrapper::integer(const QString &key) const
{
    const double d = number(key);
    if (d >= 2147483647.0)
        return 2147483647;
    if (d <= -2147483648.0)
        return -2147483647 - 1;
    return int(std::trunc(d));
}

void RowWrapper::setValue(const QString &key, const QVariant &value) const
{
    if (m_row)
        m_row->insert(key, value);
}

void RowWrapper::setInteger(const QString &key, double value) const
{
    // Stored unchanged: a whole number as an integer, a fraction as it is (a save writes it
    // as a real). Only a value that is not a number at all is stored as 0, since the engine
    // would turn it into NULL, which a NOT NULL column refuses.
    if (!std::isfinite(value))
        value = 0;
    // Up to this bound a double holds every whole number exactly, so the cast loses nothing: 3.0
    // is stored as integer 3, 2.5 stays a real.
    if (value == std::trunc(value) && std::fabs(value) <= 9.0e15)
        setValue(key, qlonglong(value));
    else
        setValue(key, value);
}

void RowWrapper::setIntegerClamped(const QString &key, double value, double lo, double hi) const
{
    // A NaN would pass through the clamp unchanged, so it becomes the lower bound first;
    // infinities end at the nearer bound. lo must not exceed hi.
    if (std::isnan(value))
        value = lo;
    setValue(key, qlonglong(std::trunc(std::clamp(value, lo, hi))));
}

void RowWrapper::setNumberClamped(const QString &key, double value, double lo, double hi) const
{
    if (std::isnan(value))
        value = lo;
    setValue(key, std::clamp(value, lo, hi));
}

// Returns a copy: changes to it reach the row only when passed back through setRecord.
QVariantMap RowWrapper::record(const QString &key) const
{
    if (!m_row)
        return {};
    const QVariant *v = m_row->find(key);
    return v && v->typeId() == QMetaType::QVariantMap ? *static_cast<const QVariantMap *>(v->constData())
                                                      : QVariantMap();
}

void RowWrapper::setRecord(const QString &key, const QVariantMap &value) const
{
    if (!m_row)
        return;
    m_row->insert(key, value);
    m_row->setMarked(true);
}

bool RowWrapper::isPlayerInfluence(const QString &influenceId)
{
    // Without the emptiness test, an empty ID would match a player that is not set.
    return !influenceId.isEmpty() && influenceId == GlobalConstant::InfluenceID;
}
