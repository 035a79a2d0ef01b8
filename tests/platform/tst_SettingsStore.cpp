/*
 * Checks that settings survive a write and a new load, that a store which cannot be used is moved
 * out of the way, and which relative paths AppPaths accepts. The store tests share one pattern:
 * make a TestEnvironment, ask a short-lived SettingsStore for its path, put something at that
 * path, then open a second store and look at its data, its problem text and the file set aside.
 * Each ends by writing a value and reading it back through a fresh store, so that what is read
 * comes from the file.
 */
#include "AppPaths.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class tst_SettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void roundTripWithUserOnlyPermissions();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void specialFilesAreSetAside_data();
    void specialFilesAreSetAside();
    void safeRelativePaths_data();
    void safeRelativePaths();
};

void tst_SettingsStore::roundTripWithUserOnlyPermissions()
{
    TestEnvironment env;
    {
        // This store lives in its own block, so it is gone before the next one reads the file.
        SettingsStore s("Kelvanor2");
        QVERIFY(!s.contains("windowmode"));
        s.setValue("windowmode", 2);
        s.setValue("gameinfo", QJsonObject{{"GameSpeed", 0}});
        QVERIFY(s.flush());
    }
    SettingsStore again("Kelvanor2");
    QCOMPARE(again.value("windowmode").toInt(), 2);
    QCOMPARE(again.value("gameinfo").toObject().value("GameSpeed").toInt(), 0);
    const QFileInfo info(again.filePath());
    // The mask keeps just the three bits that must be clear; the result is compared with an empty
    // set of permissions.
    QCOMPARE(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), QFileDevice::Permissions());
    QVERIFY(info.permissions() & QFileDevice::ReadOwner);
}

void tst_SettingsStore::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("keptAside");
    QTest::newRow("broken json") << QByteArray("{\"windowmode\": 2") << true;
    QTest::newRow("json array") << QByteArray("[1,2]") << true;
    // The length is given because the content begins with a zero byte, at which a plain C string
    // would end: 3 control bytes and 7 letters make 10.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02garbage", 10) << true;
    // An empty file holds nothing worth keeping, so no .bad file is expected for it.
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_SettingsStore::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, keptAside);
    TestEnvironment env;
    // The environment must exist before this, as the path is taken from a store opened within it.
    const QString path = SettingsStore("Kelvanor2").filePath();
    TestEnvironment::writeFile(path, content);
    SettingsStore s("Kelvanor2");
    QVERIFY(s.data().isEmpty());
    QCOMPARE(QFile::exists(path + ".bad"), keptAside);
    if (keptAside)
        QCOMPARE(TestEnvironment::readFile(path + ".bad"), content);
    s.setValue("windowmode", 1);
    QVERIFY(s.flush());
    QCOMPARE(SettingsStore("Kelvanor2").value("windowmode").toInt(), 1);
}

// The kind picks what the test puts in place of the store; the second column is a piece of the
// problem text that must come back.
void tst_SettingsStore::specialFilesAreSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("named pipe") << "fifo" << "is no regular file";
    QTest::newRow("link to /dev/zero") << "zero" << "is a link";
    QTest::newRow("link to a store") << "link" << "is a link";
    QTest::newRow("dangling link") << "dangling" << "is a link";
    QTest::newRow("folder") << "folder" << "is a folder";
    QTest::newRow("file over the bound") << "huge" << "is larger than 1048576 bytes";
    QTest::newRow("store folder that is a file") << "folderfile" << "is no folder";
    QTest::newRow("second bad store beside a first") << "again" << "is no JSON object";
}

