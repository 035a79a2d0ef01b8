#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

class GameTimer;
class TransferDeadline;
class QNetworkReply;

// One HTTP exchange with the game server or its object storage, ending in one success or
// one failure callback. A visible request (isNeed) shows the loading overlay while it runs
// and reports failures in a message window; a silent request only calls back.
//
// Rules every exchange follows:
// - only https addresses are requested (also after redirects);
// - any status outside 2xx is a transport error;
// - with isTimeOut the whole exchange is bounded (30 s unless given); without it a stall
//   time-out applies (no byte moved for 60 s) and an overall deadline (TransferDeadline:
//   a grace period plus the bytes at the least rate), both taking the time-out path;
// - a request that was disposed never calls back, also not through a message it had
//   already queued; only a visible request shows or closes the loading overlay;
// - a visible request never fails silently: a 2xx reply that is no JSON record (a PUT
//   aside: there an empty or other body means stored), a record whose result is no JSON
//   boolean, a refusal without a text, or a reply over MAX_REPLY_BYTES shows
//   "服务器返回数据有误，请稍后重试!"; a silent request then fails with an empty record.
class getNetData : public QObject
{
    Q_OBJECT
public:
    using Fields = QList<QPair<QString, QString>>;
    // The reply record (a QVariantMap), or an invalid QVariant for "nothing".
    using ReplyCallback = std::function<void(const QVariant &)>;

    struct Body
    {
        enum Kind { None, Form, Bytes };
        Body() : kind(None) {}
        Kind kind;
        Fields fields;
        QByteArray bytes;
        static Body form(const Fields &f) { Body b; b.kind = Form; b.fields = f; return b; }
        static Body raw(const QByteArray &d) { Body b; b.kind = Bytes; b.bytes = d; return b; }
    };

    static constexpr int TIMEROUT = 30;        // seconds
    static constexpr int STALL_TIMEOUT = 60;   // seconds without a byte moved
    static constexpr qint64 MAX_REPLY_BYTES = 4 * 1024 * 1024;   // a longer reply is a bad one
    enum Method { POST = 0, GET = 1, PUT = 2 };

    // Starts the exchange at once. headers: list of {name, value} maps, sent with a PUT only.
    explicit getNetData(const QString &url, const Body &body = Body(), ReplyCallback onSuccess = {},
                        ReplyCallback onFailure = {}, bool isNeed = true, int method = POST,
                        bool isTimeOut = true, int timeOutSeconds = 0,
                        const QVariantList &headers = QVariantList());
    ~getNetData() override;

    // Detaches from the exchange: nothing that arrives afterwards calls back. A second call
    // does nothing. The object deletes itself later.
    void Dispose();
    bool isDisposed() const { return m_disposed; }

    // The form body as sent: every name and value percent-encoded, joined by '&' and '='.
    static QByteArray encodeForm(const Fields &fields);
    // The server's verdict is a JSON boolean: only true is success, only true or false is a
    // verdict at all (a reply whose result is anything else is a bad reply).
    static bool isTrue(const QVariant &value);
    static bool isVerdict(const QVariant &value);
    // The address a POST goes to: url + "?rand=" + milliseconds of the game clock.
    static QString postAddress(const QString &url);

private:
    void start(const QString &url, const Body &body, int method, const QVariantList &headers);
    void onReplyFinished();
    void onTimeOut();
    void onBytesMoved(qint64 done);
    bool takeBody();
    void badReply(const QString &why);
    void transportError(const QString &why);
    void fail(bool withMessage, const QString &message, const QVariant &record);
    void succeed(const QVariant &record);
    void closeOverlay();
    void detachReply(bool abort);

    ReplyCallback m_onSuccess;
    ReplyCallback m_onFailure;
    bool m_isNeed = true;
    int m_method = POST;
    bool m_isTimeOut = true;
    int m_timeOut = TIMEROUT;
    bool m_disposed = false;
    bool m_finished = false;
    bool m_overlayShown = false;
    QString m_logAddress;
    QPointer<QNetworkReply> m_reply;
    GameTimer *m_timer = nullptr;
    TransferDeadline *m_deadline = nullptr; // without a time-out of its own
    qint64 m_sendBytes = 0;
    qint64 m_lastUp = -1;
    qint64 m_lastDown = -1;
    QByteArray m_body;
};
