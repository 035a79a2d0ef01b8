/*
 * Checks how army groups are named, who may lead them and how the list shows them. Some tests call
 * CommanderChoice and ArmyGroupList directly on a small model, editing its tables before
 * loadModel() and its heroes and groups after it. Others click through ArmyGroupWin and
 * SetCommanderWin and read the drawn parts with text() and frameOf(). The list test runs on the
 * shipped scenario and skips when that is not built.
 */
#include "ArmyGroup.h"
#include "ArmyGroupList.h"
#include "ArmyGroupWin.h"
#include "ArmyStage.h"
#include "City.h"
#include "CommanderChoice.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "ModelFixture.h"
#include "Movie.h"
#include "SetCommanderWin.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"
#include "util/RowList.h"

#include <QQuickItem>
#include <QtTest>

// The group list and the founding of groups: the list's order and rows, the names the
// templates give, the candidates and their order, and founding through the window.
class tst_ArmyGroups : public QObject
{
    Q_OBJECT

    static QString text(QQuickItem *root, const QString &part)
    {
        // A missing root or part yields a marker text, so a comparison fails with a readable value
        // instead of crashing, and an absent part is not mistaken for an empty one.
        QQuickItem *p = root ? DisplayTree::find(root, part) : nullptr;
        return p ? p->property("text").toString() : QStringLiteral("<missing>");
    }
    static int frameOf(QQuickItem *root, const QString &part)
    {
        // Gives -1 when the part is absent or is not a Movie, so the comparison fails without
        // touching a null pointer.
        auto *m = root ? qobject_cast<Movie *>(DisplayTree::find(root, part)) : nullptr;
        return m ? m->currentFrame() : -1;
    }

private slots:
    // With this window out of the registry, the hero_details click in listAndFounding() must end
    // in the NOT_AVAILABLE message.
    void initTestCase() { WindowRegistry::uninstall("HeroDetailsWin"); }

    // Names from the culture's templates ("xxx" stands for the number).
    void groupNames_data()
    {
        QTest::addColumn<QVariant>("templates"); // the GroupName column; invalid: no culture row
        // As the template keys in the rows show, 0 is land, 1 is navy and 2 is air.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("counterAfter");
        // Without a culture row the name is fixed at number 1 and the counter is raised to 1 at
        // least: 0 becomes 1, while the 5 of the next row stays 5.
        QTest::newRow("no culture row") << QVariant() << 0 << 0 << "第1集团军" << 1;
        QTest::newRow("no culture row, counter 5 stays") << QVariant() << 0 << 5 << "第1集团军" << 5;
        QTest::newRow("not valid JSON") << QVariant("{land:") << 0 << 0 << "第1集团军" << 1;
        // Here the culture row exists with an empty column: the name falls back to number 1, yet
        // the counter still moves from 2 to 3.
        QTest::newRow("empty column advances") << QVariant("") << 1 << 2 << "第1集团军" << 3;
        QTest::newRow("only land, a land group") << QVariant("{\"land\":\"第xxx军\"}") << 0 << 4 << "第5军" << 5;
        // No template for this mode, so the fallback name ignores the counter: it says 1 although
        // the counter goes from 4 to 5.
        QTest::newRow("only land, an air group") << QVariant("{\"land\":\"第xxx军\"}") << 2 << 4 << "第1集团军" << 5;
        // Just the first placeholder is filled: counter 0 plus 1 gives the leading 1, and the
        // second xxx stays in the name.
        QTest::newRow("xxx twice") << QVariant("{\"navy\":\"xxx舰队xxx\"}") << 1 << 0 << "1舰队xxx" << 1;
        QTest::newRow("counter 5") << QVariant("{\"air\":\"第xxx航空队\"}") << 2 << 5 << "第6航空队" << 6;
        // A template without a placeholder is used as it stands, and the counter advances all the
        // same.
        QTest::newRow("no xxx") << QVariant("{\"land\":\"近卫军\"}") << 0 << 0 << "近卫军" << 1;
    }
    void groupNames()
    {
        QFETCH(QVariant, templates);
        QFETCH(int, mode);
        QFETCH(int, counter);
        QFETCH(QString, name);
        QFETCH(int, counterAfter);
        TestEnvironment env;
        ArmyStage stage(env);
        auto &culture = stage.model().baseTable("culture");
        // An empty string is still a valid QVariant, so the empty column keeps its culture row;
        // just the default QVariant() clears the table. The edit comes before loadModel() so that
        // the loaded model contains it.
        if (templates.isValid())
            culture.rows = {{"C1", templates}};
        else
            culture.rows.clear();
        QVERIFY(stage.loadModel());
        const Influence c1 = GlobalConstant::getInfluence("C1");
        // Puts the starting number into the slot for this mode; founding reads it for the name and
        // writes back the value checked below.
        c1.addExtraContent(CommanderChoice::counterIndex(mode), counter);
        // A free hero of C1.
        GlobalConstant::getHero("N5").setInfluenceID("C1");
        const QString id = CommanderChoice::found("CN1", mode, "N5");
        QVERIFY(!id.isEmpty());
        const ArmyGroup g = GlobalConstant::getArmyGroup(id);
        QCOMPARE(g.Name(), name);
        QCOMPARE(g.ArmyMode(), mode);
        QCOMPARE(g.LeaderID(), QString("N5"));
        QCOMPARE(g.InfluenceID(), QString("C1"));
        QCOMPARE(g.Level(), 1);
        // The prefix AG and 40 further characters make 42.
        QVERIFY(id.startsWith("AG") && id.size() == 42);
        QCOMPARE(int(c1.getExtraContent(CommanderChoice::counterIndex(mode)).toDouble()), counterAfter);
        // The hero now leads a group: not offered again, not founded twice.
        QVERIFY(!CommanderChoice::candidates("CN1").contains("N5"));
        // A refused founding is reported by an empty ID.
        QVERIFY(CommanderChoice::found("CN1", mode, "N5").isEmpty());
    }

