#pragma once

#include <QString>

// Where the game's folders are.
// - application folder: holds asset/, fonts/, sound/, config/ (the executable's folder,
//   or KELVANOR_APP_DIR);
// - data root: the user's data folder (KELVANOR_DATA_ROOT, else the generic data location);
//   the game's data folder "Kelvanor2" lies inside it;
// - config root: where the settings store lives (KELVANOR_CONFIG_ROOT, else the user's
//   config folder).
class AppPaths
{
public:
    static QString appDir();
    static QString dataRoot();
    static QString configRoot();

    // Tests and tools may set the folders directly; an empty text returns to the default.
    static void setAppDir(const QString &dir);
    static void setDataRoot(const QString &dir);
    static void setConfigRoot(const QString &dir);

    // A path read from a database row or a save file is acceptable only when it is
    // relative and stays inside its folder: no absolute path, drive letter, "..", or NUL.
    static bool isSafeRelativePath(const QString &path);

    // Layouts and movies (".qml", their scripts and module files) are program code: they
    // are run only from the application folder, never from the writable data folder.
    static bool isCodePath(const QString &path);
    // True when the file (symbolic links resolved) lies inside the application folder.
    static bool isInsideAppDir(const QString &filePath);
};
