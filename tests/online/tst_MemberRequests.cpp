/*
 * Drives the client's Member object against a game server fixture and checks the requests sent,
 * the callbacks run, the messages shown and what remains in the settings store. One server serves
 * the whole run, while init() builds a new world with its own Member before each test row. A test
 * usually sets up accounts or faults on the server, starts a request, waits for a Calls counter or
 * a message, closes the message and then reads the recorded requests. Failure callbacks wait for
 * that closing, so the order of these steps matters. Time-outs and token age are reached by moving
 * Clock by hand. Tests of signed requests begin with loginAndToken(), which also empties the
 * request list.
 */
#include "Clock.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "OnlineTestWorld.h"
#include "SettingsStore.h"
#include "getNetData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QtTest>
#include <memory>

namespace {
// Counts how one request ended. Both callbacks capture this object's address, so it has to outlive
// the request it is handed to, and a copy would leave the callbacks counting in the original.
struct Calls
{
    int ok = 0;
    int fail = 0;
    // Tells that one of the callbacks ran, not which one. Tests therefore compare ok or fail with
    // 1 afterwards, which also catches a callback that ran twice.
    bool done() const { return ok + fail > 0; }
    Member::Callback onOk() { return [this] { ++ok; }; }
    Member::Callback onFail() { return [this] { ++fail; }; }
};

GameServerFixture &server() { return OnlineTestWorld::server(); }

// Hashes the UTF-8 bytes and gives 40 lower-case hex digits. Signatures are compared as text, so
// the letter case counts too.
QString sha1(const QString &s)
{
    return QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Opens a store of its own instead of asking the member, so a test sees what another reader of the
// store gets and not what the member holds in memory.
QJsonObject storedRecord()
{
    SettingsStore store(GlobalConstant::myShareObjectName);
    return store.data();
}

// The settings store's file as it lies on disk.
QString storeText()
{
    // The store object serves here just to learn the file's path. An unreadable file gives an
    // empty string, in which no secret can be found, so a check for absent text needs one for
    // present text beside it, as passwordLoginSucceeds() does with the account name.
    SettingsStore store(GlobalConstant::myShareObjectName);
    QFile f(store.filePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Expected when the exchange itself fails: an error status, a dropped connection or a token
// request that timed out. A stalled upload or slot reset has a text of its own.
const QString kNetwork = QStringLiteral("网络有问题，请检查！");
// Expected when an answer arrives but cannot be used, for instance because a needed key is absent
// or the body is not the expected format.
const QString kBadReply = QStringLiteral("服务器返回数据有误，请稍后重试!");
}

// Qt Test runs the private slots as tests, feeding those with a matching _data slot one row at a
// time. The helpers at the end are plain private methods, so they are not run as tests.
class tst_MemberRequests : public QObject
{
    Q_OBJECT
private slots:
    // If the server does not start, the check fails here and Qt Test skips the test functions,
    // with the server's error text in the report.
    void initTestCase()
    {
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }
    // Runs before each data row as well, so rows share no member state. The world comes first
    // because it owns the member that m points to.
    void init()
    {
        m_world = std::make_unique<OnlineTestWorld>();
        m = m_world->member();
        c = std::make_unique<Calls>();
    }
    // Qt Test calls this after a failed test too, so a test that returns early still has its world
    // torn down before the next one starts.
    void cleanup()
    {
        c.reset();
        m_world.reset();
        m = nullptr; // gone with its world
    }

    // ---- device, login, registration ----

    void deviceRegistrationStoresTheGuid()
    {
        m->getEquipmentSn(c->onOk(), c->onFail());
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        const auto req = server().requests.first();
        QCOMPARE(req.script, QStringLiteral("device.register.php"));
        // The lists are compared in order, so this fixes the sequence of the form fields as well
        // as their names.
        QCOMPARE(req.fieldNames(), QStringList({"os", "version", "channel", "subversion"}));
        QCOMPARE(req.field("os"), GlobalConstant::myOSAll);
        QCOMPARE(req.field("version"), GlobalConstant::VERSION);
        QCOMPARE(req.field("channel"), GameServerFixture::channelCode());
        QCOMPARE(req.field("subversion"), GlobalConstant::VERSION);
        QCOMPARE(m->EquipmentSn, QStringLiteral("dev-1"));
        // The device id lies at the top level of the stored record, beside the gameinfo object
        // that holds the account.
        QCOMPARE(storedRecord().value("equipment").toString(), QStringLiteral("dev-1"));
    }

    void deviceRegistrationWithoutGuidFails()
    {
        // A value from before, so the last check can tell "left alone" from "emptied".
        m->EquipmentSn = "old-device";
        server().misbehave("device.register.php", GameServerFixture::dropKeys({"guid"}));
        m->getEquipmentSn(c->onOk(), c->onFail());
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), kBadReply);
        // The failure callback is held back until the player closes the message. Closing it runs
        // the callback at once, which is why the count below is compared without waiting.
        QVERIFY(!c->done());
        OnlineTestWorld::closeMessage();
        QCOMPARE(c->fail, 1);
        QCOMPARE(m->EquipmentSn, QStringLiteral("old-device"));
    }

    // Without a message the success callback runs when the answer arrives. With one it waits until
    // the player has closed the message.
    void passwordLoginSucceeds_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("no message") << QString();
        QTest::newRow("welcome message") << QStringLiteral("欢迎回来");
    }
    void passwordLoginSucceeds()
    {
        QFETCH(QString, message);
        // The password holds an ampersand, a plus and a space, characters that would split or
        // change a form body if they were sent unencoded.
        server().addAccount("hero@example.com", "p&ss+word 1", "guid-77");
        server().loginMessage = message;
        m->EquipmentSn = "dev-9";
        m->getMemberLogin("hero@example.com", "p&ss+word 1", c->onOk(), c->onFail());
        // Nothing has been received yet: the account name is taken over when the call is made,
        // before the server has accepted it.
        QCOMPARE(m->MemberID, QStringLiteral("hero@example.com"));
        if (message.isEmpty()) {
            QTRY_VERIFY(c->done());
        } else {
            QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
            QCOMPARE(OnlineTestWorld::messageText(), message);
            QVERIFY(!c->done());
            OnlineTestWorld::closeMessage();
        }
        QCOMPARE(c->ok, 1);
        QCOMPARE(c->fail, 0);
        const auto req = server().requests.first();
        QCOMPARE(req.script, QStringLiteral("login.php"));
        QCOMPARE(req.fieldNames(), QStringList({"email", "password", "device", "os", "version", "subversion"}));
        QCOMPARE(req.field("password"), QStringLiteral("p&ss+word 1"));
        // The raw body is checked because field() gives the decoded value. The ampersand becomes
        // %26, the plus %2B and the space %20, not a plus sign.
        QVERIFY(req.body.contains("password=p%26ss%2Bword%201"));
        QCOMPARE(req.field("device"), QStringLiteral("dev-9"));
        QCOMPARE(m->MemberSn, QStringLiteral("guid-77"));
        QVERIFY(m->isLogin);
        QVERIFY(!m->getMemberSecretCode().isEmpty());
        // The GUID is kept sealed, never in clear, and a restart opens it again.
        const QJsonObject info = storedRecord().value("gameinfo").toObject();
        QVERIFY(info.value("MemberSn").toString().startsWith("sealed1:"));
        QCOMPARE(Member::unsealText(info.value("MemberSn").toString(), m->getMemberInfoCode()), QStringLiteral("guid-77"));
        QVERIFY(storeText().contains("hero@example.com"));
        QVERIFY(!storeText().contains("guid-77"));
        {
            // A second Member built on the same store stands for a program restart: it has to open
            // the sealed GUID and come up logged in without a request.
            Member restarted;
            QCOMPARE(restarted.MemberSn, QStringLiteral("guid-77"));
            QVERIFY(restarted.isLogin);
            // Points the global back at the world's member, so that nothing later in the test goes
            // through the short-lived one.
            GlobalConstant::myMember = m;
        }
        QCOMPARE(info.value("MemberID").toString(), QStringLiteral("hero@example.com"));
    }

