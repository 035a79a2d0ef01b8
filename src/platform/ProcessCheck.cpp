/*
 * Looks up process ids with the POSIX calls getpid() and kill(), whose signal 0 only tests for
 * existence.
 */
#include "ProcessCheck.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

qint64 ProcessCheck::self()
{
    return qint64(::getpid());
}

bool ProcessCheck::isRunning(qint64 pid)
{
    // To kill(), zero and negative ids mean process groups, and larger values would not survive
    // the cast.
    if (pid <= 0 || pid > 0x7fffffff)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
