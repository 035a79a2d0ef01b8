/*
 * Drives DownloadFile against a test server that can be told to cut, redirect, stall or flood its
 * answers. One server serves the whole run, while each test gets a new world, an empty save folder
 * and a small valid database to download. The outcome is read in three places: the callback
 * counters, the message and overlay on screen, and the files left in the folder. With messages on,
 * the callback waits until the message is closed; with them off it comes directly. Timeouts are
 * reached by moving the clock by hand.
 */
#include "Clock.h"
#include "DownloadFile.h"
#include "GameConfig.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "OnlineTestWorld.h"
#include "sqlite/SqliteDatabase.h"

#include <QDir>
#include <QGuiApplication>
#include <QtTest>
#include <memory>

namespace {
// The callbacks are counted and not merely flagged, so one that runs twice, or both running for
// the same download, shows up in the comparisons.
struct Calls
{
    int ok = 0;
    int fail = 0;
    bool done() const { return ok + fail > 0; }
};

GameServerFixture &server() { return OnlineTestWorld::server(); }

// A small story database: a config table with one row and a city table.
QByteArray storyDatabase(const QString &dir, bool withConfigRow = true)
{
    const QString path = dir + "/built.sqlite";
    // A test may build a second database in the same folder, and CREATE TABLE would fail on the
    // tables left by the first.
    QFile::remove(path);
    {
        // The inner block destroys the connection before the file's bytes are read below, so they
        // are taken from a finished database.
        SqliteDatabase db;
        db.open(path, QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create);
        db.execScript("CREATE TABLE config (ID TEXT, Content TEXT); CREATE TABLE city (CityID TEXT);");
        if (withConfigRow)
            db.exec("INSERT INTO config VALUES (?1, ?2)", {"1", "{}"});
        // One transaction around the 300 inserts means a single commit instead of one for each
        // row.
        db.beginTransaction();
        for (int i = 0; i < 300; ++i)
            db.exec("INSERT INTO city VALUES (?1)", {QStringLiteral("C%1").arg(i)});
        db.commit();
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The fourteen digits are a date and time down to the second, which is what lets a taken name move
// on to the next second.
const QString kName = QStringLiteral("Save.20261226100000.sqlite");
}

class tst_DownloadFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }
    // Runs before every test and every data row, so no file or setting of an earlier one is left
    // in the way.
    void init()
    {
        m_world = std::make_unique<OnlineTestWorld>();
        // The trailing slash is needed because the tests append file names directly to this text.
        m_folder = m_world->env().dataFolder() + "/save/";
        QDir().mkpath(m_folder);
        m_save = storyDatabase(m_world->env().root());
    }
    void cleanup() { m_world.reset(); }

