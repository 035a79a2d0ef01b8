/*
 * Plays the game's server for tests: a local HTTPS server that answers account, cloud save and
 * storage requests from memory and can be told to answer badly. onReadyRead() cuts whole requests
 * out of a buffer per socket, handle() applies any misbehaviour set for the target, and script()
 * builds the JSON record for /api/ paths. A cloud save takes three requests that share the pending
 * maps: the pre-save announces a size, a PUT brings the bytes, the post-save compares and stores.
 * A second listener answers plain HTTP and counts those requests.
 */
#include "GameServerFixture.h"

#include "Clock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

namespace {
// Pairs stay in the order sent, duplicates included, and a name without an equals sign gets an
// empty value: "a=1&b" gives (a, 1) and (b, empty).
QList<QPair<QString, QString>> decodePairs(const QByteArray &text)
{
    QList<QPair<QString, QString>> out;
    if (text.isEmpty())
        return out;
    for (const QByteArray &part : text.split('&')) {
        const int eq = part.indexOf('=');
        QByteArray name = eq < 0 ? part : part.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        // Plus signs become blanks before the percent codes are resolved. The other way round, a
        // real plus sent as %2B would turn into a blank too; as it is, "a%2Bb+c" gives "a+b c".
        name.replace('+', ' ');
        value.replace('+', ' ');
        out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return out;
}

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // A test may choose any code for a Status misbehaviour, and the status line still gets a
    // phrase.
    default: return "Status";
    }
}
}

// The form goes before the query, and the first of several equal names wins. A field that is
// absent and one sent empty both test as empty here; hasField() tells them apart.
QString GameServerFixture::Request::field(const QString &name) const
{
    for (const auto &p : form)
        if (p.first == name)
            return p.second;
    for (const auto &p : query)
        if (p.first == name)
            return p.second;
    return QString();
}

bool GameServerFixture::Request::hasField(const QString &name) const
{
    for (const auto &p : form)
        if (p.first == name)
            return true;
    for (const auto &p : query)
        if (p.first == name)
            return true;
    return false;
}

// For a POST the names come from the form alone, so names in its query are left out, and a POST
// whose body is not form encoded lists none.
QStringList GameServerFixture::Request::fieldNames() const
{
    QStringList names;
    for (const auto &p : (method == QLatin1String("POST") ? form : query))
        names.append(p.first);
    return names;
}

GameServerFixture::GameServerFixture(QObject *parent) : QTcpServer(parent)
{
    // Some start values are not empty, such as the storage headers. Setting them through reset()
    // gives a new server and a reset one the same values.
    reset();
}

GameServerFixture::~GameServerFixture()
{
    // Done while the members still exist: abort() makes a connected socket emit disconnected, and
    // that handler uses m_buffers and m_floodLeft. Held sockets that are already gone have become
    // null pointers.
    close();
    for (auto &h : m_held)
        if (h.first)
            h.first->abort();
}

bool GameServerFixture::start(const QString &dir)
{
    // The certificates have to exist before the server listens, because incomingConnection() hands
    // one to each new socket.
    if (!m_certs.generate(dir)) {
        m_error = m_certs.error();
        return false;
    }
    // Port 0 lets the system choose a free port for each listener, so several test programs can
    // run side by side.
    if (!listen(QHostAddress::LocalHost, 0) || !m_plain.listen(QHostAddress::LocalHost, 0)) {
        m_error = errorString();
        return false;
    }
    connect(&m_plain, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QTcpSocket *s = m_plain.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                if (!s->readAll().contains("\r\n\r\n") || s->property("answered").toBool())
                    return;
                // Marks the socket as answered, so data that arrives after the reply is not
                // counted as another request.
                s->setProperty("answered", true);
                ++plainRequests;
                const QByteArray body = R"({"result":true,"token":"plain"})";
                s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                         + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                s->disconnectFromHost();
            });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return true;
}

QString GameServerFixture::plainOrigin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_plain.serverPort());
}