    // Candidates are the influence's own heroes who lead none of its groups, highest control
    // first. They are worked out afresh on each call, so changing a group's owner or leader shows
    // at once. The window then walks the same list as a ring.
    void candidatesOrderAndBrowsing()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        auto &heroes = stage.model().storyTable("hero");
        for (QVariantList &r : heroes.rows) {
            // The three heroes are moved to C1 in the raw table, ahead of loadModel().
            if (r.at(0) == "N2" || r.at(0) == "N3" || r.at(0) == "N4")
                r[4] = "C1";
        }
        QVERIFY(stage.loadModel());
        // Control 90, 75 and 60 must give the order N3, N2, N4, which differs from the order of
        // the IDs.
        GlobalConstant::getHero("N2").setControl(75);
        GlobalConstant::getHero("N3").setControl(90);
        GlobalConstant::getHero("N4").setControl(60);
        // N1 leads AG1; N2 leads AG2 of another influence, which does not count here.
        QCOMPARE(CommanderChoice::candidates("CN1"), (QStringList{"N3", "N2", "N4"}));
        // AG2 now belongs to C1, so its leader N2 counts as taken and drops out; giving the group
        // another leader below brings N2 back.
        GlobalConstant::getArmyGroup("AG2").setInfluenceID("C1");
        QCOMPARE(CommanderChoice::candidates("CN1"), (QStringList{"N3", "N4"}));
        GlobalConstant::getArmyGroup("AG2").setLeaderID("N9");
        QCOMPARE(CommanderChoice::candidates("CN1"), (QStringList{"N3", "N2", "N4"}));
        auto *w = new SetCommanderWin(GlobalConstant::winContainer, "CN1", 0);
        ArmyStage::settle();
        QCOMPARE(w->shownHeroId(), QString("N3"));
        QCOMPARE(text(w->skin(), "control"), QString("90"));
        // Stepping back from the first candidate wraps round to the last, N4. The two steps
        // forward then pass N3 and stop at N2.
        stage.click(w->part("last"));
        QCOMPARE(w->shownHeroId(), QString("N4"));
        stage.click(w->part("next"));
        stage.click(w->part("next"));
        QCOMPARE(w->shownHeroId(), QString("N2"));
        QCOMPARE(text(w->skin(), "hero_name"), QString("李娜"));
        QCOMPARE(frameOf(w->skin(), "navy_level"), 2);     // level 2, no 1 added
        QCOMPARE(frameOf(w->skin(), "soldier_level"), 2);  // level 1 (absent) + 1
        stage.click(w->part("intro"));
        QCOMPARE(ArmyStage::message(), GlobalConstant::getHero("N2").Introduction());
        stage.answer();
    }

    void noCandidateAndMissingCity()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        QVERIFY(stage.loadModel());
        // No pointer is kept, because without a candidate the window must be gone after settling
        // and leave just its message.
        new SetCommanderWin(GlobalConstant::winContainer, "CN1", 1);
        ArmyStage::settle();
        QCOMPARE(ArmyStage::windowCount(), 0);
        QCOMPARE(ArmyStage::message(), QString("我方尚未有合适的组建军团人选。"));
        stage.answer();
        // Unlike a lack of candidates, a city that leads to no influence closes the window without
        // a word.
        for (const QString &city : {QString(), QString("CN2"), QString("nope")}) { // "", no owner, no row
            new SetCommanderWin(GlobalConstant::winContainer, city, 0);
            ArmyStage::settle();
            QCOMPARE(ArmyStage::windowCount(), 0);
            QCOMPARE(ArmyStage::message(), QString());
        }
    }

    // The list on the shipped scenario: text order of IDs, the row figures, the kind frames,
    // founding through the window (the new group in the list at once, the message after).
    void listAndFounding()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        auto *list = new ArmyGroupWin(GlobalConstant::winContainer, "CN1");
        ArmyStage::settle();
        QStringList sorted = list->groups();
        // The sort runs on a copy and ignores case; the list must already be in that order by
        // itself.
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(list->groups(), sorted);
        QCOMPARE(list->groups().size(), 5); // three land groups, a fleet and an air corps
        QCOMPARE(list->rows()->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QQuickItem *row = list->rows()->rowSkin(i);
            const ArmyGroup g = GlobalConstant::getArmyGroup(list->groups().at(i));
            QCOMPARE(text(row, "group_name"), g.Name());
            // Armies in the group, then the room its leader gives it.
            QCOMPARE(text(row, "count"), QString("%1·%2").arg(g.getArmy2Group().size()).arg(g.getMaxArmy()));
            // The picture frames run land, air, navy while the modes run land, navy, air, so mode
            // 1 shows frame 3 and mode 2 shows frame 2.
            QCOMPARE(frameOf(row, "group_type"), g.ArmyMode() == 0 ? 1 : g.ArmyMode() == 1 ? 3 : 2);
            // Frames count from 1 and levels from 0, so level 0 shows frame 1.
            QCOMPARE(frameOf(row, "level"), g.getArmyGroupLevel() + 1);
        }
        // The leader's card (not installed yet) and the group's map go through the registry.
        stage.click(DisplayTree::find(list->rows()->rowSkin(0), "hero_details"));
        QCOMPARE(ArmyStage::message(), WindowRegistry::NOT_AVAILABLE);
        stage.answer();
        QCOMPARE(ArmyStage::windowCount(), 1);
        // Founding a navy group.
        stage.click(list->part("set_navy"));
        auto *found = qobject_cast<SetCommanderWin *>(ArmyStage::topWindow());
        QVERIFY(found);
        const QString hero = found->shownHeroId();
        stage.click(found->part("confirm"));
        // Checked without settling first: by the time the click returns, the founding window is
        // closed and the list already holds the sixth group.
        QCOMPARE(ArmyStage::windowCount(), 1);
        QCOMPARE(list->groups().size(), 6);
        QCOMPARE(list->rows()->count(), 6);
        QCOMPARE(ArmyStage::message(), QString("不负所望，使命必达。"));
        const Influence c1 = GlobalConstant::getInfluence("C1");
        QCOMPARE(int(c1.getExtraContent(3).toDouble()), 2);
        QString newId;
        for (const QString &id : list->groups())
            if (GlobalConstant::getArmyGroup(id).LeaderID() == hero)
                newId = id;
        QVERIFY(!newId.isEmpty());
        // The list is sorted by ID and the new ID is not known beforehand, so the group may turn
        // up at any of the six places.
        const int at = int(list->groups().indexOf(newId));
        // scrolled into reach, the new group's row gets its skin
        RowList *rows = list->rows();
        // Moves the content up by as many row heights as there are rows above; for row 4 and a
        // height of 60 that is 240.
        rows->content()->setY(rows->content()->y() - at * rows->rowSize().height());
        ArmyStage::settle();
        // A new group has no armies yet, and its room is what the hero can lead in mode 1.
        QCOMPARE(text(list->rows()->rowSkin(at), "count"),
                 QString("0·%1").arg(GlobalConstant::getHero(hero).getMaxArmy(1)));
    }

    void rowWithoutLeaderAndOverfull()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        QVERIFY(stage.loadModel());
        // AG3 has no leader; AG1 holds more than its room once its leader is weak.
        const ArmyGroupList::Row none = ArmyGroupList::rowOf("AG3");
        // Without a leader the room is 0, yet the group's army is still counted, so the count may
        // exceed the room.
        QCOMPARE(none.count, QString("1·0"));
        QVERIFY(none.leaderId.isEmpty());
        // An empty ID gives an empty row and not a failure.
        QCOMPARE(ArmyGroupList::rowOf("").groupId, QString());
        // The city stands for its owner: C1's groups are listed and AG2, which belongs to another
        // influence, is left out.
        QCOMPARE(ArmyGroupList::groupIds("CN1"), (QStringList{"AG1", "AG3"}));
        QCOMPARE(ArmyGroupList::groupIds("CN2"), QStringList{}); // no owner
        // An army under way still counts.
        GlobalConstant::getArmy("A1").setArmyOutside();
        // Just the front part is compared, as the room behind the dot depends on the leader.
        QVERIFY(ArmyGroupList::rowOf("AG1").count.startsWith("1·"));
    }
};

QTEST_MAIN(tst_ArmyGroups)
#include "tst_ArmyGroups.moc"
