/*
 * Tests the rules for heroes, their army groups and the armies in them on a loaded story: room,
 * attack factors, offices, skills, names, membership and the thumb icon. The test functions share
 * one path: a TestEnvironment, a ModelFixture built on it, load(), then changes through the model
 * and a comparison with fixed numbers or a second calculation. Hero, Army and ArmyGroup objects
 * act as handles on shared rows, so a change made through one is seen through another fetched by
 * the same id. Several tests also save and reload, which exposes a value that was kept in memory
 * alone.
 */
#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "ModelFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test itself:
// it fills the table for the slot of the same name, which then runs once per row. The class has no
// data members, so each test sets up its own story.
class tst_HeroGroup : public QObject
{
    Q_OBJECT
private slots:
    void groupRoom_data();
    void groupRoom();
    void levelFactor_data();
    void levelFactor();
    void offices();
    void skills();
    void skillsGivenNoList_data();
    void skillsGivenNoList();
    void hugeMeritStaysBounded_data();
    void hugeMeritStaysBounded();
    void namesAndPlayer();
    void armyGroups();
    void armiesFollowTheirGroup();
    void thumbIconGoesThroughTheLoader();
};

void tst_HeroGroup::groupRoom_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expected");
    // Land room of N1: sqrt(100) + 80^0.3 + 0^0.4 = 10 + 3.72 + 0 = 13.72, rounded up to 14.
    QTest::newRow("land") << 0 << 1 << 14;
    QTest::newRow("navy level 1") << 1 << 1 << 14;
    // The rows fit a factor of sqrt(level) for navy and of the level itself for air: 13.72 x 1.41
    // = 19.4 gives 20, and 13.72 x 2 = 27.4 gives 28 for navy level 4 and air level 2 alike.
    QTest::newRow("navy level 2") << 1 << 2 << 20;
    QTest::newRow("navy level 4") << 1 << 4 << 28;
    QTest::newRow("air level 2") << 2 << 2 << 28;
    // A mode outside 0 to 2 has no room at all; it does not fall back to the land value.
    QTest::newRow("other mode") << 3 << 1 << 0;
}

void tst_HeroGroup::groupRoom()
{
    QFETCH(int, mode);
    QFETCH(int, level);
    QFETCH(int, expected);
    // env comes first because f is built on it. Locals are destroyed in reverse order, so f is
    // gone before env.
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Hero h = GlobalConstant::getHero("N1"); // Control 100, Power 80, Credit 0
    // const covers the handle, not the row behind it, so the write works. Index 6 serves navy and
    // index 7 air; both get the level so that one body fits the rows of either mode.
    h.addExtraContent(6, level);
    h.addExtraContent(7, level);
    QCOMPARE(h.getMaxArmy(mode), expected);
}

// In mode 0 the code picks the level: S1 to S4 read the indexes 2 to 5. Mode 1 reads index 6 and
// mode 2 index 7, with no land code needed. The level then goes through a table: 1, 2, 3 and 4
// give 1.0, 1.2, 1.5 and 1.8.
void tst_HeroGroup::levelFactor_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("expected");
    QTest::newRow("soldier 1") << 0 << "S1" << 2 << 1.0 << 1.0;
    QTest::newRow("cannon 2") << 0 << "S2" << 3 << 2.0 << 1.2;
    QTest::newRow("tank 3") << 0 << "S3" << 4 << 3.0 << 1.5;
    QTest::newRow("armour 4") << 0 << "S4" << 5 << 4.0 << 1.8;
    // The fraction is cut, not rounded: rounding would turn 4.7 into 5, which is off the table and
    // gives 0.
    QTest::newRow("armour 4.7 whole part") << 0 << "S4" << 5 << 4.7 << 1.8;
    // A code that has no land level gives 0, unlike a known code whose level is merely absent and
    // reads 1.
    QTest::newRow("land S16") << 0 << "S16" << 2 << 1.0 << 0.0;
    QTest::newRow("navy 3") << 1 << "" << 6 << 3.0 << 1.5;
    QTest::newRow("air 2") << 2 << "S1" << 7 << 2.0 << 1.2;
    QTest::newRow("level 5 is off the table") << 2 << "" << 7 << 5.0 << 0.0;
    QTest::newRow("other mode") << 4 << "S1" << 2 << 1.0 << 0.0;
}