// The port is known only once start() has succeeded and can differ from run to run, so addresses
// have to be built from here.
QString GameServerFixture::origin() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

QString GameServerFixture::baseUrl() const
{
    return origin() + QStringLiteral("/api/");
}

// Starts from the shipped settings and replaces the server address, the channel and the signature
// constants, so the client and this server sign with the same values. If the shipped file cannot
// be read, the result holds those three keys alone. An empty return value means that the output
// could not be opened.
QString GameServerFixture::writeConfig(const QString &path) const
{
    QFile shipped(QStringLiteral(KL_SOURCE_DIR "/config/game.json"));
    QJsonObject o;
    if (shipped.open(QIODevice::ReadOnly))
        o = QJsonDocument::fromJson(shipped.readAll()).object();
    o.insert(QStringLiteral("serverUrl"), baseUrl());
    o.insert(QStringLiteral("channelCode"), channelCode());
    o.insert(QStringLiteral("signatureConstants"),
             QJsonObject{{QStringLiteral("slotList"), slotListConstant()},
                         {QStringLiteral("preSave"), preSaveConstant()},
                         {QStringLiteral("logUpload"), logUploadConstant()},
                         {QStringLiteral("accountAbandon"), accountAbandonConstant()},
                         {QStringLiteral("postSave"), postSaveConstant()}});
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    out.write(QJsonDocument(o).toJson());
    return path;
}

// Clears accounts, saves, tokens and counters while both listeners go on running, so addresses
// already given out still lead here. Numbering starts again too: the next token is tok-1.
void GameServerFixture::reset()
{
    for (auto &h : m_held)
        if (h.first)
            h.first->abort();
    m_held.clear();
    m_drips.clear();
    requests.clear();
    m_misbehave.clear();
    m_accounts.clear();
    m_files.clear();
    cloudSlots.clear();
    pendingUploads.clear();
    pendingExtra.clear();
    pendingSize.clear();
    tokenAccounts.clear();
    lastCodeTime.clear();
    for (auto it = m_floodLeft.begin(); it != m_floodLeft.end(); ++it)
        it.key()->abort();
    m_floodLeft.clear();
    floodSent = 0;
    floodPeakBuffered = 0;
    issuedTokens.clear();
    // A PUT to the storage is checked against the Content-Type listed here. A test that replaces
    // this list changes what the upload has to send.
    storageHeaders = {QVariantMap{{QStringLiteral("name"), QStringLiteral("Content-Type")},
                                  {QStringLiteral("value"), QStringLiteral("application/octet-stream")}},
                      QVariantMap{{QStringLiteral("name"), QStringLiteral("x-oss-meta-origin")},
                                  {QStringLiteral("value"), QStringLiteral("game")}}};
    storageUrlOverride.clear();
    loginMessage.clear();
    lastLog.clear();
    tokenCounter = 0;
    deviceCounter = 0;
    plainRequests = 0;
    m_untrusted = false;
}

// The count goes down with each request that matches, and the entry disappears at 0. With times 2,
// the first two requests are affected and the third gets its normal answer. A count of 0 or less
// does not run down and lasts until reset() or until another call for the same key replaces it.
void GameServerFixture::misbehave(const QString &script, const Misbehaviour &m, int times)
{
    m_misbehave.insert(script, {m, times});
}

// Without an announced length the reply has no Content-Length, and only the closing of the
// connection tells the client that the body has ended.
void GameServerFixture::serveFile(const QString &path, const QByteArray &bytes, bool announceLength)
{
    m_files.insert(path, {bytes, announceLength});
}

// Takes either the last part of a path, such as login.php, or the whole path.
QList<GameServerFixture::Request> GameServerFixture::requestsTo(const QString &script) const
{
    QList<Request> out;
    for (const Request &r : requests)
        if (r.script == script || r.path == script)
            out.append(r);
    return out;
}

void GameServerFixture::addAccount(const QString &email, const QString &password, const QString &guid)
{
    m_accounts.insert(email, Account{password, guid, QString()});
}

