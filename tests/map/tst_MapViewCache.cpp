#include "Action.h"
#include "City.h"
#include "CityItem.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "MapContainer.h"
#include "MapFixture.h"
#include "MapModel.h"
#include "MapViewCache.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"

#include <QFile>
#include <QImage>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

// The map's still layers drawn from pictures of the screen's pixels: what the player sees is
// the live map, at every zoom, after panning, after a change of the ground and after a turn
// of the screen, and the markers answer taps where they are seen.
class tst_MapViewCache : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }
    void picturesShowTheLiveMap_data();
    void picturesShowTheLiveMap();
    void changesOfTheGroundReachThePictures();
    void markersAnswerWhereTheyAreSeen();
    void orderModelsLookAsDrawnLive();
};

namespace {
bool haveScenario()
{
    return QFile::exists(TestEnvironment::appDir() + "/asset/game/s2.sqlite");
}

// A frame as the player gets it: queued work done, then drawn (twice, so a change seen in
// one frame is drawn in the next).
QImage settle(MapFixture &f)
{
    QImage img;
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::processEvents();
        img = f.window()->grabWindow();
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

// The share of pixels that differ visibly (by more than a quarter of a channel's range).
double differing(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 off = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                    std::abs(qBlue(p[x]) - qBlue(q[x]))});
            off += d > 64;
        }
    }
    return double(off) / (double(a.width()) * a.height());
}

// The first shown marker seen inside a stage rectangle (of the given owner, when one is given).
CityItem *markerSeenIn(MainGame *game, const QRectF &area, const QString &owner = QString())
{
    for (CityItem *c : game->cityItemsInOrder())
        if (c->isShown() && area.contains(game->sceneOf(c, QPointF(0, 0)))
            && (owner.isEmpty() || c->nCity().InfluenceID() == owner))
            return c;
    return nullptr;
}

// The pictured frame against the live one of the same scene; the cache is on again after.
void expectLiveLook(MapFixture &f, const char *what)
{
    MapViewCache *cache = f.game()->nViewCache;
    QVERIFY2(cache->isActive(), what);
    const QImage pictured = settle(f);
    cache->setActive(false);
    const QImage live = settle(f);
    cache->setActive(true);
    settle(f);
    const double share = differing(pictured, live);
    QVERIFY2(share < 0.02, qPrintable(QString("%1: %2% of the pixels differ").arg(what).arg(share * 100, 0, 'f', 2)));
}
} // namespace

void tst_MapViewCache::picturesShowTheLiveMap_data()
{
    TestEnvironment::addOrientations();
}

void tst_MapViewCache::picturesShowTheLiveMap()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(int, w);
    QFETCH(int, h);
    TestEnvironment env;
    MapFixture f(env, w, h);
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    settle(f);
    // The tests draw with the software renderer: the pictures stand in for the ground, which
    // stands still while the view moves.
    QVERIFY(game->nViewCache->isActive());
    QCOMPARE(game->nGroundFrame->parentItem(), game->nClip);
    QVERIFY(game->nViewCache->piecesInSight() > 0);
    expectLiveLook(f, "at the start");

    const QPointF before = game->offset();
    f.drag(QPointF(w / 2.0 + 300, h / 2.0 + 200), QPointF(w / 2.0 - 300, h / 2.0 - 200), 12);
    QVERIFY(game->offset() != before);
    expectLiveLook(f, "after a drag");

    // A zoom: in its first frame the old pieces show stretched (zooming in they cover the
    // view), in the next the new pieces are drawn.
    auto frameNow = [&] { return f.window()->grabWindow().convertToFormat(QImage::Format_RGB32); };
    auto liveNow = [&] {
        game->nViewCache->setActive(false);
        const QImage live = frameNow();
        game->nViewCache->setActive(true);
        settle(f);
        return live;
    };
    for (const double zoom : {MainGame::MAX_SCALE, MainGame::MIN_SCALE, 1.3}) {
        const bool zoomingIn = zoom > game->MapScale();
        game->setMapScale(zoom);
        const QImage first = frameNow();
        QCoreApplication::processEvents();
        const QImage second = frameNow();
        const QImage live = liveNow();
        if (zoomingIn)
            QVERIFY2(differing(first, live) < 0.02, qPrintable(QString("the first frame at zoom %1").arg(zoom)));
        QVERIFY2(differing(second, live) < 0.02, qPrintable(QString("the second frame at zoom %1").arg(zoom)));
        QCOMPARE(game->nViewCache->pieceScale(), GlobalConstant::myScale * zoom);
        expectLiveLook(f, qPrintable(QString("at zoom %1").arg(zoom)));
    }
    // The map's corner under the tools, then dragged into the open: what stood under the
    // tools' opaque parts is drawn too.
    game->setMapScale(1.0);
    game->setMapPosition(0, 0);
    settle(f);
    f.drag(QPointF(w / 2.0 + 200, h / 2.0 + 200), QPointF(w / 2.0 - 100, h / 2.0 + 50), 10);
    settle(f);
    expectLiveLook(f, "the corner dragged into the open");
    // A turn of the screen: new pieces for the new stage.
    f.resize(h, w);
    expectLiveLook(f, "after a turn of the screen");
}

