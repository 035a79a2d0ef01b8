#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

class GameTimer;
class StoryInfo;

// Writes the running game into the save folder as a new slot, or over an existing one.
//
// - Every write ends in exactly one completion (true only when the whole file was written);
//   a story that disappears during the write, or a save layer that never answers, ends it
//   as a failure.
// - A new file name never meets an existing file or a write in progress: when the
//   name of this second is taken, "-2", "-3", ... goes before the extension.
// - An overwrite writes the new file first; the old slot is deleted only after the new one
//   is complete, so a failed write keeps it.
class SaveGameWriter : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(bool ok)>;

    // A write that sends no word in this time has failed (ms of the game clock).
    static constexpr int WATCHDOG_MS = 120000;

    explicit SaveGameWriter(QObject *parent = nullptr);
    ~SaveGameWriter() override;

    // A name for a new save in the folder, from the base name ("Save." + 14 digits +
    // ".sqlite"), free on disk and among the writes in progress.
    static QString freeFileName(const QString &folder, const QString &baseName);

    // Starts a new save; false (and no completion) when no story is given.
    bool saveNew(StoryInfo *story, Done done);
    // Starts an overwrite of the slot file oldFileName; the old file is deleted after the new
    // one is written. False (and no completion) when the old file is no longer there.
    bool overwrite(StoryInfo *story, const QString &oldFileName, Done done);

    bool isWriting() const { return m_writing; }
    QString fileName() const { return m_fileName; }

private:
    bool start(StoryInfo *story, const QString &oldFileName, Done done);
    void finish(bool ok);

    QPointer<StoryInfo> m_story;
    QString m_fileName;
    QString m_oldFileName;
    Done m_done;
    GameTimer *m_watchdog = nullptr;
    bool m_writing = false;
    quint64 m_generation = 0;
    static QSet<QString> s_reserved;
};
