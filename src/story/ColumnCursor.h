#pragma once

#include "RowRecord.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstring>

// One column read from many rows of a table walk: the rows of one load share their key list,
// so the column's place is looked up once per key list instead of once per row. Answers as
// RowRecord::value / text do.
class ColumnCursor
{
public:
    explicit ColumnCursor(QString key) : m_key(std::move(key)) {}

    // The stored value; nullptr when the row has no such key.
    const QVariant *find(const RowRecord &row)
    {
        const QStringList &keys = row.keys();
        if (keys.constData() != m_keys.constData() || keys.size() != m_keys.size()) {
            m_keys = keys; // held, so the list it names cannot be freed and reused meanwhile
            m_index = int(keys.indexOf(m_key));
        }
        return m_index < 0 || m_index >= row.size() ? nullptr : &row.at(m_index);
    }

    // Whether RowRecord::text(key) of the row equals the text.
    bool textIs(const RowRecord &row, const QString &text)
    {
        const QVariant *v = find(row);
        if (!v)
            return text.isEmpty();
        if (v->typeId() == QMetaType::QString) {
            // Stored texts first, compared in line. A NULL of the text kind holds an empty
            // text, so it equals exactly the empty text, as below.
            const QString &s = *static_cast<const QString *>(v->constData());
            return s.size() == text.size()
                   && (s.isEmpty() || std::memcmp(s.constData(), text.constData(), size_t(s.size()) * sizeof(QChar)) == 0);
        }
        if (!v->isValid() || v->isNull())
            return text.isEmpty();
        return v->toString() == text;
    }

private:
    QString m_key;
    QStringList m_keys;
    int m_index = -1;
};
