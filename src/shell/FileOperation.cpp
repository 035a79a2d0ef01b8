/*
 * Removes a single regular file, answering false for a missing folder, a relative path that
 * AppPaths rejects, and a target that is absent or a directory.
 */
#include "FileOperation.h"

#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool FileOperation::DeleteFile(const QString &folder, const QString &relativePath)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // A save name never leaves its folder.
    if (!AppPaths::isSafeRelativePath(relativePath))
        return false;
    const QString target = QDir::toNativeSeparators(folder) + '/' + relativePath;
    const QFileInfo info(target);
    if (!info.exists() || !info.isFile())
        return false;
    return QFile::remove(target);
}
