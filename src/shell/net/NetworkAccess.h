#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The one network access manager of the game and the rules every exchange follows:
// TLS with certificate checks on, redirects only to https addresses, and the header names
// a server-supplied list may never set.
class NetworkAccess
{
public:
    NetworkAccess() = delete;

    static QNetworkAccessManager *manager();

    // Extra certificate authorities trusted besides the system's (tests use their own).
    static void addCaCertificates(const QList<QSslCertificate> &certificates);
    static void clearExtraCaCertificates();

    // A request to url with the game's TLS configuration and redirect rule.
    static QNetworkRequest makeRequest(const QUrl &url);
    // Watches the reply's redirects: each one is followed only when it leads to an https
    // address; any other target aborts the reply and marks it as refused.
    static void guardRedirects(QNetworkReply *reply);
    static bool wasRedirectRefused(const QNetworkReply *reply);

    // Only https addresses with a host are accepted from the server or as a request target.
    static bool isAcceptedUrl(const QUrl &url);
    // A header from a server-supplied list is sent only when its name is a plain token,
    // its value holds no line break, and it is none of Host, Content-Length,
    // Transfer-Encoding (and the other framing headers).
    static bool isAllowedHeader(const QString &name, const QString &value);

    // The address for the error log: scheme, host, port and path; never the query, which
    // may hold an account or a token.
    static QString logAddress(const QUrl &url);

    // Percent-encodes every byte outside the unreserved set (so '+', '&', '=' and
    // spaces are always encoded).
    static QByteArray encodeValue(const QString &value);

    static constexpr int MAX_REDIRECTS = 5;
};