// Whatever stands where the store should be, the store reads nothing, says what it set aside,
// never waits, and the next write makes a proper store that reads back.
void tst_SettingsStore::specialFilesAreSetAside()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    TestEnvironment env;
    const QString path = SettingsStore("Kelvanor2").filePath();
    const QString folder = QFileInfo(path).absolutePath();
    QString setAside = path;
    QVERIFY(QDir().mkpath(folder));
    const QByteArray p = QFile::encodeName(path);
    if (kind == "fifo") {
        // Opening a named pipe for reading normally blocks until somebody writes to it, so a store
        // that simply opened this one would hang the test.
        QCOMPARE(::mkfifo(p.constData(), 0600), 0);
    } else if (kind == "zero") {
        // Reading from /dev/zero never reaches an end.
        QCOMPARE(::symlink("/dev/zero", p.constData()), 0);
    } else if (kind == "link") {
        // The target is a proper store with a value in it, so data that is not empty would show
        // that the link had been followed.
        TestEnvironment::writeFile(env.root() + "/elsewhere.json", "{\"windowmode\": 2}");
        QCOMPARE(::symlink(QFile::encodeName(env.root() + "/elsewhere.json").constData(), p.constData()), 0);
    } else if (kind == "dangling") {
        QCOMPARE(::symlink("/nonexistent/store.json", p.constData()), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else if (kind == "huge") {
        // This is valid JSON of 2097160 bytes, twice the bound, so its size alone is the reason to
        // refuse it.
        TestEnvironment::writeFile(path, "{\"a\":\"" + QByteArray(2 * 1024 * 1024, 'x') + "\"}");
    } else if (kind == "folderfile") {
        // Here the folder itself is what stands in the way: a file takes its name, and that file
        // is what must be set aside, not the store path inside it.
        QVERIFY(QDir(folder).removeRecursively());
        TestEnvironment::writeFile(folder, "not a folder");
        setAside = folder;
    } else if (kind == "again") {
        // The name ending in .bad is already taken, so the new bad store must go to .bad.2 and
        // leave the first as it was.
        TestEnvironment::writeFile(path + ".bad", "the first bad store");
        TestEnvironment::writeFile(path, "[not an object]");
    }
    SettingsStore s("Kelvanor2");
    QVERIFY(s.data().isEmpty());
    QVERIFY2(s.problem().contains(why), qPrintable(s.problem()));
    QVERIFY2(s.problem().contains(setAside), qPrintable(s.problem()));
    const QString bad = kind == "again" ? path + ".bad.2" : setAside + ".bad";
    QVERIFY2(s.problem().endsWith("set aside as " + bad), qPrintable(s.problem()));
    const QFileInfo kept(bad);
    // QFileInfo::exists follows links and is false for a dangling one, so the link itself is asked
    // about as well.
    QVERIFY(kept.exists() || kept.isSymLink());
    if (kind == "again")
        QCOMPARE(TestEnvironment::readFile(path + ".bad"), QByteArray("the first bad store"));
    if (kind == "link")
        QCOMPARE(TestEnvironment::readFile(env.root() + "/elsewhere.json"), QByteArray("{\"windowmode\": 2}"));
    // The game goes on with its defaults and can write its settings.
    s.setValue("windowmode", 1);
    QVERIFY(s.flush());
    const QFileInfo written(path);
    // isFile also follows links, so the second check proves that a real file was written and not
    // the target of a link.
    QVERIFY(written.isFile() && !written.isSymLink());
    SettingsStore back("Kelvanor2");
    QCOMPARE(back.value("windowmode").toInt(), 1);
    QVERIFY(back.problem().isEmpty());
}

// A ".." is refused as a whole path part but allowed inside a name such as a..b.sqlite. A
// backslash does not hide it: game\..\x is refused although it would lead no further than x.
void tst_SettingsStore::safeRelativePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "game/story.sqlite" << true;
    QTest::newRow("nested") << "images/influenceflag/C0.png" << true;
    QTest::newRow("dots in name") << "game/a..b.sqlite" << true;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("parent") << "game/../../secret" << false;
    QTest::newRow("backslash parent") << "game\\..\\x" << false;
    QTest::newRow("drive") << "C:/x.sqlite" << false;
    QTest::newRow("url") << "file:///x" << false;
    QTest::newRow("home") << "~/x" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_SettingsStore::safeRelativePaths()
{
    QFETCH(QString, path);
    QFETCH(bool, safe);
    QCOMPARE(AppPaths::isSafeRelativePath(path), safe);
}

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
