/*
 * Tests the technology grid and its score sheet on a small running CityGame. Each test that needs
 * a game builds its own, so C1's level, money and research do not carry over from one row to the
 * next. Story tables must be changed before load(), C1's values after it and before the window
 * opens. In the expected lists a status of 1 means researched, 2 open to research and 3 listed but
 * beyond the treasury.
 */
#include "CityGame.h"
#include "DisplayTree.h"
#include "EvaluatorTechnologyWin.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "InfluenceTechnologyWin.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "util/RowList.h"

#include <QtTest>

// The technology grid and the evaluator. The fixture's technologies: T1 (level 1), T2
// (level 1), T3 (level 3), all for every culture, and T4 of the culture "X" only; C1 is at
// level 1 with nothing researched.
class tst_TechnologyWin : public QObject
{
    Q_OBJECT
private:
    // Replaces the whole table, so only the given rows exist afterwards. A row holds the ID, the
    // culture (empty for every culture), a text, the requirements as JSON, an empty field and the
    // name shown in messages.
    static void setTechnology(CityGame &g, const QList<QVariantList> &rows)
    {
        // A reference, since rows set on a copy would not reach the model.
        auto &t = g.model.storyTable("influence_technology");
        t.rows = rows;
    }
    static QStringList ids(const QList<QVariantMap> &entries)
    {
        QStringList out;
        for (const QVariantMap &e : entries)
            out << e.value("id").toString() + ":" + e.value("status").toString();
        return out;
    }

private slots:
    void entries_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("researched");
        QTest::addColumn<double>("money");
        QTest::addColumn<QStringList>("expected");
        // K1 level 1 cost 100; K2 no level, no cost; K3 level 3 cost 500; K4 another culture;
        // K5 of no culture at all (NULL): never listed.
        QTest::newRow("level 0: only those without a level") << 0 << "" << 1000.0 << QStringList{"K2:2"};
        QTest::newRow("level 1") << 1 << "" << 1000.0 << QStringList{"K1:2", "K2:2"};
        QTest::newRow("treasury exactly the cost") << 1 << "" << 100.0 << QStringList{"K1:2", "K2:2"};
        QTest::newRow("treasury short") << 1 << "" << 99.0 << QStringList{"K1:3", "K2:2"};
        QTest::newRow("researched above the level is listed") << 1 << "K3" << 0.0 << QStringList{"K1:3", "K2:2", "K3:1"};
        // K11 contains K1 as a part, yet K1 stays at 2. K3 asks for 3.9 and is listed at level 3,
        // so the fraction is dropped.
        QTest::newRow("whole IDs, not parts") << 3 << "K11" << 1000.0 << QStringList{"K1:2", "K2:2", "K3:2"};
        // Even this level brings in neither K4 nor K5. K1 is researched and stays 1 with an empty
        // treasury, while K3 is 3 because its cost of 500 exceeds 0.
        QTest::newRow("level 7") << 7 << "K1" << 0.0 << QStringList{"K1:1", "K2:2", "K3:3"};
    }
    void entries()
    {
        QFETCH(int, level);
        QFETCH(QString, researched);
        QFETCH(double, money);
        QFETCH(QStringList, expected);
        CityGame g;
        // An invalid QVariant stands for NULL, which differs from the empty text that means every
        // culture.
        const QVariant null;
        setTechnology(g, {{"K1", "", "d", "{\"technology\":1,\"money\":100}", "", "火药"},
                          {"K2", "", "d", "{}", "", "蒸汽"},
                          {"K3", "", "d", "{\"technology\":3.9,\"money\":500}", "", "电力"},
                          {"K4", "X", "d", "{}", "", "铁路"},
                          {"K5", null, "d", "{}", "", "无"}});
        QVERIFY(g.load());
        const Influence c1 = GlobalConstant::getInfluence("C1");
        c1.setManagementValue("tech_lv", level);
        c1.setTechnology(researched);
        // setMoney adds its argument, so the difference is passed: with 300 held and 99 wanted it
        // gets -201.
        c1.setMoney(money - c1.Money());
        QCOMPARE(ids(InfluenceTechnologyWin::technologyEntries("C1")), expected);
    }

    void researchByTap()
    {
        CityGame g;
        // Of 1000, K1 at 100 and K2 at 950 can each be paid, but after K1 the 900 left no longer
        // cover K2. K3 is out of reach from the start and K6 costs nothing.
        setTechnology(g, {{"K1", "", "d", "{\"technology\":1,\"money\":100}", "", "火药"},
                          {"K2", "", "d", "{\"money\":950}", "", "蒸汽"},
                          {"K3", "", "d", "{\"technology\":1,\"money\":2000}", "", "电力"},
                          {"K6", "", "d", "{}", "", "雷达"}});
        QVERIFY(g.load());
        const Influence c1 = GlobalConstant::getInfluence("C1");
        c1.setMoney(1000 - c1.Money());
        g.standIn("EvaluatorTechnologyWin");
        auto *w = g.open<InfluenceTechnologyWin>("C1");
        Clock::instance().advance(50);
        QCOMPARE(w->cells()->count(), 4);
        QCOMPARE(qobject_cast<Movie *>(w->part("level"))->currentFrame(), 1);
        // Three cells a line: the fourth starts the second line.
        QCOMPARE(w->cells()->row(3)->position(), QPointF(0, 240));
        // The unaffordable one explains itself.
        g.click(w->cells()->row(2));
        QCOMPARE(g.answer(), QString("研发电力需势力科技达到1级，并花费金钱2,000。"));
        // Research K1: the treasury pays, K1 turns researched, K2 can no longer be paid.
        g.click(w->cells()->row(0));
        // Declining must leave the treasury at 1000; the cell is then tapped again for a new
        // question.
        QCOMPARE(g.answer(false), QString("是否花费金钱100研发火药？"));
        QCOMPARE(c1.Money(), 1000.0);
        g.click(w->cells()->row(0));
        g.answer(true);
        QCOMPARE(c1.Money(), 900.0);
        QVERIFY(c1.getInfluenceTechnology().contains("K1"));
        QCOMPARE(ids(w->entries()), (QStringList{"K1:1", "K2:3", "K3:3", "K6:2"}));
        Clock::instance().advance(50);
        QCOMPARE(qobject_cast<Movie *>(DisplayTree::part(w->cells()->rowSkin(0), "status"))->currentFrame(), 1);
        // A researched cell does nothing; the evaluator opens above.
        g.click(w->cells()->row(0));
        QVERIFY(!ShellFixture::shownMessage());
        g.click(w->part("condition"));
        QCOMPARE(g.opened, QStringList{"EvaluatorTechnologyWin(C1)"});
        QVERIFY(g.model.saveAndReload());
        // Looked up anew, because c1 was taken before the reload.
        QVERIFY(GlobalConstant::getInfluence("C1").getInfluenceTechnology().contains("K1"));
        QCOMPARE(GlobalConstant::getInfluence("C1").Money(), 900.0);
    }

    void badge_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("frame");
        QTest::addColumn<double>("alpha");
        QTest::newRow("none") << 0 << 1 << 0.0;
        QTest::newRow("3") << 3 << 3 << 1.0;
        QTest::newRow("7 shows 5") << 7 << 5 << 1.0;
    }
    void badge()
    {
        QFETCH(int, level);
        QFETCH(int, frame);
        QFETCH(double, alpha);
        CityGame g;
        QVERIFY(g.load());
        GlobalConstant::getInfluence("C1").setManagementValue("tech_lv", level);
        auto *w = g.open<InfluenceTechnologyWin>("C1");
        auto *badge = qobject_cast<Movie *>(w->part("level"));
        QCOMPARE(badge->opacity(), alpha);
        // At level 0 the badge is fully transparent and its frame is left unchecked.
        if (alpha > 0)
            QCOMPARE(badge->currentFrame(), frame);
    }

    void scoreText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // 0.57 * 100 is slightly below 57 in a double, so cutting off instead of rounding would
        // give 0.56.
        QTest::newRow("two decimals") << 0.57 << "0.57";
        QTest::newRow("trailing zero") << 0.5 << "0.5";
        QTest::newRow("whole") << 1.0 << "1";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("a sum just off a hundredth") << 0.1 + 0.2 + 0.07 << "0.37";
    }
    void scoreText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(EvaluatorTechnologyWin::scoreText(value), text);
    }

    void evaluatorSheet()
    {
        CityGame g;
        QVERIFY(g.load());
        auto *w = g.open<EvaluatorTechnologyWin>("C1");
        QCOMPARE(w->part("title")->property("text").toString(), QString("科技升级到更高等级，以下四项评分的总和必须大于1："));
        const Influence c1 = GlobalConstant::getInfluence("C1");
        // Adds the unrounded scores and formats the sum once: four scores of 0.333 show as 0.33
        // each but total 1.33, not 1.32.
        double total = 0;
        for (int k = 1; k <= 4; ++k) {
            total += c1.getTechnologyValue(k);
            QCOMPARE(w->part(QString("score%1").arg(k))->property("text").toString(),
                     EvaluatorTechnologyWin::scoreText(c1.getTechnologyValue(k)));
        }
        QCOMPARE(w->part("total")->property("text").toString(), EvaluatorTechnologyWin::scoreText(total));
        // An unknown ID still opens the sheet, with its caption in place but the score empty.
        auto *none = g.open<EvaluatorTechnologyWin>("nobody");
        QCOMPARE(none->part("title_total")->property("text").toString(), QString("当前总分："));
        QCOMPARE(none->part("score1")->property("text").toString(), QString());
    }
};

QTEST_MAIN(tst_TechnologyWin)
#include "tst_TechnologyWin.moc"
