#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class RowRecord;
// The handle through which every table, query answer and row wrapper reaches a row record.
// All holders of one handle see the same record: a lookup answers the live row.
using RowRecordPtr = std::shared_ptr<RowRecord>;

// One database row in memory: an ordered key -> value record whose keys are the column
// names as the file has them, with the values as stored (integers as qlonglong, reals as
// double, texts as QString, NULL as an invalid QVariant). The loader adds the decoded JSON
// columns ("ExtraContent" ...) and the change mark "isExtraChanged" behind the columns.
class RowRecord
{
public:
    RowRecord() = default;
    RowRecord(const QStringList &keys, const QVariantList &values);
    static RowRecordPtr create() { return std::make_shared<RowRecord>(); }
    static RowRecordPtr create(const QStringList &keys, const QVariantList &values)
    {
        return std::make_shared<RowRecord>(keys, values);
    }

    bool contains(const QString &key) const { return indexOf(key) >= 0; }
    // The stored value; an invalid QVariant when the key is absent.
    QVariant value(const QString &key) const;
    // Text of the value ("" when absent or NULL) and number (0 when absent or NULL).
    QString text(const QString &key) const;
    double number(const QString &key) const;
    // Stores the value, appending the key when it is new.
    void insert(const QString &key, const QVariant &value);
    bool remove(const QString &key);
    // The stored value for changing in place (the key is added, invalid, when absent).
    QVariant &ref(const QString &key);

    // The change mark: greater than 0 means the decoded JSON objects must be encoded again.
    bool isMarked() const;
    void setMarked(bool marked) { insert(QStringLiteral("isExtraChanged"), marked ? 1 : 0); }

    const QStringList &keys() const { return m_keys; }
    const QVariantList &values() const { return m_values; }
    int size() const { return int(m_keys.size()); }
    QVariantMap toMap() const;
    RowRecordPtr clone() const { return std::make_shared<RowRecord>(*this); }

private:
    int indexOf(const QString &key) const;

    QStringList m_keys; // shared with the other rows of the same query until a key is added
    QVariantList m_values;
};
