/*
 * Copies the shipped game data to the installed data folder, marks the result with the game
 * version and then clears the account data. start launches a FolderCopy and returns; the copy's
 * finished or failed signal later leads to finish or fail. Both report the result, close the
 * loading display and schedule the object's own deletion, so an instance must be created with new
 * and serves for one run.
 */
#include "DataReset.h"

#include "AppPaths.h"
#include "FolderCopy.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "Member.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DataReset::DataReset(QObject *parent) : QObject(parent) {}

QString DataReset::sourceFolder()
{
    return QDir::cleanPath(AppPaths::appDir() + QLatin1Char('/') + GlobalConstant::myGameDataFolder2);
}

QString DataReset::targetFolder()
{
    return QDir::cleanPath(GlobalConstant::myDatabasePath + QLatin1Char('/') + GlobalConstant::myGameDataFolder);
}

bool DataReset::start(std::function<void()> onDone)
{
    if (GlobalConstant::myDatabasePath.isEmpty() || isRunning() || m_ended)
        return false;
    m_onDone = std::move(onDone);
    GlobalConstant::setLoadingText(QStringLiteral("初始化游戏数据"));
    if (!QFileInfo(sourceFolder()).isDir()) {
        GlobalConstant::Log(QStringLiteral("data reset: shipped game data missing"));
        fail(1);
        // True although nothing was copied: the failure has been reported, and false is kept for a
        // call that did nothing.
        return true;
    }
    QDir().mkpath(QFileInfo(targetFolder()).absolutePath());
    auto *copy = new FolderCopy(this);
    m_copy = copy;
    connect(copy, &FolderCopy::finished, this, [this, copy] {
        const QString mark = targetFolder() + QLatin1Char('/') + Game::installMarkName();
        QFile file(mark);
        // write returns the number of bytes written, so an empty version text counts as a failure,
        // just like a file that cannot be opened.
        const bool ok = file.open(QIODevice::WriteOnly)
            && file.write(GlobalConstant::getGameVersion().toUtf8()) > 0;
        file.close();
        copy->deleteLater();
        if (!ok) {
            GlobalConstant::Log(QStringLiteral("data reset: install mark not written"));
            fail(3);
            return;
        }
        finish();
    });
    connect(copy, &FolderCopy::failed, this, [this, copy](const QString &reason) {
        if (m_starting)
            return; // reported below as a copy that could not start
        GlobalConstant::Log(QStringLiteral("data reset: copy failed: ") + reason);
        copy->deleteLater();
        fail(3);
    });
    // A failed signal emitted inside startFolder is ignored while this flag is set; the false
    // result then reports the failure once, as number 2 and not also as 3.
    m_starting = true;
    const bool started = copy->startFolder(sourceFolder(), targetFolder());
    m_starting = false;
    if (!started) {
        GlobalConstant::Log(QStringLiteral("data reset: the copy could not start"));
        copy->deleteLater();
        fail(2);
    }
    return true;
}

void DataReset::fail(int number)
{
    m_copy = nullptr;
    GlobalConstant::addInformationWin(1, QStringLiteral("初始化游戏数据失败！") + QString::number(number));
    GlobalConstant::closeLoading();
    // Until the deferred deletion happens m_copy is already null and isRunning gives false, so
    // this flag is what makes start refuse a second run.
    m_ended = true;
    deleteLater();
}

void DataReset::finish()
{
    m_copy = nullptr;
    if (GlobalConstant::myMember)
        GlobalConstant::myMember->clearData();
    GlobalConstant::setGameMusic(0);
    GlobalConstant::addInformationWin(1, QStringLiteral("初始化游戏数据成功！"));
    GlobalConstant::closeLoading();
    m_ended = true;
    // Runs on success only, and while this object still exists, since deleteLater comes after it.
    if (m_onDone)
        m_onDone();
    deleteLater();
}