// Gives lower-case hex digits over the UTF-8 bytes. Signatures are compared as text, so one
// written in capitals does not match.
QString GameServerFixture::sha1(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Overridden to make an encrypted socket from the raw descriptor; the default would make a plain
// QTcpSocket. The socket is not added to the pending connections, so it is served only through the
// signals connected here.
void GameServerFixture::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    // Chosen per connection: a change of m_untrusted shows on the next connection and leaves the
    // open ones as they are.
    conf.setLocalCertificate(m_untrusted ? m_certs.rogue : m_certs.server);
    conf.setPrivateKey(m_untrusted ? m_certs.rogueKey : m_certs.serverKey);
    // On the server side this means that the client is not asked for a certificate.
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(conf);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    // This signal keeps a flood going: once encrypted bytes have left, there is room for the next
    // piece. For a socket without a flood, pumpFlood() returns at once.
    connect(socket, &QSslSocket::encryptedBytesWritten, this, [this, socket](qint64) { pumpFlood(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        // Both maps are keyed by the bare pointer. An entry left behind could be taken over by a
        // later socket that gets the same address.
        m_buffers.remove(socket);
        m_floodLeft.remove(socket);
        socket->deleteLater();
    });
    connect(socket, &QSslSocket::errorOccurred, this, [socket](QAbstractSocket::SocketError) {
        socket->disconnectFromHost();
    });
    // The handshake starts here, so the certificate and the connections above have to be in place
    // already.
    socket->startServerEncryption();
}

// TCP keeps no borders between messages: one read may bring half a request or several. Whatever is
// incomplete stays in the buffer for the next read, and the loop runs until no whole request is
// left.
void GameServerFixture::onReadyRead(QSslSocket *socket)
{
    QByteArray &buf = m_buffers[socket];
    buf += socket->readAll();
    for (;;) {
        const int end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buf.left(end).split('\n');
        Request req;
        // value() returns an empty array beyond the end of the list, so a malformed first line
        // gives an empty method or target instead of an access out of range.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = QString::fromLatin1(first.value(0));
        const QByteArray target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            // Header names ignore case in HTTP, so they are stored in lower case and every lookup
            // has to use lower case.
            if (colon > 0)
                req.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        const int length = req.headers.value("content-length", "0").toInt();
        // The 4 is the blank line that ends the head. A head that ends at 120 with a
        // Content-Length of 30 needs 154 bytes; with fewer, nothing is removed and the head is
        // parsed again on the next read.
        if (buf.size() < end + 4 + length)
            return;
        req.body = buf.mid(end + 4, length);
        buf.remove(0, end + 4 + length);
        const int q = target.indexOf('?');
        req.path = QString::fromUtf8(q < 0 ? target : target.left(q));
        req.rawQuery = q < 0 ? QByteArray() : target.mid(q + 1);
        req.query = decodePairs(req.rawQuery);
        req.script = req.path.section(QLatin1Char('/'), -1);
        // Other bodies, such as uploaded bytes, stay undecoded in req.body, and field() then finds
        // values in the query alone.
        if (req.method == QLatin1String("POST")
            && req.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
            req.form = decodePairs(req.body);
        // Recorded on arrival and before any misbehaviour, so held and dropped requests are listed
        // too. A held one is not listed a second time when it is released.
        requests.append(req);
        handle(socket, req, false);
    }
}

void GameServerFixture::releaseHeld()
{
    // The list is emptied before the answers go out, so no entry is answered twice. Passing true
    // to handle() skips the misbehaviour and the pre-save note, which were dealt with when the
    // request arrived.
    const auto held = m_held;
    m_held.clear();
    for (const auto &h : held)
        if (h.first && h.first->state() == QAbstractSocket::ConnectedState)
            handle(h.first, h.second, true);
}

// Sends a complete reply and closes the connection. An empty content type leaves that header out,
// and a Content-Length among the extra headers takes the place of the computed one, so the reply
// never carries two.
void GameServerFixture::answer(QSslSocket *socket, int status, const QByteArray &contentType, const QByteArray &body,
                               const QList<QPair<QByteArray, QByteArray>> &extraHeaders)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    if (!contentType.isEmpty())
        out += "Content-Type: " + contentType + "\r\n";
    bool hasLength = false;
    for (const auto &h : extraHeaders) {
        out += h.first + ": " + h.second + "\r\n";
        hasLength = hasLength || h.first.toLower() == "content-length";
    }
    if (!hasLength)
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n" + body;
    socket->write(out);
    // Unlike abort(), this lets the bytes already written go out before the connection closes.
    socket->disconnectFromHost();
}

void GameServerFixture::answerJson(QSslSocket *socket, const QVariantMap &record, const QStringList &dropKeys)
{
    QVariantMap r = record;
    for (const QString &k : dropKeys)
        r.remove(k);
    answer(socket, 200, "application/json; charset=utf-8",
           QJsonDocument(QJsonObject::fromVariantMap(r)).toJson(QJsonDocument::Compact));
}

// Works in a fixed order. First come the kinds of misbehaviour that replace the answer and return;
// then the normal answer is put together; last come the kinds that change its content (Retype,
// DropKeys) or the way it is delivered (Drip, Truncate, Stall).
void GameServerFixture::handle(QSslSocket *socket, const Request &req, bool releasing)
{
    const bool storage = req.path.startsWith(QLatin1String("/oss/"));
    // All storage paths share the key "oss", whatever their slot. A served file is known by its
    // whole path and anything else by its script name, which is what misbehave() has to be given.
    const QString key = storage ? QStringLiteral("oss") : (m_files.contains(req.path) ? req.path : req.script);
    Misbehaviour m;
    if (!releasing && m_misbehave.contains(key)) {
        auto &entry = m_misbehave[key];
        // Copied, because the remove below destroys the entry that the reference points into.
        m = entry.first;
        if (entry.second > 0 && --entry.second == 0)
            m_misbehave.remove(key);
    }
    // A pre-save is pending from the moment it arrives, whatever becomes of its answer.
    if (!releasing && req.script == QLatin1String("progress.oss.presave.php"))
        notePreSave(req);
    switch (m.kind) {
    case Misbehaviour::Flood: {
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        if (m.announce)
            head += "Content-Length: " + QByteArray::number(m.floodBytes) + "\r\n";
        // Only the head is written here; the body comes in pieces from pumpFlood(), which needs
        // the entry made on the next line.
        socket->write(head + "Connection: close\r\n\r\n");
        m_floodLeft.insert(socket, m.floodBytes);
        pumpFlood(socket);
        return;
    }
    case Misbehaviour::Hold:
        // The connection stays open without a byte sent until releaseHeld() or reset(). The client
        // may give up before that, hence the QPointer.
        m_held.append({QPointer<QSslSocket>(socket), req});
        return;
    case Misbehaviour::Drop:
        // Closed without a byte, so the client sees the connection end with no HTTP reply at all.
        socket->disconnectFromHost();
        return;
    case Misbehaviour::Status:
        answer(socket, m.status, m.contentType, m.body);
        return;
    case Misbehaviour::Body:
        answer(socket, 200, "text/plain", m.body);
        return;
    case Misbehaviour::Redirect:
        answer(socket, 302, "text/plain", QByteArray(), {{"Location", m.location.toUtf8()}});
        return;
    case Misbehaviour::Reply:
        answerJson(socket, m.reply, {});
        return;
    default:
        break;
    }

    // The normal answer.
    int status = 200;
    QByteArray contentType = "application/octet-stream";
    QByteArray body;
    bool announce = true;
    bool json = false;
    QVariantMap record;
    // Served files are looked up first, so a test can put one in place of an /oss/ or /api/ path.
    if (m_files.contains(req.path)) {
        body = m_files.value(req.path).first;
        announce = m_files.value(req.path).second;
    } else if (storage) {
        // Cuts off the four letters of "slot", so slot2 gives 2; a name without a number gives 0.
        const int slot = req.script.mid(4).toInt();
        if (req.method == QLatin1String("PUT")) {
            // The storage signs the announced content type: a PUT without it is refused.
            QByteArray wanted;
            // If several headers have this name, the last one counts. If the list has none, wanted
            // stays empty and any PUT is accepted.
            for (const QVariant &h : storageHeaders)
                if (h.toMap().value(QStringLiteral("name")).toString().toLower() == QLatin1String("content-type"))
                    wanted = h.toMap().value(QStringLiteral("value")).toString().toUtf8();
            if (!wanted.isEmpty() && req.headers.value("content-type") != wanted) {
                status = 403;
                contentType = "application/xml";
                body = "<?xml version=\"1.0\"?><Error><Code>SignatureDoesNotMatch</Code></Error>";
            } else {
                // The bytes are only parked here; the cloud slot keeps its old content until the
                // post-save.
                pendingUploads.insert(slot, req.body);
                contentType.clear();
            }
        } else if (cloudSlots.value(slot).status == 1) {
            body = cloudSlots.value(slot).data;
        } else {
            status = 404;
            contentType = "text/html";
            body = "<html><body>404 Not Found</body></html>";
        }
    } else if (req.path.startsWith(QLatin1String("/api/"))) {
        record = script(req, &status);
        json = status == 200;
        if (!json) {
            contentType = "text/html";
            body = "<html><body>404 Not Found</body></html>";
        }
    } else {
        status = 404;
        contentType = "text/html";
        body = "<html><body>404 Not Found</body></html>";
    }
    // Retype turns a file or an error page into a JSON reply as well: the record starts empty and
    // ends up with just the keys of m.reply. On an answer that is JSON already, those keys are
    // laid over the normal record and the others stay.
    if (m.kind == Misbehaviour::Retype && !json) {
        json = true;
        status = 200;
        record.clear();
    }
    if (json) {
        for (const QString &k : (m.kind == Misbehaviour::DropKeys ? m.keys : QStringList()))
            record.remove(k);
        if (m.kind == Misbehaviour::Retype) {
            for (auto it = m.reply.constBegin(); it != m.reply.constEnd(); ++it)
                record.insert(it.key(), it.value());
        }
        contentType = "application/json; charset=utf-8";
        body = QJsonDocument(QJsonObject::fromVariantMap(record)).toJson(QJsonDocument::Compact);
    }
    if (m.kind == Misbehaviour::Drip) {
        // A short answer is drawn out with blanks (after a JSON record they change nothing),
        // so that every answer lasts past any time-out when dripped.
        if (body.size() < 256)
            body += QByteArray(256 - body.size(), ' ');
        // The full length is announced at once, so the client knows that more is to come while
        // dripByte() hands out the body.
        socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\nContent-Type: "
                      + contentType + "\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n");
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); // each byte leaves at once
        m_drips.append({QPointer<QSslSocket>(socket), body});
        return;
    }
    // Announces the whole length but sends half of the body: for 101 bytes the head says 101 and
    // 50 follow. Truncate then closes the connection, while Stall leaves it open, so the client
    // waits for the rest.
    if (m.kind == Misbehaviour::Truncate || m.kind == Misbehaviour::Stall) {
        // An empty answer announces one byte, so that a stall is a stall for it too.
        QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: "
            + QByteArray::number(qMax<qsizetype>(body.size(), 1)) + "\r\nConnection: close\r\n\r\n"
            + body.left(body.size() / 2);
        socket->write(out);
        if (m.kind == Misbehaviour::Truncate)
            socket->disconnectFromHost();
        else
            m_held.append({QPointer<QSslSocket>(socket), Request()});
        return;
    }
    if (!announce) {
        socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\nContent-Type: "
                      + contentType + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
        return;
    }
    answer(socket, status, contentType, body);
}

