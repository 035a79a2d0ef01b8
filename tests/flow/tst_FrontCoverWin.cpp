/*
 * Runs the opening screens on a FlowStage with the manual clock: logo, notice and title cover,
 * then the cover's layout, music and buttons. The tests advance the clock by hand and look at the
 * last child of the opening layer to tell which screen is showing. A child count of one proves
 * that a hand-over removed the old screen and happened once. The last test puts recorders in place
 * of five registered windows and takes them out again, so the flow is installed afresh before each
 * test.
 */
#include "PlayerPace.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "FlowRegistration.h"
#include "FlowStage.h"
#include "FrontCoverWin.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "Movie.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"
#include "media/GameMusic.h"
#include "util/CompanyLogo.h"
#include "util/PublicTipsWin.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QtTest>

class tst_FrontCoverWin : public QObject
{
    Q_OBJECT
private:
    // Gives null when the layer is gone, is empty or shows another screen on top, so a non-null
    // result means that the title is showing.
    static FrontCoverWin *cover()
    {
        if (!GlobalConstant::openningContainer || GlobalConstant::openningContainer->childItems().isEmpty())
            return nullptr;
        return qobject_cast<FrontCoverWin *>(GlobalConstant::openningContainer->childItems().last());
    }
    // Needs a live opening container, so call it only while a stage exists; an empty layer gives
    // null.
    static QQuickItem *openning()
    {
        const auto c = GlobalConstant::openningContainer->childItems();
        return c.isEmpty() ? nullptr : c.last();
    }

private slots:
    // Qt Test calls this before each test function and each data row. Without it, the windows
    // uninstalled at the end of buttonsOpenThroughTheRegistry would stay missing for whatever runs
    // next.
    void init() { FlowRegistration::install(); }

    // Logo 3 s, notice 4 s from the moment each picture arrived, then the title; one
    // hand-over each, also under resizes.
    void splashSequenceTiming()
    {
        TestEnvironment env;
        FlowStage stage(env.dataRoot(), 1680, 1050);
        GlobalConstant::startSplash();
        QVERIFY(qobject_cast<CompanyLogo *>(openning()));
        // These 10 ms let the picture arrive; the logo's 3 s count from that moment and not from
        // startSplash().
        Clock::instance().advance(10);
        auto *logo = qobject_cast<CompanyLogo *>(openning());
        QVERIFY(logo && logo->isPictureArrived());
        Clock::instance().advance(1500);
        stage.resize(800, 1280); // a resize mid-splash refits and still hands over once
        // Now 1500 + 1480 = 2980 ms have passed since the logo was seen with its picture, just
        // short of 3 s, so it must still show. The 40 ms that follow make 3020 and bring the
        // notice.
        Clock::instance().advance(1480);
        QVERIFY(qobject_cast<CompanyLogo *>(openning()));
        Clock::instance().advance(40);
        QVERIFY(qobject_cast<PublicTipsWin *>(openning()));
        QCOMPARE(GlobalConstant::openningContainer->childItems().size(), 1);
        // At most 40 + 3950 = 3990 ms of the notice have run by now, under its 4 s. The next 80 ms
        // carry it over the limit to the title.
        Clock::instance().advance(3950);
        QVERIFY(qobject_cast<PublicTipsWin *>(openning()));
        Clock::instance().advance(80);
        QVERIFY(cover());
        QCOMPARE(GlobalConstant::openningContainer->childItems().size(), 1);
        // A timer left over from the logo, the notice or the resize would fire within these 5 s
        // and add a second screen to the layer.
        Clock::instance().advance(5000);
        QCOMPARE(GlobalConstant::openningContainer->childItems().size(), 1);
        // Back to the title from a game: the logo again, the title after it.
        GlobalConstant::gotoBeginning();
        // Runs the events posted by the return to the title before the layer is looked at.
        QCoreApplication::processEvents();
        QVERIFY(qobject_cast<CompanyLogo *>(openning()));
        QVERIFY(!GlobalConstant::myGameMusic);
    }