    void progressText_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        // Qt reports a total of -1 when the length is unknown. This and a total of 0 must give 0%
        // without a division by the total.
        QTest::newRow("no total") << qint64(500) << qint64(-1) << QStringLiteral("下载中...已完成0%");
        QTest::newRow("zero total") << qint64(0) << qint64(0) << QStringLiteral("下载中...已完成0%");
        // 999 of 1000 is 99.9%, which is cut to 99 and not rounded, so 100% appears only when
        // everything has arrived.
        QTest::newRow("cut off") << qint64(999) << qint64(1000) << QStringLiteral("下载中...已完成99%");
        QTest::newRow("all") << qint64(1000) << qint64(1000) << QStringLiteral("下载中...已完成100%");
        // Both sizes are beyond 32 bits, so the percentage has to be worked out in a wider type:
        // 3000000000 of 6000000000 is 50%.
        QTest::newRow("big") << qint64(3000000000LL) << qint64(6000000000LL) << QStringLiteral("下载中...已完成50%");
    }
    void progressText()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        QCOMPARE(DownloadFile::progressText(received, total), text);
    }

    void downloadsASave_data()
    {
        QTest::addColumn<bool>("announceLength");
        QTest::addColumn<bool>("viaRedirect");
        QTest::newRow("with length") << true << false;
        QTest::newRow("without length") << false << false;
        QTest::newRow("through an https redirect") << true << true;
    }
    void downloadsASave()
    {
        QFETCH(bool, announceLength);
        QFETCH(bool, viaRedirect);
        server().serveFile("/files/cloud.sqlite", m_save, announceLength);
        QString url = server().origin() + "/files/cloud.sqlite";
        if (viaRedirect) {
            server().misbehave("old.sqlite", GameServerFixture::redirect(url));
            url = server().origin() + "/files/old.sqlite";
        }
        Calls c;
        new DownloadFile(url, m_folder, kName, [&c] { ++c.ok; }, [&c] { ++c.fail; });
        // No events have been processed yet, so the overlay must already be put up by the
        // constructor.
        QCOMPARE(OnlineTestWorld::overlayText(), QStringLiteral("初始化下载进程..."));
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("下载成功！"));
        QVERIFY(!OnlineTestWorld::overlayShown());
        // The download has finished, but its callback is held back until the player closes the
        // message.
        QVERIFY(!c.done());
        OnlineTestWorld::closeMessage();
        QCOMPARE(c.ok, 1);
        QCOMPARE(TestEnvironment::readFile(m_folder + kName), m_save);
        // Temporary files start with a dot, so the listing must include hidden files to prove that
        // none was left behind.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList({kName}));
        const auto req = server().requests.last();
        QCOMPARE(req.headers.value("user-agent"), (GlobalConstant::APP_ID() + " " + GlobalConstant::VERSION).toUtf8());
    }

    // The wanted name and the one a second later are both taken, so the download must go on to
    // 100002 and leave the two files as they were.
    void neverReplacesAnExistingSave()
    {
        TestEnvironment::writeFile(m_folder + kName, "my own save");
        TestEnvironment::writeFile(m_folder + "Save.20261226100001.sqlite", "another");
        server().serveFile("/files/cloud.sqlite", m_save);
        Calls c;
        // The final false turns the message off, so the callback arrives without anything being
        // closed.
        new DownloadFile(server().origin() + "/files/cloud.sqlite", m_folder, kName, [&c] { ++c.ok; },
                         [&c] { ++c.fail; }, false);
        QTRY_VERIFY(c.done());
        QCOMPARE(c.ok, 1);
        QCOMPARE(OnlineTestWorld::messageCount(), 0);   // without isNeed: no message
        QCOMPARE(TestEnvironment::readFile(m_folder + kName), QByteArray("my own save"));
        QCOMPARE(TestEnvironment::readFile(m_folder + "Save.20261226100001.sqlite"), QByteArray("another"));
        QCOMPARE(TestEnvironment::readFile(m_folder + "Save.20261226100002.sqlite"), m_save);
    }

    void freeFileName()
    {
        TestEnvironment::writeFile(m_folder + "Save.20261231235959.sqlite", "x");
        // Adding one second to 23:59:59 on 31 December has to carry through to the year, giving
        // 20270101000000. A plain increment of the digits would give an impossible time.
        QCOMPARE(DownloadFile::freeFileName(m_folder, "Save.20261231235959.sqlite"),
                 QStringLiteral("Save.20270101000000.sqlite"));
        TestEnvironment::writeFile(m_folder + "cloud.sqlite", "x");
        // A name with no time in it gets a counter before its extension, and a name that is free
        // is returned unchanged.
        QCOMPARE(DownloadFile::freeFileName(m_folder, "cloud.sqlite"), QStringLiteral("cloud-1.sqlite"));
        QCOMPARE(DownloadFile::freeFileName(m_folder, "free.sqlite"), QStringLiteral("free.sqlite"));
    }

    void refusesWhatIsNoSave_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("truncated body") << "truncate";
        QTest::newRow("html error page with 200") << "html200";
        QTest::newRow("404 html") << "404";
        // The body sent with this status is a valid save, so the status alone must be enough to
        // refuse it.
        QTest::newRow("403 xml") << "403";
        QTest::newRow("database without config row") << "noconfig";
        QTest::newRow("redirect to http") << "http";
        QTest::newRow("redirect to file") << "file";
        QTest::newRow("dropped connection") << "drop";
        QTest::newRow("stalled") << "stall";
        QTest::newRow("untrusted certificate") << "cert";
        QTest::newRow("plain http address") << "address";
        QTest::newRow("file name with a folder") << "name";
    }
    void refusesWhatIsNoSave()
    {
        QFETCH(QString, how);
        const QString path = "/files/cloud.sqlite";
        QString url = server().origin() + path;
        QString name = kName;
        // A good save is served first and a single branch below then spoils one thing, so the
        // failure can be put down to that one cause. Only the noconfig row starts from a database
        // without its config row.
        server().serveFile(path, how == "noconfig" ? storyDatabase(m_world->env().root(), false) : m_save);
        if (how == "truncate")
            server().misbehave(path, GameServerFixture::truncate());
        else if (how == "html200")
            server().serveFile(path, "<html><body>Service Unavailable</body></html>");
        else if (how == "404")
            url = server().origin() + "/files/none.sqlite";
        else if (how == "403")
            server().misbehave(path, GameServerFixture::status(403, "application/xml", m_save));
        else if (how == "http")
            server().misbehave(path, GameServerFixture::redirect(server().plainOrigin() + "/files/x"));
        else if (how == "file")
            server().misbehave(path, GameServerFixture::redirect("file:///etc/hostname"));
        else if (how == "drop")
            server().misbehave(path, GameServerFixture::drop());
        else if (how == "stall")
            server().misbehave(path, GameServerFixture::stall());
        else if (how == "cert")
            server().setUntrustedCertificate(true);
        else if (how == "address")
            url = server().plainOrigin() + "/files/cloud.sqlite";
        else if (how == "name")
            name = "../Save.20261226100000.sqlite";
        TestEnvironment::writeFile(m_folder + kName, "existing");

        Calls c;
        new DownloadFile(url, m_folder, name, [&c] { ++c.ok; }, [&c] { ++c.fail; });
        if (how == "stall") {
            // The clock may be moved only once the server is holding the request; before that the
            // download might not be waiting for data yet.
            QTRY_COMPARE(server().heldCount(), 1);
            // A running download keeps its temporary when leftovers are cleared.
            QCOMPARE(DownloadFile::removeLeftovers(m_folder), 0);
            QCOMPARE(QDir(m_folder).entryList({".download-*.part"}, QDir::Files | QDir::Hidden).size(), 1);
            // The limit is in seconds and the clock in milliseconds. One millisecond short of it
            // nothing may happen, and the last one must end the download.
            Clock::instance().advance(DownloadFile::STALL_TIMEOUT * 1000 - 1);
            QCOMPARE(OnlineTestWorld::messageCount(), 0);
            QVERIFY(OnlineTestWorld::overlayShown());
            Clock::instance().advance(1);
        }
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("下载失败！"));
        QVERIFY(!OnlineTestWorld::overlayShown());
        QVERIFY(!c.done());
        OnlineTestWorld::closeMessage();
        QCOMPARE(c.fail, 1);
        QCOMPARE(c.ok, 0);
        // The plain server must not have been contacted at all: an http address or redirect is
        // refused before a request goes out.
        QCOMPARE(server().plainRequests, 0);
        // Nothing but the existing save, which is untouched; no temporary file is left.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList({kName}));
        QCOMPARE(TestEnvironment::readFile(m_folder + kName), QByteArray("existing"));
        // The name with ../ in it would have landed here, one level above the save folder.
        QVERIFY(!QFileInfo::exists(m_world->env().dataFolder() + "/Save.20261226100000.sqlite"));
    }

    // The bound is a setting; the shipped one is 256 MiB. A file over it fails whether its
    // length is announced (nothing is taken then) or only streamed (stopped near the bound);
    // a file of exactly the bound is taken.
    void fileOverTheBoundFails_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("announce");
        QTest::addColumn<bool>("ok");
        const qint64 bound = 1024 * 1024;
        QTest::newRow("announced over") << bound + 1 << true << false;
        QTest::newRow("streamed over") << 32 * bound << false << false;
        // The -1 is not a size but tells the test to set the bound to the length of the save
        // itself.
        QTest::newRow("save of the bound") << qint64(-1) << true << true;
    }
    void fileOverTheBoundFails()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, announce);
        QFETCH(bool, ok);
        GameConfig::load();
        QCOMPARE(DownloadFile::maxBytes(), 256LL * 1024 * 1024);
        const QString path = "/files/cloud.sqlite";
        server().serveFile(path, m_save, announce);
        qint64 bound = 1024 * 1024;
        if (bytes < 0)
            bound = m_save.size();   // the save itself is exactly the bound
        else
            server().misbehave(path, GameServerFixture::flood(bytes, announce));
        m_world->useSetting("downloadMaxBytes", double(bound));
        QCOMPARE(DownloadFile::maxBytes(), bound);
        Calls c;
        new DownloadFile(server().origin() + path, m_folder, kName, [&c] { ++c.ok; }, [&c] { ++c.fail; });
        // Up to 32 MiB may be streamed here, so the wait is longer than the default.
        QTRY_COMPARE_WITH_TIMEOUT(OnlineTestWorld::messageCount(), 1, 20000);
        QCOMPARE(OnlineTestWorld::messageText(), ok ? QStringLiteral("下载成功！") : QStringLiteral("下载失败！"));
        OnlineTestWorld::closeMessage();
        QCOMPARE(c.ok, ok ? 1 : 0);
        QCOMPARE(c.fail, ok ? 0 : 1);
        QVERIFY(!OnlineTestWorld::overlayShown());
        // No save was placed in the folder beforehand, so a failed download must leave it empty.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), ok ? QStringList({kName}) : QStringList());
        if (!ok) {
            // The streamed case sends 32 times the bound, so the server must have been stopped
            // before the end. The announced case is just one byte over, less than twice the bound,
            // and passes here however much was sent.
            QVERIFY(server().floodSent < bytes || bytes < 2 * bound);
            QVERIFY(m_world->errorLog().contains("over the bound"));
        }
    }

    void silentFailureCallsBackAtOnce()
    {
        Calls c;
        new DownloadFile(server().origin() + "/files/none", m_folder, kName, [&c] { ++c.ok; }, [&c] { ++c.fail; },
                         false);
        QTRY_VERIFY(c.done());
        QCOMPARE(c.fail, 1);
        QCOMPARE(OnlineTestWorld::messageCount(), 0);
        QVERIFY(!OnlineTestWorld::overlayShown());
    }

    void emptyAddressDoesNothing()
    {
        Calls c;
        new DownloadFile(QString(), m_folder, kName, [&c] { ++c.ok; }, [&c] { ++c.fail; });
        QVERIFY(!OnlineTestWorld::overlayShown());
        // Events are processed and two minutes of clock time pass, so that work merely put off
        // would show itself before the checks. An empty address runs neither callback, so a caller
        // must not wait for one.
        QCoreApplication::processEvents();
        Clock::instance().advance(120000);
        QVERIFY(!c.done());
        QCOMPARE(OnlineTestWorld::messageCount(), 0);
        QCOMPARE(server().requests.size(), 0);
    }

    void acceptsASaveEncryptedWithTheAccountKey()
    {
        Member *m = m_world->member();
        // The key comes from the member's state, so checkNormal() is called after each change of
        // MemberSn and before the key is used.
        m->MemberSn = "guid-enc";
        m->checkNormal();
        const QString path = m_world->env().root() + "/enc.sqlite";
        {
            SqliteDatabase db;
            QVERIFY(db.open(path, m->getMemberSecretCode(), SqliteDatabase::ReadWrite | SqliteDatabase::Create));
            // The table has an ID column and one row and nothing else, which is already enough for
            // the file to be accepted once it can be decrypted.
            QVERIFY(db.execScript("CREATE TABLE config (ID TEXT); INSERT INTO config VALUES ('1');"));
        }
        QVERIFY(DownloadFile::isStoryDatabase(path));
        m->MemberSn.clear();
        m->checkNormal();
        QVERIFY(!DownloadFile::isStoryDatabase(path));   // someone else's key: not readable
    }

private:
    std::unique_ptr<OnlineTestWorld> m_world;
    QString m_folder;
    QByteArray m_save;
};

QTEST_MAIN(tst_DownloadFile)
#include "tst_DownloadFile.moc"