    void passwordLoginFailureKeepsTheStore_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        // A refusal shows the server's own text, while the other two rows show the client's fixed
        // texts.
        QTest::newRow("wrong password") << "refused" << QStringLiteral("账号或密码错误");
        QTest::newRow("no guid") << "noguid" << kBadReply;
        QTest::newRow("server error") << "500" << kNetwork;
    }
    void passwordLoginFailureKeepsTheStore()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        // Logged in from before.
        m->MemberID = "old";
        m->MemberSn = "old-guid";
        // Writes the old account to the store, giving the last check something a failed login
        // could overwrite. The fields were set by hand, so checkNormal() follows before isLogin is
        // expected to be true.
        m->saveShareObject();
        m->checkNormal();
        QVERIFY(m->isLogin);
        server().addAccount("a", "right", "guid-a");
        // The refused row needs no fault on the server, since its wrong password is enough.
        if (how == "noguid")
            server().misbehave("login.php", GameServerFixture::dropKeys({"guid"}));
        else if (how == "500")
            server().misbehave("login.php", GameServerFixture::status(500, "text/html", "<html></html>"));
        m->getMemberLogin("a", how == "refused" ? "wrong" : "right", c->onOk(), c->onFail());
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), message);
        OnlineTestWorld::closeMessage();
        QCOMPARE(c->fail, 1);
        QCOMPARE(c->ok, 0);
        // The failed attempt logs out in memory: neither the new name nor the old account is left,
        // although a login was in force before.
        QCOMPARE(m->MemberID, QString());
        QCOMPARE(m->MemberSn, QString());
        QVERIFY(!m->isLogin);                          // memory and key agree
        QCOMPARE(m->getMemberSecretCode(), QString());
        // The store still opens to the old GUID, so a failed password login does not touch it. A
        // refused registration differs and writes the logged-out record, see registration().
        const QJsonObject info = storedRecord().value("gameinfo").toObject();
        QCOMPARE(Member::unsealText(info.value("MemberSn").toString(), m->getMemberInfoCode()), QStringLiteral("old-guid"));
    }

    void passwordLoginChecksItsInput_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // QString() is null while QStringLiteral("") is empty but not null, and the two get
        // different messages. A check with isEmpty() alone would treat these rows like the last
        // two.
        QTest::newRow("no account") << QString() << QStringLiteral("x") << QStringLiteral("参数有误!");
        QTest::newRow("no password") << QStringLiteral("a") << QString() << QStringLiteral("参数有误!");
        QTest::newRow("empty account") << QStringLiteral("") << QStringLiteral("x") << QStringLiteral("请输入账户!");
        QTest::newRow("empty password") << QStringLiteral("a") << QStringLiteral("") << QStringLiteral("请输入密码!");
    }
    void passwordLoginChecksItsInput()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, message);
        // A slot list in flight is dropped all the same.
        server().misbehave("progress.list.php", GameServerFixture::hold());
        // The list request gets its own counter, so its callbacks cannot be mistaken for those of
        // the login.
        Calls list;
        m->getGameSaveList(list.onOk(), list.onFail());
        QTRY_COMPARE(server().heldCount(), 1);
        m->getMemberLogin(account, password, c->onOk(), c->onFail());
        // Compared without waiting, because the input is checked inside the call, before a login
        // request would go out.
        QCOMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), message);
        OnlineTestWorld::closeMessage();
        QVERIFY(!OnlineTestWorld::overlayShown());
        // The held answer is let go and settle() gives it time to arrive. Without that, the check
        // that the list's callbacks stayed silent would prove nothing.
        server().releaseHeld();
        settle();
        QVERIFY(!list.done());
        // Bad input runs neither callback, not even after the message is closed, so a caller
        // cannot count on hearing back in this case.
        QVERIFY(!c->done());
        QCOMPARE(server().countTo("login.php"), 0);
    }

    void phoneLoginAndCode()
    {
        // Asking for the code and logging in with it are two separate requests, each with its own
        // counter.
        Calls code;
        m->getMemberValidCode2Login("13800000000", code.onOk(), code.onFail());
        QTRY_VERIFY(code.done());
        QCOMPARE(code.ok, 1);
        auto req = server().requestsTo("phone.validate.send.php").first();
        QCOMPARE(req.fieldNames(), QStringList({"phone", "type"}));
        QCOMPARE(req.field("type"), QStringLiteral("login"));

        m->EquipmentSn = "dev-2";
        m->getMemberLogin2Phone("13800000000", server().smsCode, c->onOk(), c->onFail());
        // As with the password login, the name is set at once, here to the phone number.
        QCOMPARE(m->MemberID, QStringLiteral("13800000000"));
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        req = server().requestsTo("login.by.profile.php").first();
        QCOMPARE(req.fieldNames(), QStringList({"phone", "phone_code", "device", "os", "version", "subversion"}));
        QCOMPARE(req.field("phone_code"), server().smsCode);
        QCOMPARE(m->MemberSn, QStringLiteral("phone-13800000000"));
        QVERIFY(m->isLogin);

        Calls wrong;
        // The member is still logged in from the step before, so this also shows that a wrong code
        // logs the present account out.
        m->getMemberLogin2Phone("13800000000", "000000", wrong.onOk(), wrong.onFail());
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("验证码错误"));
        OnlineTestWorld::closeMessage();
        QCOMPARE(wrong.fail, 1);
        QVERIFY(!m->isLogin);
    }

    void registration()
    {
        m->EquipmentSn = "dev-3";
        // A successful registration logs the new account in by itself, with no request to
        // login.php needed.
        m->getMemberRegister("newbie", "pw", "13900000000", "1234", c->onOk(), c->onFail());
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        const auto req = server().requestsTo("register.php").first();
        QCOMPARE(req.fieldNames(), QStringList({"email", "password", "device", "phone", "validate_code"}));
        QCOMPARE(req.field("validate_code"), QStringLiteral("1234"));
        QVERIFY(m->isLogin);
        QCOMPARE(m->MemberID, QStringLiteral("newbie"));

        // The same name again: refused, and the logged-out record is written.
        Calls again;
        m->getMemberRegister("newbie", "pw", "", "", again.onOk(), again.onFail());
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("账号已存在"));
        OnlineTestWorld::closeMessage();
        QCOMPARE(again.fail, 1);
        QVERIFY(!m->isLogin);
        const QJsonObject info = storedRecord().value("gameinfo").toObject();
        // toString() gives an empty string for an absent key too, so these two checks accept an
        // empty entry as well as none.
        QCOMPARE(info.value("MemberSn").toString(), QString());
        QCOMPARE(info.value("MemberID").toString(), QString());
    }

    // ---- token ----

    void tokenIsReusedForEightMinutes()
    {
        // Moves the clock off its starting point. Were the token's age counted from there and not
        // from the fetch, the second call below would already find it too old.
        Clock::instance().advance(1000);
        m->getToken(c->onOk(), c->onFail());
        QTRY_VERIFY(c->done());
        QCOMPARE(m->MemberToken, QStringLiteral("tok-1"));
        QVERIFY(!OnlineTestWorld::overlayShown());   // a silent request

        Calls second;
        // The limit is inclusive: a token exactly TOKEN_LIFETIME old is still used.
        Clock::instance().advance(Member::TOKEN_LIFETIME);   // exactly 8 minutes after the fetch
        m->getToken(second.onOk(), second.onFail());
        QCOMPARE(second.ok, 1);                              // before getToken returned
        QCOMPARE(server().countTo("token.get.php"), 1);

        Calls third;
        // One step past the limit, and the same call goes to the server again. Its callback can
        // then no longer have run when getToken() returns.
        Clock::instance().advance(1);
        m->getToken(third.onOk(), third.onFail());
        QCOMPARE(third.ok, 0);
        QTRY_VERIFY(third.done());
        QCOMPARE(third.ok, 1);
        QCOMPARE(server().countTo("token.get.php"), 2);
        QCOMPARE(m->MemberToken, QStringLiteral("tok-2"));
    }

    // The server binds a token to one account: after a change of account the cached token
    // is not reused, so the new account's signed requests go through.
    void anotherAccountFetchesItsOwnToken()
    {
        loginAndToken();
        Calls list;
        m->getGameSaveList(list.onOk(), list.onFail());
        QTRY_VERIFY(list.done());
        QCOMPARE(list.ok, 1);
        // The same Member goes on with another account, so a token left in memory would be at hand
        // for the next request.
        m->logoutAccount();
        server().addAccount("second", "pw", "guid-2");
        Calls login;
        m->getMemberLogin("second", "pw", login.onOk(), login.onFail());
        QTRY_VERIFY(login.done());
        // Had the old token been kept, this call would succeed from the cache without a request,
        // and the count below would be 0.
        Calls token;
        m->getToken(token.onOk(), token.onFail());
        QTRY_VERIFY(token.done());
        QCOMPARE(server().countTo("token.get.php"), 1);   // one fetched after the first one's
        Calls again;
        m->getGameSaveList(again.onOk(), again.onFail());
        QTRY_VERIFY(again.done());
        // With the first account's token the server would refuse this list and a message would
        // appear, hence also the check that none is shown.
        QCOMPARE(again.ok, 1);
        QCOMPARE(OnlineTestWorld::messageCount(), 0);
    }

    void failedTokenFetchTellsThePlayer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("server error") << "500" << kNetwork;
        QTest::newRow("no token key") << "nokey" << kBadReply;
        QTest::newRow("refused") << "refused" << QStringLiteral("维护中");
        QTest::newRow("time-out") << "timeout" << kNetwork;
    }
    void failedTokenFetchTellsThePlayer()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        // Each row sets one fault for the token request. For the time-out row the server takes the
        // request and keeps the answer back.
        if (how == "500")
            server().misbehave("token.get.php", GameServerFixture::status(500, "text/html", "<html/>"));
        else if (how == "nokey")
            server().misbehave("token.get.php", GameServerFixture::dropKeys({"token"}));
        else if (how == "refused")
            server().misbehave("token.get.php", GameServerFixture::reply({{"result", false}, {"msg", "维护中"}}));
        else
            server().misbehave("token.get.php", GameServerFixture::hold());
        m->getToken(c->onOk(), c->onFail());
        if (how == "timeout") {
            // The request has to be with the server before the clock moves, so that it is a
            // waiting request that runs out of time.
            QTRY_COMPARE(server().heldCount(), 1);
            // The token request has given up after 30000, while an upload to the storage holds out
            // until 60000 and shows another text.
            Clock::instance().advance(30000);
        }
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), message);
        QVERIFY(!c->done());
        OnlineTestWorld::closeMessage();
        QCOMPARE(c->fail, 1);
        QCOMPARE(m->MemberToken, QString());
        // Nothing is cached: the next call asks again.
        Calls next;
        // The fault stays in force until it is lifted, and with it the second call would fail like
        // the first.
        server().clearMisbehaviour();
        m->getToken(next.onOk(), next.onFail());
        QTRY_VERIFY(next.done());
        QCOMPARE(next.ok, 1);
    }

    // ---- slot list ----

    void slotListIsSigned()
    {
        loginAndToken();
        // The slot's fields are its status, time, extra text and data. Slots count from 1 but the
        // list from 0, so slot 2 is found at index 1 below.
        server().cloudSlots[2] = {1, "2026-12-01 08:00:00", R"({"story":"s"})", "data"};
        m->getGameSaveList(c->onOk(), c->onFail());
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        const auto req = server().requestsTo("progress.list.php").first();
        QCOMPARE(req.fieldNames(), QStringList({"account", "token", "signature"}));
        QCOMPARE(req.field("account"), QStringLiteral("guid-1"));
        QCOMPARE(req.field("token"), m->MemberToken);
        // The signature covers token, account and the constant of this request, joined without
        // separators. Another order gives another hash, and the server refuses the request.
        QCOMPARE(req.field("signature"), sha1(m->MemberToken + "guid-1" + GameServerFixture::slotListConstant()));
        const QVariantList list = m->nObject.value("result_list").toList();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(1).toMap().value("status").toInt(), 1);
        QCOMPARE(list.at(1).toMap().value("url").toString(), server().origin() + "/oss/slot2");
    }

    void slotListRefusedShowsTheServersText()
    {
        loginAndToken();
        // A token the server did not issue. getGameSaveList() sends what the member holds and does
        // not fetch a new one first.
        m->MemberToken = "stale";
        m->getGameSaveList(c->onOk(), c->onFail());
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("签名错误"));
        OnlineTestWorld::closeMessage();
        QCOMPARE(c->fail, 1);
    }

    // ---- the one-request rule ----

    void newerRequestDropsTheOneInFlight()
    {
        // The member has one request under way at a time. Even a call answered from the cache
        // counts as newer and drops the one before it.
        loginAndToken();
        server().misbehave("progress.list.php", GameServerFixture::hold());
        Calls list;
        m->getGameSaveList(list.onOk(), list.onFail());
        QTRY_COMPARE(server().heldCount(), 1);
        QVERIFY(OnlineTestWorld::overlayShown());
        m->getToken(c->onOk(), c->onFail());   // served from the cache
        QCOMPARE(c->ok, 1);
        QVERIFY(!OnlineTestWorld::overlayShown());   // the dropped request took its overlay along
        // First the late answer is let through, then the clock passes the longest time-out used
        // here. Neither the answer nor a leftover timer may reach the dropped request's callbacks.
        server().releaseHeld();
        settle();
        Clock::instance().advance(60000);
        QVERIFY(!list.done());
        // The late answer must not be stored as the latest result either.
        QVERIFY(m->nObject.isEmpty());
    }

    void droppedRequestIgnoresItsQueuedMessage()
    {
        loginAndToken();
        m->MemberToken = "stale";
        Calls list;
        m->getGameSaveList(list.onOk(), list.onFail());
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);   // "签名错误", waiting for the player
        // The report takes the place of the refused list request while that one's message is still
        // open. Closing the message must then no longer run the list's failure callback.
        m->sendNewGameLog("序章", "观看");
        OnlineTestWorld::closeMessage();
        QVERIFY(!list.done());
    }

    void loginMessageOfADroppedLoginRunsNothing()
    {
        server().addAccount("a", "b", "g");
        server().loginMessage = "欢迎";
        m->getMemberLogin("a", "b", c->onOk(), c->onFail());
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        Calls token;
        // The login was accepted, but its success callback still waits for the welcome message. A
        // newer request in the meantime drops it, so closing the message runs nothing.
        m->getToken(token.onOk(), token.onFail());
        OnlineTestWorld::closeMessage();
        QVERIFY(!c->done());
    }

    // ---- cloud upload ----

    void cloudUploadRunsItsThreeSteps()
    {
        // The upload announces the save with a pre-save POST, sends the bytes by PUT to the
        // storage address from that answer, and closes with a post-save POST. The success callback
        // stands for all three.
        loginAndToken();
        const QByteArray save = saveBytes();
        const QString name = writeSave("Save.20261226093000.sqlite", save);
        m->sendGameSave(2, name, R"({"story":"序章","influence":"北方"})", "1.0.8", c->onOk(), c->onFail());
        // Read before the event loop has run, so this is the text of the first stage.
        QCOMPARE(OnlineTestWorld::overlayText(), QStringLiteral("正在启动上传..."));
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        QCOMPARE(c->fail, 0);
        QVERIFY(!OnlineTestWorld::overlayShown());
        QCOMPARE(OnlineTestWorld::messageCount(), 0);

        const auto pre = server().requestsTo("progress.oss.presave.php").first();
        QCOMPARE(pre.fieldNames(),
                 QStringList({"account", "device", "token", "version", "slot", "extra", "size", "signature"}));
        // The version passed by the caller is sent, not the program's own, which is why the test
        // uses a fixed number.
        QCOMPARE(pre.field("version"), QStringLiteral("1.0.8"));
        QCOMPARE(pre.field("slot"), QStringLiteral("2"));
        // The size in bytes of the file: 16 bytes of header and 5000 of pattern give 5016.
        QCOMPARE(pre.field("size"), QString::number(save.size()));
        QCOMPARE(pre.field("extra"), QStringLiteral(R"({"story":"序章","influence":"北方"})"));
        // Token, account, device, slot and the constant are signed, in this order. Version, extra
        // and size are sent but not covered by the signature.
        QCOMPARE(pre.field("signature"),
                 sha1(m->MemberToken + "guid-1" + "dev-1" + "2" + GameServerFixture::preSaveConstant()));
        // The post-save is the last request, so the PUT is the one before it.
        const auto put = server().requests.at(server().requests.size() - 2);
        QCOMPARE(put.method, QStringLiteral("PUT"));
        QCOMPARE(put.path, QStringLiteral("/oss/slot2"));
        // The query has to arrive exactly as the server gave it, with %2B and %3D still encoded.
        // Decoding and rebuilding the address could turn %2B into a plus and change the storage
        // signature.
        QCOMPARE(put.rawQuery, QByteArray("Expires=1767225600&Signature=a%2Bb%3D"));
        QCOMPARE(put.headers.value("x-oss-meta-origin"), QByteArray("game"));
        QCOMPARE(put.body, save);
        const auto post = server().requests.last();
        QCOMPARE(post.script, QStringLiteral("progress.oss.postsave.php"));
        QCOMPARE(post.fieldNames(), QStringList({"account", "slot", "token", "signature"}));
        // The device is not part of this signature, unlike that of the pre-save.
        QCOMPARE(post.field("signature"), sha1(m->MemberToken + "guid-1" + "2" + GameServerFixture::postSaveConstant()));
        QCOMPARE(server().cloudSlots.value(2).data, save);
        QCOMPARE(m->nUploadSlot, 2);
    }

    void cloudUploadOfTheAutoSaveByFullPath()
    {
        loginAndToken();
        // Here the save is given by its full path, while writeSave() returns a bare file name that
        // is looked up in the save folder. sendGameSave() has to accept both.
        const QString path = m_world->env().dataFolder() + "/AutoGame.sqlite";
        TestEnvironment::writeFile(path, "auto");
        m->sendGameSave(1, path, "{}", GlobalConstant::VERSION, c->onOk(), c->onFail());
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        QCOMPARE(server().cloudSlots.value(1).data, QByteArray("auto"));
    }

    void cloudUploadFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        // Tells whether a post-save must follow the failure to close the slot. It is false for the
        // last row, where the post-save is the very step that failed.
        QTest::addColumn<bool>("postSave");
        QTest::newRow("pre-save server error") << "pre500" << kNetwork << true;
        QTest::newRow("pre-save refused") << "prerefused" << QStringLiteral("签名错误") << true;
        QTest::newRow("pre-save without full_url") << "nourl" << kBadReply << true;
        // An address with plain http is treated like an unusable answer, and the slot keeps its
        // earlier data.
        QTest::newRow("pre-save gives http address") << "httpurl" << kBadReply << true;
        QTest::newRow("storage refuses 403 xml") << "put403" << kNetwork << true;
        QTest::newRow("storage drops the connection") << "putdrop" << kNetwork << true;
        QTest::newRow("storage stalls") << "putstall" << QStringLiteral("网络超时，请稍后重试") << true;
        QTest::newRow("post-save fails") << "post500" << kNetwork << false;
    }
    void cloudUploadFailures()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        QFETCH(bool, postSave);
        loginAndToken();
        // An older upload already fills the slot, so the test can show that a failed one neither
        // replaces nor empties it.
        server().cloudSlots[1] = {1, "2026-12-01 08:00:00", "{}", "earlier upload"};
        // The faults strike at different steps: the first four rows at the pre-save, the next
        // three at the PUT and the last at the post-save. The refused row gets there through a
        // wrong token and not through a server fault.
        if (how == "pre500")
            server().misbehave("progress.oss.presave.php", GameServerFixture::status(500, "text/html", "<html/>"));
        else if (how == "prerefused")
            m->MemberToken = "stale";
        else if (how == "nourl")
            server().misbehave("progress.oss.presave.php", GameServerFixture::dropKeys({"full_url"}));
        else if (how == "httpurl")
            server().storageUrlOverride = server().plainOrigin() + "/oss/slot1";
        else if (how == "put403")
            server().misbehave("oss", GameServerFixture::status(403, "application/xml",
                               "<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code></Error>"));
        else if (how == "putdrop")
            server().misbehave("oss", GameServerFixture::drop());
        else if (how == "putstall")
            server().misbehave("oss", GameServerFixture::hold());
        else if (how == "post500")
            server().misbehave("progress.oss.postsave.php", GameServerFixture::status(500, "text/html", "<html/>"));

        const QString name = writeSave("Save.20261226093000.sqlite", saveBytes());
        m->sendGameSave(1, name, "{}", GlobalConstant::VERSION, c->onOk(), c->onFail());
        if (how == "putstall") {
            QTRY_COMPARE(server().heldCount(), 1);
            // Checks both sides of the limit: at 59999 the upload still waits, and one more step
            // makes it 60000 and ends it.
            Clock::instance().advance(59999);
            QCOMPARE(OnlineTestWorld::messageCount(), 0);
            Clock::instance().advance(1);
        }
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), message);
        // The upload has failed already, but the caller is not told before the player closes the
        // message.
        QVERIFY(!c->done());
        OnlineTestWorld::closeMessage();
        QCOMPARE(c->fail, 1);
        QCOMPARE(c->ok, 0);
        if (postSave) {
            // The slot's upload is closed on the server; that answer reports to nobody.
            QTRY_COMPARE(server().countTo("progress.oss.postsave.php"), 1);
            // Gives the answer to the closing request time to arrive. The counts are compared once
            // more below because that answer could otherwise run a callback a second time or open
            // another message.
            settle();
            QCOMPARE(server().requestsTo("progress.oss.postsave.php").first().field("slot"), QStringLiteral("1"));
        }
        // The earlier upload in the slot survives the failed one.
        QCOMPARE(server().cloudSlots.value(1).status, 1);
        QCOMPARE(server().cloudSlots.value(1).data, QByteArray("earlier upload"));
        QCOMPARE(c->fail, 1);
        QCOMPARE(c->ok, 0);
        QCOMPARE(OnlineTestWorld::messageCount(), 0);
        QTRY_VERIFY(!OnlineTestWorld::overlayShown());
    }

    void uploadDroppedWhileReadingLeavesNothingBehind()
    {
        loginAndToken();
        const QString name = writeSave("Save.20261226093000.sqlite", saveBytes());
        m->sendGameSave(1, name, "{}", GlobalConstant::VERSION, c->onOk(), c->onFail());
        // The overlay appears as soon as the upload is started, before the save has been read and
        // a request sent.
        QVERIFY(OnlineTestWorld::overlayShown());
        Calls token;
        // The event loop has not run since sendGameSave(), so the newer call meets the upload
        // while it is still reading. No pre-save may follow later, or the server would hold an
        // opened upload that nobody finishes.
        m->getToken(token.onOk(), token.onFail());   // cached: silent, at once
        QCOMPARE(token.ok, 1);
        QVERIFY(!OnlineTestWorld::overlayShown());
        settle();
        QCOMPARE(server().countTo("progress.oss.presave.php"), 0);
        QVERIFY(!c->done());
    }

    void storageHeadersCannotRedirectTheUpload()
    {
        loginAndToken();
        // These headers come with the pre-save answer. Host and Content-Length must nevertheless
        // be set by the client: a length of 3 would cut the 5016 bytes short, and another host
        // would misdirect the request.
        server().storageHeaders.append(QVariantMap{{"name", "Host"}, {"value", "evil.example"}});
        server().storageHeaders.append(QVariantMap{{"name", "Content-Length"}, {"value", "3"}});
        const QString name = writeSave("Save.20261226093000.sqlite", saveBytes());
        m->sendGameSave(3, name, "{}", GlobalConstant::VERSION, c->onOk(), c->onFail());
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        const auto put = server().requestsTo("/oss/slot3").first();
        // The fixture listens on the local machine, so the header must name that address and its
        // port.
        QCOMPARE(put.headers.value("host"), QStringLiteral("127.0.0.1:%1").arg(server().serverPort()).toLatin1());
        QCOMPARE(put.headers.value("content-length"), QByteArray::number(saveBytes().size()));
    }

    void missingOrUnreadableSave()
    {
        loginAndToken();
        // A list request is kept waiting to show that a missing file is noticed before the member
        // drops what is in flight.
        server().misbehave("progress.list.php", GameServerFixture::hold());
        Calls list;
        m->getGameSaveList(list.onOk(), list.onFail());
        QTRY_COMPARE(server().heldCount(), 1);
        m->sendGameSave(1, "Save.19990101000000.sqlite", "{}", GlobalConstant::VERSION, c->onOk(), c->onFail());
        // Shown at once, since the absent file is found within the call itself.
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("存档有误，上传失败!"));
        OnlineTestWorld::closeMessage();
        QCOMPARE(c->fail, 1);
        // The request in flight was left alone.
        server().releaseHeld();
        QTRY_VERIFY(list.done());
        QCOMPARE(list.ok, 1);

        // A folder where the save should be cannot be read.
        Calls unreadable;
        QDir().mkpath(GlobalConstant::getSavePath("Save.20000101000000.sqlite"));
        m->sendGameSave(1, "Save.20000101000000.sqlite", "{}", GlobalConstant::VERSION, unreadable.onOk(),
                        unreadable.onFail());
        // The path exists this time, so the error turns up only when the save is read, after the
        // call has returned. Hence the wait, and the check that the overlay goes away again.
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("存档有误，上传失败!"));
        OnlineTestWorld::closeMessage();
        QCOMPARE(unreadable.fail, 1);
        QVERIFY(!OnlineTestWorld::overlayShown());
        QCOMPARE(server().countTo("progress.oss.presave.php"), 0);
    }

    void slotReset()
    {
        loginAndToken();
        server().cloudSlots[1] = {1, "t", "{}", "data"};
        // This is the request that closes an upload, here sent on its own with the same fields and
        // signature. The slot's status goes from 1 to 0.
        m->getOssPostsave2(1, c->onOk(), c->onFail());
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        QCOMPARE(server().requests.last().fieldNames(), QStringList({"account", "slot", "token", "signature"}));
        QCOMPARE(server().requests.last().field("signature"),
                 sha1(m->MemberToken + "guid-1" + "1" + GameServerFixture::postSaveConstant()));
        QCOMPARE(server().cloudSlots.value(1).status, 0);

        // A reset with a token that is not the account's is refused; the slot stays.
        server().cloudSlots[1] = {1, "t", "{}", "data"};
        Calls refused;
        m->MemberToken = "stale";
        m->getOssPostsave2(1, refused.onOk(), refused.onFail());
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("签名错误"));
        OnlineTestWorld::closeMessage();
        QCOMPARE(refused.fail, 1);
        QCOMPARE(server().cloudSlots.value(1).data, QByteArray("data"));

        Calls stalled;
        server().misbehave("progress.oss.postsave.php", GameServerFixture::hold());
        m->getOssPostsave2(1, stalled.onOk(), stalled.onFail());
        QTRY_COMPARE(server().heldCount(), 1);
        // Moving the clock runs the time-out at once, so the message can be read without waiting.
        // The reset shares the limit of 60000 and the text with a stalled upload.
        Clock::instance().advance(60000);
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("网络超时，请稍后重试"));
        OnlineTestWorld::closeMessage();
        QCOMPARE(stalled.fail, 1);
        QVERIFY(!OnlineTestWorld::overlayShown());
    }

    // ---- log upload, new-game report ----

    void logUpload()
    {
        loginAndToken();
        m->MemberSn = "guid+1";   // a value that needs encoding
        const QByteArray log = "2026-12-26 10:00:00something failed\n";
        TestEnvironment::writeFile(Member::logFilePath(), log);
        m->sendLog(c->onOk(), c->onFail());
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        // The log goes out in a single PUT, with the account data in the query and the file as the
        // body.
        const auto req = server().requests.last();
        QCOMPARE(req.method, QStringLiteral("PUT"));
        QCOMPARE(req.path, QStringLiteral("/api/log.save.php"));
        // The signature is built from the plain value guid+1, whereas the query carries guid%2B1.
        // Hashing the encoded form would give a signature the server does not expect.
        const QString sig = sha1(m->MemberToken + "guid+1" + "dev-1" + GameServerFixture::logUploadConstant());
        // The whole query is compared as text, which fixes the order and encoding of its parts.
        // The size is the file's length in bytes, 36 for this log.
        QCOMPARE(QString::fromLatin1(req.rawQuery),
                 "account=guid%2B1&device=dev-1&token=" + m->MemberToken + "&signature=" + sig + "&size="
                     + QString::number(log.size()));
        QCOMPARE(req.body, log);
        QCOMPARE(server().lastLog, log);
        QCOMPARE(m->nObject.value("result").toBool(), true);
    }

    void logUploadCountsOnlyAStoredLog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        // A successful status is not enough: an empty or HTML answer does not confirm that the log
        // was stored, so it counts as a failure.
        QTest::newRow("empty answer") << "empty" << kBadReply;
        QTest::newRow("html answer") << "html" << kBadReply;
        QTest::newRow("refused") << "refused" << QStringLiteral("签名错误");
        QTest::newRow("forbidden") << "403" << kNetwork;
        QTest::newRow("missing file") << "missing" << QStringLiteral("日志文件不存在，上传失败!");
    }
    void logUploadCountsOnlyAStoredLog()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        loginAndToken();
        // For the missing row no file is written, and the member has to report that by itself with
        // its own text.
        if (how != "missing")
            TestEnvironment::writeFile(Member::logFilePath(), "line\n");
        if (how == "empty")
            server().misbehave("log.save.php", GameServerFixture::body(""));
        else if (how == "html")
            server().misbehave("log.save.php", GameServerFixture::body("<html>ok</html>"));
        else if (how == "refused")
            m->MemberToken = "stale";
        else if (how == "403")
            server().misbehave("log.save.php", GameServerFixture::status(403, "application/xml", "<Error/>"));
        m->sendLog(c->onOk(), c->onFail());
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), message);
        QVERIFY(!c->done());
        OnlineTestWorld::closeMessage();
        QCOMPARE(c->fail, 1);
        QCOMPARE(c->ok, 0);
    }

    void newGameReportIsSilent()
    {
        // The report carries no token and no signature, so the two ids are set by hand and
        // loginAndToken() is not needed.
        m->MemberSn = "guid-5";
        m->EquipmentSn = "dev-5";
        m->sendNewGameLog(QStringLiteral("群雄割据"), QStringLiteral("观看"));
        QVERIFY(!OnlineTestWorld::overlayShown());
        QTRY_COMPARE(server().countTo("new.game.log.php"), 1);
        const auto req = server().requests.first();
        QCOMPARE(req.fieldNames(), QStringList({"account", "device", "story_name", "influence_name", "version", "os"}));
        QCOMPARE(req.field("story_name"), QStringLiteral("群雄割据"));
        // This request sends myOS, while the device registration sends myOSAll.
        QCOMPARE(req.field("os"), GlobalConstant::myOS);
        settle();
        QCOMPARE(OnlineTestWorld::messageCount(), 0);
        // The finished exchange must not leave its request object behind in the member.
        QVERIFY(m->nGetData == nullptr);
    }

    void accountAbandonIsSigned()
    {
        loginAndToken();
        m->getMemberAccountAbandon(c->onOk(), c->onFail());
        QTRY_VERIFY(c->done());
        QCOMPARE(c->ok, 1);
        const auto req = server().requests.last();
        QCOMPARE(req.fieldNames(), QStringList({"account", "token", "signature"}));
        // Built like the signature of the slot list, from token and account, but with a constant
        // of its own. A signature made for one request therefore does not fit the other.
        QCOMPARE(req.field("signature"), sha1(m->MemberToken + "guid-1" + GameServerFixture::accountAbandonConstant()));
    }

    void secretsNeverReachTheLog()
    {
        // Failures on every path that carries a secret.
        server().addAccount("acc", "Top$ecret+1", "guid-secret");
        server().misbehave("login.php", GameServerFixture::status(500, "text/html", "<html/>"));
        // Empty callbacks are passed, so closing the messages also shows that a caller may leave
        // them out.
        m->getMemberLogin("acc", "Top$ecret+1", {}, {});
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        OnlineTestWorld::closeMessage();
        m->MemberSn = "guid-secret";
        m->MemberToken = "token-secret";
        // The failed login has emptied the member, so account and token are put back by hand,
        // marked as present and freshly fetched.
        m->nHasToken = true;
        m->nTokenTime = Clock::instance().now();
        TestEnvironment::writeFile(Member::logFilePath(), "x\n");
        server().misbehave("log.save.php", GameServerFixture::status(500, "text/html", "<html/>"));
        m->sendLog({}, {});
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        OnlineTestWorld::closeMessage();
        server().misbehave("progress.list.php", GameServerFixture::drop());
        m->getGameSaveList({}, {});
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        OnlineTestWorld::closeMessage();
        const QString log = m_world->errorLog();
        // Proves that the failures really were logged. In an empty log the checks below would pass
        // without meaning anything.
        QVERIFY(log.contains("log.save.php"));
        QVERIFY(!log.contains("Top$ecret"));
        // The password as it stands in an encoded form body, where the dollar sign becomes %24.
        // Looking for the plain text alone would miss it.
        QVERIFY(!log.contains("Top%24ecret"));
        QVERIFY(!log.contains("token-secret"));
        QVERIFY(!log.contains("guid-secret"));
    }

    // What a restart finds in the store: a sealed GUID opens; one stored in clear by an
    // older build is taken and sealed on the next write; a damaged or foreign seal logs out.
    void storedAccountIsSealed_data()
    {
        // The stored texts are made in the test itself: the member (and its key) exist only
        // between init() and cleanup().
        QTest::addColumn<QString>("kind");
        // The GUID a restarted member should hold. Empty means the stored text was rejected and
        // the member is logged out.
        QTest::addColumn<QString>("guid");
        QTest::newRow("sealed") << "sealed" << "guid-5";
        QTest::newRow("clear, from an older build") << "clear" << "guid-5";
        QTest::newRow("damaged seal") << "damaged" << "";
        QTest::newRow("sealed with another key") << "other key" << "";
        QTest::newRow("not base64") << "not base64" << "";
    }
    void storedAccountIsSealed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, guid);
        const QString sealed = Member::sealText("guid-5", m->getMemberInfoCode());
        QString stored = sealed;
        if (kind == "clear") {
            stored = "guid-5";
        } else if (kind == "damaged") {
            // The prefix is 8 characters long, so this is index 33, the 26th character after the
            // prefix.
            const int at = int(QStringLiteral("sealed1:").size()) + 25; // inside the sealed text
            // An A becomes B and another character becomes A, so the text is sure to change. It
            // stays valid base64, which leaves the rejection to the seal and not to the decoding.
            stored[at] = stored.at(at) == 'A' ? 'B' : 'A';
        } else if (kind == "other key") {
            stored = Member::sealText("guid-5", "0123456789abcdef");
        } else if (kind == "not base64") {
            stored = "sealed1:***";
        }
        {
            // The block closes this store again, and flush() has to succeed before the next Member
            // is built, since that one reads the account from the store.
            SettingsStore store(GlobalConstant::myShareObjectName);
            store.setValue("gameinfo", QJsonObject{{"MemberSn", stored}, {"MemberID", "player"}});
            QVERIFY(store.flush());
        }
        Member restarted;
        QCOMPARE(restarted.MemberSn, guid);
        QCOMPARE(restarted.isLogin, !guid.isEmpty());
        // Saving again turns a GUID stored in clear into a sealed one. For the rejected rows the
        // account read back is empty.
        restarted.saveShareObject();
        const QString written = storedRecord().value("gameinfo").toObject().value("MemberSn").toString();
        QCOMPARE(Member::unsealText(written, restarted.getMemberInfoCode()), guid);
        // A string contains the empty string in every case, so the check makes sense only for the
        // rows that keep a GUID.
        if (!guid.isEmpty())
            QVERIFY(!storeText().contains(guid));
        // Puts the world's member back in the global before the restarted one goes out of scope.
        GlobalConstant::myMember = m;
    }

    // After every flow, good or failed, neither the error log nor the settings store holds
    // a password, a code, a token, the account GUID, a signature, a form body or the
    // storage address's query.
    void secretsNeverReachLogOrStore()
    {
        // The list grows from flow to flow, so a secret used early is still looked for after the
        // later ones.
        QStringList secrets;
        // Collects the secrets from the recorded requests and then searches both files for them. A
        // failed check inside a lambda marks the test as failed but leaves just the lambda, so the
        // flow's name in the message tells where it happened.
        auto check = [this, &secrets](const char *flow) {
            for (const auto &r : server().requests) {
                // Empty fields are passed over, because an empty string would be found in whatever
                // text is searched.
                for (const char *f : {"password", "phone_code", "validate_code", "token", "signature"})
                    if (!r.field(QLatin1String(f)).isEmpty())
                        secrets << r.field(QLatin1String(f));
                // A whole form body counts as a secret too, except for bodies of 8 bytes or fewer.
                if (r.method == "POST" && r.body.size() > 8)
                    secrets << QString::fromLatin1(r.body);
                // Queries that start with rand= are left out; the others, such as the storage
                // address's, are collected.
                if (!r.rawQuery.isEmpty() && !r.rawQuery.startsWith("rand="))
                    secrets << QString::fromLatin1(r.rawQuery);
            }
            // Tokens are taken from the server as well, which covers those handed out but not yet
            // sent back. The password is listed both plain and percent-encoded.
            secrets << server().issuedTokens << QStringLiteral("guid-secret") << QStringLiteral("Top$ecret+1")
                    << QStringLiteral("Top%24ecret%2B1");
            secrets.removeDuplicates();
            const QString log = m_world->errorLog();
            const QString store = storeText();
            QVERIFY(store.contains("gameinfo"));   // the store is read, not missed
            for (const QString &secret : std::as_const(secrets)) {
                QVERIFY2(!log.contains(secret), qPrintable(QStringLiteral("log after %1").arg(flow)));
                QVERIFY2(!store.contains(secret), qPrintable(QStringLiteral("store after %1").arg(flow)));
            }
        };
        // Runs one flow to its end whether it succeeds or fails. It waits for a callback or a
        // message, closes the messages and then insists on a callback, as the counter lives just
        // as long as this lambda.
        auto run = [](const std::function<void(Member::Callback, Member::Callback)> &call) {
            Calls calls;
            call(calls.onOk(), calls.onFail());
            QTRY_VERIFY(calls.done() || OnlineTestWorld::messageCount() > 0);
            while (OnlineTestWorld::messageCount() > 0)
                OnlineTestWorld::closeMessage();
            QTRY_VERIFY(calls.done());
        };
        server().addAccount("acc", "Top$ecret+1", "guid-secret");
        m->EquipmentSn = "dev-1";

        run([this](auto ok, auto fail) { m->getMemberLogin("acc", "Top$ecret+1", ok, fail); });
        check("password login");
        // The last argument limits the fault to one request, so the later logins get normal
        // answers again.
        server().misbehave("login.php", GameServerFixture::status(500, "text/html", "<html/>"), 1);
        run([this](auto ok, auto fail) { m->getMemberLogin("acc", "Top$ecret+1", ok, fail); });
        check("failed password login");
        run([this](auto ok, auto fail) { m->getMemberValidCode2Login("13800000000", ok, fail); });
        run([this](auto ok, auto fail) { m->getMemberLogin2Phone("13800000000", server().smsCode, ok, fail); });
        check("phone login");
        run([this](auto ok, auto fail) { m->getMemberRegister("fresh", "Top$ecret+1", "13800000000", "97531", ok, fail); });
        check("registration");
        // The registration has left another account logged in. This login brings back the one
        // whose GUID is on the list of secrets.
        run([this](auto ok, auto fail) { m->getMemberLogin("acc", "Top$ecret+1", ok, fail); });
        QCOMPARE(m->MemberSn, QStringLiteral("guid-secret"));
        run([this](auto ok, auto fail) { m->getToken(ok, fail); });
        run([this](auto ok, auto fail) { m->getGameSaveList(ok, fail); });
        check("slot list");
        const QString name = writeSave("Save.20261226093000.sqlite", saveBytes());
        run([this, name](auto ok, auto fail) { m->sendGameSave(1, name, "{}", GlobalConstant::VERSION, ok, fail); });
        check("upload");
        server().misbehave("oss", GameServerFixture::status(403, "application/xml", "<Error/>"), 1);
        run([this, name](auto ok, auto fail) { m->sendGameSave(2, name, "{}", GlobalConstant::VERSION, ok, fail); });
        // A failed upload sends its closing post-save after the caller has been told. Waiting for
        // it lets the check include that request's token and signature too.
        settle();
        check("failed upload");
        run([this](auto ok, auto fail) { m->getOssPostsave2(1, ok, fail); });
        check("slot reset");
        TestEnvironment::writeFile(Member::logFilePath(), "x\n");
        server().misbehave("log.save.php", GameServerFixture::status(500, "text/html", "<html/>"), 1);
        run([this](auto ok, auto fail) { m->sendLog(ok, fail); });
        check("failed log upload");
        run([this](auto ok, auto fail) { m->getMemberAccountAbandon(ok, fail); });
        check("account deletion");
        QVERIFY(!m->MemberSn.isEmpty());   // still logged in: the store kept it sealed
    }

