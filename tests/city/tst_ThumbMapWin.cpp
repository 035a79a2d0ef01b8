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
#include "StoryInfo.h"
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
        // C1 flies the large scenario's first flag.
        auto &influence = g.model.storyTable("influence");
        influence.columns.append("Flag");
        for (QVariantList &row : influence.rows)
            row.append(row.value(0).toString() == "C1" ? QVariant("images/influenceflag/C1_flag.png") : QVariant(""));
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
        // In physical pixels; the thumb map, smaller than the stage, enlarged until it covers
        // it, at the top-left (no running map: placed where it is).
        QCOMPARE(w->scale(), 1.0);
        QCOMPARE(w->mapHolder()->scale(), std::max(1680.0 / 1024, 1050.0 / 768));
        QCOMPARE(w->mapHolder()->position(), QPointF(0, 0));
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
        // C1's flag: half its territory's shorter side (no other flag to make room for),
        // centred on the territory, in its own shape.
        QRectF box;
        for (const RowRecordPtr &row : GlobalConstant::dataStoryInfo->getAllCity())
            if (row->text("InfluenceID") == "C1")
                if (QQuickItem *m = marker(w, qPrintable(row->text("ID"))))
                    box = box.isNull() ? QRectF(m->position(), m->size()) : box.united(QRectF(m->position(), m->size()));
        QQuickItem *flag = DisplayTree::find(w->flagLayer(), "C1");
        QVERIFY(flag && !box.isNull());
        const double side = std::min(box.width(), box.height()) * InfluenceMapWin::FLAG_SHARE;
        QCOMPARE(flag->width(), side);
        QCOMPARE(QRectF(flag->position(), flag->size()).center(), box.center());
        QVERIFY(!flag->childItems().isEmpty());
        const QSizeF shown = DisplayTree::displayedSize(flag->childItems().last());
        QVERIFY(std::abs(std::max(shown.width(), shown.height()) - side) <= 1);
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
        // The zoom runs from the scale that covers the stage to twice that.
        const double cover = std::max(1680.0 / 1024, 1050.0 / 768);
        QCOMPARE(w->zoomFloor(), cover);
        QCOMPARE(w->zoomCeiling(), 2 * cover);
        const QPointF mid(800, 500);
        wheel(g.stage->window(), mid, 3);
        QCOMPARE(w->zoom(), cover + 0.3);
        wheel(g.stage->window(), mid, 20);
        QCOMPARE(w->zoom(), 2 * cover);
        wheel(g.stage->window(), mid, 1);
        QCOMPARE(w->zoom(), 2 * cover);
        // The map keeps its picture's centre, clamped to cover the stage.
        const QPointF before = w->mapHolder()->position();
        QVERIFY(before.x() <= 0 && before.y() <= 0);
        QVERIFY(before.x() >= 1680 - 1024 * 2 * cover);
        // Full view: the whole map at the fit scale, centred; MainCity hidden.
        g.click(w->part("fullscreen"));
        QVERIFY(w->isFullView());
        QCOMPARE(qobject_cast<Movie *>(w->part("fullscreen"))->currentFrame(), 2);
        const double fit = std::min(1680.0 / 1024, 1050.0 / 768);
        QCOMPARE(w->mapHolder()->scale(), fit);
        QCOMPARE(w->mapHolder()->position(), QPointF((1680 - 1024 * fit) / 2, (1050 - 768 * fit) / 2));
        QVERIFY(!DisplayTree::find(w->map(), "MainCity")->isVisible());
        wheel(g.stage->window(), mid, -5); // ignored in the full view
        QCOMPARE(w->zoom(), 2 * cover);
        // Back: where it was.
        g.click(w->part("fullscreen"));
        QCOMPARE(w->mapHolder()->position(), before);
        QCOMPARE(w->mapHolder()->scale(), 2 * cover);
        // Down to the scale that still covers the stage, never smaller than the full view.
        wheel(g.stage->window(), mid, -60);
        QCOMPARE(w->zoom(), cover);
        QVERIFY(w->mapHolder()->scale() >= fit);
    }

    void dragAndCityTap()
    {
        CityGame g;
        QVERIFY(load(g));
        RecordingMainGame map;
        auto *w = openMap(g, new InfluenceMapWin(GlobalConstant::winContainer));
        QPointer<InfluenceMapWin> guard(w);
        wheel(g.stage->window(), QPointF(800, 500), 3);
        const QPointF from = w->mapHolder()->position();
        // A drag from a city moves the map and taps nothing.
        QPointF at = centre(marker(w, "CN4"));
        QVERIFY(QRectF(0, 0, 1680, 1050).contains(at));
        PlayerPace::beforePress(g.stage->window(), at.toPoint());
        QTest::mousePress(g.stage->window(), Qt::LeftButton, {}, at.toPoint());
        QTest::mouseMove(g.stage->window(), (at + QPointF(-60, -40)).toPoint());
        QTest::mouseRelease(g.stage->window(), Qt::LeftButton, {}, (at + QPointF(-60, -40)).toPoint());
        QVERIFY(guard);
        QCOMPARE(map.count("setMapPosition3"), 0);
        QCOMPARE(w->mapHolder()->position(), from + QPointF(-60, -40));
        // A press on an overlay (shown in the normal view) starts no tap.
        QQuickItem *overlay = DisplayTree::find(w->map(), "CN4a");
        QVERIFY(overlay && overlay->isVisible());
        g.clickAt(centre(overlay));
        QCOMPARE(map.count("setMapPosition3"), 0);
        // In the full view the overlays hide; a tap on a city marker centres the strategic map
        // there and closes the overview.
        g.click(w->part("fullscreen"));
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

    // Flags stand centred on their territories at half the shorter side, and make room for
    // each other down to a quarter of it.
    void flagSquares_data()
    {
        QTest::addColumn<QList<QRectF>>("territories");
        QTest::addColumn<QList<QRectF>>("squares");
        QTest::newRow("one") << QList<QRectF>{{0, 0, 400, 200}} << QList<QRectF>{{150, 50, 100, 100}};
        QTest::newRow("far apart") << QList<QRectF>{{0, 0, 200, 200}, {1000, 0, 200, 200}}
                                   << QList<QRectF>{{50, 50, 100, 100}, {1050, 50, 100, 100}};
        // Centres 80 apart, half sides 50 each: both shrink to 40 and touch.
        QTest::newRow("close: shrunk until apart") << QList<QRectF>{{0, 0, 200, 200}, {80, 0, 200, 200}}
                                                   << QList<QRectF>{{60, 60, 80, 80}, {140, 60, 80, 80}};
        // Centres 20 apart: no smaller than a quarter of the side.
        QTest::newRow("almost one place: a quarter") << QList<QRectF>{{0, 0, 200, 200}, {20, 0, 200, 200}}
                                                     << QList<QRectF>{{75, 75, 50, 50}, {95, 75, 50, 50}};
    }
    void flagSquares()
    {
        QFETCH(QList<QRectF>, territories);
        QFETCH(QList<QRectF>, squares);
        QCOMPARE(InfluenceMapWin::flagSquares(territories), squares);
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
        // The territory is framed beyond the zoom limit; the first wheel step starts from the
        // scale that covers the area beside the panel.
        QVERIFY(w->mapHolder()->scale() > w->zoomCeiling());
        wheel(g.stage->window(), QPointF(1500, 500), 3);
        QCOMPARE(w->mapHolder()->scale(), w->zoomFloor() + 0.3);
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

    // Both maps fit the stage: the normal view covers its area (no empty stage), the full
    // view shows the whole map inside it; the army group's panel never lies over the group's
    // land, on opening, in the full view and back.
    void mapsFitAndSpareThePanel_data()
    {
        TestEnvironment::addOrientations();
    }
    void mapsFitAndSpareThePanel()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        CityGame g(w, h);
        QVERIFY(load(g));
        const QRectF stage(0, 0, w, h);
        for (int which = 0; which < 2; ++which) {
            ThumbMapWin *win = which == 0 ? static_cast<ThumbMapWin *>(new InfluenceMapWin(GlobalConstant::winContainer))
                                          : new InfluenceMap2ArmyGroupWin(GlobalConstant::winContainer, "AG1");
            Clock::instance().advance(100);
            QVERIFY(win->map());
            QQuickItem *panel = which == 1 ? static_cast<InfluenceMap2ArmyGroupWin *>(win)->details() : nullptr;
            const QRectF panelRect = panel ? panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())) : QRectF();
            if (panel) {
                QVERIFY(stage.contains(panelRect));
                if (h > w)
                    QVERIFY(panelRect.height() <= 0.5 * h + 1);
            }
            auto mapRect = [&] { return win->map()->mapRectToScene(QRectF(0, 0, win->map()->width(), win->map()->height())); };
            auto spared = [&] {
                for (const RowRecordPtr &row : GlobalConstant::dataStoryInfo->getAllCity()) {
                    if (row->text("InfluenceID") != "C1")
                        continue;
                    QQuickItem *m = marker(win, qPrintable(row->text("ID")));
                    const QRectF r = m->mapRectToScene(QRectF(0, 0, m->width(), m->height()));
                    if (panel && r.intersects(panelRect))
                        return false;
                }
                return true;
            };
            QVERIFY(mapRect().contains(win->viewArea()));
            QVERIFY(spared());
            g.click(win->part("fullscreen"));
            QVERIFY(win->viewArea().adjusted(-1, -1, 1, 1).contains(mapRect()));
            QVERIFY(qAbs(mapRect().width() - win->viewArea().width()) < 1 || qAbs(mapRect().height() - win->viewArea().height()) < 1);
            QVERIFY(spared());
            g.click(win->part("fullscreen"));
            QVERIFY(mapRect().contains(win->viewArea()));
            QVERIFY(mapRect().width() >= win->viewArea().width());
            if (panel) {
                // Without its panel the map takes the whole stage.
                g.click(DisplayTree::find(panel, "close"));
                QCOMPARE(win->viewArea(), stage);
                QVERIFY(mapRect().contains(stage));
            }
            win->Dispose();
            Clock::instance().advance(10);
        }
    }
};

QTEST_MAIN(tst_ThumbMapWin)
#include "tst_ThumbMapWin.moc"
