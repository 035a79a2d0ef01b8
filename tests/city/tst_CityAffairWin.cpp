#include "ArmyStylePick.h"
#include "City.h"
#include "CityAffair2Win.h"
#include "CityAffairWin.h"
#include "CityGame.h"
#include "CityRegistration.h"
#include "CityArmyWin.h"
#include "EvaluatorTechnologyWin.h"
#include "InfluenceActionWin.h"
#include "InfluenceCityWin.h"
#include "InfluenceTechnologyWin.h"
#include "InfluenceDetailsWin.h"
#include "ShowNearCityWin.h"
#include "Clock.h"
#include "ConfirmWin.h"
#include "AlertWin.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "ModelFixture.h"
#include "Movie.h"
#include "RecordingMainGame.h"
#include "ShellFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"
#include "util/NumberText.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cmath>

// The two city windows on the small running game (C1 is the player's; CN1 and CN4 are its
// cities, CN3 is C2's), driven by mouse clicks on the stage.
class tst_CityAffairWin : public QObject
{
    Q_OBJECT
private:
    using Game = CityGame;
    // Gives -1 for null or for an item that is not a Movie, so a missing clip fails the comparison
    // with a frame number instead of crashing the test.
    static int frame(QQuickItem *clip)
    {
        auto *m = qobject_cast<Movie *>(clip);
        return m ? m->currentFrame() : -1;
    }

private slots:
    void skinsHaveTheirParts_data()
    {
        // The skin path also decides which window the test opens, so each row tests the window
        // belonging to that skin.
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("frames"); // part:count
        QTest::newRow("cityaffair") << CityAffairWin::URL_SWF_PATH
                                    << QStringList{"flag", "city_name", "level", "set_level", "people", "tax", "money",
                                                   "property", "army_action", "army_action.army_count", "auto_tax",
                                                   "set_tax", "add_army", "set_commander", "move_army", "nearcity",
                                                   "select_flag"}
                                    << QStringList{"level:7", "set_level:2", "auto_tax:2"};
        QTest::newRow("cityaffair2") << CityAffair2Win::URL_SWF_PATH
                                     << QStringList{"city_name", "set_level", "people", "tax", "property", "money", "city",
                                                    "hero", "technology", "armystyle", "nearcity", "influence",
                                                    "hero_details", "armystyle_details"}
                                     << QStringList{"set_level:2"};
    }
    void skinsHaveTheirParts()
    {
        QFETCH(QString, skin);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, frames);
        Game g;
        QVERIFY(g.load());
        // Both branches are cast to GameWin because the conditional operator needs one common
        // type. CN1 is the player's city and CN3 a foreign one, as each window expects.
        auto *w = skin == CityAffairWin::URL_SWF_PATH ? static_cast<GameWin *>(g.open<CityAffairWin>("CN1"))
                                                      : static_cast<GameWin *>(g.open<CityAffair2Win>("CN3"));
        QVERIFY(w && w->skin());
        for (const QString &p : parts)
            QVERIFY2(w->part(p), qPrintable(skin + " lacks " + p));
        // An entry such as "level:7" is split at the colon: the part "level" must be a Movie with
        // 7 frames in total.
        for (const QString &f : frames) {
            auto *m = qobject_cast<Movie *>(w->part(f.section(':', 0, 0)));
            QVERIFY2(m, qPrintable(f));
            QCOMPARE(m->totalFrames(), f.section(':', 1).toInt());
        }
    }

    void figuresOfThePlayersCity()
    {
        Game g;
        QVERIFY(g.load());
        const City cn1 = GlobalConstant::getCity("CN1");
        // setCityMoney() adds its argument, so the difference brings the city's treasury to
        // 1234.9. The label cuts off the fraction and must show 1,234.
        cn1.setCityMoney(1234.9 - cn1.getCityMoney());
        auto *w = g.open<CityAffairWin>("CN1");
        auto text = [w](const char *p) { return DisplayTree::part(w->skin(), p)->property("text").toString(); };
        QCOMPARE(text("city_name"), cn1.Name());
        QCOMPARE(text("people"), NumberText::amount(std::trunc(cn1.People())));
        QCOMPARE(text("money"), QString("1,234"));
        QCOMPARE(text("army_action.army_count"), QString::number(cn1.getCityArmy().size()));
        QCOMPARE(text("property"), QString("%1·%2·%3").arg(cn1.NongYe()).arg(cn1.GongYe()).arg(cn1.ShangYe()));
        // L3 is level value 1: the badge shows frame 1; the upgrade is offered.
        QCOMPARE(cn1.LevelID(), QString("L3"));
        // The badge's frame follows the level's value, so L4 shows frame 2 in the upgrade test.
        QCOMPARE(frame(w->part("level")), 1);
        QCOMPARE(w->part("level")->opacity(), 1.0);
        // Frame 2 of this button offers the upgrade; frame 1, seen in a foreign city, does not.
        QCOMPARE(frame(w->part("set_level")), 2);

        // CN4 is at L1: no badge.
        auto *w4 = g.open<CityAffairWin>("CN4");
        // The badge is hidden through its opacity; the part itself is still there.
        QCOMPARE(w4->part("level")->opacity(), 0.0);
    }

    void aForeignCityInTheAffairsWindowOffersNothing()
    {
        Game g;
        QVERIFY(g.load());
        // QPointer turns null if a click gets the window deleted, which the checks after the
        // clicks rely on.
        QPointer<CityAffairWin> w = g.open<CityAffairWin>("CN3");
        // A foreign garrison is not given away: a star takes the place of the number.
        QCOMPARE(w->part("army_action.army_count")->property("text").toString(), QString("*"));
        QCOMPARE(frame(w->part("set_level")), 1);
        // Frame 2 is the switch in its off position.
        QCOMPARE(frame(w->part("auto_tax")), 2);
        const double before = GlobalConstant::getCity("CN3").getCityMoney();
        g.click(w->part("set_tax"));
        QVERIFY(w); // a click on the panel never closes the window
        g.click(w->part("add_army"));
        QVERIFY(w);
        // Neither click may lead to a question or an alert, and the city's money must stay as it
        // was.
        QVERIFY(!ShellFixture::shownMessage());
        QCOMPARE(GlobalConstant::getCity("CN3").getCityMoney(), before);
        g.click(w->part("nearcity"));
        // Looking at the neighbouring cities is still allowed, so this is the only window request
        // recorded.
        QCOMPARE(g.opened, QStringList{"ShowNearCityWin(CN3)"});
    }

    void treasuryTransfer_data()
    {
        // Two starting amounts and the player's answer, followed by the first message and both
        // treasuries afterwards.
        QTest::addColumn<double>("cityMoney");
        QTest::addColumn<double>("influenceMoney");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("cityAfter");
        QTest::addColumn<double>("influenceAfter");
        // An empty city treasury brings an alert instead of a question, so the answer given does
        // not matter.
        QTest::newRow("empty treasury") << 0.0 << 500.0 << true << "城市金库尚无金钱可转入势力金库。" << 0.0 << 500.0;
        QTest::newRow("declined") << 300.0 << 500.0 << false << "是否将城市金库【300】全部转入势力金库？" << 300.0 << 500.0;
        // The question shows 300.4 cut to 300, but the whole amount moves: 500 + 300.4 = 800.4,
        // which the influence's treasury rounds up to 801.
        QTest::newRow("a fraction rounds the treasury up")
            << 300.4 << 500.0 << true << "是否将城市金库【300】全部转入势力金库？" << 0.0 << 801.0;
        // What does not fit under the cap stays in the city, and the player is told.
        QTest::newRow("treasury nearly full") << 1000.0 << 99999999500.0 << true << "是否将城市金库【1,000】全部转入势力金库？"
                                              << 501.0 << 99999999999.0;
        // The cap is 99999999999. The row above starts 499 below it, so 499 of the 1,000 move and
        // 501 stay; here there is no room and nothing moves.
        QTest::newRow("treasury full") << 1000.0 << 99999999999.0 << true << "是否将城市金库【1,000】全部转入势力金库？"
                                       << 1000.0 << 99999999999.0;
    }
    void treasuryTransfer()
    {
        QFETCH(double, cityMoney);
        QFETCH(double, influenceMoney);
        QFETCH(bool, yes);
        QFETCH(QString, message);
        QFETCH(double, cityAfter);
        QFETCH(double, influenceAfter);
        Game g;
        QVERIFY(g.load());
        const City cn1 = GlobalConstant::getCity("CN1");
        // Both setters add to the present amount, so each gets the difference between the wanted
        // value and the current one.
        cn1.setCityMoney(cityMoney - cn1.getCityMoney());
        const Influence c1 = GlobalConstant::getInfluence("C1");
        c1.setMoney(influenceMoney - c1.Money());
        RecordingMainGame map;
        auto *w = g.open<CityAffairWin>("CN1");
        g.click(w->part("set_tax"));
        // Takes the first message, whether question or alert. When the influence's treasury cannot
        // hold everything, a second message follows and is taken below.
        QCOMPARE(g.answer(yes), message);
        // At the cap nothing was moved, and the second message says so. When only part fits, it
        // names the amount moved: 1,000 - 501 = 499.
        if (influenceMoney >= 99999999999.0)
            QCOMPARE(g.answer(), QString("势力金库已满，无法转入。"));
        else if (cityAfter > 0 && yes)
            QCOMPARE(g.answer(), "势力金库已满，已转入【" + NumberText::amount(std::trunc(cityMoney - cityAfter)) + "】，其余留在城市金库。");
        QCOMPARE(cn1.getCityMoney(), cityAfter);
        QCOMPARE(c1.Money(), influenceAfter);
        // The map's money display is refreshed only if money really moved, which takes a yes, a
        // filled city treasury and room under the cap.
        QCOMPARE(map.count("refreshInfluenceMoney") > 0, yes && cityMoney > 0 && influenceMoney < 99999999999.0);
        // The open window must redraw its own figure without being opened again.
        QCOMPARE(w->part("money")->property("text").toString(), NumberText::amount(std::trunc(cityAfter)));
    }

    void upgrade_data()
    {
        // The result is the text expected after the question has been confirmed. For the highest
        // level it is the end of an alert that comes instead of the question.
        QTest::addColumn<QString>("level");
        QTest::addColumn<double>("people");
        QTest::addColumn<double>("money");
        QTest::addColumn<QString>("result"); // "" = success
        // People and money are both too low here, so the message shows which of the two is tested
        // first.
        QTest::newRow("people short before money") << "L3" << 1.0 << 0.0 << "人口不足。";
        QTest::newRow("money short") << "L3" << 1e9 << 0.0 << "金钱不足。";
        QTest::newRow("success") << "L3" << 1e9 << 1e10 << "";
        QTest::newRow("highest") << "L9" << 1e9 << 1e11 << "已经是最高级了。";
        // No level has this id, so its requirements cannot be found and the upgrade must stop with
        // the data message.
        QTest::newRow("a level without its row") << "LX" << 1e9 << 1e10 << "数据异常。";
    }
    void upgrade()
    {
        QFETCH(QString, level);
        QFETCH(double, people);
        QFETCH(double, money);
        QFETCH(QString, result);
        Game g;
        QVERIFY(g.load());
        const City cn1 = GlobalConstant::getCity("CN1");
        cn1.setLevelID(level);
        // setPeople() takes the new number itself, while setMoney() below takes a difference.
        cn1.setPeople(people);
        const Influence c1 = GlobalConstant::getInfluence("C1");
        c1.setMoney(money - c1.Money());
        // Read before the click because the price belongs to the present level and would be a
        // different one after the upgrade.
        const double cost = cn1.getMoney2UpgradeLevel();
        auto *w = g.open<CityAffairWin>("CN1");
        g.click(w->part("set_level"));
        // At the highest level there is nothing to confirm: one alert, beginning with the city's
        // name, ends the case.
        if (level == "L9") {
            QCOMPARE(g.answer(), cn1.Name() + result);
            return;
        }
        // The question states the requirements and comes before they are tested, so a refusal
        // appears only after a yes.
        QVERIFY(g.answer(true).startsWith("升级需要人口"));
        if (!result.isEmpty()) {
            QCOMPARE(g.answer(), result);
            // A refused upgrade leaves the level as it was.
            QCOMPARE(cn1.LevelID(), level);
            return;
        }
        QCOMPARE(cn1.LevelID(), QString("L4"));
        // The treasury is rounded up after paying, so the expected value is rounded in the same
        // way.
        QCOMPARE(c1.Money(), std::ceil(money - cost));
        QCOMPARE(cn1.People(), people); // compared, never spent
        QCOMPARE(frame(w->part("level")), 2);
        // The new level has to be part of the saved game and not only of the running one.
        QVERIFY(g.model.saveAndReload());
        QCOMPARE(GlobalConstant::getCity("CN1").LevelID(), QString("L4"));
    }

    void autoTaxSwitchAndSave()
    {
        Game g;
        QVERIFY(g.load());
        const City cn1 = GlobalConstant::getCity("CN1");
        // Extra content 2 holds the automatic tax switch. The stored 2 shows as on, the first
        // click makes it 0, and the second makes it 1 rather than 2 again.
        cn1.addExtraContent(2, 2); // a stored 2 counts as on
        auto *w = g.open<CityAffairWin>("CN1");
        QCOMPARE(frame(w->part("auto_tax")), 1);
        g.click(w->part("auto_tax"));
        QCOMPARE(cn1.getExtraContent(2).toInt(), 0);
        QCOMPARE(frame(w->part("auto_tax")), 2);
        g.click(w->part("auto_tax"));
        QCOMPARE(cn1.getExtraContent(2).toInt(), 1);
        QVERIFY(g.model.saveAndReload());
        // Fetched by id after the reload, so the value compared is the one that was saved.
        QCOMPARE(GlobalConstant::getCity("CN1").getExtraContent(2).toInt(), 1);
    }

    void attackAndTheOtherWindows()
    {
        Game g;
        QVERIFY(g.load());
        RecordingMainGame map;
        auto *w = g.open<CityAffairWin>("CN1");
        // Whether CN1 borders an enemy depends on the story's data, so the test asks the model and
        // accepts the outcome that fits.
        const bool front = GlobalConstant::getCity("CN1").isBattleCity();
        g.click(w->part("army_action"));
        // A front city hands the choice of target to the map, which records the call; any other
        // city only gets the alert.
        if (front)
            QCOMPARE(map.count("resetBattleTarget CN1"), 1);
        else
            QCOMPARE(g.answer(), QString("本城不为前线城市，暂无可攻击的敌方城市。"));
        for (const char *b : {"add_army", "set_commander", "move_army", "nearcity", "select_flag"})
            g.click(w->part(b));
        // The list follows the order of the clicks. The flag passes the owner's id, C1, while the
        // other four pass the city's id.
        QCOMPARE(g.opened, (QStringList{"CityArmyWin(CN1)", "ArmyGroupWin(CN1)", "MoveArmyWin(CN1)",
                                        "ShowNearCityWin(CN1)", "InfluenceDetailsWin(C1)"}));
        // Without a map there is no target pick.
        GlobalConstant::myMainGame = nullptr;
        // Without a map even a front city gets this alert, so the result no longer depends on the
        // story.
        g.click(w->part("army_action"));
        QCOMPARE(g.answer(), QString("本城不为前线城市，暂无可攻击的敌方城市。"));
        // A click on the panel keeps the window; a click outside it closes it.
        g.click(w->part("city_name"));
        QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 1);
        // This point near the stage's corner lies outside the panel, on the backdrop that closes
        // the window.
        g.clickAt(QPointF(3, 3));
        QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 0);
    }

    void foreignCity()
    {
        Game g;
        QVERIFY(g.load());
        const Influence c2 = GlobalConstant::getInfluence("C2");
        auto *w = g.open<CityAffair2Win>("CN3");
        auto text = [w](const char *p) { return w->part(p)->property("text").toString(); };
        // The money shown here is the owner's treasury, not the city's own as in the affairs
        // window.
        QCOMPARE(text("money"), "国家金库：" + NumberText::amount(std::trunc(c2.Money())));
        QCOMPARE(text("city"), QString::number(c2.getInfluenceCity().size()));
        QCOMPARE(text("hero"), QString::number(c2.getInfluenceHero().size()));
        QCOMPARE(text("technology"), QString("lv3"));
        QCOMPARE(frame(w->part("set_level")), 2);
        g.click(w->part("hero_details"));
        QCOMPARE(g.opened.size(), 1);
        // The hero's id is the first argument and depends on the story, so only the window's name
        // and the closing C2 are compared.
        QVERIFY(g.opened.first().startsWith("HeroDetailsWin("));
        QVERIFY(g.opened.first().endsWith(",C2)"));
        // The army styles: land first, then navy, then air; a pick opens its catalogue.
        g.click(w->part("armystyle_details"));
        // The list opened by the click is the newest window and thus the container's last child.
        auto *pick = qobject_cast<SelectItem2MapWin *>(GlobalConstant::winContainer->childItems().last());
        QVERIFY(pick);
        Clock::instance().advance(20);
        const QVariantList items = pick->items();
        QCOMPARE(items.size(), c2.getInfluenceArmyStyle().size());
        // Starting below every valid order lets the first item pass; after that the order may stay
        // equal or grow, but never fall.
        int last = -1;
        for (const QVariant &v : items) {
            QVERIFY(v.toMap().value("order").toInt() >= last);
            last = v.toMap().value("order").toInt();
        }
        // A click needs a row, so this part runs only if the list has one. Row 0 belongs to the
        // first item, whose order decides the catalogue.
        if (pick->rowCount() > 0) {
            g.click(pick->row(0));
            QCOMPARE(g.opened.size(), 2);
            QVERIFY(g.opened.last().startsWith(ArmyStylePick::catalogueFor(items.first().toMap().value("order").toInt())));
        }
        // An owner with technology 0 shows lv1; nothing in the model changed.
        GlobalConstant::getInfluence("C2").setManagementValue("tech_lv", 0);
        // The technology level was changed while the window was open, so it shows only after this
        // refresh; 0 is displayed as lv1.
        w->refreshCityInfo();
        QCOMPARE(text("technology"), QString("lv1"));
    }

    // Both windows in both orientations; with KELVANOR_SHOT_DIR set the pictures are kept.
    void screenshots_data()
    {
        // Supplies the stage's width and height for each orientation, which the test fetches as w
        // and h.
        TestEnvironment::addOrientations();
    }
    void screenshots()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        Game g(w, h);
        QVERIFY(g.load());
        // Empty when the variable is not set; the pictures are then still taken and checked, but
        // not written to disk.
        const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
        for (const QString &which : {QStringLiteral("cityaffair"), QStringLiteral("cityaffair2"),
                                     QStringLiteral("influencecity"), QStringLiteral("shownearcity"),
                                     QStringLiteral("influencedetails"), QStringLiteral("cityarmy"),
                                     QStringLiteral("influenceaction"), QStringLiteral("influencetechnology"),
                                     QStringLiteral("evaluatortechnology")}) {
            // Each name picks the window to open, and the last branch takes the one name left
            // over. The casts give all branches the same type.
            GameWin *win = which == "cityaffair"         ? static_cast<GameWin *>(g.open<CityAffairWin>("CN1"))
                           : which == "cityaffair2"      ? static_cast<GameWin *>(g.open<CityAffair2Win>("CN3"))
                           : which == "influencecity"    ? static_cast<GameWin *>(g.open<InfluenceCityWin>("C1"))
                           : which == "shownearcity"     ? static_cast<GameWin *>(g.open<ShowNearCityWin>("CN1"))
                           : which == "influencedetails" ? static_cast<GameWin *>(g.open<InfluenceDetailsWin>("C1"))
                           : which == "cityarmy"         ? static_cast<GameWin *>(g.open<CityArmyWin>("CN1"))
                           : which == "influenceaction"  ? static_cast<GameWin *>(g.open<InfluenceActionWin>("C1"))
                           : which == "influencetechnology" ? static_cast<GameWin *>(g.open<InfluenceTechnologyWin>("C2"))
                                                            : static_cast<GameWin *>(g.open<EvaluatorTechnologyWin>("C1"));
            Clock::instance().advance(50); // rows and pictures arrive
            QVERIFY(win && win->skin());
            const QImage shot = g.stage->window()->grabWindow();
            QVERIFY(!shot.isNull());
            // The panel sits inside the stage.
            const QRectF r = win->holder()->mapRectToScene(QRectF(0, 0, win->holder()->width(), win->holder()->height()));
            QVERIFY(r.left() >= 0 && r.top() >= 0 && r.right() <= w + 1 && r.bottom() <= h + 1);
            if (!dir.isEmpty())
                shot.save(dir + "/" + which + "_" + QTest::currentDataTag() + ".png");
            // Removes the window before the next one opens, so that each picture shows a single
            // window.
            win->Dispose();
            Clock::instance().advance(10);
        }
    }

    void noOwnerAndNoCity()
    {
        Game g;
        QVERIFY(g.load());
        // Takes the owner away before the window opens, so every lookup of the influence comes up
        // empty.
        GlobalConstant::getCity("CN3").setInfluenceID("");
        auto *w = g.open<CityAffair2Win>("CN3");
        // All three parts lead to something of the owner. Without one, the clicks must record no
        // window and open no list, leaving this window alone in the container.
        g.click(w->part("hero_details"));
        g.click(w->part("influence"));
        g.click(w->part("armystyle_details"));
        QVERIFY(g.opened.isEmpty());
        QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 1);
        // An unknown city id still gives a window with its skin, and its transfer button has to
        // stay silent instead of asking about money.
        auto *none = g.open<CityAffairWin>("nowhere");
        QVERIFY(none && none->skin());
        g.click(none->part("set_tax"));
        QVERIFY(!ShellFixture::shownMessage());
    }
};

// Supplies main() for this test program. The moc include below is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(tst_CityAffairWin)
#include "tst_CityAffairWin.moc"
