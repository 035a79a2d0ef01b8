#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A named local key-value store that survives restarts: one JSON object in
// <config root>/<name>/<name>.json, written atomically with user-only permissions.
// A file that cannot be read as a JSON object is moved aside as "<file>.bad" and the
// store starts empty.
class SettingsStore
{
public:
    explicit SettingsStore(const QString &name);

    bool contains(const QString &key) const { return m_data.contains(key); }
    QJsonValue value(const QString &key) const { return m_data.value(key); }
    void setValue(const QString &key, const QJsonValue &v) { m_data.insert(key, v); }
    void remove(const QString &key) { m_data.remove(key); }
    const QJsonObject &data() const { return m_data; }

    // Writes the store to disk; false (and the file on disk unchanged) when that fails.
    bool flush();
    // Reads the file again, dropping unsaved changes.
    void reload();

    QString filePath() const;

private:
    QString m_name;
    QJsonObject m_data;
};
