#pragma once

#include <QList>
#include <QString>

// What the upload picker lists and hands back: the auto-save file and the save slots of
// the save folder, newest first, each read with the header-only load.
class SavePicker
{
public:
    struct Candidate
    {
        QString filename;  // handed back: the full path of the auto save, a slot's bare name
        QString fullPath;  // what is read
        qint64 date = 0;   // birth time, else modification time (ms)
        bool isAuto = false;
    };
    struct Entry
    {
        QString story_name, date, influence_name, game_time, path;
        int index = 0;
        bool isAuto = false;
        // The save summary: {"story", "influence", "savetime" (the game date)}.
        QString summary() const;
        // The story cell: the name, "(自动)" behind it for the auto save.
        QString storyCell() const;
    };

    SavePicker() = delete;

    // The candidates in display order: newest first, ties by file name. Save slots are the
    // visible files of the save folder whose extension is exactly "sqlite"; a missing save
    // folder is created.
    static QList<Candidate> candidates();
    // Reads one candidate (header-only, by its full path); false when it does not open.
    static bool read(const Candidate &candidate, int index, Entry *out);
};
