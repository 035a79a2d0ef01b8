/*
 * Finds the local saves that can be uploaded and reads the facts shown for each. candidates() only
 * looks at the file system, while read() opens a single file through StoryInfo, so a caller can
 * list first and spread the slower reading over time.
 */
#include "SavePicker.h"

#include "GlobalConstant.h"
#include "StoryInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QVariantMap>
#include <algorithm>

namespace {
qint64 fileDate(const QFileInfo &info)
{
    // Not every file system records a birth time; the modification time then keeps the sort in
    // candidates() meaningful.
    const QDateTime birth = info.birthTime();
    return (birth.isValid() ? birth : info.lastModified()).toMSecsSinceEpoch();
}
}

QString SavePicker::Entry::summary() const
{
    return GlobalConstant::encodeJSON(QVariantMap{{QStringLiteral("story"), story_name},
                                                  {QStringLiteral("influence"), influence_name},
                                                  {QStringLiteral("savetime"), game_time}});
}

QString SavePicker::Entry::storyCell() const
{
    return isAuto ? story_name + QStringLiteral("(自动)") : story_name;
}

QList<SavePicker::Candidate> SavePicker::candidates()
{
    QList<Candidate> out;
    if (GlobalConstant::myDatabasePath.isEmpty())
        return out;
    const QFileInfo autoSave(GlobalConstant::myDatabasePath + QLatin1Char('/') + GlobalConstant::myAutoGame);
    if (autoSave.isFile()) {
        const QString full = QDir::toNativeSeparators(autoSave.absoluteFilePath());
        out.append({full, autoSave.absoluteFilePath(), fileDate(autoSave), true});
    }
    const QString folder = GlobalConstant::myDatabasePath + QLatin1Char('/') + GlobalConstant::mySaveFolderPath;
    QDir dir(folder);
    if (!dir.exists()) {
        QDir().mkpath(folder);
    } else {
        // Hidden files are not listed; folders (also "x.sqlite" ones) are no save slots.
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &f : files) {
            // suffix() is the part after the last dot and the comparison is case-sensitive:
            // "a.b.sqlite" is listed, "a.SQLITE" and "a.sqlite.bak" are not.
            if (f.isHidden() || f.fileName().startsWith(QLatin1Char('.')) || f.suffix() != QLatin1String("sqlite"))
                continue;
            out.append({f.fileName(), f.absoluteFilePath(), fileDate(f), false});
        }
    }
    // Dates 300, 100, 300 with the names c, a, b come out as b, c, a: the later time first, the
    // name settling the tie.
    std::stable_sort(out.begin(), out.end(), [](const Candidate &a, const Candidate &b) {
        if (a.date != b.date)
            return a.date > b.date;
        return QFileInfo(a.fullPath).fileName() < QFileInfo(b.fullPath).fileName();
    });
    return out;
}

bool SavePicker::read(const Candidate &candidate, int index, Entry *out)
{
    if (!QFileInfo(candidate.fullPath).isFile())
        return false; // vanished since the listing
    StoryInfo story(candidate.fullPath, false);
    if (!story.isLoaded) {
        story.closeConn();
        return false;
    }
    Entry e;
    e.story_name = story.nStoryName;
    e.date = story.nSaveTime;
    const RowRecordPtr influence = story.getInfluence(story.nInfluenceID);
    // A save whose influence record is not found still counts as readable, with an empty country
    // cell.
    e.influence_name = influence ? influence->value(QStringLiteral("InfluenceName")).toString() : QString();
    e.game_time = GlobalConstant::getFullDateTime(story.nGameYear, story.nGameMonth, story.nGameDay);
    e.index = index;
    e.path = candidate.filename;
    e.isAuto = candidate.isAuto;
    // Closed only after getInfluence has used the open story. The caller's entry is written last,
    // so a failed read leaves it as it was.
    story.closeConn();
    *out = e;
    return true;
}
