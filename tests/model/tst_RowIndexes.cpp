#include "Action.h"
#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "Clock.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Member.h"
#include "ModelFixture.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QtTest>

#include <memory>

// The story's indexes (armies by group and by station, attack orders by influence) answer what
// walks over the tables answer, over the shipped scenarios and a generated large story: as
// loaded, after armies are raised, moved, regrouped, dismissed and a city is captured, after
// attack orders are made and run, and after a save and reload.
class tst_RowIndexes : public QObject
{
    Q_OBJECT
private slots:
    void indexesAnswerAsTheWalks_data();
    void indexesAnswerAsTheWalks();
};

namespace {
QStringList ids(const QList<RowRecordPtr> &rows)
{
    QStringList out;
    for (const RowRecordPtr &r : rows)
        out.append(r->text("ID"));
    return out;
}

QStringList ids(const QList<Army> &armies)
{
    QStringList out;
    for (const Army &a : armies)
        out.append(a.ArmyID());
    return out;
}

// The armies of a city as the rule defines them: the armies of the owner's groups stationed
// there, in the army table's order; none when the owner does not exist.
QStringList walkedCityArmy(const StoryInfo &s, const RowRecordPtr &city)
{
    QStringList out;
    const QString owner = city->text("InfluenceID");
    if (!s.getInfluence(owner))
        return out;
    for (const RowRecordPtr &a : s.getAllArmy()) {
        const RowRecordPtr g = s.getArmyGroup(a->text("GroupID"));
        if (g && g->text("InfluenceID") == owner && a->text("Position") == city->text("ID"))
            out.append(a->text("ID"));
    }
    return out;
}

QStringList walkedAttacks(const StoryInfo &s, const QString &influence)
{
    QStringList out;
    for (const RowRecordPtr &o : s.getActionList()) {
        if (o->text("Style") == "R2" && o->value("ExtraContent").toMap().value("influence").toString() == influence)
            out.append(o->text("ID"));
    }
    return out;
}

QStringList walkedColumn(const StoryInfo &s, const QString &column, const QString &value)
{
    QStringList out;
    for (const RowRecordPtr &a : s.getAllArmy()) {
        if (a->text(column) == value)
            out.append(a->text("ID"));
    }
    return out;
}

// Every city, influence and group (and keys nobody has) compared; the first difference named.
QString difference(const StoryInfo &s)
{
    for (const RowRecordPtr &c : s.getAllCity()) {
        const QStringList walked = walkedCityArmy(s, c);
        const QStringList indexed = ids(City(c).getCityArmy());
        if (walked != indexed)
            return "armies of " + c->text("ID") + ": " + indexed.join(',') + " against " + walked.join(',');
        const QStringList stationed = ids(s.getArmy2Position(c->text("ID")));
        if (stationed != walkedColumn(s, "Position", c->text("ID")))
            return "armies stationed in " + c->text("ID");
    }
    for (const QString &place : {QString(""), QString("nowhere")}) {
        if (ids(s.getArmy2Position(place)) != walkedColumn(s, "Position", place))
            return "armies stationed in '" + place + "'";
    }
    QStringList influences{"", "nobody"};
    for (const RowRecordPtr &i : s.getAllInfluence2Show())
        influences.append(i->text("ID"));
    for (const QString &i : influences) {
        if (ids(s.getAttack2Influence(i)) != walkedAttacks(s, i))
            return "attacks of '" + i + "'";
    }
    for (const RowRecordPtr &i : s.getAllInfluence2Show()) {
        QStringList walked;
        for (const RowRecordPtr &a : s.getAllArmy()) {
            const RowRecordPtr g = s.getArmyGroup(a->text("GroupID"));
            if (g && g->text("InfluenceID") == i->text("ID"))
                walked.append(a->text("ID"));
        }
        if (ids(Influence(i).getInfluenceArmy()) != walked)
            return "armies of the influence " + i->text("ID");
    }
    QStringList groups{"", "none"};
    for (const RowRecordPtr &g : s.getAllArmyGroup())
        groups.append(g->text("ID"));
    for (const QString &g : groups) {
        if (ids(s.getArmy2Group(g)) != walkedColumn(s, "GroupID", g))
            return "armies of the group '" + g + "'";
    }
    return QString();
}

// A generated story: the model fixture's rule tables, 100 more cities, 60 army groups of the
// four influences, 4 000 armies spread over the groups and cities, 300 pending orders.
QString installGenerated(const TestEnvironment &env)
{
    QList<StoryFixture::Table> story = ModelFixture::defaultStory();
    StoryFixture::Table &cities = StoryFixture::find(story, "city");
    const QVariantList model = cities.rows.first();
    for (int i = 0; i < 100; ++i) {
        QVariantList row = model;
        row[0] = QString("G%1").arg(i);
        row[1] = QString("城%1").arg(i);
        row[2] = QString("C%1").arg(1 + i % 4);
        cities.rows.append(row);
    }
    StoryFixture::Table &groups = StoryFixture::find(story, "army_group");
    for (int i = 0; i < 60; ++i)
        groups.rows.append({QString("GG%1").arg(i), QString("C%1").arg(1 + i % 4), "军团", "N1", i % 2, 1});
    StoryFixture::Table &armies = StoryFixture::find(story, "army");
    for (int i = 0; i < 4000; ++i)
        armies.rows.append({QString("GA%1").arg(i), "师", "AS1", "T3", 100 + i, QString("G%1").arg((i * 7) % 100), 0,
                            i % 50, 80, i % 97 == 0 ? QString() : QString("GG%1").arg(i % 60), ""});
    StoryFixture::Table &orders = StoryFixture::find(story, "round_action");
    for (int i = 0; i < 300; ++i) {
        const QString content = QString("{\"mode\":0,\"influence\":\"C%1\",\"from_city\":\"G%2\",\"target_city\":\"CN1\","
                                        "\"path\":[{\"position\":0,\"city\":\"G%2\",\"type\":-1}]}")
                                    .arg(1 + i % 5)
                                    .arg(i % 100);
        orders.rows.append({QString("GR%1").arg(i), i % 3 ? "R2" : "R1", 1 + i % 9, content});
    }
    return StoryFixture::install(env, "indexes_test.sqlite", story, ModelFixture::defaultBaseInfo());
}

std::unique_ptr<StoryInfo> open(const QString &path)
{
    GlobalConstant::dataStoryInfo = nullptr;
    auto story = std::make_unique<StoryInfo>(path);
    if (!story->isLoaded)
        return nullptr;
    GlobalConstant::dataStoryInfo = story.get();
    return story;
}
} // namespace

