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
#include "PaintedTree.h"
#include "PictureItem.h"
#include "Frame.h"
#include "MapPicture.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "ViewItem.h"
#include "Influence.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"

#include <QFile>
#include <QImage>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <array>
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
    void modelsLeaveTheCityReadable();
    void regionsMultiplyTheTerrain_data();
    void regionsMultiplyTheTerrain();
    void targetPickDimsWithoutSeams_data();
    void targetPickDimsWithoutSeams();
};

namespace {
bool haveScenario()
{
    return QFile::exists(TestEnvironment::appDir() + "/asset/game/s2.sqlite");
}

// A frame as the player gets it once the pictures have caught up: queued work done, the
// pieces and model pictures drawn (they are drawn beside the game thread), then drawn.
QImage settle(MapFixture &f)
{
    QImage img;
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::processEvents();
        if (f.game())
            f.game()->nViewCache->settle();
        PaintJob::finishAll();
        img = f.window()->grabWindow();
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

// The share of pixels that differ visibly (by more than a quarter of a channel's range) from
// the other picture's pixel and from its neighbours: the pictures stand on whole screen pixels,
// the live map may stand half a pixel away, and a thin line then moves by one.
double differing(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    auto far = [](QRgb p, QRgb q) {
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 64;
    };
    qint64 off = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                if (y + dy < 0 || y + dy >= b.height())
                    continue;
                const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y + dy));
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = x + dx >= 0 && x + dx < b.width() && !far(p[x], q[x + dx]);
            }
            off += !near;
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
    QVERIFY(!game->nGroundFrame->parentItem()); // off the window: drawn by the pieces only
    QVERIFY(!game->nGroundFrame->window());
    QVERIFY(game->nViewCache->piecesInSight() > 0);
    expectLiveLook(f, "at the start");

    const QPointF before = game->offset();
    f.drag(QPointF(w / 2.0 + 300, h / 2.0 + 200), QPointF(w / 2.0 - 300, h / 2.0 - 200), 12);
    QVERIFY(game->offset() != before);
    expectLiveLook(f, "after a drag");

    // A zoom: in its first frame the old pieces show stretched (zooming in they cover the
    // view) while the new ones are drawn; once they are, they show the live map.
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
        const QImage drawn = settle(f);
        const QImage live = liveNow();
        if (zoomingIn)
            QVERIFY2(differing(first, live) < 0.05,
                     qPrintable(QString("the first frame at zoom %1: %2%").arg(zoom).arg(differing(first, live) * 100)));
        QVERIFY2(differing(drawn, live) < 0.02, qPrintable(QString("the pictures at zoom %1").arg(zoom)));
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
    // Each turns to another heading (another frame of its look, drawn for the first time); the
    // live copy's name plate takes the size the pictured one grew to for this zoom.
    for (const auto &p : pairs) {
        for (MapModel *m : {p.first, p.second})
            if (auto *movie = qobject_cast<Movie *>(m->look()))
                movie->gotoAndStop(10);
        QQuickItem *grown = DisplayTree::find(p.first->look(), "Hero"), *plate = DisplayTree::find(p.second->look(), "Hero");
        plate->setTransformOrigin(QQuickItem::TopLeft);
        plate->setScale(grown->scale());
    }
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
    // The models are there (without any the frame differs), and the pictured ones look as the
    // live ones: what differs between them is a small part of what the models draw.
    for (const auto &p : pairs)
        p.second->setVisible(false);
    const double models = differing(live, settle(f));
    QVERIFY2(models > 0.001, qPrintable(QString::number(models)));
    const double share = differing(pictured, live);
    QVERIFY2(share < models / 10, qPrintable(QString("%1% of the pixels differ, the models draw %2%")
                                                 .arg(share * 100, 0, 'f', 3).arg(models * 100, 0, 'f', 3)));
}

