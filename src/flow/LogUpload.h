#pragma once

#include <QString>

// The upload of the error log from the settings windows: login and log checks, the
// confirmation, the token, the signed upload and its answer. It outlives the window that
// started it.
//
// The log is cleared only when the server stored it (a 2xx reply whose `result` is true),
// and then only the bytes that were sent: lines written while the upload ran stay. An
// upload that gets no answer in TIME_OUT_MS fails, and a late answer is ignored.
class LogUpload
{
public:
    LogUpload() = delete;

    static constexpr int TIME_OUT_MS = 30000;

    // The tap on `log`.
    static void onUploadLogClickHandle();
    // The steps after the confirmation.
    static void getToken();
    static void getTokenFail();
    static void doSendLog();
    static void doSendLogSuc();
    static void doSendLogFail();
    // Removes the first `bytes` bytes of the log (the file goes when nothing is left).
    static bool dropSentPart(const QString &path, qint64 bytes);
    static bool isRunning();
};
