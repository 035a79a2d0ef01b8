/*
 * Opens the land, navy and air raising windows on the shipped scenario, drives them by clicks and
 * reads the outcome from the skin's texts and frames and from the story's records. Some tests go
 * underneath the clicks: treasury and groupTestedAgain set the choices on the window's ArmyRaising
 * and click only confirm, while figures and raisesOnce use an ArmyRaising without a window. The
 * scenario is loaded before a window or an ArmyRaising is made. Army ids are noted before a raise,
 * so that the new army can be told from the old ones.
 */
#include "Army.h"
#include "ArmyGroup.h"
#include "ArmyPanel.h"
#include "ArmyRaising.h"
#include "ArmyStage.h"
#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Movie.h"
#include "RaiseArmyWin.h"
#include "SetAirArmyWin.h"
#include "SetLandArmyWin.h"
#include "SetNavyArmyWin.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "util/TextFilter.h"
#include "util/NumberText.h"

#include <QQuickItem>
#include <QtTest>

// The three raising windows on the shipped scenario, driven by clicks on the stage: the
// choices, the figures, the checks in their order, the raise (store, charge, counter,
// message, callback) and the switches between the windows.
class tst_RaiseArmy : public QObject
{
    Q_OBJECT

    static QString text(const QString &part)
    {
        // A missing part reads as "<missing>" and not as an empty text, because empty is a valid
        // expected value, as for army_style in a fresh air window.
        QQuickItem *p = ArmyStage::part(part);
        return p ? p->property("text").toString() : QStringLiteral("<missing>");
    }
    static int frame(const QString &part)
    {
        // -1 stands for a part that is missing or no Movie; it equals neither the plain frame 1
        // nor the marked frame 2.
        auto *m = qobject_cast<Movie *>(ArmyStage::part(part));
        return m ? m->currentFrame() : -1;
    }
    static Influence player() { return GlobalConstant::getInfluence(QStringLiteral("C1")); }
    static QStringList armyIds()
    {
        QStringList out;
        for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllArmy())
            out << r->text("ID");
        return out;
    }
    // Returns the first id that is not in the earlier list, or an empty string if nothing was
    // raised. The list has to be taken before confirm is clicked.
    static QString newArmy(const QStringList &before)
    {
        for (const QString &id : armyIds())
            if (!before.contains(id))
                return id;
        return QString();
    }

