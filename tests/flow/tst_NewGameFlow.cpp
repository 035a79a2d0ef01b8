#include "util/NumberText.h"
#include <QDirIterator>
#include "AppPaths.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "FastTaps.h"
#include "FlowWorld.h"
#include "FrontCoverWin.h"
#include "GameStarter.h"
#include "GameStatementWin.h"
#include "GlobalConstant.h"
#include "InfluencePreview.h"
#include "LoadingMC.h"
#include "Movie.h"
#include "NewGameWin.h"
#include "NewStoryInfo.h"
#include "NewStoryWin.h"
#include "SetInfluence2GameWin.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "util/ThumbMapMovie.h"
#include "WindowRegistry.h"
#include "util/EasingAction.h"

#include <QtTest>

#include <cmath>

// The road from the title into a new game, by clicks: the scenario list, the statement,
// the influence choice, the preview and the hand-over to the map.
class tst_NewGameFlow : public QObject
{
    Q_OBJECT
private:
    static int column(const StoryFixture::Table &t, const QString &name) { return int(t.columns.indexOf(name)); }

    // A copy of the built application folder's layouts in the test's root, made the game's
    // application folder.
    static QString privateAppDir(FlowWorld &w)
    {
        const QString built = TestEnvironment::appDir();
        const QString app = w.env.root() + "/app";
        QDirIterator it(built + "/asset/swfs", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString to = app + '/' + QDir(built).relativeFilePath(f);
            QDir().mkpath(QFileInfo(to).absolutePath());
            QFile::copy(f, to);
        }
        // Pictures, sounds and data of the build are linked in as they are.
        for (const QFileInfo &entry : QDir(built + "/asset").entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry.fileName() != "swfs")
                QFile::link(entry.absoluteFilePath(), app + "/asset/" + entry.fileName());
        for (const char *dir : {"fonts", "config", "sound"})
            QFile::link(built + '/' + dir, app + '/' + dir);
        AppPaths::setAppDir(app);
        return app;
    }

