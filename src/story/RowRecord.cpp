#include "RowRecord.h"

#include "GlobalConstant.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstring>

namespace {
// Lists up to this size are searched from the front: no index is worth building for them.
constexpr int LINEAR_KEYS = 6;

// A JSON text still to be decoded, as a value of its own kind.
struct PendingJson
{
    QString text;
};
} // namespace

Q_DECLARE_METATYPE(PendingJson)

const QtPrivate::QMetaTypeInterface *const RowRecord::s_pending = QMetaType::fromType<PendingJson>().iface();

QVariant RowRecord::jsonText(const QString &text)
{
    return QVariant::fromValue(PendingJson{text});
}

QVariant RowRecord::decodeJson(const QString &text)
{
    if (text.isEmpty())
        return QVariant();
    const QChar first = text.at(0);
    if (first == QLatin1Char('{') || first == QLatin1Char('[')) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
        if (err.error != QJsonParseError::NoError)
            return QVariant();
        return doc.isObject() ? QVariant(doc.object().toVariantMap()) : QVariant(doc.array().toVariantList());
    }
    return GlobalConstant::decodeJSON(text);
}

void RowRecord::decodeAt(int place) const
{
    const QString text = static_cast<const PendingJson *>(m_values.at(place).constData())->text;
    m_values[place] = decodeJson(text);
}

const QVariantList &RowRecord::values() const
{
    for (int i = 0; i < m_values.size(); ++i)
        at(i);
    return m_values;
}

int RowRecord::KeyList::find(const QString &key) const
{
    const int n = int(keys.size());
    if (n <= LINEAR_KEYS) {
        for (int i = 0; i < n; ++i) {
            if (keys.at(i) == key)
                return i;
        }
        return -1;
    }
    if (!indexed) {
        index.clear();
        index.reserve(n);
        for (int i = n - 1; i >= 0; --i)
            index.insert(keys.at(i), i); // a repeated key answers its first place
        if (!recent)
            recent.reset(new Recent[RECENT]);
        indexed = true;
    }
    const QChar *chars = key.constData();
    const qsizetype size = key.size();
    const auto address = std::uintptr_t(chars);
    Recent &r = recent[((address >> 3) ^ (address >> 9)) & (RECENT - 1)];
    if (r.chars == chars && r.size == size) {
        // The same address may hold another text by now: the place counts only when the key
        // stored there is still this text.
        const QString &stored = keys.at(r.place);
        if (stored.size() == size && std::memcmp(stored.constData(), chars, size_t(size) * sizeof(QChar)) == 0)
            return r.place;
    }
    const auto it = index.constFind(key);
    if (it == index.constEnd())
        return -1;
    r.chars = chars;
    r.size = size;
    r.place = it.value();
    return it.value();
}

void RowRecord::KeyList::forget()
{
    index.clear();
    indexed = false;
    if (recent) {
        for (int i = 0; i < RECENT; ++i)
            recent[i] = Recent();
    }
}

const QString &RowRecord::markKey()
{
    static const QString key = QStringLiteral("isExtraChanged");
    return key;
}

RowRecord::RowRecord(const QStringList &keys, const QVariantList &values)
    : m_values(values)
{
    if (!keys.isEmpty()) {
        // The rows of one load are made one after another from one key list: they share the
        // key list (and its index) made for the first of them. The held list keeps its data
        // alive, so an equal data address always means the same list.
        static std::shared_ptr<const KeyList> last;
        if (!last || last->keys.constData() != keys.constData() || last->keys.size() != keys.size()) {
            auto made = std::make_shared<KeyList>();
            made->keys = keys;
            last = std::move(made);
        }
        m_keys = last;
    }
    const qsizetype n = keys.size();
    while (m_values.size() < n)
        m_values.append(QVariant());
    while (m_values.size() > n)
        m_values.removeLast();
}

const QStringList &RowRecord::noKeys()
{
    static const QStringList none;
    return none;
}

RowRecord::KeyList &RowRecord::ownKeys()
{
    if (!m_keys || m_keys.use_count() > 1) {
        auto own = std::make_shared<KeyList>();
        if (m_keys)
            own->keys = m_keys->keys;
        m_keys = own;
        return *own;
    }
    return const_cast<KeyList &>(*m_keys); // made by this record and held by no other
}

QVariant RowRecord::value(const QString &key) const
{
    const int i = indexOf(key);
    return i < 0 ? QVariant() : at(i);
}

QString RowRecord::text(const QString &key) const
{
    const QVariant *v = find(key);
    if (!v || !v->isValid() || v->isNull())
        return QString(QLatin1String(""));
    if (v->typeId() == QMetaType::QString)
        return *static_cast<const QString *>(v->constData());
    return v->toString();
}

double RowRecord::number(const QString &key) const
{
    const QVariant *v = find(key);
    return v && v->isValid() && !v->isNull() ? v->toDouble() : 0.0;
}

void RowRecord::insert(const QString &key, const QVariant &v)
{
    const int i = indexOf(key);
    if (i >= 0) {
        m_values[i] = v;
        return;
    }
    KeyList &own = ownKeys();
    own.keys.append(key);
    if (own.indexed)
        own.index.insert(key, int(own.keys.size()) - 1);
    m_values.append(v);
}

bool RowRecord::remove(const QString &key)
{
    const int i = indexOf(key);
    if (i < 0)
        return false;
    KeyList &own = ownKeys();
    own.keys.removeAt(i);
    own.forget();
    m_values.removeAt(i);
    return true;
}

QVariant &RowRecord::ref(const QString &key)
{
    int i = indexOf(key);
    if (i < 0) {
        insert(key, QVariant());
        i = int(m_values.size()) - 1;
    }
    at(i);
    return m_values[i];
}

bool RowRecord::isMarked() const
{
    const QVariant *v = find(markKey());
    if (!v || !v->isValid() || v->isNull())
        return false;
    if (v->typeId() == QMetaType::Bool)
        return v->toBool();
    return v->toDouble() > 0;
}

QVariantMap RowRecord::toMap() const
{
    QVariantMap m;
    const QStringList &k = keys();
    for (int i = 0; i < k.size(); ++i)
        m.insert(k.at(i), at(i));
    return m;
}
