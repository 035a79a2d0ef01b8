// Every request of the online client against every way the server can misbehave: the
// player sees the one right message, the overlay goes, the account stays as it was and
// no save, local or in the cloud, is lost or half-written.
#include "Clock.h"
#include "DownloadFile.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "OnlineTestWorld.h"
#include "TransferDeadline.h"
#include "getNetData.h"
#include "sqlite/SqliteDatabase.h"

#include <QDir>
#include <QtTest>
#include <memory>

namespace {
GameServerFixture &server() { return OnlineTestWorld::server(); }

const QString kNetwork = QStringLiteral("网络有问题，请检查！");
const QString kTimeOut = QStringLiteral("网络超时，请稍后重试");
const QString kBadReply = QStringLiteral("服务器返回数据有误，请稍后重试!");
const QString kDownloaded = QStringLiteral("下载成功！");
const QString kDownloadFailed = QStringLiteral("下载失败！");
const QString kLocalSave = QStringLiteral("Save.20261201000000.sqlite");
const QString kDownloadName = QStringLiteral("Save.20261226100000.sqlite");
const QString kFile = QStringLiteral("/files/cloud.sqlite");

enum class Bound { Whole, Stall };   // 30 s for the whole exchange, or 60 s without a byte

struct Step
{
    const char *name;
    const char *script;   // where the misbehaviour goes
    Bound bound;
    bool loggedOut;       // a login step: starts logged out
    bool usesKeys;        // reads a reply key whose absence is a bad reply
    bool put;             // a PUT to the storage: any body means stored
};

const Step kSteps[] = {
    {"device", "device.register.php", Bound::Whole, true, true, false},
    {"password login", "login.php", Bound::Whole, true, true, false},
    {"phone login", "login.by.profile.php", Bound::Whole, true, true, false},
    {"code", "phone.validate.send.php", Bound::Whole, true, false, false},
    {"registration", "register.php", Bound::Whole, true, true, false},
    {"token", "token.get.php", Bound::Whole, false, true, false},
    {"slot list", "progress.list.php", Bound::Whole, false, false, false},
    {"pre-save", "progress.oss.presave.php", Bound::Stall, false, true, false},
    {"storage upload", "oss", Bound::Stall, false, false, true},
    {"post-save", "progress.oss.postsave.php", Bound::Stall, false, false, false},
    {"slot reset", "progress.oss.postsave.php", Bound::Stall, false, false, false},
    {"log upload", "log.save.php", Bound::Stall, false, false, false},
    {"account deletion", "account.abandon.php", Bound::Whole, false, false, false},
    {"download", "/files/cloud.sqlite", Bound::Stall, false, false, false},
};

const char *const kMisbehaviours[] = {"well-behaved", "hold past 30 s", "stall 60 s", "500 HTML", "403 XML",
                                      "non-JSON", "result false without msg", "missing keys",
                                      "redirect to http", "huge body", "result as a text",
                                      "IDs of the wrong type", "drip a byte each 2 s"};

QByteArray storyDatabase(const QString &dir)
{
    const QString path = dir + "/cloud.sqlite";
    {
        SqliteDatabase db;
        db.open(path, QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create);
        db.execScript("CREATE TABLE config (ID TEXT, Content TEXT); INSERT INTO config VALUES ('1', '{}');");
    }
    return TestEnvironment::readFile(path);
}
}

