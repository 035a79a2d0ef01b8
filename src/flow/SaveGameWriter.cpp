/*
 * Writes one save at a time and reports its result through a single callback. Both entry points
 * lead to start(), which picks an unused file name, arms a watchdog and hands the work to the
 * story; success, failure, timeout and the story's destruction all come back to finish(). There
 * the new file is checked on disk, the replaced slot is deleted and the caller is told. The set of
 * reserved names is shared by all writers, so two of them cannot pick the same name.
 */
#include "SaveGameWriter.h"

#include "FileOperation.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "SaveSlotList.h"
#include "StoryInfo.h"

#include <QDir>
#include <QFileInfo>

QSet<QString> SaveGameWriter::s_reserved;

SaveGameWriter::SaveGameWriter(QObject *parent) : QObject(parent) {}

SaveGameWriter::~SaveGameWriter()
{
    // A write still running ends in its completion from the save layer; the name stays
    // reserved until then is not needed: the file exists by the time anyone asks again.
    s_reserved.remove(m_fileName);
}

QString SaveGameWriter::freeFileName(const QString &folder, const QString &baseName)
{
    // Only the last suffix is split off, so a dot in the stem survives: "a.b.sqlite" gives stem
    // "a.b" and ext ".sqlite", and the first name tried after it is "a.b-2.sqlite".
    const QFileInfo base(baseName);
    const QString stem = base.completeBaseName();
    const QString ext = base.suffix().isEmpty() ? QString() : QLatin1Char('.') + base.suffix();
    QString name = baseName;
    for (int n = 2; QFileInfo::exists(folder + QLatin1Char('/') + name) || s_reserved.contains(name); ++n)
        name = stem + QLatin1Char('-') + QString::number(n) + ext;
    return name;
}

bool SaveGameWriter::saveNew(StoryInfo *story, Done done)
{
    return start(story, QString(), std::move(done));
}

bool SaveGameWriter::overwrite(StoryInfo *story, const QString &oldFileName, Done done)
{
    const QString folder = SaveSlotList::folder();
    if (oldFileName.isEmpty() || !QFileInfo(folder + QLatin1Char('/') + oldFileName).isFile())
        return false;
    return start(story, oldFileName, std::move(done));
}

bool SaveGameWriter::start(StoryInfo *story, const QString &oldFileName, Done done)
{
    if (!story || m_writing)
        return false;
    const QString folder = SaveSlotList::folder();
    QDir().mkpath(folder);
    m_story = story;
    m_oldFileName = oldFileName;
    m_done = std::move(done);
    m_writing = true;
    m_fileName = freeFileName(folder, GlobalConstant::getNewSaveFileName());
    s_reserved.insert(m_fileName);
    // Each write's callbacks carry its own number. finish() raises the counter again, so a late
    // answer from an ended write no longer matches and cannot end the write that follows it.
    const quint64 gen = ++m_generation;
    QPointer<SaveGameWriter> self(this);
    auto ended = [self, gen](bool ok) {
        if (self && self->m_generation == gen)
            self->finish(ok);
    };
    // The story going away, or a save layer that never answers, ends the write.
    // Every progress text of the save restarts the watchdog.
    connect(story, &QObject::destroyed, this, [ended] { ended(false); });
    delete m_watchdog;
    m_watchdog = new GameTimer(WATCHDOG_MS, true, this);
    connect(m_watchdog, &GameTimer::timeout, this, [ended] { ended(false); });
    connect(story, &StoryInfo::loadingText, m_watchdog, [w = QPointer<GameTimer>(m_watchdog)] {
        if (w)
            w->start();
    });
    m_watchdog->start();
    // Comes last because the answer may arrive before this call returns; by then everything
    // finish() reads is already set.
    story->saveData(GlobalConstant::getSavePath(m_fileName), [ended] { ended(true); },
                    [ended](const QString &) { ended(false); });
    return true;
}

void SaveGameWriter::finish(bool ok)
{
    if (!m_writing)
        return;
    m_writing = false;
    ++m_generation;
    if (m_watchdog) {
        m_watchdog->stop();
        // finish() can be running inside this timer's own timeout signal, so the timer must
        // outlive the call.
        m_watchdog->deleteLater();
        m_watchdog = nullptr;
    }
    if (m_story)
        disconnect(m_story, nullptr, this, nullptr);
    s_reserved.remove(m_fileName);
    // The new file must really be there before the old one goes.
    if (ok && !QFileInfo(SaveSlotList::folder() + QLatin1Char('/') + m_fileName).isFile())
        ok = false;
    // A failed deletion is only logged: the new save is complete, so the result stays true and
    // both files remain in the folder.
    if (ok && !m_oldFileName.isEmpty() && m_oldFileName != m_fileName) {
        if (!FileOperation::DeleteFile(GlobalConstant::myDatabasePath,
                                       GlobalConstant::mySaveFolderPath + m_oldFileName))
            GlobalConstant::Log(QStringLiteral("overwritten save not deleted: ") + m_oldFileName);
    }
    // Moved to a local first, because the callback may start the next write at once, and that
    // stores a new m_done.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(ok);
}
