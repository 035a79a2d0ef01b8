#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// Certificates for a local TLS server, made with the openssl command in a folder of the
// test: a certificate authority, a server certificate for 127.0.0.1 signed by it, and a
// self-signed "rogue" certificate for the same address that no client trusts.
class TestCertificates
{
public:
    // Generates everything into dir; false (with error()) when openssl failed.
    bool generate(const QString &dir);
    QString error() const { return m_error; }

    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;
    QSslCertificate rogue;
    QSslKey rogueKey;

private:
    bool run(const QString &dir, const QStringList &args);
    QString m_error;
};
