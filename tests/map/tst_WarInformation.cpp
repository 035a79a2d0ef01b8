#include "PlayerPace.h"
#include "Action.h"
#include "City.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "LandWarInformationWin.h"
#include "MapLine.h"
#include "ModelRegistration.h"
#include "Movie.h"
#include "NavyWarInformationWin.h"
#include "StoryInfo.h"
#include "WarFixture.h"
#include "WarInformation.h"
#include "WarRegistration.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"

#include <QJsonDocument>
#include <QtTest>

// The attack planning windows: the forces of the attacking influence only, the commanders on
// offer, the order a confirm adds, and the windows driven by clicks on the stage.
class tst_WarInformation : public QObject
{
    Q_OBJECT
private:
    // A land army: group, city and army kind (content index 9).
    static QStringList army(const QString &id, const QString &group, const QString &city, int kind,
                            const QString &style = "AS1", int out = 0)
    {
        return {"army|" + id + "|GroupID|" + group, "army|" + id + "|Position|" + city,
                "army|" + id + "|ArmyStyle|" + style, "army|" + id + "|ArmyType|T3", "army|" + id + "|ArmyCount|1000",
                "army|" + id + "|isOut|" + QString::number(out),
                "army|" + id + "|Content|{\"army_style\":" + QString::number(kind) + "}"};
    }
    static QStringList group(const QString &id, const QString &influence, const QString &leader, int mode)
    {
        return {"army_group|" + id + "|InfluenceID|" + influence, "army_group|" + id + "|LeaderID|" + leader,
                "army_group|" + id + "|ArmyMode|" + QString::number(mode), "army_group|" + id + "|Name|" + id};
    }
    static QStringList hero(const QString &id, const QString &name, const QString &influence, int control)
    {
        return {"hero|" + id + "|FamilyName|" + name.left(1), "hero|" + id + "|Name|" + name.mid(1),
                "hero|" + id + "|InfluenceID|" + influence, "hero|" + id + "|Control|" + QString::number(control)};
    }
    // The small story set for a land attack of C1 from CN1 on CN5 (reached through CN4):
    // CN4 (1 day) and CN7 (4 days) are C1's other cities next to CN5.
    static QStringList landWorld()
    {
        QStringList c = {"city|CN7|Name|北堡", "city|CN7|InfluenceID|C1", "city|CN7|LevelID|L1", "city|CN7|isLand|1",
                         "base:traffic|L9|City1|CN5", "base:traffic|L9|City2|CN7", "base:traffic|L9|Type|0",
                         "base:traffic|L9|Value|4", "base:army_style|AS12|Type|S12", "base:army_style|AS13|Type|S13",
                         "army|A1|Content|{\"army_style\":1}", "army|A3|Content|{}"};
        c += hero("N6", "赵云", "C1", 120) + hero("N7", "钱忙", "C1", 150) + hero("N8", "孙远", "C1", 160);
        c += group("AG6", "C1", "N6", 0) + group("AG7", "C1", "N1", 0) + group("AG8", "C1", "N7", 0)
             + group("AG10", "C1", "N8", 0) + group("AG9", "C2", "N3", 0) + group("AGA", "C1", "N1", 2)
             + group("AGE", "C2", "N3", 2);
        c += army("A10", "AG1", "CN1", 3) + army("A11", "AG6", "CN1", 2) + army("A12", "AG7", "CN1", 4)
             + army("A13", "AG8", "CN1", 1)      // led by a hero already on the march
             + army("A14", "AG1", "CN7", 1)      // reinforcement, 4 days
             + army("A16", "AG10", "CN4", 1)     // its leader is elsewhere: not offered
             + army("A15", "AG9", "CN1", 1)      // an enemy army left in the city: never counted
             + army("A17", "AG1", "CN1", 1, "AS1", 1) // under way
             + army("A18", "AGA", "CN4", 0, "AS12")   // the player's bomber
             + army("A19", "AGE", "CN3", 0, "AS13");  // an enemy fighter: not the player's
        c += {"round_action|R9|Style|R2", "round_action|R9|Days|3",
              "round_action|R9|Content|{\"hero\":\"N7\",\"path\":[]}"};
        return c;
    }

private slots:
    void initTestCase()
    {
        DisplayTypes::registerTypes();
        ModelRegistration::install();
        WarRegistration::install();
    }

