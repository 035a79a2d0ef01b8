/*
 * Points the process-wide paths, clock and random source at one test's temporary folders and start
 * values, and clears the three paths again on destruction. The static helpers need no instance.
 */
#include "TestEnvironment.h"

#include <QTest>

#include "AppPaths.h"
#include "Clock.h"
#include "GameRandom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestEnvironment::TestEnvironment(quint64 seed)
{
    QDir().mkpath(dataRoot());
    QDir().mkpath(configRoot());
    AppPaths::setDataRoot(dataRoot());
    AppPaths::setConfigRoot(configRoot());
    AppPaths::setAppDir(appDir());
    Clock::instance().useManualTime(0);
    GameRandom::seed(seed);
}

TestEnvironment::~TestEnvironment()
{
    AppPaths::setDataRoot(QString());
    AppPaths::setConfigRoot(QString());
    AppPaths::setAppDir(QString());
}

QString TestEnvironment::appDir()
{
    // The environment variable wins over the path built in as KL_APP_DIR; a variable set to
    // nothing counts as not set.
    const QByteArray env = qgetenv("KELVANOR_APP_DIR");
    return env.isEmpty() ? QStringLiteral(KL_APP_DIR) : QString::fromLocal8Bit(env);
}

QString TestEnvironment::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray TestEnvironment::readFile(const QString &path)
{
    // A file that cannot be opened reads the same as an empty one, so a caller that must know the
    // difference has to check for itself.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestEnvironment::addOrientations()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("landscape") << 1680 << 1050;
    QTest::newRow("portrait") << 800 << 1280;
}