void tst_HeroGroup::levelFactor()
{
    QFETCH(int, mode);
    QFETCH(QString, code);
    QFETCH(int, index);
    QFETCH(double, level);
    QFETCH(double, expected);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Hero h = GlobalConstant::getHero("N3");
    QCOMPARE(h.getHeroAttackLevel(0, "S1"), 1.0); // absent levels read 1
    h.addExtraContent(index, level);
    QCOMPARE(h.getHeroAttackLevel(mode, code), expected);
}

// An office adds its bonuses to the hero's stored values, so leaving it has to subtract them
// again. setHeroOffical leaves the old post before it takes the new one, and it does not ask
// isMatchOffical: O1 is refused by the match and can still be given.
void tst_HeroGroup::offices()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Hero h = GlobalConstant::getHero("N2"); // Credit 10
    QVERIFY(!h.isMatchOffical("O1")); // needs 50
    QVERIFY(h.isMatchOffical("O2")); // no MinCredit
    QVERIFY(!h.isMatchOffical("O9"));
    // A start of 195 brings Control close to where it stops: the post lifts it to 199, a gain of
    // 4, and removal takes back those 4.
    h.setControl(195);
    h.setHeroOffical("O1");
    QCOMPARE(h.Control(), 199);
    QCOMPARE(h.Power(), 55);
    QCOMPARE(h.getHeroOffical(), QString("将军"));
    h.removeHeroOffical();
    QCOMPARE(h.Control(), 195); // only what the post really added comes off
    QCOMPARE(h.Power(), 50);
    QCOMPARE(h.OfficalID(), QString(""));
    h.setHeroOffical("O2");
    QCOMPARE(h.Intelligence(), 60);
    h.setHeroOffical("O9"); // no row: the old post is left, no new one
    // O2 had raised 40 to 60; its 20 points go although O9 puts nothing in their place.
    QCOMPARE(h.Intelligence(), 40);
    QCOMPARE(h.OfficalID(), QString(""));
    QCOMPARE(h.getHeroOffical(), QString(""));
    QCOMPARE(h.getHeroMaxStratagem(), 45); // 40 + 10 x 0.5
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getHero("N2").Control(), 195);
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

void tst_HeroGroup::skills()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Hero h = GlobalConstant::getHero("N2"); // holds K1
    QVERIFY(h.isHaveSkill("K1"));
    // K1 is already held and K7 would be the seventh: the list ends at six, in the order added,
    // with K1 in it once.
    for (int k = 1; k <= 7; ++k)
        h.addHeroSkill(QStringLiteral("K%1").arg(k));
    QCOMPARE(h.getHeroSkill(), (QStringList{"K1", "K2", "K3", "K4", "K5", "K6"}));
    const Hero fresh = GlobalConstant::getHero("N3");
    QVERIFY(fresh.getHeroSkill().isEmpty());
    // Index 4 reads 1 while nothing is stored, and adding -3 does not bring it below that. Index 8
    // answers with a null QVariant instead of a default.
    QCOMPARE(fresh.getExtraContent(4).toDouble(), 1.0);
    fresh.addExtraContent(4, -3);
    QCOMPARE(fresh.getExtraContent(4).toDouble(), 1.0);
    QVERIFY(fresh.getExtraContent(8).isNull());
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getHero("N2").getHeroSkill().size(), 6);
}

// The skill index given something that is not a list stores nothing: the hero holds no
// skill afterwards, and the save writes none.
void tst_HeroGroup::skillsGivenNoList_data()
{
    // QVariant converts a plain string to a one-entry QStringList on request, so the text row
    // would pass as a list of one skill if the rule converted the value without looking at its
    // type.
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << QVariant("K2");
    QTest::newRow("number") << QVariant(3);
    QTest::newRow("record") << QVariant(QVariantMap{{"K2", 1}});
    QTest::newRow("nothing") << QVariant();
}

