#pragma once

#include <QString>
#include <QTemporaryDir>

// A large generated story (600 cities, 60 000 armies, 1 500 heroes, 3 000 traffic lines,
// 20 000 orders) with its base-info database, in a temporary data root.
class LargeStory
{
public:
    LargeStory();
    QString storyPath() const; // absolute path of the scenario file
    QString dataRoot() const { return m_dir.path(); }
    static double cpuSeconds();
    static double systemSeconds(); // the kernel's part of the CPU time (file writes, page faults)

    static constexpr int CITIES = 600, ARMIES = 60000, HEROES = 1500, LINES = 3000, ORDERS = 20000,
                         INFLUENCES = 30, GROUPS = 2000;

private:
    QTemporaryDir m_dir;
};
