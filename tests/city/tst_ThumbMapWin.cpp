#include "PlayerPace.h"
#include "CityGame.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "InfluenceMap2ArmyGroupWin.h"
#include "InfluenceMapWin.h"
#include "Movie.h"
#include "PictureItem.h"
#include "RecordingMainGame.h"
#include "StoryFixture.h"
#include "win/SelectItem2MapWin.h"

#include <QWheelEvent>
#include "TestEnvironment.h"

#include <QtTest>

// The two overview maps over the small running game, drawn on the large scenario's thumb
// map (1024 x 768; markers CN1 .. CN6 are the fixture's cities).
class tst_ThumbMapWin : public QObject
{
    Q_OBJECT
private:
    static bool load(CityGame &g)
    {
        auto &config = g.model.storyTable("config");
        config.rows[0][config.columns.indexOf("CityThumbMap")] = "swfs/map/s2/thumb";
        return g.load();
    }
    template<class W> static W *openMap(CityGame &, W *w)
    {
        Clock::instance().advance(50);
        return w;
    }
    static QQuickItem *marker(ThumbMapWin *w, const char *city)
    {
        for (QQuickItem *c : w->map()->childItems())
            if (c->objectName() == QLatin1String(city))
                return c;
        return nullptr;
    }
    static QPointF centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    static void wheel(QQuickWindow *window, QPointF at, int notches)
    {
        QWheelEvent e(at, at, QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &e);
    }

private slots:
    void overviewTintsAndFlags()
    {
        CityGame g;
        QVERIFY(load(g));
        auto *w = openMap(g, new InfluenceMapWin(GlobalConstant::winContainer));
        QVERIFY(w->map());
        // Scale 1, in physical pixels, at the top-left (no running map: placed where it is).
        QCOMPARE(w->scale(), 1.0);
        QCOMPARE(w->mapHolder()->scale(), 1.0);
        auto *cn1 = qobject_cast<PictureItem *>(marker(w, "CN1"));
        auto *cn2 = qobject_cast<PictureItem *>(marker(w, "CN2"));
        QVERIFY(cn1 && cn2);
        QVERIFY(cn1->isTinted());
        QCOMPARE(cn1->tint() & 0xffffff, 16711680u); // C1's Color
        QVERIFY(!cn2->isTinted());                    // no owner
        // The influences in the pick: the player's first.
        QStringList names;
        for (const QVariant &v : w->influenceItems())
            if (v.toMap().value("order").toInt() == 0)
                names << v.toMap().value("id").toString();
        QCOMPARE(names, QStringList{"C1"});
        // The buttons stand along the bottom, 20 px above it; close at the right.
        QQuickItem *close = w->part("close");
        const QRectF r = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
        QCOMPARE(qRound(r.bottom()), 1050 - 20);
        QCOMPARE(qRound(r.width()), 168);
        QVERIFY(r.right() <= 1680 - 19);
        // The flags hide and show.
        g.click(w->part("show_name"));
        QVERIFY(!w->flagLayer()->isVisible());
        g.click(w->part("show_name"));
        QVERIFY(w->flagLayer()->isVisible());
        // The country pick opens the profile.
        g.click(w->part("show_influence"));
        auto *pick = qobject_cast<SelectItem2MapWin *>(GlobalConstant::winContainer->childItems().last());
        QVERIFY(pick);
        QCOMPARE(pick->items().size(), w->influenceItems().size());
        Clock::instance().advance(50);
        g.click(pick->row(0));
        QCOMPARE(g.opened, QStringList{"InfluenceDetailsWin(C1)"});
        // A backdrop tap does nothing: the overview has no backdrop action.
        QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 1);
    }

    void zoomAndFullView()
    {
        CityGame g;
        QVERIFY(load(g));
        GlobalConstant::myOS = GlobalConstant::OS_LINUX;
        auto *w = openMap(g, new InfluenceMapWin(GlobalConstant::winContainer));
        const QPointF mid(800, 500);
        wheel(g.stage->window(), mid, 3);
        QCOMPARE(w->zoom(), 1.3);
        wheel(g.stage->window(), mid, 10);
        QCOMPARE(w->zoom(), 2.0);
        wheel(g.stage->window(), mid, 1);
        QCOMPARE(w->zoom(), 2.0);
        // The map keeps its picture's centre, clamped to cover the stage.
        const QPointF before = w->mapHolder()->position();
        QVERIFY(before.x() <= 0 && before.y() <= 0);
        QVERIFY(before.x() >= 1680 - 1024 * 2.0);
        // Full view: the whole map at the fit scale, centred; MainCity hidden.
        g.click(w->part("fullscreen"));
        QVERIFY(w->isFullView());
        QCOMPARE(qobject_cast<Movie *>(w->part("fullscreen"))->currentFrame(), 2);
        const double fit = std::min(1680.0 / 1024, 1050.0 / 768);
        QCOMPARE(w->mapHolder()->scale(), fit);
        QCOMPARE(w->mapHolder()->x(), (1680 - 1024 * fit) / 2);
        QVERIFY(!DisplayTree::find(w->map(), "MainCity")->isVisible());
        wheel(g.stage->window(), mid, -5); // ignored in the full view
        QCOMPARE(w->zoom(), 2.0);
        // Back: where it was.
        g.click(w->part("fullscreen"));
        QCOMPARE(w->mapHolder()->position(), before);
        QCOMPARE(w->mapHolder()->scale(), 2.0);
        // Down to the lower limit of 1.
        wheel(g.stage->window(), mid, -30);
        QCOMPARE(w->zoom(), 1.0);
    }

    void dragAndCityTap()
    {
        CityGame g;
        QVERIFY(load(g));
        RecordingMainGame map;
        auto *w = openMap(g, new InfluenceMapWin(GlobalConstant::winContainer));
        QPointer<InfluenceMapWin> guard(w);
        wheel(g.stage->window(), QPointF(800, 500), 10); // 2x: larger than the stage
        const QPointF from = w->mapHolder()->position();
        // A drag moves the map and taps nothing.
        QQuickItem *cn1 = marker(w, "CN1");
        QPointF at = centre(cn1);
        PlayerPace::beforePress(g.stage->window(), at.toPoint());
        QTest::mousePress(g.stage->window(), Qt::LeftButton, {}, at.toPoint());
        QTest::mouseMove(g.stage->window(), (at + QPointF(-60, -40)).toPoint());
        QTest::mouseRelease(g.stage->window(), Qt::LeftButton, {}, (at + QPointF(-60, -40)).toPoint());
        QVERIFY(guard);
        QCOMPARE(map.count("setMapPosition3"), 0);
        QVERIFY(w->mapHolder()->position() != from || from.x() == 1680 - 2048.0);
        // A press on an overlay (shown while zoomed in) starts no tap.
        QQuickItem *overlay = DisplayTree::find(w->map(), "CN4a");
        QVERIFY(overlay && overlay->isVisible());
        g.clickAt(centre(overlay));
        QCOMPARE(map.count("setMapPosition3"), 0);
        // Back at scale 1 the overlays hide (the stage is larger than the map); a tap on a city
        // marker centres the strategic map there and closes the overview.
        wheel(g.stage->window(), QPointF(800, 500), -10);
        QVERIFY(!overlay->isVisible());
        at = centre(marker(w, "CN4"));
        g.clickAt(at);
        QCOMPARE(map.count("setMapPosition3"), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard || !guard->parentItem());
    }

    // Both maps in both orientations; with KELVANOR_SHOT_DIR set the pictures are kept.
    void screenshots_data()
    {
        TestEnvironment::addOrientations();
    }
    void screenshots()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        CityGame g(w, h);
        QVERIFY(load(g));
        const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
        for (int which = 0; which < 2; ++which) {
            ThumbMapWin *win = which == 0 ? static_cast<ThumbMapWin *>(new InfluenceMapWin(GlobalConstant::winContainer))
                                          : new InfluenceMap2ArmyGroupWin(GlobalConstant::winContainer, "AG1");
            Clock::instance().advance(100);
            QVERIFY(win->map());
            const QImage shot = g.stage->window()->grabWindow();
            QVERIFY(!shot.isNull());
            if (!dir.isEmpty())
                shot.save(dir + (which == 0 ? "/influencemap_" : "/influencemap2armygroup_") + QTest::currentDataTag() + ".png");
            win->Dispose();
            Clock::instance().advance(10);
        }
    }

    void fitTerritory_data()
    {
        QTest::addColumn<bool>("any");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("scale");
        // Stage 1920 x 1080, fit scale 0.5.
        QTest::newRow("one small marker: beyond 2") << true << 100.0 << 60.0 << 0.9 * 1080 / 60;
        QTest::newRow("a wide territory") << true << 3000.0 << 500.0 << 0.576;
        QTest::newRow("never below the fit") << true << 9000.0 << 9000.0 << 0.5;
        QTest::newRow("a flat box") << true << 100.0 << 0.0 << 1.0;
        QTest::newRow("no marker") << false << 0.0 << 0.0 << 0.5;
    }
    void fitTerritory()
    {
        QFETCH(bool, any);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, scale);
        QCOMPARE(InfluenceMap2ArmyGroupWin::fitTerritory(any, w, h, 1920, 1080, 0.5), scale);
    }

    void armyGroupMap()
    {
        CityGame g;
        QVERIFY(load(g));
        auto *w = openMap(g, new InfluenceMap2ArmyGroupWin(GlobalConstant::winContainer, "AG1"));
        QVERIFY(w->map());
        auto *cn1 = qobject_cast<PictureItem *>(marker(w, "CN1"));
        auto *cn4 = qobject_cast<PictureItem *>(marker(w, "CN4"));
        QCOMPARE(cn1->tint(), InfluenceMap2ArmyGroupWin::HIGHLIGHT); // AG1's army stands there
        QCOMPARE(cn4->tint() & 0xffffff, 16711680u);
        QQuickItem *panel = w->details();
        QVERIFY(panel);
        QCOMPARE(DisplayTree::find(panel, "count")->property("text").toString(), QString("1师"));
        QCOMPARE(DisplayTree::find(panel, "city")->property("text").toString(), QString("1"));
        // Landscape: the panel is 0.9 of the stage high at x = 20.
        const QRectF pr = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        QCOMPARE(qRound(pr.height()), qRound(0.9 * 1050));
        QCOMPARE(qRound(pr.left()), 20);
        // The territory is framed beyond the zoom limit; the first wheel step starts from 1.
        QVERIFY(w->mapHolder()->scale() > 1);
        wheel(g.stage->window(), QPointF(1500, 500), 3);
        QCOMPARE(w->mapHolder()->scale(), 1.3);
        // The panel closes for good: a resize does not bring it back.
        g.click(DisplayTree::find(panel, "close"));
        QVERIFY(!w->details());
        g.stage->window()->resize(800, 1280);
        GlobalConstant::applyStageSize(800, 1280);
        GlobalConstant::refreshWindowsSize();
        Clock::instance().advance(50);
        QVERIFY(!w->details());
        QVERIFY(w->map());
        g.click(w->part("close"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 0);
    }
};

QTEST_MAIN(tst_ThumbMapWin)
#include "tst_ThumbMapWin.moc"
