#pragma once

#include <QString>
#include <QTemporaryDir>

// A private world for one test: its own data root and config root in a temporary folder,
// the application folder of the build, the game clock on manual time and the random
// source seeded. Everything is put back when it goes out of scope.
class TestEnvironment
{
public:
    explicit TestEnvironment(quint64 seed = 12345);
    ~TestEnvironment();

    QString root() const { return m_dir.path(); }
    QString dataRoot() const { return m_dir.path() + QStringLiteral("/data"); }
    QString configRoot() const { return m_dir.path() + QStringLiteral("/config"); }
    // The game's data folder inside the data root ("<data root>/Kelvanor2").
    QString dataFolder() const { return dataRoot() + QStringLiteral("/Kelvanor2"); }
    static QString appDir();

    // Writes a text file (creating its folders); returns its path.
    static QString writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);
    // The data columns w and h with the two stage shapes every screen is checked in:
    // landscape 1680 x 1050 and portrait 800 x 1280.
    static void addOrientations();

private:
    QTemporaryDir m_dir;
};
