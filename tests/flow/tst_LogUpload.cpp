#include "Clock.h"
#include "GlobalConstant.h"
#include "LogUpload.h"
#include "Member.h"
#include "OnlineTestWorld.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

// The error-log upload of the settings windows against the local game server: the log is
// cleared only when the server stored it, lines written meanwhile stay, and an upload that
// gets no answer ends as a failure.
class tst_LogUpload : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<OnlineTestWorld> m_world;
    Member *m = nullptr;
    static GameServerFixture &server() { return OnlineTestWorld::server(); }
    static QString lastMessage()
    {
        const int n = OnlineTestWorld::messageCount();
        return n ? OnlineTestWorld::messageText(n - 1) : QString();
    }
    void login()
    {
        m->EquipmentSn = "dev-1";
        m->MemberID = "player";
        m->MemberSn = "guid-1";
        m->checkNormal();
        QVERIFY(m->isLogin);
    }
    static QByteArray log() { return TestEnvironment::readFile(Member::logFilePath()); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }
    void init()
    {
        m_world = std::make_unique<OnlineTestWorld>();
        m = m_world->member();
    }
    void cleanup() { m_world.reset(); }

    void refusedBeforeAsking()
    {
        LogUpload::onUploadLogClickHandle();
        QCOMPARE(lastMessage(), QStringLiteral("此功能必须登录后才能使用。"));
        login();
        QFile::remove(Member::logFilePath());
        LogUpload::onUploadLogClickHandle();
        QCOMPARE(lastMessage(), QStringLiteral("日志文件不存在，上传请求失败。"));
        TestEnvironment::writeFile(Member::logFilePath(), "a\n");
        LogUpload::onUploadLogClickHandle();
        QCOMPARE(lastMessage(), QStringLiteral("上传日志文件将有助于官方解决游戏漏洞，是否执行？"));
        QCOMPARE(server().countTo("log.save.php"), 0);
    }

    // The log gone by the time of the upload: the client's own message, nothing more.
    void logGoneMeanwhile()
    {
        login();
        TestEnvironment::writeFile(Member::logFilePath(), "a\n");
        server().misbehave("token.get.php", GameServerFixture::hold(), 1);
        m->nHasToken = false;
        LogUpload::getToken();
        QTRY_COMPARE(server().heldCount(), 1);
        QFile::remove(Member::logFilePath());
        server().releaseHeld();
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::closeMessage(), QStringLiteral("日志文件不存在，上传失败!"));
        QTest::qWait(100);
        QCOMPARE(OnlineTestWorld::messageCount(), 0);
        QVERIFY(!LogUpload::isRunning());
        QCOMPARE(server().countTo("log.save.php"), 0);
    }

    // Stored: the lines that were sent go, a line written while the upload ran stays.
    void storedLogIsCleared()
    {
        login();
        TestEnvironment::writeFile(Member::logFilePath(), "2026-1-1 1:00:00sent line\n");
        server().misbehave("log.save.php", GameServerFixture::hold(), 1);
        LogUpload::getToken();
        QTRY_COMPARE(server().heldCount(), 1);
        GlobalConstant::Log(QStringLiteral("late line"));
        server().releaseHeld();
        QTRY_COMPARE(lastMessage(), QStringLiteral("上传成功。本地日志文件已被清空。"));
        QCOMPARE(server().lastLog, QByteArray("2026-1-1 1:00:00sent line\n"));
        QVERIFY(!log().contains("sent line"));
        QVERIFY(log().contains("late line"));
        QVERIFY(!LogUpload::isRunning());
        // Nothing written meanwhile: the file goes.
        LogUpload::getToken();
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 2);
        QVERIFY(!QFile::exists(Member::logFilePath()));
    }

    void failureKeepsLog_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server refuses") << 200 << QByteArray("{\"result\":false,\"msg\":\"拒绝\"}");
        QTest::newRow("forbidden") << 403 << QByteArray("<Error/>");
        QTest::newRow("server error") << 500 << QByteArray("{\"result\":true}");
    }
    void failureKeepsLog()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        login();
        const QByteArray before = "2026-1-1 1:00:00kept line\n";
        TestEnvironment::writeFile(Member::logFilePath(), before);
        server().misbehave("log.save.php", GameServerFixture::status(status, "application/json", body));
        LogUpload::getToken();
        QTRY_VERIFY(OnlineTestWorld::messageCount() >= 1);
        // The transport's own message comes first and the upload's failure when it closes.
        while (OnlineTestWorld::messageCount() > 0) {
            const QString text = OnlineTestWorld::closeMessage();
            if (text == QStringLiteral("上传失败，请重新尝试。"))
                break;
            QTRY_VERIFY(OnlineTestWorld::messageCount() >= 1);
        }
        QVERIFY(log().startsWith(before)); // the failure itself is logged after it
        QVERIFY(!LogUpload::isRunning());
    }

    // No answer within the time-out: a failure; the late answer changes nothing.
    void timeOut()
    {
        login();
        const QByteArray before = "2026-1-1 1:00:00waiting line\n";
        TestEnvironment::writeFile(Member::logFilePath(), before);
        server().misbehave("log.save.php", GameServerFixture::hold(), 1);
        LogUpload::getToken();
        QTRY_COMPARE(server().heldCount(), 1);
        Clock::instance().advance(LogUpload::TIME_OUT_MS);
        QCOMPARE(lastMessage(), QStringLiteral("上传失败，请重新尝试。"));
        const int messages = OnlineTestWorld::messageCount();
        server().releaseHeld();
        QTest::qWait(300);
        QCOMPARE(OnlineTestWorld::messageCount(), messages);
        QVERIFY(log().startsWith(before));
    }
};

QTEST_MAIN(tst_LogUpload)
#include "tst_LogUpload.moc"
