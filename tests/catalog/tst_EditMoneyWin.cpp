/*
 * Opens the money tool on a loaded scenario, clicks amounts into its keypad and compares the
 * messages, the treasury, the callback count and the windows left open. Tool and keypad are
 * reached by part name and clicked through the stage fixture, and the stage is settled before
 * windows are looked up or counted. The first test makes at most one keypad visit per data row.
 * The second keeps one scenario while the treasury and the influence table change under an open
 * tool.
 */
#include "CatalogSteps.h"
#include "DisplayTypes.h"
#include "EditMoneyWin.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "KeyboardWin.h"
#include "StageFixture.h"
#include "StoryInfo.h"

#include <QtTest>

using namespace CatalogSteps;

// The money tool with its keypad on the shipped first scenario, by clicks on the stage.
class tst_EditMoneyWin : public QObject
{
    Q_OBJECT
private:
    // Clicks the amount field and hands back the keypad now on top. This needs an influence that
    // still exists; the end of amountAndInfluence clicks the field directly because no keypad is
    // expected there.
    static KeyboardWin *openPad(StageFixture &stage, EditMoneyWin *w)
    {
        stage.click(w->part("select_money"));
        StageFixture::settle(50);
        return top<KeyboardWin>();
    }

private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }

    void adding_data()
    {
        QTest::addColumn<double>("treasury");
        QTest::addColumn<QStringList>("keys"); // keypad keys; "" confirms the keypad
        QTest::addColumn<double>("after");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("500 + 120") << 500.0 << QStringList{"key1", "key2", "key0", "confirm"} << 620.0 << QStringList{"增加金钱120。"};
        QTest::newRow("nothing chosen") << 500.0 << QStringList{} << 500.0 << QStringList{"请选择增加金额。"};
        QTest::newRow("keypad cancelled") << 500.0 << QStringList{"key7", "cancel"} << 500.0 << QStringList{"请选择增加金额。"};
        // No room is left, so the keypad cuts 5 to 0 and says so; the tool then finds amount 0 and
        // answers as if nothing had been chosen.
        QTest::newRow("treasury at the maximum")
            << 99999999999.0 << QStringList{"key5", "confirm"} << 99999999999.0 << QStringList{"不能大于0。", "请选择增加金额。"};
        // The room is 99999999999 - 99999999990 = 9, so the typed 15 is cut to 9, and 9 is what
        // the confirmation adds.
        QTest::newRow("room below the maximum")
            << 99999999990.0 << QStringList{"key1", "key5", "confirm"} << 99999999999.0 << QStringList{"不能大于9。", "增加金钱9。"};
    }
    void adding()
    {
        QFETCH(double, treasury);
        QFETCH(QStringList, keys);
        QFETCH(double, after);
        QFETCH(QStringList, said);
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        const Influence c1 = GlobalConstant::getInfluence("C1");
        // setMoney takes a change, not a total: with 300 in the treasury and 500 wanted, it is
        // passed 200.
        c1.setMoney(treasury - c1.Money());
        QCOMPARE(c1.Money(), treasury);
        int calls = 0;
        auto *w = new EditMoneyWin(GlobalConstant::winContainer, "C1", [&] { ++calls; });
        StageFixture::settle(50);
        QCOMPARE(textOf(w, "money"), QString("0"));
        if (!keys.isEmpty()) {
            KeyboardWin *pad = openPad(stage, w);
            QVERIFY(pad);
            for (const QString &k : keys)
                stage.click(pad->part(k));
            StageFixture::settle();
        }
        stage.click(w->part("confirm"));
        // The keypad's and the tool's messages are taken together, in the order they were said.
        QCOMPARE(StageFixture::takeMessages(), said);
        QCOMPARE(c1.Money(), after);
        StageFixture::settle();
        // A changed treasury stands for success: one callback and no window left. Otherwise there
        // is no callback and the tool stays open.
        QCOMPARE(calls, after != treasury ? 1 : 0);
        QCOMPARE(StageFixture::windowCount(), after != treasury ? 0 : 1);
        if (after != treasury) {
            // The influence is fetched again after the load instead of reading the figure through
            // the earlier handle.
            QVERIFY(stage.saveAndReload());
            QCOMPARE(GlobalConstant::getInfluence("C1").Money(), after);
        }
    }

    // The amount survives reopening the keypad; clear and confirm makes it 0 again; cancel
    // leaves the treasury; the influence gone: the keypad does not open and confirm says so;
    // the message names what the treasury really grew by.
    void amountAndInfluence()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        const Influence c1 = GlobalConstant::getInfluence("C1");
        auto *w = new EditMoneyWin(GlobalConstant::winContainer, "C1");
        StageFixture::settle(50);
        KeyboardWin *pad = openPad(stage, w);
        for (const QString &k : QStringList{"key1", "key2", "key0", "confirm"})
            stage.click(pad->part(k));
        StageFixture::settle();
        pad = openPad(stage, w);
        QCOMPARE(textOf(pad, "content"), QString("120"));
        // Confirming without a key press keeps the 120 the keypad was reopened with.
        stage.click(pad->part("confirm"));
        StageFixture::settle();
        QCOMPARE(w->money(), 120.0);
        pad = openPad(stage, w);
        stage.click(pad->part("keyclear"));
        stage.click(pad->part("confirm"));
        StageFixture::settle();
        QCOMPARE(textOf(w, "money"), QString("0"));
        // The amount is 0 again, so this one key gives 8 and is not appended to the old 120.
        pad = openPad(stage, w);
        stage.click(pad->part("key8"));
        stage.click(pad->part("confirm"));
        StageFixture::settle();
        // The treasury fills up while the tool is open: 3 of the 8 fit.
        c1.setMoney(Influence::MAX_MONEY - 3 - c1.Money());
        // The keypad accepted 8 while there was room. The confirmation measures the room again, so
        // MAX_MONEY - 3 plus 8 ends at MAX_MONEY.
        stage.click(w->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"增加金钱3。"});
        QCOMPARE(c1.Money(), Influence::MAX_MONEY);

        const double before = c1.Money();
        w = new EditMoneyWin(GlobalConstant::winContainer, "C1");
        StageFixture::settle(50);
        pad = openPad(stage, w);
        stage.click(pad->part("confirm"));
        StageFixture::settle();
        stage.click(w->part("cancel"));
        StageFixture::settle();
        // A count of zero also shows that the first tool closed after its successful confirmation.
        QCOMPARE(StageFixture::windowCount(), 0);
        QCOMPARE(c1.Money(), before);

        w = new EditMoneyWin(GlobalConstant::winContainer, "C2");
        StageFixture::settle(50);
        pad = openPad(stage, w);
        // An amount is chosen before the influence goes, so the message below cannot be the one
        // for an empty amount.
        for (const QString &k : QStringList{"key4", "confirm"})
            stage.click(pad->part(k));
        StageFixture::settle();
        stage.story()->table("influence")->remove("C2");
        stage.click(w->part("select_money"));
        StageFixture::settle();
        // The tool itself on top means the click opened no keypad.
        QCOMPARE(StageFixture::topWindow(), w);
        stage.click(w->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"势力数据异常。"});
        QCOMPARE(StageFixture::topWindow(), w);
    }
};

QTEST_MAIN(tst_EditMoneyWin)
#include "tst_EditMoneyWin.moc"
