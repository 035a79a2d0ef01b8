#pragma once

#include <QByteArray>
#include <QString>

// Small save files for the cloud tests: a config row and one influence, written as a real
// story database (no key).
class SaveFiles
{
public:
    struct Header
    {
        QString story = QStringLiteral("测试剧本");
        QString influenceId = QStringLiteral("I1");
        QString influenceName = QStringLiteral("秦");
        int year = 1939, month = 9, day = 1;
        QString saveTime = QStringLiteral("2026-12-25 10:00:00");
    };
    // Writes the save (replacing a file of that name); false on failure.
    static bool write(const QString &path, const Header &header);
    static bool write(const QString &path) { return write(path, Header()); }
    static QByteArray bytesOf(const Header &header, const QString &scratchDir);
    // Sets the file's modification time to now + offset seconds.
    static void touch(const QString &path, int offsetSeconds);
};
