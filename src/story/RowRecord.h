#pragma once

#include <QHash>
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
//
// A decoded JSON column may be stored as its text still to be decoded (jsonText): it is
// decoded the first time any accessor reaches it, so every reader sees only decoded values.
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
    // The stored value in place, without a copy; nullptr when the key is absent. Valid until
    // the record is next changed.
    const QVariant *find(const QString &key) const
    {
        const int i = indexOf(key);
        return i < 0 ? nullptr : &at(i);
    }
    // The value at a place of the key list (0 <= place < size()).
    const QVariant &at(int place) const
    {
        const QVariant &v = m_values.at(place);
        if (Q_UNLIKELY(v.metaType().iface() == s_pending))
            decodeAt(place);
        return m_values.at(place);
    }

    // A value that stands for the JSON text, decoded when first read: an object or list as
    // QVariantMap or QVariantList, a scalar as the hub's decoder gives it, no value for a text
    // that is not JSON. The text must not be empty.
    static QVariant jsonText(const QString &text);
    // The decode itself.
    static QVariant decodeJson(const QString &text);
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
    void setMarked(bool marked) { insert(markKey(), marked ? 1 : 0); }

    const QStringList &keys() const { return m_keys ? m_keys->keys : noKeys(); }
    // Every value, decoded.
    const QVariantList &values() const;
    // The values as held, JSON texts still to be decoded included: for copying a row's
    // columns (which are never such values) without decoding anything.
    const QVariantList &heldValues() const { return m_values; }
    int size() const { return int(m_values.size()); }
    QVariantMap toMap() const;
    RowRecordPtr clone() const { return std::make_shared<RowRecord>(*this); }

private:
    // The key list with its place index. The rows of one load (or one query answer) share a
    // single instance; a row that adds or removes a key gets its own copy first.
    struct KeyList
    {
        // A key text seen lately, by the address of its characters (the rules name their keys
        // by literals, whose characters never move), with its place; checked on every use.
        struct Recent
        {
            const QChar *chars = nullptr;
            qsizetype size = -1;
            int place = -1;
        };
        static constexpr int RECENT = 64;

        QStringList keys;
        mutable QHash<QString, int> index; // built on first use, for lists above a few keys
        mutable std::unique_ptr<Recent[]> recent;
        mutable bool indexed = false;
        int find(const QString &key) const;
        void forget();
    };

    static const QString &markKey();
    static const QtPrivate::QMetaTypeInterface *const s_pending; // the kind of a JSON text to decode
    void decodeAt(int place) const;
    static const QStringList &noKeys();
    int indexOf(const QString &key) const { return m_keys ? m_keys->find(key) : -1; }
    // The key list, unshared, for a change.
    KeyList &ownKeys();

    std::shared_ptr<const KeyList> m_keys; // null while the record has no key
    mutable QVariantList m_values; // mutable: a JSON text is replaced by its decode on first read
};
