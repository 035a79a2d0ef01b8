#include "CatalogSteps.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GameTimer.h"
#include "GetAirArmyStyleWin.h"
#include "GetLandArmyStyleWin.h"
#include "GetNavyArmyStyleWin.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Movie.h"
#include "util/NumberText.h"
#include "PictureItem.h"
#include "ShowAirArmyStyleWin.h"
#include "ShowLandArmyStyleWin.h"
#include "ShowNavyArmyStyleWin.h"
#include "StageFixture.h"
#include "StoryInfo.h"

#include <QtTest>

using namespace CatalogSteps;

// The army-style catalogues and edit tools on the shipped first scenario (C1 the player's),
// by clicks on the stage: which styles they list and where, the panel of each kind, the
// attack replay, stale models, the go buttons and adding a style.
class tst_ArmyStyleWins : public QObject
{
    Q_OBJECT
private:
    static QStringList ids(const ArmyStyleWin *w)
    {
        QStringList out;
        for (const RowRecordPtr &r : w->styles())
            out << r->text("ID");
        return out;
    }
    static int rowOf(const ArmyStyleWin *w, const QString &id) { return int(ids(w).indexOf(id)); }
    static void choose(StageFixture &stage, ArmyStyleWin *w, const QString &id)
    {
        QQuickItem *row = w->row(rowOf(w, id));
        QVERIFY2(row, qPrintable(id));
        stage.click(row);
    }
    template<typename T>
    static T *open(const QString &arg = QString())
    {
        auto *w = new T(GlobalConstant::winContainer, arg);
        StageFixture::settle(50);
        return w;
    }
    // The gun of the panel's model: its frame tells whether the attack plays.
    static Movie *gun(ArmyStyleWin *w)
    {
        QQuickItem *m = w->panelModel();
        QQuickItem *up = m ? DisplayTree::find(m, "mModule.upBody") : nullptr;
        return up && !up->childItems().isEmpty() ? qobject_cast<Movie *>(up->childItems().first()) : nullptr;
    }
    static QString modelStyle(ArmyStyleWin *w)
    {
        QQuickItem *m = w->panelModel();
        QQuickItem *body = m ? DisplayTree::find(m, "mModule.downBody") : nullptr;
        const QString src = body ? body->property("source").toString() : QString();
        const int slash = src.lastIndexOf('/');
        return src.mid(slash + 1).section('_', 0, 0);
    }
    static void addStyles()
    {
        const QVariantMap base{{"Style", "测试"}, {"Attack", 10}, {"AttackSpeed", 100}, {"HitRange", "R1"}};
        auto row = [&](const QString &id, const QString &type, int land, int navy, int air) {
            QVariantMap m = base;
            m.insert("ID", id);
            m.insert("Type", type);
            m.insert("isLand", land);
            m.insert("isNavy", navy);
            m.insert("isAir", air);
            addRow("army_style", m);
        };
        row("la10", "S1", 1, 0, 0);
        row("QD", "S1", 1, 1, 0);
        row("Q16", "S16", 1, 0, 0);
        row("Q23", "S23", 1, 0, 0);
        row("Q30", "S30", 1, 0, 0);
        row("Q24", "S24", 1, 0, 0);
    }

private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }

    // Text order ignoring case, excluded type codes never listed, two kinds in both lists,
    // the tool without owned styles (its list and its technologies).
    void filterAndPlaces()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        addStyles();
        auto *land = open<ShowLandArmyStyleWin>();
        const QStringList allLand = ids(land);
        QCOMPARE(allLand, (QStringList{"LA1", "la10", "LA2", "LA3", "LA4", "LA5", "LA6", "LA7", "LA8", "Q24", "QD"}));
        QCOMPARE(land->row(6)->position(), QPointF(0, 474));
        QCOMPARE(land->row(5)->position(), QPointF(508, 237));
        StageFixture::backKey();
        auto *navy = open<ShowNavyArmyStyleWin>();
        QVERIFY(ids(navy).contains("QD"));
        QCOMPARE(navy->row(1)->position(), QPointF(381, 0));
        QCOMPARE(navy->row(2)->position(), QPointF(0, 80));
        StageFixture::backKey();
        const Influence c1 = GlobalConstant::getInfluence("C1");
        c1.addTechnology("TA1"); // grants LA2
        QVERIFY(c1.getInfluenceArmyStyle().size() > 0);
        auto *tool = new GetLandArmyStyleWin(GlobalConstant::winContainer, "C1");
        StageFixture::settle(50);
        // Every land style the influence does not own yet, in the catalogue's order.
        QStringList owned;
        for (const RowRecordPtr &r : c1.getInfluenceArmyStyle())
            owned << r->text("ID");
        QStringList expected;
        for (const QString &id : allLand)
            if (!owned.contains(id))
                expected << id;
        QVERIFY(owned.contains("LA2"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ids(tool), expected);
    }

    void panelPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<bool>("figure");
        QTest::addColumn<bool>("turned");
        QTest::newRow("land") << 0 << "LA5" << QStringList{"attack", "defense", "attack_speed", "attack_range", "blood", "hurt"} << true << false;
        QTest::newRow("navy") << 1 << "NV3" << QStringList{"attack", "defense", "attack_speed", "attack_range", "blood"} << false << true;
        QTest::newRow("air") << 2 << "AR1" << QStringList{"attack", "attack_speed"} << true << false;
    }
    void panelPerKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, style);
        QFETCH(QStringList, filled);
        QFETCH(bool, figure);
        QFETCH(bool, turned);
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        ArmyStyleWin *w = kind == 0 ? static_cast<ArmyStyleWin *>(open<ShowLandArmyStyleWin>())
                        : kind == 1 ? static_cast<ArmyStyleWin *>(open<ShowNavyArmyStyleWin>())
                                    : static_cast<ArmyStyleWin *>(open<ShowAirArmyStyleWin>());
        choose(stage, w, style);
        StageFixture::settle(50);
        const RowRecordPtr row = stage.story()->getArmyStyle(style);
        const QHash<QString, QString> column{{"attack", "Attack"}, {"defense", "Defense"}, {"attack_speed", "AttackSpeed"},
                                             {"attack_range", "MaxAttackRange"}, {"blood", "Blood"}, {"hurt", "Hurt"}};
        for (const QString &p : filled)
            QCOMPARE(textOf(w, p), NumberText::plain(row->value(column.value(p))));
        const RowRecordPtr type = stage.story()->getArmyStyleType(row->text("Type"));
        QCOMPARE(textOf(w, "style_name"), kind == 0 ? row->text("Style") : type->text("Type") + "·" + row->text("Style"));
        if (figure) {
            QVERIFY(w->part("hit_range")->isVisible());
            QCOMPARE(w->part("hit_range")->property("currentLabel").toString(), row->text("HitRange"));
        }
        QVERIFY(w->panelModel());
        QCOMPARE(DisplayTree::find(w->panelModel(), "mModule.downBody")->rotation(), turned ? 90.0 : 0.0);
        QCOMPARE(DisplayTree::find(w->panelModel(), "mArmyBlood")->opacity(), 0.0);
        QVERIFY(gun(w) && gun(w)->currentFrame() >= 2);
        // A land row's model stands still with its gauges hidden.
        if (kind == 0) {
            QQuickItem *rowModel = DisplayTree::find(w->row(0), "icon")->childItems().value(0);
            QVERIFY(rowModel);
            QCOMPARE(DisplayTree::find(rowModel, "mArmyMorale")->opacity(), 0.0);
            QCOMPARE(qobject_cast<Movie *>(DisplayTree::find(rowModel, "mModule.upBody.gun"))->currentFrame(), 1);
            QCOMPARE(textOf(w->row(0)->findChild<QQuickItem *>("item")->childItems().first(), "style_name"), QString());
        }
    }

    // A style of another kind preselected shows it, unturned; 0 reads "0", an absent figure
    // stays empty; a resize keeps the choice and plays the attack again.
    void preselectionAndResize()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        addRow("army_style", {{"ID", "QZ"}, {"Style", "零"}, {"Type", "S1"}, {"isLand", 1}, {"Attack", 0}});
        auto *land = open<ShowLandArmyStyleWin>("NV3");
        QCOMPARE(land->chosenStyle(), QString("NV3"));
        QCOMPARE(textOf(land, "style_name"), stage.story()->getArmyStyle("NV3")->text("Style"));
        QCOMPARE(DisplayTree::find(land->panelModel(), "mModule.downBody")->rotation(), 0.0);
        QVERIFY(rowOf(land, "NV3") < 0);
        choose(stage, land, "QZ");
        StageFixture::settle(50);
        QCOMPARE(textOf(land, "attack"), QString("0"));
        QCOMPARE(textOf(land, "defense"), QString());
        QVERIFY(!land->panelModel()); // no model for it: the figures show all the same
        choose(stage, land, "LA3");
        StageFixture::settle(50);
        gun(land)->gotoAndStop(1);
        const QQuickItem *content = land->part("content");
        stage.resize(800, 1280);
        StageFixture::settle(50);
        QCOMPARE(land->chosenStyle(), QString("LA3"));
        QVERIFY(gun(land)->currentFrame() >= 2);
        QCOMPARE(content->y(), 0.0);
    }

    // The replay every 3000 ms from the first model's arrival; a second choice does not
    // restart the rhythm; a model of an earlier choice that arrives late is dropped; nothing
    // starts after the window has gone.
    void replayAndStaleModels()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        auto *land = open<ShowLandArmyStyleWin>();
        QVERIFY(!land->replayTimer());
        choose(stage, land, "LA1");
        Clock::instance().advance(1); // the model arrives
        QVERIFY(land->replayTimer() && land->replayTimer()->isActive());
        gun(land)->gotoAndStop(1);
        Clock::instance().advance(2990);
        QCOMPARE(gun(land)->currentFrame(), 1);
        Clock::instance().advance(20);
        QVERIFY(gun(land)->currentFrame() >= 2);
        // At about 4000 ms a second choice; the next tick still comes at 6000.
        Clock::instance().advance(980);
        choose(stage, land, "LA5");
        choose(stage, land, "LA7"); // before LA5's model arrived
        Clock::instance().advance(5);
        QCOMPARE(modelStyle(land), QString("LA7"));
        QCOMPARE(DisplayTree::find(land, "icon")->childItems().size(), 1);
        gun(land)->gotoAndStop(1);
        Clock::instance().advance(1990);
        QCOMPARE(gun(land)->currentFrame(), 1);
        Clock::instance().advance(20);
        QVERIFY(gun(land)->currentFrame() >= 2);

        // Chosen, then the back key before the model arrives: no timer is started.
        StageFixture::backKey();
        auto *navy = new ShowNavyArmyStyleWin(GlobalConstant::winContainer);
        StageFixture::settle(50);
        QPointer<ShowNavyArmyStyleWin> guard(navy);
        choose(stage, navy, "NV1");
        navy->setParentItem(nullptr);
        StageFixture::settle(50);
        QVERIFY(!guard || !guard->replayTimer());
    }

    // Catalogues' go buttons open the sibling without a choice; the tools' open the
    // sibling tool for the player's influence, or say that no player influence is chosen.
    void goButtons()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        auto *land = open<ShowLandArmyStyleWin>("LA1");
        stage.click(land->part("go_air"));
        StageFixture::settle(50);
        QCOMPARE(StageFixture::windowCount(), 1);
        auto *air = top<ShowAirArmyStyleWin>();
        QVERIFY(air && air->chosenStyle().isEmpty());
        stage.click(air->part("go_navy"));
        StageFixture::settle(50);
        QVERIFY(top<ShowNavyArmyStyleWin>());
        StageFixture::backKey();

        int calls = 0;
        auto *tool = new GetLandArmyStyleWin(GlobalConstant::winContainer, "C2", [&] { ++calls; });
        StageFixture::settle(50);
        choose(stage, tool, ids(tool).first());
        stage.click(tool->part("go_navy"));
        StageFixture::settle(50);
        auto *navyTool = top<GetNavyArmyStyleWin>();
        QVERIFY(navyTool);
        QCOMPARE(StageFixture::windowCount(), 1);
        QVERIFY(!ids(navyTool).contains("NV1")); // C1 owns it: the sibling is the player's
        stage.click(navyTool->part("go_land"));
        StageFixture::settle(50);
        auto *again = top<GetLandArmyStyleWin>();
        QVERIFY(again && again->chosenStyle().isEmpty());
        QCOMPARE(calls, 0);
        GlobalConstant::InfluenceID = "C99";
        stage.click(again->part("go_air"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"请先选择玩家势力。"});
        QCOMPARE(StageFixture::topWindow(), again);
    }

    // Confirm: nothing chosen; the second of two choices added, once, without touching the
    // treasury; a style of two kinds gone from both tools; a failing addition keeps the tool
    // open; an empty style list gets no leading comma; a resize keeps the choice.
    void adding()
    {
        StageFixture stage;
        if (!stage.loadScenario())
            QSKIP("the shipped scenario is not built");
        addStyles();
        const Influence c1 = GlobalConstant::getInfluence("C1");
        const double money = c1.Money();
        int calls = 0;
        auto *tool = new GetLandArmyStyleWin(GlobalConstant::winContainer, "C1", [&] { ++calls; });
        StageFixture::settle(50);
        stage.click(tool->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"请选择兵种。"});
        const QString first = ids(tool).first();
        QVERIFY(first != "QD");
        choose(stage, tool, first);
        choose(stage, tool, "QD");
        StageFixture::settle(50);
        stage.resize(800, 1280);
        QCOMPARE(tool->chosenStyle(), QString("QD"));
        QCOMPARE(textOf(tool, "style_name"), QString("测试"));
        QVERIFY(!tool->part("hit_range")->isVisible());
        stage.click(tool->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"成功增加兵种【测试】。"});
        QCOMPARE(calls, 1);
        QCOMPARE(c1.Money(), money);
        QVERIFY(c1.ArmyStyle().endsWith(",QD"));
        QVERIFY(!c1.ArmyStyle().split(',').contains(first));
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);
        auto *navy = new GetNavyArmyStyleWin(GlobalConstant::winContainer, "C1");
        StageFixture::settle(50);
        QVERIFY(!ids(navy).contains("QD"));
        StageFixture::backKey();

        // The row goes away after the choice: nothing is added, the tool stays.
        tool = new GetLandArmyStyleWin(GlobalConstant::winContainer, "C1", [&] { ++calls; });
        StageFixture::settle(50);
        QVERIFY(!ids(tool).contains("QD"));
        choose(stage, tool, "Q24");
        stage.story()->table("army_style")->remove("Q24");
        stage.click(tool->part("confirm"));
        QCOMPARE(StageFixture::takeMessages(), QStringList{"增加兵种失败。"});
        QCOMPARE(calls, 1);
        QCOMPARE(StageFixture::topWindow(), tool);
        StageFixture::backKey();

        const Influence c2 = GlobalConstant::getInfluence("C2");
        c2.setArmyStyle("");
        auto *air = new GetAirArmyStyleWin(GlobalConstant::winContainer, "C2");
        StageFixture::settle(50);
        const QString plane = ids(air).value(0);
        QVERIFY(!plane.isEmpty());
        choose(stage, air, plane);
        stage.click(air->part("confirm"));
        QCOMPARE(c2.ArmyStyle(), plane);
        QVERIFY(stage.saveAndReload());
        QVERIFY(GlobalConstant::getInfluence("C1").ArmyStyle().endsWith(",QD"));
        QCOMPARE(GlobalConstant::getInfluence("C2").ArmyStyle(), plane);
    }
};

QTEST_MAIN(tst_ArmyStyleWins)
#include "tst_ArmyStyleWins.moc"