void tst_HeroGroup::skillsGivenNoList()
{
    QFETCH(QVariant, value);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Hero h = GlobalConstant::getHero("N2"); // holds K1
    QVERIFY(h.isHaveSkill("K1"));
    // The wrong value still replaces the old one: K1 is gone afterwards, which would not be so if
    // the call were simply ignored.
    h.addExtraContent(1, value);
    QVERIFY(h.getHeroSkill().isEmpty());
    QVERIFY(!h.ExtraContent().contains("skill"));
    // A reader gets an empty list, not a null value, although the stored content has no skill
    // entry.
    QCOMPARE(h.getExtraContent(1), QVariant(QVariantList()));
    QVERIFY(f.saveAndReload());
    QVERIFY(GlobalConstant::getHero("N2").getHeroSkill().isEmpty());
    // A list is stored as it is.
    GlobalConstant::getHero("N2").addExtraContent(1, QStringList{"K3"});
    QCOMPARE(GlobalConstant::getHero("N2").getHeroSkill(), QStringList{"K3"});
}

// A merit far beyond any game gives the largest room and budget, never a negative one.
void tst_HeroGroup::hugeMeritStaysBounded_data()
{
    // 2^31 x 0.5 still fits an int, while half of 1e30 does not. In the third row the land room is
    // about 1e120; with the air factor of the level, 1e300, the product passes the largest double,
    // about 1.8e308, so the bound has to hold for infinity too.
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("level");
    QTest::newRow("1e30") << 1.0e30 << 1.0;
    QTest::newRow("1e300") << 1.0e300 << 1.0;
    QTest::newRow("1e300, levels 1e300") << 1.0e300 << 1.0e300;
    QTest::newRow("2^31") << 2147483648.0 << 4.0;
}

void tst_HeroGroup::hugeMeritStaysBounded()
{
    QFETCH(double, credit);
    QFETCH(double, level);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Hero h = GlobalConstant::getHero("N1");
    h.setCredit(credit);
    h.addExtraContent(6, level);
    h.addExtraContent(7, level);
    const int stratagem = h.getHeroMaxStratagem();
    QVERIFY(stratagem > 0);
    // The expected value is built and capped as a double, because converting a double beyond the
    // int range to int is undefined in C++.
    const double wantStratagem = std::min(2147483647.0, std::ceil(h.Intelligence() + credit * 0.5));
    QCOMPARE(double(stratagem), wantStratagem);
    int before = 0;
    for (int mode = 0; mode <= 2; ++mode) {
        const int room = h.getMaxArmy(mode);
        QVERIFY2(room > 0, qPrintable(QString::number(room)));
        // With levels of 1 or more the room must not shrink from land to navy to air.
        QVERIFY(room >= before || mode == 0);
        before = room;
    }
    // The merit is the last term: 2^31 adds 2^12.4, about 5400, and stays below the cap, while
    // 1e30 adds 1e12 and is cut to 2147483647.
    const double land = std::ceil(std::sqrt(double(h.Control())) + std::pow(double(h.Power()), 0.3) + std::pow(credit, 0.4));
    QCOMPARE(double(h.getMaxArmy(0)), std::min(2147483647.0, land));
    QCOMPARE(h.getMaxArmy(3), 0);
}

void tst_HeroGroup::namesAndPlayer()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    QCOMPARE(GlobalConstant::getHero("N1").FullName2(), QString("承川·岳澜"));
    QCOMPARE(GlobalConstant::getHero("N3").FullName2(), QString("王强"));
    QVERIFY(GlobalConstant::getHero("N1").isHero2Player());
    QVERIFY(!GlobalConstant::getHero("N2").isHero2Player());
    // Belonging to the player is an equality of ids: once the hero's id and the player's id are
    // the same text, the answer is yes.
    GlobalConstant::getHero("N3").setInfluenceID("");
    GlobalConstant::InfluenceID = "";
    QVERIFY(GlobalConstant::getHero("N3").isHero2Player());
}

