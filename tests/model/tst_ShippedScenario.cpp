/*
 * Plays a shipped scenario for twelve months and checks that its numbers stay in bounds and that
 * saving loses nothing. Each month applies the rules to influences, then to cities, then runs
 * thirty days of orders, after which the test inspects the rows. At the end the game is written to
 * a new file, loaded again and compared as sorted text. The rules reach the game and the member
 * through global pointers, so these must be set before the first month and cleared before their
 * objects go.
 */
#include "Action.h"
#include "Army.h"
#include "City.h"
#include "Clock.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Member.h"
#include "RecordingMainGame.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QtTest>

#include <memory>

// A year of the game over the scenarios the game ships: every monthly rule and every daily
// order step, with the values kept within their bounds and a save that loads back the same.
class tst_ShippedScenario : public QObject
{
    Q_OBJECT
private slots:
    void aYearOfRules_data();
    void aYearOfRules();
};

namespace {
// Gives one line per row, made of the table name and the row as JSON. QVariantMap orders its keys
// and the list is sorted at the end, so neither column order nor row order can make two equal
// games differ.
QStringList stateOf(StoryInfo &s)
{
    QStringList out;
    for (const QString &table : {QStringLiteral("city"), QStringLiteral("influence"), QStringLiteral("army"),
                                 QStringLiteral("army_group"), QStringLiteral("hero"), QStringLiteral("round_action")}) {
        const StoryTable *t = s.table(table);
        // A table that is not there adds no lines, and the other tables are still compared.
        if (!t)
            continue;
        t->forEach([&](const RowRecordPtr &r) {
            QVariantMap m;
            for (int i = 0; i < r->size(); ++i) {
                const QString k = r->keys().at(i);
                // These three columns are left out of the text, so a difference in them after a
                // reload does not show up in this test.
                if (k == "Content" || k == "Management" || k == "isExtraChanged")
                    continue;
                m.insert(k, r->values().at(i));
            }
            out.append(table + ":" + GlobalConstant::encodeJSON(m));
        });
    }
    out.sort();
    return out;
}

void runMonth(StoryInfo &s, RecordingMainGame &map, int &battles)
{
    for (const RowRecordPtr &r : s.getAllInfluence2Show()) {
        Influence(r).refreshInfluenceTechnology();
        Influence(r).refreshMoney2Army();
    }
    for (const RowRecordPtr &r : s.getAllCity()) {
        const City c(r);
        c.refreshCityPeople();
        c.refreshCityTax();
        c.refreshCityProperty();
        c.refreshCityLevel();
        c.refreshAttackAction();
    }
    for (int day = 0; day < 30; ++day) {
        // The ids are collected before any order runs, because an order may add or remove others
        // while it acts. One that has gone by its turn is skipped by the lookup below, and one
        // created today first runs tomorrow.
        QStringList ids;
        for (const RowRecordPtr &r : s.getActionList())
            ids.append(r->text("ID"));
        for (const QString &id : ids) {
            if (const Action o = GlobalConstant::getAction(id))
                o.doAction();
        }
        // The queue is emptied as soon as it is counted, so no battle is counted again on the next
        // day.
        battles += int(map.arrBattle.size());
        map.arrBattle.clear();
        // The date moves on by one day only after that day's orders have run.
        s.updateRound(1);
    }
}
} // namespace

void tst_ShippedScenario::aYearOfRules_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("s1") << "game/s1.sqlite";
    QTest::newRow("s2") << "game/s2.sqlite";
}

void tst_ShippedScenario::aYearOfRules()
{
    QFETCH(QString, scenario);
    TestEnvironment env;
    StoryFixture::prepare(env);
    // A scenario file that has not been built skips its data row instead of failing it.
    if (!QFile::exists(TestEnvironment::appDir() + "/asset/" + scenario))
        QSKIP("the scenario is not built");
    Member member;
    GlobalConstant::myMember = &member;
    // The game is held by a pointer because the loaded save replaces it further down.
    auto story = std::make_unique<StoryInfo>(scenario);
    QVERIFY2(story->isLoaded, qPrintable(story->loadError));
    GlobalConstant::dataStoryInfo = story.get();
    GlobalConstant::InfluenceID = story->nInfluenceID;
    // A scenario may name no player. The first influence shown then takes that part, and if there
    // is none the id stays empty, a case the check after the loop allows for.
    if (GlobalConstant::InfluenceID.isEmpty() && !story->getAllInfluence2Show().isEmpty())
        GlobalConstant::InfluenceID = story->getAllInfluence2Show().first()->text("ID");
    RecordingMainGame map;
    int battles = 0;
    const int orders0 = int(story->getActionList().size());
    for (int month = 0; month < 12; ++month) {
        runMonth(*story, map, battles);
        for (const RowRecordPtr &r : story->getAllInfluence2Show()) {
            const double money = Influence(r).Money();
            QVERIFY(money >= 0 && money <= Influence::MAX_MONEY);
            // Rounding up leaves only a whole number unchanged, so this demands money without a
            // fraction.
            QCOMPARE(money, std::ceil(money));
        }
        for (const RowRecordPtr &r : story->getAllCity()) {
            const City c(r);
            QVERIFY(c.People() >= 0 && c.People() <= City::MAX_PEOPLE);
            // Eight city ratings share the range 1 to 999, and a failure prints the id of the city
            // concerned.
            for (int v : {c.MinZhong(), c.NongYe(), c.ShangYe(), c.GongYe(), c.ChengFang(), c.ZhiAn(), c.MinSheng(),
                          c.ShengYu()})
                QVERIFY2(v >= 1 && v <= 999, qPrintable(c.CityID()));
            QVERIFY2(QRegularExpression("^L[1-9]$").match(c.LevelID()).hasMatch(), qPrintable(c.LevelID()));
            QVERIFY(c.getCityMoney() >= 0);
        }
        GlobalConstant::arrInformationWin.clear();
    }
    // The window must have been asked for once in each of the twelve months, unless the player's
    // influence has no row.
    QVERIFY(map.count("showMoney2ArmyWin") == 12 || !GlobalConstant::getInfluence(GlobalConstant::InfluenceID));
    qInfo() << scenario << "orders at start" << orders0 << "attack orders made" << map.count("addMapModel")
            << "battles queued" << battles;

    const QStringList before = stateOf(*story);
    const QString path = GlobalConstant::getSavePath("year.sqlite");
    int ok = 0, fail = 0;
    story->saveData(path, [&] { ++ok; }, [&](const QString &) { ++fail; });
    // The save reports through one of two callbacks, so the clock is driven until either has run.
    // If neither does, ok is still 0 and the next check fails.
    Clock::instance().advanceUntil([&] { return ok + fail > 0; }, 600000, 10);
    QCOMPARE(ok, 1);
    // The new game is built while the old one still exists, and the assignment then deletes the
    // old one. Clearing the global first keeps it from pointing at a deleted game.
    GlobalConstant::dataStoryInfo = nullptr;
    story = std::make_unique<StoryInfo>(path);
    QVERIFY(story->isLoaded);
    GlobalConstant::dataStoryInfo = story.get();
    const QStringList after = stateOf(*story);
    // The sizes must match first, since the loop below uses the indexes of one list on the other.
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i), before.at(i));
    // Both globals point to objects local to this function, so they are cleared before those are
    // destroyed.
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMember = nullptr;
}

QTEST_GUILESS_MAIN(tst_ShippedScenario)
#include "tst_ShippedScenario.moc"
