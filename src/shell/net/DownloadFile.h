#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class GameTimer;
class TransferDeadline;
class QNetworkReply;

// Brings one stored cloud save home: fetches the address (https only, also after
// redirects) with its progress in the loading overlay, into a temporary file in the
// folder; accepts only a 2xx answer whose body is a readable story database with a
// config row; then renames it to the file name, or, when a file of that name exists, to
// the next free save name (an existing save is never replaced). A stall of 60 s without
// a byte fails the download, so does a download past its deadline (TransferDeadline: a
// grace period plus the file at the least rate, so a server dripping a byte now and then
// cannot hold the player), and so does a file over maxBytes() (announced or sent). Each
// download that starts ends in exactly one success or one failure report ("下载成功！" /
// "下载失败！" with isNeed, else the callback at once).
// The caller keeps no reference: the object deletes itself when done.
class DownloadFile : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    static constexpr int STALL_TIMEOUT = 60; // seconds
    static constexpr qint64 DEFAULT_MAX_BYTES = 256LL * 1024 * 1024;
    // The largest file a download takes: the setting "downloadMaxBytes", else 256 MiB.
    static qint64 maxBytes();

    DownloadFile(const QString &url, const QString &folder, const QString &fileName,
                 Callback onOk = {}, Callback onFail = {}, bool isNeed = true);
    ~DownloadFile() override;

    // The path the download was renamed to ("" until it succeeded).
    QString savedPath() const { return m_savedPath; }

    // Overlay text for a progress report: "下载中...已完成" + whole percentage + "%".
    static QString progressText(qint64 received, qint64 total);
    // A free name in folder for fileName: the name itself, or for "Save.<14 digits>.sqlite"
    // the next free second, else the name with "-1", "-2" ... before its extension.
    static QString freeFileName(const QString &folder, const QString &fileName);
    // True when the file is a story database (opened without a key, or with the account's
    // key) that has a config row.
    static bool isStoryDatabase(const QString &path);
    // The temporary files of downloads in folder (".download-<process>-<n>.part") whose
    // download no longer runs: a program killed during a download leaves them for ever.
    // Removed (and logged) at start-up; those of a running game and of running downloads of
    // this program stay. Answers how many went.
    static int removeLeftovers(const QString &folder);

private:
    void onReadyRead();
    void onFinished();
    void onStall();
    void finish(bool ok);
    void complete();

    Callback m_onOk;
    Callback m_onFail;
    bool m_isNeed = true;
    bool m_done = false;
    QString m_folder;
    QString m_fileName;
    QString m_tempPath;
    QString m_liveTemp; // the temporary's path as this program's running downloads know it
    QString m_savedPath;
    QString m_logAddress;
    QFile m_temp;
    bool m_writeFailed = false;
    qint64 m_received = 0;
    qint64 m_maxBytes = DEFAULT_MAX_BYTES;
    QPointer<QNetworkReply> m_reply;
    GameTimer *m_stall = nullptr;
    TransferDeadline *m_deadline = nullptr;
};
