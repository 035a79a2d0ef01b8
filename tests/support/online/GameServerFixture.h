#pragma once

#include "TestCertificates.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QVariantList>
#include <QVariantMap>

class QSslSocket;

// A local game server for the online tests, on 127.0.0.1 over TLS (certificates made by
// TestCertificates). It speaks every script of the game server and its object storage,
// checks signatures with the test constants, records each request, and misbehaves on
// purpose when told to.
class GameServerFixture : public QTcpServer
{
    Q_OBJECT
public:
    struct Request
    {
        QString method;
        QString path;                          // without the query
        QString script;                        // last path segment ("login.php", "slot1")
        QByteArray rawQuery;                   // as sent, without '?'
        QList<QPair<QString, QString>> query;  // decoded
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        QList<QPair<QString, QString>> form;   // decoded body of a form POST
        QByteArray rawForm() const { return body; }
        QString field(const QString &name) const;   // form or query value, "" when absent
        bool hasField(const QString &name) const;
        QStringList fieldNames() const;             // form names in order (query names for a PUT)
    };

    struct Misbehaviour
    {
        enum Kind {
            None,
            Hold,      // keep the request without answering until releaseHeld()
            Drop,      // close the connection without an answer
            Status,    // answer status with contentType and body
            Body,      // answer 200 with body as it is
            Redirect,  // answer 302 with Location: location
            Truncate,  // announce the full length, send half of the answer, close
            Stall,     // announce the full length, send half of the answer, then nothing
            DropKeys,  // answer normally without the reply keys in keys
            Reply,     // answer 200 with the JSON record reply
            Flood,     // answer 200 and stream floodBytes bytes, made as the socket drains
            Retype,    // answer normally with the keys of reply put over the record (an
                       // answer that is no JSON record becomes the record reply)
            Drip       // announce the whole length, then send one byte per dripByte()
        };
        Kind kind = None;
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QString location;
        QStringList keys;
        QVariantMap reply;
        qint64 floodBytes = 0;
        bool announce = true;      // Flood: with a Content-Length
    };

    struct Slot
    {
        int status = 0;            // 0 empty, 1 stored, 2 abnormal
        QString saveTime;
        QString extra;
        QByteArray data;
    };

    // Test signing constants and their names in the configuration file.
    static QString slotListConstant() { return QStringLiteral("tslot01"); }
    static QString preSaveConstant() { return QStringLiteral("tpres01"); }
    static QString logUploadConstant() { return QStringLiteral("tlogs01"); }
    static QString accountAbandonConstant() { return QStringLiteral("tabnd01"); }
    static QString postSaveConstant() { return QStringLiteral("tpost01"); }
    static QString channelCode() { return QStringLiteral("test-channel"); }

    explicit GameServerFixture(QObject *parent = nullptr);
    ~GameServerFixture() override;

    // Makes the certificates in dir and listens on 127.0.0.1 (any port).
    bool start(const QString &dir);
    QString error() const { return m_error; }
    QString origin() const;   // "https://127.0.0.1:<port>"
    // A plain-http listener beside it that answers every request with {"result":true} (and
    // a small body for downloads): what an insecure redirect would reach.
    QString plainOrigin() const;
    int plainRequests = 0;
    QString baseUrl() const;  // origin + "/api/"
    QList<QSslCertificate> caCertificates() const { return {m_certs.ca}; }
    // Serve the rogue certificate that no client trusts.
    void setUntrustedCertificate(bool on) { m_untrusted = on; }

    // Writes a configuration file for the game: the shipped one with this server's address
    // and the test constants. Returns its path.
    QString writeConfig(const QString &path) const;

