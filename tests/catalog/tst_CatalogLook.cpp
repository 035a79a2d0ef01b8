/*
 * Opens the catalogue and tool windows by name through the window registry and checks them against
 * the shipped scenario and asset files. One table of cases gives each window's arguments, required
 * skin parts and the click to make, and it drives both the look test and the missing-skin test.
 * The registrations made once at the start must come before any window is opened by name. Tests
 * that need the scenario load it into a stage of their own and are skipped when it can't be
 * loaded.
 */
#include "AppPaths.h"
#include "ArmyStyleWin.h"
#include "CatalogRegistration.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "EditMoneyWin.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "HeroDetailsWin.h"
#include "Influence.h"
#include "KeyboardRegistration.h"
#include "RowTapList.h"
#include "SkinFactory.h"
#include "StageFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

// Every window of the catalogues and tools on the shipped first scenario, in landscape and
// portrait: the shipped skin carries every part the window reaches, a choice is made with a
// real click, and the stage is grabbed for a look. Plus the content the windows rely on.
class tst_CatalogLook : public QObject
{
    Q_OBJECT
private:
    // One window to open: args go to the registry in this order, and parts are names looked up in
    // its skin. An empty choose means that no choice is clicked.
    struct Case
    {
        QString name;
        QVariantList args;
        QStringList parts;
        QString choose; // a part to click, or "row:N"
    };
    // Built afresh on each call and addressed by position from windows(), so the order must be the
    // same every time.
    static QList<Case> cases()
    {
        // Parts that all six army-style windows share; each case adds what its kind has besides.
        // The air windows, for instance, add hit_range but neither defense nor blood.
        const QStringList style = {"content", "contentmask", "icon", "style_name", "attack", "attack_speed"};
        const QStringList skill = {"content", "contentmask", "icon", "hit_range", "scene", "cost", "navy", "land", "description"};
        return {
            {"HeroDetailsWin", {QStringList{"N2", "N1"}, "C1", 0},
             {"hero_icon", "hero_name", "hero_name2", "offical", "control", "power", "intelligence", "credit", "max_land",
              "max_navy", "max_air", "soldier_level", "cannon_level", "tank_level", "armor_level", "navy_level", "air_level",
              "skill1", "skill2", "skill3", "skill4", "skill5", "set_skill1", "set_skill2", "set_skill3", "set_skill4",
              "set_skill5", "last", "next", "set_offical", "intro"},
             "next"},
            {"ShowHeroSkillWin", {"K3"}, skill + QStringList{"target"}, "row:4"},
            {"GetHeroSkillWin", {"N2"}, skill + QStringList{"attack_target", "confirm", "cancel"}, "row:2"},
            {"SetHeroOfficalWin", {"C1", "N2"},
             {"content", "contentmask", "title", "control", "power", "intelligence", "credit", "status", "confirm", "cancel"},
             "row:3"},
            {"ShowLandArmyStyleWin", {}, style + QStringList{"defense", "attack_range", "blood", "hurt", "hit_range", "go_navy", "go_air"}, "row:4"},
            {"ShowNavyArmyStyleWin", {}, style + QStringList{"defense", "attack_range", "blood", "go_land", "go_air"}, "row:1"},
            {"ShowAirArmyStyleWin", {}, style + QStringList{"hit_range", "go_navy", "go_land"}, "row:2"},
            {"GetLandArmyStyleWin", {"C1"}, style + QStringList{"defense", "attack_range", "blood", "hurt", "hit_range", "go_navy", "go_air", "confirm"}, "row:1"},
            {"GetNavyArmyStyleWin", {"C1"}, style + QStringList{"defense", "attack_range", "blood", "go_land", "go_air", "confirm"}, "row:0"},
            {"GetAirArmyStyleWin", {"C1"}, style + QStringList{"hit_range", "go_navy", "go_land", "confirm"}, "row:0"},
            {"EditMoneyWin", {"C1"}, {"money", "select_money", "confirm", "cancel"}, ""},
        };
    }
    // Army-style windows hand out their rows themselves; for other windows the row comes from the
    // first RowTapList found among their descendants. Null means the window has neither, or the
    // list gave no such row, and the caller has to check for it.
    static QQuickItem *rowOf(QQuickItem *w, int i)
    {
        if (auto *s = qobject_cast<ArmyStyleWin *>(w))
            return s->row(i);
        if (auto *l = w->findChild<RowTapList *>())
            return l->row(i);
        return nullptr;
    }

private slots:
    // Qt Test runs this once before the first test function, so the types and window names
    // registered here serve the whole run.
    void initTestCase()
    {
        DisplayTypes::registerTypes();
        KeyboardRegistration::install();
        CatalogRegistration::install();
    }

