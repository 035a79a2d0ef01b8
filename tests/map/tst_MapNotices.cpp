/*
 * Opens the map's notice windows on a WarFixture stage and checks their texts, flags, timers and
 * closing, and loads the skins of these and the attack windows to look up named parts. Most cases
 * are data driven: a _data function fills rows and the test of the same name runs once per row.
 * Windows come from WindowRegistry by name and argument list, or straight from a constructor under
 * GlobalConstant::winContainer. Skins and flag pictures turn up only after WarFixture::settle,
 * which also moves the time forward, so each check must follow the right number of settle calls.
 */
#include "AppPaths.h"
#include "AttackInformation.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "ModelRegistration.h"
#include "Movie.h"
#include "ShowBattleResultWin.h"
#include "ShowMoney2ArmyWin.h"
#include "ShowSurrenderWin.h"
#include "SkinFactory.h"
#include "WarFixture.h"
#include "WarRegistration.h"
#include "WindowRegistry.h"

#include "TestEnvironment.h"

#include <QtTest>

// The notices of the day loop (fallen city, surrender, army pay) and the parts every skin of
// the map's attack windows must have.
class tst_MapNotices : public QObject
{
    Q_OBJECT
private:
    // Gives "<missing>" for a null window or an absent part, so a failed compare tells a lost part
    // from a wrong text. A part without a text property reads as an empty string.
    static QString textOf(GameWin *w, const QString &part)
    {
        QQuickItem *p = w ? w->part(part) : nullptr;
        return p ? p->property("text").toString() : QStringLiteral("<missing>");
    }

private slots:
    // Qt Test runs this once before the first test, so the types, models and windows are
    // registered before a skin is loaded or a window is opened by name.
    void initTestCase()
    {
        DisplayTypes::registerTypes();
        ModelRegistration::install();
        WarRegistration::install();
    }

