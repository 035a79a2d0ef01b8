/*
 * Runs one log upload as a chain of callbacks: checks and question, token, sending, then success
 * or failure. The state lives in file-level variables, as the class has no instances. Each upload
 * has a generation number, and the callbacks wrapped by current() do nothing once end() has raised
 * it. Starting again therefore cuts off an upload still under way.
 */
#include "LogUpload.h"

#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Member.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

namespace {
quint64 s_generation = 0;
bool s_running = false;
// Log size noted just before sending; doSendLogSuc cuts this many bytes from the front.
qint64 s_sentBytes = 0;
QPointer<GameTimer> s_timer;

void stopTimer()
{
    if (s_timer) {
        s_timer->stop();
        // Deleted later, not at once, because the timeout handler itself gets here through
        // doSendLogFail and end().
        s_timer->deleteLater();
    }
    s_timer = nullptr;
}

// The step runs only for the upload in hand.
std::function<void()> current(void (*step)())
{
    // The number is fixed when the callback is made: one made in generation 4 is ignored once
    // end() has moved the counter to 5.
    const quint64 gen = s_generation;
    return [gen, step] {
        if (gen == s_generation && s_running)
            step();
    };
}

void end()
{
    s_running = false;
    ++s_generation;
    stopTimer();
}

// Accepts a boolean true, or a value whose text is "true" or "1", ignoring case and outer spaces.
// A reply without `result` gives empty text and counts as not stored.
bool replyStored(const QVariantMap &reply)
{
    const QVariant r = reply.value(QStringLiteral("result"));
    if (r.typeId() == QMetaType::Bool)
        return r.toBool();
    const QString t = r.toString().trimmed().toLower();
    return t == QLatin1String("true") || t == QLatin1String("1");
}
} // namespace

bool LogUpload::isRunning()
{
    return s_running;
}

void LogUpload::onUploadLogClickHandle()
{
    Member *m = GlobalConstant::myMember;
    if (!m || !m->isLogin) {
        GlobalConstant::addInformationWin(1, QStringLiteral("此功能必须登录后才能使用。"));
        return;
    }
    if (!QFileInfo(Member::logFilePath()).isFile()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("日志文件不存在，上传请求失败。"));
        return;
    }
    GlobalConstant::addInformationWin(2, QStringLiteral("上传日志文件将有助于官方解决游戏漏洞，是否执行？"), false,
                                      QString(), MessageAction([] { getToken(); }));
}

void LogUpload::getToken()
{
    Member *m = GlobalConstant::myMember;
    if (!m)
        return;
    // Must come before s_running is set and the callbacks are made: end() clears the flag and
    // raises the number, so called afterwards it would silence this upload's own steps.
    end();
    s_running = true;
    m->getToken(current(&LogUpload::doSendLog), current(&LogUpload::getTokenFail));
}

void LogUpload::getTokenFail()
{
    end();
    GlobalConstant::addInformationWin(1, QStringLiteral("上传失败，请重新尝试。"));
}

void LogUpload::doSendLog()
{
    Member *m = GlobalConstant::myMember;
    if (!m)
        return;
    // A log gone meanwhile: the client says so itself, and the upload ends without a word.
    if (!QFileInfo(Member::logFilePath()).isFile()) {
        end();
        m->sendLog();
        return;
    }
    // What is in the log now is what goes; later lines are kept.
    s_sentBytes = QFileInfo(Member::logFilePath()).size();
    m->sendLog(current(&LogUpload::doSendLogSuc), current(&LogUpload::doSendLogFail));
    stopTimer();
    s_timer = new GameTimer(TIME_OUT_MS, true, m);
    // Wrapped like the reply callbacks, so whichever of answer and timeout comes first ends the
    // upload and the other is ignored.
    QObject::connect(s_timer, &GameTimer::timeout, m, current([] {
                         GlobalConstant::Log(QStringLiteral("log upload: no answer in time"));
                         GlobalConstant::closeLoading();
                         doSendLogFail();
                     }));
    s_timer->start();
}

void LogUpload::doSendLogSuc()
{
    Member *m = GlobalConstant::myMember;
    const bool stored = m && replyStored(m->nObject);
    end();
    if (!stored) {
        GlobalConstant::addInformationWin(1, QStringLiteral("上传失败，请重新尝试。"));
        return;
    }
    const QString path = Member::logFilePath();
    if (QFileInfo(path).isFile())
        dropSentPart(path, s_sentBytes);
    GlobalConstant::addInformationWin(1, QStringLiteral("上传成功。本地日志文件已被清空。"));
}

void LogUpload::doSendLogFail()
{
    end();
    GlobalConstant::addInformationWin(1, QStringLiteral("上传失败，请重新尝试。"));
}

// With 500 bytes sent and 620 now in the file, the last 120 are written back; with 500 or fewer in
// it the file is removed.
bool LogUpload::dropSentPart(const QString &path, qint64 bytes)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = in.readAll();
    in.close();
    if (bytes >= all.size())
        return QFile::remove(path);
    // QSaveFile replaces the log only on commit, so a failed write leaves the old content whole.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(all.mid(bytes));
    return out.commit();
}