    // The names are written out rather than taken from cases(), because the two keyboard windows
    // have no case there. A window added to cases() has to be added here as well.
    void everyWindowIsInstalled()
    {
        for (const QString &name : QStringList{"FullKeyboardWin", "KeyboardWin", "HeroDetailsWin", "ShowHeroSkillWin", "GetHeroSkillWin",
                                    "SetHeroOfficalWin", "ShowLandArmyStyleWin", "ShowNavyArmyStyleWin", "ShowAirArmyStyleWin",
                                    "GetLandArmyStyleWin", "GetNavyArmyStyleWin", "GetAirArmyStyleWin", "EditMoneyWin"})
            QVERIFY2(WindowRegistry::isInstalled(name), qPrintable(name));
    }

    // An opener's callback passed through the registry runs after the addition.
    void callbackThroughRegistry()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        int calls = 0;
        // The variable is typed as std::function on purpose: a variant keeps the exact type it is
        // given, so a bare lambda would travel under its own closure type and could not be read
        // back as std::function<void()>.
        const std::function<void()> done = [&calls] { ++calls; };
        auto *tool = qobject_cast<ArmyStyleWin *>(WindowRegistry::open("GetLandArmyStyleWin", {"C1", QVariant::fromValue(done)}));
        QVERIFY(tool);
        StageFixture::settle(50);
        // A row has to be chosen before confirm, or there would be no style to add. The single
        // confirm must then give exactly one call and one message.
        stage.click(tool->row(0));
        stage.click(tool->part("confirm"));
        QCOMPARE(calls, 1);
        QCOMPARE(StageFixture::takeMessages().size(), 1);
    }

    // Without their skins (an application folder that lacks them) the windows show only the
    // backdrop, and a tap on it closes them.
    void missingSkins()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        // The scenario is already loaded when the application folder is switched to an empty
        // temporary one, so only what the windows look up afterwards goes missing. The built path
        // is kept for the switch back after the loop.
        const QString built = AppPaths::appDir();
        QTemporaryDir empty;
        AppPaths::setAppDir(empty.path());
        for (const Case &c : cases()) {
            auto *win = qobject_cast<GameWin *>(WindowRegistry::open(c.name, c.args));
            QVERIFY(win);
            StageFixture::settle(50);
            QVERIFY2(win->isSkinMissing(), qPrintable(c.name));
            stage.click(QPointF(10, 10));
            // All cases share one stage, so each window must be gone before the next opens; one
            // left over would also spoil the next count.
            StageFixture::settle();
            QVERIFY2(StageFixture::windowCount() == 0, qPrintable(c.name));
        }
        AppPaths::setAppDir(built);
    }

    // Each case gives two rows, such as "EditMoneyWin landscape" at 1680 x 1050 and "EditMoneyWin
    // portrait" at 800 x 1280. Only the index travels in the data, since Case is not a type known
    // to Qt's meta-type system.
    void windows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i) {
            QTest::newRow(qPrintable(all.at(i).name + " landscape")) << i << 1680 << 1050;
            QTest::newRow(qPrintable(all.at(i).name + " portrait")) << i << 800 << 1280;
        }
    }
    void windows()
    {
        QFETCH(int, index);
        QFETCH(int, w);
        QFETCH(int, h);
        const Case c = cases().at(index);
        StageFixture stage(w, h);
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        auto *win = qobject_cast<GameWin *>(WindowRegistry::open(c.name, c.args));
        QVERIFY(win);
        StageFixture::settle(50);
        QVERIFY2(win->skin(), qPrintable(c.name));
        // The failure text names window and part, as in "EditMoneyWin: money", and the first
        // missing part ends this data row.
        for (const QString &p : c.parts)
            QVERIFY2(DisplayTree::find(win->skin(), p), qPrintable(c.name + ": " + p));
        // A tap on the panel itself (its frame, away from every part) leaves the window open.
        stage.click(win->skin()->mapToScene(QPointF(12, win->skin()->height() / 2)));
        // This is the same wait that missingSkins() gives a closing window, so a tap that closed
        // this one by mistake would show in the next comparison.
        StageFixture::settle();
        QCOMPARE(StageFixture::topWindow(), win);
        // "row:4" loses its four-character prefix and leaves 4 as the row index. Other text is
        // taken as a part name, such as "next" for HeroDetailsWin.
        if (c.choose.startsWith("row:")) {
            QQuickItem *row = rowOf(win, c.choose.mid(4).toInt());
            QVERIFY2(row, qPrintable(c.name));
            stage.click(row);
        } else if (!c.choose.isEmpty()) {
            stage.click(win->part(c.choose));
        }
        // The money window has no row to choose; clicking its amount field opens a key pad on top.
        // The pad must differ from win, because topWindow() would still return win if nothing had
        // opened. Pressing 5 and 0 puts an entry into the picture.
        if (c.name == "EditMoneyWin") {
            stage.click(win->part("select_money"));
            StageFixture::settle(50);
            GameWin *pad = qobject_cast<GameWin *>(StageFixture::topWindow());
            QVERIFY(pad && pad != win);
            stage.click(pad->part("key5"));
            stage.click(pad->part("key0"));
        }
        StageFixture::settle(400);
        // Messages raised by the clicks are taken and dropped; this test makes no claim about
        // them.
        StageFixture::takeMessages();
        // The suffix follows from the stage size: 1680 > 1050 gives "_landscape.png", while 800 >
        // 1280 is false and gives "_portrait.png".
        QVERIFY(stage.shot(c.name + (w > h ? "_landscape.png" : "_portrait.png")));
    }

    // What the windows rely on in the shipped content: a label of the hit-range figure for
    // every hit pattern a skill or style names, a model for every style a list can show, a
    // name and description for every skill, and posts for every influence.
    void shippedContent()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        StoryInfo *s = stage.story();
        QVERIFY(QFile::exists(TestEnvironment::appDir() + "/asset/swfs/item/hitrange.qml"));
        QVERIFY(QFile::exists(TestEnvironment::appDir() + "/asset/images/item/getheroskillitem.png"));
        // One figure is created and reused for all label checks below, for skills and styles
        // alike.
        QQuickItem *hit = SkinFactory::create(TestEnvironment::appDir() + "/asset/swfs/item/hitrange.qml", GlobalConstant::objContainer);
        QVERIFY(hit);
        // Skills get no exemption for an empty hit pattern, unlike the styles in the next loop.
        for (const RowRecordPtr &r : s->getAllHeroSkill()) {
            QVERIFY2(GlobalConstant::isFrameLabel(hit, r->text("HitRange")), qPrintable(r->text("ID")));
            QVERIFY(!r->text("Name").isEmpty() && !r->text("Description").isEmpty());
        }
        // The pattern check comes before the type filter, so a style of an excluded type still
        // needs a valid label if it names a pattern. Only the model file, named after the style's
        // ID, is waived for it.
        for (const RowRecordPtr &r : s->getAllArmyStyle()) {
            if (!r->text("HitRange").isEmpty())
                QVERIFY2(GlobalConstant::isFrameLabel(hit, r->text("HitRange")), qPrintable(r->text("ID")));
            if (ArmyStyleFilter::isExcludedType(r->text("Type")))
                continue;
            QVERIFY2(QFile::exists(TestEnvironment::appDir() + "/asset/swfs/army/" + r->text("ID") + ".qml"), qPrintable(r->text("ID")));
        }
        // Each influence in this list must offer at least five posts; the failure text gives the
        // ID of the first that falls short.
        for (const RowRecordPtr &r : s->getAllInfluence2Show()) {
            const QList<RowRecordPtr> posts = Influence(r).getInfluenceOffical();
            QVERIFY2(posts.size() >= 5, qPrintable(r->text("ID")));
        }
    }
};

QTEST_MAIN(tst_CatalogLook)
#include "tst_CatalogLook.moc"
