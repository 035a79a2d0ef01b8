#include "AccountRegistration.h"
#include "ArmyGroup.h"
#include "ArmyPay.h"
#include "BattleUnit.h"
#include "Influence.h"
#include "MainGame.h"
#include "MapRegistration.h"
#include "SelectArmy2BattleWin.h"
#include "ShowBattleActionWin.h"
#include "ShowMedal2BattleWin.h"
#include "Army.h"
#include "ArmyRegistration.h"
#include "ArmyRosterWin.h"
#include "BattleRegistration.h"
#include "CatalogRegistration.h"
#include "CityRegistration.h"
#include "Clock.h"
#include "FlowWorld.h"
#include "GameStarter.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "KeyboardRegistration.h"
#include "LayoutCheck.h"
#include "ModelRegistration.h"
#include "NewStoryInfo.h"
#include "NewStoryWin.h"
#include "StoryInfo.h"
#include "WarRegistration.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"

#include <QDir>
#include <QtTest>
#include <algorithm>
#include <functional>

// Every window the game has, opened on the large shipped scenario with the subjects whose
// names are the longest (cities, influences, heroes, armies, groups, medals, skills, army
// styles), in landscape and portrait, passes the one layout check: every text shows whole,
// no tappable part lies under another part, the panel lies on the stage. Where a text truly
// cannot fit, the allow list below names it and says where the game shows it in full. With
// KELVANOR_SHOT_DIR set every window is kept as a picture.
namespace {

QString text(const RowRecordPtr &r, const char *key)
{
    return r ? r->text(QLatin1String(key)) : QString();
}

// The row whose name is the longest (first of equals in table order).
RowRecordPtr longest(const QList<RowRecordPtr> &rows, const std::function<QString(const RowRecordPtr &)> &name,
                     const std::function<bool(const RowRecordPtr &)> &accept = {})
{
    RowRecordPtr best;
    qsizetype most = -1;
    for (const RowRecordPtr &r : rows) {
        if (accept && !accept(r))
            continue;
        const qsizetype n = name(r).size();
        if (n > most) {
            most = n;
            best = r;
        }
    }
    return best;
}

auto byName(const char *key)
{
    return [key](const RowRecordPtr &r) { return text(r, key); };
}

// The subjects the windows are opened on: the player's influence and the rows with the
// longest names that the windows show.
struct Subjects
{
    QString influence, city, foreignCity, port, airBase, hero, army, navyArmy, airArmy, group, medal, skill;
    QString groupOfLongestArmy; // the group whose army has the longest name
    QString landStyle, navyStyle, airStyle;
    QStringList heroes;
};

} // namespace

class tst_WindowLayouts : public QObject
{
    Q_OBJECT
private:
    static void installEverything()
    {
        ModelRegistration::install();
        BattleRegistration::install();
        ArmyRegistration::install();
        CityRegistration::install();
        KeyboardRegistration::install();
        AccountRegistration::install();
        CatalogRegistration::install();
        WarRegistration::install();
    }

