#include "PlayerPace.h"
#include "City.h"
#include "CityGame.h"
#include "ColumnSort.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "InfluenceCityWin.h"
#include "InfluenceDetailsWin.h"
#include "RecordingMainGame.h"
#include "ShowNearCityWin.h"
#include "util/ThumbMapMovie.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "util/RowList.h"
#include "win/SelectItem2MapWin.h"
#include "util/NumberText.h"

#include <QtTest>

#include <cmath>

// The influence city list, the traffic lines of a city and the influence profile on the
// small running game.
class tst_InfluenceLists : public QObject
{
    Q_OBJECT
private:
    // Collects one field of each row in list order. Values are turned into text, so numbers are
    // compared as "1", "2", "10".
    static QStringList column(const QList<QVariantMap> &items, const char *key)
    {
        QStringList out;
        for (const QVariantMap &m : items)
            out << m.value(key).toString();
        return out;
    }
    static QString text(GameWin *w, const char *p) { return w->part(p)->property("text").toString(); }

private slots:
    // The shared direction: every tap reverses the previous direction, whichever column.
    void sharedSortDirection()
    {
        QList<QVariantMap> items = {{{"n", "b"}, {"v", 2}}, {{"n", "A"}, {"v", 10}}, {{"n", "c"}, {"v", 1}}};
        ColumnSort sort;
        sort.sort(items, "n", false);
        QCOMPARE(column(items, "n"), (QStringList{"A", "b", "c"})); // case ignored
        sort.sort(items, "n", false);
        QCOMPARE(column(items, "n"), (QStringList{"c", "b", "A"}));
        // Text order would give 1, 10, 2; the true flag asks for a comparison by number.
        sort.sort(items, "v", true);
        QCOMPARE(column(items, "v"), (QStringList{"1", "2", "10"})); // numeric, ascending again
        sort.sort(items, "v", true);
        QCOMPARE(column(items, "v"), (QStringList{"10", "2", "1"}));
    }

    void cityListRowsAndTaps()
    {
        CityGame g;
        QVERIFY(g.load());
        g.standIn("CityAffairWin");
        // Records the calls made to the main map, so the test can count them after the row tap.
        RecordingMainGame map;
        // A tax of 100001 shows in 万, a treasury one above 10^9 in 亿.
        GlobalConstant::getCity("CN1").setCityMoney(1000000001 - GlobalConstant::getCity("CN1").getCityMoney());
        auto *w = g.open<InfluenceCityWin>("C1");
        QVERIFY(w && w->skin());
        const QStringList ids = column(w->items(), "id");
        QCOMPARE(ids.size(), GlobalConstant::getInfluence("C1").getInfluenceCity().size());
        QCOMPARE(text(w, "title_name"), QString("名称"));
        Clock::instance().advance(20);
        RowList *rows = w->rows();
        QCOMPARE(rows->count(), ids.size());
        // The row is searched for by id, so the check does not depend on where the list places
        // CN1.
        const int cn1 = ids.indexOf("CN1");
        QVERIFY(rows->isFilled(cn1));
        QCOMPARE(DisplayTree::part(rows->rowSkin(cn1), "money")->property("text").toString(), QString("10.0亿"));

        // Taps on name, name, tax: name ascending, name descending, tax ascending.
        g.click(w->part("select_name"));
        QStringList names = column(w->items(), "name");
        QStringList sorted = names;
        // The expected order is plain QString order, which is case-sensitive, so the city names of
        // the test game must sort the same way with and without regard to case.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        g.click(w->part("select_name"));
        std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(column(w->items(), "name"), sorted);
        g.click(w->part("select_tax"));
        // Starts below zero so that a first city with tax 0 passes; equal taxes next to each other
        // pass too.
        double last = -1;
        for (const QVariantMap &m : w->items()) {
            QVERIFY(m.value("tax").toDouble() >= last);
            last = m.value("tax").toDouble();
        }
        // A row tap opens the city's window and centres the map on it.
        Clock::instance().advance(20);
        g.click(w->rows()->row(0));
        // After the sort by tax the top row can be any city, so the expected id is read from the
        // list's first item.
        const QString first = w->items().first().value("id").toString();
        QCOMPARE(g.opened, QStringList{"CityAffairWin(" + first + ")"});
        QCOMPARE(map.count("setMapPosition3"), 1);
        // A long press opens nothing.
        QQuickItem *r = w->rows()->row(0);
        const QPoint at = r->mapToScene(QPointF(r->width() / 2, r->height() / 2)).toPoint();
        // Press and release hit the same point, so only the 600 of clock time in between sets this
        // gesture apart from a tap.
        PlayerPace::beforePress(g.stage->window(), at);
        QTest::mousePress(g.stage->window(), Qt::LeftButton, {}, at);
        Clock::instance().advance(600);
        QTest::mouseRelease(g.stage->window(), Qt::LeftButton, {}, at);
        // The single entry is the one from the tap before; the long press has added none.
        QCOMPARE(g.opened.size(), 1);
    }

