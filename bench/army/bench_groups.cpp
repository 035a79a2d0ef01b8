// The group list over a large story: 2,000 groups of the player's influence with 30 armies
// each (60,000 armies). Prints the time of the row figures of every group against a plain
// read of the same columns straight from the rows (the ratio should stay at 5 or below),
// and the time to open the window offscreen until every row is filled.
//
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software bench_army_groups
#include "AppPaths.h"
#include "ArmyGroupList.h"
#include "ArmyGroupWin.h"
#include "Clock.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "LargeStory.h"
#include "StoryInfo.h"
#include "util/EasingAction.h"
#include "util/RowList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    DisplayTypes::registerTypes();
    LargeStory large;
    AppPaths::setAppDir(qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_APP_DIR)));
    StoryInfo story(QStringLiteral("game/large.sqlite"));
    if (!story.isLoaded) {
        std::printf("the large story did not load: %s\n", qPrintable(story.loadError));
        return 1;
    }
    // The list functions below are called with ids only, so the story and the player's influence
    // reach them through these globals, which must be set before the first call.
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID = QStringLiteral("C1");
    // The city whose groups are listed is given to the same influence as the groups below.
    story.getCity(QStringLiteral("CN1"))->insert(QStringLiteral("InfluenceID"), QStringLiteral("C1"));
    int g = 0;
    for (const RowRecordPtr &r : story.getAllArmyGroup()) {
        r->insert(QStringLiteral("InfluenceID"), QStringLiteral("C1"));
        // Leaders are dealt out in turn from N0 and start again at N0 after LargeStory::HEROES
        // groups, so one hero may lead several groups.
        r->insert(QStringLiteral("LeaderID"), QStringLiteral("N%1").arg(g++ % LargeStory::HEROES));
    }

    // Reference: the same columns read straight from the rows.
    auto plainRead = [&story] {
        // One pass counts the armies of each group, and each group then costs a single lookup.
        // Searching the armies anew for each of 2,000 groups would mean 120 million row visits and
        // make the reference far too slow to compare with.
        QHash<QString, int> counts;
        for (const RowRecordPtr &a : story.getAllArmy())
            ++counts[a->text(QStringLiteral("GroupID"))];
        qint64 sum = 0;
        for (const RowRecordPtr &r : story.getAllArmyGroup()) {
            // The loop above gave every group to C1, so nothing is skipped here; the comparison
            // stays as part of the cost of reading.
            if (r->text(QStringLiteral("InfluenceID")) != QLatin1String("C1"))
                continue;
            const RowRecordPtr h = story.getHero(r->text(QStringLiteral("LeaderID")));
            sum += r->text(QStringLiteral("Name")).size() + r->value(QStringLiteral("ArmyMode")).toInt()
                   + counts.value(r->text(QStringLiteral("ID")));
            // A group whose leader has no hero row adds only its own columns and its army count.
            if (h)
                sum += h->text(QStringLiteral("FamilyName")).size() + h->text(QStringLiteral("Name2")).size()
                       + h->value(QStringLiteral("Control")).toInt() + h->value(QStringLiteral("Power")).toInt()
                       + h->value(QStringLiteral("Credit")).toInt() + h->text(QStringLiteral("Content")).size();
        }
        return sum;
    };
    // The ids are listed again in each run, so the time covers finding the groups as well as
    // working out each row.
    auto figures = [] {
        qint64 sum = 0;
        for (const QString &id : ArmyGroupList::groupIds(QStringLiteral("CN1"))) {
            const ArmyGroupList::Row r = ArmyGroupList::rowOf(id);
            sum += r.count.size() + r.heroName.size() + r.levelFrame + r.typeFrame;
        }
        return sum;
    };
    // Takes the fastest of five runs, the one least disturbed by other work on the machine. The
    // volatile store keeps the result in use, so the compiler cannot drop the sums.
    auto best = [](const std::function<qint64()> &f) {
        double t = 1e30;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer e;
            e.start();
            volatile qint64 s = f();
            (void)s;
            t = std::min(t, e.nsecsElapsed() / 1e6);
        }
        return t;
    };
    const double ref = best(plainRead);
    const double rows = best(figures);
    std::printf("groups of the player: %d\n", int(ArmyGroupList::groupIds(QStringLiteral("CN1")).size()));
    std::printf("plain read of the columns: %.2f ms\n", ref);
    std::printf("row figures of every group: %.2f ms (ratio %.2f, limit 5)\n", rows, rows / ref);

    // The window, offscreen, until every row is filled.
    QQuickWindow window;
    window.resize(1680, 1050);
    auto *root = new QQuickItem(window.contentItem());
    GlobalConstant::mainContainer = root;
    // Pointers to the global layer pointers, so one loop can set them all. The items become
    // siblings under root, and later ones are drawn over earlier ones.
    QPointer<QQuickItem> *layers[] = {&GlobalConstant::objContainer, &GlobalConstant::openningContainer,
                                      &GlobalConstant::winContainer, &GlobalConstant::ctrlContainer,
                                      &GlobalConstant::infoContainer};
    for (QPointer<QQuickItem> *l : layers)
        *l = new QQuickItem(root);
    GlobalConstant::applyStageSize(1680, 1050);
    // From here the clock is moved by the advance calls in the loops below, so it is switched
    // before the window is made.
    Clock::instance().useManualTime();
    QElapsedTimer e;
    e.start();
    auto *w = new ArmyGroupWin(GlobalConstant::winContainer, QStringLiteral("CN1"));
    // Counts the filled rows anew at each call. rows() may still be null while the window is
    // loading; the loop condition then ends at once and the count is 0.
    auto filledCount = [w] {
        RowList *r = w->rows();
        int n = 0;
        for (int i = 0; r && i < r->count(); ++i)
            n += r->isFilled(i) ? 1 : 0;
        return n;
    };
    // Until the rows on show (and those within reach) are filled.
    int last = -1, still = 0;
    double open = 0;
    // Stops once the count has stood still for 20 rounds, or after 10,000 rounds. open is taken at
    // the last change, so the idle rounds do not count: if the last row fills in round 30, the
    // loop ends after round 50 but the time is that of round 30.
    for (int i = 0; i < 10000 && still < 20; ++i) {
        Clock::instance().advance(1);
        QCoreApplication::processEvents();
        const int n = filledCount();
        if (n != last) {
            last = n;
            still = 0;
            open = e.nsecsElapsed() / 1e6;
        } else {
            ++still;
        }
    }
    std::printf("open offscreen: %d rows, %d filled (those within reach of the list) after %.0f ms (limit 1000)\n",
                w->rows() ? w->rows()->count() : 0, last, open);
    // Scrolling to the end fills the rows coming into reach.
    QElapsedTimer sc;
    sc.start();
    {
        QQuickItem *c = w->rows()->content(), *m = w->rows()->mask();
        // Puts the bottom edge of the content on the bottom edge of the mask. With a mask at y 100
        // of height 600 and content 3000 high, y becomes 100 - 2400 = -2300, and both end at 700.
        w->rows()->scroller()->setContentY(m->y() - (c->height() - m->height()));
    }
    // A fixed 50 rounds, so the time printed below is that of all of them and not of the last row
    // filled.
    for (int i = 0; i < 50; ++i) {
        Clock::instance().advance(1);
        QCoreApplication::processEvents();
    }
    std::printf("after a scroll to the end: %d filled, %.0f ms\n", filledCount(), sc.nsecsElapsed() / 1e6);
    return 0;
}
