#pragma once

#include <QObject>
#include <QStringList>

class GameTimer;

// Copies a folder (or one file) in small steps on the game clock, so the screen keeps
// drawing while it runs. The copy goes into "<target>.partial" first and is renamed into
// place only when every file arrived, so an interrupted copy never leaves a half-filled
// target: the previous target stays as it was until the rename.
class FolderCopy : public QObject
{
    Q_OBJECT
public:
    explicit FolderCopy(QObject *parent = nullptr);
    ~FolderCopy() override;

    // Starts the copy of a folder onto target (which is replaced whole at the end).
    bool startFolder(const QString &source, const QString &target);
    // Starts the copy of one file onto target (replaced at the end).
    bool startFile(const QString &source, const QString &target);

    bool isRunning() const;
    QString stagingPath() const { return m_staging; }

    // Entries directly inside a folder (0 for a missing folder).
    static int countEntries(const QString &folder);

    // Tests: every copy acts as if the disk had room for only this many more bytes (a full
    // disk part-way through: the copy of a file that does not fit fails as a write would);
    // a negative value lifts the limit.
    static void setSpaceLimit(qint64 bytes);
    // Tests: the bytes a step of the copy takes on (at least one file a step).
    static void setStepBytes(qint64 bytes);

signals:
    void finished();
    void failed(const QString &reason);

private:
    void step();
    void fail(const QString &reason);
    void finish();
    // The reason of a failed copy: the engine's text and, when the disk has less room than
    // the file needs, that the disk is full.
    QString copyFailure(const QString &from, const QString &to, qint64 size, const QString &error) const;

    GameTimer *m_timer = nullptr;
    QString m_source, m_target, m_staging;
    QStringList m_pending; // relative paths still to copy
    qint64 m_written = 0;
    bool m_singleFile = false;
};