void tst_RowIndexes::indexesAnswerAsTheWalks_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("s1") << "game/s1.sqlite";
    QTest::newRow("s2") << "game/s2.sqlite";
    QTest::newRow("generated") << QString();
}

void tst_RowIndexes::indexesAnswerAsTheWalks()
{
    QFETCH(QString, scenario);
    TestEnvironment env;
    StoryFixture::prepare(env);
    Member member;
    GlobalConstant::myMember = &member;
    GameRandom::seed(5);
    if (!scenario.isEmpty() && !QFile::exists(TestEnvironment::appDir() + "/asset/" + scenario))
        QSKIP("the scenario is not built");
    std::unique_ptr<StoryInfo> s = open(scenario.isEmpty() ? installGenerated(env) : scenario);
    QVERIFY(s);
    GlobalConstant::InfluenceID = scenario.isEmpty() ? QString("C1") : s->nInfluenceID;
    QCOMPARE(difference(*s), QString());

    const QList<RowRecordPtr> cities = s->getAllCity();
    const QList<RowRecordPtr> groups = s->getAllArmyGroup();
    QVERIFY(cities.size() >= 3 && !groups.isEmpty());
    const QList<RowRecordPtr> armies = s->getAllArmy();
    QVERIFY(!armies.isEmpty());

    // Raised: copies of armies, into other groups and cities, as the raising window adds them.
    for (int i = 0; i < 40; ++i) {
        Army raised = Army(armies.at(i % armies.size())).getCloneArmy();
        raised.setGroupID(groups.at(i % groups.size())->text("ID"));
        raised.setArmyInside(cities.at((i * 5) % cities.size())->text("ID"));
        QVERIFY(raised.addArmy());
    }
    QCOMPARE(difference(*s), QString());

    // Moved, sent out and regrouped.
    for (int i = 0; i < armies.size(); i += 3) {
        const Army a(armies.at(i));
        if (i % 2)
            a.setArmyInside(cities.at((i * 3) % cities.size())->text("ID"));
        else
            a.setArmyOutside();
        if (i % 5 == 0)
            a.setGroupID(groups.at(i % groups.size())->text("ID"));
    }
    QCOMPARE(difference(*s), QString());

    // Dismissed: every fourth army of the table as it stands.
    const QList<RowRecordPtr> now = s->getAllArmy();
    for (int i = 0; i < now.size(); i += 4)
        QVERIFY(Army(now.at(i)).setArmyDismiss());
    QCOMPARE(difference(*s), QString());

    // Captured: a city with armies changes owner; its armies go to another city or are
    // dismissed, as a lost defence does.
    RowRecordPtr held;
    for (const RowRecordPtr &c : cities) {
        if (!City(c).getCityArmy().isEmpty()) {
            held = c;
            break;
        }
    }
    if (held) {
        const City city(held);
        const QList<Army> stationed = city.getCityArmy();
        QString other;
        for (const RowRecordPtr &i : s->getAllInfluence2Show()) {
            if (i->text("ID") != city.InfluenceID())
                other = i->text("ID");
        }
        city.setInfluence(other);
        QCOMPARE(difference(*s), QString());
        for (int i = 0; i < stationed.size(); ++i) {
            if (i % 2)
                stationed.at(i).setArmyDismiss();
            else
                stationed.at(i).setPosition(cities.first()->text("ID"));
        }
        QCOMPARE(difference(*s), QString());
    }

    // Attack orders of the computer influences, made and run until some arrive.
    for (int month = 0; month < 6; ++month) {
        for (const RowRecordPtr &c : s->getAllCity())
            City(c).refreshAttackAction();
    }
    QCOMPARE(difference(*s), QString());
    for (int day = 0; day < 5; ++day) {
        for (const RowRecordPtr &o : s->getActionList())
            Action(o).doAction();
    }
    QCOMPARE(difference(*s), QString());

    // Saved and loaded again.
    const QString path = GlobalConstant::getSavePath("indexes.sqlite");
    int ok = 0, fail = 0;
    s->saveData(path, [&] { ++ok; }, [&](const QString &) { ++fail; });
    Clock::instance().advanceUntil([&] { return ok + fail > 0; }, 600000, 10);
    QCOMPARE(ok, 1);
    s = open(path);
    QVERIFY(s);
    QCOMPARE(difference(*s), QString());
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMember = nullptr;
}

QTEST_GUILESS_MAIN(tst_RowIndexes)
#include "tst_RowIndexes.moc"
