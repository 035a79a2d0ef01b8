/*
 * Runs one HTTP exchange from construction to a single callback and then deletes itself. start()
 * sets up the timers, sends the request and wires the reply's signals; the body gathers in m_body
 * until onReplyFinished() judges transport, status and JSON in that order. Outcomes meet in
 * succeed() or fail(), which set m_finished, while Dispose() sets m_disposed; the handlers test
 * these flags so that a late signal cannot report a second outcome. Letting go of the reply goes
 * through detachReply(), which cuts its signals to this object before a possible abort.
 */
#include "getNetData.h"

#include "Clock.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "NetworkAccess.h"
#include "TransferDeadline.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace {
const QString kNetworkError = QStringLiteral("网络有问题，请检查！");
const QString kTimeOut = QStringLiteral("网络超时，请稍后重试");
const QString kLoading = QStringLiteral("传输中，请勿关闭");
const QString kBadReply = QStringLiteral("服务器返回数据有误，请稍后重试!");
}

// A method value other than GET or PUT runs as a POST, and a time-out of zero or less becomes
// TIMEROUT. An empty url ends in Dispose() before a request exists, so neither callback runs.
getNetData::getNetData(const QString &url, const Body &body, ReplyCallback onSuccess,
                       ReplyCallback onFailure, bool isNeed, int method, bool isTimeOut,
                       int timeOutSeconds, const QVariantList &headers)
    : m_onSuccess(std::move(onSuccess)),
      m_onFailure(std::move(onFailure)),
      m_isNeed(isNeed),
      m_method(method == GET || method == PUT ? method : POST),
      m_isTimeOut(isTimeOut),
      m_timeOut(timeOutSeconds > 0 ? timeOutSeconds : TIMEROUT)
{
    GlobalConstant::gc();
    if (url.isEmpty()) {
        Dispose();
        return;
    }
    start(url, body, m_method, headers);
}

// Deleting the object leaves the transfer running: the reply has its own finished-to-deleteLater
// connection and frees itself.
getNetData::~getNetData()
{
    detachReply(false);
}

QByteArray getNetData::encodeForm(const Fields &fields)
{
    QByteArray out;
    for (const auto &f : fields) {
        if (!out.isEmpty())
            out += '&';
        out += NetworkAccess::encodeValue(f.first) + '=' + NetworkAccess::encodeValue(f.second);
    }
    return out;
}

// The type test comes first because QVariant::toBool() would also turn the number 1 or the text
// "true" into true.
bool getNetData::isTrue(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool && value.toBool();
}

bool getNetData::isVerdict(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool;
}

// An address that already has a query gets the stamp as a further parameter: "a?x=1" becomes
// "a?x=1&rand=...", while "a" becomes "a?rand=...".
QString getNetData::postAddress(const QString &url)
{
    const QChar sep = url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return url + sep + QStringLiteral("rand=") + QString::number(Clock::instance().now());
}

