/*
 * Checks the nation-wide actions of an influence along two paths: taps on the rows of
 * InfluenceActionWin, and direct calls of its static runAction for exact amounts and messages. The
 * slots that touch the game load a CityGame of their own, set treasuries or army strengths to
 * known values, run an action and compare both its message and the changed cities, armies and
 * national money. That setup has to come after g.load(), since the helpers look up loaded records
 * by id.
 */
#include "Army.h"
#include "City.h"
#include "CityGame.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "InfluenceActionWin.h"
#include "StoryInfo.h"
#include "util/RowList.h"
#include "util/NumberText.h"

#include <QtTest>

#include <cmath>

// The nation-wide actions of C1 (cities CN1 and CN4; armies A1 and A3 in groups AG1, AG3).
class tst_InfluenceActionWin : public QObject
{
    Q_OBJECT
private:
    // Sets both city treasuries to absolute amounts, whatever the loaded game put there.
    static void setTreasuries(double cn1, double cn4)
    {
        for (auto [id, v] : {std::pair{"CN1", cn1}, std::pair{"CN4", cn4}}) {
            const City c = GlobalConstant::getCity(id);
            // The setter takes a change, not a new total, so the current amount is subtracted
            // first: going from 300 to 100 passes -200.
            c.setCityMoney(v - c.getCityMoney());
        }
    }
    static void setMoney(double v)
    {
        const Influence c1 = GlobalConstant::getInfluence("C1");
        c1.setMoney(v - c1.Money());
    }
    // The cost of bringing every army of C1 to full strength, computed from the price rows.
    static double refillCost()
    {
        double cost = 0;
        for (const Army &a : GlobalConstant::getInfluence("C1").getInfluenceArmy()) {
            if (a.ArmyCount() >= a.getMaxArmyCount())
                continue;
            // The full-strength price is taken from a clone, so working out the cost leaves the
            // live army as it was.
            Army full = a.getCloneArmy();
            full.setArmyCount(a.getMaxArmyCount());
            // Both prices are rounded up before the subtraction, so the total is a whole number.
            // Prices of 10.2 and 4.5 give 11 - 5 = 6, where rounding the difference of 5.7 could
            // differ for other values.
            cost += std::ceil(full.getArmyMoney()) - std::ceil(a.getArmyMoney());
        }
        return cost;
    }

private slots:
    void rowsRunTheirActions()
    {
        CityGame g;
        QVERIFY(g.load());
        setTreasuries(100, 900);
        const double before = GlobalConstant::getInfluence("C1").Money();
        auto *w = g.open<InfluenceActionWin>("C1");
        Clock::instance().advance(50);
        QCOMPARE(w->rows()->count(), 4);
        QCOMPARE(DisplayTree::part(w->rows()->rowSkin(3), "content")->property("text").toString(),
                 QString("给国家全部军队补充至满员"));
        // A tap on the row's text does nothing; a tap on its button runs the action.
        g.click(DisplayTree::part(w->rows()->rowSkin(0), "content"));
        QVERIFY(!ShellFixture::shownMessage());
        g.click(DisplayTree::part(w->rows()->rowSkin(0), "action"));
        QCOMPARE(g.answer(), QString("已将全国各城市的库存金钱1,000转入国库"));
        QCOMPARE(GlobalConstant::getInfluence("C1").Money(), before + 1000);
        QCOMPARE(GlobalConstant::getCity("CN1").getCityMoney(), 0.0);
        // Row 2 is tapped before row 1 so that switching off starts from a state where the switch
        // is known to be on.
        g.click(DisplayTree::part(w->rows()->rowSkin(2), "action"));
        QCOMPARE(g.answer(), QString("开启全国所有城市的自动上缴税收"));
        QCOMPARE(GlobalConstant::getCity("CN4").getExtraContent(2).toInt(), 1);
        g.click(DisplayTree::part(w->rows()->rowSkin(1), "action"));
        QCOMPARE(g.answer(), QString("已关闭全国所有城市的自动上缴税收"));
        QCOMPARE(GlobalConstant::getCity("CN1").getExtraContent(2).toInt(), 0);
        // The cities are looked up again by id after the reload, so these checks read what was
        // saved.
        QVERIFY(g.model.saveAndReload());
        QCOMPARE(GlobalConstant::getCity("CN1").getCityMoney(), 0.0);
        QCOMPARE(GlobalConstant::getCity("CN4").getExtraContent(2).toInt(), 0);
    }