void tst_MapViewCache::changesOfTheGroundReachThePictures()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    settle(f);
    // A marker and a region in sight change: the marker goes, the region takes another colour.
    CityItem *shown = markerSeenIn(game, QRectF(200, 200, 1280, 650));
    QVERIFY(shown);
    const QImage before = settle(f);
    const int changes = game->nViewCache->groundChanges();
    shown->hideItem();
    if (QQuickItem *region = game->mapLayerPart(0, shown->nCityID))
        DisplayTree::setTint(region, qRgb(255, 0, 255));
    expectLiveLook(f, "after the change");
    QVERIFY(game->nViewCache->groundChanges() > changes);
    QVERIFY(differing(before, settle(f)) > 0.001);
    // Nothing changes while the map only stands: no piece is drawn again.
    const int seen = game->nViewCache->groundChanges();
    for (int k = 0; k < 5; ++k) {
        Clock::instance().advance(100);
        settle(f);
    }
    QCOMPARE(game->nViewCache->groundChanges(), seen);
}

void tst_MapViewCache::markersAnswerWhereTheyAreSeen()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    f.drag(QPointF(900, 600), QPointF(700, 450), 8);
    settle(f);
    // The ground stands still: its own scene points are not where the player sees it.
    CityItem *city = markerSeenIn(game, QRectF(100, 100, 1480, 850), GlobalConstant::InfluenceID);
    QVERIFY(city);
    const QPointF seen = game->sceneOf(city, QPointF(0, 0));
    QVERIFY(seen != city->mapToScene(QPointF(0, 0)));
    QCOMPARE(seen, game->nMainContainer->mapToScene(QPointF(city->nCity().PositionX(), city->nCity().PositionY())));
    // A tap where the marker is seen opens its city.
    QStringList opened;
    WindowRegistry::install(QStringLiteral("CityAffairWin"), [&](QQuickItem *, const WindowRegistry::Args &a) {
        opened.append(a.value(0).toString());
        return nullptr;
    });
    f.click(seen);
    WindowRegistry::uninstall(QStringLiteral("CityAffairWin"));
    QCOMPARE(opened, QStringList{city->nCityID});
}

void tst_MapViewCache::orderModelsLookAsDrawnLive()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    // A land, a navy and an air model in the middle of the view, each beside a copy of its
    // look drawn live: the pictures show the same as the live looks.
    const QPointF centre(game->PositionX() / game->MapScale() + game->nScreenWidth / 2.0 / game->MapScale(),
                         game->PositionY() / game->MapScale() + game->nScreenHeight / 2.0 / game->MapScale());
    QList<QPair<MapModel *, MapModel *>> pairs;
    for (int mode = 0; mode < 3; ++mode) {
        const QPointF at = centre + QPointF((mode - 1) * 260, 0);
        const QVariantList path{QVariantMap{{"x", at.x()}, {"y", at.y()}, {"number", 1}, {"type", 0}, {"position", 1}},
                                QVariantMap{{"x", at.x()}, {"y", at.y() + 10}, {"number", 1}, {"type", 0}, {"position", 1}}};
        Action a = Action::create("R1", 1, {{"influence", GlobalConstant::InfluenceID}, {"mode", mode}, {"path", path}});
        a.addAction();
        game->addMapModel(GlobalConstant::getAction(a.ActionID()));
        MapModel *pictured = game->getMapModel(GlobalConstant::getAction(a.ActionID()));
        QVERIFY(pictured);
        auto *live = new MapModel(pictured->parentItem(), a.ActionID(), pictured->x(), pictured->y());
        pairs.append(qMakePair(pictured, live));
    }
    for (int k = 0; k < 5; ++k) {
        Clock::instance().advance(100);
        settle(f);
    }
    // Each turns to another heading (another frame of its look, drawn for the first time).
    for (const auto &p : pairs)
        for (MapModel *m : {p.first, p.second})
            if (auto *movie = qobject_cast<Movie *>(m->look()))
                movie->gotoAndStop(10);
    for (int k = 0; k < 3; ++k) {
        Clock::instance().advance(100);
        settle(f);
    }
    for (const auto &p : pairs) {
        QVERIFY(p.first->findChild<QQuickItem *>("picture"));
        QVERIFY(!p.second->findChild<QQuickItem *>("picture"));
        p.second->setVisible(false);
    }
    const QImage pictured = settle(f);
    for (const auto &p : pairs) {
        p.first->setVisible(false);
        p.second->setVisible(true);
    }
    const QImage live = settle(f);
    const double share = differing(pictured, live);
    QVERIFY2(share < 0.005, qPrintable(QString("%1% of the pixels differ").arg(share * 100, 0, 'f', 2)));
    // And they are there: without any model the frame differs.
    for (const auto &p : pairs)
        p.second->setVisible(false);
    QVERIFY(differing(live, settle(f)) > 0.005);
}

QTEST_MAIN(tst_MapViewCache)
#include "tst_MapViewCache.moc"
