/*
 * Checks two windows that share a grid of skill cells: one only shows skills, the other adds the
 * chosen one to a hero. Each test loads the scenario, prepares the hero's skill list or an extra
 * table row, and only then opens the window, because the offered list reflects the data at
 * opening. Cells are addressed by their index in the window's skill list, so the helpers translate
 * between IDs and positions. The results are read from the panel texts, the messages, the callback
 * count and the hero's stored skills.
 */
#include "CatalogSteps.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GetHeroSkillWin.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "HeroSkillPanel.h"
#include "ShowHeroSkillWin.h"
#include "StageFixture.h"
#include "StoryInfo.h"

#include <QtTest>

using namespace CatalogSteps;

// The skill catalogue and the skill tool on the shipped first scenario: the catalogue order,
// the panel, the tap test of the cells on the stage, and adding a skill.
class tst_HeroSkillWins : public QObject
{
    Q_OBJECT
private:
    // Keeps the order of the rows, so the result can be compared with the order on screen and
    // searched for a cell index.
    static QStringList ids(const QList<RowRecordPtr> &rows)
    {
        QStringList out;
        for (const RowRecordPtr &r : rows)
            out << r->text("ID");
        return out;
    }
    // Gives the position that cell() expects, or -1 when the window does not offer the skill. The
    // cast narrows the wider index type of Qt 6 lists.
    static int indexOf(HeroSkillGridWin *w, const QString &id) { return int(ids(w->skills()).indexOf(id)); }
    // Replaces the hero's whole skill list. The extra content is read, changed under one key and
    // written back, so its other entries survive; the skills are stored as a list of variants, not
    // as a string list.
    static void setSkills(const QString &heroId, const QStringList &skills)
    {
        const Hero h = GlobalConstant::getHero(heroId);
        QVariantMap extra = h.ExtraContent();
        extra.insert("skill", QVariant(skills).toList());
        h.setExtraContent(extra);
    }

private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }

    // K1 ... K18 sort as text; a preselected skill is shown at once; the tool offers what the
    // hero lacks in the same order; 18 skills fill three lines of six.
    void order()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        auto *show = new ShowHeroSkillWin(GlobalConstant::winContainer, "K3");
        StageFixture::settle(50);
        // Text order compares character by character, so K10 to K18 come before K2.
        QCOMPARE(ids(show->skills()), (QStringList{"K1", "K10", "K11", "K12", "K13", "K14", "K15", "K16", "K17", "K18", "K2",
                                                   "K3", "K4", "K5", "K6", "K7", "K8", "K9"}));
        QCOMPARE(show->chosenSkill(), QString("K3"));
        QCOMPARE(textOf(show, "description"), stage.story()->getHeroSkill("K3")->text("Description"));
        QCOMPARE(show->cell(17)->position(), QPointF(5 * 126, 2 * 126));
        QCOMPARE(show->cell(6)->position(), QPointF(0, 126));
        StageFixture::backKey();
        setSkills("N2", {"K1", "K2"});
        auto *tool = new GetHeroSkillWin(GlobalConstant::winContainer, "N2");
        StageFixture::settle(50);
        // 18 skills less the two the hero has leave 16, still in text order.
        QCOMPARE(ids(tool->skills()), (QStringList{"K10", "K11", "K12", "K13", "K14", "K15", "K16", "K17", "K18", "K3", "K4",
                                                   "K5", "K6", "K7", "K8", "K9"}));
        QVERIFY(tool->chosenSkill().isEmpty());
    }

    void panelTexts_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QStringList>("texts"); // scene, cost, navy, land, target
        QTest::addColumn<bool>("figure");
        QTest::newRow("deployment, own side") << QVariantMap{{"ID", "KX"}, {"isBattle", 0}, {"Cost", 20}, {"isNavy", 1}, {"isLand", 0},
                                                             {"isAttack", 0}, {"HitRange", "R3"}}
                                              << QStringList{"布局", "20", "是", "否", "我方"} << true;
        QTest::newRow("battle, enemy side") << QVariantMap{{"ID", "KX"}, {"isBattle", 1}, {"Cost", 35}, {"isLand", 1}, {"isAttack", 1},
                                                           {"HitRange", "R1"}}
                                            << QStringList{"战斗", "35", "否", "是", "敌方"} << true;
        // A missing isBattle leaves the scene empty, while missing navy, land and attack flags
        // read as no, no and own side. The unknown range label hides the figure.
        QTest::newRow("no flags, label the figure lacks")
            << QVariantMap{{"ID", "KX"}, {"HitRange", "R99"}} << QStringList{"", "", "否", "否", "我方"} << false;
        // Flags that are not numbers count as 0, so "x" gives the deployment scene where a missing
        // flag gave none. The cost is shown as the text it is.
        QTest::newRow("non-numeric flags") << QVariantMap{{"ID", "KX"}, {"isBattle", "x"}, {"isNavy", "yes"}, {"Cost", "多"}}
                                           << QStringList{"布局", "多", "否", "否", "我方"} << false;
    }
    void panelTexts()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QStringList, texts);
        QFETCH(bool, figure);
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        // The row has to be in the table before the tool opens, or the tool would not offer it.
        addRow("hero_skill", row);
        auto *tool = new GetHeroSkillWin(GlobalConstant::winContainer, "N2");
        StageFixture::settle(50);
        const int i = indexOf(tool, "KX");
        QVERIFY(i >= 0);
        stage.click(tool->cell(i));
        QCOMPARE(tool->chosenSkill(), QString("KX"));
        const QStringList parts{"scene", "cost", "navy", "land", "attack_target"};
        // The part names run parallel to the texts column, so both must keep the same order.
        for (int k = 0; k < parts.size(); ++k)
            QCOMPARE(textOf(tool, parts.at(k)), texts.at(k));
        QCOMPARE(tool->part("hit_range")->isVisible(), figure);
        if (figure)
            QCOMPARE(tool->part("hit_range")->property("currentLabel").toString(), row.value("HitRange").toString());
        // The tool lists the skill but it has no name: adding it fails and the tool stays.
        stage.click(tool->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"增加技能失败。"});
        QCOMPARE(StageFixture::topWindow(), tool);
    }

    // Both limits are exclusive: a tap counts below 500 ms and below 20 px. The distance rows use
    // 10 ms so that only the movement can decide.
    void tapTest_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("499 ms") << 499 << 0 << 0 << true;
        QTest::newRow("500 ms") << 500 << 0 << 0 << false;
        QTest::newRow("19 px across") << 10 << 19 << 0 << true;
        QTest::newRow("20 px across") << 10 << 20 << 0 << false;
        QTest::newRow("20 px down") << 10 << 0 << 20 << false;
    }
    void tapTest()
    {
        QFETCH(int, ms);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, chosen);
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        auto *show = new ShowHeroSkillWin(GlobalConstant::winContainer);
        StageFixture::settle(50);
        // Pressed at a cell's corner, so the release stays over the same cell.
        const QPointF at = show->cell(7)->mapToScene(QPointF(4, 4));
        stage.press(at);
        // The program's clock is moved forward instead of waiting, which makes the 499 and 500 ms
        // cases exact.
        Clock::instance().advance(ms);
        stage.release(at + QPointF(dx, dy));
        QCOMPARE(show->chosenSkill(), chosen ? show->skills().at(7)->text("ID") : QString());
        // A release over anything but a cell chooses nothing.
        stage.press(StageFixture::centre(show->cell(2)));
        stage.release(StageFixture::centre(show->part("description")));
        // The earlier choice is neither replaced nor cleared: cell 7 stays chosen in the rows
        // where it was, and the others still have none.
        QCOMPARE(show->chosenSkill(), chosen ? show->skills().at(7)->text("ID") : QString());
    }

    // The tool's confirmation: nothing chosen, the last choice added, repeats and a full list
    // refused, a hero gone; the addition survives a save and a load.
    void adding()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        setSkills("N2", {"K8", "K17"});
        int calls = 0;
        auto *tool = new GetHeroSkillWin(GlobalConstant::winContainer, "N2", [&] { ++calls; });
        StageFixture::settle(50);
        stage.click(tool->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"请选择技能。"});
        stage.click(tool->cell(indexOf(tool, "K3")));
        // The second click replaces the first choice; K3 must not appear in the hero's list
        // afterwards.
        stage.click(tool->cell(indexOf(tool, "K5")));
        // The expected text is worked out from K5's own row, so the panel must have followed the
        // second click.
        QCOMPARE(textOf(tool, "attack_target"), HeroSkillPanel::of(stage.story()->getHeroSkill("K5")).target);
        stage.click(tool->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(),
                 QStringList{"成功增加技能【" + stage.story()->getHeroSkill("K5")->text("Name") + "】。"});
        // Counted before the stage settles: the callback has already run when the click returns,
        // while the window count is checked only after settling.
        QCOMPARE(calls, 1);
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);
        // The new skill goes to the end; the stored list keeps the order of adding and is not
        // sorted like the grid.
        QCOMPARE(GlobalConstant::getHero("N2").getHeroSkill(), (QStringList{"K8", "K17", "K5"}));

        // Six skills already (the list was offered before the sixth came): refused, no callback.
        tool = new GetHeroSkillWin(GlobalConstant::winContainer, "N2", [&] { ++calls; });
        StageFixture::settle(50);
        // Changed behind the open tool, whose cells still come from the three skills the hero had
        // at opening. K10 is therefore on offer, and the limit has to be caught on confirming.
        setSkills("N2", {"K1", "K2", "K4", "K6", "K7", "K9"});
        stage.click(tool->cell(indexOf(tool, "K10")));
        stage.click(tool->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"增加技能失败。"});
        // Still 1 from the first tool, as the refused addition did not call back.
        QCOMPARE(calls, 1);
        QCOMPARE(StageFixture::topWindow(), tool);
        // The hero gone: every skill offered, and the confirmation says so.
        stage.story()->table("hero")->remove("N3");
        StageFixture::backKey();
        tool = new GetHeroSkillWin(GlobalConstant::winContainer, "N3");
        StageFixture::settle(50);
        // With no hero there are no skills to leave out, so the full catalogue is offered.
        QCOMPARE(tool->skills().size(), 18);
        stage.click(tool->cell(0));
        stage.click(tool->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"人物数据异常。"});
        stage.click(tool->part("cancel"));
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);

        // N2 still has six skills from the refusal above; going back to two makes room for the
        // addition.
        setSkills("N2", {"K8", "K17"});
        tool = new GetHeroSkillWin(GlobalConstant::winContainer, "N2");
        StageFixture::settle(50);
        // No callback is passed this time, and the addition works without one.
        stage.click(tool->cell(indexOf(tool, "K12")));
        stage.click(tool->part("confirm"));
        QVERIFY(stage.saveAndReload());
        QCOMPARE(GlobalConstant::getHero("N2").getHeroSkill(), (QStringList{"K8", "K17", "K12"}));
    }
};

QTEST_MAIN(tst_HeroSkillWins)
#include "tst_HeroSkillWins.moc"