    void shippedSkinsHaveTheirParts_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QStringList>("parts");
        QStringList pay = {"total", "unpaid_total", "cities", "description"};
        // Each type code adds four part names, and OTHER adds the same four for the last row: S1
        // gives nameS1, armyS1, moneyS1 and unpaidS1.
        for (const QString &c : ShowMoney2ArmyWin::TYPE_CODES + QStringList{ShowMoney2ArmyWin::OTHER})
            pay << "name" + c << "army" + c << "money" + c << "unpaid" + c;
        // The parts that the land and sea planning skins share; their rows below add only the unit
        // fields that differ.
        const QStringList war = {"battle_type", "flag", "city_name", "reinforce_days", "bomber", "fighter",
                                 "hero_icon", "hero_name", "skill1", "skill2", "skill3", "skill4", "skill5",
                                 "select_hero", "cancel", "confirm"};
        QTest::newRow("showbattleresult") << "showbattleresult"
                                          << QStringList{"target_city", "result", "attack_influence", "target_influence"};
        QTest::newRow("showsurrender") << "showsurrender" << QStringList{"title", "influence", "flag"};
        QTest::newRow("showmoney2army") << "showmoney2army" << pay;
        QTest::newRow("landwarinfo") << "landwarinfo"
                                     << war + QStringList{"soldier1", "cannon1", "tank1", "amor1", "soldier2",
                                                          "cannon2", "tank2", "amor2"};
        QTest::newRow("navywarinfo") << "navywarinfo"
                                     << war + QStringList{"ship1", "ship2", "ship3", "ship4", "ship5",
                                                          "reinforce_ship1", "reinforce_ship2", "reinforce_ship3",
                                                          "reinforce_ship4", "reinforce_ship5"};
        QTest::newRow("attackinfo") << "attackinfo" << QStringList{"content", "flag", "set_position", "close"};
    }
    void shippedSkinsHaveTheirParts()
    {
        QFETCH(QString, skin);
        QFETCH(QStringList, parts);
        WarFixture f;
        const QString path = GlobalConstant::getFilePath2("swfs/win/" + skin + ".qml");
        QVERIFY2(!path.isEmpty(), qPrintable(skin));
        // The container owns the holder as its QObject parent, so the skin goes with it and needs
        // no delete here.
        auto *holder = new QQuickItem(GlobalConstant::winContainer);
        QQuickItem *root = SkinFactory::create(path, holder);
        QVERIFY(root);
        // A QML item that sets no size is 0 by 0, so this catches a skin whose root forgot its
        // dimensions.
        QVERIFY(root->width() > 0 && root->height() > 0);
        for (const QString &p : parts)
            QVERIFY2(DisplayTree::find(root, p), qPrintable(skin + ": " + p));
        for (const QString &m : {QStringLiteral("bomber"), QStringLiteral("fighter")}) {
            // Only the two planning skins list these parts; for the other rows the loop checks
            // nothing.
            if (parts.contains(m)) {
                auto *movie = qobject_cast<Movie *>(DisplayTree::find(root, m));
                QVERIFY(movie);
                QCOMPARE(movie->totalFrames(), 2);
            }
        }
    }

    // Left alone the fallen-city notice closes 3000 ms after its skin arrived; tapped earlier
    // it closes at once and nothing happens at the 3000 ms mark.
    void fallenCityNoticeCloses_data()
    {
        QTest::addColumn<int>("tapAfter"); // -1: never tapped
        QTest::newRow("left alone") << -1;
        QTest::newRow("tapped after a second") << 1000;
    }
    void fallenCityNoticeCloses()
    {
        QFETCH(int, tapAfter);
        WarFixture f;
        QVERIFY(f.loadShipped());
        // The arguments are the attacker's flag, the defender's flag and the city name. The empty
        // second one stands for a city nobody defended.
        auto *w = qobject_cast<ShowBattleResultWin *>(WindowRegistry::open(
            "ShowBattleResultWin", {"images/influenceflag/C1_button.png", "", "碧浦"}));
        QVERIFY(w);
        // Settling by 0 ms lets pending loads finish without using up the close delay. The skin is
        // expected after this round, the flag picture inside it only after the next one.
        WarFixture::settle(0);
        QVERIFY(w->skin());
        QCOMPARE(textOf(w, "target_city"), QString("碧浦"));
        QCOMPARE(textOf(w, "result"), QString("被攻陷"));
        WarFixture::settle(0);
        QCOMPARE(w->part("attack_influence")->childItems().size(), 1);
        QCOMPARE(w->part("target_influence")->childItems().size(), 0); // no defender: no flag
        QVERIFY(w->isCloseTimerRunning());
        if (tapAfter < 0) {
            // 2990 ms leaves the notice open and 10 more reach exactly 3000, so a timer that is
            // too short fails the first count and one that is too long fails the second.
            WarFixture::settle(2990);
            QCOMPARE(WarFixture::windowCount(), 1);
            WarFixture::settle(10);
            QCOMPARE(WarFixture::windowCount(), 0);
            return;
        }
        WarFixture::settle(tapAfter);
        // Closing may delete the window, so w must not be used after the tap. The QPointer turns
        // null in that case and can still be asked.
        const QPointer<ShowBattleResultWin> guard(w);
        f.clickAt(QPointF(3, 3)); // the backdrop
        QCOMPARE(WarFixture::windowCount(), 0);
        // With the 1000 ms before the tap this reaches 4000 ms, well past the moment the timer
        // would have fired.
        WarFixture::settle(3000);
        QCOMPARE(WarFixture::windowCount(), 0);
        QVERIFY(!guard || !guard->isCloseTimerRunning());
    }

    // Flags with frames stop at frame 2 (attacker) and frame 1 (defender), fitted into the box.
    void flagMoviesStopAtTheirFrames()
    {
        WarFixture f;
        // Model movies stand in for flag pictures because they have several frames. The container
        // owns the window, and top() finds it again below.
        new ShowBattleResultWin(GlobalConstant::winContainer, "swfs/model/TigerTank.qml", "swfs/model/S7.qml", "碧浦");
        WarFixture::settle(0);
        WarFixture::settle(0);
        auto *w = WarFixture::top<ShowBattleResultWin>();
        QVERIFY(w);
        // value(0) yields null on an empty list and qobject_cast passes null on, so a flag that
        // did not load fails the QVERIFY below and does not crash.
        auto *attack = qobject_cast<Movie *>(w->part("attack_influence")->childItems().value(0));
        auto *defense = qobject_cast<Movie *>(w->part("target_influence")->childItems().value(0));
        QVERIFY(attack && defense);
        QCOMPARE(attack->currentFrame(), 2);
        QCOMPARE(defense->currentFrame(), 1);
        const QSizeF shown = DisplayTree::displayedSize(attack);
        // Only the longer side has to match the box, as the movie need not be square; rounding
        // absorbs the fraction left by scaling.
        QCOMPARE(qRound(std::max(shown.width(), shown.height())), int(ShowBattleResultWin::FLAG_SIZE));
    }

    // A notice whose skin is missing shows only its backdrop, which still closes it; the
    // fallen-city notice then never closes by itself.
    void missingSkinLeavesBackdrop()
    {
        WarFixture f;
        QTemporaryDir empty;
        // The directory must be switched before the window is built, otherwise the shipped skin
        // would be found.
        AppPaths::setAppDir(empty.path());
        new ShowBattleResultWin(GlobalConstant::winContainer, "", "", "碧浦");
        WarFixture::settle(5000);
        auto *w = WarFixture::top<ShowBattleResultWin>();
        QVERIFY(w && w->isSkinMissing());
        QVERIFY(!w->isCloseTimerRunning());
        // With no skin in the way, a point well inside the stage hits the backdrop too, not just
        // the corner used by the other tests.
        f.clickAt(QPointF(400, 400));
        QCOMPARE(WarFixture::windowCount(), 0);
        AppPaths::setAppDir(TestEnvironment::appDir());
    }

    // The title is a fixed sentence, while the influence line is the first argument followed by a
    // fixed ending. Unlike the fallen-city notice this one waits for a tap.
    void surrenderNotice()
    {
        WarFixture f;
        QVERIFY(f.loadShipped());
        auto *w = qobject_cast<ShowSurrenderWin *>(
            WindowRegistry::open("ShowSurrenderWin", {"北岚联邦", "images/influenceflag/C1_button.png"}));
        QVERIFY(w);
        WarFixture::settle(0);
        WarFixture::settle(0);
        QCOMPARE(textOf(w, "title"), QString("最后一个城市被攻陷"));
        QCOMPARE(textOf(w, "influence"), QString("北岚联邦退出战斗"));
        QCOMPARE(w->part("flag")->childItems().size(), 1);
        WarFixture::settle(10000); // no close timer
        QCOMPARE(WarFixture::windowCount(), 1);
        f.clickAt(QPointF(3, 3));
        QCOMPARE(WarFixture::windowCount(), 0);
    }

    // Each row checks only the parts it lists, so a row can stay short and name just the figures
    // it is about.
    void payNotice_data()
    {
        QTest::addColumn<QVariantMap>("report");
        QTest::addColumn<QStringList>("expected"); // part=text
        // Builds a full report entry whose net money is paid minus unpaid: entry(1, 0, 90, 1) has
        // money -90.
        auto entry = [](double count, double paid, double unpaid, double unpaidCount, double cities = 0) {
            return QVariantMap{{"count", count}, {"money", paid - unpaid}, {"paid", paid}, {"unpaid", unpaid},
                               {"unpaid_count", unpaidCount}, {"cities", cities}};
        };
        // The total counts paid money only: 150 + 0 + 40 = 190. The 90 owed to S3 is not
        // subtracted but shown apart, with its one army.
        const QVariantMap worked{{"S1", entry(3, 150, 0, 0)}, {"S3", entry(1, 0, 90, 1)}, {"S12", entry(2, 40, 0, 0)}};
        QTest::newRow("paid and unpaid, bombers too")
            << worked
            << QStringList{"armyS1=3", "moneyS1=150", "unpaidS1=", "armyS3=1", "moneyS3=0", "unpaidS3=90", "armyS12=2",
                           "moneyS12=40", "armyS2=0", "total=190", "unpaid_total=欠饷 90（1支部队减员）", "cities="};
        // A report kept in an older save has only the net figure.
        const QVariantMap older{{"S1", QVariantMap{{"count", 3}, {"money", 150}}}, {"S3", QVariantMap{{"count", 1}, {"money", -90}}}};
        // The sign of the net figure decides its column: 150 counts as paid, -90 as 90 unpaid, and
        // the total stays 150, not 60.
        QTest::newRow("an older report") << older << QStringList{"moneyS1=150", "unpaidS3=90", "total=150"};
        QVariantMap other = worked;
        // The empty code matches no row of its own, so its 5 lands in Other and still counts: 190
        // + 5 = 195.
        other.insert("", entry(1, 5, 0, 0));
        QTest::newRow("codes without a row go to the last row")
            << other << QStringList{"armyOther=1", "moneyOther=5", "total=195"};
        QTest::newRow("no armies") << QVariantMap() << QStringList{"armyS1=0", "moneyS14=0", "total=0", "unpaid_total="};
        // 万 is ten thousand, so 85374 shows as 8.5万 and 118000 as 11.8万. The total is made from
        // the exact sum 203374, which gives 20.3万.
        QTest::newRow("one unit for the money column")
            << QVariantMap{{"S1", entry(10, 85374, 0, 0)}, {"S2", entry(4, 118000, 0, 0)}}
            << QStringList{"moneyS1=8.5万", "moneyS2=11.8万", "total=20.3万"};
        // The 400 from the cities is only mentioned in the note; the money column keeps the paid
        // 1200, neither raised nor lowered by it.
        QTest::newRow("the city treasuries made up the rest")
            << QVariantMap{{"S5", entry(2, 1200, 0, 0, 400)}} << QStringList{"moneyS5=1,200", "cities=国库不足，其中 400 由城市金库补足。"};
    }
    void payNotice()
    {
        QFETCH(QVariantMap, report);
        QFETCH(QStringList, expected);
        WarFixture f;
        auto *w = qobject_cast<ShowMoney2ArmyWin *>(WindowRegistry::open("ShowMoney2ArmyWin", {report}));
        QVERIFY(w);
        WarFixture::settle();
        for (const QString &e : expected) {
            // split keeps empty pieces, so "unpaidS1=" gives an empty second piece and checks that
            // the field is blank. An expected text must not contain another equals sign.
            const QStringList kv = e.split('=');
            QCOMPARE(textOf(w, kv[0]), kv[1]);
        }
        // an army type with unpaid armies shows its name in red, one paid in full does not
        for (const QString &code : ShowMoney2ArmyWin::TYPE_CODES) {
            const bool short_ = ShowMoney2ArmyWin::rowsOf(report).value(code).unpaid > 0;
            // Comparing two booleans checks both directions: red without unpaid armies fails just
            // as a missing red does.
            QCOMPARE(w->part("name" + code)->property("color").value<QColor>() == QColor("#e07a6a"), short_);
        }
    }

    void payNoticeExplainsThePay()
    {
        WarFixture f;
        new ShowMoney2ArmyWin(GlobalConstant::winContainer, {});
        WarFixture::settle();
        auto *w = WarFixture::top<ShowMoney2ArmyWin>();
        f.click(w->part("description"));
        WarFixture::settle();
        QCOMPARE(WarFixture::messageText(), ShowMoney2ArmyWin::DESCRIPTION);
        QCOMPARE(WarFixture::windowCount(), 1); // the notice stays under the message
        // The message lies over the notice, so it is closed first and the following tap is left
        // for the notice's own backdrop.
        QVERIFY(f.closeAlert());
        f.clickAt(QPointF(3, 3));
        QCOMPARE(WarFixture::windowCount(), 0);
    }

    // The window registry builds each window of the area from the arguments in their order.
    void registryOpensEachWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("text");
        // Each row reads back a text that depends on the arguments or on the window kind. Here the
        // two flags are empty, so the city name must come from the third place.
        QTest::newRow("fallen city") << "ShowBattleResultWin" << QVariantList{"", "", "霜屿"} << "target_city" << "霜屿";
        QTest::newRow("surrender") << "ShowSurrenderWin" << QVariantList{"北岚联邦", ""} << "influence"
                                   << "北岚联邦退出战斗";
        QTest::newRow("pay") << "ShowMoney2ArmyWin"
                             << QVariantList{QVariantMap{{"S2", QVariantMap{{"count", 4}, {"money", 7}}}}} << "armyS2"
                             << "4";
        // Both planning windows get the same two arguments, so only the battle_type text shows
        // that the right one was built.
        QTest::newRow("land planning") << "LandWarInformationWin" << QVariantList{"CN1", "CN2"} << "battle_type"
                                       << "陆战";
        QTest::newRow("sea planning") << "NavyWarInformationWin" << QVariantList{"CN1", "CN2"} << "battle_type"
                                      << "海战";
    }
    void registryOpensEachWindow()
    {
        QFETCH(QString, name);
        QFETCH(QVariantList, args);
        QFETCH(QString, part);
        QFETCH(QString, text);
        WarFixture f;
        QVERIFY(f.loadShipped());
        // Asked before opening, so a name that was never registered fails here and not as a null
        // window further down.
        QVERIFY(WindowRegistry::isInstalled(name));
        auto *w = qobject_cast<GameWin *>(WindowRegistry::open(name, args));
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->parentItem(), GlobalConstant::winContainer.data());
        WarFixture::settle();
        QCOMPARE(textOf(w, part), text);
    }

    // Every notice fits the stage in both orientations (pictures for a look by eye).
    void screenshots_data()
    {
        TestEnvironment::addOrientations();
    }
    void screenshots()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        // The row's name goes into the picture's file name, so the orientations do not overwrite
        // each other.
        const QString tag = QTest::currentDataTag();
        WarFixture f(w, h);
        QVERIFY(f.loadShipped());
        // Covers the three looks of a pay row at once: paid with help from the cities, wholly
        // unpaid, and plainly paid.
        const QVariantMap report{
            {"S1", QVariantMap{{"count", 12}, {"money", 45200}, {"paid", 45200}, {"unpaid", 0}, {"cities", 12000}}},
            {"S3", QVariantMap{{"count", 3}, {"money", -9000}, {"paid", 0}, {"unpaid", 9000}, {"unpaid_count", 3}}},
            {"S12", QVariantMap{{"count", 2}, {"money", 18000}, {"paid", 18000}, {"unpaid", 0}}}};
        const QList<QPair<QString, WindowRegistry::Args>> notices = {
            {"ShowBattleResultWin",
             {"images/influenceflag/C2_button.png", "images/influenceflag/C1_button.png", "碧浦"}},
            {"ShowSurrenderWin", {"北岚联邦", "images/influenceflag/C1_button.png"}},
            {"ShowMoney2ArmyWin", {report}}};
        for (const auto &n : notices) {
            auto *win = qobject_cast<GameWin *>(WindowRegistry::open(n.first, n.second));
            QVERIFY(win);
            WarFixture::settle(0);
            WarFixture::settle(0);
            // The bounds are taken in the container's coordinates, to compare with the stage size.
            // One pixel of slack is allowed at the right and bottom for rounding, none at the left
            // and top.
            const QRectF r = DisplayTree::bounds(win->holder(), GlobalConstant::winContainer);
            QVERIFY2(r.left() >= 0 && r.top() >= 0 && r.right() <= w + 1 && r.bottom() <= h + 1,
                     qPrintable(n.first));
            f.grab(n.first + "_" + tag + ".png");
            // Each notice is disposed of before the next opens, so that a picture shows one notice
            // alone.
            win->Dispose();
            WarFixture::settle();
        }
    }
};

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included after the class
// definition or the program would not link.
QTEST_MAIN(tst_MapNotices)
#include "tst_MapNotices.moc"