private slots:
    void landRaise()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        int called = 0;
        // The callback runs when an army has been raised, not when the window is merely closed;
        // panelAndBackdrop expects 0 calls for that. The counter is captured by reference and so
        // must outlive the window.
        new SetLandArmyWin(GlobalConstant::winContainer, "CN1", [&called] { ++called; });
        ArmyStage::settle();
        QCOMPARE(text("title"), QString("组建部队"));
        // No group yet: no head count, no leader.
        QCOMPARE(text("money"), QString("0"));
        QCOMPARE(text("blood"), QString("0"));
        QCOMPARE(text("attack"), QString("0"));
        // The range does not depend on the head count, so it reads 1 while price, blood and attack
        // are 0.
        QCOMPARE(text("attack_range"), QString("1"));
        QVERIFY(!ArmyStage::part("hero_details")->isVisible());
        QCOMPARE(frame("army_special2"), 2); // special 2, strength 1 at the start
        QCOMPARE(frame("army_strength1"), 2);
        // The check order: group first.
        stage.click(ArmyStage::part("confirm"));
        // The style is missing too, but only the first failed check is reported.
        QCOMPARE(ArmyStage::message(), QString("请选择所属军团。"));
        stage.answer();
        stage.click(ArmyStage::part("select_group"));
        // Only land groups are offered; the player's fleet and air group are left out.
        QCOMPARE(ArmyStage::pickNames(), (QStringList{"第1集团军", "第2集团军", "第3集团军"}));
        QVERIFY(stage.pick("第1集团军"));
        QCOMPARE(text("group_name"), QString("第1集团军"));
        QCOMPARE(text("hero_name"), QString("许岚渊"));
        QCOMPARE(text("max_army"), QString("3"));
        QVERIFY(ArmyStage::part("hero_details")->isVisible());
        stage.click(ArmyStage::part("confirm"));
        // With the group chosen the check gets one step further and stops at the style.
        QCOMPARE(ArmyStage::message(), QString("请选择兵种。"));
        stage.answer();
        // Arm 1, then special 4 (price x 0.9).
        stage.click(ArmyStage::part("army_style1"));
        QVERIFY(ArmyStage::pickNames().contains("步枪兵"));
        for (const QString &n : ArmyStage::pickNames())
            QVERIFY(n != "野战炮" && n != "轻型坦克"); // arm 1 offers soldiers only
        QVERIFY(stage.pick("步枪兵"));
        QCOMPARE(frame("army_style1"), 2);
        const double price = 228; // LA1 a soldier
        // 228 x 18000 = 4,104,000. The head count comes with the group, so the price is no longer
        // 0.
        QCOMPARE(text("money"), NumberText::amount(price * 18000));
        stage.click(ArmyStage::part("army_special4"));
        QCOMPARE(frame("army_special4"), 2);
        // The specials exclude each other: marking 4 takes the mark off 2, the one set at the
        // start.
        QCOMPARE(frame("army_special2"), 1);
        // 4,104,000 x 0.9 = 3,693,600. The price is rounded up, so the expected value uses ceil as
        // well.
        QCOMPARE(text("money"), NumberText::amount(std::ceil(price * 18000 * 0.9)));
        // A resize keeps every choice.
        stage.resize(800, 1280);
        QCOMPARE(text("group_name"), QString("第1集团军"));
        QCOMPARE(frame("army_style1"), 2);
        QCOMPARE(frame("army_special4"), 2);
        // Both values are taken right before confirm, as the new army and the charge are measured
        // against them.
        const QStringList before = armyIds();
        const double money = player().Money();
        stage.click(ArmyStage::part("confirm"));
        // The number in the name is the land counter after the raise: it stands at 8 in the
        // scenario and the raise makes it 9.
        QCOMPARE(ArmyStage::message(), QString("第1集团军第9步枪兵师已经组建完成。"));
        QCOMPARE(called, 1);
        QCOMPARE(ArmyStage::windowCount(), 0);
        const Army a = GlobalConstant::getArmy(newArmy(before));
        QVERIFY(a);
        // An army id is the letter A followed by 40 more characters.
        QVERIFY(a.ArmyID().startsWith("A") && a.ArmyID().size() == 41);
        QCOMPARE(a.Name(), QString("第9步枪兵师"));
        QCOMPARE(a.Position(), QString("CN1"));
        QCOMPARE(a.ArmyCount(), 18000.0);
        QCOMPARE(int(a.getExtraContent(9).toDouble()), 1);
        // Slot 10 keeps the special: 4 here, 0 for a ship. Slot 9 is 1 here and 0 for the aircraft
        // raised further down, whose window has no arm switches.
        QCOMPARE(int(a.getExtraContent(10).toDouble()), 4);
        QCOMPARE(int(a.getExtraContent(2).toDouble()), 1);
        QCOMPARE(player().Money(), money - std::ceil(price * 18000 * 0.9));
        // Slot 5 is the land counter that gave the 9 in the name.
        QCOMPARE(int(player().getExtraContent(5).toDouble()), 9);
    }

    // The check order over the treasury: one below the price stops, equal raises and leaves 0.
    void treasury_data()
    {
        // How far the treasury is below the price when confirm is clicked.
        QTest::addColumn<double>("below");
        QTest::addColumn<QString>("message");
        QTest::newRow("one below the price") << 1.0 << "建军预算不足。";
        QTest::newRow("equal to the price") << 0.0 << "第1集团军第9步枪兵师已经组建完成。";
    }
    void treasury()
    {
        QFETCH(double, below);
        QFETCH(QString, message);
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        auto *w = new SetLandArmyWin(GlobalConstant::winContainer, "CN1");
        ArmyStage::settle();
        w->raising().setGroup(ArmyGroupList_first());
        w->raising().setStyle("LA1", 1);
        // Read after group and style are set, because a candidate without a group has no head
        // count and costs 0.
        const double price = w->raising().candidate().getArmyMoney();
        const Influence c1 = player();
        // setMoney adds its argument to the treasury, so the difference is passed. With a price of
        // 4,104,000, a treasury of 10,000,000 and below = 1 the argument is -5,896,001 and
        // 4,103,999 remain.
        c1.setMoney(price - below - c1.Money());
        QCOMPARE(c1.Money(), price - below);
        stage.click(ArmyStage::part("confirm"));
        QCOMPARE(ArmyStage::message(), message);
        // A refused raise leaves the treasury as it was; at equality the whole of it is spent.
        QCOMPARE(c1.Money(), below > 0 ? price - below : 0.0);
    }

    // The group is tested again on confirm: one given away or filled meanwhile is refused.
    void groupTestedAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("given away") << "owner";
        QTest::newRow("now of another mode") << "mode";
        QTest::newRow("no room left") << "full";
    }
    void groupTestedAgain()
    {
        QFETCH(QString, change);
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        auto *w = new SetLandArmyWin(GlobalConstant::winContainer, "CN1");
        ArmyStage::settle();
        // The window gets a valid group first and the record is changed behind it, so only a fresh
        // test at confirm can notice the change.
        const QString gid = ArmyGroupList_first();
        w->raising().setGroup(gid);
        w->raising().setStyle("LA1", 1);
        // The object is a handle on the stored group: what is set through it, even though it is
        // const, is what the window sees at confirm.
        const ArmyGroup g = GlobalConstant::getArmyGroup(gid);
        if (change == "owner")
            g.setInfluenceID("C2");
        else if (change == "mode")
            g.setArmyMode(1);
        else {
            g.Leader().setControl(1);
            g.Leader().setPower(1);
            g.Leader().setCredit(0);
            // Makes sure the leader's new values really leave no room; otherwise the confirm below
            // would raise an army and the row would test nothing.
            QVERIFY(g.getMaxArmy() <= g.getArmy2Group().size());
        }
        const double money = player().Money();
        const int armies = int(armyIds().size());
        stage.click(ArmyStage::part("confirm"));
        // All three changes give the same message as having no group at all.
        QCOMPARE(ArmyStage::message(), QString("请选择所属军团。"));
        // A refusal has no side effects: money and armies stay the same and the window remains
        // open.
        QCOMPARE(player().Money(), money);
        QCOMPARE(int(armyIds().size()), armies);
        QCOMPARE(ArmyStage::windowCount(), 1);
    }

    void navyRaise()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        int called = 0;
        new SetNavyArmyWin(GlobalConstant::winContainer, "CN1", [&called] { ++called; });
        ArmyStage::settle();
        QVERIFY(ArmyStage::part("set_land"));
        // The lookup has to return null, so the switch is taken out of the skin and not just
        // hidden.
        QVERIFY(!DisplayTree::find(qobject_cast<GameWin *>(ArmyStage::topWindow())->skin(), "set_air")); // CN1 has no air base
        stage.click(ArmyStage::part("select_group"));
        QVERIFY(stage.pick("第1舰队"));
        stage.click(ArmyStage::part("select_boat"));
        QCOMPARE(ArmyStage::pickNames(), (QStringList{"护卫舰", "炮艇", "驱逐舰"}));
        QVERIFY(stage.pick("炮艇"));
        QCOMPARE(text("army_style"), QString("炮艇"));
        stage.click(ArmyStage::part("confirm"));
        // The name is an extra check of the navy window. It comes after group and boat, which are
        // both chosen by now.
        QCOMPARE(ArmyStage::message(), QString("请为军队命名。"));
        stage.answer();
        // The entry keeps 12 characters and shows the text as typed, without markup.
        stage.click(ArmyStage::part("select_name"));
        QVERIFY(stage.type("<b>海狼</b>号一二三四五六七"));
        // The tags count as plain characters: 3 for the opening tag, 2 for the name, 4 for the
        // closing tag and 3 more make 12, and the rest is cut off.
        QCOMPARE(text("army_name"), QString("<b>海狼</b>号一二"));
        // The word filter rewrites what it matches; the changed name is what is kept.
        TextFilter::setWords({"坏词"});
        // The words have to be set before the text is entered, as the name is filtered when it is
        // taken over.
        stage.click(ArmyStage::part("select_name"));
        QVERIFY(stage.type("坏词号"));
        QCOMPARE(text("army_name"), GlobalConstant::DEFAULT_TEXT_FILTER + "号");
        // The word list is static and outlives this window, so it is emptied again before the next
        // name is typed.
        TextFilter::setWords({});
        stage.click(ArmyStage::part("select_name"));
        QVERIFY(stage.type("海狼号"));
        QCOMPARE(text("army_name"), QString("海狼号"));
        const QStringList before = armyIds();
        stage.click(ArmyStage::part("confirm"));
        QCOMPARE(ArmyStage::message(), QString("第1舰队海狼号已经组建完成。"));
        QCOMPARE(called, 1);
        const Army a = GlobalConstant::getArmy(newArmy(before));
        QCOMPARE(a.Name(), QString("海狼号"));
        // A ship is raised with its full count.
        QCOMPARE(a.ArmyCount(), a.getMaxArmyCount());
        QCOMPARE(int(a.getExtraContent(10).toDouble()), 0); // no special for ships
        // Land, navy and air have separate counters in slots 5, 6 and 7, so a navy raise moves
        // slot 6 only.
        QCOMPARE(int(player().getExtraContent(6).toDouble()), 3);
        QCOMPARE(int(player().getExtraContent(5).toDouble()), 8); // land counter untouched
    }

    void airRaiseAndSwitches()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        // This amount is added to the treasury, so that money cannot stop the raise below.
        player().setMoney(10000000);
        int called = 0;
        // CN5 holds every kind: the land window offers both switches.
        new SetLandArmyWin(GlobalConstant::winContainer, "CN5", [&called] { ++called; });
        ArmyStage::settle();
        // Strength 3 is marked before the switch so that finding strength 1 afterwards proves
        // nothing was carried over.
        stage.click(ArmyStage::part("army_strength3"));
        stage.click(ArmyStage::part("set_air"));
        // The switch replaces the land window; the two are not stacked.
        QCOMPARE(ArmyStage::windowCount(), 1);
        QVERIFY(qobject_cast<SetAirArmyWin *>(ArmyStage::topWindow()));
        QVERIFY(ArmyStage::part("set_land") && ArmyStage::part("set_navy"));
        // A fresh candidate: special 2, strength 1, no group, no style.
        QCOMPARE(frame("army_special2"), 2);
        QCOMPARE(frame("army_strength1"), 2);
        QCOMPARE(text("army_style"), QString());
        stage.click(ArmyStage::part("select_style"));
        QVERIFY(stage.pick("战斗机"));
        // Style and group can be picked in either order, but the price stays 0 until the group
        // brings the head count.
        QCOMPARE(text("money"), QString("0")); // no group, no head count
        stage.click(ArmyStage::part("confirm"));
        QCOMPARE(ArmyStage::message(), QString("请选择所属军团。"));
        stage.answer();
        stage.click(ArmyStage::part("select_group"));
        QVERIFY(stage.pick("第1航空军"));
        QCOMPARE(text("money"), QString("1,680,000")); // 3360 a plane x 500
        const QStringList before = armyIds();
        stage.click(ArmyStage::part("confirm"));
        const Army a = GlobalConstant::getArmy(newArmy(before));
        QVERIFY(a);
        QCOMPARE(ArmyStage::message(), "第1航空军" + a.Name() + "已经组建完成。");
        // The counter in slot 7 reaches 3 with this raise, which gives the number in the name.
        QVERIFY(a.Name().startsWith("第3战斗机"));
        QCOMPARE(int(a.getExtraContent(9).toDouble()), 0);
        QCOMPARE(called, 1); // the land window's opener is called from the air window
        QCOMPARE(int(player().getExtraContent(7).toDouble()), 3);
    }

    // Figures follow the marks: special 2 widens the range, 4 lowers the price, strengths
    // scale attack and defence; the table's rows are the candidate's own figures.
    void figures_data()
    {
        QTest::addColumn<int>("special");
        QTest::addColumn<int>("strength");
        QTest::newRow("special 1 strength 1") << 1 << 1;
        QTest::newRow("special 2 strength 2") << 2 << 2;
        QTest::newRow("special 3 strength 3") << 3 << 3;
        QTest::newRow("special 4 strength 4") << 4 << 4;
    }
    void figures()
    {
        QFETCH(int, special);
        QFETCH(int, strength);
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        ArmyRaising r("CN1", 0);
        r.setGroup(ArmyGroupList_first());
        r.setStyle("LA3", 2);
        ArmyRaising plain("CN1", 0);
        plain.setGroup(ArmyGroupList_first());
        plain.setStyle("LA3", 2);
        // The baseline needs special 1 set explicitly, since a new candidate starts with special
        // 2. Its strength is left at the initial 1.
        plain.setSpecial(1);
        r.setSpecial(special);
        r.setStrength(strength);
        const Army a = r.candidate(), b = plain.candidate();
        // Only special 4 changes the price: nine tenths, rounded up. The other rows must cost
        // exactly as much as the baseline.
        QCOMPARE(a.getArmyMoney(), special == 4 ? std::ceil(b.getArmyMoney() * 0.9) : b.getArmyMoney());
        if (special == 2)
            QVERIFY(a.getArmyAttackRange() >= b.getArmyAttackRange());
        // Factors for strengths 1 to 4, hence the index strength - 1; strength 3 lowers attack to
        // 0.9. The tolerance of 0.01 allows for rounding in the figures.
        static const double attack[] = {1, 1.25, 0.9, 1.5};
        QVERIFY(std::fabs(a.getArmyAttack() / b.getArmyAttack() - attack[strength - 1]) < 0.01);
        // Neither special nor strength changes the head count.
        QCOMPARE(a.ArmyCount(), 18000.0);
    }

    // A tap on the panel keeps the window; a tap on the dark backdrop closes it unraised.
    void panelAndBackdrop()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        int called = 0;
        auto *w = new SetLandArmyWin(GlobalConstant::winContainer, "CN1", [&called] { ++called; });
        ArmyStage::settle();
        const int armies = int(GlobalConstant::dataStoryInfo->getAllArmy().size());
        // The first point is given in the skin's own coordinates and mapped to the scene; the
        // second, at 3, 3, is a scene point in the corner beside the panel.
        stage.clickAt(w->skin()->mapToScene(QPointF(30, 700)));
        QCOMPARE(ArmyStage::windowCount(), 1);
        stage.clickAt(QPointF(3, 3));
        QCOMPARE(ArmyStage::windowCount(), 0);
        QCOMPARE(called, 0);
        QCOMPARE(int(GlobalConstant::dataStoryInfo->getAllArmy().size()), armies);
    }

    void raisesOnce()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        ArmyRaising r("CN1", 0);
        r.setGroup(ArmyGroupList_first());
        r.setStyle("LA1", 1);
        const double money = player().Money();
        // The first call raises and returns the message. The second finds the work done and
        // returns an empty text, which is how a caller can tell that nothing happened.
        QVERIFY(r.raise().endsWith("已经组建完成。"));
        QVERIFY(r.raise().isEmpty());
        // A second charge would leave the money lower by twice the price. The candidate can still
        // be asked for its price after the raise.
        QCOMPARE(player().Money(), money - r.candidate().getArmyMoney());
    }

private:
    static QString ArmyGroupList_first()
    {
        // Goes by the name, not by the place in the list, and searches the player's groups only.
        // An empty id comes back if no group has that name.
        for (const ArmyGroup &g : player().getInfluenceArmyGroup())
            if (g.Name() == QStringLiteral("第1集团军"))
                return g.GroupID();
        return QString();
    }
};

QTEST_MAIN(tst_RaiseArmy)
#include "tst_RaiseArmy.moc"