    void otherInfluencesListOpensForeignWindows()
    {
        CityGame g;
        QVERIFY(g.load());
        g.standIn("CityAffair2Win");
        auto *w = g.open<InfluenceCityWin>("C2");
        Clock::instance().advance(20);
        QVERIFY(w->rows()->count() > 0);
        g.click(w->rows()->row(0));
        // value(0) gives an empty string when nothing was opened, so a failure is reported here
        // and not as an index out of range.
        QVERIFY(g.opened.value(0).startsWith("CityAffair2Win("));
        // An unknown influence still gets a window, only with an empty list.
        auto *none = g.open<InfluenceCityWin>("nobody");
        QVERIFY(none->items().isEmpty());
        g.click(none->part("select_tax")); // still flips without rows
    }

    void trafficLines()
    {
        CityGame g;
        // CN1 joined to CN2 by land and water, to CN3 by land; CN4 (C1's own) by water.
        auto &traffic = g.model.baseTable("traffic");
        traffic.rows.clear();
        const int n = traffic.columns.size();
        auto line = [&](const char *id, const char *a, const char *b, int type, int days) {
            QVariantList r(n);
            // Cells are found by column name, so the column order of the table does not matter;
            // columns not named here stay empty.
            r[traffic.columns.indexOf("ID")] = id;
            r[traffic.columns.indexOf("City1")] = a;
            r[traffic.columns.indexOf("City2")] = b;
            r[traffic.columns.indexOf("Type")] = type;
            r[traffic.columns.indexOf("Value")] = days;
            traffic.rows.append(r);
        };
        line("T1", "CN1", "CN2", 0, 5);
        // Stored with CN1 as the second city: a line counts from both ends, and the window must
        // show the other end, CN2.
        line("T2", "CN2", "CN1", 1, 2);
        line("T3", "CN3", "CN1", 0, 1);
        line("T4", "CN1", "CN4", 1, 7);
        // Its far city does not exist, so the land list must leave it out and show two rows, not
        // three.
        line("T5", "CN1", "nowhere", 0, 1);
        QVERIFY(g.load());
        auto *w = g.open<ShowNearCityWin>("CN1");
        QCOMPARE(text(w, "title"), QString("交通线"));
        QCOMPARE(text(w, "air_title"), QString("本城空军部队可以打击的敌方城市："));
        const QString cn2 = GlobalConstant::getCity("CN2").Name(), cn3 = GlobalConstant::getCity("CN3").Name(),
                      cn4 = GlobalConstant::getCity("CN4").Name();
        // The window starts with the land lines (type 0) in table order: T1 to CN2, then T3 to
        // CN3.
        QCOMPARE(column(w->rowsShown(), "name"), (QStringList{cn2, cn3}));
        g.click(w->part("select_days"));
        QCOMPARE(column(w->rowsShown(), "days"), (QStringList{"1", "5"}));
        // The tap on the days column was the first and sorted ascending; this one is on another
        // column but still reverses the direction.
        g.click(w->part("select_city")); // descending now
        QStringList desc{cn2, cn3};
        std::sort(desc.begin(), desc.end(), [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) > 0; });
        QCOMPARE(column(w->rowsShown(), "name"), desc);
        g.click(w->part("land")); // already current: the order stays
        QCOMPARE(column(w->rowsShown(), "name"), desc);
        g.click(w->part("water"));
        QCOMPARE(w->type(), 1);
        // Changing the type builds the list anew in table order: T2 to CN2, then T4 to CN4.
        QCOMPARE(column(w->rowsShown(), "name"), (QStringList{cn2, cn4}));
        g.click(w->part("land"));
        QCOMPARE(column(w->rowsShown(), "name"), (QStringList{cn2, cn3})); // unsorted again
        Clock::instance().advance(20);
        QCOMPARE(DisplayTree::part(w->rows()->rowSkin(0), "days")->property("text").toString(), QString("5"));
    }

    void airReach_data()
    {
        QTest::addColumn<int>("tech");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("isAir");
        QTest::addColumn<bool>("listed");
        // CN1 lies at (0, 0) and CN3 at (360, 480), so the distance is the root of 129600 +
        // 230400, exactly 600. That still counts as within reach at technology 2.
        QTest::newRow("exactly at the reach") << 2 << 360 << 1 << true;
        // At x = 361 the distance is about 600.6, just too far.
        QTest::newRow("one beyond") << 2 << 361 << 1 << false;
        QTest::newRow("no air base") << 2 << 360 << 0 << false;
        QTest::newRow("technology 0") << 0 << 1 << 1 << false;
    }
    void airReach()
    {
        QFETCH(int, tech);
        QFETCH(int, x);
        QFETCH(int, isAir);
        QFETCH(bool, listed);
        CityGame g;
        QVERIFY(g.load());
        const City home = GlobalConstant::getCity("CN1");
        home.setPositionX(0);
        home.setPositionY(0);
        home.setisAir(isAir);
        // Technology belongs to the influence, while the air base is a flag of the single city;
        // the reach depends on both.
        GlobalConstant::getInfluence("C1").setManagementValue("tech_lv", tech);
        // Every other city far away; CN3 (C2's) at (x, 480); CN4 (C1's own) right next door.
        for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllCity()) {
            // City wraps the record it is given, so these setters move the city in the loaded game
            // itself.
            City c(r);
            if (c.CityID() != "CN1") {
                c.setPositionX(100000);
                c.setPositionY(100000);
            }
        }
        // Has to follow the loop, which would otherwise move CN3 far away again.
        GlobalConstant::getCity("CN3").setPositionX(x);
        GlobalConstant::getCity("CN3").setPositionY(480);
        GlobalConstant::getCity("CN4").setPositionX(1);
        // The whole text is compared, so the name of any further city in the result would fail the
        // row as well.
        QCOMPARE(ShowNearCityWin::airReach("CN1"), listed ? GlobalConstant::getCity("CN3").Name() : QString());
    }

    void profile()
    {
        CityGame g;
        QVERIFY(g.load());
        const Influence c1 = GlobalConstant::getInfluence("C1");
        auto *w = g.open<InfluenceDetailsWin>("C1");
        QVERIFY(w && w->skin());
        QCOMPARE(text(w, "influence_name"), c1.InfluenceName());
        QCOMPARE(text(w, "city"), QString::number(c1.getInfluenceCity().size()));
        QCOMPARE(text(w, "technology"), QString("lv1"));
        // The profile shows whole money, hence the fraction is cut off before formatting.
        QCOMPARE(text(w, "money"), NumberText::amount(std::trunc(c1.Money())));
        QCOMPARE(text(w, "hero_name"), c1.Leader().FullName());
        g.click(w->part("show_hero"));
        QVERIFY(g.opened.value(0).startsWith("HeroDetailsWin("));
        g.click(w->part("show_armystyle"));
        QVERIFY(qobject_cast<SelectItem2MapWin *>(GlobalConstant::winContainer->childItems().last()));
        // Takes the selection window out of the scene, so that it cannot lie over the profile when
        // the city button is clicked below.
        GlobalConstant::winContainer->childItems().last()->setParentItem(nullptr);
        // The city button hands over to the city list and closes the profile.
        QPointer<InfluenceDetailsWin> guard(w);
        g.standIn("InfluenceCityWin");
        g.click(w->part("show_city"));
        // last() is used because the list already holds the entry of the hero window.
        QCOMPARE(g.opened.last(), QString("InfluenceCityWin(C1)"));
        // Runs pending deleteLater() calls at once. The profile may then be deleted, which sets
        // the QPointer to null, or merely detached from its parent; both count as closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard || !guard->parentItem());
    }

    void territoryFit_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<double>("scale");
        // The tighter side decides: 491 / 20 = 24.55 is less than 295 / 10 = 29.5, so the scale is
        // 0.9 * 24.55 = 22.095, which leaves a margin of a tenth.
        QTest::newRow("one marker 20 x 10") << QRectF(100, 50, 20, 10) << 0.9 * std::min(491.0 / 20, 295.0 / 10);
        QTest::newRow("no marker of the influence") << QRectF(QPointF(-100000, -100000), QPointF(0, 0)) << 0.9 * 295.0 / 100000;
        // Without width and height there is nothing to divide by, so the scale falls back to 1.
        QTest::newRow("empty box") << QRectF(10, 10, 0, 0) << 1.0;
    }
    void territoryFit()
    {
        QFETCH(QRectF, box);
        QFETCH(double, scale);
        const auto f = InfluenceDetailsWin::fitBox(box.left(), box.top(), box.right(), box.bottom());
        QCOMPARE(f.scale, scale);
        // An empty box is checked for its scale only. For the 20 x 10 box the middle, x = 110, is
        // scaled to 2430.45, so f.x must be -2184.95 to bring it to 245.5.
        if (box.width() > 0) {
            // The box lands in the middle of the 491 x 295 area.
            QCOMPARE(box.left() * f.scale + f.x + box.width() * f.scale / 2, 491.0 / 2);
            QCOMPARE(box.top() * f.scale + f.y + box.height() * f.scale / 2, 295.0 / 2);
        }
        // Colours are read as hexadecimal with the 0x prefix and as decimal without it. Text that
        // does not start with a number gives 0.
        QCOMPARE(ThumbMapMovie::colourOf("0xff0000"), 0xff0000u);
        QCOMPARE(ThumbMapMovie::colourOf("255"), 255u);
        QCOMPARE(ThumbMapMovie::colourOf("red"), 0u);
        // Without the prefix, reading stops at the first character that is not a decimal digit, so
        // "ab" is dropped and 12 remains.
        QCOMPARE(ThumbMapMovie::colourOf("12ab"), 12u);
    }
};

QTEST_MAIN(tst_InfluenceLists)
#include "tst_InfluenceLists.moc"