    // The small scenario, with more influences and a thumb map of its own; answers its path.
    static QString installScenario(FlowWorld &w)
    {
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::Table &inf = StoryFixture::find(story, "influence");
        inf.columns << "ArmyStyle" << "ArmyStyleAI" << "Introduction";
        for (QVariantList &r : inf.rows)
            r << "" << "" << "";
        inf.rows[0][inf.columns.size() - 3] = "AS1,AS9";
        inf.rows[0][inf.columns.size() - 1] = "北方的老牌强国。";
        auto extra = [&](const QString &id, const QVariant &show, const QVariant &selectable) {
            QVariantList r = inf.rows.at(1);
            r[0] = id;
            r[1] = id + "国";
            r[column(inf, "isShow")] = show;
            r[column(inf, "Selectable")] = selectable;
            inf.rows << r;
        };
        extra("C10", 1, 1);
        extra("c4", 1, 2);
        extra("C5", 0, 1);
        extra("C6", 1, 0);
        extra("C7", 1, QVariant());
        inf.rows[2][column(inf, "isShow")] = 1;
        inf.rows[2][column(inf, "Selectable")] = "";
        StoryFixture::Table &config = StoryFixture::find(story, "config");
        config.rows[0][column(config, "CityThumbMap")] = "swfs/test/thumb";
        // Movies run only from the application folder: the test's own copy of it.
        TestEnvironment::writeFile(privateAppDir(w) + "/asset/swfs/test/thumb.qml", 
            "import QtQuick\n"
            "import Kelvanor 1.0\n"
            "Item {\n"
            "    width: 1000; height: 600\n"
            "    Rectangle { objectName: \"CN1\"; x: 100; y: 100; width: 50; height: 50; color: \"white\" }\n"
            "    Rectangle { objectName: \"CN4\"; x: 300; y: 200; width: 100; height: 50; color: \"white\" }\n"
            "    Rectangle { objectName: \"CN3\"; x: 600; y: 300; width: 40; height: 40; color: \"#808080\" }\n"
            "    Item {\n"
            "        objectName: \"MainCity\"\n"
            "        Movie { objectName: \"CN1a\"; Frame { label: \"C1\"; Rectangle { width: 10; height: 10 } } }\n"
            "        Movie { objectName: \"CN3a\"; Frame { label: \"C2\"; Rectangle { width: 10; height: 10 } } }\n"
            "    }\n"
            "}\n");
        return StoryFixture::install(w.env, "story_flow.sqlite", story);
    }
    // A scenario list of three rows, IDs 10, 2 and 1, all on the given scenario.
    static void installList(FlowWorld &w, const QString &scenario)
    {
        StoryFixture::Table list{"game_story", {"ID", "StoryName", "BackgroundPath", "DatabasePath"},
                                 {{10, "十", "images/story/story1.jpg", scenario},
                                  {2, "二", "images/story/story2.jpg", scenario},
                                  {1, "一", "images/none.jpg", scenario}},
                                 {}};
        QVERIFY(StoryFixture::writeDatabase(StoryFixture::installedPath(w.env, "game/story.sqlite"), {list}));
    }

private slots:
    void cleanup() { AppPaths::setAppDir(TestEnvironment::appDir()); }
    // Title, list (ordered by ID as numbers), statement of the tapped row, its confirmation
    // into the influence choice of that row.
    void titleToInfluenceChoice()
    {
        FlowWorld w;
        const QString scenario = installScenario(w);
        installList(w, scenario);
        new FrontCoverWin(GlobalConstant::openningContainer);
        FlowWorld::settle(1200);
        w.click(FlowWorld::topAs<FrontCoverWin>(GlobalConstant::openningContainer)->part("tool.newgame"));
        auto *list = FlowWorld::topAs<NewStoryWin>(GlobalConstant::winContainer);
        QVERIFY(list);
        QStringList ids;
        for (const RowRecordPtr &r : list->stories())
            ids << r->text("ID");
        QCOMPARE(ids, QStringList({"1", "2", "10"}));
        QQuickItem *content = list->part("tool.content");
        QCOMPARE(content->childItems().size(), 3);
        QCOMPARE(content->childItems().at(1)->y(), 400.0);
        // A hold or a drag opens nothing; a tap on the second row opens its statement.
        w.hold(FlowWorld::centre(content->childItems().at(1)), 600);
        w.hold(FlowWorld::centre(content->childItems().at(1)), 100, 0, 25);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 1);
        w.click(content->childItems().at(1));
        auto *statement = FlowWorld::topAs<GameStatementWin>(GlobalConstant::winContainer);
        QVERIFY(statement);
        QCOMPARE(statement->url(), QString("swfs/help/statement2"));
        // Turned twice before the page arrived: one copy of it.
        w.stage->resize(800, 1280);
        w.stage->resize(1680, 1050);
        FlowWorld::settle(20);
        QVERIFY(statement->page());
        QCOMPARE(statement->part("content")->childItems().size(), 1);
        // The list beneath, rebuilt by both turns, holds one picture a row; the row whose
        // picture is missing keeps its place, blank.
        FlowWorld::settle(50);
        QCOMPARE(content->childItems().size(), 3);
        QCOMPARE(content->childItems().at(0)->childItems().size(), 1); // ID 1: no picture
        QCOMPARE(content->childItems().at(1)->childItems().size(), 2);
        QCOMPARE(content->childItems().at(2)->childItems().size(), 2);
        QCOMPARE(content->childItems().at(1)->y(), 400.0);
        // A tap beside it goes back to the list without the influence choice.
        w.click(QPoint(3, 3));
        QCOMPARE(FlowWorld::top(GlobalConstant::winContainer), list);
        // The row without statement page still leads on.
        w.click(content->childItems().at(2)->mapToScene(QPointF(400, 40)).toPoint()); // its visible top
        statement = FlowWorld::topAs<GameStatementWin>(GlobalConstant::winContainer);
        QVERIFY(statement);
        FlowWorld::settle(20);
        QVERIFY(!statement->page());
        QVERIFY(!statement->scroller());
        w.click(statement->part("confirm"));
        auto *choice = FlowWorld::topAs<NewGameWin>(GlobalConstant::winContainer);
        QVERIFY(choice);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 2); // the list stays beneath
        QCOMPARE(GlobalConstant::dataStoryInfo->nStoryFile, StoryFixture::installedPath(w.env, scenario));
        // Shown and selectable only, by ID as text ignoring case, four to a row.
        QCOMPARE(choice->influences(), QStringList({"C1", "C10", "C2", "c4"}));
        QCOMPARE(choice->part("tool.content")->childItems().at(2)->position(), QPointF(400, 0));
        // A turn of the device lays both out again in physical pixels: art of the new shape,
        // the rows rebuilt from the top, the panel 0.8 x the stage width high.
        w.stage->resize(800, 1280);
        FlowWorld::settle(20);
        QCOMPARE(qobject_cast<Movie *>(choice->part("tank"))->currentFrame(), 2);
        QCOMPARE(choice->part("tool.content")->childItems().size(), 4);
        QCOMPARE(choice->scroller()->contentY(), choice->part("tool.contentmask")->y());
        QCOMPARE(DisplayTree::displayedSize(list->part("tool")).height(), 0.8 * 800);
        QCOMPARE(list->part("tool.content")->childItems().size(), 3);
        QCOMPARE(list->scale(), 1.0);
    }

    // Fast taps on every step of the road: each gesture opens the next window once, and a
    // double click never goes on to what the new window shows under the pointer (a backdrop
    // that would close it, a row that would open another).
    void fastTapsOnTheRoad_data()
    {
        FastTaps::addRows({"剧本", "选择势力", "势力", "开始游戏"});
    }
    void fastTapsOnTheRoad()
    {
        QFETCH(QString, control);
        QFETCH(int, gesture);
        QFETCH(int, actions);
        FlowWorld w;
        const QString scenario = installScenario(w);
        installList(w, scenario);
        auto *list = qobject_cast<NewStoryWin *>(WindowRegistry::open("NewStoryWin"));
        FlowWorld::settle(50);
        QVERIFY(list);
        QQuickItem *row = list->part("tool.content")->childItems().value(1);
        QVERIFY(row);
        auto topName = [] {
            QQuickItem *t = FlowWorld::top(GlobalConstant::winContainer);
            return t ? QString::fromLatin1(t->metaObject()->className()) : QString();
        };
        if (control == "剧本") {
            FastTaps::perform(w.window(), FlowWorld::centre(row), gesture);
            QCOMPARE(topName(), actions ? "GameStatementWin" : "NewStoryWin");
            QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 1 + actions);
            return;
        }
        w.click(row);
        auto *statement = FlowWorld::topAs<GameStatementWin>(GlobalConstant::winContainer);
        QVERIFY(statement);
        FlowWorld::settle(20);
        if (control == "选择势力") {
            FastTaps::perform(w.window(), FlowWorld::centre(statement->part("confirm")), gesture);
            QCOMPARE(topName(), actions ? "NewGameWin" : "GameStatementWin");
            QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 2);
            return;
        }
        w.click(statement->part("confirm"));
        auto *choice = FlowWorld::topAs<NewGameWin>(GlobalConstant::winContainer);
        QVERIFY(choice);
        FlowWorld::settle(20);
        QQuickItem *cell = choice->part("tool.content")->childItems().value(0);
        QVERIFY(cell);
        if (control == "势力") {
            FastTaps::perform(w.window(), FlowWorld::centre(cell), gesture);
            QCOMPARE(topName(), actions ? "SetInfluence2GameWin" : "NewGameWin");
            QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 2 + actions);
            return;
        }
        w.click(cell);
        auto *preview = FlowWorld::topAs<SetInfluence2GameWin>(GlobalConstant::winContainer);
        QVERIFY(preview);
        FlowWorld::settle(20);
        StandInMap::opened = 0;
        FastTaps::perform(w.window(), FlowWorld::centre(preview->part("confirm")), gesture);
        QCOMPARE(StandInMap::opened, actions);
        QCOMPARE(GlobalConstant::InfluenceID.isEmpty(), actions == 0);
    }

    // The preview's figures and the thumb map fitted on the influence's cities.
    void previewFiguresAndMap()
    {
        FlowWorld w;
        const QString scenario = installScenario(w);
        auto *choice = qobject_cast<NewGameWin *>(WindowRegistry::open("NewGameWin", {QVariantMap{{"DatabasePath", scenario}}}));
        FlowWorld::settle(20);
        w.click(choice->part("tool.content")->childItems().at(0));
        auto *preview = FlowWorld::topAs<SetInfluence2GameWin>(GlobalConstant::winContainer);
        QVERIFY(preview);
        FlowWorld::settle(20);
        auto text = [&](const char *p) { return preview->part(QLatin1String(p))->property("text").toString(); };
        QCOMPARE(text("influence_name"), QStringLiteral("北方联盟"));
        QCOMPARE(text("hero_name"), QStringLiteral("岳澜"));
        QCOMPARE(text("city"), QString("3"));
        QCOMPARE(text("hero"), QString("1"));
        QCOMPARE(text("money"), QString("5,000,000,000"));
        QCOMPARE(text("people"), QString("130,000"));
        QCOMPARE(text("technology"), QString("lv2"));
        // The player's own list (AS1; AS9 is unknown) and the style its technology grants.
        QCOMPARE(text("armystyle"), QString("2"));
        QCOMPARE(text("intro"), QStringLiteral("北方的老牌强国。"));
        QVERIFY(GlobalConstant::InfluenceID.isEmpty());

        QQuickItem *root = preview->thumbMap();
        QVERIFY(root);
        const double s = 0.9 * std::min(491.0 / 300, 295.0 / 150);
        QCOMPARE(root->scale(), s);
        QCOMPARE(root->x(), (491 - 300 * s) / 2 - 100 * s);
        QCOMPARE(root->y(), (295 - 150 * s) / 2 - 100 * s);
        QVERIFY(!ThumbMapMovie::overlay(root, "CN1")->isVisible());
        QVERIFY(!ThumbMapMovie::overlay(root, "CN3")->isVisible());
        QCOMPARE(ThumbMapMovie::marker(root, "CN1")->property("color").value<QColor>(), QColor(0xFF0000));
        QCOMPARE(ThumbMapMovie::marker(root, "CN3")->property("color").value<QColor>(), QColor(0x808080));
        // A turn of the device loads the map afresh: one copy.
        w.stage->resize(800, 1280);
        FlowWorld::settle(20);
        QCOMPARE(preview->part("content")->childItems().size(), 1);

        // Cancel writes nothing.
        const QString before = GlobalConstant::dataStoryInfo->nInfluenceID;
        w.click(preview->part("cancel"));
        QCOMPARE(FlowWorld::top(GlobalConstant::winContainer), choice);
        QVERIFY(GlobalConstant::InfluenceID.isEmpty());
        QCOMPARE(GlobalConstant::isNewGame, false);
        QCOMPARE(GlobalConstant::dataStoryInfo->nInfluenceID, before);
    }

    // Missing content says what is missing, once: the scenario list and a scenario's file,
    // each missing or damaged, named in one message over the (empty) window.
    void missingContentIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");   // written as junk when `damaged`
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("message");
        QTest::newRow("list missing") << "NewStoryWin" << "game/story.sqlite" << false
                                      << NewStoryInfo::LIST_MISSING.arg("game/story.sqlite");
        QTest::newRow("list damaged") << "NewStoryWin" << "game/story.sqlite" << true
                                      << NewStoryInfo::LIST_DAMAGED.arg("game/story.sqlite");
        QTest::newRow("scenario missing") << "NewGameWin" << "game/gone.sqlite" << false
                                          << GameStarter::SCENARIO_MISSING.arg("海峡前哨战", "game/gone.sqlite");
        QTest::newRow("scenario damaged") << "NewGameWin" << "game/junk.sqlite" << true
                                          << GameStarter::SCENARIO_DAMAGED.arg("海峡前哨战", "game/junk.sqlite");
    }
    void missingContentIsNamed()
    {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(bool, damaged);
        QFETCH(QString, message);
        FlowWorld w;
        if (damaged)
            TestEnvironment::writeFile(StoryFixture::installedPath(w.env, file), QByteArray(8192, 'x'));
        if (window == "NewStoryWin") {
            if (!damaged) // an application folder without its game data
                AppPaths::setAppDir(w.env.root() + "/bare");
            WindowRegistry::open(window);
        } else {
            WindowRegistry::open(window, {QVariantMap{{"DatabasePath", file}, {"StoryName", "海峡前哨战"}}});
        }
        FlowWorld::settle(50);
        // One message, shown now, nothing more queued behind it.
        QCOMPARE(FlowWorld::message(), message);
        QCOMPARE(FlowWorld::count(GlobalConstant::infoContainer), 1);
        QVERIFY(GlobalConstant::arrInformationWin.isEmpty());
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 1); // the window stays, its close leads back
    }

    void boxFit_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<double>("scale");
        QTest::newRow("one small city is magnified") << QRectF(10, 20, 5, 4) << 0.9 * std::min(491.0 / 5, 295.0 / 4);
        QTest::newRow("fractions dropped") << QRectF(0, 0, 100.9, 50.5) << 0.9 * std::min(491.0 / 100, 295.0 / 50);
        QTest::newRow("no box keeps scale 1") << QRectF() << 1.0;
    }
    void boxFit()
    {
        QFETCH(QRectF, box);
        QFETCH(double, scale);
        const InfluencePreview::Fit f = InfluencePreview::fitBox(box);
        QCOMPARE(f.scale, scale);
        const double w = std::floor(box.width()), h = std::floor(box.height());
        QCOMPARE(f.x + box.left() * f.scale + w * f.scale / 2, 491.0 / 2);
        QCOMPARE(f.y + box.top() * f.scale + h * f.scale / 2, 295.0 / 2);
    }

    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("decimal") << "16711680" << 0xFF0000u;
        QTest::newRow("hex") << "0x3A6FD8" << 0x3A6FD8u;
        QTest::newRow("digits then junk") << "255abc" << 0xFFu;
        QTest::newRow("not a number") << "blue" << 0u;
        QTest::newRow("empty") << "" << 0u;
    }
    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(uint, rgb);
        QCOMPARE(uint(ThumbMapMovie::colourOf(text)), rgb);
    }

    // Every selectable influence of every shipped scenario reaches the map as a new game,
    // and the layers are as a new game needs them.
    void everyInfluenceReachesTheMap_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("influence");
        FlowWorld w;
        NewStoryInfo list;
        for (const RowRecordPtr &row : list.getStoryList()) {
            const QString path = row->text("DatabasePath");
            GameStarter::openScenario(path);
            for (const QString &id : NewGameWin::offeredInfluences())
                QTest::newRow(qPrintable(path + " " + id)) << path << id;
        }
    }
    void everyInfluenceReachesTheMap()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, influence);
        FlowWorld w;
        new FrontCoverWin(GlobalConstant::openningContainer);
        auto *held = new QQuickItem(GlobalConstant::infoContainer); // what the message layer holds
        FlowWorld::settle(10);
        auto *choice = qobject_cast<NewGameWin *>(WindowRegistry::open("NewGameWin", {QVariantMap{{"DatabasePath", scenario}}}));
        FlowWorld::settle(20);
        const int index = int(choice->influences().indexOf(influence));
        QQuickItem *cell = choice->part("tool.content")->childItems().at(index);
        QCOMPARE(cell->property("index").toInt(), 1); // its flag has arrived
        QCOMPARE(cell->position(), QPointF((index % 4) * 200, (index / 4) * 200));
        // The flag is named.
        QCOMPARE(DisplayTree::find(cell, "name")->property("text").toString(),
                 GlobalConstant::dataStoryInfo->getInfluence(influence)->text("InfluenceName"));
        // Far cells are scrolled into view first.
        if (auto *sc = choice->scroller(); sc && sc->isScrollable())
            sc->setContentY(sc->contentY() - cell->y());
        w.click(cell);
        auto *preview = FlowWorld::topAs<SetInfluence2GameWin>(GlobalConstant::winContainer);
        QVERIFY(preview);
        QCOMPARE(preview->influenceId(), influence);
        FlowWorld::settle(20);
        w.click(preview->part("confirm"));
        QCOMPARE(StandInMap::opened, 1);
        QCOMPARE(StandInMap::openedFor, influence);
        QCOMPARE(StandInMap::openedNew, true);
        QCOMPARE(GlobalConstant::dataStoryInfo->nInfluenceID, influence);
        QCOMPARE(FlowWorld::count(GlobalConstant::objContainer), 1);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
        QCOMPARE(FlowWorld::count(GlobalConstant::openningContainer), 0);
        auto *loading = FlowWorld::topAs<LoadingMC>(GlobalConstant::ctrlContainer);
        QVERIFY(loading);
        QCOMPARE(loading->loadingText(), QStringLiteral("游戏启动中..."));
        QCOMPARE(FlowWorld::top(GlobalConstant::infoContainer), held);
    }
};

QTEST_MAIN(tst_NewGameFlow)
#include "tst_NewGameFlow.moc"