    // The large scenario as the running game, the player's influence the selectable one with
    // the longest name.
    static bool startLargeScenario(Subjects &s)
    {
        NewStoryInfo list(GlobalConstant::myNewStoryListPath);
        const RowRecordPtr story = longest(list.getStoryList(), byName("StoryName"));
        StoryInfo *game = GameStarter::openScenario(text(story, "DatabasePath"));
        if (!game || !game->isLoaded)
            return false;
        const RowRecordPtr player = longest(game->getAllInfluence2Show(), byName("InfluenceName"),
                                            [](const RowRecordPtr &r) { return r->number(QStringLiteral("Selectable")) == 1; });
        s.influence = text(player, "ID");
        GlobalConstant::InfluenceID = s.influence;
        const QList<RowRecordPtr> cities = game->getAllCity();
        auto own = [&](const RowRecordPtr &r) { return text(r, "InfluenceID") == s.influence; };
        s.city = text(longest(cities, byName("Name"), own), "ID");
        s.foreignCity = text(longest(cities, byName("Name"), [&](const RowRecordPtr &r) { return !own(r); }), "ID");
        s.port = text(longest(cities, byName("Name"), [&](const RowRecordPtr &r) { return own(r) && r->number(QStringLiteral("isNavy")) == 1; }), "ID");
        s.airBase = text(longest(cities, byName("Name"), [&](const RowRecordPtr &r) { return own(r) && r->number(QStringLiteral("isAir")) == 1; }), "ID");
        auto heroName = [](const RowRecordPtr &r) { return text(r, "FamilyName") + text(r, "Name"); };
        for (const RowRecordPtr &h : game->getAllHero()) {
            if (text(h, "InfluenceID") == s.influence)
                s.heroes << text(h, "ID");
        }
        s.hero = text(longest(game->getAllHero(), heroName, [&](const RowRecordPtr &r) { return text(r, "InfluenceID") == s.influence; }), "ID");
        QSet<QString> groups;
        QHash<QString, int> modeOf;
        for (const RowRecordPtr &g : game->getAllArmyGroup()) {
            if (text(g, "InfluenceID") == s.influence) {
                groups.insert(text(g, "ID"));
                modeOf.insert(text(g, "ID"), int(g->number(QStringLiteral("ArmyMode"))));
            }
        }
        s.group = text(longest(game->getAllArmyGroup(), byName("Name"), [&](const RowRecordPtr &r) { return groups.contains(text(r, "ID")); }), "ID");
        auto armyOf = [&](int mode) {
            return text(longest(game->getAllArmy(), byName("Name"), [&](const RowRecordPtr &r) {
                            return groups.contains(text(r, "GroupID")) && modeOf.value(text(r, "GroupID")) == mode;
                        }),
                        "ID");
        };
        const RowRecordPtr longestArmy = longest(game->getAllArmy(), byName("Name"),
                                                 [&](const RowRecordPtr &r) { return groups.contains(text(r, "GroupID")); });
        s.groupOfLongestArmy = text(longestArmy, "GroupID");
        s.army = armyOf(0);
        s.navyArmy = armyOf(1);
        s.airArmy = armyOf(2);
        s.medal = text(longest(game->getAllMedel(), byName("Name")), "ID");
        s.skill = text(longest(game->getAllHeroSkill(), byName("Name")), "ID");
        // The armies of the city wear as many medals as a row shows as stars.
        for (const RowRecordPtr &a : game->getAllArmy()) {
            if (text(a, "Position") == s.city && groups.contains(text(a, "GroupID"))) {
                for (int i = 0; i < ArmyRosterWin::MEDAL_STARS; ++i)
                    GlobalConstant::getArmy(text(a, "ID")).addArmyMedal(s.medal);
            }
        }
        auto style = [&](const char *flag) {
            return text(longest(game->getAllArmyStyle(), byName("Style"),
                                [flag](const RowRecordPtr &r) { return r->number(QLatin1String(flag)) == 1; }),
                        "ID");
        };
        s.landStyle = style("isLand");
        s.navyStyle = style("isNavy");
        s.airStyle = style("isAir");
        // Saves of the running game, so the slot lists show the scenario's name, the auto save
        // and a damaged slot.
        const QString saves = GlobalConstant::myDatabasePath + "/" + GlobalConstant::mySaveFolderPath;
        QDir().mkpath(saves);
        TestEnvironment::writeFile(saves + "Save.20240101000000.sqlite", QByteArray(4096, 'x'));
        if (!FlowWorld::writeSave(QStringLiteral("Save.20240102030405.sqlite"))
            || !FlowWorld::writeSave(QStringLiteral("Save.20240102030406.sqlite")))
            return false;
        // A save under a long name the player typed.
        const QString scenarioName = game->nStoryName;
        game->nStoryName = scenarioName + QStringLiteral("·北方攻势前夜的最后存档");
        const bool typed = FlowWorld::writeSave(QStringLiteral("Save.20240102030407.sqlite"));
        game->nStoryName = scenarioName;
        if (!typed)
            return false;
        int done = -1;
        game->saveData(GlobalConstant::myDatabasePath + "/" + GlobalConstant::myAutoGame, [&done] { done = 1; },
                       [&done](const QString &) { done = 0; });
        for (int i = 0; i < 2000 && done < 0; ++i)
            Clock::instance().advance(50);
        GlobalConstant::closeLoading();
        return done == 1;
    }

