#include "Action.h"
#include "Army.h"
#include "ArmyGroup.h"
#include "ArmyStage.h"
#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MoveArmyWin.h"
#include "MoveGroupWin.h"
#include "Movie.h"
#include "RecordingMainGame.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "util/RowList.h"

#include <QQuickItem>
#include <QtTest>

// Moving armies and gathering a group on the shipped scenario with a recording map: row
// taps, the filters, the map pick and what it accepts, the confirm tests, the order that is
// written, the armies' way to the target through the day loop.
class tst_MoveArmies : public QObject
{
    Q_OBJECT

    static QString text(QQuickItem *root, const QString &part)
    {
        QQuickItem *p = root ? DisplayTree::find(root, part) : nullptr;
        return p ? p->property("text").toString() : QStringLiteral("<missing>");
    }
    static int frame(QQuickItem *root, const QString &part)
    {
        auto *m = root ? qobject_cast<Movie *>(DisplayTree::find(root, part)) : nullptr;
        return m ? m->currentFrame() : -1;
    }
    static int rowOf(MoveArmyWin *w, const QString &armyName)
    {
        return int(w->choice().armies().indexOf(ArmyStage::armyNamed(armyName).ArmyID()));
    }
    // Runs the day loop's order steps until no move order is left (at most 40 days).
    static void runDays()
    {
        for (int day = 0; day < 40 && !ArmyStage::moveOrders().isEmpty(); ++day)
            for (const Action &o : ArmyStage::moveOrders())
                o.doAction();
    }

