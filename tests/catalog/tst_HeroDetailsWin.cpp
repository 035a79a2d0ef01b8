#include "CatalogSteps.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GetHeroSkillWin.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "HeroCard.h"
#include "HeroDetailsWin.h"
#include "SetHeroOfficalWin.h"
#include "ShowHeroSkillWin.h"
#include "StageFixture.h"
#include "StoryInfo.h"

#include <QtTest>

using namespace CatalogSteps;

// The hero card on the shipped first scenario (C1 the player's), driven by clicks on the
// stage: its order and stepping, gauges, skill slots of the player's and of another
// influence's heroes, and the redraw after the two tools it opens.
class tst_HeroDetailsWin : public QObject
{
    Q_OBJECT
private:
    static HeroDetailsWin *openCard(const QStringList &ids, const QString &influence, int start = 0)
    {
        auto *w = new HeroDetailsWin(GlobalConstant::winContainer, ids, influence, start);
        StageFixture::settle(50);
        return w;
    }
    static void setSkills(const QString &heroId, const QStringList &skills)
    {
        const Hero h = GlobalConstant::getHero(heroId);
        QVariantMap extra = h.ExtraContent();
        extra.insert("skill", QVariant(skills).toList());
        h.setExtraContent(extra);
    }

private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }

    // Control 80, 120, 95 are shown 120, 95, 80; ties keep the given order; last from the
    // first hero goes to the last, next from the last to the first.
    void orderAndStepping()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        GlobalConstant::getHero("N2").setControl(80);
        GlobalConstant::getHero("N3").setControl(120);
        GlobalConstant::getHero("N4").setControl(95);
        GlobalConstant::getHero("N5").setControl(95);
        QCOMPARE(HeroCard::ordered({"N2", "N3", "N5", "N4"}), (QStringList{"N3", "N5", "N4", "N2"}));
        HeroDetailsWin *card = openCard({"N2", "N3", "N4"}, "C1");
        QCOMPARE(card->heroId(), QString("N3"));
        QCOMPARE(textOf(card, "control"), QString("120"));
        stage.click(card->part("last"));
        QCOMPARE(card->heroId(), QString("N2"));
        QCOMPARE(textOf(card, "hero_name"), GlobalConstant::getHero("N2").FullName());
        stage.click(card->part("next"));
        stage.click(card->part("next"));
        QCOMPARE(card->heroId(), QString("N4"));
        StageFixture::backKey();
        // One hero: no stepping buttons; a start beyond the list shows the first.
        card = openCard({"N2"}, "C1", 5);
        QVERIFY(!card->part("last")->isVisible() && !card->part("next")->isVisible());
        QCOMPARE(card->heroId(), QString("N2"));
        StageFixture::backKey();
        // No list: the empty card; intro and the post button do nothing.
        card = openCard({}, "C1");
        QCOMPARE(textOf(card, "hero_name"), QString());
        stage.click(card->part("intro"));
        QVERIFY(StageFixture::messages().isEmpty());
        QVERIFY(!card->part("set_offical")->isVisible());
    }

    void gauges_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<int>("land");
        QTest::addColumn<int>("air");
        QTest::newRow("none") << QVariant() << 2 << 1;
        QTest::newRow("4") << QVariant(4) << 5 << 4;
        QTest::newRow("7") << QVariant(7) << 5 << 5;
        QTest::newRow("text") << QVariant("abc") << 1 << 1;
    }
    void gauges()
    {
        QFETCH(QVariant, level);
        QFETCH(int, land);
        QFETCH(int, air);
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        const Hero h = GlobalConstant::getHero("N2");
        QVariantMap extra = h.ExtraContent();
        for (const QString &g : HeroDetailsWin::GAUGES) {
            if (level.isValid())
                extra.insert(g, level);
            else
                extra.remove(g);
        }
        h.setExtraContent(extra);
        HeroDetailsWin *card = openCard({"N2"}, "C1");
        for (const QString &g : HeroDetailsWin::GAUGES.mid(0, 4))
            QCOMPARE(frameOf(card, g), land);
        QCOMPARE(frameOf(card, "navy_level"), air);
        QCOMPARE(frameOf(card, "air_level"), air);
    }

    // The player's hero with three skills: slots 1 to 3 open the catalogue on their skill,
    // 4 and 5 show the add marker and open the tool; a hero with six shows five and no
    // marker; another influence's card shows icons, no marker, no post button, and no slot
    // reacts.
    void skillSlots()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        setSkills("N2", {"K3", "K10", "K4"});
        HeroDetailsWin *card = openCard({"N2"}, "C1");
        QCOMPARE(card->part("offical")->width(), 215.0);
        QVERIFY(card->part("set_offical")->isVisible());
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(card->part(QString("set_skill%1").arg(k))->opacity(), k <= 3 ? 0.0 : 1.0);
        QVERIFY(!card->part("skill1")->childItems().isEmpty());
        stage.click(card->part("set_skill2"));
        auto *catalogue = top<ShowHeroSkillWin>();
        QVERIFY(catalogue);
        QCOMPARE(catalogue->chosenSkill(), QString("K10"));
        StageFixture::backKey();
        stage.click(card->part("set_skill5"));
        auto *tool = top<GetHeroSkillWin>();
        QVERIFY(tool);
        QCOMPARE(tool->heroId(), QString("N2"));
        StageFixture::backKey();
        StageFixture::backKey();

        setSkills("N2", {"K1", "K2", "K3", "K4", "K5", "K6"});
        card = openCard({"N2"}, "C1");
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(card->part(QString("set_skill%1").arg(k))->opacity(), 0.0);
            QVERIFY(!card->part(QString("skill%1").arg(k))->childItems().isEmpty());
        }
        StageFixture::backKey();

        card = openCard({"N9", "N10"}, "C2");
        QVERIFY(!card->part("set_offical")->isVisible());
        QCOMPARE(card->part("offical")->width(), 250.0);
        QVERIFY(!card->part("skill1")->childItems().isEmpty());
        const int windows = StageFixture::windowCount();
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(card->part(QString("set_skill%1").arg(k))->opacity(), 0.0);
            stage.click(card->part(QString("set_skill%1").arg(k)));
        }
        QCOMPARE(StageFixture::windowCount(), windows);
        stage.click(card->part("intro"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{GlobalConstant::getHero("N9").Introduction()});
    }

    // The post appointment and the skill tool call the card back: the same hero is shown
    // with the new post, figures and skill; a card the back key removed is never called.
    void redrawAfterTools()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        setSkills("N2", {"K8", "K17"});
        const Hero h = GlobalConstant::getHero("N2");
        h.removeHeroOffical();
        const int control = h.Control();
        HeroDetailsWin *card = openCard({"N1", "N2"}, "C1", 1);
        QCOMPARE(card->heroId(), QString("N2"));
        stage.click(card->part("set_offical"));
        auto *posts = top<SetHeroOfficalWin>();
        QVERIFY(posts);
        StageFixture::settle(50);
        int row = -1;
        for (int i = 0; i < posts->choice().posts().size(); ++i)
            if (posts->choice().posts().at(i)->text("ID") == "F2")
                row = i;
        QVERIFY(row >= 0);
        stage.click(posts->row(row));
        stage.click(posts->part("confirm"));
        StageFixture::settle();
        QCOMPARE(StageFixture::topWindow(), card);
        QCOMPARE(textOf(card, "offical"), QString("少校团长"));
        QCOMPARE(textOf(card, "control"), QString::number(control + 4));
        QCOMPARE(card->heroes(), (QStringList{"N1", "N2"}));

        stage.click(card->part("set_skill3"));
        auto *tool = top<GetHeroSkillWin>();
        QVERIFY(tool);
        StageFixture::settle(50);
        int k5 = -1;
        for (int i = 0; i < tool->skills().size(); ++i)
            if (tool->skills().at(i)->text("ID") == "K5")
                k5 = i;
        stage.click(tool->cell(k5));
        stage.click(tool->part("confirm"));
        StageFixture::settle(50);
        QCOMPARE(h.getHeroSkill(), (QStringList{"K8", "K17", "K5"}));
        QVERIFY(!card->part("skill3")->childItems().isEmpty());
        QCOMPARE(card->part("set_skill3")->opacity(), 0.0);
        QCOMPARE(card->part("set_skill4")->opacity(), 1.0);

        // The card goes with the back key while the tool waits above it: the tool's callback
        // finds nothing to redraw.
        stage.click(card->part("set_skill4"));
        tool = top<GetHeroSkillWin>();
        QVERIFY(tool);
        card->setParentItem(nullptr);
        StageFixture::settle();
        StageFixture::settle(50);
        stage.click(tool->cell(0));
        stage.click(tool->part("confirm"));
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);
        QCOMPARE(h.getHeroSkill().size(), 4);

        // Every change survives a save and a load.
        QVERIFY(stage.saveAndReload());
        const Hero again = GlobalConstant::getHero("N2");
        QCOMPARE(again.OfficalID(), QString("F2"));
        QCOMPARE(again.getHeroSkill().size(), 4);
        QCOMPARE(again.Control(), control + 4);
    }

    // A hero removed while the card is open: the card redraws empty and its buttons do nothing.
    void heroGone()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        HeroDetailsWin *card = openCard({"N2"}, "C1");
        stage.story()->table("hero")->remove("N2");
        card->refreshHero();
        QCOMPARE(textOf(card, "hero_name"), QString());
        QCOMPARE(frameOf(card, "soldier_level"), 1);
        stage.click(card->part("set_offical"));
        stage.click(card->part("intro"));
        stage.click(card->part("set_skill1"));
        QCOMPARE(StageFixture::windowCount(), 1);
        QVERIFY(StageFixture::messages().isEmpty());
    }
};

QTEST_MAIN(tst_HeroDetailsWin)
#include "tst_HeroDetailsWin.moc"
