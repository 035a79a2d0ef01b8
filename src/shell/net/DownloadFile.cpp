/*
 * Takes one download from its address to a checked file under its final name. The constructor
 * validates the input, opens a temporary file and sends the request; onReadyRead() appends the
 * body, and onFinished() judges the answer and queues complete(), which checks the database and
 * renames it. Refusals, timeouts, errors and success all end in finish(), where m_done lets only
 * the first outcome count. The temporary file's path stays registered in liveTemps() until the
 * object is destroyed, so that removeLeftovers() spares it.
 */
#include "DownloadFile.h"

#include "GameConfig.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "NetworkAccess.h"
#include "ProcessCheck.h"
#include "TransferDeadline.h"
#include "sqlite/SqliteDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSet>

namespace {
const QString kInit = QStringLiteral("初始化下载进程...");
const QString kDone = QStringLiteral("下载完成，等候解压...");
const QString kSuccess = QStringLiteral("下载成功！");
const QString kFailure = QStringLiteral("下载失败！");

// The temporary files of the downloads under way in this program.
QSet<QString> &liveTemps()
{
    static QSet<QString> temps;
    return temps;
}

// Rejects names that could lead out of the target folder, such as "../a.sqlite", because the name
// is later joined to the folder path. Both kinds of slash are refused on every platform.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}
}

DownloadFile::DownloadFile(const QString &url, const QString &folder, const QString &fileName, Callback onOk,
                           Callback onFail, bool isNeed)
    : m_onOk(std::move(onOk)), m_onFail(std::move(onFail)), m_isNeed(isNeed), m_folder(folder),
      m_fileName(fileName)
{
    GlobalConstant::gc();
    // An empty address ends here without a message, and neither callback runs.
    if (url.isEmpty()) {
        m_done = true;
        deleteLater();
        return;
    }
    GlobalConstant::setLoadingText(kInit);

    // Strict parsing leaves a malformed address invalid instead of repairing it, so the check
    // below judges what was really given.
    const QUrl target(url, QUrl::StrictMode);
    m_logAddress = NetworkAccess::logAddress(target);
    // The constant is in seconds and the timer takes milliseconds: 60 * 1000 = 60000.
    m_stall = new GameTimer(STALL_TIMEOUT * 1000, true, this);
    connect(m_stall, &GameTimer::timeout, this, &DownloadFile::onStall);
    m_deadline = new TransferDeadline(this);
    connect(m_deadline, &TransferDeadline::expired, this, [this] {
        if (m_done)
            return;
        GlobalConstant::Log(QStringLiteral("DownloadFile: ") + m_logAddress + QStringLiteral(" moved too slowly for its deadline"));
        finish(false);
    });

    if (!NetworkAccess::isAcceptedUrl(target) || !isPlainFileName(fileName) || folder.isEmpty()) {
        GlobalConstant::Log(QStringLiteral("DownloadFile: refused address or file name"));
        QPointer<DownloadFile> self(this);
        // The failure is queued, not reported directly, so that the callback never runs inside the
        // constructor, before the caller's new expression has returned.
        QMetaObject::invokeMethod(this, [self] {
            if (self)
                self->finish(false);
        }, Qt::QueuedConnection);
        return;
    }
    QDir().mkpath(folder);
    static quint64 counter = 0;
    // The process id separates programs sharing the folder, and the counter separates downloads
    // within one program. removeLeftovers() parses this exact form, so the two must change
    // together.
    m_tempPath = QDir(folder).filePath(QStringLiteral(".download-%1-%2.part").arg(ProcessCheck::self()).arg(++counter));
    m_temp.setFileName(m_tempPath);
    m_liveTemp = QDir::cleanPath(QFileInfo(m_tempPath).absoluteFilePath());
    liveTemps().insert(m_liveTemp);
    if (!m_temp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        GlobalConstant::Log(QStringLiteral("DownloadFile: cannot write into the save folder"));
        // Nothing was opened, so the path is cleared to keep finish() and the destructor from
        // removing a file there.
        m_tempPath.clear();
        QPointer<DownloadFile> self(this);
        QMetaObject::invokeMethod(this, [self] {
            if (self)
                self->finish(false);
        }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request = NetworkAccess::makeRequest(target);
    request.setHeader(QNetworkRequest::UserAgentHeader, GlobalConstant::APP_ID() + QLatin1Char(' ') + GlobalConstant::VERSION);
    QNetworkReply *reply = NetworkAccess::manager()->get(request);
    m_reply = reply;
    NetworkAccess::guardRedirects(reply);
    // The reply is its own receiver here, so this connection survives the disconnects from this
    // object below. It is what frees the reply after abort(), which also emits finished.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::readyRead, this, &DownloadFile::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &DownloadFile::onFinished);
    m_maxBytes = maxBytes();
    // An announced length over the bound ends the download before its body is taken.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (m_done || !m_reply)
            return;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes) {
            GlobalConstant::Log(QStringLiteral("DownloadFile: ") + m_logAddress + QStringLiteral(" announced a file over the bound"));
            finish(false);
            return;
        }
        if (length.isValid())
            m_deadline->expect(length.toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (m_done)
            return;
        m_stall->start();
        // The total is -1 while the length is unknown, so the larger value is then the count
        // received: 5000 and -1 give 5000.
        m_deadline->expect(std::max(received, total));
        GlobalConstant::setLoadingText(progressText(received, total));
    });
    m_stall->start();
    m_deadline->start(0);
}

