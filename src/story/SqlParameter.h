#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class SqliteStatement;

// A bag of named statement parameters (":c0" -> value). The names list is shared between
// the bags of one table, so binding many rows of one statement costs one name look-up.
class SqlParameter
{
public:
    SqlParameter() = default;
    SqlParameter(const QStringList &names, const QVariantList &values)
        : m_names(names), m_values(values)
    {
    }

    void insert(const QString &name, const QVariant &value);
    QVariant value(const QString &name) const;
    void clear();
    int length() const { return int(m_names.size()); }
    bool isEmpty() const { return m_names.isEmpty(); }
    const QStringList &names() const { return m_names; }
    const QVariantList &values() const { return m_values; }

    // Binds every entry to the statement under its name; false (with the statement's error)
    // when a name is unknown or a value cannot be bound.
    bool transParameters(SqliteStatement &statement) const;

private:
    QStringList m_names;
    QVariantList m_values;
};