private:
    // Makes the member logged in by setting its fields, without a login request, and then fetches
    // a token for guid-1. The request list is emptied at the end, so counts and first() in the
    // tests start with the request under test.
    void loginAndToken()
    {
        m->EquipmentSn = "dev-1";
        m->MemberID = "player";
        m->MemberSn = "guid-1";
        m->checkNormal();
        Calls t;
        m->getToken(t.onOk(), t.onFail());
        QTRY_VERIFY(t.done());
        QVERIFY(t.ok == 1);
        server().requests.clear();
    }

    // Builds 5016 bytes that would not survive being handled as text. As 7 and 256 have no common
    // factor, i * 7 runs through all 256 byte values; i = 37, for instance, gives 259 and so byte
    // 3.
    static QByteArray saveBytes()
    {
        QByteArray b("SQLite format 3");
        // The constructor stops at the end of the literal, so the zero byte of the header has to
        // be added by itself.
        b.append('\0');
        for (int i = 0; i < 5000; ++i)
            b.append(char(i * 7));
        return b;
    }

    // Returns the bare name and not the path, so the result can be handed straight to
    // sendGameSave().
    QString writeSave(const QString &name, const QByteArray &bytes)
    {
        TestEnvironment::writeFile(GlobalConstant::getSavePath(name), bytes);
        return name;
    }

    // Call this before checking that something did not happen. It uses a request object of its own
    // because one started through the member would drop the request being watched. The extra
    // exchange reaches the server too, so requests.last() no longer names the tested request
    // afterwards.
    void settle()
    {
        // A silent exchange that completes after the answers already on their way.
        bool done = false;
        // Both callbacks set the flag, as it matters only that the exchange has ended. They refer
        // to a local variable, so the method has to wait for one of them before it returns.
        new getNetData(server().origin() + "/api/new.game.log.php", {}, [&done](const QVariant &) { done = true; },
                       [&done](const QVariant &) { done = true; }, false);
        QTRY_VERIFY(done);
        QCoreApplication::processEvents();
    }

    // Owns the member that m points to, so m is valid only between init() and cleanup().
    std::unique_ptr<OnlineTestWorld> m_world;
    Member *m = nullptr;
    std::unique_ptr<Calls> c;
};

// Supplies main() and runs the class. The moc include after it is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_MemberRequests)
#include "tst_MemberRequests.moc"
