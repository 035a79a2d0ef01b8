#include "SettingsStore.h"
#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

SettingsStore::SettingsStore(const QString &name) : m_name(name)
{
    reload();
}

QString SettingsStore::filePath() const
{
    return AppPaths::configRoot() + '/' + m_name + '/' + m_name + QStringLiteral(".json");
}

void SettingsStore::setAside(const QString &path, const QString &why)
{
    // A name that is free: an earlier one set aside is kept for a look later.
    QString bad = path + QStringLiteral(".bad");
    for (int n = 2; QFileInfo(bad).exists() || QFileInfo(bad).isSymLink(); ++n)
        bad = path + QStringLiteral(".bad.") + QString::number(n);
    const bool moved = QDir().rename(path, bad);
    m_problem = QStringLiteral("settings store %1 %2: %3").arg(path, why,
                                                                  moved ? QStringLiteral("set aside as ") + bad
                                                                        : QStringLiteral("it could not be set aside"));
    qWarning("%s", qPrintable(m_problem));
}

// The bytes of the store's file when it is a regular file within the bound; otherwise it is
// set aside (false). A missing file gives no bytes and true.
bool SettingsStore::readBytes(QByteArray *bytes)
{
    const QString path = filePath();
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if ((folder.exists() || folder.isSymLink()) && (!folder.isDir() || folder.isSymLink())) {
        setAside(folder.absoluteFilePath(), QStringLiteral("is no folder"));
        return false;
    }
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    QString why;
    if (info.isSymLink())
        why = QStringLiteral("is a link");
    else if (info.isDir())
        why = QStringLiteral("is a folder");
    else if (!info.isFile())
        why = QStringLiteral("is no regular file");
    else if (info.size() > MAX_BYTES)
        why = QStringLiteral("is larger than %1 bytes").arg(MAX_BYTES);
    if (!why.isEmpty()) {
        setAside(path, why);
        return false;
    }
    QFile f(path);
#ifdef Q_OS_UNIX
    // Opened without following a link and without waiting on a pipe, then looked at again:
    // what was checked above may have been swapped since.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MAX_BYTES) {
        if (fd >= 0)
            ::close(fd);
        if (fd < 0 && errno != ELOOP) {
            m_problem = QStringLiteral("settings store %1 cannot be read").arg(path);
            qWarning("%s", qPrintable(m_problem));
            return false;
        }
        setAside(path, QStringLiteral("is no regular file within %1 bytes").arg(MAX_BYTES));
        return false;
    }
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
#else
    if (!f.open(QIODevice::ReadOnly)) {
#endif
        m_problem = QStringLiteral("settings store %1 cannot be read: %2").arg(path, f.errorString());
        qWarning("%s", qPrintable(m_problem));
        return false;
    }
    *bytes = f.read(MAX_BYTES + 1);
    if (bytes->size() > MAX_BYTES) {
        f.close();
        bytes->clear();
        setAside(path, QStringLiteral("is larger than %1 bytes").arg(MAX_BYTES));
        return false;
    }
    return true;
}

void SettingsStore::reload()
{
    m_data = QJsonObject();
    m_problem.clear();
    QByteArray bytes;
    if (!readBytes(&bytes) || bytes.trimmed().isEmpty())
        return;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // Kept for a look later instead of being overwritten.
        setAside(filePath(), QStringLiteral("is no JSON object"));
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