    void tapSkipsNoticeOnce()
    {
        TestEnvironment env;
        FlowStage stage(env.dataRoot(), 1680, 1050);
        new PublicTipsWin(GlobalConstant::openningContainer);
        Clock::instance().advance(300); // during the fade-in
        auto *tips = qobject_cast<PublicTipsWin *>(openning());
        QVERIFY(tips);
        tips->tap();
        // The second tap arrives when the hand-over has already been asked for and must not create
        // another cover.
        tips->tap();
        QVERIFY(cover());
        // 6 s is longer than the notice's own 4 s, so its timer would have fired by now if the tap
        // had left it running.
        Clock::instance().advance(6000);
        QCOMPARE(GlobalConstant::openningContainer->childItems().size(), 1);
        QVERIFY(cover());
    }

    void layout_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("shot");
        QTest::newRow("landscape") << 1680 << 1050 << "cover_landscape.png";
        QTest::newRow("portrait") << 800 << 1280 << "cover_portrait.png";
        // The layout is landscape only when w > h, so equal sides take the portrait branch. The
        // empty name means that no picture is stored for this row.
        QTest::newRow("square is portrait") << 900 << 900 << QString();
    }
    void layout()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, shot);
        TestEnvironment env;
        FlowStage stage(env.dataRoot(), w, h);
        new FrontCoverWin(GlobalConstant::openningContainer);
        Clock::instance().advance(1200);
        FrontCoverWin *c = cover();
        QVERIFY(c && c->skin());
        // Full opacity shows that the fade-in is over after 1200 ms; the measurements below are
        // then those of the finished cover.
        QCOMPARE(c->holder()->opacity(), 1.0);
        auto *tank = qobject_cast<Movie *>(c->part("tank"));
        QVERIFY(tank);
        // The tank movie holds one picture per orientation: frame 1 for landscape, frame 2 for
        // portrait and square.
        QCOMPARE(tank->currentFrame(), w > h ? 1 : 2);
        const QRectF art = DisplayTree::bounds(tank, c);
        // The art must cover the whole stage and may run over its edges; one pixel is allowed for
        // rounding.
        QVERIFY(art.width() >= w - 1 && art.height() >= h - 1);
        QCOMPARE(art.top(), 0.0);
        QQuickItem *tool = c->part("tool");
        const QRectF bar = DisplayTree::bounds(tool, c);
        // The bar is sized from the stage width both ways: 0.2 * 1680 = 336 wide in landscape, 0.5
        // * 800 = 400 high in portrait. Its bottom edge stays 20 px above the stage's, at 1030 or
        // 1260.
        if (w > h)
            QCOMPARE(qRound(bar.width()), qRound(0.2 * w));
        else
            QCOMPARE(qRound(bar.height()), qRound(0.5 * w));
        QCOMPARE(qRound(bar.bottom()), h - 20);
        QCOMPARE(c->part("tool.version")->property("text").toString(), QString("Ver. 1.0.9"));
        if (!shot.isEmpty()) {
            const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
            // Grabbed even when no folder is set, so a stage that cannot be rendered fails the
            // test in a plain run too.
            const QImage img = stage.window()->grabWindow();
            QVERIFY(!img.isNull());
            if (!dir.isEmpty())
                img.save(dir + '/' + shot);
        }
    }

    // Turning the stage re-lays out without fading again; the buttons open their windows;
    // the music of the title plays.
    void resizeButtonsAndMusic()
    {
        TestEnvironment env;
        FlowStage stage(env.dataRoot(), 1680, 1050);
        new FrontCoverWin(GlobalConstant::openningContainer);
        Clock::instance().advance(1200);
        QVERIFY(GlobalConstant::myGameMusic);
        QCOMPARE(GlobalConstant::myGameMusic->trackPath(), QString("sound/bgmusic/bgMusic_Openning.mp3"));
        stage.resize(800, 1280);
        FrontCoverWin *c = cover();
        // The clock has not moved since the resize, so a fade that had started again would show
        // here as an opacity below 1.
        QCOMPARE(c->holder()->opacity(), 1.0);
        QCOMPARE(qobject_cast<Movie *>(c->part("tank"))->currentFrame(), 2);
        // New game, load and settings open their windows above the title; the account
        // screens have not landed and say so.
        const QList<QPair<const char *, QString>> opens = {{"tool.newgame", "NewStoryWin"},
                                                           {"tool.savegame", "LoadGameWin"},
                                                           {"tool.setting", "GameSettingWin"}};
        for (const auto &o : opens) {
            QVERIFY(c->tapControl(QLatin1String(o.first)));
            QCOMPARE(GlobalConstant::winContainer->childItems().size(), 1);
            QCOMPARE(GlobalConstant::winContainer->childItems().first()->objectName(), o.second);
            // Each window leaves the layer before the next button is tapped; otherwise the count
            // of 1 would fail in the second round.
            GlobalConstant::winContainer->childItems().first()->setParentItem(nullptr);
            QCoreApplication::processEvents();
        }
        QVERIFY(c->tapControl(QStringLiteral("tool.account")));
        // The answer for the account button goes to the info layer, above the windows, and the
        // window layer stays empty.
        QCOMPARE(GlobalConstant::infoContainer->childItems().size(), 1);
        QCOMPARE(GlobalConstant::infoContainer->childItems().first()->property("objectName").toString(),
                 QString("AlertWin"));
        GlobalConstant::infoContainer->childItems().first()->setParentItem(nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(GlobalConstant::winContainer->childItems().size(), 0);
        QVERIFY(cover());
    }

    // The four buttons open their windows through the registry, clicked on the stage; the
    // account button picks the login or the notice window by the login state.
    void buttonsOpenThroughTheRegistry_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("landscape, logged out") << 1680 << 1050 << false;
        QTest::newRow("portrait, logged in") << 800 << 1280 << true;
    }
    void buttonsOpenThroughTheRegistry()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, loggedIn);
        TestEnvironment env;
        FlowStage stage(env.dataRoot(), w, h);
        // The clicks below are sent to the window itself, so it has to be shown first.
        QVERIFY(stage.show());
        QVERIFY(WindowRegistry::unknownInstalled().isEmpty());
        QStringList opened;
        QList<QQuickItem *> containers;
        // Five names for four buttons, because the account button may pick either of the last two.
        const QStringList names = {"NewStoryWin", "LoadGameWin", "GameSettingWin", "GameLoginWin", "GameNoticeWin"};
        for (const QString &n : names)
            WindowRegistry::install(n, [&opened, &containers, n](QQuickItem *c, const WindowRegistry::Args &a) {
                // Notes the name with the number of arguments, for example "NewStoryWin/0", and
                // returns null. With no window created, nothing covers the cover and the next
                // button can be clicked.
                opened << n + '/' + QString::number(a.size());
                containers << c;
                return nullptr;
            });
        // Set before the cover is created and read back through the account button: logged in
        // gives the notice window, logged out the login window.
        GlobalConstant::myMember->isLogin = loggedIn;
        new FrontCoverWin(GlobalConstant::openningContainer);
        Clock::instance().advance(1200);
        FrontCoverWin *c = cover();
        QVERIFY(c && c->skin());
        for (const char *b : {"tool.newgame", "tool.savegame", "tool.setting", "tool.account"}) {
            QQuickItem *button = c->part(QLatin1String(b));
            QVERIFY(button);
            // The button's centre in scene coordinates, since the mouse event is addressed to the
            // window and not to the item.
            const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
            PlayerPace::beforePress(stage.window(), at);
            QTest::mouseClick(stage.window(), Qt::LeftButton, {}, at);
        }
        // One entry per click in the order of the clicks; a click that missed its button or opened
        // twice would change the list.
        QCOMPARE(opened, (QStringList{"NewStoryWin/0", "LoadGameWin/0", "GameSettingWin/0",
                                      loggedIn ? "GameNoticeWin/0" : "GameLoginWin/0"}));
        for (QQuickItem *layer : containers)
            QCOMPARE(layer, GlobalConstant::winContainer.data());
        // An opener that returns null is not reported to the player: no alert appeared.
        QCOMPARE(GlobalConstant::infoContainer->childItems().size(), 0);
        // The recorders hold references to this function's local lists, so they must leave the
        // registry before it returns.
        for (const QString &n : names)
            WindowRegistry::uninstall(n);
        GlobalConstant::myMember->isLogin = false;
    }
};

QTEST_MAIN(tst_FrontCoverWin)
#include "tst_FrontCoverWin.moc"
