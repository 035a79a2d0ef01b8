/*
 * Runs the army rosters of one city and of a whole influence on a small game, by stage clicks and
 * in places by direct calls to the windows. Each test builds its own CityGame, and extra story
 * rows go into the tables before load(), because the model is built from them there. The tests
 * then change armies, cities or the treasury through the model's objects, open a window and
 * compare three things: the window's parts, the messages and the model. Messages are taken one at
 * a time with answer(), so those calls must stand in the order in which the messages appear. Time
 * moves only when the clock is advanced, so skins and rows need an advance before they are used.
 */
#include "Army.h"
#include "ArmyGroup.h"
#include "ArmyRosterWin.h"
#include "City.h"
#include "CityAffairWin.h"
#include "CityArmyWin.h"
#include "CityGame.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "InfluenceArmyWin.h"
#include "ShellFixture.h"
#include "Movie.h"
#include "RecordingMainGame.h"
#include "StoryFixture.h"
#include "util/EasingAction.h"
#include "util/RowList.h"
#include "win/SelectItem2MapWin.h"

#include <QtTest>

// The two army rosters on the small running game, with more armies in the player's CN1:
// A1 第1步兵师 (AG1, land), B10/B2 of AG1, N1 of a navy group AG4, and an air group AG5.
class tst_ArmyRoster : public QObject
{
    Q_OBJECT
private:
    // Has to run before load(). B10 carries two medals and B2 the automatic refill flag, which
    // later tests read back. B10, B2 and N1 join A1 in CN1, giving its roster four rows, while F1
    // stands in CN4 and shows up only in what covers the whole influence.
    static void addArmies(CityGame &g)
    {
        auto &groups = g.model.storyTable("army_group");
        groups.rows.append({"AG4", "C1", "北海舰队", "N1", 1, 1});
        groups.rows.append({"AG5", "C1", "北方航空", "N1", 2, 1});
        auto &armies = g.model.storyTable("army");
        armies.rows.append({"B10", "第10步兵师", "AS1", "T3", 100, "CN1", 0, 0, 80, "AG1", "{\"medel\":[\"M1\",\"M1\"]}"});
        armies.rows.append({"B2", "第2步兵师", "AS1", "T3", 100, "CN1", 0, 0, 80, "AG1", "{\"auto_supply\":1}"});
        armies.rows.append({"N1", "第1舰队", "AS2", "T7", 10, "CN1", 0, 0, 80, "AG4", ""});
        armies.rows.append({"F1", "第1航空队", "AS1", "T3", 10, "CN4", 0, 0, 80, "AG5", ""});
    }
    // Keeps the order of the ids, so comparing the result checks the sorting as well as the
    // content.
    static QStringList names(const QStringList &ids)
    {
        QStringList out;
        for (const QString &id : ids)
            out << GlobalConstant::getArmy(id).Name();
        return out;
    }
    // The index in shownArmyIds() is used as the row number, so both lists must keep the same
    // order. An army not on the list gives null, which click() reports as a failure. The row is
    // looked up at each call, so no test holds on to a row item while the roster is redrawn.
    static QQuickItem *rowPart(ArmyRosterWin *w, const QString &armyId, const char *part)
    {
        const int i = w->shownArmyIds().indexOf(armyId);
        return i < 0 ? nullptr : DisplayTree::find(w->rows()->rowSkin(i), QLatin1String(part));
    }
    // open() advances the clock by 20 for the skin; the further 50 lets the rows arrive, and
    // rowPart() needs them.
    static CityArmyWin *openCity(CityGame &g)
    {
        auto *w = g.open<CityArmyWin>("CN1");
        Clock::instance().advance(50);
        return w;
    }

    // A window opened above another one that changes the model as it closes: a stand-in for
    // the raising and moving windows of the army screens.
    class ChangingWin : public GameWin
    {
    public:
        // The change is stored before startWindow() runs, so it is in place however early the
        // window leaves the stage.
        ChangingWin(std::function<void()> change)
            : GameWin(GlobalConstant::winContainer, QStringLiteral("swfs/win/confirm")), m_change(std::move(change))
        {
            startWindow();
        }

    protected:
        // The change happens during the removal itself. A window beneath that had read the model
        // any earlier would go on showing the old garrison.
        void onRemoveFromStage() override { m_change(); }

