#pragma once

#include <QString>
#include <QTemporaryDir>

// A generated story for the monthly refresh: 1 000 cities, 20 influences (C0 the player's),
// 30 000 armies in 1 000 army groups, 600 heroes, about 3 lines of traffic a city, and the
// rule tables the rules read, in a temporary data root. With orders given, that many pending
// orders of the player's influence (C0) stand in round_action: moves ("R1") of its armies and
// attacks ("R2") from its cities to the city east of them, 1 to 30 days from arriving, each
// with a path of one point a day.
class MonthStory
{
public:
    explicit MonthStory(int orders = 0);
    QString storyPath() const;
    static double cpuSeconds();

    static constexpr int CITIES = 1000, INFLUENCES = 20, ARMIES = 30000, GROUPS = 1000, HEROES = 600;

private:
    QTemporaryDir m_dir;
};