    static WindowRegistry::Args argsFor(const QString &name, const Subjects &s)
    {
        using A = WindowRegistry::Args;
        static const QHash<QString, std::function<A(const Subjects &)>> table = {
            {"GameStatementWin", [](const Subjects &) { return A{QStringLiteral("swfs/help/statement2")}; }},
            {"NewGameWin", [](const Subjects &) {
                 NewStoryInfo list(GlobalConstant::myNewStoryListPath);
                 const RowRecordPtr story = longest(list.getStoryList(), byName("StoryName"));
                 return A{story ? story->toMap() : QVariantMap()};
             }},
            {"SetInfluence2GameWin", [](const Subjects &s) { return A{s.influence}; }},
            {"CityAffairWin", [](const Subjects &s) { return A{s.city}; }},
            {"CityAffair2Win", [](const Subjects &s) { return A{s.foreignCity}; }},
            {"ShowNearCityWin", [](const Subjects &s) { return A{s.city}; }},
            {"CityArmyWin", [](const Subjects &s) { return A{s.city}; }},
            {"InfluenceCityWin", [](const Subjects &s) { return A{s.influence}; }},
            {"InfluenceArmyWin", [](const Subjects &s) { return A{s.influence}; }},
            {"InfluenceActionWin", [](const Subjects &s) { return A{s.influence}; }},
            {"InfluenceTechnologyWin", [](const Subjects &s) { return A{s.influence}; }},
            {"EvaluatorTechnologyWin", [](const Subjects &s) { return A{s.influence}; }},
            {"InfluenceDetailsWin", [](const Subjects &s) { return A{s.influence}; }},
            {"InfluenceMap2ArmyGroupWin", [](const Subjects &s) { return A{s.groupOfLongestArmy}; }},
            {"ArmyGroupWin", [](const Subjects &s) { return A{s.city}; }},
            {"SetCommanderWin", [](const Subjects &s) { return A{s.city, 0}; }},
            {"SetLandArmyWin", [](const Subjects &s) { return A{s.city}; }},
            {"SetNavyArmyWin", [](const Subjects &s) { return A{s.port}; }},
            {"SetAirArmyWin", [](const Subjects &s) { return A{s.airBase}; }},
            {"ShowLandArmyWin", [](const Subjects &s) { return A{s.army}; }},
            {"ShowNavyArmyWin", [](const Subjects &s) { return A{s.navyArmy}; }},
            {"ShowAirArmyWin", [](const Subjects &s) { return A{s.airArmy}; }},
            {"ShowArmyMedalWin", [](const Subjects &s) { return A{s.medal}; }},
            {"MoveArmyWin", [](const Subjects &s) { return A{s.city}; }},
            {"MoveGroupWin", [](const Subjects &s) { return A{s.city, s.group}; }},
            {"KeyboardWin", [](const Subjects &) { return A{99999999.0, 1.0, 1.0}; }},
            {"HeroDetailsWin", [](const Subjects &s) { return A{s.heroes, s.influence, int(s.heroes.indexOf(s.hero))}; }},
            {"ShowHeroSkillWin", [](const Subjects &s) { return A{s.skill}; }},
            {"GetHeroSkillWin", [](const Subjects &s) { return A{s.hero}; }},
            {"SetHeroOfficalWin", [](const Subjects &s) { return A{s.influence, s.hero}; }},
            {"ShowLandArmyStyleWin", [](const Subjects &s) { return A{s.landStyle}; }},
            {"ShowNavyArmyStyleWin", [](const Subjects &s) { return A{s.navyStyle}; }},
            {"ShowAirArmyStyleWin", [](const Subjects &s) { return A{s.airStyle}; }},
            {"GetLandArmyStyleWin", [](const Subjects &s) { return A{s.influence}; }},
            {"GetNavyArmyStyleWin", [](const Subjects &s) { return A{s.influence}; }},
            {"GetAirArmyStyleWin", [](const Subjects &s) { return A{s.influence}; }},
            {"EditMoneyWin", [](const Subjects &s) { return A{s.influence}; }},
        };
        const auto it = table.constFind(name);
        return it == table.constEnd() ? A{} : (*it)(s);
    }