void tst_MapViewCache::modelsLeaveTheCityReadable()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    TestEnvironment env;
    MapFixture f(env);
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    // An order standing on the player's capital, of each kind.
    const City capital = GlobalConstant::getInfluence(GlobalConstant::InfluenceID).Capital();
    game->setMapPosition3(capital.PositionX(), capital.PositionY());
    CityItem *marker = game->getCityItem(capital.CityID());
    QVERIFY(marker && marker->skin());
    QList<MapModel *> models;
    for (int mode = 0; mode < 3; ++mode) {
        const QVariantList path{QVariantMap{{"position", 0}, {"city", capital.CityID()}, {"type", 0}},
                                QVariantMap{{"position", 1}, {"number", 1}, {"type", 0}, {"x", capital.PositionX() + 300}, {"y", capital.PositionY()}}};
        Action a = Action::create("R1", 1, {{"influence", GlobalConstant::InfluenceID}, {"mode", mode}, {"path", path}});
        a.addAction();
        game->addMapModel(GlobalConstant::getAction(a.ActionID()));
        models << game->getMapModel(GlobalConstant::getAction(a.ActionID()));
        QVERIFY(models.last());
    }
    Clock::instance().advance(50); // the looks arrive
    settle(f);
    // What the marker draws (its dot, flag, level badge, name plate) and what a model draws,
    // in map pixels: they do not overlap.
    QList<QRectF> city;
    const QPointF at = marker->position();
    for (QQuickItem *part : {DisplayTree::find(marker->skin(), "flag"), DisplayTree::find(marker->skin(), "level"),
                             DisplayTree::find(marker->skin(), "city_name")})
        city << DisplayTree::bounds(part, marker).translated(at);
    for (QQuickItem *frame : marker->skin()->childItems())
        if (frame->isVisible() && qobject_cast<Frame *>(frame))
            city << DisplayTree::bounds(frame, marker).translated(at);
    for (MapModel *m : std::as_const(models)) {
        QVERIFY(m->look() && m->picture());
        const QPointF origin = m->position() + m->picture()->position();
        QList<QQuickItem *> parts{DisplayTree::find(m->look(), "myFlag"), DisplayTree::find(m->look(), "Hero")};
        const QRectF body = QRectF(0, 0, m->look()->width(), m->look()->height());
        QList<QRectF> drawn{m->look()->mapRectToItem(m->picture()->holder(), body).translated(origin)};
        for (QQuickItem *part : parts)
            drawn << DisplayTree::bounds(part, m->picture()->holder()).translated(origin);
        for (const QRectF &d : std::as_const(drawn))
            for (const QRectF &c : std::as_const(city))
                QVERIFY2(!d.intersects(c), qPrintable(QString("model part %1,%2 %3x%4 over a marker part %5,%6 %7x%8")
                                                          .arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height())
                                                          .arg(c.x()).arg(c.y()).arg(c.width()).arg(c.height())));
    }
    // The influence's name on the model stays at least 12 screen pixels high at every zoom.
    for (const double zoom : {MainGame::MIN_SCALE, game->nOriginalScale, MainGame::MAX_SCALE}) {
        game->setMapScale(zoom);
        for (MapModel *m : std::as_const(models)) {
            QQuickItem *plate = DisplayTree::find(m->look(), "Hero");
            QQuickItem *name = DisplayTree::find(plate, "HeroName");
            const double px = name->property("font").value<QFont>().pixelSize() * plate->scale() * game->modelPixels();
            QVERIFY2(px >= 11.9, qPrintable(QString("at zoom %1 the name is %2 pixels high").arg(zoom).arg(px)));
        }
    }
    if (const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR"); !dir.isEmpty()) {
        game->setMapScale(game->nOriginalScale);
        game->setMapPosition3(capital.PositionX() + 60, capital.PositionY());
        settle(f).save(dir + "/map_models_on_a_city.png");
        game->setMapScale(MainGame::MIN_SCALE);
        settle(f).save(dir + "/map_models_far.png");
    }
}

namespace {
void addRenderings()
{
    QTest::addColumn<bool>("pictured");
    QTest::newRow("pictured") << true;
    QTest::newRow("live") << false;
}

int luminance(QRgb c)
{
    return (qRed(c) * 3 + qGreen(c) * 6 + qBlue(c)) / 10;
}
} // namespace

void tst_MapViewCache::regionsMultiplyTheTerrain_data()
{
    addRenderings();
}