DownloadFile::~DownloadFile()
{
    if (m_reply) {
        // abort() emits finished, which would otherwise call onFinished() on an object being
        // destroyed. Neither callback runs on this path.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
    }
    // The file is closed before it is removed, since Windows does not delete an open file.
    if (m_temp.isOpen())
        m_temp.close();
    if (!m_tempPath.isEmpty())
        QFile::remove(m_tempPath);
    if (!m_liveTemp.isEmpty())
        liveTemps().remove(m_liveTemp);
}

int DownloadFile::removeLeftovers(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return 0;
    static const QRegularExpression pattern(QStringLiteral("^\\.download-(\\d+)-(\\d+)\\.part$"));
    const QDir dir(folder);
    int removed = 0;
    // The leading dot makes these files hidden on Unix, so they are listed only with QDir::Hidden.
    // The wildcard is loose; the pattern then insists on digits in both places.
    for (const QString &name : dir.entryList(QStringList{QStringLiteral(".download-*.part")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        const QString path = QDir::cleanPath(dir.absoluteFilePath(name));
        const qint64 pid = m.captured(1).toLongLong();
        // For this program's own id a process check would say nothing, as an earlier run may have
        // had the same id, so the live set decides. For another id, a running process keeps its
        // file: ".download-812-3.part" goes only when process 812 no longer runs.
        if (pid == ProcessCheck::self() ? liveTemps().contains(path) : ProcessCheck::isRunning(pid))
            continue; // still being written
        if (QFile::remove(path)) {
            ++removed;
            GlobalConstant::Log(QStringLiteral("DownloadFile: removed the leftover of an interrupted download: ") + name);
        }
    }
    return removed;
}

qint64 DownloadFile::maxBytes()
{
    const double configured = GameConfig::all().value(QStringLiteral("downloadMaxBytes")).toDouble();
    // A missing or non-numeric setting reads as 0 and gives the default, as does anything below 1.
    return configured >= 1 ? qint64(configured) : DEFAULT_MAX_BYTES;
}

QString DownloadFile::progressText(qint64 received, qint64 total)
{
    // Integer division rounds down, so 1 of 3 bytes shows 33. An unknown total (-1) or a total of
    // 0 shows 0 and avoids dividing by zero.
    const qint64 percent = total > 0 ? (received * 100) / total : 0;
    return QStringLiteral("下载中...已完成") + QString::number(percent) + QStringLiteral("%");
}

// Answers an empty string when every candidate tried is taken; complete() treats that as a
// failure. The name is only free at the time of the check, nothing reserves it.
QString DownloadFile::freeFileName(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(fileName)))
        return fileName;
    static const QRegularExpression saveName(QStringLiteral("^Save\\.(\\d{14})\\.sqlite$"));
    const QRegularExpressionMatch m = saveName.match(fileName);
    if (m.hasMatch()) {
        QDateTime t = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMddHHmmss"));
        if (t.isValid()) {
            for (int i = 0; i < 100000; ++i) {
                // Stepping the time instead of the digits carries correctly: a stamp ending in
                // 235959 moves on to 000000 of the next day.
                t = t.addSecs(1);
                const QString name = QStringLiteral("Save.") + t.toString(QStringLiteral("yyyyMMddHHmmss"))
                    + QStringLiteral(".sqlite");
                if (!QFileInfo::exists(dir.filePath(name)))
                    return name;
            }
        }
    }
    const QFileInfo fi(fileName);
    // Only the last suffix is split off, so a taken "a.b.sqlite" becomes "a.b-1.sqlite". A save
    // name with impossible date digits also ends up here.
    const QString base = fi.completeBaseName();
    const QString ext = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    for (int i = 1; i < 100000; ++i) {
        const QString name = base + QLatin1Char('-') + QString::number(i) + ext;
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
    return QString();
}

bool DownloadFile::isStoryDatabase(const QString &path)
{
    QStringList keys{QString()};
    if (GlobalConstant::myMember && !GlobalConstant::myMember->getMemberSecretCode().isEmpty())
        keys.append(GlobalConstant::myMember->getMemberSecretCode());
    // Each key gets a fresh database object, and a failure at any step moves on to the next key.
    // An existing but empty config table does not count as a story database.
    for (const QString &key : keys) {
        SqliteDatabase db;
        if (!db.open(path, key, SqliteDatabase::ReadOnly) || !db.verify() || !db.hasTable(QStringLiteral("config")))
            continue;
        bool ok = false;
        const SqliteResult r = db.query(QStringLiteral("SELECT count(*) FROM config"), {}, &ok);
        if (ok && !r.isEmpty() && r.rows.first().value(0).toLongLong() > 0)
            return true;
    }
    return false;
}

void DownloadFile::onReadyRead()
{
    if (!m_reply || m_done)
        return;
    const QByteArray chunk = m_reply->readAll();
    // Counts the bytes that really arrive, because a server may announce no length or a wrong one.
    // The test precedes the write, so the chunk that crosses the bound is never stored.
    m_received += chunk.size();
    if (m_received > m_maxBytes) {
        GlobalConstant::Log(QStringLiteral("DownloadFile: ") + m_logAddress + QStringLiteral(" sent a file over the bound"));
        finish(false);
        return;
    }
    // A short write is only remembered here. The transfer runs on, and complete() turns the flag
    // into a failure.
    if (!m_writeFailed && m_temp.isOpen() && m_temp.write(chunk) != chunk.size())
        m_writeFailed = true;
}

void DownloadFile::onStall()
{
    if (m_done)
        return;
    GlobalConstant::Log(QStringLiteral("DownloadFile: ") + m_logAddress + QStringLiteral(" stalled"));
    finish(false);
}

void DownloadFile::onFinished()
{
    if (!m_reply || m_done)
        return;
    QNetworkReply *reply = m_reply;
    m_stall->stop();
    m_deadline->stop();
    const bool refused = NetworkAccess::wasRedirectRefused(reply);
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!refused && error == QNetworkReply::NoError) {
        // Takes any body bytes still waiting in the reply. This can cross the size bound and
        // finish the download, hence the second look at m_done.
        onReadyRead();
        if (m_done)
            return;
    }
    disconnect(reply, nullptr, this, nullptr);
    m_reply = nullptr;
    // A reply without an HTTP status reads as 0 and fails the range test. A 204 passes here, but
    // its empty file is then turned down by isStoryDatabase().
    if (refused || error != QNetworkReply::NoError || status < 200 || status > 299) {
        GlobalConstant::Log(QStringLiteral("DownloadFile: ") + m_logAddress
                            + QStringLiteral(" failed: network error %1, HTTP %2%3")
                                  .arg(int(error)).arg(status)
                                  .arg(refused ? QStringLiteral(", redirect refused") : QString()));
        finish(false);
        return;
    }
    GlobalConstant::setLoadingText(kDone);
    // The file is checked and put in place after this event, like an asynchronous write.
    QPointer<DownloadFile> self(this);
    QMetaObject::invokeMethod(this, [self] {
        if (self)
            self->complete();
    }, Qt::QueuedConnection);
}

