/*
 * Checks the re-equipping rules first as plain functions and then through the detail windows. The
 * window tests build a new environment and stage, load the shipped scenario or skip, find an army
 * by name, change its row and open a window on it. An Army reads and writes the story's row, so
 * the window sees what the test sets, and the test reads the window's work back through the same
 * variable. A change runs from the exchange button through the pick list, for ships also a typed
 * name, to a question that must be answered.
 */
#include "Army.h"
#include "ArmyDetailWin.h"
#include "ArmyEquip.h"
#include "ArmyPanel.h"
#include "ArmyStage.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Movie.h"
#include "ShowAirArmyWin.h"
#include "ShowArmyMedalWin.h"
#include "ShowLandArmyWin.h"
#include "ShowNavyArmyWin.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"

#include <QQuickItem>
#include <QtTest>

// The detail windows on the shipped scenario: figures and marks, re-equipping (cost, name,
// experience, the re-test on yes, one answer each), the medal strip and the medal card.
class tst_ArmyDetails : public QObject
{
    Q_OBJECT

    static QString text(QQuickItem *root, const QString &part)
    {
        QQuickItem *p = root ? DisplayTree::find(root, part) : nullptr;
        // A part that is not there gives a text of its own, so it can't pass for a part whose text
        // is empty.
        return p ? p->property("text").toString() : QStringLiteral("<missing>");
    }
    static int frame(QQuickItem *root, const QString &part)
    {
        auto *m = root ? qobject_cast<Movie *>(DisplayTree::find(root, part)) : nullptr;
        // No frame is ever -1, so a missing part or one that is no Movie fails the comparison.
        return m ? m->currentFrame() : -1;
    }
    static Army armyNamed(const QString &name)
    {
        for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllArmy())
            if (r->text("Name") == name)
                return Army(r);
        return Army();
    }
    // Looked up anew on each call, so the money read is the present one.
    static Influence player() { return GlobalConstant::getInfluence("C1"); }

