#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class FolderCopy;

// The data reset of the account panel: the application's "asset/game" is installed afresh
// over the data folder's "asset/game" the way the start-up installs it (a copy into a
// staging folder, a completion mark, then the rename), so a failed copy leaves the old
// data as it was; then the account and the settings return to their defaults. Nothing
// else of the data folder (saves, auto save, log) is touched.
class DataReset : public QObject
{
    Q_OBJECT
public:
    explicit DataReset(QObject *parent = nullptr);

    // Starts the reset; onDone runs after "初始化游戏数据成功！" was queued. Failures queue
    // "初始化游戏数据失败！1" (no shipped data), "…2" (the copy could not start) or "…3"
    // (the copy or its mark failed) and leave account and settings as they were.
    // False when nothing started (no data root, or a reset already runs). A reset runs once:
    // the object deletes itself (later) when it has ended.
    bool start(std::function<void()> onDone = {});
    bool isRunning() const { return !m_copy.isNull(); }

    static QString sourceFolder();
    static QString targetFolder();

private:
    void fail(int number);
    void finish();
    QPointer<FolderCopy> m_copy;
    std::function<void()> m_onDone;
    bool m_starting = false;
    bool m_ended = false;
};