void DownloadFile::complete()
{
    if (m_done)
        return;
    // Buffered bytes may reach the disk only at the flush, so a full disk can show up here first.
    // The file must be flushed and closed before the database check reads it by path and the
    // rename moves it.
    bool ok = !m_writeFailed && m_temp.flush();
    m_temp.close();
    if (ok && !isStoryDatabase(m_tempPath)) {
        GlobalConstant::Log(QStringLiteral("DownloadFile: the downloaded file is no readable save"));
        ok = false;
    }
    if (ok) {
        const QString name = freeFileName(m_folder, m_fileName);
        const QString finalPath = name.isEmpty() ? QString() : QDir(m_folder).filePath(name);
        // QFile::rename never replaces an existing file.
        if (finalPath.isEmpty() || !QFile::rename(m_tempPath, finalPath)) {
            GlobalConstant::Log(QStringLiteral("DownloadFile: cannot put the download into the save folder"));
            ok = false;
        } else {
            // The temporary name no longer belongs to this download, so finish() and the
            // destructor have nothing left to remove.
            m_tempPath.clear();
            m_savedPath = finalPath;
        }
    }
    finish(ok);
}

void DownloadFile::finish(bool ok)
{
    if (m_done)
        return;
    // Set before anything else so that signals from abort(), or a callback leading back here,
    // cannot report a second outcome.
    m_done = true;
    if (m_stall)
        m_stall->stop();
    if (m_deadline)
        m_deadline->stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
    if (m_temp.isOpen())
        m_temp.close();
    if (!m_tempPath.isEmpty()) {
        QFile::remove(m_tempPath);
        m_tempPath.clear();
    }
    GlobalConstant::closeLoading();
    // The callback is copied because the message's action may run after this object has deleted
    // itself; it captures the copy and not the object.
    const Callback cb = ok ? m_onOk : m_onFail;
    // With m_isNeed the callback is handed to the message as its action; without it, the callback
    // runs right here, after the loading overlay was closed.
    if (m_isNeed) {
        GlobalConstant::addInformationWin(1, ok ? kSuccess : kFailure, false, QString(), MessageAction([cb] {
            if (cb)
                cb();
        }));
    } else if (cb) {
        cb();
    }
    // Deletion is deferred because finish() can be running inside a signal of the object's own
    // timer or deadline, which are its children.
    deleteLater();
}
