#include "Action.h"
#include "Army.h"
#include "ArrivedAttacks.h"
#include "City.h"
#include "DisplayTypes.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "ModelRegistration.h"
#include "LandWarInformationWin.h"
#include "ShowBattleResultWin.h"
#include "ShowSurrenderWin.h"
#include "StoryInfo.h"
#include "WarFixture.h"
#include "WarRegistration.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"

#include <QtTest>

// What the day loop does with an arrived attack: dropped, captured at once, the player's
// attack and defence questions with resupply, the commander pick, the retreat to refuges and
// the lottery between computer influences. Answers are given by clicks on the stage.
class tst_ArrivedAttacks : public QObject
{
    Q_OBJECT
private:
    // A seed on which the lottery between these head counts ends as wanted.
    static quint64 seedFor(int attackerHeroes, int defenderHeroes, bool attackerWins)
    {
        for (quint64 seed = 1;; ++seed) {
            GameRandom::seed(seed);
            if (ArrivedAttacks::isAttackerLucky(attackerHeroes, defenderHeroes) == attackerWins)
                return seed;
        }
    }
    static QVariantMap entry(const QString &influence, const QString &from, const QString &target,
                             const QString &hero, int mode = 0)
    {
        return {{"influence", influence}, {"from_city", from}, {"target_city", target}, {"hero", hero},
                {"mode", mode},           {"path", QVariantList()}, {"days", 3}};
    }
    static QString owner(const QString &city) { return GlobalConstant::getCity(city).InfluenceID(); }
    static const QStringList &shippedFlags()
    {
        static const QStringList cells = {"influence|C1|FlagButton|images/influenceflag/C1_button.png",
                                          "influence|C2|FlagButton|images/influenceflag/C2_button.png",
                                          "influence|C3|FlagButton|images/influenceflag/C3_button.png"};
        return cells;
    }

private slots:
    void initTestCase()
    {
        DisplayTypes::registerTypes();
        ModelRegistration::install();
    }

    void dropped_data()
    {
        QTest::addColumn<QVariantMap>("attack");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("target");
        QTest::newRow("attacker gone") << entry("C9", "CN3", "CN1", "N2") << QStringList() << "CN1";
        QTest::newRow("origin gone") << entry("C2", "CN99", "CN1", "N2") << QStringList() << "CN1";
        QTest::newRow("target gone") << entry("C2", "CN3", "CN99", "N2") << QStringList() << "CN99";
        QTest::newRow("origin taken on the march")
            << entry("C2", "CN3", "CN1", "N2") << QStringList{"city|CN3|InfluenceID|C3"} << "CN1";
        QTest::newRow("target already the attacker's") << entry("C2", "CN3", "CN5", "N2") << QStringList() << "CN5";
        QTest::newRow("attacker without money on a player city")
            << entry("C3", "CN6", "CN1", "N4") << QStringList{"influence|C3|Money|0"} << "CN1";
        QTest::newRow("computer lottery lost") << entry("C3", "CN6", "CN3", "N4")
                                               << QStringList{"influence|C3|Money|0"} << "CN3";
    }
    void dropped()
    {
        QFETCH(QVariantMap, attack);
        QFETCH(QStringList, cells);
        QFETCH(QString, target);
        WarFixture f;
        f.setCells(cells);
        QVERIFY(f.loadModel());
        const QString before = owner(target);
        // The lottery row: a source on which the attacker (1 hero) loses to the defender (2).
        GameRandom::seed(seedFor(1, 2, false));
        ArrivedAttacks::resolve(attack);
        WarFixture::settle();
        QCOMPARE(owner(target), before);
        QCOMPARE(WarFixture::messageText(), QString());
        QCOMPARE(WarFixture::windowCount(), 0);
        QVERIFY(f.battles.isEmpty());
        QCOMPARE(f.map.calls, QStringList());
        QCOMPARE(GlobalConstant::getHero("N2").Credit(), 10.0);
    }

