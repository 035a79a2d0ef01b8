#pragma once

#include <QtGlobal>

// Whether another program may still own a temporary file named with its process id: the
// writers of the game's temporaries (saves, downloads) put their process id in the name, so
// a file whose writer no longer runs is the leftover of an interrupted write.
class ProcessCheck
{
public:
    ProcessCheck() = delete;

    // This program's process id.
    static qint64 self();
    // True when a process of that id runs (also one of another user, which cannot be
    // signalled); false for ids that cannot be processes.
    static bool isRunning(qint64 pid);
};