// Creates the timers first but starts them last, once the reply is wired. On the refused-address
// path they exist but stay idle, and no overlay has been opened yet.
void getNetData::start(const QString &url, const Body &body, int method, const QVariantList &headers)
{
    const QString address = method == POST ? postAddress(url) : url;
    const QUrl target(address, QUrl::StrictMode);
    m_logAddress = NetworkAccess::logAddress(target);

    // The bound of the exchange: the whole time-out, or a stall time-out.
    m_timer = new GameTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval((m_isTimeOut ? m_timeOut : STALL_TIMEOUT) * 1000);
    connect(m_timer, &GameTimer::timeout, this, &getNetData::onTimeOut);
    if (!m_isTimeOut) {
        // A stall watch alone is kept quiet by a byte now and then: the whole exchange has a
        // deadline too, after which it ends like a time-out.
        m_deadline = new TransferDeadline(this);
        connect(m_deadline, &TransferDeadline::expired, this, [this] {
            if (m_disposed || m_finished)
                return;
            GlobalConstant::Log(QStringLiteral("getNetData: ") + m_logAddress
                                + QStringLiteral(" moved too slowly for its deadline"));
            onTimeOut();
        });
    }

    if (!NetworkAccess::isAcceptedUrl(target)) {
        // Report after the constructor has returned, like any other outcome.
        QPointer<getNetData> self(this);
        QMetaObject::invokeMethod(this, [self] {
            if (self && !self->m_disposed)
                self->transportError(QStringLiteral("refused address (https only)"));
        }, Qt::QueuedConnection);
        return;
    }

    if (m_isNeed) {
        GlobalConstant::setLoadingText(kLoading);
        m_overlayShown = true;
    }

    QNetworkRequest request = NetworkAccess::makeRequest(target);
    QNetworkAccessManager *nam = NetworkAccess::manager();
    QNetworkReply *reply = nullptr;
    if (method == GET) {
        reply = nam->get(request);
    } else if (method == PUT) {
        for (const QVariant &h : headers) {
            const QVariantMap m = h.toMap();
            const QVariant name = m.value(QStringLiteral("name"));
            const QVariant value = m.value(QStringLiteral("value"));
            if (!name.isValid() || name.isNull() || !value.isValid() || value.isNull())
                continue;
            const QString n = name.toString();
            const QString v = value.toString();
            if (!NetworkAccess::isAllowedHeader(n, v)) {
                GlobalConstant::Log(QStringLiteral("getNetData: header refused: ") + n.left(64));
                continue;
            }
            // isAllowedHeader() has limited the name to ASCII, so toLatin1() loses nothing; a name
            // that occurs twice in the list keeps the later value.
            request.setRawHeader(n.toLatin1(), v.toUtf8());
        }
        // Only a raw body travels with a PUT; with a form or no body it sends zero bytes.
        m_sendBytes = body.kind == Body::Bytes ? body.bytes.size() : 0;
        reply = nam->put(request, body.kind == Body::Bytes ? body.bytes : QByteArray());
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        QByteArray data;
        if (body.kind == Body::Form)
            data = encodeForm(body.fields);
        else if (body.kind == Body::Bytes)
            data = body.bytes;
        m_sendBytes = data.size();
        reply = nam->post(request, data);
    }
    m_reply = reply;
    NetworkAccess::guardRedirects(reply);
    // A reply outlives a disposed request; it cleans itself up when it ends.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, this, &getNetData::onReplyFinished);
    // A report counts as movement only when its figure differs from the last one. The stored
    // figures begin at -1, so a first report of 0 counts too.
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        if (sent != m_lastUp) {
            m_lastUp = sent;
            onBytesMoved(sent);
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // total is -1 while the length is unknown, so the larger of the two is the best known
        // size. The request's own bytes are added because the deadline covers both directions.
        if (m_deadline)
            m_deadline->expect(m_sendBytes + std::max(received, total));
        if (received != m_lastDown) {
            m_lastDown = received;
            onBytesMoved(received);
        }
    });
    // The body is taken as it arrives, so a reply over the bound is stopped before it is
    // held; an announced length over the bound stops it at once.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!m_reply || m_finished)
            return;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MAX_REPLY_BYTES) {
            badReply(QStringLiteral("announced a reply over the bound"));
            return;
        }
        if (m_deadline && length.isValid())
            m_deadline->expect(m_sendBytes + length.toLongLong());
    });
    connect(reply, &QNetworkReply::readyRead, this, [this] { takeBody(); });
    m_timer->start();
    if (m_deadline)
        m_deadline->start(m_sendBytes);
}

bool getNetData::takeBody()
{
    if (!m_reply || m_finished || m_disposed)
        return false;
    // Only what has arrived, and at most one byte past the bound: read(n) would reserve n.
    const qint64 room = MAX_REPLY_BYTES + 1 - m_body.size();
    const qint64 available = m_reply->bytesAvailable();
    if (available > 0)
        m_body += m_reply->read(qMin(available, room));
    if (m_body.size() > MAX_REPLY_BYTES) {
        badReply(QStringLiteral("sent a reply over the bound"));
        return false;
    }
    return true;
}

void getNetData::badReply(const QString &why)
{
    if (m_disposed || m_finished)
        return;
    if (m_timer)
        m_timer->stop();
    if (m_deadline)
        m_deadline->stop();
    detachReply(true);
    m_body.clear();
    closeOverlay();
    GlobalConstant::Log(QStringLiteral("getNetData: ") + m_logAddress + QLatin1Char(' ') + why);
    fail(m_isNeed, kBadReply, QVariant());
}

// Restarts only the stall watch; with a whole time-out, moving bytes must not extend the limit. A
// timer that has been stopped is not revived.
void getNetData::onBytesMoved(qint64)
{
    if (!m_isTimeOut && m_timer && m_timer->isActive() && !m_finished)
        m_timer->start();
}

// Clears m_reply and drops the signals before abort(), because abort() emits finished() at once
// and onReplyFinished() would otherwise run in the middle of the failure being reported. The
// reply's deleteLater connection has the reply itself as receiver, so it survives this disconnect.
void getNetData::detachReply(bool abort)
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    if (abort)
        reply->abort();
}

// The flag pairs a close with this object's own opening, so a second call, or one from a silent
// request, leaves the overlay alone.
void getNetData::closeOverlay()
{
    if (m_overlayShown) {
        m_overlayShown = false;
        GlobalConstant::closeLoading();
    }
}

