#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A named local key-value store that survives restarts: one JSON object in
// <config root>/<name>/<name>.json, written atomically with user-only permissions.
// Only a regular file of at most MAX_BYTES is read. A file that cannot be read as a JSON
// object, and anything else in its place (a folder, a link, a pipe, a device, a file over
// the bound), is moved aside as "<file>.bad" (or ".bad.2", ...) and the store starts empty;
// so does a folder of the store that is no folder. problem() says what was set aside.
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
    // What the last reload found wrong and set aside; "" when the store read well.
    QString problem() const { return m_problem; }

    static constexpr qint64 MAX_BYTES = 1024 * 1024;

private:
    void setAside(const QString &path, const QString &why);
    bool readBytes(QByteArray *bytes);

    QString m_name;
    QJsonObject m_data;
    QString m_problem;
};
