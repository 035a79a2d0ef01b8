/*
 * Turns the save folder into a list of slot summaries, one file at a time. scan() empties both
 * lists and queues the file names; each timer tick then moves one name from arrStory through
 * readSlot() into arrSave and announces its index. The timer exists only while names are pending
 * and reading is not stopped, which is also what isReading() reports. Windows follow along through
 * the signals: cleared before new rows, slotAdded for each row, tickDone after a step.
 */
#include "SaveSlotList.h"

#include "GameTimer.h"
#include "GlobalConstant.h"
#include "StoryInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
// A file that is no save is logged once per name and time.
void logDamaged(const QString &path, const QString &why)
{
    // Lives as long as the process, so repeated scans stay quiet about the same file. The
    // modification time is part of the key, so a file replaced under the same name is logged
    // again.
    static QSet<QString> logged;
    const QString key = path + QLatin1Char('|') + QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
    if (logged.contains(key))
        return;
    logged.insert(key);
    GlobalConstant::Log(QStringLiteral("save slot damaged: ") + QFileInfo(path).fileName() + QStringLiteral(": ") + why);
}

SaveSlot damagedSlot(const QString &fileName)
{
    SaveSlot s;
    s.game_time = GlobalConstant::getFullDateTime(0, 0, 0);
    s.path = fileName;
    s.damaged = true;
    return s;
}
} // namespace

SaveSlotList::SaveSlotList(QObject *parent) : QObject(parent) {}

SaveSlotList::~SaveSlotList() = default;

QString SaveSlotList::folder()
{
    // An empty root must not be joined: the result would start with "/" and point at the top of
    // the file system. listFolder() treats the empty path as missing and scan() does not create
    // it.
    if (GlobalConstant::myDatabasePath.isEmpty())
        return QString();
    return QDir::cleanPath(GlobalConstant::myDatabasePath + QLatin1Char('/') + GlobalConstant::mySaveFolderPath);
}

QList<SaveSlotList::Pending> SaveSlotList::listFolder(const QString &folder, bool *existed)
{
    QList<Pending> out;
    const QDir dir(folder);
    const bool there = !folder.isEmpty() && dir.exists();
    if (existed)
        *existed = there;
    if (!there)
        return out;
    // Hidden entries (the writer's temporaries among them) are never listed.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QFileInfo &f : entries) {
        if (f.isHidden() || f.fileName().startsWith(QLatin1Char('.')) || f.suffix() != QLatin1String("sqlite"))
            continue;
        // Saves are written whole and renamed into place, never changed: their time is
        // the time they were made.
        out.append({f.fileName(), f.lastModified().toMSecsSinceEpoch()});
    }
    // The name breaks ties so that the order is the same on every scan: a (time 5), b (time 9) and
    // c (time 9) come out as c, b, a.
    std::stable_sort(out.begin(), out.end(), [](const Pending &a, const Pending &b) {
        if (a.date != b.date)
            return a.date > b.date;
        return a.filename > b.filename;
    });
    return out;
}

std::optional<SaveSlot> SaveSlotList::readSlot(const QString &folder, const QString &fileName)
{
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + fileName);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    // The native path: never an asset of the same name; its own connection.
    StoryInfo story(path, false);
    if (!story.isLoaded || !story.loadError.isEmpty()) {
        logDamaged(path, story.loadError.isEmpty() ? QStringLiteral("not a story database") : story.loadError);
        return damagedSlot(fileName);
    }
    const StoryTable *config = story.table(QStringLiteral("config"));
    if (!config || config->isEmpty()) {
        logDamaged(path, QStringLiteral("no config row"));
        story.closeConn();
        return damagedSlot(fileName);
    }
    SaveSlot s;
    s.story_name = story.nStoryName;
    s.date = story.nSaveTime;
    // An influence that cannot be found leaves the name empty; the slot still counts as readable.
    if (const RowRecordPtr inf = story.getInfluence(story.nInfluenceID))
        s.influence_name = inf->text(QStringLiteral("InfluenceName"));
    s.game_time = GlobalConstant::getFullDateTime(story.nGameYear, story.nGameMonth, story.nGameDay);
    s.path = fileName;
    story.closeConn();
    return s;
}

// Both time limits are strict and the hold times between them mean nothing, so a hesitant press
// triggers no action: 300 ms is a tap, 500, 700 and 1000 ms are None, 1200 ms is a long press. A
// move of exactly 20 px on either axis already cancels the press.
SaveSlotList::Press SaveSlotList::classifyPress(qint64 heldMs, double dx, double dy, bool sameRow)
{
    if (!sameRow || std::abs(dx) >= GlobalConstant::CLICK_MOVE_POSITION
        || std::abs(dy) >= GlobalConstant::CLICK_MOVE_POSITION)
        return Press::None;
    if (heldMs < GlobalConstant::CLICK_TIME)
        return Press::Tap;
    if (heldMs > GlobalConstant::CLICK_TIME_LONG)
        return Press::Long;
    return Press::None;
}

// Pending names are kept, so resume() continues where reading ended. The timer is released with
// deleteLater() because onTick() calls this from inside the timer's own signal.
void SaveSlotList::stop()
{
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
}

void SaveSlotList::resume()
{
    // An existing timer means reading is already under way; a second one would double the pace and
    // leave the first without a pointer to stop it.
    if (m_timer || arrStory.isEmpty())
        return;
    m_timer = new GameTimer(TICK_MS, false, this);
    connect(m_timer, &GameTimer::timeout, this, &SaveSlotList::onTick);
    m_timer->start();
}

void SaveSlotList::scan()
{
    stop();
    arrSave.clear();
    arrStory.clear();
    emit cleared();
    m_folder = folder();
    bool existed = false;
    arrStory = listFolder(m_folder, &existed);
    if (!existed) {
        if (!m_folder.isEmpty())
            QDir().mkpath(m_folder);
        // A folder that was missing has nothing to read, so no timer starts and no tickDone
        // follows.
        return;
    }
    resume();
}

bool SaveSlotList::readNext()
{
    if (arrStory.isEmpty())
        return false;
    const Pending next = arrStory.takeFirst();
    // A file deleted since the scan is skipped without leaving a gap in the indexes: with a, b
    // (gone) and c pending, a gets 0 and c gets 1. The result is still true, because a name was
    // taken from the queue.
    if (std::optional<SaveSlot> s = readSlot(m_folder, next.filename)) {
        s->index = int(arrSave.size());
        arrSave.append(*s);
        emit slotAdded(s->index);
    }
    return true;
}

void SaveSlotList::onTick()
{
    // The timer keeps running and no name is consumed, so the same file is tried again on the next
    // tick.
    if (m_ready && !m_ready())
        return;
    // Stops in the same tick that reads the last file, so listeners of tickDone already see
    // isReading() as false.
    if (!readNext() || arrStory.isEmpty())
        stop();
    emit tickDone();
}

// Does not ask m_ready, and sends one tickDone for the whole batch instead of one per file.
void SaveSlotList::readAll()
{
    stop();
    while (readNext()) {
    }
    emit tickDone();
}

// The pointer leads into arrSave and holds only until the list next changes; copy the slot before
// calling anything that may rescan.
const SaveSlot *SaveSlotList::slotOf(const QString &fileName) const
{
    for (const SaveSlot &s : arrSave)
        if (s.path == fileName)
            return &s;
    return nullptr;
}
