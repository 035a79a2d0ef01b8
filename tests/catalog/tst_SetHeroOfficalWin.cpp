/*
 * Appoints heroes of influence C1 to posts through the appointment window and checks the effect on
 * their figures. A post adds its bonuses to the hero's figures and is meant to take off exactly
 * what it added, even where a figure hit its upper limit. For this reason the tests first clear
 * the scenario's own appointments and only then set the figures they compare. Posts are found by
 * ID in the window's choice and clicked by row index, and the status frame shows whether the hero
 * qualifies (1) or not (2).
 */
#include "CatalogSteps.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "SetHeroOfficalWin.h"
#include "StageFixture.h"
#include "StoryInfo.h"

#include <QColor>
#include <QtTest>

using namespace CatalogSteps;

// The post appointment on the shipped first scenario: order and places of the posts, grey
// held posts, the panel and its mark, the confirmation's checks, moving a post between
// heroes, and bonuses that come off exactly as they went on (also across a save).
class tst_SetHeroOfficalWin : public QObject
{
    Q_OBJECT
private:
    // The influence is fixed to C1, so the hero passed in should belong to it. Without a callback
    // an empty function is handed on.
    static SetHeroOfficalWin *open(const QString &hero, std::function<void()> cb = {})
    {
        auto *w = new SetHeroOfficalWin(GlobalConstant::winContainer, "C1", hero, std::move(cb));
        StageFixture::settle(50);
        return w;
    }
    // The index in the offered list is also the row index on screen. A post that is not offered
    // gives -1, so callers pass only posts they know to be listed.
    static int rowOf(SetHeroOfficalWin *w, const QString &post)
    {
        for (int i = 0; i < w->choice().posts().size(); ++i)
            if (w->choice().posts().at(i)->text("ID") == post)
                return i;
        return -1;
    }
    static QQuickItem *rowText(SetHeroOfficalWin *w, int i)
    {
        return DisplayTree::find(w->row(i), "content");
    }
    // Vacates the posts of all heroes in C1. Removing a post also takes its bonuses off, so
    // figures must be set after this call or they would shift.
    static void clearPosts()
    {
        for (const Hero &h : GlobalConstant::getInfluence("C1").getInfluenceHero())
            h.removeHeroOffical();
    }

private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }

    void orderPanelAndGrey()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        // A post without a minimum credit counts as 0 and keeps its table place among equals;
        // a post of another influence or of another type is not offered.
        addRow("influence_offical", {{"ID", "FX"}, {"Offical", "顾问"}, {"Type", "1"}, {"StyleID", "C2,C1"}, {"Control", 0},
                                     {"Power", -5}, {"Intelligence", 10}});
        // FY has a blank before C1 in its StyleID where FX has none, and it is expected to be
        // missing from the order below.
        addRow("influence_offical", {{"ID", "FY"}, {"Offical", "外邦"}, {"Type", 1}, {"StyleID", "C2, C1"}, {"MinCredit", 0}});
        const Hero n2 = GlobalConstant::getHero("N2");
        // Without a post the window opens with nothing chosen, as checked further down.
        n2.removeHeroOffical();
        auto *w = open("N2");
        QStringList order;
        for (const RowRecordPtr &r : w->choice().posts())
            order << r->text("ID");
        // F7 stands behind F9, which shows that the minimum credit decides and not the ID.
        QCOMPARE(order, (QStringList{"F1", "FX", "F2", "F3", "F4", "F5", "F6", "F8", "F9", "F7", "F10", "F11", "F12"}));
        QCOMPARE(w->row(1)->position(), QPointF(380, 0));
        QCOMPARE(w->row(2)->position(), QPointF(0, 80));
        // Grey exactly for the posts some hero of the influence holds.
        for (int i = 0; i < order.size(); ++i) {
            const bool held = w->choice().isHeld(order.at(i));
            // Comparing the two truth values checks both directions: a held post must be grey and
            // a vacant one must not be.
            QCOMPARE(rowText(w, i)->property("color").value<QColor>() == QColor(0x999999), held);
        }
        QVERIFY(w->choice().chosen().isEmpty());
        QCOMPARE(frameOf(w, "status"), 2);
        stage.click(w->row(1));
        QCOMPARE(textOf(w, "title"), QString("顾问"));
        // The sign rule in three figures: 0 has no sign, a loss keeps its minus and a gain gets a
        // plus.
        QCOMPARE(textOf(w, "control"), QString("0"));
        QCOMPARE(textOf(w, "power"), QString("-5"));
        QCOMPARE(textOf(w, "intelligence"), QString("+10"));
        QCOMPARE(textOf(w, "credit"), QString());
        QCOMPARE(frameOf(w, "status"), 1); // no minimum: every hero qualifies
        StageFixture::backKey();
        // A hero with a post opens with it chosen, its row grey.
        n2.setHeroOffical("F3");
        w = open("N2");
        QCOMPARE(w->choice().chosen(), QString("F3"));
        QCOMPARE(textOf(w, "title"), QString("中校参谋长"));
        QCOMPARE(textOf(w, "credit"), QString("2"));
        QCOMPARE(rowText(w, rowOf(w, "F3"))->property("color").value<QColor>(), QColor(0x999999));
    }

    void confirmChecks_data()
    {
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("post");
        QTest::addColumn<QString>("gone"); // "", "hero", "influence"
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing chosen") << 1000.0 << "" << "" << 2 << "请选择官爵。";
        // F2 asks for credit 1. The limit is inclusive: 0 is refused and 1 is enough.
        QTest::newRow("credit 0 for 1") << 0.0 << "F2" << "" << 2 << "官爵要求暂未满足。";
        QTest::newRow("credit 1 for 1") << 1.0 << "F2" << "" << 1 << "";
        QTest::newRow("hero gone") << 1000.0 << "F2" << "hero" << 2 << "人物数据异常。";
        // The mark stays at 1 because the influence goes after the post was clicked. In the row
        // above the hero is gone before the click, so the mark is 2.
        QTest::newRow("influence gone") << 1000.0 << "F2" << "influence" << 1 << "人物数据异常。";
    }
    void confirmChecks()
    {
        QFETCH(double, credit);
        QFETCH(QString, post);
        QFETCH(QString, gone);
        QFETCH(int, status);
        QFETCH(QString, said);
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        // A hero who already held a post would open with it chosen, and the row with nothing
        // chosen could not be tested.
        clearPosts();
        GlobalConstant::getHero("N2").setCredit(credit);
        int calls = 0;
        auto *w = open("N2", [&] { ++calls; });
        if (gone == "hero")
            stage.story()->table("hero")->remove("N2");
        if (!post.isEmpty())
            stage.click(w->row(rowOf(w, post)));
        if (gone == "influence")
            stage.story()->table("influence")->remove("C1");
        QCOMPARE(frameOf(w, "status"), status);
        stage.click(w->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), said.isEmpty() ? QStringList{} : QStringList{said});
        StageFixture::settle();
        // An empty message stands for success: one callback and a closed window. Each refusal
        // leaves the window open and calls nothing.
        QCOMPARE(calls, said.isEmpty() ? 1 : 0);
        QCOMPARE(StageFixture::windowCount(), said.isEmpty() ? 0 : 1);
        if (said.isEmpty())
            QCOMPARE(GlobalConstant::getHero("N2").OfficalID(), post);
    }

    // N1 holds F4 and N2 holds F1: appointing N2 to F4 takes F4 and its bonuses from N1,
    // leaves F1 vacant, then adds F4's bonuses to N2; a save keeps it all.
    void holderChange()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        clearPosts();
        const Hero n1 = GlobalConstant::getHero("N1"), n2 = GlobalConstant::getHero("N2");
        n1.setControl(100);
        n2.setControl(40);
        n2.setPower(50);
        n2.setCredit(700);
        n1.setHeroOffical("F4");
        n2.setHeroOffical("F1");
        // F4 is worth 6 control: 100 + 6.
        QCOMPARE(n1.Control(), 106);
        auto *w = open("N2");
        QVERIFY(w->choice().isHeld("F4") && w->choice().isHeld("F1"));
        stage.click(w->row(rowOf(w, "F4")));
        QCOMPARE(frameOf(w, "status"), 1);
        stage.click(w->part("confirm"));
        QCOMPARE(n1.OfficalID(), QString(""));
        QCOMPARE(n1.Control(), 100);
        QCOMPARE(n2.OfficalID(), QString("F4"));
        // F1 had raised control from 40 to 42; its 2 come off before F4's 6 go on, giving 46 and
        // not 48.
        QCOMPARE(n2.Control(), 46);
        QCOMPARE(n2.Power(), 55);
        // Re-appointed to the post it holds: off and on again, the same figures.
        w = open("N2");
        // The window opens with the held post chosen, so no row needs a click before confirming.
        // Control must stay at 46 and not climb to 52.
        stage.click(w->part("confirm"));
        QCOMPARE(n2.Control(), 46);
        QVERIFY(stage.saveAndReload());
        w = open("N2");
        QCOMPARE(w->choice().holderOf("F4"), QString("N2"));
        QVERIFY(!w->choice().isHeld("F1"));
        QCOMPARE(GlobalConstant::getHero("N1").Control(), 100);
    }

    void clampRoundTrip_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("oldSave");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("after");
        // 195 + 6 would be 201 and stops at 199, so only 4 really went on. That 4 is recorded and
        // taken off again: 199 - 4 = 195.
        QTest::newRow("195 + 6 clamps at 199, comes back to 195") << 195 << false << 199 << 195;
        QTest::newRow("10 + 6, back to 10") << 10 << false << 16 << 10;
        // Without the record the post's full bonus is taken off: 199 - 6 = 193, two below the
        // start.
        QTest::newRow("save without the record: the post's bonus comes off") << 195 << true << 199 << 193;
    }
    void clampRoundTrip()
    {
        QFETCH(int, start);
        QFETCH(bool, oldSave);
        QFETCH(int, held);
        QFETCH(int, after);
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        clearPosts();
        const Hero n2 = GlobalConstant::getHero("N2");
        // Enough credit for both posts, so the confirmations are not refused for that reason.
        n2.setCredit(5000);
        n2.setControl(start);
        auto *w = open("N2");
        stage.click(w->row(rowOf(w, "F4")));
        stage.click(w->part("confirm"));
        QCOMPARE(n2.Control(), held);
        if (oldSave) {
            QVariantMap extra = n2.ExtraContent();
            // Drops the note of what was really added, while the post and the raised figure stay.
            extra.remove(Hero::OFFICAL_BONUS_KEY);
            n2.setExtraContent(extra);
        }
        QVERIFY(stage.saveAndReload());
        const Hero again = GlobalConstant::getHero("N2");
        // Loading must not add the bonus a second time.
        QCOMPARE(again.Control(), held);
        w = open("N2");
        stage.click(w->row(rowOf(w, "F1")));
        stage.click(w->part("confirm"));
        QCOMPARE(again.OfficalID(), QString("F1"));
        // F4's share comes off first, then F1 adds its 2: 197, 12 and 195 for the three rows.
        QCOMPARE(again.Control(), after + 2);
        again.removeHeroOffical();
        // F1 was appointed after the load and has its own record, so its 2 come off exactly in the
        // old-save row too.
        QCOMPARE(again.Control(), after);
    }
};

QTEST_MAIN(tst_SetHeroOfficalWin)
#include "tst_SetHeroOfficalWin.moc"