class tst_MisbehavingServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }
    void init() { m_world = std::make_unique<OnlineTestWorld>(); }
    void cleanup() { m_world.reset(); }

    void eachStepAgainstEachMisbehaviour_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");   // null: none
        for (int s = 0; s < int(std::size(kSteps)); ++s) {
            const Step &step = kSteps[s];
            const bool download = QByteArray(step.name) == "download";
            const bool token = QByteArray(step.name) == "token";
            for (const char *how : kMisbehaviours) {
                const QByteArray h(how);
                if ((download || step.put) && (h == "missing keys" || h == "IDs of the wrong type"))
                    continue;   // a file, or the storage's empty answer, has no keys
                bool ok = false;
                QString message;
                if (h == "well-behaved") {
                    ok = true;
                    message = download ? kDownloaded : QString();
                } else if (download) {
                    message = kDownloadFailed;
                } else if (h == "IDs of the wrong type") {
                    // guid false, token 0: only the requests that keep one fail.
                    ok = !step.usesKeys || QByteArray(step.script) == "progress.oss.presave.php";
                    message = ok ? QString() : kBadReply;
                } else if (h == "result as a text") {
                    message = kBadReply;   // "false" is no verdict; the token fetch says so too
                } else if (h == "hold past 30 s" || h == "stall 60 s" || h == "drip a byte each 2 s") {
                    message = token ? kNetwork : kTimeOut;   // the silent token fetch says "network"
                } else if (h == "500 HTML" || h == "403 XML" || h == "redirect to http") {
                    message = kNetwork;
                } else if (h == "non-JSON") {
                    // The storage's answer needs no JSON, but one that stored nothing is
                    // found out by the post-save.
                    message = step.put ? QStringLiteral("存档上传不完整") : token ? kNetwork : kBadReply;
                } else if (h == "missing keys") {
                    ok = !step.usesKeys;
                    message = ok ? QString() : kBadReply;
                } else if (h == "huge body") {
                    message = token ? kNetwork : kBadReply;
                } else {   // a refusal without a text
                    message = kBadReply;
                }
                QTest::newRow(QByteArray(step.name).append(" / ").append(how).constData())
                    << s << QString::fromLatin1(how) << ok << message;
            }
        }
    }
    void eachStepAgainstEachMisbehaviour()
    {
        QFETCH(int, step);
        QFETCH(QString, how);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        const Step &st = kSteps[step];
        const QString name = QString::fromLatin1(st.name);
        Member *m = m_world->member();

        // The world before: a local save, an earlier upload in cloud slot 1, a save to
        // download, an account (logged in unless the step logs in).
        const QByteArray localSave = storyDatabase(m_world->env().root());
        const QString localPath = GlobalConstant::getSavePath(kLocalSave);
        TestEnvironment::writeFile(localPath, localSave);
        const QString saveFolder = QFileInfo(localPath).absolutePath() + "/";
        const QStringList filesBefore = QDir(saveFolder).entryList(QDir::Files | QDir::Hidden);
        server().cloudSlots[1] = {1, "2026-12-01 08:00:00", "{}", "earlier upload"};
        server().serveFile(kFile, localSave);
        server().addAccount("hero", "pw", "guid-77");
        m->EquipmentSn = "dev-1";
        if (!st.loggedOut) {
            m->MemberID = "player";
            m->MemberSn = "guid-1";
            m->saveShareObject();
            m->checkNormal();
            if (name != "token") {
                bool t = false;
                m->getToken([&t] { t = true; }, {});
                QTRY_VERIFY(t);
            }
        }
        if (name == "log upload")
            TestEnvironment::writeFile(Member::logFilePath(), "a line\n");
        server().requests.clear();

        const QString script = QString::fromLatin1(st.script);
        if (how == "hold past 30 s")
            server().misbehave(script, GameServerFixture::hold(), 1);
        else if (how == "stall 60 s")
            server().misbehave(script, GameServerFixture::stall(), 1);
        else if (how == "500 HTML")
            server().misbehave(script, GameServerFixture::status(500, "text/html", "<html><body>500</body></html>"), 1);
        else if (how == "403 XML")
            server().misbehave(script, GameServerFixture::status(403, "application/xml",
                               "<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code></Error>"), 1);
        else if (how == "non-JSON")
            server().misbehave(script, GameServerFixture::body("<html><body>维护中</body></html>"), 1);
        else if (how == "result false without msg")
            server().misbehave(script, GameServerFixture::reply({{"result", false}}), 1);
        else if (how == "missing keys")
            server().misbehave(script, GameServerFixture::dropKeys({"guid", "token", "full_url", "result_list"}), 1);
        else if (how == "redirect to http")
            server().misbehave(script, GameServerFixture::redirect(server().plainOrigin() + "/api/x"), 1);
        else if (how == "result as a text")
            server().misbehave(script, GameServerFixture::retype({{"result", "false"}}), 1);
        else if (how == "IDs of the wrong type")
            server().misbehave(script, GameServerFixture::retype({{"guid", false}, {"token", 0}}), 1);
        else if (how == "drip a byte each 2 s")
            server().misbehave(script, GameServerFixture::drip(), 1);
        else if (how == "huge body") {
            m_world->useSetting("downloadMaxBytes", 1024.0 * 1024);
            server().misbehave(script, GameServerFixture::flood(6 * 1024 * 1024, false), 1);
        }

        int okCalls = 0, failCalls = 0;
        auto onOk = [&okCalls] { ++okCalls; };
        auto onFail = [&failCalls] { ++failCalls; };
        if (name == "device")
            m->getEquipmentSn(onOk, onFail);
        else if (name == "password login")
            m->getMemberLogin("hero", "pw", onOk, onFail);
        else if (name == "phone login")
            m->getMemberLogin2Phone("13800000000", server().smsCode, onOk, onFail);
        else if (name == "code")
            m->getMemberValidCode2Login("13800000000", onOk, onFail);
        else if (name == "registration")
            m->getMemberRegister("newbie", "pw", "", "", onOk, onFail);
        else if (name == "token")
            m->getToken(onOk, onFail);
        else if (name == "slot list")
            m->getGameSaveList(onOk, onFail);
        else if (name == "pre-save" || name == "storage upload" || name == "post-save")
            m->sendGameSave(1, kLocalSave, "{}", GlobalConstant::VERSION, onOk, onFail);
        else if (name == "slot reset")
            m->getOssPostsave2(1, onOk, onFail);
        else if (name == "log upload")
            m->sendLog(onOk, onFail);
        else if (name == "account deletion")
            m->getMemberAccountAbandon(onOk, onFail);
        else if (name == "download")
            new DownloadFile(server().origin() + kFile, saveFolder, kDownloadName, onOk, onFail);

        if (how == "hold past 30 s" || how == "stall 60 s") {
            QTRY_COMPARE(server().heldCount(), 1);
            const int bound = st.bound == Bound::Whole ? 30000 : 60000;
            Clock::instance().advance(bound - 1);
            QCoreApplication::processEvents();
            QCOMPARE(OnlineTestWorld::messageCount(), 0);   // a step without a time-out waits past 30 s
            Clock::instance().advance(1);
        }
        if (how == "drip a byte each 2 s") {
            // A byte every 2 s of the game clock keeps any stall watch quiet; the step still
            // ends: at its time-out, or at the deadline of a step without one.
            QTRY_COMPARE(server().drippingCount(), 1);
            const qint64 bound = st.bound == Bound::Whole ? 30000 : TransferDeadline::allowedMs(64 * 1024);
            qint64 waited = 0;
            while (OnlineTestWorld::messageCount() == 0 && waited <= bound) {
                server().dripByte();
                QTest::qWait(8);
                Clock::instance().advance(2000);
                waited += 2000;
            }
            QCOMPARE(OnlineTestWorld::messageCount(), 1);
            QVERIFY2(waited >= (st.bound == Bound::Whole ? 30000 : TransferDeadline::GRACE_MS), qPrintable(QString::number(waited)));
        }
        if (message.isNull()) {
            QTRY_VERIFY_WITH_TIMEOUT(okCalls + failCalls > 0, 20000);
            QCOMPARE(OnlineTestWorld::messageCount(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(OnlineTestWorld::messageCount(), 1, 20000);
            QCOMPARE(OnlineTestWorld::messageText(), message);
            QCOMPARE(okCalls + failCalls, 0);   // the caller hears when the message closes
            OnlineTestWorld::closeMessage();
        }
        QCOMPARE(okCalls, ok ? 1 : 0);
        QCOMPARE(failCalls, ok ? 0 : 1);
        QTRY_VERIFY(!OnlineTestWorld::overlayShown());
        QCOMPARE(OnlineTestWorld::messageCount(), 0);

        // A failed pre-save or storage upload is still closed by its post-save: let it
        // arrive before looking at the slot.
        if ((name == "pre-save" || name == "storage upload") && !ok) {
            QTRY_VERIFY(server().countTo("progress.oss.postsave.php") >= 1);
            settle();
        }

        // The account: a login step logs in only when it succeeds; nothing else logs out.
        if (st.loggedOut)
            QCOMPARE(m->isLogin, ok && name != "device" && name != "code");
        else {
            QVERIFY(m->isLogin);
            QCOMPARE(m->MemberSn, QStringLiteral("guid-1"));
        }
        // The saves: the local one untouched, no stray file, nothing partial in the cloud.
        QCOMPARE(TestEnvironment::readFile(localPath), localSave);
        QStringList filesAfter = filesBefore;
        if (name == "download" && ok)
            filesAfter.append(kDownloadName);
        filesAfter.sort();
        QCOMPARE(QDir(saveFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name), filesAfter);
        const GameServerFixture::Slot slot = server().cloudSlots.value(1);
        const bool upload = name == "pre-save" || name == "storage upload" || name == "post-save";
        if (upload && ok)
            QCOMPARE(slot.data, localSave);
        else if (name == "slot reset" && ok)
            QCOMPARE(slot.status, 0);
        else if (upload)   // the earlier upload, or (its answer lost) the whole new one
            QVERIFY(slot.data == "earlier upload" || slot.data == localSave);
        else if (name == "slot reset")
            QVERIFY(slot.data == "earlier upload" || slot.status == 0);
        else
            QCOMPARE(slot.data, QByteArray("earlier upload"));
    }

private:
    // A silent exchange that completes after the answers already on their way.
    void settle()
    {
        bool done = false;
        new getNetData(server().origin() + "/api/new.game.log.php", {}, [&done](const QVariant &) { done = true; },
                       [&done](const QVariant &) { done = true; }, false);
        QTRY_VERIFY(done);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<OnlineTestWorld> m_world;
};

QTEST_MAIN(tst_MisbehavingServer)
#include "tst_MisbehavingServer.moc"