    private:
        std::function<void()> m_change;
    };

private slots:
    // The affairs window's garrison count after each army change made in a window it
    // opened: as the city is once that window has closed. The rosters follow too.
    void garrisonCountAfterEachArmyChange_data()
    {
        // The text selects the branch in the test, and delta is added to the garrison counted at
        // the start: from four armies, a dismissal must leave 3 and a copy 5.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("delta");
        QTest::newRow("dismissed in the roster") << "dismiss" << -1;
        QTest::newRow("copied in the roster") << "copy" << 1;
        QTest::newRow("raised") << "raise" << 1;
        QTest::newRow("moved away") << "move" << -1;
    }
    // Stacks an affairs window, the influence's roster, a second affairs window and then the
    // window that makes the change. Closing them from the top down shows whether each affairs
    // window has caught up by the time it is seen again.
    void garrisonCountAfterEachArmyChange()
    {
        QFETCH(QString, change);
        QFETCH(int, delta);
        CityGame g;
        addArmies(g);
        QVERIFY(g.load());
        const Influence c1 = GlobalConstant::getInfluence("C1");
        // setMoney() adds its argument to the treasury, so passing the difference sets it to
        // exactly 1e10, enough to pay for the copy.
        c1.setMoney(1e10 - c1.Money());
        const City cn1 = GlobalConstant::getCity("CN1");
        const int before = int(cn1.getCityArmy().size());
        auto *affairs = g.open<CityAffairWin>("CN1");
        // Reads the label of the lowest window anew at each call, so the same lambda serves before
        // and after the change.
        auto count = [affairs] { return affairs->part("army_action.army_count")->property("text").toString().toInt(); };
        QCOMPARE(count(), before);
        auto *influenceRoster = g.open<InfluenceArmyWin>("C1"); // an influence's roster beneath as well
        Q_UNUSED(influenceRoster);
        auto *top = g.open<CityAffairWin>("CN1");
        if (change == "dismiss" || change == "copy") {
            CityArmyWin *roster = openCity(g);
            if (change == "dismiss") {
                // The click brings up a question, answered here with yes; the alert that reports
                // the result is closed after the branches.
                g.click(rowPart(roster, "B10", "dismiss"));
                g.answer(true);
            } else {
                g.click(rowPart(roster, "B2", "army_copy"));
                g.answer(true);
            }
            g.answer();
            QCOMPARE(int(roster->shownArmyIds().size()), before + delta);
        } else {
            // The text is captured by value because the lambda runs later, when the backdrop click
            // below closes the window.
            new ChangingWin([change] {
                if (change == "raise") {
                    Army copy = GlobalConstant::getArmy("B2").getCloneArmy();
                    // The clone counts in the garrison only once addArmy() has put it into the
                    // game.
                    copy.addArmy();
                } else {
                    // An army with an empty position belongs to no city, so CN1's garrison drops
                    // by one.
                    GlobalConstant::getArmy("B2").setPosition(QString());
                }
            });
            Clock::instance().advance(20);
        }
        g.clickAt(QPointF(3, 3)); // closes the window above by its backdrop
        QCOMPARE(int(cn1.getCityArmy().size()), before + delta);
        // Only the top window may go: both affairs windows and the influence's roster remain.
        QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 3);
        QCOMPARE(top->part("army_action.army_count")->property("text").toString().toInt(), before + delta);
        // The windows beneath are seen again, one by one.
        top->Dispose();
        g.clickAt(QPointF(3, 3)); // the influence's roster
        Clock::instance().advance(10);
        QCOMPARE(count(), before + delta);
    }

    void lostPercent_data()
    {
        // The share is multiplied by A1's full strength, and percent is the shortfall the roster
        // should report.
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("percent");
        // A1's full strength comes from the rules; rows are shares of it.
        QTest::newRow("full") << 1.0 << 0;
        QTest::newRow("empty") << 0.0 << 100;
        // 100 - 83 = 17. The next row loses 0.5 percent and expects 1, and an army at 105 percent
        // gives a negative loss, which is not cut off at zero.
        QTest::newRow("83 of 100") << 0.83 << 17;
        QTest::newRow("half a percent short rounds up") << 0.995 << 1;
        QTest::newRow("over strength") << 1.05 << -5;
    }
    void lostPercent()
    {
        QFETCH(double, count);
        QFETCH(int, percent);
        CityGame g;
        QVERIFY(g.load());
        const Army a = GlobalConstant::getArmy("A1");
        const double full = a.getMaxArmyCount();
        // From 200 up, half a percent is at least one man (200 * 0.995 = 199), so the rounding row
        // has a real shortfall to round.
        QVERIFY(full >= 200);
        // setArmyCount() takes the new strength itself, unlike setMoney(), which takes a
        // difference.
        a.setArmyCount(full * count);
        QCOMPARE(ArmyRosterWin::lostPercent(a), percent);
    }

    void orderFilterAndRows()
    {
        CityGame g;
        addArmies(g);
        QVERIFY(g.load());
        auto *w = openCity(g);
        QVERIFY(w && w->skin());
        QCOMPARE(w->part("title")->property("text").toString(), QString("北城"));
        // Land first, "第10" before "第2" (text order), then the navy army.
        QCOMPARE(names(w->shownArmyIds()), (QStringList{"第10步兵师", "第1步兵师", "第2步兵师", "第1舰队"}));
        QCOMPARE(w->rows()->count(), 4);
        // One star for each entry in B10's medal list, which holds M1 twice.
        QCOMPARE(rowPart(w, "B10", "medel")->property("text").toString(), QString("★★"));
        // The mode clip shows frame 2 for a navy army.
        QCOMPARE(qobject_cast<Movie *>(rowPart(w, "N1", "army_mode"))->currentFrame(), 2);
        // The background tells the refill mode: frame 1 for B2, whose auto_supply is 1, and frame
        // 2 for B10, which has no such entry.
        QCOMPARE(qobject_cast<Movie *>(rowPart(w, "B2", "lost_bg"))->currentFrame(), 1);
        QCOMPARE(qobject_cast<Movie *>(rowPart(w, "B10", "lost_bg"))->currentFrame(), 2);
        // The filter: land group, navy group, then "全部".
        g.click(w->part("filter"));
        // The newest window is the last child of the container, so this is the list the filter
        // click has just opened.
        auto *pick = qobject_cast<SelectItem2MapWin *>(GlobalConstant::winContainer->childItems().last());
        QVERIFY(pick);
        QStringList offered;
        for (const QVariant &v : pick->items())
            offered << v.toMap().value("name").toString();
        QCOMPARE(offered, (QStringList{"第一军团", "北海舰队", "全部"}));
        // The pick list's rows need time to arrive before one can be clicked.
        Clock::instance().advance(50);
        // Rows count from 0, so row 1 is the second one offered, the navy group AG4.
        g.click(pick->row(1));
        QCOMPARE(w->chosenGroup(), QString("AG4"));
        QCOMPARE(names(w->shownArmyIds()), QStringList{"第1舰队"});
        // An empty group id lifts the filter, and all four armies return.
        w->chooseGroup("");
        QCOMPARE(w->shownArmyIds().size(), 4);
    }

    void supplyAndAutoSupply()
    {
        CityGame g;
        addArmies(g);
        QVERIFY(g.load());
        const Influence c1 = GlobalConstant::getInfluence("C1");
        auto *w = openCity(g);
        const Army b2 = GlobalConstant::getArmy("B2");
        const double full = b2.getMaxArmyCount();
        // Full strength: nothing to buy.
        b2.setArmyCount(full);
        // The strength was changed behind the window's back, so the roster has to be told to read
        // the model again.
        w->refreshArmy();
        Clock::instance().advance(50);
        const double money = c1.Money();
        g.click(rowPart(w, "B2", "supply"));
        QCOMPARE(g.answer(), b2.FullName() + "部队满员，不需要补给。");
        QCOMPARE(c1.Money(), money);
        // Ten short: refilled, the row's shortfall drawn again.
        b2.setArmyCount(full - 10);
        // No refresh is needed before this click: the refill works from the army's present
        // strength, not from the figure drawn in the row.
        g.click(rowPart(w, "B2", "supply"));
        QCOMPARE(g.answer(), b2.FullName() + "已补充兵员【10】人");
        QCOMPARE(b2.ArmyCount(), full);
        QCOMPARE(rowPart(w, "B2", "lost")->property("text").toString(), QString("0%"));
        // The automatic refill switch.
        g.click(rowPart(w, "B2", "select_supply"));
        // B2 starts with auto_supply 1, so the first click turns the refill off and the second
        // turns it on again.
        QCOMPARE(g.answer(), b2.FullName() + "已设置为【手动补给】。");
        // Extra content 2 holds the switch: 0 is manual and 1 automatic. The row's background and
        // caption must follow it.
        QCOMPARE(b2.getExtraContent(2).toInt(), 0);
        QCOMPARE(qobject_cast<Movie *>(rowPart(w, "B2", "lost_bg"))->currentFrame(), 2);
        QCOMPARE(rowPart(w, "B2", "select_supply.txtContent")->property("text").toString(), QString("手动补给"));
        g.click(rowPart(w, "B2", "select_supply"));
        QCOMPARE(g.answer(), b2.FullName() + "已设置为【自动补给】。");
        QCOMPARE(rowPart(w, "B2", "select_supply.txtContent")->property("text").toString(), QString("自动补给"));
        QVERIFY(g.model.saveAndReload());
        // The army is fetched by id again after the reload, so the value compared comes from the
        // saved game.
        QCOMPARE(GlobalConstant::getArmy("B2").getExtraContent(2).toInt(), 1);
    }

    void dismissRefunds()
    {
        CityGame g;
        addArmies(g);
        QVERIFY(g.load());
        const Influence c1 = GlobalConstant::getInfluence("C1");
        auto *w = openCity(g);
        const Army b10 = GlobalConstant::getArmy("B10");
        // Refund and name are read now because the army is gone once the dismissal has been
        // confirmed.
        const double refund = b10.getArmyMoney();
        const double money = c1.Money();
        const QString name = b10.FullName();
        g.click(rowPart(w, "B10", "dismiss"));
        // Answering no must leave the army in the game.
        QCOMPARE(g.answer(false), name + "将被解散，是否执行？");
        QVERIFY(GlobalConstant::getArmy("B10"));
        g.click(rowPart(w, "B10", "dismiss"));
        g.answer(true);
        // The message cuts the refund to a whole number, while the treasury below is rounded up.
        // With 100 in the treasury and a refund of 10.5, the text would say 10 and the treasury
        // would hold 111.
        QCOMPARE(g.answer(), name + "已被解散，返回金钱" + QString::number(qint64(refund)));
        QVERIFY(!GlobalConstant::getArmy("B10"));
        QCOMPARE(c1.Money(), std::ceil(money + refund));
        QCOMPARE(w->shownArmyIds().size(), 3);
        QVERIFY(g.model.saveAndReload());
        QVERIFY(!GlobalConstant::getArmy("B10"));
    }

    void copy_data()
    {
        QTest::addColumn<double>("money");     // treasury as a share of the copy's price
        QTest::addColumn<int>("maxInGroup");   // armies the group holds before (fills room when large)
        QTest::addColumn<QString>("message");
        // A treasury equal to the price is still enough, and paying leaves exactly 0.
        QTest::newRow("made, treasury exactly the price") << 1.0 << 0 << "【第一军团第8步兵师】已经组建完成。";
        QTest::newRow("budget short") << 0.5 << 0 << "组建预算不足。";
        // Ten times the price rules money out, so the refusal can only come from the hundred extra
        // armies in the group.
        QTest::newRow("group full") << 10.0 << 100 << "所属军团已满员，不能增加军队。";
    }
    void copy()
    {
        QFETCH(double, money);
        QFETCH(int, maxInGroup);
        QFETCH(QString, message);
        CityGame g;
        addArmies(g);
        auto &armies = g.model.storyTable("army");
        // The fillers stand in CN4 but belong to AG1: they use up the group's room without adding
        // rows to the CN1 roster.
        for (int i = 0; i < maxInGroup; ++i)
            armies.rows.append({QString("X%1").arg(i), "后备", "AS1", "T3", 1, "CN4", 1, 0, 80, "AG1", ""});
        QVERIFY(g.load());
        const Influence c1 = GlobalConstant::getInfluence("C1");
        // With the counter at 7, the copy takes number 8 in its name and the counter moves on to
        // 8.
        c1.addExtraContent(5, 7); // the land counter
        const Army b2 = GlobalConstant::getArmy("B2");
        b2.addExtraContent(10, 4);
        // The probe stands for the copy to come: B2's clone at full strength, with army_special 4
        // as its only extra content. It is never added to the game, so it yields the price without
        // changing the garrison.
        Army probe = b2.getCloneArmy();
        probe.setArmyCount(probe.getMaxArmyCount());
        probe.setExtraContent({{"army_special", 4}});
        const double price = probe.getArmyMoney();
        // Brings the treasury to the wanted share of the price: 1.0 is just enough and 0.5 is half
        // of it.
        c1.setMoney(price * money - c1.Money());
        const double before = c1.Money();
        auto *w = openCity(g);
        const int shown = w->shownArmyIds().size();
        g.click(rowPart(w, "B2", "army_copy"));
        // A full group is refused at once, without a question. A short budget is found only after
        // the question has been answered with yes.
        if (maxInGroup == 0)
            QCOMPARE(g.answer(true), "是否复制【" + b2.FullName() + "】？");
        QCOMPARE(g.answer(), message);
        const bool made = message.endsWith("组建完成。");
        QCOMPARE(w->shownArmyIds().size(), shown + (made ? 1 : 0));
        // The counter may move only when an army is made; a refused copy must not use up a number.
        QCOMPARE(c1.getExtraContent(5).toInt(), made ? 8 : 7);
        QCOMPARE(c1.Money(), made ? 0.0 : before);
        if (!made)
            return;
        // The copy's id is not known beforehand, so the copy is found by its new name.
        QString copyId;
        for (const QString &id : w->shownArmyIds())
            if (GlobalConstant::getArmy(id).Name() == "第8步兵师")
                copyId = id;
        const Army c = GlobalConstant::getArmy(copyId);
        QVERIFY(c && copyId.startsWith('A'));
        // The copy starts at full strength without experience or medals, but keeps B2's refill
        // switch and its extra content 10.
        QCOMPARE(c.ArmyCount(), c.getMaxArmyCount());
        QCOMPARE(c.Experience(), 0.0);
        QCOMPARE(c.getExtraContent(2).toInt(), 1);
        QCOMPARE(c.getExtraContent(10).toInt(), 4);
        QVERIFY(c.getArmyMedal().isEmpty());
        QVERIFY(g.model.saveAndReload());
        QCOMPARE(GlobalConstant::getArmy(copyId).Name(), QString("第8步兵师"));
    }

    void raisingAndDetailsOpenTheirWindows()
    {
        CityGame g;
        addArmies(g);
        QVERIFY(g.load());
        for (const char *n : {"SetLandArmyWin", "SetNavyArmyWin", "SetAirArmyWin", "ShowLandArmyWin", "ShowNavyArmyWin"})
            g.standIn(n);
        auto *w = openCity(g);
        g.click(w->part("add_army"));
        g.click(rowPart(w, "B10", "details"));
        // The navy army's row lies below the list's visible area: scrolled into view first.
        QCOMPARE(g.opened.size(), 2);
        // Sets the content 300 above the top of the mask, which brings the navy army's row into
        // the visible area; a mouse click reaches only what is shown there.
        w->rows()->scroller()->setContentY(w->rows()->mask()->y() - 300);
        g.click(rowPart(w, "N1", "details"));
        QCOMPARE(g.opened.size(), 3);
        QVERIFY(g.opened.at(0).startsWith("SetLandArmyWin(CN1"));
        QVERIFY(g.opened.at(1).startsWith("ShowLandArmyWin(B10"));
        QVERIFY(g.opened.at(2).startsWith("ShowNavyArmyWin(N1"));
        const City cn1 = GlobalConstant::getCity("CN1");
        cn1.setisLand(0);
        cn1.setisNavy(1);
        // The window follows the city's land, navy and air flags. With all three at 0 there is no
        // window to open, and the name is empty.
        QCOMPARE(CityArmyWin::raisingWindowFor("CN1"), QString("SetNavyArmyWin"));
        cn1.setisNavy(0);
        cn1.setisAir(0);
        QCOMPARE(CityArmyWin::raisingWindowFor("CN1"), QString());
    }

    // Refusals the rosters give instead of doing something wrong.
    void refusals_data()
    {
        // setUp names the state to bring about, and action names the handler to call on B2's row.
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("refill with an empty treasury") << "poor" << "supply" << "第一军团第2步兵师金钱不足，无法补充兵员。";
        QTest::newRow("refill without a style row") << "nostyle" << "supply" << "数据异常。";
        QTest::newRow("copy without a style row") << "nostyle" << "army_copy" << "数据异常。";
        QTest::newRow("copy of an army under way") << "marching" << "army_copy" << "第一军团第2步兵师正在行军途中，不能复制。";
    }
    void refusals()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, action);
        QFETCH(QString, message);
        CityGame g;
        addArmies(g);
        QVERIFY(g.load());
        const Army b2 = GlobalConstant::getArmy("B2");
        const Influence c1 = GlobalConstant::getInfluence("C1");
        const double money = c1.Money();
        if (setUp == "poor") {
            // Adding the negative of the balance empties the treasury. A strength of 1 makes sure
            // there are men to buy, as a full army would get a different message.
            c1.setMoney(-c1.Money());
            b2.setArmyCount(1);
        } else if (setUp == "nostyle") {
            // No style row has this id, so neither a refill nor a copy can find the army's
            // figures.
            b2.setArmyStyle("nowhere");
        } else if (setUp == "marching") {
            b2.setArmyOutside();
        }
        auto *w = g.open<InfluenceArmyWin>("C1");
        Clock::instance().advance(50);
        const int shown = w->shownArmyIds().size();
        // The handlers take a row number. Called directly, they work without B2's row being in
        // view.
        if (action == "supply")
            w->onSupply(w->shownArmyIds().indexOf("B2"));
        else
            w->onCopy(w->shownArmyIds().indexOf("B2"));
        QCOMPARE(g.answer(), message);
        QVERIFY(!ShellFixture::shownMessage()); // no question followed
        QCOMPARE(w->shownArmyIds().size(), shown);
        // A refusal costs nothing: the treasury stays at 0 in the poor case and is unchanged in
        // the others.
        QCOMPARE(c1.Money(), setUp == "poor" ? 0.0 : money);
    }

    void influenceRosterAndStations()
    {
        CityGame g;
        addArmies(g);
        QVERIFY(g.load());
        RecordingMainGame map;
        g.standIn("CityArmyWin");
        // The window is expected to close during the test, and QPointer turns null if it is
        // deleted.
        QPointer<InfluenceArmyWin> w = g.open<InfluenceArmyWin>("C1");
        Clock::instance().advance(50);
        QCOMPARE(w->part("title")->property("text").toString(), QString("势力军队"));
        // The influence's roster lists its armies wherever they stand, F1 in CN4 included.
        QCOMPARE(w->shownArmyIds().size(), GlobalConstant::getInfluence("C1").getInfluenceArmy().size());
        QStringList stations;
        for (const QVariant &v : w->stations())
            stations << v.toMap().value("name").toString();
        stations.sort();
        // A1, B10 and B2 make the three land divisions, and N1 the one ship. In the next line F1
        // supplies the single air unit.
        QVERIFY(stations.contains("北城陆军3师·海军1舰"));
        QVERIFY(stations.contains("东城陆军1师·空军1队"));
        g.click(w->part("city"));
        auto *pick = qobject_cast<SelectItem2MapWin *>(GlobalConstant::winContainer->childItems().last());
        QVERIFY(pick);
        Clock::instance().advance(50);
        // Choosing a station opens that city's roster, moves the map once and closes this window.
        g.click(pick->row(0));
        QCOMPARE(g.opened.size(), 1);
        QVERIFY(g.opened.first().startsWith("CityArmyWin("));
        QCOMPARE(map.count("setMapPosition3"), 1);
        // Objects given to deleteLater() go only when their deferred delete event is delivered, so
        // it is forced here. The check then accepts a window that is deleted or merely off the
        // stage.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w || !w->parentItem());
    }
};

// The test class is declared in this source file, so the moc output must be included after it;
// without that its meta-object code would be missing at link time.
QTEST_MAIN(tst_ArmyRoster)
#include "tst_ArmyRoster.moc"
