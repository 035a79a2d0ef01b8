/*
 * Copies a folder or one file in slices driven by a repeating game timer, then swaps the staged
 * result into place. A start call resets the object's state, lists the relative paths to copy and
 * starts the timer; each tick takes paths off the front until its byte budget is spent, and the
 * tick that empties the list does the swap. Errors leave through fail(), which stops the timer and
 * deletes the staging copy before it signals. The space limit and the step size are shared by all
 * objects.
 */
#include "FolderCopy.h"

#include "GameTimer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <filesystem>

namespace {
constexpr int kStepMs = 10;
constexpr qint64 kBytesPerStep = 8 * 1024 * 1024;
qint64 g_spaceLimit = -1;
qint64 g_stepBytes = kBytesPerStep;

bool removePath(const QString &path)
{
    QFileInfo info(path);
    // exists() follows a link, so a link whose target is gone needs the second test to be removed
    // as well.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A link to a folder is removed as a link; removing recursively would empty the folder it
    // points to.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// Moves from over to, replacing what is there.
bool replacePath(const QString &from, const QString &to)
{
    std::error_code ec;
    const std::filesystem::path src = from.toStdString(), dst = to.toStdString();
    // A rename cannot replace a folder that holds anything, so the old one steps aside first and
    // is put back if the second rename fails.
    if (QFileInfo(to).isDir()) {
        const QString old = to + QStringLiteral(".old");
        removePath(old);
        std::filesystem::rename(dst, old.toStdString(), ec);
        if (ec)
            return false;
        std::filesystem::rename(src, dst, ec);
        if (ec) {
            std::error_code back;
            std::filesystem::rename(old.toStdString(), dst, back);
            return false;
        }
        removePath(old);
        return true;
    }
    std::filesystem::rename(src, dst, ec); // replaces a file atomically
    return !ec;
}
}

void FolderCopy::setSpaceLimit(qint64 bytes)
{
    g_spaceLimit = bytes;
}

void FolderCopy::setStepBytes(qint64 bytes)
{
    g_stepBytes = bytes > 0 ? bytes : kBytesPerStep;
}

FolderCopy::FolderCopy(QObject *parent) : QObject(parent)
{
    m_timer = new GameTimer(kStepMs, false, this);
    connect(m_timer, &GameTimer::timeout, this, &FolderCopy::step);
}

FolderCopy::~FolderCopy() = default;

bool FolderCopy::isRunning() const
{
    return m_timer->isActive();
}

int FolderCopy::countEntries(const QString &folder)
{
    QDir d(folder);
    if (!d.exists())
        return 0;
    return int(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size());
}

bool FolderCopy::startFolder(const QString &source, const QString &target)
{
    m_singleFile = false;
    m_source = QDir::cleanPath(source);
    // cleanPath() drops a trailing slash, so "a/b/" stages in "a/b.partial" beside the target and
    // not in "a/b/.partial" inside it.
    m_target = QDir::cleanPath(target);
    m_staging = m_target + QStringLiteral(".partial");
    m_pending.clear();
    m_written = 0;
    // The staging path is set by now, so fail() also clears what an earlier run left there.
    // failed() is emitted before this call returns false.
    if (!QFileInfo(m_source).isDir()) {
        fail(QStringLiteral("source folder missing: ") + m_source);
        return false;
    }
    removePath(m_staging);
    if (!QDir().mkpath(m_staging)) {
        fail(QStringLiteral("cannot create ") + m_staging);
        return false;
    }
    QDirIterator it(m_source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir base(m_source);
    while (it.hasNext())
        m_pending.append(base.relativeFilePath(it.next()));
    m_pending.sort(); // folders come before what they hold
    // An empty source folder leaves the list empty; the first tick then finishes at once, so
    // finished() comes from the timer and not from inside this call.
    m_timer->start();
    return true;
}

bool FolderCopy::startFile(const QString &source, const QString &target)
{
    m_singleFile = true;
    m_source = QDir::cleanPath(source);
    m_target = QDir::cleanPath(target);
    m_staging = m_target + QStringLiteral(".partial");
    m_pending.clear();
    m_written = 0;
    if (!QFileInfo(m_source).isFile()) {
        fail(QStringLiteral("source file missing: ") + m_source);
        return false;
    }
    QDir().mkpath(QFileInfo(m_target).absolutePath());
    removePath(m_staging);
    // One entry stands for the file. step() takes both paths from the members in this mode and
    // only needs the list not to be empty.
    m_pending.append(QString());
    m_timer->start();
    return true;
}

void FolderCopy::step()
{
    qint64 budget = g_stepBytes;
    // The budget is checked before a file, never against its size, and files are not split. With 8
    // MiB and three files of 5 MiB, the first leaves 3, the second leaves -2, and the third waits
    // for the next tick.
    while (!m_pending.isEmpty() && budget > 0) {
        const QString rel = m_pending.takeFirst();
        const QString from = m_singleFile ? m_source : m_source + '/' + rel;
        const QString to = m_singleFile ? m_staging : m_staging + '/' + rel;
        const QFileInfo info(from);
        if (info.isDir()) {
            if (!QDir().mkpath(to))
                return fail(QStringLiteral("cannot create ") + to);
            continue;
        }
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        // A write that fails part-way (a full disk) fails the copy and leaves no file.
        QFile source(from);
        const bool simulatedFull = g_spaceLimit >= 0 && m_written + info.size() > g_spaceLimit;
        // Returning here matters: fail() empties the list, and the test after the loop would take
        // that for a completed copy.
        if (simulatedFull || !source.copy(to))
            return fail(copyFailure(from, to, info.size(), simulatedFull ? QString() : source.errorString()));
        m_written += info.size();
        // copy() carries over the source's permissions, so a read-only source would otherwise give
        // a file its owner cannot rewrite.
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ReadOther);
        // An empty file costs one byte, so a long run of them is still spread over ticks.
        budget -= std::max<qint64>(info.size(), 1);
    }
    if (m_pending.isEmpty())
        finish();
}

QString FolderCopy::copyFailure(const QString &from, const QString &to, qint64 size, const QString &error) const
{
    // The engine's own text of a failed write says nothing of the disk ("Failure to write
    // block"): what room the disk has left says whether it was full.
    qint64 room = -1;
    // A room of -1 means unknown and adds nothing to the text. With a limit of 100 and 70 written,
    // a file of 31 bytes is reported as 31 needed, 30 free.
    if (g_spaceLimit >= 0) {
        room = std::max<qint64>(0, g_spaceLimit - m_written);
    } else {
        const QStorageInfo disk(QFileInfo(to).absolutePath());
        if (disk.isValid() && disk.isReady())
            room = disk.bytesAvailable();
    }
    QString text = QStringLiteral("cannot copy ") + from;
    if (!error.isEmpty())
        text += QStringLiteral(": ") + error;
    if (room >= 0 && room < size)
        text += QStringLiteral("; no space left on the disk for ") + to
            + QStringLiteral(" (%1 bytes needed, %2 free)").arg(size).arg(room);
    return text;
}

void FolderCopy::finish()
{
    m_timer->stop();
    if (!replacePath(m_staging, m_target))
        return fail(QStringLiteral("cannot move the copy into place: ") + m_target);
    emit finished();
}

void FolderCopy::fail(const QString &reason)
{
    // The signal comes last, when the state is already cleared, so a handler may start the next
    // copy at once.
    m_timer->stop();
    m_pending.clear();
    if (!m_staging.isEmpty())
        removePath(m_staging);
    emit failed(reason);
}
