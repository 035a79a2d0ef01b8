// The local test server acts as our game server must (docs/server.md): these tests pin
// the rules the client's tests rely on.
#include "Clock.h"
#include "OnlineTestWorld.h"
#include "getNetData.h"

#include <QCryptographicHash>
#include <QtTest>
#include <memory>

namespace {
GameServerFixture &server() { return OnlineTestWorld::server(); }

QString sha1(const QString &s)
{
    return QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha1).toHex());
}

struct Answer
{
    bool done = false;
    bool ok = false;
    QVariantMap record;
};

// One silent exchange, waited for; the record of the answer (also of a refusal).
Answer exchange(const QString &url, const getNetData::Body &body, int method = getNetData::POST,
                const QVariantList &headers = {})
{
    auto a = std::make_shared<Answer>();
    new getNetData(url, body,
                   [a](const QVariant &r) { a->done = true; a->ok = true; a->record = r.toMap(); },
                   [a](const QVariant &r) { a->done = true; a->record = r.toMap(); }, false, method, true, 0,
                   headers);
    if (!QTest::qWaitFor([a] { return a->done; }, 10000))
        qWarning("no answer within 10 s");
    return *a;
}

Answer post(const QString &script, const getNetData::Fields &fields)
{
    return exchange(server().baseUrl() + script, getNetData::Body::form(fields));
}

QString token()
{
    return post("token.get.php", {}).record.value("token").toString();
}
}

class tst_ServerRules : public QObject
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

    // A post-save stores only a PUT of the size its pre-save announced, else refuses and
    // leaves the slot's earlier save; without a pending upload it resets the slot; unsigned
    // or with another account's token it does nothing.
    void postSaveCommitsOnlyACompleteUpload_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("slotAfter");   // empty: the slot is empty
        QTest::addColumn<bool>("accepted");
        QTest::newRow("complete upload") << "complete" << QByteArray("new save!!") << true;
        QTest::newRow("shorter upload") << "short" << QByteArray("earlier") << false;
        QTest::newRow("longer upload") << "long" << QByteArray("earlier") << false;
        QTest::newRow("no upload") << "noput" << QByteArray("earlier") << false;
        QTest::newRow("no pre-save: reset") << "reset" << QByteArray() << true;
        QTest::newRow("unsigned post-save") << "unsigned" << QByteArray("earlier") << false;
        QTest::newRow("another account's token") << "foreign" << QByteArray("earlier") << false;
    }
    void postSaveCommitsOnlyACompleteUpload()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, slotAfter);
        QFETCH(bool, accepted);
        server().cloudSlots[2] = {1, "2026-12-01 08:00:00", "{}", "earlier"};
        const QString tok = token();
        const QString account = "guid-1";
        const QByteArray save = "new save!!";
        if (how != "reset" && how != "foreign") {
            const Answer pre = post("progress.oss.presave.php",
                {{"account", account}, {"device", "dev-1"}, {"token", tok}, {"version", "1"}, {"slot", "2"},
                 {"extra", "{}"}, {"size", QString::number(save.size())},
                 {"signature", sha1(tok + account + "dev-1" + "2" + GameServerFixture::preSaveConstant())}});
            QVERIFY(pre.ok);
            const QString url = pre.record.value("full_url").toString();
            const QByteArray body = how == "short" ? save.left(4) : how == "long" ? save + "++" : save;
            if (how != "noput")
                QVERIFY(exchange(url, getNetData::Body::raw(body), getNetData::PUT,
                                 pre.record.value("http_headers").toList()).ok);
        }
        if (how == "foreign")
            QVERIFY(post("progress.list.php", {{"account", "guid-2"}, {"token", tok},
                         {"signature", sha1(tok + "guid-2" + GameServerFixture::slotListConstant())}}).ok);
        getNetData::Fields fields = {{"account", account}, {"slot", "2"}, {"token", tok}};
        if (how != "unsigned")
            fields.append({"signature", sha1(tok + account + "2" + GameServerFixture::postSaveConstant())});
        const Answer postSave = post("progress.oss.postsave.php", fields);
        QCOMPARE(postSave.ok, accepted);
        QCOMPARE(server().cloudSlots.value(2).data, slotAfter);
        QCOMPARE(server().cloudSlots.value(2).status, slotAfter.isEmpty() ? 0 : 1);
        // An upload is closed by its post-save either way: the next one starts afresh.
        if (how != "unsigned" && how != "foreign")
            QVERIFY(server().pendingSize.isEmpty());
    }

    void tokenServesOneAccount()
    {
        const QString tok = token();
        auto list = [&tok](const QString &account) {
            return post("progress.list.php", {{"account", account}, {"token", tok},
                        {"signature", sha1(tok + account + GameServerFixture::slotListConstant())}});
        };
        QVERIFY(list("guid-1").ok);
        QVERIFY(list("guid-1").ok);
        const Answer other = list("guid-2");
        QVERIFY(!other.ok);
        QCOMPARE(other.record.value("msg").toString(), QStringLiteral("签名错误"));
        QVERIFY(list("guid-1").ok);
    }

    void oneCodeAMinutePerNumber()
    {
        auto ask = [](const QString &phone) {
            return post("phone.validate.send.php", {{"phone", phone}, {"type", "login"}}).ok;
        };
        QVERIFY(ask("13800000000"));
        Clock::instance().advance(GameServerFixture::CODE_INTERVAL - 1);
        QVERIFY(!ask("13800000000"));
        QVERIFY(ask("13900000000"));   // another number has its own minute
        Clock::instance().advance(1);
        QVERIFY(ask("13800000000"));
        QVERIFY(!ask("13800000000"));
    }

    // A flood is made as the socket drains: the server never holds it.
    void floodIsStreamed()
    {
        const qint64 bytes = 3 * 1024 * 1024;
        server().misbehave("/files/flood", GameServerFixture::flood(bytes, false));
        server().serveFile("/files/flood", QByteArray());
        // Under the reply bound, so the client reads all of it.
        const Answer a = exchange(server().origin() + "/files/flood", {}, getNetData::GET);
        QVERIFY(a.done);
        QCOMPARE(server().floodSent, bytes);
        QVERIFY(server().floodPeakBuffered < 1024 * 1024);
    }

private:
    std::unique_ptr<OnlineTestWorld> m_world;
};

QTEST_MAIN(tst_ServerRules)
#include "tst_ServerRules.moc"