void tst_HeroGroup::armyGroups()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const ArmyGroup navy = GlobalConstant::getArmyGroup("AG2"); // N2: navy level 2
    // Index 3 is a land level, so the navy group must stay at level 2 after this write.
    GlobalConstant::getHero("N2").addExtraContent(3, 1);
    QCOMPARE(navy.getArmyGroupLevel(), 2);
    QCOMPARE(navy.getMaxArmy(), GlobalConstant::getHero("N2").getMaxArmy(1));
    QCOMPARE(navy.getArmy2Group().size(), 1);
    const ArmyGroup land = GlobalConstant::getArmyGroup("AG1");
    GlobalConstant::getHero("N1").addExtraContent(7, 3);
    // The level follows the group's mode and its leader: mode 2 reads N1's index 7, and mode 5
    // matches no level and gives 0.
    land.setArmyMode(2);
    QCOMPARE(land.getArmyGroupLevel(), 3);
    land.setArmyMode(5);
    QCOMPARE(land.getArmyGroupLevel(), 0);
    // Without a leader there is no hero to ask, so room and level are both 0.
    const ArmyGroup leaderless = GlobalConstant::getArmyGroup("AG3");
    QCOMPARE(leaderless.getMaxArmy(), 0);
    QCOMPARE(leaderless.getArmyGroupLevel(), 0);
    ArmyGroup empty(RowRecord::create());
    empty.setInfluenceID("C1");
    empty.setLeaderID("N1");
    empty.setName("第一军团");
    QVERIFY(empty.addArmyGroup());
    QVERIFY(empty.getArmy2Group().isEmpty());
    Army twin(RowRecord::create());
    twin.setName(GlobalConstant::getArmy("A1").Name());
    twin.setGroupID(GlobalConstant::getArmyGroup("AG3").GroupID());
    // Name is the same and the group differs, so FullName has to draw on more than Name. twin is
    // not added to the table; the name is formed from its own row.
    QVERIFY(twin.FullName() != GlobalConstant::getArmy("A1").FullName());
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

namespace {
// Keeps the order of the list, so comparing two results compares the order as well.
QString names(const QList<Army> &armies)
{
    QStringList out;
    for (const Army &a : armies)
        out.append(a.ArmyID());
    return out.join(',');
}

// The armies of every group, influence and city, from the queries and from walks over the
// army table in its order.
QString queried()
{
    // Groups, then influences, then cities, as in walked(): the two strings are compared whole.
    QStringList out;
    for (const RowRecordPtr &g : GlobalConstant::dataStoryInfo->getAllArmyGroup())
        out.append(ArmyGroup(g).GroupID() + "=" + names(ArmyGroup(g).getArmy2Group()));
    for (const QString &i : QStringList{"C1", "C2"})
        out.append(i + "=" + names(GlobalConstant::getInfluence(i).getInfluenceArmy()));
    for (const RowRecordPtr &c : GlobalConstant::dataStoryInfo->getAllCity())
        out.append(City(c).CityID() + "=" + names(City(c).getCityArmy()));
    return out.join(' ');
}
// Calls none of getArmy2Group, getInfluenceArmy and getCityArmy, which makes it an independent
// answer to compare them with.
QString walked()
{
    const QList<RowRecordPtr> armies = GlobalConstant::dataStoryInfo->getAllArmy();
    QStringList out;
    for (const RowRecordPtr &g : GlobalConstant::dataStoryInfo->getAllArmyGroup()) {
        QStringList in;
        for (const RowRecordPtr &a : armies) {
            if (a->text("GroupID") == g->text("ID"))
                in.append(a->text("ID"));
        }
        out.append(g->text("ID") + "=" + in.join(','));
    }
    for (const QString &i : QStringList{"C1", "C2"}) {
        QStringList in;
        for (const RowRecordPtr &a : armies) {
            const ArmyGroup g = Army(a).nArmyGroup();
            // An army without a group belongs to no influence; g is tested before it is asked for
            // its InfluenceID.
            if (g && g.InfluenceID() == i)
                in.append(a->text("ID"));
        }
        out.append(i + "=" + in.join(','));
    }
    for (const RowRecordPtr &c : GlobalConstant::dataStoryInfo->getAllCity()) {
        QStringList in;
        const QString owner = c->text("InfluenceID");
        for (const RowRecordPtr &a : armies) {
            const ArmyGroup g = Army(a).nArmyGroup();
            // Standing in the city is not enough: the army's group must belong to the city's
            // owner, and that owner must still exist.
            if (GlobalConstant::getInfluence(owner) && a->text("Position") == c->text("ID") && g
                && g.InfluenceID() == owner)
                in.append(a->text("ID"));
        }
        out.append(c->text("ID") + "=" + in.join(','));
    }
    return out.join(' ');
}
} // namespace

