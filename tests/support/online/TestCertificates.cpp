/*
 * Builds throwaway TLS material by driving the openssl command line, then loads the results into
 * Qt's SSL types. generate() writes one configuration file into the target folder and runs four
 * openssl steps through run(), each leaving files there that later steps or the final loading read
 * back. The order matters, because the server certificate can be signed only once the authority's
 * key and certificate exist. The first failing step stops the chain and leaves its reason in
 * m_error.
 */
#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
// An unreadable file gives an empty array, which parses to a null certificate or key, so
// generate() catches it in its final null check.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// The -extensions arguments in generate() pick the sections ca, server and rogue by name, so
// renaming one means changing both places. The CN here only satisfies "prompt = no", since each
// request passes its own -subj. The server's authorityKeyIdentifier relies on the
// subjectKeyIdentifier set under [ca].
const QByteArray kConfig =
    "[req]\n"
    "distinguished_name = dn\n"
    "prompt = no\n"
    "[dn]\n"
    "CN = placeholder\n"
    "[ca]\n"
    "basicConstraints = critical, CA:TRUE\n"
    "keyUsage = critical, keyCertSign, cRLSign\n"
    "subjectKeyIdentifier = hash\n"
    "[server]\n"
    "basicConstraints = critical, CA:FALSE\n"
    "keyUsage = critical, digitalSignature, keyEncipherment\n"
    "extendedKeyUsage = serverAuth\n"
    "subjectAltName = IP:127.0.0.1\n"
    "authorityKeyIdentifier = keyid\n"
    "[rogue]\n"
    "basicConstraints = critical, CA:FALSE\n"
    "keyUsage = critical, digitalSignature, keyEncipherment\n"
    "extendedKeyUsage = serverAuth\n"
    "subjectAltName = IP:127.0.0.1\n";
}

bool TestCertificates::run(const QString &dir, const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    // openssl reports errors on stderr; merging the channels lets the readAll() below put them
    // into m_error.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    // waitForFinished() is also false when the program could not start or ran past 60 seconds. The
    // exit code means something only after a normal exit, so the status is tested first.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = QStringLiteral("openssl ") + args.join(QLatin1Char(' ')) + QStringLiteral(": ")
            + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

bool TestCertificates::generate(const QString &dir)
{
    QDir().mkpath(dir);
    if (!writeText(dir + QStringLiteral("/openssl.cnf"), kConfig)) {
        m_error = QStringLiteral("cannot write the openssl configuration");
        return false;
    }
    // -nodes leaves the private keys unencrypted, so openssl asks for no passphrase and QSslKey
    // can load them without one.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // A bare file name is enough because run() makes dir the working directory.
    const QString cnf = QStringLiteral("openssl.cnf");
    bool ok = run(dir, QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-config"), cnf,
                                   QStringLiteral("-extensions"), QStringLiteral("ca")}
                      + ec
                      + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                    QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("3"),
                                    QStringLiteral("-subj"), QStringLiteral("/CN=Local Test CA")});
    // The "ok &&" skips the remaining steps after a failure, so m_error keeps the message of the
    // step that failed.
    ok = ok && run(dir, QStringList{QStringLiteral("req"), QStringLiteral("-config"), cnf} + ec
                            + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                          QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                          QStringLiteral("/CN=127.0.0.1")});
    // The request carries no extensions; they are added here at signing, from the [server]
    // section.
    ok = ok && run(dir, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                         QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                         QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                         QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-extfile"), cnf,
                         QStringLiteral("-extensions"), QStringLiteral("server")});
    // Same subject and address as the server certificate, but signed with its own key, so a client
    // that trusts only ca must reject it for its issuer and not for a wrong host name.
    ok = ok && run(dir, QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-config"), cnf,
                                    QStringLiteral("-extensions"), QStringLiteral("rogue")}
                            + ec
                            + QStringList{QStringLiteral("-keyout"), QStringLiteral("rogue.key"), QStringLiteral("-out"),
                                          QStringLiteral("rogue.pem"), QStringLiteral("-days"), QStringLiteral("3"),
                                          QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    if (!ok)
        return false;
    ca = QSslCertificate(readAll(dir + QStringLiteral("/ca.pem")), QSsl::Pem);
    server = QSslCertificate(readAll(dir + QStringLiteral("/server.pem")), QSsl::Pem);
    // The algorithm must match the "-newkey ec" above, or the key loads as null.
    serverKey = QSslKey(readAll(dir + QStringLiteral("/server.key")), QSsl::Ec, QSsl::Pem);
    rogue = QSslCertificate(readAll(dir + QStringLiteral("/rogue.pem")), QSsl::Pem);
    rogueKey = QSslKey(readAll(dir + QStringLiteral("/rogue.key")), QSsl::Ec, QSsl::Pem);
    if (ca.isNull() || server.isNull() || serverKey.isNull() || rogue.isNull() || rogueKey.isNull()) {
        m_error = QStringLiteral("generated certificates or keys could not be loaded");
        return false;
    }
    return true;
}
