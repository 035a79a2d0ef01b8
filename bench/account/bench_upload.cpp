// A 5 MB save through the cloud: sendGameSave to the local TLS server (token, pre-save,
// storage PUT, post-save) against one raw TLS write of the same bytes, and its download
// (DownloadFile) against one raw TLS read. Goals: upload <= 1.5x the raw write plus two
// small requests, extra peak memory <= 3x the file; download <= 1.5x the raw read.
// The server runs in this process, so its own buffer of the body counts in the memory.
//
//   QT_QPA_PLATFORM=offscreen bench_account_upload
#include "GlobalConstant.h"
#include "Member.h"
#include "OnlineTestWorld.h"
#include "net/DownloadFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslSocket>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// Returns the number that follows key in the process status: for "VmHWM:   5120 kB" the key is cut
// off, the rest trimmed and its first word, 5120, converted. The key must include the colon, or
// the colon would be left in front and the conversion would give 0. The result is -1 when the file
// cannot be opened or no line starts with key.
long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return -1;
}

// Sockets and callbacks of this thread advance only while events are processed, so the waits here
// go through this loop instead of sleeping. done is asked first, so a condition already met costs
// no event round. False means that timeoutMs passed without it.
bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Queued message windows are closed after each event round. The inner loop relies on
        // closeMessage taking an entry off the queue, otherwise it would not end.
        while (!GlobalConstant::arrInformationWin.isEmpty())
            OnlineTestWorld::closeMessage();
    }
    return true;
}

// One raw TLS exchange with the server: the request, then everything until it closes.
double rawExchangeMs(GameServerFixture &server, const QByteArray &request, qint64 *received)
{
    QSslSocket socket;
    QSslConfiguration conf = socket.sslConfiguration();
    // The server's certificates join the authorities the socket already has. This must be set
    // before connecting, because the handshake checks the server against them.
    conf.setCaCertificates(conf.caCertificates() + server.caCertificates());
    socket.setSslConfiguration(conf);
    QByteArray in;
    bool closed = false;
    QObject::connect(&socket, &QSslSocket::readyRead, [&] { in += socket.readAll(); });
    QObject::connect(&socket, &QSslSocket::disconnected, [&] { closed = true; });
    QElapsedTimer t;
    t.start();
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.serverPort());
    if (!pumpUntil([&] { return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState; }))
        return -1;
    socket.write(request);
    // The end of the reply is known only by the server closing the connection, which is why both
    // raw requests carry "Connection: close". The time returned covers connecting, the handshake,
    // the request and the reply.
    pumpUntil([&] { return closed; });
    *received = in.size();
    return t.nsecsElapsed() / 1e6;
}

// The token flag is cleared first, so the request is timed as for a member without a token.
// Success and failure raise the same counter, so either one ends the wait.
double smallRequestMs(Member *m)
{
    int done = 0;
    QElapsedTimer t;
    t.start();
    m->nHasToken = false;
    m->getToken([&done] { ++done; }, [&done] { ++done; });
    pumpUntil([&done] { return done > 0; });
    return t.nsecsElapsed() / 1e6;
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QString error;
    if (!OnlineTestWorld::startServer(&error)) {
        std::printf("no local server: %s\n", qPrintable(error));
        return 1;
    }
    GameServerFixture &server = OnlineTestWorld::server();
    const qint64 size = 5 * 1024 * 1024;
    // Left uninitialised because the loop below writes every byte: 5,242,880 bytes divide evenly
    // into 1,310,720 four-byte numbers.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; i += 4)
        *reinterpret_cast<quint32 *>(bytes.data() + i) = QRandomGenerator::global()->generate();
    double bestUpload = 1e12, bestRawWrite = 1e12, bestSmall = 1e12, bestDown = 1e12, bestRawRead = 1e12;
    long extraKb = 0;
    for (int round = 0; round < 3; ++round) {
        OnlineTestWorld world;
        Member *m = world.member();
        GlobalConstant::myMember = m;
        m->MemberID = QStringLiteral("bench");
        m->MemberSn = QStringLiteral("user-1");
        m->EquipmentSn = QStringLiteral("dev-1");
        const QString folder = world.env().dataFolder() + QStringLiteral("/save/");
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("Save.20261201000000.sqlite"));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();

        bestSmall = std::min(bestSmall, smallRequestMs(m));
        qint64 got = 0;
        const QByteArray put = "PUT /oss/slot9 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + QByteArray::number(size)
            + "\r\nConnection: close\r\n\r\n" + bytes;
        bestRawWrite = std::min(bestRawWrite, rawExchangeMs(server, put, &got));

        // VmHWM is the highest resident memory so far and does not fall, so the difference below
        // is how far the upload pushed that peak beyond what earlier steps had reached.
        const long before = statusKb("VmHWM:");
        int ok = 0, fail = 0;
        QElapsedTimer t;
        t.start();
        // The upload starts from the token's success callback, so the two steps run in order. A
        // failure of either raises fail, and the wait below ends on whichever counter moves first.
        m->getToken([&] {
            m->sendGameSave(1, QStringLiteral("Save.20261201000000.sqlite"), QStringLiteral("{}"), GlobalConstant::VERSION,
                            [&ok] { ++ok; }, [&fail] { ++fail; });
        }, [&fail] { ++fail; });
        pumpUntil([&] { return ok + fail > 0; });
        const double upload = t.nsecsElapsed() / 1e6;
        const long after = statusKb("VmHWM:");
        if (ok != 1) {
            std::printf("upload failed\n");
            return 1;
        }
        bestUpload = std::min(bestUpload, upload);
        extraKb = std::max(extraKb, after - before);

        const QByteArray get = "GET /oss/slot1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        bestRawRead = std::min(bestRawRead, rawExchangeMs(server, get, &got));
        int dok = 0, dfail = 0;
        QElapsedTimer d;
        d.start();
        new DownloadFile(server.origin() + QStringLiteral("/oss/slot1"), folder, QStringLiteral("Save.20261202000000.sqlite"),
                         [&dok] { ++dok; }, [&dfail] { ++dfail; }, false);
        pumpUntil([&] { return dok + dfail > 0; });
        bestDown = std::min(bestDown, d.nsecsElapsed() / 1e6);
        // The random bytes are no story database: the download reports a failure after
        // reading everything, which is the part measured here.
    }
    // The reference is the raw write plus two small requests: with 40 ms and 5 ms it is 50 ms, so
    // an upload of 75 ms gives 1.50.
    std::printf("5 MB upload: %.1f ms; raw TLS write %.1f ms + two small requests %.1f ms; ratio %.2f (goal <= 1.5)\n",
                bestUpload, bestRawWrite, 2 * bestSmall, bestUpload / (bestRawWrite + 2 * bestSmall));
    // extraKb is in units of 1024 bytes: 15360 is 15.0 MB, or 3.00 times the file.
    std::printf("  extra peak memory %.1f MB = %.2fx the file (goal <= 3, server buffer included)\n", extraKb / 1024.0,
                extraKb * 1024.0 / size);
    std::printf("5 MB download: %.1f ms; raw TLS read %.1f ms; ratio %.2f (goal <= 1.5)\n", bestDown, bestRawRead,
                bestDown / bestRawRead);
    OnlineTestWorld::stopServer();
    return 0;
}
