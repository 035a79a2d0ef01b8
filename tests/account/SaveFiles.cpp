#include "SaveFiles.h"

#include "StoryFixture.h"
#include "TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool SaveFiles::write(const QString &path, const Header &h)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QList<StoryFixture::Table> tables;
    tables.append({QStringLiteral("config"),
                   {"ID", "StoryName", "InfluenceID", "SaveTime", "Year", "Month", "Day"},
                   {{"S1", h.story, h.influenceId, h.saveTime, h.year, h.month, h.day}},
                   QString()});
    tables.append({QStringLiteral("influence"), {"ID", "InfluenceName"}, {{h.influenceId, h.influenceName}},
                   QString()});
    return StoryFixture::writeDatabase(path, tables);
}

QByteArray SaveFiles::bytesOf(const Header &header, const QString &scratchDir)
{
    const QString path = scratchDir + QStringLiteral("/scratch.sqlite");
    if (!write(path, header))
        return QByteArray();
    const QByteArray bytes = TestEnvironment::readFile(path);
    QFile::remove(path);
    return bytes;
}

void SaveFiles::touch(const QString &path, int offsetSeconds)
{
    QFile f(path);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(QDateTime::currentDateTime().addSecs(offsetSeconds), QFileDevice::FileModificationTime);
}
