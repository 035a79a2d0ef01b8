#pragma once

#include <QString>

// Deletes one file below a folder and says whether it did.
class FileOperation
{
public:
    // true only when a file existed at folder + "/" + relativePath and has been deleted.
    static bool DeleteFile(const QString &folder, const QString &relativePath);
};