    // Windows that this test does not open, and why.
    static QString notOpenedHere(const QString &name)
    {
        static const QHash<QString, QString> why = {
            {"BattleActionWin", "the battle's own tests check its display in each of its states"},
        };
        return why.value(name);
    }

    // A neighbour of the player's city across a traffic line of a kind (0 land, 1 sea) that
    // belongs to another influence: the attacking and the target city.
    static QPair<QString, QString> frontLine(const Subjects &s, int kind)
    {
        StoryInfo *game = GlobalConstant::dataStoryInfo;
        for (const RowRecordPtr &c : game->getAllCity()) {
            if (text(c, "InfluenceID") != s.influence)
                continue;
            for (const RowRecordPtr &n : game->getCity2Taffic(text(c, "ID"), kind)) {
                const RowRecordPtr other = game->getCity(text(n, "City1") == text(c, "ID") ? text(n, "City2") : text(n, "City1"));
                if (other && !text(other, "InfluenceID").isEmpty() && text(other, "InfluenceID") != s.influence)
                    return {text(c, "ID"), text(other, "ID")};
            }
        }
        return {};
    }

    // Windows that nothing opens through the registry (the battle's smaller windows), or that
    // need more than arguments: built here with the running game's longest names.
    static QQuickItem *openDirectly(const QString &name, const Subjects &s)
    {
        StoryInfo *game = GlobalConstant::dataStoryInfo;
        const Influence player = GlobalConstant::getInfluence(s.influence);
        if (name == QLatin1String("ShowBattleActionWin"))
            return new ShowBattleActionWin(GlobalConstant::winContainer, 2);
        // The pick list of the player's cities, closable or one that must be answered.
        if (name.startsWith(QLatin1String("SelectItem2MapWin"))) {
            QVariantList items;
            for (const City &c : player.getInfluenceCity())
                items << QVariantMap{{"id", c.CityID()}, {"name", c.Name()}};
            return new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择城市"), items, {},
                                         !name.endsWith(QLatin1String("kept")));
        }
        if (name == QLatin1String("SelectArmy2BattleWin") || name == QLatin1String("ShowMedal2BattleWin")) {
            QList<BattleUnitPtr> units;
            QVariantList rows;
            for (const Army &army : player.getInfluenceArmy()) {
                auto u = std::make_shared<BattleUnit>();
                u->id = army.ArmyID();
                u->name = army.Name();
                u->full_name = army.FullName();
                u->army_mode = army.ArmyMode();
                u->blood = army.ArmyCount();
                u->original_blood = army.getMaxArmyCount();
                u->attack = army.getArmyAttack2();
                u->defense = 999;
                u->days = 12;
                units.append(u);
                rows.append(QVariantMap{{"id", army.ArmyID()}, {"group_name", army.nArmyGroup().Name()}, {"army_name", army.Name()},
                                        {"kill", 2468000}, {"exp", 9999}, {"full", 1}, {"supply_money", 12345678}});
            }
            if (name == QLatin1String("SelectArmy2BattleWin"))
                return new SelectArmy2BattleWin(GlobalConstant::winContainer, units, [](int, const BattleUnitPtr &) {});
            return new ShowMedal2BattleWin(GlobalConstant::winContainer, rows, s.influence, s.army, s.medal);
        }
        if (name == QLatin1String("FullKeyboardWin")) {
            GlobalConstant::myOS = GlobalConstant::OS_ANDROID; // the keyboard of phones and tablets
            auto *target = GlobalConstant::addNewText(QStringLiteral("北岚联邦指挥官"), 400, 60, 0, 0, {}, GlobalConstant::objContainer);
            return WindowRegistry::open(name, {QVariant::fromValue<QObject *>(target)});
        }
        if (name == QLatin1String("LandWarInformationWin") || name == QLatin1String("NavyWarInformationWin")) {
            const QPair<QString, QString> line = frontLine(s, name.startsWith(QLatin1String("Land")) ? 0 : 1);
            return WindowRegistry::open(name, {line.first, line.second});
        }
        if (name == QLatin1String("ShowSurrenderWin") || name == QLatin1String("ShowBattleResultWin")) {
            const RowRecordPtr longestInfluence = longest(game->getAllInfluence2Show(), byName("InfluenceName"));
            const Influence loser = GlobalConstant::getInfluence(text(longestInfluence, "ID"));
            if (name == QLatin1String("ShowSurrenderWin"))
                return WindowRegistry::open(name, {loser.InfluenceName(), loser.Flag()});
            return WindowRegistry::open(name, {player.Flag(), loser.Flag(), GlobalConstant::getCity(s.foreignCity).Name()});
        }
        if (name == QLatin1String("ShowMoney2ArmyWin")) {
            ArmyPay pay;
            pay.start(player);
            pay.runAll();
            return WindowRegistry::open(name, {pay.report()});
        }
        if (name == QLatin1String("MainGame")) {
            MapRegistration::install();
            GlobalConstant::isNewGame = false;
            auto *map = WindowRegistry::open(name, {}, GlobalConstant::objContainer);
            auto *loaded = dynamic_cast<MainGame *>(map);
            for (int i = 0; i < 300 && loaded && !loaded->isLoaded(); ++i)
                FlowWorld::settle(100);
            return map;
        }
        return WindowRegistry::open(name, argsFor(name, s));
    }

    // A window opened on the large scenario as the running game (null when either fails).
    static QQuickItem *openOnLargeScenario(const QString &name)
    {
        installEverything();
        Subjects s;
        return startLargeScenario(s) ? openDirectly(name, s) : nullptr;
    }

    // Texts the game shortens, each shown in full elsewhere.
    static int allowShortened(LayoutCheck &check, const QString &name)
    {
        struct Shortened
        {
            const char *window, *part, *why;
        };
        static const Shortened shortened[] = {
            {"LoadGameWin", "nLoader.contentmask.content.*.story_name",
             "a save name the player typed, of any length; the load and delete questions name it in full"},
            {"SaveGameWin", "nLoader.contentmask.content.*.story_name",
             "a save name the player typed, of any length; the overwrite question names it in full"},
            {"UploadSaveWin", "nLoader.contentmask.content.*.story_name",
             "a save name the player typed, of any length; the load window's questions name it in full"},
        };
        int n = 0;
        for (const Shortened &s : shortened) {
            if (name == QLatin1String(s.window)) {
                check.allow(LayoutCheck::Kind::CutText, QLatin1String(s.part), QLatin1String(s.why));
                ++n;
            }
        }
        return n;
    }

    // How long a window is given to fill itself; windows that close on their own are looked
    // at before they go.
    static int settleTime(const QString &name)
    {
        if (name == QLatin1String("ShowBattleActionWin"))
            return 200;
        return name == QLatin1String("ShowBattleResultWin") ? 1000 : 3000;
    }

    // The windows that only a backdrop tap closes (no close, back, cancel or confirm button
    // in their skin): their backdrop says so under the skin.
    static const QStringList &hintedWindows()
    {
        static const QStringList names = {
            "ShowBattleResultWin", "ShowSurrenderWin", "ShowMoney2ArmyWin", "SelectArmy2BattleWin",
            "ShowMedal2BattleWin", "GameFunctionWin", "CityAffairWin", "CityAffair2Win", "InfluenceCityWin",
            "InfluenceArmyWin", "InfluenceActionWin", "CityArmyWin", "InfluenceTechnologyWin",
            "EvaluatorTechnologyWin", "InfluenceDetailsWin", "ShowNearCityWin", "ArmyGroupWin", "ShowLandArmyWin",
            "ShowNavyArmyWin", "ShowAirArmyWin", "ShowArmyMedalWin", "HeroDetailsWin", "ShowHeroSkillWin",
            "ShowLandArmyStyleWin", "ShowNavyArmyStyleWin", "ShowAirArmyStyleWin", "GameLoginWin",
            "GameLogin2MobileWin", "GameNoticeWin", "UploadSaveWin",
        };
        return names;
    }

    // What is wrong with a window's backdrop hint on a stage of w x h ("" for nothing): it
    // reads the hint text in the hint colour, lies on the stage, centred across it, just
    // under the skin (within a line of it) and not over it, at a readable size.
    static QString hintFault(GameWin *win, int w, int h)
    {
        QQuickItem *hint = win->backdropHint();
        if (!hint)
            return QStringLiteral("no hint shown");
        if (hint->property("text").toString() != GameWin::BACKDROP_HINT)
            return QStringLiteral("hint reads ") + hint->property("text").toString();
        if (hint->property("color").value<QColor>().rgb() != QColor(GameWin::BACKDROP_HINT_COLOUR).rgb())
            return QStringLiteral("hint is not in the hint colour");
        const QRectF text = LayoutCheck::textRect(hint);
        const QRectF skin = win->skin()->mapRectToScene(QRectF(QPointF(0, 0), win->skin()->size()));
        const QString where = QStringLiteral(" (hint %1,%2 %3x%4, skin bottom %5)")
                                  .arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height()).arg(skin.bottom());
        if (!QRectF(0, 0, w, h).contains(text))
            return QStringLiteral("hint off the stage") + where;
        if (text.top() < skin.bottom())
            return QStringLiteral("hint not under the skin") + where;
        if (text.top() - skin.bottom() > text.height() * 1.5)
            return QStringLiteral("hint far from the skin") + where;
        if (qAbs(text.center().x() - w / 2.0) > 2)
            return QStringLiteral("hint not centred") + where;
        if (text.height() < 18)
            return QStringLiteral("hint too small to read") + where;
        return {};
    }

    static void shot(FlowWorld &w, const QString &name)
    {
        const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
        if (!dir.isEmpty())
            w.window()->grabWindow().save(dir + "/layout_" + name + ".png");
    }

