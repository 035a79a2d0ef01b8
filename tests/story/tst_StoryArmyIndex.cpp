#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

// The armies of a group as the index answers them, against a walk over the army table, after
// every kind of change; the fixture has A1, A2 in AG1 and A3 in AG2.
class tst_StoryArmyIndex : public QObject
{
    Q_OBJECT

    static QStringList ids(const QList<RowRecordPtr> &rows)
    {
        QStringList out;
        for (const RowRecordPtr &r : rows)
            out.append(r->text("ID"));
        return out;
    }

    // Every group of the table walk with its armies in table order, and the same from the index.
    static QString walked(const StoryInfo &s, const QStringList &groups)
    {
        QStringList out;
        for (const QString &g : groups) {
            QStringList armies;
            for (const RowRecordPtr &r : s.getAllArmy()) {
                if (r->text("GroupID") == g)
                    armies.append(r->text("ID"));
            }
            out.append(g + "=" + armies.join(','));
        }
        return out.join(' ');
    }
    static QString indexed(const StoryInfo &s, const QStringList &groups)
    {
        QStringList out;
        for (const QString &g : groups)
            out.append(g + "=" + ids(s.getArmy2Group(g)).join(','));
        return out.join(' ');
    }

    static RowRecordPtr army(const QString &id, const QString &group)
    {
        RowRecordPtr r = RowRecord::create();
        r->insert("ID", id);
        r->insert("Name", id);
        r->insert("GroupID", group);
        return r;
    }

    static void move(StoryInfo &s, const QString &id, const QString &group)
    {
        const RowRecordPtr r = s.getArmy(id);
        const QString old = r->text("GroupID");
        r->insert("GroupID", group);
        s.armyGroupChanged(r, old);
    }

private slots:
    void followsEveryChange()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        QVERIFY(s.isLoaded);
        const QStringList groups = {"AG1", "AG2", "AG3", "", "nope"};
        QCOMPARE(indexed(s, groups), QString("AG1=A1,A2 AG2=A3 AG3= = nope="));

        QVERIFY(s.addArmy(army("A4", "AG2")));
        QCOMPARE(indexed(s, groups), walked(s, groups));
        QCOMPARE(ids(s.getArmy2Group("AG2")), (QStringList{"A3", "A4"}));

        // A row put again under its ID keeps its place in the table, so it comes first.
        QVERIFY(s.addArmy(army("A1", "AG2")));
        QCOMPARE(ids(s.getArmy2Group("AG2")), (QStringList{"A1", "A3", "A4"}));
        QCOMPARE(indexed(s, groups), walked(s, groups));

        move(s, "A2", "AG2"); // between A1 and A3 in table order
        QCOMPARE(ids(s.getArmy2Group("AG2")), (QStringList{"A1", "A2", "A3", "A4"}));
        QVERIFY(s.getArmy2Group("AG1").isEmpty());
        move(s, "A3", "AG3");
        move(s, "A3", "");
        move(s, "A4", "AG1");
        QCOMPARE(indexed(s, groups), walked(s, groups));
        QCOMPARE(ids(s.getArmy2Group("")), QStringList{"A3"});

        QVERIFY(s.deleteArmy("A2"));
        QVERIFY(!s.deleteArmy("A2"));
        QCOMPARE(indexed(s, groups), walked(s, groups));
        QCOMPARE(ids(s.getArmy2Group("AG2")), QStringList{"A1"});

        // A row outside the table (a copy not added yet) changes nothing.
        const RowRecordPtr copy = army("A9", "AG1");
        copy->insert("GroupID", "AG2");
        s.armyGroupChanged(copy, "AG1");
        QCOMPARE(indexed(s, groups), walked(s, groups));

        // Many armies, then removals past the table's compaction.
        for (int i = 0; i < 150; ++i)
            QVERIFY(s.addArmy(army(QString("B%1").arg(i), i % 3 ? "AG1" : "AG3")));
        QCOMPARE(indexed(s, groups), walked(s, groups));
        for (int i = 0; i < 150; i += 2)
            QVERIFY(s.deleteArmy(QString("B%1").arg(i)));
        move(s, "B7", "AG2");
        QCOMPARE(indexed(s, groups), walked(s, groups));
    }

    void severalGroupsInTableOrder()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        QVERIFY(s.addArmy(army("A4", "AG1")));
        const auto both = [](const QString &g) { return g == "AG1" || g == "AG2"; };
        QCOMPARE(ids(s.getArmy2Groups(both)), (QStringList{"A1", "A2", "A3", "A4"}));
        move(s, "A1", "AG3");
        QCOMPARE(ids(s.getArmy2Groups(both)), (QStringList{"A2", "A3", "A4"}));
        QVERIFY(s.getArmy2Groups([](const QString &) { return false; }).isEmpty());
    }

    void noticesChangesPastIt()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        const QStringList groups = {"AG1", "AG2"};
        QCOMPARE(indexed(s, groups), QString("AG1=A1,A2 AG2=A3"));
        // Written straight into the row: the group it left notices it.
        s.getArmy("A1")->insert("GroupID", "AG2");
        QCOMPARE(ids(s.getArmy2Group("AG1")), QStringList{"A2"});
        QCOMPARE(indexed(s, groups), walked(s, groups));
        // Added to the table past addArmy: the table's size tells.
        s.table("army")->add(army("A5", "AG1"));
        QCOMPARE(ids(s.getArmy2Group("AG1")), (QStringList{"A2", "A5"}));
        s.table("army")->remove("A2");
        QCOMPARE(ids(s.getArmy2Groups([](const QString &g) { return g == "AG1"; })), QStringList{"A5"});
    }

    void storyWithoutArmies()
    {
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::find(story, "army").rows.clear();
        StoryInfo s(StoryFixture::install(env, "story_test.sqlite", story));
        QVERIFY(s.isLoaded);
        QVERIFY(s.getArmy2Group("AG1").isEmpty());
        QVERIFY(s.addArmy(army("A1", "AG1")));
        QCOMPARE(ids(s.getArmy2Group("AG1")), QStringList{"A1"});
    }
};

QTEST_GUILESS_MAIN(tst_StoryArmyIndex)
#include "tst_StoryArmyIndex.moc"
