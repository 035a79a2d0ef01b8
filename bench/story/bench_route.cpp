// Route search between two cities of a 600-city network over at most 4 lines.
#include "GameRandom.h"
#include "LargeStory.h"
#include "StoryInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LargeStory large;
    StoryInfo s(large.storyPath());
    if (!s.isLoaded)
        return 1;
    s.getCity2Taffic("CN0"); // the link index is built once
    std::vector<double> us;
    qint64 routes = 0;
    for (int i = 0; i < 300; ++i) {
        const int a = int(GameRandom::next() * LargeStory::CITIES);
        const int b = int(GameRandom::next() * LargeStory::CITIES);
        QElapsedTimer t;
        t.start();
        routes += s.getTraffic2City(QStringLiteral("CN%1").arg(a), QStringLiteral("CN%1").arg(b), QString(), i % 3).size();
        us.push_back(double(t.nsecsElapsed()) / 1000.0);
    }
    std::sort(us.begin(), us.end());
    std::printf("route search, 600 cities, 3000 lines, up to 4 lines: median %.1f us, p90 %.1f us per search "
                "(%lld routes found in 300 searches)\n",
                us[us.size() / 2], us[us.size() * 9 / 10], routes);
    return 0;
}