    // Counting: only stationed, grouped armies of the attacking influence; commanders of the
    // attacking city who lead no attack yet, each once, highest Control first.
    void landForces()
    {
        WarFixture f;
        f.setCells(landWorld());
        QVERIFY(f.loadModel());
        const WarInformation info("CN1", "CN5", WarInformation::LAND);
        QCOMPARE(info.attackCounts, (QList<int>{2, 1, 1, 1})); // A1 A13, A11, A10, A12
        QCOMPARE(info.reinforceCounts, (QList<int>{2, 0, 0, 0})); // A14 in CN7, A16 in CN4
        QCOMPARE(info.reinforceDays, 1);
        QCOMPARE(info.bombers, 1);
        QCOMPARE(info.fighters, 0);
        QStringList ids;
        for (const QVariant &h : info.arrHero)
            ids << h.toMap().value("id").toString();
        QCOMPARE(ids, (QStringList{"N6", "N1"}));
        QCOMPARE(info.nHero, QString("N6"));
    }

    // Reinforcement days: the nearest reinforcement city that holds a stationed, grouped army
    // of the window's mode, whether or not its kind has a counter; "0" without reinforcements.
    void reinforcementDays_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("days");
        const QStringList base = {"city|CN7|Name|北堡", "city|CN7|InfluenceID|C1", "base:traffic|L9|City1|CN5",
                                  "base:traffic|L9|City2|CN7", "base:traffic|L9|Type|0", "base:traffic|L9|Value|4",
                                  "army|A3|Content|{}"};
        QTest::newRow("nearest holds an army without counter") << base + army("A14", "AG1", "CN7", 1) << 1;
        QTest::newRow("nearest is empty") << base + army("A14", "AG1", "CN7", 1) + QStringList{"army|A3|Position|CN1"}
                                          << 4;
        QTest::newRow("no reinforcements") << QStringList{"army|A3|Position|CN1"} << 0;
    }
    void reinforcementDays()
    {
        QFETCH(QStringList, cells);
        QFETCH(int, days);
        WarFixture f;
        f.setCells(cells);
        QVERIFY(f.loadModel());
        QCOMPARE(WarInformation("CN1", "CN5", WarInformation::LAND).reinforceDays, days);
    }

    // The sea window counts ships by their style type; S9 and S10 have no counter.
    void seaForces()
    {
        WarFixture f;
        QStringList c = {"base:army_style|AS9|Type|S9", "base:army_style|AS10|Type|S10", "base:army_style|AS11|Type|S11"};
        c += army("A20", "AG2", "CN3", 0, "AS9") + army("A21", "AG2", "CN3", 0, "AS10")
             + army("A22", "AG2", "CN3", 0, "AS11") + army("A23", "AG2", "CN5", 0, "AS2");
        c += {"base:traffic|L10|City1|CN6", "base:traffic|L10|City2|CN5", "base:traffic|L10|Type|1",
              "base:traffic|L10|Value|6"};
        f.setCells(c);
        QVERIFY(f.loadModel());
        const WarInformation info("CN3", "CN6", WarInformation::SEA);
        QCOMPARE(info.kind().battleType, QString("海战"));
        QCOMPARE(info.attackCounts, (QList<int>{1, 0, 0, 0, 1})); // A2 (S5), A22 (S11)
        QCOMPARE(info.reinforceCounts, (QList<int>{1, 0, 0, 0, 0})); // A23 in CN5, 6 days
        QCOMPARE(info.reinforceDays, 6);
        QCOMPARE(info.nHero, QString("N2"));
        QVERIFY(!info.arrPath.isEmpty());
    }

    // The order of a confirm: the first route's path, Days = path points - 1 (at least 1), the
    // content and its JSON text.
    void attackOrder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("days");
        QTest::newRow("one line without waypoints") << "CN2" << 1;
        QTest::newRow("two lines, one with two waypoints") << "CN5" << 4;
    }
    void attackOrder()
    {
        QFETCH(QString, target);
        QFETCH(int, days);
        WarFixture f;
        QVERIFY(f.loadModel());
        const WarInformation info("CN1", target, WarInformation::LAND);
        const QVariantMap order = info.getAttackOrder();
        QCOMPARE(order.value("Style").toString(), QString("R2"));
        QCOMPARE(order.value("Days").toInt(), days);
        const QVariantMap content = order.value("ExtraContent").toMap();
        QCOMPARE(content.value("path").toList(), info.arrPath.first().toMap().value("path").toList());
        QCOMPARE(content.value("path").toList().size(), days + 1);
        QCOMPARE(content.value("hero").toString(), QString("N1"));
        QCOMPARE(content.value("from_city").toString(), QString("CN1"));
        QCOMPARE(content.value("target_city").toString(), target);
        QCOMPARE(content.value("influence").toString(), QString("C1"));
        QCOMPARE(content.value("mode").toInt(), 0);
        QCOMPARE(content.value("days").toInt(), days);
        const QVariantMap json = QJsonDocument::fromJson(order.value("Content").toString().toUtf8()).toVariant().toMap();
        QCOMPARE(json.keys(), (QStringList{"Days", "ExtraContent", "Style"}));
        QCOMPARE(json.value("ExtraContent").toMap().value("target_city").toString(), target);
    }

    // Confirm: a kind-1 message for a missing commander or route (the window stays and
    // nothing moves); else the order and its model, and the window closes.
    void confirmAnswers_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("message");
        const QStringList fleet = group("AGN", "C1", "N1", 1) + army("A30", "AGN", "CN1", 0, "AS2");
        QTest::newRow("no commander") << "CN4" << "CN5" << QStringList() << WarInformation::TEXT_NO_HERO;
        QTest::newRow("no sea route") << "CN1" << "CN6" << fleet << WarInformation::TEXT_NO_ROUTE;
        QTest::newRow("departs") << "CN1" << "CN3" << QStringList() << WarInformation::TEXT_DEPARTED;
    }
    void confirmAnswers()
    {
        QFETCH(QString, from);
        QFETCH(QString, target);
        QFETCH(QStringList, cells);
        QFETCH(QString, message);
        WarFixture f;
        f.setCells(cells);
        QVERIFY(f.loadModel());
        const bool sea = QTest::currentDataTag() == QLatin1String("no sea route");
        auto *w = qobject_cast<WarInformationWin *>(
            WindowRegistry::open(sea ? "NavyWarInformationWin" : "LandWarInformationWin", {from, target}));
        QVERIFY(w);
        WarFixture::settle();
        f.click(w->part("confirm"));
        WarFixture::settle();
        QCOMPARE(WarFixture::messageText(), message);
        const bool departed = message == WarInformation::TEXT_DEPARTED;
        QCOMPARE(WarFixture::windowCount(), departed ? 0 : 1);
        QCOMPARE(f.map.count("addMapModel"), departed ? 1 : 0);
        QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN1")); // the window moves no army
        if (!departed)
            return;
        QCOMPARE(WarFixture::messageSpeaker(), QString("岳澜"));
        const QList<RowRecordPtr> orders = GlobalConstant::dataStoryInfo->getAction2Style("R2");
        QCOMPARE(orders.size(), 1);
        const Action order(orders.first());
        QCOMPARE(f.map.calls.first(), "addMapModel " + order.ActionID());
        QCOMPARE(order.ExtraContent().value("target_city").toString(), target);
        QCOMPARE(order.ExtraContent().value("hero").toString(), QString("N1"));
    }

    // Press feedback: cancel and confirm dim while pressed (until the release, wherever it
    // comes), the commander button does not.
    void pressFeedback_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("pressed");
        QTest::newRow("cancel") << "cancel" << 0.6;
        QTest::newRow("confirm") << "confirm" << 0.6;
        QTest::newRow("select_hero") << "select_hero" << 1.0;
    }
    void pressFeedback()
    {
        QFETCH(QString, button);
        QFETCH(double, pressed);
        WarFixture f;
        QVERIFY(f.loadModel());
        auto *w = new LandWarInformationWin(GlobalConstant::winContainer, "CN1", "CN3");
        WarFixture::settle();
        QQuickItem *b = w->part(button);
        const QPoint at = WarFixture::centreOf(b).toPoint();
        PlayerPace::beforePress(f.window(), at);
        QTest::mousePress(f.window(), Qt::LeftButton, {}, at);
        QCOMPARE(b->opacity(), pressed);
        QTest::mouseRelease(f.window(), Qt::LeftButton, {}, QPoint(2, 2)); // away: no tap
        QCOMPARE(b->opacity(), 1.0);
        QCOMPARE(WarFixture::top<LandWarInformationWin>(), w);
    }

    // On a shipped scenario: a front-line city of the player, the commander picked from the
    // list, confirm adds the order; cancel and the backdrop close; screenshots both ways.
    void plannedOnShippedScenario_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("mode");
        QTest::newRow("land, landscape") << 1680 << 1050 << 0;
        QTest::newRow("land, portrait") << 800 << 1280 << 0;
        QTest::newRow("sea, landscape") << 1680 << 1050 << 1;
        QTest::newRow("sea, portrait") << 800 << 1280 << 1;
    }
    void plannedOnShippedScenario()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, mode);
        WarFixture f(w, h);
        QVERIFY(f.loadShipped());
        StoryInfo *story = GlobalConstant::dataStoryInfo;
        const QString player = GlobalConstant::InfluenceID;
        // The player's city joined to an enemy city by a line of the mode, with the most commanders.
        QString from, target;
        int best = 0;
        for (const RowRecordPtr &r : story->getAllCity()) {
            const City c(r);
            if (c.InfluenceID() != player)
                continue;
            for (const RowRecordPtr &line : story->getCity2Taffic(c.CityID(), mode + 1)) {
                const QString other = line->text("City1") == c.CityID() ? line->text("City2") : line->text("City1");
                const City o = GlobalConstant::getCity(other);
                if (!o || o.InfluenceID() == player || o.InfluenceID().isEmpty())
                    continue;
                const WarInformation info(c.CityID(), other, mode);
                if (!info.arrPath.isEmpty() && info.arrHero.size() > best) {
                    best = int(info.arrHero.size());
                    from = c.CityID();
                    target = other;
                }
            }
        }
        if (from.isEmpty())
            QSKIP("the scenario has no front line of this mode with a commander");
        auto *win = qobject_cast<WarInformationWin *>(
            WindowRegistry::open(mode ? "NavyWarInformationWin" : "LandWarInformationWin", {from, target}));
        QVERIFY(win);
        WarFixture::settle();
        WarFixture::settle();
        QCOMPARE(win->part("battle_type")->property("text").toString(), QString(mode ? "海战" : "陆战"));
        QCOMPARE(win->part("city_name")->property("text").toString(), GlobalConstant::getCity(target).Name());
        QCOMPARE(win->part("flag")->childItems().size(), 1);
        QCOMPARE(win->part("hero_icon")->childItems().size(), 1);
        const QRectF r = DisplayTree::bounds(win->holder(), GlobalConstant::winContainer);
        QVERIFY(r.left() >= 0 && r.top() >= 0 && r.right() <= w + 1 && r.bottom() <= h + 1);
        const QString tag = QString(QTest::currentDataTag()).replace(", ", "_");
        f.grab("WarInformationWin_" + tag + ".png");

        // The commander list, ordered by name; the last row becomes the commander.
        f.click(win->part("select_hero"));
        WarFixture::settle();
        auto *pick = WarFixture::top<SelectItem2MapWin>();
        QVERIFY(pick);
        QCOMPARE(pick->rowCount(), best);
        f.grab("WarInformationWin_pick_" + tag + ".png");
        const QVariantMap chosen = pick->items().last().toMap();
        f.click(pick->row(int(pick->items().size()) - 1));
        WarFixture::settle();
        QCOMPARE(WarFixture::top<WarInformationWin>(), win);
        QCOMPARE(win->information().nHero, chosen.value("id").toString());
        QCOMPARE(win->part("hero_name")->property("text").toString(), chosen.value("name").toString());

        // A resize fills it again: recounted, the first commander again.
        const QList<int> counts = win->information().attackCounts;
        f.resize(h, w);
        QCOMPARE(win->information().attackCounts, counts);
        QCOMPARE(int(win->information().arrHero.size()), best); // each hero once
        QCOMPARE(win->information().nHero, win->information().arrHero.first().toMap().value("id").toString());
        f.resize(w, h);

        const int before = int(story->getAction2Style("R2").size());
        f.click(win->part("confirm"));
        WarFixture::settle();
        QCOMPARE(WarFixture::messageText(), WarInformation::TEXT_DEPARTED);
        QCOMPARE(WarFixture::windowCount(), 0);
        QCOMPARE(int(story->getAction2Style("R2").size()), before + 1);
        QCOMPARE(f.map.count("addMapModel"), 1);
        QVERIFY(f.closeAlert());

        // A second window for the same front: cancel closes it, and so does its backdrop.
        for (const QString &how : {QStringLiteral("cancel"), QStringLiteral("backdrop")}) {
            auto *again = qobject_cast<WarInformationWin *>(
                WindowRegistry::open(mode ? "NavyWarInformationWin" : "LandWarInformationWin", {from, target}));
            WarFixture::settle();
            if (how == "cancel")
                f.click(again->part("cancel"));
            else
                f.clickAt(QPointF(2, 2));
            QCOMPARE(WarFixture::windowCount(), 0);
        }
        QCOMPARE(int(story->getAction2Style("R2").size()), before + 1);
    }
};

QTEST_MAIN(tst_WarInformation)
#include "tst_WarInformation.moc"