// Each call moves every dripping answer on by one byte, so the caller sets the pace. The
// connection is closed on the call after the last byte: an answer of 256 bytes takes 257 calls.
void GameServerFixture::dripByte()
{
    // The index moves on only when an entry stays, because removing one shifts the next into its
    // place.
    for (int i = 0; i < m_drips.size();) {
        auto &[socket, left] = m_drips[i];
        if (!socket || left.isEmpty()) {
            if (socket)
                socket->disconnectFromHost();
            m_drips.removeAt(i);
            continue;
        }
        socket->write(left.left(1));
        left.remove(0, 1);
        ++i;
    }
}

void GameServerFixture::pumpFlood(QSslSocket *socket)
{
    auto it = m_floodLeft.find(socket);
    if (it == m_floodLeft.end())
        return;
    // Only a little is ever buffered: the next piece is made when the last one has left.
    static const QByteArray piece(64 * 1024, 'x');
    // An encrypted socket holds unsent data in two buffers, so both are added up. Filling stops
    // once 128 KiB are waiting; as a last piece of 64 KiB may start just below that, the payload
    // waiting stays under 192 KiB. floodSent counts what was handed to the socket, so it stops
    // growing when the client stops reading.
    while (it.value() > 0 && socket->bytesToWrite() + socket->encryptedBytesToWrite() < 2 * piece.size()) {
        const qint64 n = qMin<qint64>(it.value(), piece.size());
        socket->write(piece.constData(), n);
        it.value() -= n;
        floodSent += n;
        floodPeakBuffered = qMax(floodPeakBuffered, socket->bytesToWrite() + socket->encryptedBytesToWrite());
    }
    if (it.value() <= 0) {
        // Erased before closing: the signal for written bytes still fires while the socket
        // empties, and it must find no flood left for it.
        m_floodLeft.erase(it);
        socket->disconnectFromHost();
    }
}

