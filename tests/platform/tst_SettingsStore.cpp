#include "AppPaths.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

class tst_SettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void roundTripWithUserOnlyPermissions();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void safeRelativePaths_data();
    void safeRelativePaths();
};

void tst_SettingsStore::roundTripWithUserOnlyPermissions()
{
    TestEnvironment env;
    {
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
    QCOMPARE(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), QFileDevice::Permissions());
    QVERIFY(info.permissions() & QFileDevice::ReadOwner);
}

void tst_SettingsStore::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("keptAside");
    QTest::newRow("broken json") << QByteArray("{\"windowmode\": 2") << true;
    QTest::newRow("json array") << QByteArray("[1,2]") << true;
    QTest::newRow("binary") << QByteArray("\x00\x01\x02garbage", 10) << true;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_SettingsStore::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, keptAside);
    TestEnvironment env;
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