void tst_MapViewCache::regionsMultiplyTheTerrain()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(bool, pictured);
    TestEnvironment env;
    MapFixture f(env);
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    game->nViewCache->setActive(pictured);
    const City capital = GlobalConstant::getInfluence(GlobalConstant::InfluenceID).Capital();
    game->setMapPosition3(capital.PositionX(), capital.PositionY());
    auto *region = qobject_cast<PictureItem *>(game->mapLayerPart(0, capital.CityID()));
    QVERIFY(region && region->isTinted() && region->isMultiply());
    // Points well inside the region (its picture of one opacity all around them), away from
    // every marker and landmark, in the open part of the screen.
    const QImage shape = region->image();
    QList<QPoint> points;
    QList<double> alphas;
    const QRectF open(150, 150, f.window()->width() - 400, f.window()->height() - 300);
    for (int v = 4; v < shape.height() - 4 && points.size() < 6; v += 5)
        for (int u = 4; u < shape.width() - 4 && points.size() < 6; u += 5) {
            const int alpha = qAlpha(shape.pixel(u, v));
            bool solid = alpha > 0;
            for (int dv = -4; dv <= 4 && solid; ++dv)
                for (int du = -4; du <= 4 && solid; ++du)
                    solid = qAlpha(shape.pixel(u + du, v + dv)) == alpha;
            if (!solid)
                continue;
            const QPointF local((u + 0.5) * region->width() / shape.width(), (v + 0.5) * region->height() / shape.height());
            const QPointF seen = game->sceneOf(region, local);
            bool clear = open.contains(seen);
            for (CityItem *c : game->cityItemsInOrder())
                clear = clear && !(c->isShown() && QLineF(seen, game->sceneOf(c, QPointF(0, 0))).length() < 140);
            for (ViewItem *l : std::as_const(game->objViewItem))
                clear = clear && !(l->isShown() && QLineF(seen, game->sceneOf(l, QPointF(64, 64))).length() < 160);
            if (clear) {
                points.append(seen.toPoint());
                alphas.append(alpha / 255.0);
            }
        }
    QVERIFY2(points.size() >= 3, qPrintable(QString::number(points.size())));
    const QImage blended = settle(f);
    game->mapLayer(0)->setVisible(false);
    const QImage terrain = settle(f);
    game->mapLayer(0)->setVisible(true);
    const QRgb tint = region->tint();
    // Multiply at 0.8 (k = 0.8 x the picture's own opacity there): each channel of the
    // terrain times (1 - k + k x the owner's channel). An ordinary blend ((1 - k) terrain +
    // k colour) would differ clearly somewhere.
    int telling = 0;
    auto channels = [](QRgb c) { return std::array<int, 3>{qRed(c), qGreen(c), qBlue(c)}; };
    auto expectBlend = [&](const QImage &frame, double strength, bool multiply) {
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPoint p = points.at(i);
            const double k = strength * alphas.at(i);
            const auto t = channels(terrain.pixel(p)), c = channels(tint), b = channels(frame.pixel(p));
            for (int n = 0; n < 3; ++n) {
                const double multiplied = t[n] * (1 - k + k * c[n] / 255.0), laid = t[n] * (1 - k) + k * c[n];
                const double expected = multiply ? multiplied : laid;
                QVERIFY2(std::abs(b[n] - expected) <= 8,
                         qPrintable(QString("at %1,%2 channel %3: %4, expected %5").arg(p.x()).arg(p.y()).arg(n).arg(b[n]).arg(expected)));
                telling += std::abs(multiplied - laid) > 16;
            }
        }
    };
    expectBlend(blended, 0.8, true);
    QVERIFY(telling > 0);
    // In the target pick the region lies over the dimmed terrain in plain colour, at half.
    game->setFightMode(region);
    expectBlend(settle(f), 0.5, false);
    game->setMutiplyMode(region);
    expectBlend(settle(f), 0.8, true);
}

void tst_MapViewCache::targetPickDimsWithoutSeams_data()
{
    addRenderings();
}

void tst_MapViewCache::targetPickDimsWithoutSeams()
{
    if (!haveScenario())
        QSKIP("the scenario is not built");
    QFETCH(bool, pictured);
    TestEnvironment env;
    MapFixture f(env);
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    game->nViewCache->setActive(pictured);
    const City capital = GlobalConstant::getInfluence(GlobalConstant::InfluenceID).Capital();
    game->setMapPosition3(capital.PositionX(), capital.PositionY());
    // The tiles alone (what lies over them hidden), dimmed by the pick.
    for (QQuickItem *layer : {game->nElementContainer, game->nCityContainer, game->nViewContainer,
                              game->nArmyContainer, game->nAirArmyContainer, game->nToolContainer})
        layer->setVisible(false);
    const QImage plain = settle(f);
    game->resetBattleTarget(capital.CityID());
    QVERIFY(GlobalConstant::isMovingSelection);
    const QImage frame = settle(f);
    // Along every tile edge in sight the dimmed frame is as dark as beside it: the edges,
    // where neighbouring tiles overlap by a pixel, draw no lighter line.
    const StoryInfo *s = f.story();
    const int h = frame.height(), w = frame.width();
    int edges = 0;
    for (int k = 1; k < s->nMapColumns; ++k) {
        const int x = int(std::lround(game->sceneOf(game->nMapContainer, QPointF(k * s->nMapUnitWidth, 0)).x()));
        if (x < 10 || x > w - 10)
            continue;
        auto column = [&](const QImage &img, int cx) {
            double sum = 0;
            for (int y = h / 4; y < 3 * h / 4; ++y)
                sum += luminance(img.pixel(cx, y));
            return sum / (h / 2);
        };
        double edge = 0;
        for (int cx = x - 1; cx <= x + 1; ++cx)
            edge = std::max(edge, column(frame, cx) / std::max(1.0, column(plain, cx)));
        const double beside = (column(frame, x - 5) / std::max(1.0, column(plain, x - 5))
                               + column(frame, x + 5) / std::max(1.0, column(plain, x + 5))) / 2;
        QVERIFY2(beside > 0.3 && beside < 0.5, qPrintable(QString("dimmed to %1").arg(beside)));
        QVERIFY2(edge < beside * 1.15, qPrintable(QString("edge at x %1: %2 of the light, beside it %3").arg(x).arg(edge).arg(beside)));
        ++edges;
    }
    QVERIFY(edges > 0);
}

QTEST_MAIN(tst_MapViewCache)
#include "tst_MapViewCache.moc"