    void gather_data()
    {
        QTest::addColumn<double>("cn1");
        QTest::addColumn<double>("influence");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("after");
        QTest::addColumn<double>("left"); // what stays in CN1
        QTest::newRow("empty treasuries") << 0.0 << 500.0 << "已将全国各城市的库存金钱0转入国库" << 500.0 << 0.0;
        QTest::newRow("100000 grouped") << 100000.0 << 0.0 << "已将全国各城市的库存金钱100,000转入国库" << 100000.0 << 0.0;
        // One above the row before it, which pins the boundary: 100,000 is still written in full,
        // 100,001 becomes 10.0万. Only the message is shortened; the treasury gets the exact
        // 100001.
        QTest::newRow("above in the short form") << 100001.0 << 0.0 << "已将全国各城市的库存金钱10.0万转入国库" << 100001.0 << 0.0;
        // Money never vanishes at the cap: what does not fit stays in the city.
        QTest::newRow("the treasury stops at its limit")
            << 1000.0 << 99999999500.0 << "已将全国各城市的库存金钱499转入国库" << 99999999999.0 << 501.0;
    }
    void gather()
    {
        QFETCH(double, cn1);
        QFETCH(double, influence);
        QFETCH(QString, message);
        QFETCH(double, after);
        QFETCH(double, left);
        CityGame g;
        QVERIFY(g.load());
        // CN4 is emptied, so the amount in the message comes from CN1 alone. In the limit row
        // 99999999500 leaves room for 499, and 1000 - 499 = 501 stays behind.
        setTreasuries(cn1, 0);
        setMoney(influence);
        QCOMPARE(InfluenceActionWin::runAction("A1", "C1"), message);
        QCOMPARE(GlobalConstant::getInfluence("C1").Money(), after);
        QCOMPARE(GlobalConstant::getCity("CN1").getCityMoney(), left);
    }

    void refill_data()
    {
        QTest::addColumn<double>("spare"); // treasury minus the cost
        QTest::addColumn<bool>("done");
        QTest::newRow("exactly the cost") << 0.0 << true;
        QTest::newRow("one below") << -1.0 << false;
    }
    void refill()
    {
        QFETCH(double, spare);
        QFETCH(bool, done);
        CityGame g;
        QVERIFY(g.load());
        const Army a1 = GlobalConstant::getArmy("A1"), a3 = GlobalConstant::getArmy("A3");
        a1.addExtraContent(10, 4); // pays 0.9
        a1.setArmyCount(10);
        a3.setArmyCount(a3.getMaxArmyCount() + 5); // above full strength: set down, costs nothing
        // Has to run after the strengths and the price factor are set, because it prices the
        // armies as they are now. A3 is above full strength and is skipped.
        const double cost = refillCost();
        // With a cost of 0 the "one below" row would ask for a treasury of -1 and no longer test a
        // shortage.
        QVERIFY(cost > 0);
        setMoney(cost + spare);
        const QString message = InfluenceActionWin::runAction("A4", "C1");
        if (!done) {
            QCOMPARE(message, "金钱不足，不能给国家全部军队补充至满员：需要金钱" + NumberText::amount(cost) + "，国库现有"
                                  + NumberText::amount(cost - 1) + "。");
            // A refused refill is all or nothing: A1 keeps its 10 even though the treasury is just
            // one short.
            QCOMPARE(a1.ArmyCount(), 10.0);
            return;
        }
        QCOMPARE(message, "已花费金钱" + NumberText::amount(std::trunc(cost)) + "，实现国家全部军队补充至满员。");
        QCOMPARE(a1.ArmyCount(), a1.getMaxArmyCount());
        QCOMPARE(a3.ArmyCount(), a3.getMaxArmyCount());
        // Exactly zero is expected, which works because the cost is a sum of whole numbers and
        // leaves no fraction behind.
        QCOMPARE(GlobalConstant::getInfluence("C1").Money(), 0.0);
        // Everything full: cost 0.
        QCOMPARE(InfluenceActionWin::runAction("A4", "C1"), QString("已花费金钱0，实现国家全部军队补充至满员。"));
        // An unknown influence yields an empty message instead of a report of success.
        QCOMPARE(InfluenceActionWin::runAction("A4", "nobody"), QString());
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(tst_InfluenceActionWin)
#include "tst_InfluenceActionWin.moc"