    // Misbehaviour of one script ("login.php", "oss" for every storage address, or a
    // served file's path such as "/files/a.sqlite"); times < 0: until cleared.
    void misbehave(const QString &script, const Misbehaviour &m, int times = -1);
    void clearMisbehaviour() { m_misbehave.clear(); }
    static Misbehaviour hold() { Misbehaviour m; m.kind = Misbehaviour::Hold; return m; }
    static Misbehaviour drop() { Misbehaviour m; m.kind = Misbehaviour::Drop; return m; }
    static Misbehaviour status(int code, const QByteArray &contentType, const QByteArray &body)
    {
        Misbehaviour m; m.kind = Misbehaviour::Status; m.status = code; m.contentType = contentType; m.body = body; return m;
    }
    static Misbehaviour body(const QByteArray &b) { Misbehaviour m; m.kind = Misbehaviour::Body; m.body = b; return m; }
    static Misbehaviour redirect(const QString &to) { Misbehaviour m; m.kind = Misbehaviour::Redirect; m.location = to; return m; }
    static Misbehaviour dropKeys(const QStringList &k) { Misbehaviour m; m.kind = Misbehaviour::DropKeys; m.keys = k; return m; }
    static Misbehaviour reply(const QVariantMap &r) { Misbehaviour m; m.kind = Misbehaviour::Reply; m.reply = r; return m; }
    static Misbehaviour truncate() { Misbehaviour m; m.kind = Misbehaviour::Truncate; return m; }
    static Misbehaviour stall() { Misbehaviour m; m.kind = Misbehaviour::Stall; return m; }
    static Misbehaviour retype(const QVariantMap &r) { Misbehaviour m; m.kind = Misbehaviour::Retype; m.reply = r; return m; }
    static Misbehaviour drip() { Misbehaviour m; m.kind = Misbehaviour::Drip; return m; }
    // Answers being dripped, and one more byte of each (the last byte closes the answer).
    int drippingCount() const { return int(m_drips.size()); }
    void dripByte();
    static Misbehaviour flood(qint64 bytes, bool announce = true)
    {
        Misbehaviour m; m.kind = Misbehaviour::Flood; m.floodBytes = bytes; m.announce = announce; return m;
    }
    // Bytes a flood has put on the wire so far (all floods of this test).
    qint64 floodSent = 0;
    // The most a flood ever held in its socket's buffers at once.
    qint64 floodPeakBuffered = 0;

    // Forgets the requests, misbehaviours, held answers, accounts and stored slots.
    void reset();

    // Answers every held request normally (or drops them).
    int heldCount() const { return int(m_held.size()); }
    void releaseHeld();

    // Serves bytes at path (GET), e.g. "/files/save.sqlite"; without announceLength the
    // answer carries no Content-Length (the connection close ends it).
    void serveFile(const QString &path, const QByteArray &bytes, bool announceLength = true);

    QList<Request> requests;
    QList<Request> requestsTo(const QString &script) const;
    int countTo(const QString &script) const { return int(requestsTo(script).size()); }

    // Server state.
    void addAccount(const QString &email, const QString &password, const QString &guid);
    QString smsCode = QStringLiteral("246810");
    QString loginMessage;                        // msg of a successful login / registration
    QStringList issuedTokens;
    QMap<int, Slot> cloudSlots;
    QMap<int, QByteArray> pendingUploads;        // PUT received, post-save not yet
    QMap<int, QString> pendingExtra;
    QMap<int, qint64> pendingSize;               // pre-save received: the announced size
    QMap<QString, QString> tokenAccounts;        // the one account a token serves
    QMap<QString, qint64> lastCodeTime;          // game-clock time of a number's last code
    static constexpr qint64 CODE_INTERVAL = 60 * 1000;
    QVariantList storageHeaders;                 // http_headers of the pre-save reply
    QString storageUrlOverride;                  // full_url of the pre-save reply when set
    QByteArray lastLog;
    int tokenCounter = 0;
    int deviceCounter = 0;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Account { QString password; QString guid; QString phone; };
    void onReadyRead(QSslSocket *socket);
    void handle(QSslSocket *socket, const Request &req, bool releasing);
    void answer(QSslSocket *socket, int status, const QByteArray &contentType, const QByteArray &body,
                const QList<QPair<QByteArray, QByteArray>> &extraHeaders = {});
    void answerJson(QSslSocket *socket, const QVariantMap &record, const QStringList &dropKeys);
    QVariantMap script(const Request &req, int *status);
    // A token is good for the first account that uses it, and for that one only.
    bool tokenOk(const QString &token, const QString &account);
    bool preSaveSigned(const Request &req);
    void notePreSave(const Request &req);
    void pumpFlood(QSslSocket *socket);
    static QString sha1(const QString &text);

    QTcpServer m_plain;
    TestCertificates m_certs;
    bool m_untrusted = false;
    QString m_error;
    QHash<QSslSocket *, QByteArray> m_buffers;
    QMap<QString, QPair<Misbehaviour, int>> m_misbehave;
    QList<QPair<QPointer<QSslSocket>, Request>> m_held;
    QMap<QString, Account> m_accounts;
    QMap<QString, QPair<QByteArray, bool>> m_files;
    QHash<QSslSocket *, qint64> m_floodLeft;
    QList<QPair<QPointer<QSslSocket>, QByteArray>> m_drips; // the bytes still to drip
};
