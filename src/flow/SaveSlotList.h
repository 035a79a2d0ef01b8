#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class GameTimer;

// The summary of one save slot, as a row of the load and save windows shows it.
struct SaveSlot
{
    QString story_name;     // config StoryName
    QString date;           // config SaveTime
    QString influence_name; // InfluenceName of the save's player influence, "" when missing
    QString game_time;      // the in-game date ("0.00.00" when absent)
    QString path;           // the file name inside the save folder
    int index = 0;          // position in the shown list
    bool damaged = false;   // the file does not open as a save or has no config row
};

// The save slot list of the save folder: which files are slots (not hidden, extension
// exactly "sqlite"), newest first, and one header-only summary read per 100 ms tick, so a
// folder with many saves never blocks the screen. A slot file that is no readable save (no
// database, a key it refuses, no config row) is still listed, as a damaged slot with empty
// texts and the date "0.00.00", so the player sees it and can delete it; it is logged once.
// Half-written saves are hidden files and never slots.
class SaveSlotList : public QObject
{
    Q_OBJECT
public:
    struct Pending
    {
        QString filename;
        qint64 date = 0; // the file's time in ms since the epoch
    };
    // How a press on a row ended.
    enum class Press { None, Tap, Long };

    static constexpr int TICK_MS = 100;

    explicit SaveSlotList(QObject *parent = nullptr);
    ~SaveSlotList() override;

    // The save folder's native path (data root + "Kelvanor2/save").
    static QString folder();
    // The slot files of a folder, newest first (equal times: by name, descending); empty
    // when the folder is missing (existed tells which).
    static QList<Pending> listFolder(const QString &folder, bool *existed = nullptr);
    // The header of one slot file, read on a connection of its own from that very file; a
    // damaged slot when it is no readable save, none when the file is gone.
    static std::optional<SaveSlot> readSlot(const QString &folder, const QString &fileName);
    // The press rule of the rows: a release on the pressed row, moved less than 20 px on each
    // axis, is a tap when held less than 500 ms and a long press when held more than 1000 ms.
    static Press classifyPress(qint64 heldMs, double dx, double dy, bool sameRow);

    // Ticks do nothing while this answers false (the window's skin is not there yet).
    void setReady(std::function<bool()> ready) { m_ready = std::move(ready); }
    // A fresh scan: the shown and pending lists are emptied, the folder is listed (created
    // when missing) and the timer starts when there is a file to read.
    void scan();
    void stop();
    void resume();
    bool isReading() const { return m_timer != nullptr; }
    // Reads every pending slot now (benchmarks and tests).
    void readAll();

    const QList<SaveSlot> &shown() const { return arrSave; }
    const QList<Pending> &pending() const { return arrStory; }
    // The shown slot of a file, or none.
    const SaveSlot *slotOf(const QString &fileName) const;

signals:
    void cleared();
    void slotAdded(int index);
    void tickDone();

private:
    void onTick();
    bool readNext();

    QList<Pending> arrStory;
    QList<SaveSlot> arrSave;
    QString m_folder;
    GameTimer *m_timer = nullptr;
    std::function<bool()> m_ready;
};
