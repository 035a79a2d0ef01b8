/*
 * Sends requests through getNetData to a local test server and checks what comes out: which
 * callback ran and how often, the record it got, the message and overlay on screen, and what the
 * server received. Most tests first tell the server how to misbehave, then send and wait in real
 * time for the network. Time-outs follow Clock instead, which moves only when a test advances it,
 * so a limit can be checked to the millisecond. A visible request that fails calls back only once
 * its message is closed, so those tests look at the message, close it, then count the callbacks.
 */
#include "Clock.h"
#include "GlobalConstant.h"
#include "OnlineTestWorld.h"
#include "TransferDeadline.h"
#include "getNetData.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QtTest>
#include <memory>

namespace {
// What the callbacks of one request left behind. They are counted rather than flagged, so a
// request that calls back twice, or both ways, shows up.
struct Outcome
{
    int successes = 0;
    int failures = 0;
    // Stays invalid until a callback passes a valid value, so isValid() tells a callback with a
    // record from one without.
    QVariant record;
    bool done() const { return successes + failures > 0; }
};

GameServerFixture &server() { return OnlineTestWorld::server(); }

// By default sends a visible POST without a body, under the standard time-out. The caller gets a
// QPointer because the request object deletes itself: the pointer turns null instead of dangling.
QPointer<getNetData> send(const std::shared_ptr<Outcome> &o, const QString &url,
                          const getNetData::Body &body = getNetData::Body(), bool isNeed = true,
                          int method = getNetData::POST, bool isTimeOut = true, int timeOut = 0,
                          const QVariantList &headers = {})
{
    // Both callbacks hold their own reference to the Outcome. A QTRY macro that fails returns from
    // the test at once, and an answer arriving after that still writes to a live object.
    return new getNetData(
        url, body,
        [o](const QVariant &r) { ++o->successes; o->record = r; },
        [o](const QVariant &r) { ++o->failures; o->record = r; },
        isNeed, method, isTimeOut, timeOut, headers);
}

// Gives the address of a server script, so "old.php" is asked for as /api/old.php. Tests that need
// another folder, such as /files or /oss, build on origin() instead.
QString api(const QString &script) { return server().baseUrl() + script; }
}

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// it is named after. Helpers must stay out of the slots section or they would run as tests.
class tst_getNetData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        // A failure here makes Qt Test skip all the tests, so none of them runs against a server
        // that did not start.
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }
    // Runs before each test and each data row. The tests read requests from index 0 and count
    // messages from zero, so they depend on a world of their own.
    void init() { m_world = std::make_unique<OnlineTestWorld>(); }
    void cleanup() { m_world.reset(); }

    // A transfer without a time-out may take the grace period plus its bytes at the least
    // rate: a large body gets the time it needs, a slow one still ends.
    void deadlineFollowsTheBytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("allowed");
        QTest::newRow("nothing") << qint64(0) << qint64(120000);
        // 81920 bytes at 16384 bytes a second take 5 s, which on top of the 120 s grace gives
        // 125000 ms.
        QTest::newRow("a small save") << qint64(16 * 1024 * 5) << qint64(125000);
        // 256 MiB at 16 KiB a second is 16384 s, so about four and a half hours are allowed.
        QTest::newRow("the largest download") << qint64(256) * 1024 * 1024 << qint64(120000 + 16384 * 1000);
        // The sum far exceeds the largest 32-bit int, so the result is capped there. Multiplying
        // the bytes by 1000 before dividing would already overflow 64 bits.
        QTest::newRow("past any file") << (qint64(1) << 62) << qint64(2147483647);
    }
    void deadlineFollowsTheBytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, allowed);
        QCOMPARE(TransferDeadline::allowedMs(bytes), allowed);
        // Only the formula is checked for the two large rows; the first two go on to run a real
        // deadline.
        if (allowed > 10 * 60 * 1000)
            return;
        TransferDeadline d;
        int expired = 0;
        connect(&d, &TransferDeadline::expired, this, [&expired] { ++expired; });
        // The deadline starts knowing of no bytes, so at first it stands at 120000 ms.
        d.start(0);
        Clock::instance().advance(60000);
        // The new limit still counts from start(), not from this call. For the small save it
        // becomes 125000 ms, of which 60000 are already used.
        d.expect(bytes);     // learnt on the way (an announced length)
        // If the smaller figure won, the small save would be left with 40960 bytes, or 122500 ms,
        // and would expire during the next advance, which stops at 124999.
        d.expect(bytes / 2); // a smaller figure changes nothing
        Clock::instance().advance(allowed - 60000 - 1);
        QCOMPARE(expired, 0);
        Clock::instance().advance(1);
        QCOMPARE(expired, 1);
    }

    void postAddsRandAndEncodesEveryField()
    {
        // The rand parameter is taken from the game clock, so setting the clock makes the query
        // predictable.
        Clock::instance().advance(1234);
        auto o = std::make_shared<Outcome>();
        // The values cover what form encoding can get wrong: a plus must become %2B, since a bare
        // one would be read back as a space; & and = would split the field; Chinese text goes out
        // as UTF-8 bytes; an empty value keeps its name.
        send(o, api("new.game.log.php"),
             getNetData::Body::form({{"story", "a+b c&d=e"}, {"name", QStringLiteral("观看")}, {"empty", ""}}));
        QTRY_VERIFY(o->done());
        QCOMPARE(o->successes, 1);
        QCOMPARE(server().requests.size(), 1);
        const auto req = server().requests.first();
        QCOMPARE(req.method, QStringLiteral("POST"));
        QCOMPARE(req.path, QStringLiteral("/api/new.game.log.php"));
        QCOMPARE(req.rawQuery, QByteArray("rand=1234"));
        QCOMPARE(req.body, QByteArray("story=a%2Bb%20c%26d%3De&name=%E8%A7%82%E7%9C%8B&empty="));
        QVERIFY(req.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
        // Decodes the field on the server side as well, to show that the encoded text leads back
        // to the original.
        QCOMPARE(req.field("story"), QStringLiteral("a+b c&d=e"));
    }

    void getAndPutKeepTheAddress()
    {
        server().serveFile("/files/x.json", R"({"result":true})");
        auto g = std::make_shared<Outcome>();
        send(g, server().origin() + "/files/x.json?k=1", {}, false, getNetData::GET);
        // The GET has to finish before the PUT is sent, because the checks below tell the two
        // apart by their place in the request list.
        QTRY_VERIFY(g->done());
        auto p = std::make_shared<Outcome>();
        send(p, server().origin() + "/oss/slot2?sig=abc", getNetData::Body::raw("bytes"), false, getNetData::PUT,
             true, 0, {QVariantMap{{"name", "Content-Type"}, {"value", "application/octet-stream"}}});
        QTRY_VERIFY(p->done());
        QCOMPARE(g->successes, 1);
        QCOMPARE(p->successes, 1);
        // Unlike a POST, a GET gets no rand, and the PUT below gets none either: a signed address
        // has to arrive exactly as it was given.
        QCOMPARE(server().requests.at(0).rawQuery, QByteArray("k=1"));
        QCOMPARE(server().requests.at(1).method, QStringLiteral("PUT"));
        QCOMPARE(server().requests.at(1).rawQuery, QByteArray("sig=abc"));
        QCOMPARE(server().requests.at(1).body, QByteArray("bytes"));
    }

    // Each row is a reply body with the request it answers and the expected verdict. withRecord
    // says whether the callback gets a valid value; an empty map is valid too, so it counts as a
    // record.
    void replyIsJudged_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("isNeed");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");   // null: no message
        QTest::addColumn<bool>("withRecord");

        const int POST = getNetData::POST, GET = getNetData::GET, PUT = getNetData::PUT;
        const QString bad = QStringLiteral("服务器返回数据有误，请稍后重试!");
        QTest::newRow("true") << QByteArray(R"({"result":true,"k":1})") << POST << true << true << QString() << true;
        // A result that is no JSON boolean is a bad reply, whatever it looks like; a silent
        // request gets an empty record.
        QTest::newRow("number") << QByteArray(R"({"result":2})") << POST << true << false << bad << false;
        QTest::newRow("one") << QByteArray(R"({"result":1,"guid":"g"})") << POST << true << false << bad << false;
        QTest::newRow("text") << QByteArray(R"({"result":"ok"})") << POST << true << false << bad << false;
        QTest::newRow("false as a text") << QByteArray(R"({"result":"false"})") << POST << true << false << bad << false;
        QTest::newRow("true as a text") << QByteArray(R"({"result":"true"})") << POST << true << false << bad << false;
        QTest::newRow("list") << QByteArray(R"({"result":[]})") << POST << true << false << bad << false;
        QTest::newRow("record") << QByteArray(R"({"result":{}})") << POST << true << false << bad << false;
        QTest::newRow("null") << QByteArray(R"({"result":null,"msg":"x"})") << POST << true << false << bad << false;
        QTest::newRow("zero") << QByteArray(R"({"result":0})") << POST << true << false << bad << false;
        QTest::newRow("empty text") << QByteArray(R"({"result":""})") << POST << true << false << bad << false;
        QTest::newRow("absent") << QByteArray(R"({"k":1})") << POST << true << false << bad << false;
        // The msg is used only when result is a real false. Without a result the general text is
        // shown, not this one.
        QTest::newRow("absent with a msg") << QByteArray(R"({"msg":"看我"})") << POST << true << false << bad << false;
        QTest::newRow("silent false as a text") << QByteArray(R"({"result":"false","msg":"x"})") << POST << false
                                                << false << QString() << true;
        QTest::newRow("put list") << QByteArray(R"({"result":[1]})") << PUT << true << false << bad << false;
        // The visible request shows the msg itself and then fails without a record. The silent
        // refusal below shows nothing, so its callback gets the record and can read the msg there.
        QTest::newRow("refusal with msg") << QByteArray(R"({"result":false,"msg":"余额不足"})") << POST << true
                                          << false << QStringLiteral("余额不足") << false;
        QTest::newRow("refusal with empty msg") << QByteArray(R"({"result":false,"msg":""})") << POST << true
                                                << false << bad << false;
        // A null or empty msg would leave the message box blank, so the general text takes its
        // place.
        QTest::newRow("refusal with null msg") << QByteArray(R"({"result":false,"msg":null})") << POST << true
                                               << false << bad << false;
        // A msg that is not text is still shown, turned into text.
        QTest::newRow("refusal with numeric msg") << QByteArray(R"({"result":false,"msg":42})") << POST << true
                                                  << false << QStringLiteral("42") << false;
        QTest::newRow("silent refusal with msg") << QByteArray(R"({"result":false,"msg":"x"})") << POST << false
                                                 << false << QString() << true;
        QTest::newRow("silent refusal without msg") << QByteArray(R"({"result":false})") << POST << false
                                                    << false << QString() << true;
        // A 2xx answer that is no JSON record is a bad reply for POST and GET.
        QTest::newRow("not json") << QByteArray("<html>oops</html>") << POST << true << false << bad << false;
        QTest::newRow("json array") << QByteArray("[1,2]") << POST << true << false << bad << false;
        QTest::newRow("empty") << QByteArray() << POST << true << false << bad << false;
        QTest::newRow("get not json") << QByteArray("plain") << GET << true << false << bad << false;
        QTest::newRow("silent not json") << QByteArray("<html>oops</html>") << POST << false << false << QString()
                                         << false;
        // Storage may answer a PUT with nothing or with XML, so a body that is no JSON record
        // counts as success, but passes no record on. A JSON record is still judged by its result,
        // as the "put list" and "put refusal" rows show.
        QTest::newRow("put empty") << QByteArray() << PUT << true << true << QString() << false;
        QTest::newRow("put xml") << QByteArray("<ok/>") << PUT << true << true << QString() << false;
        QTest::newRow("put refusal") << QByteArray(R"({"result":false})") << PUT << true << false << bad << false;
    }
    void replyIsJudged()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, method);
        QFETCH(bool, isNeed);
        QFETCH(bool, success);
        QFETCH(QString, message);
        QFETCH(bool, withRecord);
        server().misbehave("judge.php", GameServerFixture::body(body));
        auto o = std::make_shared<Outcome>();
        // A PUT gets a one-byte raw body, the other methods an empty one. The server's canned
        // reply does not depend on it.
        send(o, api("judge.php"), method == getNetData::PUT ? getNetData::Body::raw("x") : getNetData::Body(),
             isNeed, method);
        // A null message means the callback comes straight from the reply. Otherwise it waits for
        // the message to close, and runs inside closeMessage(), so the counts below need no
        // further waiting.
        if (message.isNull()) {
            QTRY_VERIFY(o->done());
            QCOMPARE(OnlineTestWorld::messageCount(), 0);
        } else {
            QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
            QCOMPARE(OnlineTestWorld::messageText(), message);
            QVERIFY(!o->done());   // only when the message closes
            OnlineTestWorld::closeMessage();
        }
        QCOMPARE(o->successes, success ? 1 : 0);
        QCOMPARE(o->failures, success ? 0 : 1);
        QCOMPARE(o->record.isValid(), withRecord);
        QVERIFY(!OnlineTestWorld::overlayShown());
    }

    // Every failed exchange, whatever its cause, is a transport error.
    void transportErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isNeed");
        // Each cause is tried with a visible and a silent request: the first must show the network
        // message, the second must fail without one. Neither may pass a record.
        for (bool need : {true, false}) {
            const char *v = need ? " visible" : " silent";
            QTest::newRow(QByteArray("403 xml").append(v)) << "403" << need;
            QTest::newRow(QByteArray("500 html").append(v)) << "500" << need;
            QTest::newRow(QByteArray("dropped").append(v)) << "drop" << need;
            QTest::newRow(QByteArray("redirect http").append(v)) << "http" << need;
            QTest::newRow(QByteArray("redirect file").append(v)) << "file" << need;
            QTest::newRow(QByteArray("untrusted certificate").append(v)) << "cert" << need;
            QTest::newRow(QByteArray("plain http address").append(v)) << "address" << need;
        }
    }
    void transportErrors()
    {
        QFETCH(QString, kind);
        QFETCH(bool, isNeed);
        QString url = api("token.get.php");
        if (kind == "403")
            server().misbehave("token.get.php", GameServerFixture::status(403, "application/xml",
                               R"({"result":true}<Error><Code>AccessDenied</Code></Error>)"));
        else if (kind == "500")
            server().misbehave("token.get.php", GameServerFixture::status(500, "text/html", R"({"result":true})"));
        else if (kind == "drop")
            server().misbehave("token.get.php", GameServerFixture::drop());
        else if (kind == "http")
            server().misbehave("token.get.php", GameServerFixture::redirect(server().plainOrigin() + "/api/token.get.php"));
        else if (kind == "file")
            server().misbehave("token.get.php", GameServerFixture::redirect("file:///etc/hostname"));
        else if (kind == "cert")
            server().setUntrustedCertificate(true);
        else if (kind == "address")
            url = server().plainOrigin() + "/api/token.get.php";

        auto o = std::make_shared<Outcome>();
        send(o, url, {}, isNeed);
        // The overlay goes up while the request is being constructed, so it can be checked at
        // once. A plain http address is turned down before that point and never raises it.
        QCOMPARE(OnlineTestWorld::overlayShown(), isNeed && kind != "address");
        if (isNeed) {
            QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
            QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("网络有问题，请检查！"));
            QVERIFY(!o->done());
            OnlineTestWorld::closeMessage();
        } else {
            QTRY_VERIFY(o->done());
            QCOMPARE(OnlineTestWorld::messageCount(), 0);
        }
        QCOMPARE(o->failures, 1);
        QCOMPARE(o->successes, 0);
        QVERIFY(!o->record.isValid());
        QVERIFY(!OnlineTestWorld::overlayShown());
        if (kind == "http" || kind == "file")
            QCOMPARE(server().requests.size(), 1);   // nothing followed the redirect
        if (kind == "address")
            QCOMPARE(server().requests.size(), 0);
        // Holds for all the kinds: the plain http port is not contacted, neither through a
        // redirect nor through the address itself.
        QCOMPARE(server().plainRequests, 0);
    }

    void redirectToHttpsIsFollowed()
    {
        server().misbehave("old.php", GameServerFixture::redirect(server().origin() + "/api/token.get.php"));
        auto o = std::make_shared<Outcome>();
        send(o, api("old.php"), {}, false);
        QTRY_VERIFY(o->done());
        QCOMPARE(o->successes, 1);
        // old.php answers only with the redirect, so the token proves that the second address was
        // asked. It is the first one this world's server gave out.
        QCOMPARE(o->record.toMap().value("token").toString(), QStringLiteral("tok-1"));
    }

    void timeOutRunsOnTheGameClock_data()
    {
        QTest::addColumn<bool>("isTimeOut");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("boundMs");
        // A time-out of zero or less means the default of 30 s; only a positive number is taken as
        // seconds.
        QTest::newRow("default 30 s") << true << 0 << 30000;
        QTest::newRow("given 5 s") << true << 5 << 5000;
        QTest::newRow("negative gives 30 s") << true << -3 << 30000;
        // With the time-out off, a transfer still may not stall for ever: 60 s without progress
        // end it.
        QTest::newRow("no time-out: 60 s stall") << false << 0 << 60000;
    }
    void timeOutRunsOnTheGameClock()
    {
        QFETCH(bool, isTimeOut);
        QFETCH(int, seconds);
        QFETCH(int, boundMs);
        server().misbehave("token.get.php", GameServerFixture::hold());
        auto o = std::make_shared<Outcome>();
        send(o, api("token.get.php"), {}, true, getNetData::POST, isTimeOut, seconds);
        // Waits in real time until the server holds the request. Only then is the game clock
        // moved, so the bound passes while the answer is truly outstanding.
        QTRY_COMPARE(server().heldCount(), 1);
        // Stops one millisecond short, at 29999 for the default, where nothing may have happened
        // yet. The single step that follows reaches the bound.
        Clock::instance().advance(boundMs - 1);
        QCOMPARE(OnlineTestWorld::messageCount(), 0);
        QVERIFY(OnlineTestWorld::overlayShown());
        Clock::instance().advance(1);
        // The time-out fires inside advance(), so the message is already there and no waiting is
        // needed.
        QCOMPARE(OnlineTestWorld::messageCount(), 1);
        QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("网络超时，请稍后重试"));
        // The overlay comes down when the message appears, not when it is closed; the callback
        // still waits for the closing.
        QVERIFY(!OnlineTestWorld::overlayShown());
        QVERIFY(!o->done());
        OnlineTestWorld::closeMessage();
        QCOMPARE(o->failures, 1);
        // The late reply changes nothing.
        server().releaseHeld();
        settleNetwork();
        QCOMPARE(o->successes, 0);
        QCOMPARE(o->failures, 1);
    }

    void silentTimeOutFailsAtOnce()
    {
        server().misbehave("token.get.php", GameServerFixture::hold());
        auto o = std::make_shared<Outcome>();
        send(o, api("token.get.php"), {}, false);
        QTRY_COMPARE(server().heldCount(), 1);
        QVERIFY(!OnlineTestWorld::overlayShown());
        // With no message to wait for, the failure callback runs inside this call.
        Clock::instance().advance(30000);
        QCOMPARE(o->failures, 1);
        QCOMPARE(OnlineTestWorld::messageCount(), 0);
    }

    void disposedRequestNeverCallsBack()
    {
        server().misbehave("token.get.php", GameServerFixture::hold());
        auto o = std::make_shared<Outcome>();
        QPointer<getNetData> r = send(o, api("token.get.php"));
        QTRY_COMPARE(server().heldCount(), 1);
        QVERIFY(OnlineTestWorld::overlayShown());
        // Disposing twice must do no harm. The object outlives the first call, so the pointer is
        // still good for the second.
        r->Dispose();
        r->Dispose();
        QVERIFY(!OnlineTestWorld::overlayShown());   // a dropped request leaves no overlay up
        server().releaseHeld();
        settleNetwork();
        // Goes past the default 30 s as well, to show that the time-out was dropped along with the
        // reply.
        Clock::instance().advance(60000);
        QVERIFY(!o->done());
        // The object is deleted some time after Dispose(), so this check waits for it.
        QTRY_VERIFY(r.isNull());
    }

    void disposedRequestIgnoresItsQueuedMessage()
    {
        server().misbehave("judge.php", GameServerFixture::reply({{"result", false}, {"msg", "已被占用"}}));
        auto o = std::make_shared<Outcome>();
        QPointer<getNetData> r = send(o, api("judge.php"));
        QTRY_COMPARE(OnlineTestWorld::messageCount(), 1);
        // The request stays alive while its message is open, because its callback is still owed.
        // Disposing it now must cancel that callback, though the message itself stays until it is
        // closed.
        QVERIFY(r);
        r->Dispose();
        OnlineTestWorld::closeMessage();
        QVERIFY(!o->done());
    }

    void silentRequestLeavesOthersOverlay()
    {
        // The overlay is shared by the whole program. This text belongs to another task, and a
        // silent request may neither replace it nor take it down when it ends.
        GlobalConstant::setLoadingText("正在保存");
        auto o = std::make_shared<Outcome>();
        send(o, api("token.get.php"), {}, false);
        QTRY_VERIFY(o->done());
        QCOMPARE(OnlineTestWorld::overlayText(), QStringLiteral("正在保存"));
    }

    void visibleRequestShowsOverlayUntilItEnds()
    {
        server().misbehave("token.get.php", GameServerFixture::hold());
        auto o = std::make_shared<Outcome>();
        send(o, api("token.get.php"));
        // Checked before the event loop has run, so the overlay is up from the moment the request
        // is made.
        QCOMPARE(OnlineTestWorld::overlayText(), QStringLiteral("传输中，请勿关闭"));
        QTRY_COMPARE(server().heldCount(), 1);
        server().releaseHeld();
        QTRY_VERIFY(o->done());
        QCOMPARE(o->successes, 1);
        QVERIFY(!OnlineTestWorld::overlayShown());
    }

    void putHeadersCannotOverrideFraming()
    {
        // Only the first two entries may be sent. Host, length and transfer encoding belong to the
        // network layer in whatever case they are written; an entry lacking a name or a value is
        // skipped, and so is one with a line break in its value.
        const QVariantList headers = {
            QVariantMap{{"name", "x-oss-meta-a"}, {"value", "1"}},
            QVariantMap{{"name", "Content-Type"}, {"value", "application/octet-stream"}},
            QVariantMap{{"name", "Host"}, {"value", "evil.example"}},
            QVariantMap{{"name", "content-length"}, {"value", "1"}},
            QVariantMap{{"name", "Transfer-Encoding"}, {"value", "chunked"}},
            QVariantMap{{"name", "x-no-value"}},
            QVariantMap{{"value", "no-name"}},
            QVariantMap{{"name", "x-split"}, {"value", "1\r\nX-Injected: 1"}},
        };
        auto o = std::make_shared<Outcome>();
        send(o, server().origin() + "/oss/slot1", getNetData::Body::raw("0123456789"), true, getNetData::PUT, false, 0,
             headers);
        QTRY_VERIFY(o->done());
        QCOMPARE(o->successes, 1);
        const auto req = server().requests.first();
        QCOMPARE(req.headers.value("x-oss-meta-a"), QByteArray("1"));
        QCOMPARE(req.headers.value("host"), QStringLiteral("127.0.0.1:%1").arg(server().serverPort()).toLatin1());
        // The body has 10 bytes. With the listed length of 1 the server would take only the first
        // byte as the body.
        QCOMPARE(req.headers.value("content-length"), QByteArray("10"));
        QVERIFY(!req.headers.contains("transfer-encoding"));
        QVERIFY(!req.headers.contains("x-no-value"));
        // The entry with the line break is dropped whole, not cut at the break, so neither its own
        // name nor the one after the break arrives.
        QVERIFY(!req.headers.contains("x-split"));
        QVERIFY(!req.headers.contains("x-injected"));
        QCOMPARE(req.body, QByteArray("0123456789"));
    }

    void emptyAddressDoesNothing()
    {
        auto o = std::make_shared<Outcome>();
        QPointer<getNetData> r = send(o, QString());
        // An empty address ends the request during construction: no overlay, no message, and not
        // even the failure callback. A caller waiting for an answer would wait in vain.
        QVERIFY(!OnlineTestWorld::overlayShown());
        QVERIFY(r->isDisposed());
        // Runs past the time-outs, in case one had been started before the request ended.
        Clock::instance().advance(60000);
        QCoreApplication::processEvents();
        QVERIFY(!o->done());
        QCOMPARE(server().requests.size(), 0);
    }

    // A reply over the bound is a bad reply, announced or not, and is never held whole:
    // the client stops reading it soon after the bound.
    void hugeReplyIsABadReply_data()
    {
        QTest::addColumn<bool>("announce");
        QTest::addColumn<bool>("isNeed");
        QTest::newRow("announced, visible") << true << true;
        QTest::newRow("streamed, visible") << false << true;
        QTest::newRow("streamed, silent") << false << false;
    }
    void hugeReplyIsABadReply()
    {
        QFETCH(bool, announce);
        QFETCH(bool, isNeed);
        // 64 MiB, far more than the client may read, so the count of bytes sent shows whether it
        // stopped early.
        const qint64 flood = 64LL * 1024 * 1024;
        server().misbehave("progress.list.php", GameServerFixture::flood(flood, announce));
        auto o = std::make_shared<Outcome>();
        send(o, api("progress.list.php"), {}, isNeed);
        if (isNeed) {
            // The client first has to receive data up to its bound, so this wait is longer than
            // the usual one.
            QTRY_COMPARE_WITH_TIMEOUT(OnlineTestWorld::messageCount(), 1, 20000);
            QCOMPARE(OnlineTestWorld::messageText(), QStringLiteral("服务器返回数据有误，请稍后重试!"));
            QVERIFY(!o->done());
            OnlineTestWorld::closeMessage();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(o->done(), 20000);
            QCOMPARE(OnlineTestWorld::messageCount(), 0);
        }
        QCOMPARE(o->failures, 1);
        QCOMPARE(o->successes, 0);
        QVERIFY(!OnlineTestWorld::overlayShown());
        // Stopped near the bound, long before the flood's end.
        QVERIFY2(server().floodSent < 4 * getNetData::MAX_REPLY_BYTES, qPrintable(QString::number(server().floodSent)));
        // Shows that the server made the data as the socket drained. Had it queued the whole flood
        // at once, the count of bytes sent would say little about when the client stopped.
        QVERIFY(server().floodPeakBuffered < 1024 * 1024);
        QVERIFY(m_world->errorLog().contains("over the bound"));
    }

    void replyJustUnderTheBoundIsRead()
    {
        QByteArray body = QByteArrayLiteral("{\"result\":true,\"pad\":\"");
        // The start is 22 bytes and the closing quote and brace are 2, so the padding is the bound
        // less 24 and the whole text comes to exactly the bound.
        body += QByteArray(getNetData::MAX_REPLY_BYTES - body.size() - 2, 'x');
        body += "\"}";
        QCOMPARE(body.size(), getNetData::MAX_REPLY_BYTES);
        server().misbehave("judge.php", GameServerFixture::reply(QJsonDocument::fromJson(body).object().toVariantMap()));
        auto o = std::make_shared<Outcome>();
        send(o, api("judge.php"), {}, true);
        QTRY_VERIFY_WITH_TIMEOUT(o->done(), 20000);
        QCOMPARE(o->successes, 1);
    }

    void secretsStayOutOfTheLog()
    {
        server().misbehave("log.save.php", GameServerFixture::status(500, "text/html", "<html>err</html>"));
        auto o = std::make_shared<Outcome>();
        // A PUT keeps its address unchanged, so the account and token are truly part of the
        // request. The 500 makes it fail, which puts a line in the log: the script's name has to
        // be there, the query's values must not.
        send(o, api("log.save.php") + "?account=SN-SECRET&token=TOKEN-SECRET", getNetData::Body::raw("x"), false,
             getNetData::PUT);
        QTRY_VERIFY(o->done());
        const QString log = m_world->errorLog();
        QVERIFY(log.contains("log.save.php"));
        QVERIFY(!log.contains("SN-SECRET"));
        QVERIFY(!log.contains("TOKEN-SECRET"));
    }

private:
    // Lets answers already on their way arrive: a fresh exchange to the server completes
    // after them.
    void settleNetwork()
    {
        // The probe is silent, so it leaves messages and overlay as the test had them. The server
        // does record it as a request, so count requests before calling this, not after.
        auto probe = std::make_shared<Outcome>();
        new getNetData(server().origin() + "/api/new.game.log.php", {},
                       [probe](const QVariant &) { ++probe->successes; },
                       [probe](const QVariant &) { ++probe->failures; }, false);
        QTRY_VERIFY(probe->done());
        // Delivers what the last answers have queued, so a late callback would have run before the
        // test goes on to check for it.
        QCoreApplication::processEvents();
    }

    // Most helpers are static, so the tests use this object mainly through its lifetime; only the
    // error log is read from it directly.
    std::unique_ptr<OnlineTestWorld> m_world;
};

QTEST_MAIN(tst_getNetData)
#include "tst_getNetData.moc"