    // Captures without a battle: the leading hero gains 1 to 3 credit, the fallen-city notice
    // shows the flags it has, the city changes hands and a last city makes its owner surrender.
    void captureAtOnce_data()
    {
        QTest::addColumn<QVariantMap>("attack");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("defenderFlag");
        QTest::addColumn<QString>("surrender");
        QTest::newRow("computer takes a city without owner")
            << entry("C2", "CN3", "CN2", "N2") << QStringList() << false << QString();
        QTest::newRow("player attacks an empty treasury")
            << entry("C1", "CN1", "CN6", "N1") << QStringList{"influence|C3|Money|0"} << true
            << "showSurrenderWin 海岛部族 images/influenceflag/C3_button.png";
        QTest::newRow("computer attacks an undefended player city")
            << entry("C2", "CN5", "CN4", "N2") << QStringList{"army|A3|Position|CN1"} << true << QString();
        QTest::newRow("computer wins the lottery")
            << entry("C2", "CN3", "CN6", "N2") << QStringList() << true
            << "showSurrenderWin 海岛部族 images/influenceflag/C3_button.png";
    }
    void captureAtOnce()
    {
        QFETCH(QVariantMap, attack);
        QFETCH(QStringList, cells);
        QFETCH(bool, defenderFlag);
        QFETCH(QString, surrender);
        WarFixture f;
        f.setCells(shippedFlags() + cells);
        QVERIFY(f.loadModel());
        const QString heroId = attack.value("hero").toString();
        const double credit = GlobalConstant::getHero(heroId).Credit();
        const QString target = attack.value("target_city").toString();
        // The lottery row: a source on which the attacker (2 heroes) beats the defender (1);
        // the credit is the draw after the lottery's two.
        GameRandom::seed(seedFor(2, 1, true));
        ArrivedAttacks::resolve(attack);
        QCOMPARE(WarFixture::messageText(), QString()); // no question
        QCOMPARE(owner(target), owner(attack.value("from_city").toString()));
        const double gain = GlobalConstant::getHero(heroId).Credit() - credit;
        QVERIFY2(gain >= 1 && gain <= 3 && gain == std::floor(gain), qPrintable(QString::number(gain)));
        auto *notice = WarFixture::top<ShowBattleResultWin>();
        QVERIFY(notice);
        WarFixture::settle();
        QCOMPARE(notice->part("target_city")->property("text").toString(), GlobalConstant::getCity(target).Name());
        QCOMPARE(notice->part("result")->property("text").toString(), QString("被攻陷"));
        QCOMPARE(notice->part("attack_influence")->childItems().size(), 1);
        QCOMPARE(notice->part("target_influence")->childItems().size(), defenderFlag ? 1 : 0);
        const int changed = int(f.map.calls.indexOf("setCity2Influence " + target + " " + owner(target)));
        QVERIFY(changed >= 0);
        if (surrender.isEmpty()) {
            QCOMPARE(f.map.count("showSurrenderWin"), 0);
        } else {
            QCOMPARE(f.map.calls.indexOf(surrender), changed + 1);
            QVERIFY(!GlobalConstant::getInfluence("C3"));
        }
        QVERIFY(f.battles.isEmpty());
    }

    // A capture that takes an influence's last city: the surrender notice opens on top of the
    // fallen-city notice (the map opens it through the registry, as here).
    void lastCityOpensSurrenderOnTop()
    {
        struct NoticeMap : RecordingMainGame
        {
            void showSurrenderWin(const QString &name, const QString &flag) override
            {
                RecordingMainGame::showSurrenderWin(name, flag);
                WindowRegistry::open("ShowSurrenderWin", {name, flag});
            }
        };
        WarFixture f;
        f.setCells(shippedFlags() + QStringList{"influence|C3|Money|0"});
        QVERIFY(f.loadModel());
        WarRegistration::install();
        NoticeMap map;
        ArrivedAttacks::resolve(entry("C1", "CN1", "CN6", "N1"));
        WarFixture::settle();
        const QList<QQuickItem *> shown = GlobalConstant::winContainer->childItems();
        QCOMPARE(shown.size(), 2);
        QVERIFY(qobject_cast<ShowBattleResultWin *>(shown.at(0)));
        auto *surrender = qobject_cast<ShowSurrenderWin *>(shown.at(1));
        QVERIFY(surrender);
        QCOMPARE(surrender->part("influence")->property("text").toString(), QString("海岛部族退出战斗"));
        // The fallen-city notice closes by itself below; the surrender stays until tapped.
        WarFixture::settle(3000);
        QCOMPARE(WarFixture::windowCount(), 1);
        f.clickAt(QPointF(3, 3));
        QCOMPARE(WarFixture::windowCount(), 0);
    }