// A token belongs to the first account that uses it and is refused for any other from then on. If
// tok-1 is used for account A, it goes on working for A and fails for B. Use does not spend it.
bool GameServerFixture::tokenOk(const QString &token, const QString &account)
{
    if (!issuedTokens.contains(token))
        return false;
    const auto it = tokenAccounts.constFind(token);
    if (it == tokenAccounts.constEnd()) {
        tokenAccounts.insert(token, account);
        return true;
    }
    return it.value() == account;
}

bool GameServerFixture::preSaveSigned(const Request &req)
{
    const QString token = req.field(QStringLiteral("token"));
    // The parts are joined without separators, so the client has to use exactly this order: token,
    // account, device, slot and then the constant.
    const QString expected = sha1(token + req.field(QStringLiteral("account")) + req.field(QStringLiteral("device"))
                                  + req.field(QStringLiteral("slot")) + preSaveConstant());
    // The signature is compared first because tokenOk() has an effect: a wrongly signed request
    // would otherwise tie the token to its account.
    return req.field(QStringLiteral("signature")) == expected && tokenOk(token, req.field(QStringLiteral("account")));
}

// Remembers the size and the extra text for the slot and drops bytes left from an earlier upload,
// so that they cannot pass for the new one. A size that is absent, not a number or negative, or a
// wrong signature, leaves everything pending as it was.
void GameServerFixture::notePreSave(const Request &req)
{
    bool sized = false;
    const qint64 size = req.field(QStringLiteral("size")).toLongLong(&sized);
    if (!sized || size < 0 || !preSaveSigned(req))
        return;
    const int slot = req.field(QStringLiteral("slot")).toInt();
    pendingSize.insert(slot, size);
    pendingExtra.insert(slot, req.field(QStringLiteral("extra")));
    pendingUploads.remove(slot);
}