private slots:
    void initTestCase() { WindowRegistry::uninstall("HeroDetailsWin"); }

    void experience_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        // Seven tenths remain, rounded to the nearest whole with halves going up: 45 x 0.7 = 31.5
        // gives 32.
        QTest::newRow("45 -> 32 (31.5 up)") << 45.0 << 32.0;
        QTest::newRow("5 -> 4") << 5.0 << 4.0;
        // 0.7 rounds back up to 1, so an army with some experience never loses the last point,
        // however often it is re-equipped.
        QTest::newRow("1 -> 1") << 1.0 << 1.0;
        QTest::newRow("15 -> 11") << 15.0 << 11.0;
        QTest::newRow("0 -> 0") << 0.0 << 0.0;
    }
    void experience()
    {
        QFETCH(double, before);
        QFETCH(double, after);
        QCOMPARE(ArmyEquip::experienceAfter(before), after);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("oldStyle");
        QTest::addColumn<QString>("result");
        QTest::newRow("style in the name") << "第2步枪兵师" << "步枪兵" << "第2山地步兵师";
        QTest::newRow("not in the name") << "近卫师" << "步枪兵" << "近卫师";
        // Only the first match may change; a plain QString::replace would change both.
        QTest::newRow("twice: the first only") << "步枪兵步枪兵" << "步枪兵" << "山地步兵步枪兵";
        // An empty text is found at the start of any string, so without a case of its own the new
        // style would be put in front of the name.
        QTest::newRow("no style name") << "第2步枪兵师" << "" << "第2步枪兵师";
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, oldStyle);
        QFETCH(QString, result);
        QCOMPARE(ArmyEquip::renamed(name, oldStyle, "山地步兵"), result);
    }

    void plainNumbers()
    {
        QCOMPARE(ArmyPanel::plain(273 * 0.01), QString("2.73"));
        QCOMPARE(ArmyPanel::plain(1.15), QString("1.15"));
        QCOMPARE(ArmyPanel::plain(18000), QString("18,000"));
        // The sum is 0.30000000000000004 as a double; the text must not show that tail.
        QCOMPARE(ArmyPanel::plain(0.1 + 0.2), QString("0.3"));
    }

    // Cost at the present head count and special; a cheaper style costs 0.
    void cost_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("special");
        QTest::addColumn<double>("cost");
        // LA2 and LA1 as the shipped rules price them
        const double la2 = 300, la1 = 228;
        // Only the difference of the two prices is paid, for each head: 72 x 18,000 = 1,296,000,
        // and half of that for 9,000 heads.
        QTest::newRow("dearer, full") << "LA2" << 18000.0 << 1 << (la2 - la1) * 18000;
        QTest::newRow("dearer, half") << "LA2" << 9000.0 << 1 << (la2 - la1) * 9000;
        // Special 4 takes a tenth off both prices, and each total is rounded up before they are
        // subtracted: 4,860,000 - 3,693,600 = 1,166,400.
        QTest::newRow("dearer, special 4") << "LA2" << 18000.0 << 4 << std::ceil(la2 * 18000 * 0.9) - std::ceil(la1 * 18000 * 0.9);
    }
    void cost()
    {
        QFETCH(QString, to);
        QFETCH(double, count);
        QFETCH(int, special);
        QFETCH(double, cost);
        // The stage keeps a reference to the environment, so the environment is declared first and
        // destroyed last.
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Army a = armyNamed("第2步枪兵师");
        // The cost is worked out from the army's own head count and special, so both are written
        // to its row first.
        a.setArmyCount(count);
        a.addExtraContent(10, special);
        QCOMPARE(ArmyEquip::cost(a, to), cost);
        a.setArmyStyle(to);
        // The army is LA2 now, so the difference is 228 - 300 = -72 a head. It is cut off at 0:
        // going back to a cheaper style pays nothing out.
        QCOMPARE(ArmyEquip::cost(a, "LA1"), 0.0);
    }

    void landDetailsAndReequip()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Army a = armyNamed("第2步枪兵师");
        QVERIFY(a);
        // Set before the window opens, so that the figures shown and the cost below are those of
        // 9,000 heads.
        a.setArmyCount(9000);
        const QString id = a.ArmyID();
        int called = 0;
        // Counts the window's calls back, which must come once for each change carried out: 1
        // after the first, 2 after the second.
        auto *w = new ShowLandArmyWin(GlobalConstant::winContainer, id, [&called] { ++called; });
        ArmyStage::settle();
        QQuickItem *s = w->skin();
        QCOMPARE(text(s, "title"), QString("第2步枪兵师"));
        QCOMPARE(text(s, "group_name"), QString("第1集团军"));
        // 兵力: the soldiers, as the battle counts them
        QCOMPARE(text(s, "blood"), QString("9,000"));
        QCOMPARE(text(s, "experience"), GlobalConstant::doNumber(a.Experience(), 2));
        QCOMPARE(frame(s, "army_style1"), 2);
        QCOMPARE(frame(s, "army_special3"), 2);
        // The mark of the army's own strength stands on frame 2 and the mark beside it on 1.
        QCOMPARE(frame(s, "army_strength2"), 2);
        QCOMPARE(frame(s, "army_strength1"), 1);
        stage.resize(800, 1280); // drawing never changes the army
        QCOMPARE(a.ArmyCount(), 9000.0);
        stage.click(w->part("exchange"));
        // The army's present style is not offered, which leaves one name.
        QCOMPARE(ArmyStage::pickNames(), QStringList{"山地步兵"});
        const double money = player().Money();
        const double experience = a.Experience();
        // Taken before the yes, because the cost depends on the present style: once the army is
        // LA2 the same call no longer gives the price of this change.
        const double cost = ArmyEquip::cost(a, "LA2");
        QVERIFY(stage.pick("山地步兵"));
        QCOMPARE(ArmyStage::message(), ArmyEquip::question("山地步兵", "第2山地步兵师", cost));
        QVERIFY(ArmyStage::message().contains("花费金钱648,000。")); // (300 - 228) x 9000
        stage.answer(true);
        QCOMPARE(a.ArmyStyle(), QString("LA2"));
        QCOMPARE(a.Name(), QString("第2山地步兵师"));
        QCOMPARE(a.Experience(), std::floor(experience * 0.7 + 0.5));
        QCOMPARE(player().Money(), money - cost);
        QCOMPARE(a.ArmyCount(), 9000.0);
        // The skin is asked for again and not read through s, which was taken before the resize
        // and the change.
        QCOMPARE(text(w->skin(), "title"), QString("第2山地步兵师"));
        QCOMPARE(called, 1);
        // Back to the cheaper style: costs 0, still loses experience.
        stage.click(w->part("exchange"));
        QVERIFY(stage.pick("步枪兵"));
        QVERIFY(ArmyStage::message().contains("花费金钱0。"));
        stage.answer(true);
        // The rounding is done at each change and not once at the end: 5 goes to 4 and then to 3,
        // while 5 x 0.49 = 2.45 would give 2.
        QCOMPARE(a.Experience(), std::floor(std::floor(experience * 0.7 + 0.5) * 0.7 + 0.5));
        // The way back is free but brings no refund, so the treasury stays where the first change
        // left it.
        QCOMPARE(player().Money(), money - cost);
        QCOMPARE(called, 2);
    }

    // What changed between the offer and yes is tested again: nothing changes then.
    void testedAgainOnYes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("style changed") << "style";
        QTest::newRow("treasury emptied") << "money";
    }
    void testedAgainOnYes()
    {
        QFETCH(QString, change);
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Army a = armyNamed("第2步枪兵师");
        auto *w = new ShowLandArmyWin(GlobalConstant::winContainer, a.ArmyID());
        ArmyStage::settle();
        stage.click(w->part("exchange"));
        QVERIFY(stage.pick("山地步兵"));
        QVERIFY(ArmyStage::message().startsWith("将本军装备改成山地步兵"));
        // The change is made while the question is still open, after the tests at the pick have
        // passed, so only a second test at the yes can notice it.
        if (change == "style")
            a.setArmyStyle("LA7");
        else
            player().setMoney(-player().Money());
        // Read after the change and before the yes, so the comparisons below show only what the
        // yes did.
        const double money = player().Money();
        const QString style = a.ArmyStyle();
        const double experience = a.Experience();
        stage.answer(true);
        // The refusal names its real cause.
        QCOMPARE(ArmyStage::message(), change == "style" ? ArmyEquip::STYLE_CHANGED
                                                         : ArmyEquip::lackMessage(ArmyEquip::cost(a, "LA2")));
        // The refusal is a message of its own and has to be answered too.
        stage.answer();
        QCOMPARE(a.ArmyStyle(), style);
        QCOMPARE(a.Experience(), experience);
        QCOMPARE(player().Money(), money);
        QCOMPARE(a.Name(), QString("第2步枪兵师"));
    }

    void lackAndNothingOffered()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Army a = armyNamed("第2步枪兵师");
        player().setMoney(-player().Money());
        auto *w = new ShowLandArmyWin(GlobalConstant::winContainer, a.ArmyID());
        ArmyStage::settle();
        stage.click(w->part("exchange"));
        QVERIFY(stage.pick("山地步兵"));
        // Too little money is refused right at the pick, before any question. testedAgainOnYes
        // covers the second test, at the yes.
        QCOMPARE(ArmyStage::message(), ArmyEquip::lackMessage(ArmyEquip::cost(a, "LA2")));
        stage.answer();
        QCOMPARE(a.ArmyStyle(), QString("LA1"));
        // An army without a style row is offered nothing; one without group does nothing.
        a.setArmyStyle("nope");
        QVERIFY(ArmyEquip::offeredStyles(a.ArmyID()).isEmpty());
        a.setArmyStyle("LA1");
        a.setGroupID("");
        stage.click(w->part("exchange"));
        // Only the detail window is open, so the tap brought up no list.
        QCOMPARE(ArmyStage::windowCount(), 1);
        QVERIFY(ArmyEquip::offeredStyles("").isEmpty());
    }

    void navyTypedName()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Army a = armyNamed("第1驱逐舰舰队");
        // An odd figure on purpose: 15 x 0.7 = 10.5 shows the rounding, 11 in the end.
        a.setExperience(15);
        const QString style = a.ArmyStyle(); // NV2, type S6: nothing else of S6
        auto *w = new ShowNavyArmyWin(GlobalConstant::winContainer, a.ArmyID());
        ArmyStage::settle();
        QCOMPARE(text(w->skin(), "army_name"), QString("第1驱逐舰舰队"));
        QCOMPARE(text(w->skin(), "army_style"), QString("驱逐舰"));
        QCOMPARE(frame(w->skin(), "army_strength3"), 2);
        stage.click(w->part("exchange"));
        QCOMPARE(ArmyStage::message(), ArmyEquip::NOTHING_OFFERED); // no empty choice
        stage.answer();
        QCOMPARE(ArmyStage::windowCount(), 1);
        // A gunboat of S5 has a second style.
        a.setArmyStyle("NV1");
        // The window was opened on the old style, so the list has to be made from the army's style
        // at the time of the tap.
        stage.click(w->part("exchange"));
        QCOMPARE(ArmyStage::pickNames(), QStringList{"护卫舰"});
        QVERIFY(stage.pick("护卫舰"));
        // For a ship the name is typed between the pick and the question. An empty one is refused
        // and ends the attempt, so the next try starts at the exchange button again.
        QVERIFY(stage.type("", true));
        QCOMPARE(ArmyStage::message(), QString("部队名字不能为空。"));
        stage.answer();
        stage.click(w->part("exchange"));
        QVERIFY(stage.pick("护卫舰"));
        QVERIFY(stage.type("x", false)); // cancelled: nothing
        QCOMPARE(ArmyStage::message(), QString());
        stage.click(w->part("exchange"));
        QVERIFY(stage.pick("护卫舰"));
        // Thirteen characters are typed and the name is cut to twelve, so the last one is missing
        // from the question and from the stored name.
        QVERIFY(stage.type("北风号一二三四五六七八九十"));
        QVERIFY(ArmyStage::message().contains("番号改成【北风号一二三四五六七八九】"));
        stage.answer(true);
        QCOMPARE(a.ArmyStyle(), QString("NV8"));
        QCOMPARE(a.Name(), QString("北风号一二三四五六七八九"));
        QCOMPARE(a.Experience(), 11.0);
        QCOMPARE(text(w->skin(), "army_style"), QString("护卫舰"));
        QCOMPARE(text(w->skin(), "army_name"), a.Name());
        Q_UNUSED(style);
    }

    void airMarksFromBadValues()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Army a = armyNamed("第2战斗机航空联队");
        // ExtraContent() gives a map to work on; the edits reach the army only through
        // setExtraContent() below.
        QVariantMap extra = a.ExtraContent();
        extra.insert("army_special", "abc");
        extra.insert("army_strength", 7);
        extra.insert("medel", "abc");
        a.setExtraContent(extra);
        auto *w = new ShowAirArmyWin(GlobalConstant::winContainer, a.ArmyID());
        ArmyStage::settle();
        // "abc" is no number and 7 lies beyond the four marks, so no mark is lit in either row.
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(frame(w->skin(), QString("army_special%1").arg(i)), 1);
            QCOMPARE(frame(w->skin(), QString("army_strength%1").arg(i)), 1);
        }
        QCOMPARE(w->medals(), QStringList{});
        QCOMPARE(text(w->skin(), "army_style"), QString("战斗机"));
        // The bad values spoil only the marks and medals; the exchange still offers its style.
        stage.click(w->part("exchange"));
        QCOMPARE(ArmyStage::pickNames(), QStringList{"重型战斗机"});
    }

    void medalStrip()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Army a = armyNamed("第2步枪兵师");
        // The list holds an ID without a medal and one medal twice, to show that slots go by place
        // in the list and not by ID.
        a.addExtraContent(1, QVariantList{"MA1", "XX", "MA2", "MA1"});
        auto *w = new ShowLandArmyWin(GlobalConstant::winContainer, a.ArmyID());
        ArmyStage::settle();
        // The unknown ID leaves its slot null, but the medals after it keep their numbers, and the
        // count shown further down still includes it: 4.
        QVERIFY(w->medalSlot(0) && !w->medalSlot(1) && w->medalSlot(2) && w->medalSlot(3));
        // value(0) gives null for a slot without children, where an index would be out of range;
        // the check below then fails cleanly.
        auto *badge = qobject_cast<Movie *>(w->medalSlot(3)->childItems().value(0));
        QVERIFY(badge);
        QCOMPARE(badge->currentFrameLabel(), QString("MA1"));
        QCOMPARE(text(w->skin(), "medel"), QString("4"));
        // The strip is narrower than its mask: a tap opens the card, a drag nothing.
        const QPointF at = w->medalSlot(2)->mapToScene(ArmyDetailWin::badgeArea().center());
        // The press starts on a badge that a plain tap would open, so it is the movement of 25 to
        // the left that must keep the card shut.
        stage.drag(at, at + QPointF(-25, 0));
        QCOMPARE(ArmyStage::windowCount(), 1);
        stage.clickAt(at);
        auto *card = qobject_cast<ShowArmyMedalWin *>(ArmyStage::topWindow());
        QVERIFY(card);
        QCOMPARE(card->medalId(), QString("MA2"));
        QCOMPARE(text(card->skin(), "attack"), QString("1.1"));
        QCOMPARE(text(card->skin(), "medal_name"), QString("北陆金星勋章"));
        QCOMPARE(frame(card->skin(), "level"), 2);
        stage.resize(1680, 1050);
        stage.resize(800, 1280);
        // Each resize draws the card again, and the old badge must go before a new one is put in.
        QCOMPARE(DisplayTree::find(card->skin(), "icon")->childItems().size(), 1); // one badge
        card->tapBackground();
        ArmyStage::settle();
        // Many medals: the strip is dragged within its bounds, and a drag opens nothing.
        QVariantList many;
        for (int i = 0; i < 30; ++i)
            many << "MA3";
        a.addExtraContent(1, many);
        // The window was opened with four medals; the resize makes it draw the strip again from
        // the new list.
        stage.resize(1680, 1050);
        QQuickItem *content = w->part("content");
        QQuickItem *mask = w->part("contentmask");
        QVERIFY(content->width() > mask->width());
        const QPointF from = mask->mapToScene(QPointF(600, 70));
        // The pull is far longer than the strip, so the position has to stop where the strip's
        // right end meets the mask's: a strip of 3,000 in a mask of 1,000 stops at -2,000. The
        // pull back must stop at 0.
        stage.drag(from, from + QPointF(-5000, 0));
        QCOMPARE(content->x(), -(content->width() - mask->width()));
        stage.drag(from, from + QPointF(5000, 0));
        QCOMPARE(content->x(), 0.0);
        QCOMPARE(ArmyStage::windowCount(), 1);
    }

    // Every badge opens its own card from its centre, also where the next badge overlaps its
    // right part; the room left of a badge is no tap area.
    void badgeCentresOpenTheirCards()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Army a = armyNamed("第2步枪兵师");
        const QStringList medals = {"MA1", "MA2", "XX", "MA3", "MA2", "MA1"};
        a.addExtraContent(1, QVariantList(medals.cbegin(), medals.cend()));
        auto *w = new ShowLandArmyWin(GlobalConstant::winContainer, a.ArmyID());
        ArmyStage::settle();
        for (int m = 0; m < medals.size(); ++m) {
            QQuickItem *slot = w->medalSlot(m);
            // An ID without a medal has no slot to tap, but it still takes up its number, so m
            // stays valid for both lists.
            if (medals.at(m) == "XX") {
                QVERIFY(!slot);
                continue;
            }
            QVERIFY(slot);
            QQuickItem *badge = slot->childItems().value(0);
            QVERIFY(badge);
            // The tap area is the badge as drawn.
            QCOMPARE(slot->mapRectToScene(ArmyDetailWin::badgeArea()),
                     badge->mapRectToScene(QRectF(0, 0, badge->width(), badge->height())));
            stage.clickAt(badge->mapToScene(QPointF(badge->width() / 2, badge->height() / 2)));
            auto *card = qobject_cast<ShowArmyMedalWin *>(ArmyStage::topWindow());
            // The number of the medal is put in the failure text, as the same check runs for each
            // badge.
            QVERIFY2(card, qPrintable(QString::number(m)));
            QCOMPARE(card->medalId(), medals.at(m));
            // The card is closed before the next round, or the next click would land on it and not
            // on the strip. tapBackground() is called directly and not through clickAt(), so
            // settle() has to follow here.
            card->tapBackground();
            ArmyStage::settle();
        }
        // Left of the first badge: the strip, but no badge.
        stage.clickAt(w->medalSlot(0)->mapToScene(QPointF(20, 70)));
        QCOMPARE(ArmyStage::windowCount(), 1);
    }

    void medalCardWithoutRow()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        auto *card = new ShowArmyMedalWin(GlobalConstant::winContainer, "nope");
        ArmyStage::settle();
        // An empty text, and not "<missing>", shows that the part is there and was left blank; the
        // icon below must have no badge.
        QCOMPARE(text(card->skin(), "medal_name"), QString());
        QCOMPARE(DisplayTree::find(card->skin(), "icon")->childItems().size(), 0);
    }
};

QTEST_MAIN(tst_ArmyDetails)
#include "tst_ArmyDetails.moc"