    // The player's attack: the question, then resupply when a fitting army lacks men, then the
    // battle with the enemy's best commander.
    void playerAttack_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<bool>("supplyAsked");
        QTest::addColumn<QString>("army");
        QTest::addColumn<double>("countAfter");
        const QStringList autoSupply = {"army|A1|Content|{\"army_special\":1,\"auto_supply\":1}"};
        const QStringList airArmy = autoSupply + QStringList{"army_group|AG5|InfluenceID|C1", "army_group|AG5|LeaderID|N1",
                                                             "army_group|AG5|ArmyMode|2", "army|A5|GroupID|AG5",
                                                             "army|A5|Position|CN1", "army|A5|ArmyStyle|AS1",
                                                             "army|A5|ArmyType|T6", "army|A5|ArmyCount|10",
                                                             "army|A5|isOut|0", "army|A5|Content|{\"auto_supply\":1}"};
        QTest::newRow("declined") << 0 << autoSupply << QVariantList{false} << false << "A1" << 600.0;
        // 10000 in the treasury buys floor(10000 / 3) men.
        QTest::newRow("accepted, resupplied") << 0 << autoSupply << QVariantList{true, true} << true << "A1" << 3933.0;
        QTest::newRow("accepted, no resupply") << 0 << autoSupply << QVariantList{true, false} << true << "A1" << 600.0;
        QTest::newRow("sea battle, only a land army lacks men") << 1 << autoSupply << QVariantList{true} << false << "A1" << 600.0;
        // Only the air army fits the sea battle: it is filled up to 500 men; the land army stays.
        QTest::newRow("sea battle, an air army lacks men")
            << 1 << airArmy << QVariantList{true, true} << true << "A5" << 500.0;
    }
    void playerAttack()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, cells);
        QFETCH(QVariantList, answers);
        QFETCH(bool, supplyAsked);
        QFETCH(QString, army);
        QFETCH(double, countAfter);
        WarFixture f;
        f.setCells(cells);
        QVERIFY(f.loadModel());
        ArrivedAttacks::resolve(entry("C1", "CN1", "CN3", "N1", mode));
        WarFixture::settle();
        QCOMPARE(WarFixture::messageText(), QString("是否向南港发起攻击？"));
        QVERIFY(f.answer(answers.at(0).toBool()));
        if (supplyAsked) {
            QCOMPARE(WarFixture::messageText(), ArrivedAttacks::TEXT_SUPPLY);
            QCOMPARE(WarFixture::messageSpeaker(), QString("岳澜"));
            QVERIFY(f.answer(answers.at(1).toBool()));
        }
        QCOMPARE(WarFixture::messageText(), QString());
        QCOMPARE(GlobalConstant::getArmy(army).ArmyCount(), countAfter);
        if (army != "A1")
            QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 600.0);
        QCOMPARE(owner("CN3"), QString("C2"));
        if (!answers.at(0).toBool()) {
            QVERIFY(f.battles.isEmpty());
            return;
        }
        QCOMPARE(f.battles.size(), 1);
        // The enemy's commander is C2's hero with the highest Control (N2 60 over N3 50).
        QCOMPARE(f.battles.first(), (QVariantList{"N1", "N2", mode, "CN1", "CN3", true}));
    }

    // Defending: the commanders of the city's armies, each once, in a pick list that only a
    // pick closes; the picked hero speaks the resupply question and leads the battle.
    void defenceWithCommanderPick()
    {
        WarFixture f;
        f.setCells({"hero|N6|FamilyName|赵", "hero|N6|Name|云", "hero|N6|InfluenceID|C1", "hero|N6|Control|70",
                    "army_group|AG4|InfluenceID|C1", "army_group|AG4|LeaderID|N6", "army_group|AG4|ArmyMode|0",
                    "army|A6|GroupID|AG4", "army|A6|Position|CN1", "army|A6|ArmyStyle|AS1", "army|A6|ArmyType|T3",
                    "army|A6|ArmyCount|18000", "army|A7|GroupID|AG1", "army|A7|Position|CN1",
                    "army|A7|ArmyStyle|AS1", "army|A7|ArmyType|T3", "army|A7|ArmyCount|18000"});
        QVERIFY(f.loadModel());
        ArrivedAttacks::resolve(entry("C2", "CN3", "CN1", "N2"));
        WarFixture::settle();
        QCOMPARE(WarFixture::messageText(), QString("是否防御南方王国的南港对北城的攻击？"));
        QVERIFY(f.answer(true));
        auto *pick = WarFixture::top<SelectItem2MapWin>();
        QVERIFY(pick);
        WarFixture::settle();
        QCOMPARE(pick->rowCount(), 2); // three armies, two commanders
        QVERIFY(!pick->isCloseEnabled());
        f.clickAt(QPointF(5, 5)); // the backdrop does not close it
        QCOMPARE(WarFixture::top<SelectItem2MapWin>(), pick);
        int zhao = -1;
        for (int i = 0; i < pick->items().size(); ++i) {
            if (pick->items().at(i).toMap().value("id") == "N6")
                zhao = i;
        }
        QVERIFY(zhao >= 0);
        f.click(pick->row(zhao));
        WarFixture::settle();
        QVERIFY(!WarFixture::top<SelectItem2MapWin>());
        QCOMPARE(WarFixture::messageText(), ArrivedAttacks::TEXT_SUPPLY); // A1 lacks men
        QCOMPARE(WarFixture::messageSpeaker(), QString("赵云"));
        QVERIFY(f.answer(false));
        QCOMPARE(f.battles.size(), 1);
        QCOMPARE(f.battles.first(), (QVariantList{"N6", "N2", 0, "CN1", "CN3", false}));
        QCOMPARE(owner("CN1"), QString("C1"));
    }

    // No army of the defended city has a commander: no pick list that could never close; the
    // influence's leader leads the defence.
    void defenceWithoutCommanders()
    {
        WarFixture f;
        QVERIFY(f.loadModel());
        ArrivedAttacks::resolve(entry("C2", "CN5", "CN4", "N2"));
        WarFixture::settle();
        QCOMPARE(WarFixture::messageText(), QString("是否防御南方王国的西城对东城的攻击？"));
        QVERIFY(f.answer(true));
        QVERIFY(!WarFixture::top<SelectItem2MapWin>());
        QCOMPARE(WarFixture::messageText(), ArrivedAttacks::TEXT_SUPPLY);
        QCOMPARE(WarFixture::messageSpeaker(), QString("岳澜"));
        QVERIFY(f.answer(false));
        QCOMPARE(f.battles.size(), 1);
        QCOMPARE(f.battles.first(), (QVariantList{"N1", "N2", 0, "CN4", "CN5", false}));
    }

    // Declining the defence: every army goes to the refuge of its mode (neighbours by line
    // first, fewest days first, then the nearest cities), or is dismissed without one.
    void retreat_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("navyTo");
        QTest::addColumn<QString>("airTo");
        const QStringList world = {
            "city|CN1|isAir|0", "city|CN1|isNavy|0",
            // The defended city holds a land, a navy and an air army of the player.
            "army_group|AGN|InfluenceID|C1", "army_group|AGN|LeaderID|N1", "army_group|AGN|ArmyMode|1",
            "army_group|AGA|InfluenceID|C1", "army_group|AGA|LeaderID|N1", "army_group|AGA|ArmyMode|2",
            "army|A8|GroupID|AGN", "army|A8|Position|CN4", "army|A8|ArmyStyle|AS2", "army|A8|ArmyCount|50",
            "army|A9|GroupID|AGA", "army|A9|Position|CN4", "army|A9|ArmyStyle|AS1", "army|A9|ArmyCount|50",
            // A port of the player's, near on the map.
            "city|CN7|Name|北港", "city|CN7|InfluenceID|C1", "city|CN7|LevelID|L1", "city|CN7|isLand|1",
            "city|CN7|isNavy|1", "city|CN7|isAir|0", "city|CN7|PositionX|450", "city|CN7|PositionY|150"};
        const QStringList portLine = {"base:traffic|L8|City1|CN7", "base:traffic|L8|City2|CN4",
                                      "base:traffic|L8|Type|1", "base:traffic|L8|Value|3"};
        const QStringList airField = {"city|CN8|Name|远机场", "city|CN8|InfluenceID|C1", "city|CN8|LevelID|L1",
                                      "city|CN8|isLand|0", "city|CN8|isNavy|0", "city|CN8|isAir|1",
                                      "city|CN8|PositionX|900", "city|CN8|PositionY|900"};
        QTest::newRow("port by line, airfield by distance") << world + portLine + airField << "CN7" << "CN8";
        QTest::newRow("no airfield: the air army is dismissed") << world + portLine << "CN7" << QString();
        QTest::newRow("port without a line, found by distance") << world + airField << "CN7" << "CN8";
    }
    void retreat()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, navyTo);
        QFETCH(QString, airTo);
        WarFixture f;
        f.setCells(cells);
        QVERIFY(f.loadModel());
        ArrivedAttacks::resolve(entry("C2", "CN5", "CN4", "N2"));
        WarFixture::settle();
        QVERIFY(f.answer(false));
        QCOMPARE(owner("CN4"), QString("C2"));
        QCOMPARE(GlobalConstant::getArmy("A3").Position(), QString("CN1")); // land, one day away
        QCOMPARE(GlobalConstant::getArmy("A8").Position(), navyTo);
        if (airTo.isEmpty())
            QVERIFY(!GlobalConstant::getArmy("A9"));
        else
            QCOMPARE(GlobalConstant::getArmy("A9").Position(), airTo);
        QCOMPARE(GlobalConstant::getHero("N2").Credit(), 10.0); // no credit in a retreat
        QVERIFY(WarFixture::top<ShowBattleResultWin>());
        QVERIFY(f.battles.isEmpty());
        QCOMPARE(WarFixture::messageText(), QString());
    }

    // The whole road of a player's attack: planned in the land window, walked one day and one
    // path point at a time, queued on arrival, asked about and fought.
    void plannedAttackArrivesAndIsFought()
    {
        WarFixture f;
        QVERIFY(f.loadModel());
        auto *win = new LandWarInformationWin(GlobalConstant::winContainer, "CN1", "CN5");
        WarFixture::settle();
        f.click(win->part("confirm"));
        WarFixture::settle();
        QVERIFY(f.closeAlert()); // "军队马上出发。"
        const QList<RowRecordPtr> orders = GlobalConstant::dataStoryInfo->getAction2Style("R2");
        QCOMPARE(orders.size(), 1);
        const QString id = Action(orders.first()).ActionID();
        const int days = Action(orders.first()).Days();
        QCOMPARE(days, 4); // CN1 -> CN4 -> two waypoints -> CN5
        for (int day = 1; day <= days; ++day) {
            QVERIFY(f.map.arrBattle.isEmpty());
            GlobalConstant::getAction(id).doAction();
        }
        QVERIFY(!GlobalConstant::getAction(id));
        QCOMPARE(f.map.arrBattle.size(), 1);
        ArrivedAttacks::resolve(f.map.arrBattle.takeFirst());
        WarFixture::settle();
        QCOMPARE(WarFixture::messageText(), QString("是否向西城发起攻击？"));
        QVERIFY(f.answer(true));
        QVERIFY(f.answer(false)); // A1 lacks men: no resupply
        QCOMPARE(f.battles.size(), 1);
        QCOMPARE(f.battles.first(), (QVariantList{"N1", "N2", 0, "CN1", "CN5", true}));
    }

    // Two computer influences: the attacker wins when its draw plus 0.1 x sqrt(heroes) beats
    // the defender's; 9 heroes against none win with a chance of 1 - 0.7^2 / 2.
    void lottery_data()
    {
        QTest::addColumn<int>("attackerHeroes");
        QTest::addColumn<int>("defenderHeroes");
        QTest::addColumn<double>("chance");
        QTest::newRow("9 against 0") << 9 << 0 << 0.755;
        QTest::newRow("0 against 9") << 0 << 9 << 0.245;
        QTest::newRow("equal") << 4 << 4 << 0.5;
        QTest::newRow("none on either side") << 0 << 0 << 0.5;
    }
    void lottery()
    {
        QFETCH(int, attackerHeroes);
        QFETCH(int, defenderHeroes);
        QFETCH(double, chance);
        GameRandom::seed(2024);
        const int n = 40000;
        int wins = 0;
        for (int i = 0; i < n; ++i)
            wins += ArrivedAttacks::isAttackerLucky(attackerHeroes, defenderHeroes) ? 1 : 0;
        QVERIFY2(std::fabs(double(wins) / n - chance) < 0.01, qPrintable(QString::number(double(wins) / n)));
    }
};

QTEST_MAIN(tst_ArrivedAttacks)
#include "tst_ArrivedAttacks.moc"