    // Counts the route searches.
    struct CountingMap : RecordingMainGame
    {
        int searches = 0;
        QVariantList getMapLine(const QString &from, const QString &to, const QString &influence, int kind,
                                int maxLegs, int most) override
        {
            ++searches;
            return RecordingMainGame::getMapLine(from, to, influence, kind, maxLegs, most);
        }
    };

private slots:
    // Gathering searches a route once per source city, not once per army.
    void oneRoutePerSource()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        CountingMap map;
        GlobalConstant::myMainGame = &map;
        // Three armies of the first group in CN6 and CN5 gathered into CN1: two sources.
        ArmyStage::armyNamed("第4装甲车师").setGroupID(ArmyStage::groupNamed("第1集团军"));
        auto *w = new MoveGroupWin(GlobalConstant::winContainer, "CN1", ArmyStage::groupNamed("第1集团军"));
        ArmyStage::settle();
        QCOMPARE(w->gathering().entries().size(), 4);
        QCOMPARE(map.searches, 2);
        stage.resize(800, 1280); // a layout pass searches nothing again
        QCOMPARE(map.searches, 2);
        stage.click(w->part("confirm"));
        stage.answer();
        QCOMPARE(ArmyStage::moveOrders().size(), 2);
        QCOMPARE(map.count("addMapModel"), 2);
        GlobalConstant::myMainGame = &stage.map();
    }

    void chooseAndMove()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        auto *w = new MoveArmyWin(GlobalConstant::winContainer, "CN6");
        ArmyStage::settle();
        QCOMPARE(text(w->skin(), "title"), QString("本城军队"));
        QStringList sorted = w->choice().armies();
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(w->choice().armies(), sorted);
        QCOMPARE(w->rows()->count(), 5); // two armoured cars, a rifle and a gun division, a fighter wing
        const int land = rowOf(w, "第1装甲车师"), air = rowOf(w, "第2战斗机航空联队");
        QCOMPARE(frame(w->rows()->rowSkin(air), "army_mode"), 3);
        QCOMPARE(frame(w->rows()->rowSkin(land), "army_mode"), 1);
        stage.click(w->part("select_city"));
        QCOMPARE(ArmyStage::message(), QString("请先选择需要转移的军队。"));
        stage.answer();
        // Row taps toggle; mixed kinds cannot go.
        stage.click(w->rows()->row(land));
        QCOMPARE(frame(w->rows()->rowSkin(land), "status"), 2);
        stage.click(w->rows()->row(air));
        stage.click(w->part("select_city"));
        QCOMPARE(ArmyStage::message(), QString("海陆空三军不能混合出发。"));
        stage.answer();
        stage.click(w->rows()->row(air));
        QCOMPARE(frame(w->rows()->rowSkin(air), "status"), 1);
        // The map pick: the source, another's city, then an own city.
        const struct { const char *city; const char *shown; } picks[] = {{"CN6", ""}, {"CN7", ""}, {"CN1", "碧浦"}};
        for (const auto &p : picks) {
            stage.map().pickCity = p.city;
            stage.click(w->part("select_city"));
            QCOMPARE(text(w->skin(), "city_name"), QString::fromUtf8(p.shown));
        }
        QCOMPARE(stage.map().count("initMoveContainer 1"), 3);
        // A tap beside every city keeps the target.
        stage.map().pickCity.clear();
        stage.click(w->part("select_city"));
        QCOMPARE(w->choice().target(), QString("CN1"));
        // Tapping the land army off drops the target.
        stage.click(w->rows()->row(land));
        QCOMPARE(w->choice().target(), QString());
        QCOMPARE(text(w->skin(), "city_name"), QString());
        stage.click(w->part("confirm"));
        QCOMPARE(ArmyStage::message(), QString("请选择目的地。"));
        stage.answer();
        // The group filter chooses the group's armies in list order.
        stage.click(w->part("filter"));
        QVERIFY(stage.pick("第1集团军"));
        QCOMPARE(w->choice().chosen().size(), 2);
        QCOMPARE(frame(w->rows()->rowSkin(air), "status"), 1);
        stage.map().pickCity = "CN2";
        stage.click(w->part("select_city"));
        // A resize rebuilds the rows with their marks.
        stage.resize(800, 1280);
        QCOMPARE(frame(w->rows()->rowSkin(land), "status"), 2);
        QCOMPARE(text(w->skin(), "city_name"), QString("星镜渡"));
        const QStringList moving = w->choice().chosen();
        stage.click(w->part("confirm"));
        QCOMPARE(ArmyStage::message(), QString("军队马上安排。"));
        stage.answer();
        QCOMPARE(ArmyStage::windowCount(), 0);
        QCOMPARE(ArmyStage::moveOrders().size(), 1);
        const Action o = ArmyStage::moveOrders().first();
        const QVariantMap c = o.ExtraContent();
        QCOMPARE(c.value("mode").toInt(), 0);
        QCOMPARE(c.value("army").toStringList(), moving);
        QCOMPARE(c.value("target_city").toString(), QString("CN2"));
        QCOMPARE(c.value("from_city").toString(), QString("CN6"));
        QCOMPARE(c.value("influence").toString(), QString("C1"));
        QCOMPARE(c.value("days").toInt(), o.Days());
        const QVariantList path = c.value("path").toList();
        QCOMPARE(o.Days(), int(path.size())); // the origin point was taken off by the map
        QVERIFY(path.first().toMap().value("city").toString() != "CN6");
        QCOMPARE(path.last().toMap().value("city").toString(), QString("CN2"));
        QCOMPARE(stage.map().count("addMapModel " + o.ActionID()), 1);
        for (const QString &id : moving) {
            QCOMPARE(GlobalConstant::getArmy(id).isOut(), 1);
            QCOMPARE(GlobalConstant::getArmy(id).Position(), QString());
        }
        runDays();
        for (const QString &id : moving) {
            QCOMPARE(GlobalConstant::getArmy(id).isOut(), 0);
            QCOMPARE(GlobalConstant::getArmy(id).Position(), QString("CN2"));
        }
    }

    void airNavyAndCapability()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        // Air: by kind, accepted without a route, one day, the two city points.
        auto *w = new MoveArmyWin(GlobalConstant::winContainer, "CN6");
        ArmyStage::settle();
        stage.click(w->part("select_all"));
        QCOMPARE(ArmyStage::pickNames(), (QStringList{"陆军", "空军"}));
        QVERIFY(stage.pick("空军"));
        QCOMPARE(w->choice().chosen(), QStringList{ArmyStage::armyNamed("第2战斗机航空联队").ArmyID()});
        stage.map().pickCity = "CN1"; // no air base: refused, and told why
        stage.click(w->part("select_city"));
        QCOMPARE(w->choice().target(), QString());
        QCOMPARE(ArmyStage::message(), QString("【碧浦】没有机场，不能驻扎空军。"));
        stage.answer();
        stage.map().pickCity = "CN5";
        stage.click(w->part("select_city"));
        QCOMPARE(w->choice().target(), QString("CN5"));
        // The capability is tested again at confirm.
        GlobalConstant::getCity("CN5").setisAir(0);
        stage.click(w->part("confirm"));
        QCOMPARE(ArmyStage::message(), "【" + GlobalConstant::getCity("CN5").Name() + "】没有机场，不能驻扎空军。");
        stage.answer();
        QCOMPARE(text(w->skin(), "city_name"), QString());
        GlobalConstant::getCity("CN5").setisAir(1);
        stage.click(w->part("select_city"));
        stage.click(w->part("confirm"));
        stage.answer();
        QCOMPARE(ArmyStage::moveOrders().size(), 1);
        QCOMPARE(ArmyStage::moveOrders().first().Days(), 1);
        QCOMPARE(ArmyStage::moveOrders().first().ExtraContent().value("mode").toInt(), 2);
        QCOMPARE(ArmyStage::moveOrders().first().ExtraContent().value("path").toList().size(), 1);
        runDays();
        QCOMPARE(ArmyStage::armyNamed("第2战斗机航空联队").Position(), QString("CN5"));
        // Navy: no sea line joins the player's ports without passing another's city.
        auto *n = new MoveArmyWin(GlobalConstant::winContainer, "CN1");
        ArmyStage::settle();
        stage.click(n->rows()->row(rowOf(n, "第1驱逐舰舰队")));
        stage.map().pickCity = "CN2";
        stage.click(n->part("select_city"));
        QCOMPARE(n->choice().target(), QString("CN2"));
        stage.click(n->part("confirm"));
        QCOMPARE(ArmyStage::message(), QString("两地海路不通或路程太远。"));
        stage.answer();
        QCOMPARE(ArmyStage::windowCount(), 1);
        // Land armies of the target kind chosen by the kind filter keep the target; a land
        // route through another's city only is refused.
        stage.click(n->part("select_all"));
        QVERIFY(stage.pick("陆军"));
        QCOMPARE(n->choice().target(), QString("CN2"));
        stage.map().pickCity = "CN5";
        stage.click(n->part("select_city"));
        GlobalConstant::getCity("CN6").setInfluence("C2");
        GlobalConstant::getCity("CN2").setInfluence("C2");
        // CN1 - CN5 is a direct line: still fine.
        stage.click(n->part("confirm"));
        QCOMPARE(ArmyStage::message(), QString("军队马上安排。"));
        stage.answer();
    }

    void gatherGroup()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        // Through the move window's group pick.
        auto *m = new MoveArmyWin(GlobalConstant::winContainer, "CN1");
        ArmyStage::settle();
        stage.click(m->part("move_group"));
        QCOMPARE(ArmyStage::pickNames().size(), 5); // every group, also those CN1 cannot hold
        QVERIFY(stage.pick("第1集团军"));
        auto *w = qobject_cast<MoveGroupWin *>(ArmyStage::topWindow());
        QVERIFY(w);
        QCOMPARE(ArmyStage::windowCount(), 1);
        QCOMPARE(w->gathering().entries().size(), 3);
        int x = 0, moving = 0;
        for (int i = 0; i < w->rows()->count(); ++i) {
            const QString days = text(w->rows()->rowSkin(i), "days");
            if (days == "x")
                ++x;
            else {
                ++moving;
                QVERIFY(days.toInt() >= 1);
            }
            QCOMPARE(frame(w->rows()->rowSkin(i), "army_mode"), 1);
        }
        QCOMPARE(x, 1); // the one already in CN1
        QCOMPARE(moving, 2);
        stage.click(w->part("confirm"));
        QCOMPARE(ArmyStage::message(), QString("军队马上安排。"));
        stage.answer();
        QCOMPARE(ArmyStage::moveOrders().size(), 1); // both from CN6: one order
        const Action o = ArmyStage::moveOrders().first();
        QCOMPARE(o.ExtraContent().value("army").toList().size(), 2);
        QCOMPARE(o.ExtraContent().value("from_city").toString(), QString("CN6"));
        QCOMPARE(o.ExtraContent().value("target_city").toString(), QString("CN1"));
        runDays();
        QCOMPARE(ArmyStage::armyNamed("第1装甲车师").Position(), QString("CN1"));
        QCOMPARE(ArmyStage::armyNamed("第3装甲车师").Position(), QString("CN1"));
        // An air group into a city without an air base: "x" everywhere, and the refusal says why.
        auto *air = new MoveGroupWin(GlobalConstant::winContainer, "CN1", ArmyStage::groupNamed("第1航空军"));
        ArmyStage::settle();
        QCOMPARE(air->rows()->count(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(text(air->rows()->rowSkin(i), "days"), QString("x"));
        stage.click(air->part("confirm"));
        QCOMPARE(ArmyStage::message(), QString("【碧浦】没有机场，不能驻扎空军。"));
        stage.answer();
        // Into CN5 it flies, one day from each other city; armies under way are not listed.
        ArmyStage::armyNamed("第1轰炸机航空联队").setArmyOutside();
        stage.click(air->part("move_army"));
        QVERIFY(qobject_cast<MoveArmyWin *>(ArmyStage::topWindow()));
        qobject_cast<GameWin *>(ArmyStage::topWindow())->Dispose();
        auto *air5 = new MoveGroupWin(GlobalConstant::winContainer, "CN5", ArmyStage::groupNamed("第1航空军"));
        ArmyStage::settle();
        QCOMPARE(air5->gathering().entries().size(), 1);
        QCOMPARE(text(air5->rows()->rowSkin(0), "days"), QString("1"));
        stage.click(air5->part("confirm"));
        stage.answer();
        QCOMPARE(ArmyStage::moveOrders().size(), 1);
        QCOMPARE(ArmyStage::moveOrders().first().Days(), 1);
    }
};

QTEST_MAIN(tst_MoveArmies)
#include "tst_MoveArmies.moc"