// A refusal is still a reply with status 200, whose record has result false and a message. Only a
// script name that is not handled here sets the status, to 404, and handle() then sends an HTML
// page instead of JSON.
QVariantMap GameServerFixture::script(const Request &req, int *status)
{
    const QString s = req.script;
    auto refuse = [](const QString &msg) {
        return QVariantMap{{QStringLiteral("result"), false}, {QStringLiteral("msg"), msg}};
    };
    const QVariantMap ok{{QStringLiteral("result"), true}};
    if (s == QLatin1String("token.get.php")) {
        const QString token = QStringLiteral("tok-%1").arg(++tokenCounter);
        issuedTokens.append(token);
        return {{QStringLiteral("result"), true}, {QStringLiteral("token"), token}};
    }
    if (s == QLatin1String("device.register.php")) {
        // Only the presence of the fields is checked; one that is sent empty passes.
        for (const char *f : {"os", "version", "channel", "subversion"})
            if (!req.hasField(QLatin1String(f)))
                return refuse(QStringLiteral("参数不全"));
        return {{QStringLiteral("result"), true}, {QStringLiteral("guid"), QStringLiteral("dev-%1").arg(++deviceCounter)}};
    }
    if (s == QLatin1String("login.php")) {
        const auto it = m_accounts.constFind(req.field(QStringLiteral("email")));
        // An unknown address and a wrong password get the same message.
        if (it == m_accounts.constEnd() || it->password != req.field(QStringLiteral("password")))
            return refuse(QStringLiteral("账号或密码错误"));
        return {{QStringLiteral("result"), true}, {QStringLiteral("guid"), it->guid}, {QStringLiteral("msg"), loginMessage}};
    }
    if (s == QLatin1String("phone.validate.send.php")) {
        const QString phone = req.field(QStringLiteral("phone"));
        if (req.field(QStringLiteral("type")) != QLatin1String("login") || phone.isEmpty())
            return refuse(QStringLiteral("参数不全"));
        // One code a minute per number.
        const qint64 now = Clock::instance().now();
        // Time is taken from the game clock, so a test gets past the wait by moving that clock on.
        // A refused request does not change the stored time: the wait runs from the last code that
        // was granted.
        if (lastCodeTime.contains(phone) && now - lastCodeTime.value(phone) < CODE_INTERVAL)
            return refuse(QStringLiteral("验证码发送过于频繁，请稍后再试"));
        lastCodeTime.insert(phone, now);
        return ok;
    }
    if (s == QLatin1String("login.by.profile.php")) {
        if (req.field(QStringLiteral("phone_code")) != smsCode)
            return refuse(QStringLiteral("验证码错误"));
        // The guid is made from the number, so the same phone gets the same account at every login
        // without registering first.
        return {{QStringLiteral("result"), true},
                {QStringLiteral("guid"), QStringLiteral("phone-") + req.field(QStringLiteral("phone"))},
                {QStringLiteral("msg"), loginMessage}};
    }
    if (s == QLatin1String("register.php")) {
        const QString email = req.field(QStringLiteral("email"));
        if (m_accounts.contains(email))
            return refuse(QStringLiteral("账号已存在"));
        // Accounts from addAccount() count as well: with two of them present, the first to
        // register becomes user-3.
        const QString guid = QStringLiteral("user-%1").arg(m_accounts.size() + 1);
        m_accounts.insert(email, Account{req.field(QStringLiteral("password")), guid, req.field(QStringLiteral("phone"))});
        return {{QStringLiteral("result"), true}, {QStringLiteral("guid"), guid}, {QStringLiteral("msg"), loginMessage}};
    }
    if (s == QLatin1String("progress.list.php")) {
        const QString token = req.field(QStringLiteral("token"));
        const QString account = req.field(QStringLiteral("account"));
        if (req.field(QStringLiteral("signature")) != sha1(token + account + slotListConstant()) || !tokenOk(token, account))
            return refuse(QStringLiteral("签名错误"));
        QVariantList list;
        // All three slots are listed whatever they hold; one whose status is not 1 has an empty
        // url.
        for (int i = 1; i <= 3; ++i) {
            const Slot slot = cloudSlots.value(i);
            list.append(QVariantMap{{QStringLiteral("slot"), i},
                                    {QStringLiteral("save_time"), slot.saveTime},
                                    {QStringLiteral("extra"), slot.extra},
                                    {QStringLiteral("status"), slot.status},
                                    {QStringLiteral("url"), slot.status == 1 ? origin() + QStringLiteral("/oss/slot%1").arg(i) : QString()}});
        }
        return {{QStringLiteral("result"), true}, {QStringLiteral("result_list"), list}};
    }
    if (s == QLatin1String("progress.oss.presave.php")) {
        if (!preSaveSigned(req))
            return refuse(QStringLiteral("签名错误"));
        const int slot = req.field(QStringLiteral("slot")).toInt();
        // notePreSave() ran when the request arrived. Nothing is pending here if the size was
        // unusable, or if a post-save closed the upload while this request was held.
        if (!pendingSize.contains(slot))
            return refuse(QStringLiteral("参数不全"));
        // arg() fills only the lowest marker, %1, and so leaves the percent codes %2B and %3D
        // alone. A second arg() on this text would overwrite the first of them.
        const QString url = storageUrlOverride.isEmpty()
            ? origin() + QStringLiteral("/oss/slot%1?Expires=1767225600&Signature=a%2Bb%3D").arg(slot)
            : storageUrlOverride;
        return {{QStringLiteral("result"), true}, {QStringLiteral("full_url"), url},
                {QStringLiteral("http_headers"), storageHeaders}};
    }
    if (s == QLatin1String("progress.oss.postsave.php")) {
        const QString token = req.field(QStringLiteral("token"));
        const QString account = req.field(QStringLiteral("account"));
        const QString slotText = req.field(QStringLiteral("slot"));
        if (req.field(QStringLiteral("signature")) != sha1(token + account + slotText + postSaveConstant())
            || !tokenOk(token, account))
            return refuse(QStringLiteral("签名错误"));
        const int slot = slotText.toInt();
        if (pendingSize.contains(slot)) {
            // Closes the pending upload: stored only when the storage holds exactly the
            // announced size; else the slot keeps what it had.
            const qint64 size = pendingSize.take(slot);
            // The entries are taken out before the check, so a refused post-save ends the upload
            // too. A second post-save for the slot then finds nothing pending and resets it.
            const QString extra = pendingExtra.take(slot);
            // With 1000 announced, 999 bytes are refused. The PUT must have arrived even for a
            // size of 0, as contains() is asked first.
            const bool complete = pendingUploads.contains(slot) && pendingUploads.value(slot).size() == size;
            const QByteArray data = pendingUploads.take(slot);
            if (!complete)
                return refuse(QStringLiteral("存档上传不完整"));
            Slot stored;
            stored.status = 1;
            // A fixed time and not the clock's, so every stored slot lists the same save time.
            stored.saveTime = QStringLiteral("2026-12-26 10:00:00");
            stored.extra = extra;
            stored.data = data;
            cloudSlots.insert(slot, stored);
        } else {
            // Nothing pending: the slot is reset.
            cloudSlots.insert(slot, Slot());
        }
        return ok;
    }
    if (s == QLatin1String("log.save.php")) {
        const QString token = req.field(QStringLiteral("token"));
        const QString expected = sha1(token + req.field(QStringLiteral("account")) + req.field(QStringLiteral("device"))
                                      + logUploadConstant());
        if (req.field(QStringLiteral("signature")) != expected || !tokenOk(token, req.field(QStringLiteral("account"))))
            return refuse(QStringLiteral("签名错误"));
        // A missing size reads as 0 and so passes only with an empty body.
        if (req.field(QStringLiteral("size")).toLongLong() != req.body.size())
            return refuse(QStringLiteral("大小不符"));
        lastLog = req.body;
        return ok;
    }
    if (s == QLatin1String("new.game.log.php"))
        return ok;
    if (s == QLatin1String("account.abandon.php")) {
        const QString token = req.field(QStringLiteral("token"));
        if (req.field(QStringLiteral("signature")) != sha1(token + req.field(QStringLiteral("account")) + accountAbandonConstant())
            || !tokenOk(token, req.field(QStringLiteral("account"))))
            return refuse(QStringLiteral("签名错误"));
        return ok;
    }
    *status = 404;
    return {};
}
