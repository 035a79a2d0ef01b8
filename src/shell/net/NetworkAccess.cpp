/*
 * Builds the requests and polices the redirects for code that talks over the shared manager. A
 * caller takes a request from makeRequest(), sends it through manager() and hands the reply to
 * guardRedirects() at once, since the redirect policy set here holds a redirect until that handler
 * allows it. The extra certificates are process-wide state read when a request is built, so adding
 * or clearing them does not alter requests already made.
 */
#include "NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>

namespace {
QList<QSslCertificate> &extraCas()
{
    static QList<QSslCertificate> list;
    return list;
}

const char *const kRefused = "klRedirectRefused";
}

QNetworkAccessManager *NetworkAccess::manager()
{
    // The application object owns the manager; the QPointer turns null when the manager is
    // deleted, and the next call then builds a new one instead of returning a dangling pointer.
    static QPointer<QNetworkAccessManager> nam;
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        nam->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    }
    return nam;
}

void NetworkAccess::addCaCertificates(const QList<QSslCertificate> &certificates)
{
    for (const QSslCertificate &c : certificates) {
        if (!c.isNull() && !extraCas().contains(c))
            extraCas().append(c);
    }
}

void NetworkAccess::clearExtraCaCertificates()
{
    extraCas().clear();
}

QNetworkRequest NetworkAccess::makeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraCas().isEmpty())
        conf.addCaCertificates(extraCas());
    request.setSslConfiguration(conf);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    return request;
}

void NetworkAccess::guardRedirects(QNetworkReply *reply)
{
    if (!reply)
        return;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        // A relative target takes the scheme and host of the reply's current address before it is
        // judged.
        const QUrl resolved = reply->url().resolved(target);
        if (isAcceptedUrl(resolved)) {
            emit reply->redirectAllowed();
            return;
        }
        // The mark must be set before abort(), which emits finished() straight away: a handler
        // there asks wasRedirectRefused() to tell this from any other cancelled transfer.
        reply->setProperty(kRefused, true);
        reply->abort();
    });
}

bool NetworkAccess::wasRedirectRefused(const QNetworkReply *reply)
{
    return reply && reply->property(kRefused).toBool();
}

bool NetworkAccess::isAcceptedUrl(const QUrl &url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty();
}

bool NetworkAccess::isAllowedHeader(const QString &name, const QString &value)
{
    if (name.isEmpty())
        return false;
    // RFC 7230 token characters only.
    static const QString extra = QStringLiteral("!#$%&'*+-.^_`|~");
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || extra.contains(c);
        if (!ok)
            return false;
    }
    // A line break would let one value start a header of its own; an empty value passes.
    for (const QChar c : value) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    }
    static const QStringList forbidden = {
        QStringLiteral("host"), QStringLiteral("content-length"), QStringLiteral("transfer-encoding"),
        QStringLiteral("connection"), QStringLiteral("te"), QStringLiteral("trailer"),
        QStringLiteral("upgrade"), QStringLiteral("expect"), QStringLiteral("keep-alive"),
        QStringLiteral("proxy-connection")};
    // The list is lower case, so a name such as "Content-Length" is folded before the lookup.
    return !forbidden.contains(name.toLower());
}

QString NetworkAccess::logAddress(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

QByteArray NetworkAccess::encodeValue(const QString &value)
{
    return QUrl::toPercentEncoding(value);
}