void getNetData::onReplyFinished()
{
    if (m_disposed || m_finished || !m_reply)
        return;
    QNetworkReply *reply = m_reply;
    if (m_timer)
        m_timer->stop();
    if (m_deadline)
        m_deadline->stop();

    const bool refused = NetworkAccess::wasRedirectRefused(reply);
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttr.isValid() ? statusAttr.toInt() : 0;
    if (error == QNetworkReply::NoError && !refused && !takeBody())
        return;   // over the bound: already reported
    const QByteArray data = m_body;
    m_body.clear();
    detachReply(false);

    // A refused redirect also carries the error of its abort, so it is tested ahead of error;
    // otherwise the log would show a plain network error.
    if (refused) {
        transportError(QStringLiteral("redirect refused (https only)"));
        return;
    }
    if (error != QNetworkReply::NoError) {
        transportError(QStringLiteral("network error %1, HTTP %2").arg(int(error)).arg(status));
        return;
    }
    if (status < 200 || status > 299) {
        transportError(QStringLiteral("HTTP %1").arg(status));
        return;
    }

    closeOverlay();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        // A PUT body that is not a JSON object counts as stored and succeeds with an invalid
        // QVariant; one that is an object goes on to the verdict check below.
        if (m_method == PUT) {
            succeed(QVariant());
        } else {
            // A visible request never fails silently: the player learns the reply was bad.
            GlobalConstant::Log(QStringLiteral("getNetData: ") + m_logAddress + QStringLiteral(" answered no JSON record"));
            fail(m_isNeed, kBadReply, QVariant());
        }
        return;
    }
    const QVariantMap record = doc.object().toVariantMap();
    const QVariant verdict = record.value(QStringLiteral("result"));
    if (!isVerdict(verdict)) {
        // "false" as a text, a number, a list, nothing: no answer the game can take at its word.
        GlobalConstant::Log(QStringLiteral("getNetData: ") + m_logAddress
                            + QStringLiteral(" answered a result that is neither true nor false"));
        // A silent caller gets a valid but empty map here, which it can tell from the invalid
        // QVariant of a transport failure.
        fail(m_isNeed, kBadReply, m_isNeed ? QVariant() : QVariant(QVariantMap()));
        return;
    }
    if (isTrue(verdict)) {
        succeed(record);
        return;
    }
    // On a refusal a silent caller receives the whole record and can read its fields itself; a
    // visible request shows the text and hands its callback an invalid QVariant.
    if (!m_isNeed) {
        fail(false, QString(), record);
        return;
    }
    // A refusal shows the server's text; one without a text says the reply was bad.
    const QVariant msg = record.value(QStringLiteral("msg"));
    const QString text = msg.isNull() ? QString() : msg.toString();
    if (text.isEmpty())
        GlobalConstant::Log(QStringLiteral("getNetData: ") + m_logAddress + QStringLiteral(" refused without a message"));
    fail(true, text.isEmpty() ? kBadReply : text, QVariant());
}

void getNetData::transportError(const QString &why)
{
    if (m_disposed || m_finished)
        return;
    if (m_timer)
        m_timer->stop();
    if (m_deadline)
        m_deadline->stop();
    detachReply(true);
    closeOverlay();
    GlobalConstant::Log(QStringLiteral("getNetData: ") + m_logAddress + QStringLiteral(" failed: ") + why);
    if (m_isNeed)
        fail(true, kNetworkError, QVariant());
    else
        fail(false, QString(), QVariant());
}

// Reached from the timer and, without a whole time-out, from the deadline as well. If the other
// one fires later, the flags turn it away.
void getNetData::onTimeOut()
{
    if (m_disposed || m_finished)
        return;
    detachReply(true);
    closeOverlay();
    GlobalConstant::Log(QStringLiteral("getNetData: ") + m_logAddress + QStringLiteral(" timed out"));
    if (m_isNeed)
        fail(true, kTimeOut, QVariant());
    else
        fail(false, QString(), QVariant());
}

void getNetData::succeed(const QVariant &record)
{
    m_finished = true;
    // The callback runs from a copy because it may call Dispose(), which clears m_onSuccess while
    // the function would still be executing.
    ReplyCallback cb = m_onSuccess;
    if (cb)
        cb(record);
    Dispose();
}

// With a message the failure callback runs when the message window closes, unless the
// request was disposed before that.
void getNetData::fail(bool withMessage, const QString &message, const QVariant &record)
{
    m_finished = true;
    if (!withMessage || !m_isNeed) {
        ReplyCallback cb = m_onFailure;
        if (cb)
            cb(record);
        Dispose();
        return;
    }
    // The message window can outlive this object, so the action holds a QPointer. The second test
    // of self covers a callback that deletes the object.
    QPointer<getNetData> self(this);
    GlobalConstant::addInformationWin(1, message, false, QString(), MessageAction([self] {
        if (!self || self->m_disposed)
            return;
        ReplyCallback cb = self->m_onFailure;
        if (cb)
            cb(QVariant());
        if (self)
            self->Dispose();
    }));
}

void getNetData::Dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_timer)
        m_timer->stop();
    if (m_deadline)
        m_deadline->stop();
    detachReply(false);
    closeOverlay();
    m_onSuccess = nullptr;
    m_onFailure = nullptr;
    // Deletion is deferred because Dispose() is also called from inside this object's own handlers
    // and may be called by its callbacks. The reply was detached without an abort, so a transfer
    // under way may still complete.
    deleteLater();
}