private slots:
    void cleanup() { GlobalConstant::myOS = GlobalConstant::OS_LINUX; }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        for (const QString &name : WindowRegistry::knownWindows()) {
            if (!notOpenedHere(name).isEmpty())
                continue;
            QTest::newRow(qPrintable(name + " landscape")) << name << 1680 << 1050;
            QTest::newRow(qPrintable(name + " portrait")) << name << 800 << 1280;
        }
    }
    void everyWindowFits()
    {
        QFETCH(QString, name);
        QFETCH(int, w);
        QFETCH(int, h);
        FlowWorld world(w, h);
        QQuickItem *win = openOnLargeScenario(name);
        QVERIFY2(win, "the scenario or the window did not open");
        QPointer<QQuickItem> guard(win);
        for (int i = 0; i < settleTime(name) / 100 && guard; ++i)
            FlowWorld::settle(100);
        world.drainMessages();
        QVERIFY2(guard, "the window closed itself");
        shot(world, name + (w > h ? "_landscape" : "_portrait"));
        LayoutCheck check(win, name);
        if (auto *frame = qobject_cast<GameWin *>(win))
            check.setPanel(frame->skin());
        // The map screen: its tools; the world it draws pans under them (the map's own tests).
        if (name == QLatin1String("MainGame"))
            check.skip(win->findChild<QQuickItem *>(QStringLiteral("nClip")));
        const int allowed = allowShortened(check, name);
        QVERIFY2(check.passes(), qPrintable(check.report()));
        // A hint on the backdrop exactly where only the backdrop closes the window.
        if (auto *frame = qobject_cast<GameWin *>(win))
            QCOMPARE(frame->backdropHint() != nullptr, hintedWindows().contains(name));
        // Every allowed case still occurs (an entry the window no longer needs goes).
        QCOMPARE(int(check.allowedSeen().size()), allowed);
        for (const QString &line : check.allowedSeen())
            qInfo("%s shortens %s", qPrintable(name), qPrintable(line));
        // Scrolled to the end, the last rows show whole as well.
        if (LayoutCheck::scrollListsToEnd(win) > 0) {
            shot(world, name + (w > h ? "_landscape_end" : "_portrait_end"));
            QVERIFY2(check.passes(), qPrintable(check.report()));
        }
    }

    // A window that only a backdrop tap closes says so under its skin, on the stage, in both
    // orientations and after a turn of the stage; a real click on the hint is a backdrop
    // tap and closes the window. Windows with their own close, cancel or confirm button
    // (the tool form of a catalogue among them) show no hint.
    void backdropHintCloses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("hinted");
        for (const QString &name : hintedWindows()) {
            QTest::newRow(qPrintable(name + " landscape")) << name << 1680 << 1050 << true;
            QTest::newRow(qPrintable(name + " portrait")) << name << 800 << 1280 << true;
        }
        QTest::newRow("SelectItem2MapWin landscape") << QStringLiteral("SelectItem2MapWin") << 1680 << 1050 << true;
        QTest::newRow("SelectItem2MapWin portrait") << QStringLiteral("SelectItem2MapWin") << 800 << 1280 << true;
        // A pick list that must be answered does not close on its backdrop.
        for (const char *name : {"LoadGameWin", "GetLandArmyStyleWin", "LandWarInformationWin", "SelectItem2MapWin kept"})
            QTest::newRow(name) << QString::fromLatin1(name) << 1680 << 1050 << false;
    }
    void backdropHintCloses()
    {
        QFETCH(QString, name);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, hinted);
        FlowWorld world(w, h);
        auto *win = qobject_cast<GameWin *>(openOnLargeScenario(name));
        QVERIFY2(win, "the scenario or the window did not open");
        QPointer<GameWin> guard(win);
        FlowWorld::settle(100);
        world.drainMessages();
        QVERIFY(guard && win->skin());
        if (!hinted) {
            QVERIFY(!win->backdropHint());
            return;
        }
        LayoutCheck check(win, name);
        check.setPanel(win->skin());
        allowShortened(check, name);
        QString fault = hintFault(win, w, h);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(check.passes(), qPrintable(check.report()));
        // The stage turns: the hint follows the new layout.
        world.stage->resize(h, w);
        FlowWorld::settle(0);
        fault = hintFault(win, h, w);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after the turn: ") + fault));
        QVERIFY2(check.passes(), qPrintable(QStringLiteral("after the turn: ") + check.report()));
        world.stage->resize(w, h);
        FlowWorld::settle(0);
        fault = hintFault(win, w, h);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("turned back: ") + fault));
        // A click on the hint's letters closes the window.
        world.click(LayoutCheck::textRect(win->backdropHint()).center().toPoint());
        FlowWorld::settle(100);
        QVERIFY2(!guard || !guard->parentItem(), "a click on the hint left the window open");
    }

    // Every scenario's statement page, not only the large one's, in both orientations, as
    // opened and scrolled to its end.
    void everyStatementFits_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        FlowWorld world;
        NewStoryInfo list(GlobalConstant::myNewStoryListPath);
        for (const RowRecordPtr &row : list.getStoryList()) {
            const QString page = NewStoryWin::statementPath(row);
            QTest::newRow(qPrintable(page + " landscape")) << page << 1680 << 1050;
            QTest::newRow(qPrintable(page + " portrait")) << page << 800 << 1280;
        }
    }
    void everyStatementFits()
    {
        QFETCH(QString, page);
        QFETCH(int, w);
        QFETCH(int, h);
        FlowWorld world(w, h);
        QQuickItem *win = WindowRegistry::open(QStringLiteral("GameStatementWin"), {page});
        QVERIFY(win);
        FlowWorld::settle(300);
        const QString name = page.section('/', -1) + (w > h ? "_landscape" : "_portrait");
        shot(world, name);
        LayoutCheck check(win, page);
        check.setPanel(qobject_cast<GameWin *>(win)->skin());
        QVERIFY2(check.passes(), qPrintable(check.report()));
        QVERIFY(LayoutCheck::scrollListsToEnd(win) > 0);
        shot(world, name + "_end");
        QVERIFY2(check.passes(), qPrintable(check.report()));
    }
};

QTEST_MAIN(tst_WindowLayouts)
#include "tst_WindowLayouts.moc"
