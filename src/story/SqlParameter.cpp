/*
 * Keeps statement parameters as two parallel lists, a name and its value at the same place, and
 * binds them to a statement in that order.
 */
#include "SqlParameter.h"

#include "SqliteStatement.h"

void SqlParameter::insert(const QString &name, const QVariant &v)
{
    const qsizetype i = m_names.indexOf(name);
    if (i >= 0) {
        m_values[i] = v;
        return;
    }
    m_names.append(name);
    m_values.append(v);
}

QVariant SqlParameter::value(const QString &name) const
{
    const qsizetype i = m_names.indexOf(name);
    return i < 0 ? QVariant() : m_values.at(i);
}

void SqlParameter::clear()
{
    m_names.clear();
    m_values.clear();
}

bool SqlParameter::transParameters(SqliteStatement &statement) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        // value(i) gives an invalid QVariant where the value list is shorter than the names.
        if (!statement.bind(m_names.at(i), m_values.value(i)))
            return false;
    }
    return true;
}
