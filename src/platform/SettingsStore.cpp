#include "SettingsStore.h"
#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

SettingsStore::SettingsStore(const QString &name) : m_name(name)
{
    reload();
}

QString SettingsStore::filePath() const
{
    return AppPaths::configRoot() + '/' + m_name + '/' + m_name + QStringLiteral(".json");
}

void SettingsStore::reload()
{
    m_data = QJsonObject();
    QFile f(filePath());
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("settings store cannot be read: %s", qPrintable(f.errorString()));
        return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    if (bytes.trimmed().isEmpty())
        return;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // Keep the unreadable file for a look later instead of overwriting it.
        const QString bad = filePath() + QStringLiteral(".bad");
        QFile::remove(bad);
        QFile::rename(filePath(), bad);
        qWarning("settings store was not readable and was kept as %s", qPrintable(bad));
        return;
    }
    m_data = doc.object();
}

bool SettingsStore::flush()
{
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile::setPermissions(QFileInfo(path).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(m_data).toJson(QJsonDocument::Indented));
    return f.commit();
}