// Moves, clones, adds and dismisses armies and compares the queries with the walk between the
// steps, so a list that missed a change fails at the next comparison.
void tst_HeroGroup::armiesFollowTheirGroup()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    QCOMPARE(queried(), walked());
    QCOMPARE(names(GlobalConstant::getArmyGroup("AG1").getArmy2Group()), QString("A1"));
    GlobalConstant::getArmy("A2").setGroupID("AG1"); // now C1's, between A1 and A3
    // A2 joined last and still stands second: the lists follow the army table, not the order of
    // joining.
    QCOMPARE(names(GlobalConstant::getInfluence("C1").getInfluenceArmy()), QString("A1,A2,A3"));
    QCOMPARE(queried(), walked());
    GlobalConstant::getArmy("A4").setGroupID("AG3");
    GlobalConstant::getArmy("A1").setGroupID("");
    GlobalConstant::getArmy("A3").setArmyInside("CN1");
    // A4 was not moved to CN1 here; getting a group of the city's owner was enough to list it.
    QCOMPARE(names(GlobalConstant::getCity("CN1").getCityArmy()), QString("A3,A4"));
    QCOMPARE(queried(), walked());
    Army copy = GlobalConstant::getArmy("A2").getCloneArmy();
    copy.setGroupID("AG2"); // not in the table yet
    QCOMPARE(queried(), walked());
    QVERIFY(copy.addArmy());
    // The added row is fetched again by its id and moved on, so an entry left behind under AG2
    // would show in the comparison.
    GlobalConstant::getArmy(copy.ArmyID()).setGroupID("AG3");
    QVERIFY(GlobalConstant::getArmy("A3").setArmyDismiss());
    QCOMPARE(queried(), walked());
    QVERIFY(f.saveAndReload());
    QCOMPARE(queried(), walked());
    // The copy was added last and stands behind A4, also after the reload; A3 left the group with
    // its dismissal.
    QCOMPARE(names(GlobalConstant::getArmyGroup("AG3").getArmy2Group()), "A4," + copy.ArmyID());
}

void tst_HeroGroup::thumbIconGoesThroughTheLoader()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    QString loaded;
    // Path and width go into one string, which shows both that the hook ran and what it was given.
    Hero::onLoadThumbIcon = [&](QObject *, const QString &path, double, double, double w, double) {
        loaded = path + QString::number(w);
    };
    QObject holder;
    GlobalConstant::getHero("N1").loadThumbIcon(&holder, 0, 0, 50, 50); // the file does not exist
    QVERIFY(loaded.isEmpty());
    TestEnvironment::writeFile(env.dataFolder() + "/asset/images/hero/n1.png", "png");
    // The file exists by now, so the null holder is what stops the call.
    GlobalConstant::getHero("N1").loadThumbIcon(nullptr);
    QVERIFY(loaded.isEmpty());
    GlobalConstant::getHero("N1").loadThumbIcon(&holder, 0, 0, 50, 50);
    QVERIFY(loaded.endsWith("images/hero/n1.png50"));
    // The lambda refers to the local variable loaded; a later call through the static hook would
    // write to a variable that no longer exists.
    Hero::onLoadThumbIcon = nullptr;
}

// Runs the tests on a QCoreApplication, without a display. The class has Q_OBJECT in a .cpp file,
// so the moc output is included at the end.
QTEST_GUILESS_MAIN(tst_HeroGroup)
#include "tst_HeroGroup.moc"
