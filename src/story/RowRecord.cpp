#include "RowRecord.h"

RowRecord::RowRecord(const QStringList &keys, const QVariantList &values)
    : m_keys(keys), m_values(values)
{
    while (m_values.size() < m_keys.size())
        m_values.append(QVariant());
    while (m_values.size() > m_keys.size())
        m_values.removeLast();
}

int RowRecord::indexOf(const QString &key) const
{
    const int n = int(m_keys.size());
    for (int i = 0; i < n; ++i) {
        if (m_keys.at(i) == key)
            return i;
    }
    return -1;
}

QVariant RowRecord::value(const QString &key) const
{
    const int i = indexOf(key);
    return i < 0 ? QVariant() : m_values.at(i);
}

QString RowRecord::text(const QString &key) const
{
    const QVariant v = value(key);
    return v.isValid() && !v.isNull() ? v.toString() : QString(QLatin1String(""));
}

double RowRecord::number(const QString &key) const
{
    const QVariant v = value(key);
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

void RowRecord::insert(const QString &key, const QVariant &v)
{
    const int i = indexOf(key);
    if (i >= 0) {
        m_values[i] = v;
        return;
    }
    m_keys.append(key);
    m_values.append(v);
}

bool RowRecord::remove(const QString &key)
{
    const int i = indexOf(key);
    if (i < 0)
        return false;
    m_keys.removeAt(i);
    m_values.removeAt(i);
    return true;
}

QVariant &RowRecord::ref(const QString &key)
{
    int i = indexOf(key);
    if (i < 0) {
        m_keys.append(key);
        m_values.append(QVariant());
        i = int(m_keys.size()) - 1;
    }
    return m_values[i];
}

bool RowRecord::isMarked() const
{
    const QVariant v = value(QStringLiteral("isExtraChanged"));
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return v.toDouble() > 0;
}

QVariantMap RowRecord::toMap() const
{
    QVariantMap m;
    for (int i = 0; i < m_keys.size(); ++i)
        m.insert(m_keys.at(i), m_values.at(i));
    return m;
}
