/*
 * Runs the map screen: builds its layers, loads the map in timed steps, moves and zooms the view,
 * turns taps into city or landmark actions and drives the day clock. A finished view change ends
 * in setMapPosition(), which stores the place in the story and calls loadMap() to bring tiles,
 * markers, models and landmarks in line with it. A pick hides the windows and leaves a callback in
 * nSelectedPathFunction for the next tapped city. The day loop works on this screen's battle queue
 * and calls back through hooks. teardown() ends everything once, on leaving the stage or in the
 * destructor.
 */
#include "MainGame.h"
#include "PickHint.h"

#include "Action.h"
#include "Action2MapTool.h"
#include "ArrivedAttacks.h"
#include "AttackInfoTool.h"
#include "Backdrop.h"
#include "City.h"
#include "CityItem.h"
#include "Clock.h"
#include "DateTimeTool.h"
#include "DisplayTree.h"
#include "FramePump.h"
#include "GameRandom.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MapContainer.h"
#include "MapLine.h"
#include "MapModel.h"
#include "MapViewCache.h"
#include "Member.h"
#include "StoryInfo.h"
#include "ThumbMapTool.h"
#include "ViewItem.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"
#include "win/SelectItem2MapWin.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>
#include <limits>
#include <cmath>

const QString MainGame::SELECT_TITLE = QStringLiteral("选择目标");
const QString MainGame::AUTO_SAVE_FAILED = QStringLiteral("自动保存失败。");

namespace {
QQuickItem *makeLayer(QQuickItem *parent, const char *name)
{
    // The constructor's parent becomes both the visual and the QObject parent, so a layer goes
    // with its parent. Siblings are drawn in the order they are made, which makes the order of the
    // makeLayer() calls the stacking order.
    auto *layer = new QQuickItem(parent);
    layer->setObjectName(QLatin1String(name));
    return layer;
}

bool hasChildren(const QQuickItem *layer)
{
    return layer && !layer->childItems().isEmpty();
}

// An influence's colour text as a number ("0x..." hexadecimal, else decimal).
bool parseColor(const QString &text, QRgb *out)
{
    // A leading # is read as hexadecimal as well. The mask below keeps the low 24 bits, so
    // 0xFF3366CC gives 0x3366CC; for a text that is no number *out stays as it was.
    const QString t = text.trimmed();
    bool ok = false;
    qulonglong v = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toULongLong(&ok, 16);
    else if (t.startsWith(QLatin1Char('#')))
        v = t.mid(1).toULongLong(&ok, 16);
    else
        v = t.toULongLong(&ok, 10);
    if (ok)
        *out = QRgb(v & 0xFFFFFF);
    return ok;
}
} // namespace

// m_loop keeps a reference to arrBattle, not a copy: what is queued there is what tick() resolves,
// and clearing the list in teardown() empties the loop's queue too.
MainGame::MainGame(QQuickItem *container) : mContainer(container), m_loop(arrBattle)
{
    setObjectName(QStringLiteral("MainGame"));
    setTransformOrigin(QQuickItem::TopLeft);
    // 1-2: the queues, the day loop's stored position.
    arrBattle.clear();
    // Refills arrBattle with the stored attacks through that reference, so the clear has to come
    // before it.
    if (StoryInfo *story = GlobalConstant::dataStoryInfo)
        m_loop.readState(story->objExtraContent);
    m_loop.onNewDay = [this] {
        if (nDateTimeTool)
            nDateTimeTool->refreshDateTime();
    };
    // The loop has already taken the entry off the queue. The attack is resolved first, so the
    // banner is judged by the orders as the outcome leaves them.
    m_loop.onResolve = [this](const QVariantMap &entry) {
        ArrivedAttacks::resolve(entry);
        retireAttackInfo(entry);
    };
    m_loop.onLandmarks = [this](const QStringList &ids) { refreshView2(ids); };
    // Asked for when the landmark stage begins; the loop then hands the IDs back to onLandmarks,
    // up to 40 a tick. Sorting makes that order independent of the container's own.
    m_loop.landmarkIds = [this] {
        QStringList ids = objViewItem.keys();
        ids.sort();
        return ids;
    };
    // 3-5: cache, flags, zoom, music.
    MultiLoader::beginGameCache();
    GlobalConstant::myActionStatus = false;
    FramePump::instance().setFrameRate(24);
    nOriginalScale = GlobalConstant::isPhone() ? 1.0 : 1.65;
    GlobalConstant::closeGameMusic();
    // 6: display structure.
    nBackground = new Backdrop(this);
    nBackground->setObjectName(QStringLiteral("nBackground"));
    nBackground->setColor(Qt::black);
    // Cuts the map off at the view's edges. The tools and banners are siblings made after it, so
    // they lie above the map and are not cut.
    nClip = makeLayer(this, "nClip");
    nClip->setClip(true);
    nMainContainer = new MapContainer(nClip);
    nMainContainer->setObjectName(QStringLiteral("nMainContainer"));
    nToolContainer = makeLayer(this, "nToolContainer");
    nAttackInformationContainer = makeLayer(this, "nAttackInformationContainer");
    nAttackInformationContainer->setY(20);
    GlobalConstant::setLoadingText(QStringLiteral("加载地图..."));
    // The still layers lie in one ground item, which the view cache can keep as pictures.
    nGroundFrame = makeLayer(nMainContainer, "nGroundFrame");
    nGroundContainer = makeLayer(nGroundFrame, "nGroundContainer");
    nMapContainer = makeLayer(nGroundContainer, "nMapContainer");
    nMoveBgContainer = makeLayer(nGroundContainer, "nMoveBgContainer");
    nElementContainer = makeLayer(nGroundContainer, "nElementContainer");
    nCityContainer = makeLayer(nGroundContainer, "nCityContainer");
    nViewContainer = makeLayer(nGroundContainer, "nViewContainer");
    // Siblings of the ground frame, made after it: the moving models are drawn above the ground
    // and stay out of the pictures kept of it.
    nArmyContainer = makeLayer(nMainContainer, "nArmyContainer");
    nAirArmyContainer = makeLayer(nMainContainer, "nAirArmyContainer");
    nViewCache = new MapViewCache(nClip, nMainContainer, nGroundFrame, nGroundContainer);
    connect(nMainContainer, &MapContainer::pressed, this, &MainGame::onMapPress);
    connect(nMainContainer, &MapContainer::moved, this, &MainGame::onMapMove);
    connect(nMainContainer, &MapContainer::released, this, &MainGame::onMapRelease);
    connect(nMainContainer, &MapContainer::pointerEntered, this, [this](QPointF p) {
        m_pointer = p;
        startEdgeWatch();
    });
    // Also starts the watch when entering did not, for instance because a window was open at that
    // moment and startEdgeWatch() refused.
    connect(nMainContainer, &MapContainer::pointerMoved, this, [this](QPointF p) {
        m_pointer = p;
        if (!m_edgeWatching)
            startEdgeWatch();
    });
    connect(nMainContainer, &MapContainer::pointerLeft, this, &MainGame::stopEdgeWatch);
    connect(nMainContainer, &MapContainer::pinchBegan, this, [this] { m_pinching = true; });
    connect(nMainContainer, &MapContainer::pinchUpdated, this, &MainGame::onPinch);
    connect(nMainContainer, &MapContainer::pinchEnded, this, [this] { m_pinching = false; });
    // 7: the loading timer.
    nInitGameTimer = new GameTimer(INIT_TIMER, false, this);
    connect(nInitGameTimer, &GameTimer::timeout, this, &MainGame::onInitGameStep);
    nInitGameTimer->start();
    // 8: placement.
    nScreenWidth = GlobalConstant::myScale > 0 ? int(GlobalConstant::myStageWidth / GlobalConstant::myScale) : 0;
    nScreenHeight = GlobalConstant::myScale > 0 ? int(GlobalConstant::myStageHeight / GlobalConstant::myScale) : 0;
    setPosition();
    // Entering the container sets m_onStage through itemChange(); from then on, losing the parent
    // item tears the screen down.
    if (container)
        setParentItem(container);
}

MainGame::~MainGame()
{
    // Returns at once when leaving the stage has already done the work.
    teardown();
    if (GlobalConstant::myMainGame == this)
        GlobalConstant::myMainGame = nullptr;
}

// ---------------------------------------------------------------- loading

void MainGame::onInitGameStep()
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    // One step per timer tick, so the event loop runs in between. Step 0 shows 10%, step 9 shows
    // 100%; steps 2 and 7 have no work and just move the text on.
    const int step = nInitGameStep;
    if (step <= 9)
        GlobalConstant::setLoadingText(QStringLiteral("加载地图...%1%").arg((step + 1) * 10));
    switch (step) {
    case 0:
        nDateTimeTool = new DateTimeTool(nToolContainer);
        nThumbMapTool = new ThumbMapTool(nToolContainer);
        nAction2MapTool = new Action2MapTool(nToolContainer);
        nAttackInfoTool = new AttackInfoTool(nAttackInformationContainer);
        // The banners stand at the top right, below the date bar, which spans the top centre.
        connect(nDateTimeTool, &DateTimeTool::laidOut, this, [this] {
            if (nAttackInformationContainer && nDateTimeTool)
                nAttackInformationContainer->setY(std::max(20.0, nDateTimeTool->bottom() + 12));
        });
        break;
    case 1:
        if (story) {
            // A path's place in m_tilePaths is its tile's index, counted row by row, so the rows
            // must stand in the order of their IDs. They are compared as numbers: as text, 10
            // would come before 2.
            QList<RowRecordPtr> rows = story->getMapPath();
            std::stable_sort(rows.begin(), rows.end(), [](const RowRecordPtr &a, const RowRecordPtr &b) {
                return a->value(QStringLiteral("ID")).toDouble() < b->value(QStringLiteral("ID")).toDouble();
            });
            m_tilePaths.clear();
            for (const RowRecordPtr &r : rows)
                m_tilePaths.append(r->text(QStringLiteral("MapPath")));
            m_grid = Grid(story->nMapMatrix, story->nMoveColumns, story->nMoveRows);
            // In map pixels at zoom 1: 10 columns of 300 make 3000. The zoom is the container's
            // scale and does not change this size.
            nMainContainer->setSize(QSizeF(double(story->nMapColumns) * story->nMapUnitWidth,
                                           double(story->nMapRows) * story->nMapUnitHeight));
        }
        break;
    case 3: initCityItems(); break;
    case 4: initView(); break;
    case 5: initArmy(); break;
    // Stops the timer; onElementLoaded() starts it again after the last layer has called back, so
    // the later steps wait for the files.
    case 6: loadElements(); break;
    // Comes after the steps that make markers, landmarks and models, because its loadMap() decides
    // which of them are shown.
    case 8: initMapView(); break;
    case 9:
        if (nThumbMapTool)
            nThumbMapTool->initMapButton();
        GlobalConstant::setGameMusic(2);
        break;
    case 10:
        nInitGameTimer->stop();
        nInitGameTimer->disconnect(this);
        // The first view is drawn whole behind the overlay: the player never sees a piece
        // still on its way.
        if (nViewCache)
            nViewCache->settle();
        if (GlobalConstant::isNewGame)
            WindowRegistry::open(QStringLiteral("GameDescriptionWin"), {}, GlobalConstant::winContainer);
        GlobalConstant::closeLoading();
        FramePump::instance().setFrameRate(24);
        setRunningTimer();
        setSaveRunningTimer();
        // From here on the map takes keys, wheel, pinch and presses; their handlers return early
        // before this.
        m_loaded = true;
        break;
    default: break;
    }
    // Raised after the step has run, so the counter is still 8 while the first view is being
    // placed. layoutStage() and inModelWindow() test for more than 8 to know that a view exists.
    ++nInitGameStep;
}

void MainGame::initCityItems()
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    objCityItem.clear();
    m_cityOrder.clear();
    if (!story)
        return;
    QList<City> cities;
    for (const RowRecordPtr &r : story->getAllCity())
        cities.append(City(r));
    // Later children are drawn on top, so a city further down the map covers the one above it.
    // m_cityOrder keeps the same order for the passes over the markers.
    std::stable_sort(cities.begin(), cities.end(), [](const City &a, const City &b) {
        if (a.PositionY() != b.PositionY())
            return a.PositionY() < b.PositionY();
        return a.PositionX() < b.PositionX();
    });
    for (const City &c : cities) {
        // A city with a negative coordinate gets no marker. It therefore cannot be tapped, and
        // getNearestCityFromPosition(), which goes through the markers, does not find it.
        if (c.PositionX() < 0 || c.PositionY() < 0)
            continue;
        auto *holder = new QQuickItem(nCityContainer);
        holder->setObjectName(QStringLiteral("holder_") + c.CityID());
        auto *item = new CityItem(holder, c.CityID());
        objCityItem.insert(c.CityID(), item);
        m_cityOrder.append(item);
    }
}

void MainGame::loadElements()
{
    nInitGameTimer->stop();
    arrCityElement.clear();
    m_elementCount = 0;
    if (StoryInfo *story = GlobalConstant::dataStoryInfo) {
        const QVariant list = story->objExtraContent.value(QStringLiteral("map_element"));
        if (list.typeId() == QMetaType::QVariantList || list.typeId() == QMetaType::QStringList) {
            const QVariantList entries = list.toList();
            // Looks at the first five entries at most. A blank one leaves no gap: the layers
            // behind it move up one place, and a layer is treated by its place.
            for (int i = 0; i < std::min<qsizetype>(5, entries.size()); ++i) {
                const QString path = entries.at(i).toString().trimmed();
                if (!path.isEmpty())
                    arrCityElement.append(path);
            }
        }
    }
    onElementLoaded();
}

void MainGame::onElementLoaded()
{
    // Called once to begin and then again by each loader, so the files load one after another and
    // the children stand in list order. The child count tells whether the last file really added a
    // layer; if not, there is nothing to set up.
    const int count = int(nElementContainer->childItems().size());
    if (count > m_elementCount) {
        m_elementCount = count;
        handleElements(count);
    }
    if (arrCityElement.isEmpty()) {
        nInitGameTimer->start();
        return;
    }
    QString path = arrCityElement.takeFirst();
    // A path whose kind is not recognised is taken as the name of a QML file: "rail" becomes
    // "rail.qml".
    if (MultiLoader::kindOf(path) == MultiLoader::Kind::None)
        path += QStringLiteral(".qml");
    const QString file = GlobalConstant::getFilePath2(path);
    if (file.isEmpty() || !QFileInfo::exists(file))
        GlobalConstant::Log(QStringLiteral("map layer missing, skipped: ") + path);
    // A missing or unreadable file still calls back (without a child): the later movies
    // take its position.
    QPointer<MainGame> self(this);
    // The callback can come when the screen is gone or already torn down, so it checks both before
    // it goes on with the next file.
    new MultiLoader(file, nElementContainer, 0, 0, 0, 0, 1, 0, [self] {
        if (self && !self->m_tornDown)
            self->onElementLoaded();
    }, this);
}

void MainGame::handleElements(int count)
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    // The count is one more than the new layer's position: 1 is the region layer at position 0, 2
    // the railways, 3 the highways, 4 the buildings. In the region layer a piece is found by its
    // city's ID.
    if (count == 1) {
        QQuickItem *regions = mapLayer(0);
        regions->setEnabled(false);
        if (story) {
            for (const RowRecordPtr &r : story->getAllCity()) {
                const City c(r);
                setCity2Influence(c);
                setMutiplyMode(DisplayTree::find(regions, c.CityID()));
            }
        }
    } else if (count == 3 || count == 4) {
        // Hidden as a whole, so the minimap's toggle can show the pieces again.
        QQuickItem *piece = mapLayerPart(count - 1, count == 3 ? QStringLiteral("MapHighway") : QStringLiteral("MapBuilding"));
        if (piece) {
            piece->setEnabled(false);
            piece->setOpacity(0);
            piece->setVisible(false);
        }
    } else if (count == 2) {
        if (QQuickItem *rail = mapLayerPart(1, QStringLiteral("MapRailway")))
            rail->setEnabled(false);
    }
}

void MainGame::initMapView()
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story)
        return;
    const double sw = GlobalConstant::myScale > 0 ? GlobalConstant::myStageWidth / GlobalConstant::myScale : 0;
    const double sh = GlobalConstant::myScale > 0 ? GlobalConstant::myStageHeight / GlobalConstant::myScale : 0;
    const Influence inf = GlobalConstant::getInfluence(GlobalConstant::InfluenceID);
    const City capital = inf ? inf.Capital() : City();
    if (GlobalConstant::isNewGame) {
        if (inf && capital) {
            // Puts the capital in the middle: in a view 1000 wide, a capital at x = 1500 gives 500
            // - 1500 = -1000. The zoom set further down keeps this centre as far as the map's
            // edges allow. The story gets the same centre, counted for the reference screen.
            const double x = sw / 2 - capital.PositionX();
            const double y = sh / 2 - capital.PositionY();
            nMainContainer->setPosition(QPointF(x, y));
            story->nMapX = int(VIEW_REFERENCE_WIDTH / 2.0 - capital.PositionX());
            story->nMapY = int(VIEW_REFERENCE_HEIGHT / 2.0 - capital.PositionY());
        }
    } else {
        // The stored pair shows its centre on the reference screen: the same place on this one.
        nMainContainer->setPosition(QPointF(story->nMapX + (sw - VIEW_REFERENCE_WIDTH) / 2.0,
                                            story->nMapY + (sh - VIEW_REFERENCE_HEIGHT) / 2.0));
    }
    // The start zoom shows the player's land around its capital.
    nOriginalScale = landZoom(capital);
    resetMapScale();
    // setMapScale() returns without loading anything while the global scale is not set; this call
    // places the tiles in that case too. Otherwise it finds them present.
    loadMap();
    if (nThumbMapTool)
        nThumbMapTool->setThumbMapPosition();
}

double MainGame::minScale() const
{
    // The Parts' limit, or less where the screen is too narrow for it to show a region of the
    // map (a phone held upright): the furthest zoom shows FAR_SPAN map pixels across the
    // view's shorter side.
    const double shorter = std::min(nScreenWidth, nScreenHeight);
    return shorter > 0 ? std::min(MIN_SCALE, shorter / FAR_SPAN) : MIN_SCALE;
}

double MainGame::landZoom(const City &capital) const
{
    const double base = GlobalConstant::isPhone() ? 1.0 : 1.65;
    if (!capital || nScreenWidth <= 0 || nScreenHeight <= 0)
        return base;
    // The player's cities around the capital, with room for their markers.
    double dx = 0, dy = 0;
    // Takes the largest distance on each axis separately, from the cities that have a marker and
    // the capital's owner. The capital itself adds 0, so a lone capital leaves the margin alone to
    // set the zoom.
    for (CityItem *item : m_cityOrder) {
        const City c = item->nCity();
        if (!c || c.InfluenceID() != capital.InfluenceID())
            continue;
        dx = std::max(dx, std::abs(double(c.PositionX() - capital.PositionX())));
        dy = std::max(dy, std::abs(double(c.PositionY() - capital.PositionY())));
    }
    // The capital stands in the middle, so the view has to hold the largest distance twice: dx =
    // 300 needs 600 map pixels plus LAND_MARGIN across. The tighter axis decides.
    const double fit = std::min(nScreenWidth / (2 * dx + LAND_MARGIN), nScreenHeight / (2 * dy + LAND_MARGIN));
    // Small lands would give a very close view; the device's base zoom is the upper limit here,
    // minScale() the lower.
    return std::clamp(fit, minScale(), base);
}

QQuickItem *MainGame::mapLayer(int position) const
{
    // Five positions, as loadElements() takes five entries at most. A position whose layer has not
    // loaded gives nullptr.
    if (position < 0 || position > 4 || !nElementContainer)
        return nullptr;
    const QList<QQuickItem *> children = nElementContainer->childItems();
    return position < children.size() ? children.at(position) : nullptr;
}

QQuickItem *MainGame::mapLayerPart(int position, const QString &name) const
{
    QQuickItem *layer = mapLayer(position);
    return layer ? DisplayTree::find(layer, name) : nullptr;
}

void MainGame::setMutiplyMode(QQuickItem *piece)
{
    // The owner's colour multiplies the terrain below (at 0.8), so the ground shows through
    // tinted.
    if (!piece)
        return;
    piece->setOpacity(0.8);
    DisplayTree::setMultiply(piece, true);
}

void MainGame::setFightMode(QQuickItem *piece)
{
    // The colour laid over the dimmed terrain, at half strength: the region stands out.
    if (!piece)
        return;
    piece->setOpacity(0.5);
    DisplayTree::setMultiply(piece, false);
}

void MainGame::setCity2Influence(const City &city)
{
    QQuickItem *regions = mapLayer(0);
    if (!regions || !city)
        return;
    QQuickItem *piece = DisplayTree::find(regions, city.CityID());
    const Influence owner = GlobalConstant::getInfluence(city.InfluenceID());
    QRgb rgb = 0;
    // When the piece, the owner or a readable colour is missing, the region keeps the tint it has.
    if (!piece || !owner || !parseColor(owner.Color(), &rgb))
        return;
    DisplayTree::setTint(piece, rgb);
}

CityItem *MainGame::getCityItem(const QString &cityId) const
{
    return objCityItem.value(cityId, nullptr);
}

// ---------------------------------------------------------------- display, teardown

void MainGame::setPosition()
{
    // Scales the whole screen at one place, so everything inside it is laid out in logical units.
    // Pointer positions come in scene units and must be divided by this scale, as onMapMove()
    // does.
    DisplayTree::setScale(this, GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1);
    QQuickItem::setPosition(QPointF(0, 0));
    layoutStage();
}

void MainGame::layoutStage()
{
    // The view follows the stage after a display-mode change or a rotation: view size,
    // clip, backdrop and the tools.
    if (GlobalConstant::myScale <= 0)
        return;
    const int w = int(GlobalConstant::myStageWidth / GlobalConstant::myScale);
    const int h = int(GlobalConstant::myStageHeight / GlobalConstant::myScale);
    // Compared before the new size is stored. Rounding to whole units lets a change of less than a
    // unit pass without moving the map.
    const bool changed = w != nScreenWidth || h != nScreenHeight;
    nScreenWidth = w;
    nScreenHeight = h;
    nBackground->setSize(QSizeF(w, h));
    nClip->setSize(QSizeF(w, h));
    if (nDateTimeTool)
        nDateTimeTool->setPosition();
    if (m_pickHint)
        m_pickHint->layout(nDateTimeTool ? nDateTimeTool->bottom() : 0);
    if (nAction2MapTool)
        nAction2MapTool->setPosition();
    if (nThumbMapTool)
        nThumbMapTool->setPosition();
    if (nAttackInfoTool)
        nAttackInfoTool->setPosition();
    // Done even if the view size is unchanged: a stage going from 800 to 1600 while the scale goes
    // from 1 to 2 keeps w at 800, yet each map pixel now covers twice the screen pixels.
    for (MapModel *m : std::as_const(objArmyItem))
        m->setPixels(modelPixels());
    // Before loading step 8 has run there is no placed view to correct. Afterwards a larger view
    // could reach past the map's edge, so the offset goes through the clamp again and the tiles
    // around the new view are loaded. The small tolerance keeps a zoom that equals the limit but
    // for rounding from being set again.
    if (changed && nInitGameStep > 8) {
        if (nScale < minScale() - 1e-9)
            setMapScale(minScale()); // a turn to a wider screen: no further than its limit
        moveOffset(offset().x(), offset().y());
        setMapPosition(offset().x(), offset().y());
    }
}

void MainGame::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        if (m_window)
            m_window->removeEventFilter(this);
        // The filter moves along with the item from window to window, and is taken off when there
        // is no new window. Left on the old one, it would go on handling that window's events.
        m_window = value.window;
        if (m_window)
            m_window->installEventFilter(this);
    } else if (change == ItemParentHasChanged) {
        if (value.item) {
            m_onStage = true;
        } else if (m_onStage) {
            // Taken off the map layer (the shell leaving the game): the screen is done.
            teardown();
            // This runs inside the item's own change notification, so the object must outlive the
            // call; deletion waits for the event loop.
            deleteLater();
        }
    }
}

void MainGame::teardown()
{
    if (m_tornDown)
        return;
    // Set before the work starts, so a second call returns at once and loader callbacks that
    // arrive later do nothing.
    m_tornDown = true;
    // 1: timers.
    if (nInitGameTimer) {
        nInitGameTimer->stop();
        nInitGameTimer->disconnect(this);
    }
    // Works on the members' addresses to leave both null. The clock's pause and resume functions
    // test them, so a later call does nothing instead of using a timer about to be deleted.
    for (GameTimer **t : {&m_saveRunningTimer, &m_runningTimer}) {
        if (*t) {
            (*t)->stop();
            (*t)->disconnect(this);
            (*t)->deleteLater();
            *t = nullptr;
        }
    }
    // 2: input.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    if (nMainContainer)
        nMainContainer->disconnect(this);
    stopEdgeWatch();
    // 3-4: layers and records (hidden models are on no layer: they go here).
    objCityItem.clear();
    qDeleteAll(objArmyItem);
    objArmyItem.clear();
    objViewItem.clear();
    m_cityOrder.clear();
    arrBattle.clear();
    m_tilePaths.clear();
    m_grid.clear();
    nSelectedPathFunction = nullptr;
    // The pick flags are global. They are reset just when this screen is still the current one, so
    // that a screen that has taken its place keeps its own pick.
    if (GlobalConstant::myMainGame == this) {
        GlobalConstant::myArmyMoveStatus = false;
        GlobalConstant::isMovingSelection = false;
    }
    // Ends the game cache the constructor began; the check at the top keeps the two calls in
    // pairs.
    MultiLoader::endGameCache();
    if (GlobalConstant::myMainGame == this)
        GlobalConstant::myMainGame = nullptr;
    GlobalConstant::gc2();
}

// ---------------------------------------------------------------- view

QPointF MainGame::offset() const
{
    return nMainContainer ? nMainContainer->position() : QPointF();
}

int MainGame::PositionX() const
{
    // For a map larger than the view the offset is 0 or below, and its absolute value is the
    // view's left edge in zoomed pixels. Divide it by nScale to get map pixels.
    return nMainContainer ? int(std::abs(nMainContainer->x())) : 0;
}

int MainGame::PositionY() const
{
    return nMainContainer ? int(std::abs(nMainContainer->y())) : 0;
}

int MainGame::nMapWidth() const
{
    // The width on the screen at the current zoom: 10 columns of 300 at zoom 1.5 give 4500. It
    // follows nScale at once, so nScale must be set before a clamp that uses it.
    const StoryInfo *s = GlobalConstant::dataStoryInfo;
    return s ? int(double(s->nMapColumns) * s->nMapUnitWidth * nScale) : 0;
}

int MainGame::nMapHeight() const
{
    const StoryInfo *s = GlobalConstant::dataStoryInfo;
    return s ? int(double(s->nMapRows) * s->nMapUnitHeight * nScale) : 0;
}

double MainGame::clampX(double v) const
{
    // With a view 1000 wide and a map 4500 wide the offset may run from -3500 to 0: -4000 becomes
    // -3500 and 50 becomes 0.
    return std::max(double(nScreenWidth - nMapWidth()), std::min(0.0, v));
}

double MainGame::clampY(double v) const
{
    return std::max(double(nScreenHeight - nMapHeight()), std::min(0.0, v));
}

void MainGame::moveOffset(double x, double y)
{
    // Moves the picture and nothing else. Storing the place and loading tiles is left to
    // setMapPosition(), which the callers run afterwards; a drag does so at its release.
    nMainContainer->setPosition(QPointF(clampX(x), clampY(y)));
}

QList<int> MainGame::wantedTiles() const
{
    QList<int> out;
    const StoryInfo *s = GlobalConstant::dataStoryInfo;
    if (!s || s->nMapColumns <= 0 || s->nMapRows <= 0)
        return out;
    const double w = int(s->nMapUnitWidth * nScale), h = int(s->nMapUnitHeight * nScale);
    if (w <= 0 || h <= 0)
        return out;
    const double X = PositionX(), Y = PositionY(), W = nScreenWidth, H = nScreenHeight;
    // One whole view more on each side, so a short drag meets tiles that are already there. With X
    // = 2000, W = 1000 and tiles 450 wide, c0 is 1000 / 450 = 2 and c1 is 4000 / 450 = 8; both are
    // held within the map's columns.
    const int c0 = std::clamp(int((X - W) / w), 0, s->nMapColumns - 1);
    const int c1 = std::clamp(int((X + 2 * W) / w), 0, s->nMapColumns - 1);
    const int r0 = std::clamp(int((Y - H) / h), 0, s->nMapRows - 1);
    const int r1 = std::clamp(int((Y + 2 * H) / h), 0, s->nMapRows - 1);
    // The load keeps the map within bounds an int index holds; counted wide all the same.
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const qint64 index = qint64(r) * s->nMapColumns + c;
            if (index <= std::numeric_limits<int>::max())
                out.append(int(index));
        }
    }
    return out;
}

QList<int> MainGame::loadedTiles() const
{
    QList<int> out;
    for (QQuickItem *holder : nMapContainer->childItems())
        out.append(holder->property("tileIndex").toInt());
    std::sort(out.begin(), out.end());
    return out;
}

void MainGame::loadMap()
{
    StoryInfo *s = GlobalConstant::dataStoryInfo;
    if (!s) {
        GlobalConstant::gc2();
        return;
    }
    // 1-3: tiles around the view.
    const QList<int> wanted = wantedTiles();
    const QSet<int> wantedSet(wanted.begin(), wanted.end());
    QSet<int> present;
    // childItems() returns a list of its own, so holders can be removed inside the loop. Tiles out
    // of range are dropped here, which bounds how many are held at a time.
    for (QQuickItem *holder : nMapContainer->childItems()) {
        const int index = holder->property("tileIndex").toInt();
        if (!wantedSet.contains(index)) {
            MultiLoader::resetHolder(holder);
            DisplayTree::remove(holder, nMapContainer);
        } else {
            present.insert(index);
        }
    }
    // The view in map pixels: a tile new in it is placed before the next frame (a jump, the
    // start, a zoom out), so no part of the view waits for it on black.
    const double zs = nScale > 0 ? nScale : 1;
    const QRectF seen(PositionX() / zs, PositionY() / zs, nScreenWidth / zs, nScreenHeight / zs);
    bool newInSight = false;
    for (int index : wanted) {
        if (present.contains(index) || s->nMapColumns <= 0)
            continue;
        auto *holder = new QQuickItem(nMapContainer);
        holder->setObjectName(QStringLiteral("map") + QString::number(index));
        holder->setProperty("tileIndex", index);
        // Index 23 with 10 columns is column 3, row 2; with tiles of 300 x 300 it lies at (900,
        // 600).
        holder->setPosition(QPointF(double(index % s->nMapColumns) * s->nMapUnitWidth,
                                    double(index / s->nMapColumns) * s->nMapUnitHeight));
        // Drawn one pixel out on each side, so neighbours overlap and no gap opens between them.
        // An index without a path keeps an empty holder, which counts as present and is not tried
        // again while it stays in range.
        if (index < m_tilePaths.size()) {
            new MultiLoader(GlobalConstant::getFilePath2(m_tilePaths.at(index)), holder, -1, -1, s->nMapUnitWidth + 2,
                            s->nMapUnitHeight + 2, 1, 0, {}, this);
            newInSight = newInSight || seen.intersects(QRectF(holder->position(), QSizeF(s->nMapUnitWidth, s->nMapUnitHeight)));
        }
    }
    if (newInSight)
        MultiLoader::finishQueued();
    // 4-6: markers and models near the view.
    const double z = nScale > 0 ? nScale : 1;
    const double mapW = double(s->nMapColumns) * s->nMapUnitWidth, mapH = double(s->nMapRows) * s->nMapUnitHeight;
    const double X = PositionX(), Y = PositionY(), W = nScreenWidth, H = nScreenHeight;
    // Markers and models are shown up to half a view beyond the edge. With X = 2000, W = 1000 and
    // zoom 2 the view covers 1000 to 1500 in map pixels, and the window runs from 750 to 1750.
    const int x0 = int(std::clamp(X / z - 0.5 * W / z, 0.0, mapW));
    const int x1 = int(std::clamp(X / z + 1.5 * W / z, 0.0, mapW));
    const int y0 = int(std::clamp(Y / z - 0.5 * H / z, 0.0, mapH));
    const int y1 = int(std::clamp(Y / z + 1.5 * H / z, 0.0, mapH));
    auto inside = [&](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    // The two tests are not opposites: a marker with an opacity between 0 and 1 is neither hidden
    // nor shown and is left as it is until a later pass.
    for (CityItem *c : std::as_const(m_cityOrder)) {
        const bool in = inside(c->x(), c->y());
        if (in && c->isHidden())
            c->showItem();
        else if (!in && c->isShown())
            c->hideItem();
    }
    for (MapModel *m : std::as_const(objArmyItem)) {
        const bool in = inside(m->x(), m->y());
        if (in != m->isShown())
            m->setShown(in);
    }
    refreshView();
    GlobalConstant::gc2();
}

void MainGame::setMapPosition(double x, double y, bool updateMinimap)
{
    if (StoryInfo *s = GlobalConstant::dataStoryInfo) {
        // Kept as the offset that shows the same centre at zoom 1, so a reload (which sets
        // it and then zooms about the centre) shows the place where the game was saved.
        const double z = nScale > 0 ? nScale : 1;
        // For the reference screen, so a game loaded on a screen of another size (a phone
        // turned, another window) shows the same centre.
        const double cx = (nScreenWidth / 2.0 - x) / z, cy = (nScreenHeight / 2.0 - y) / z;
        // For a view 1000 wide, x = -2000 and zoom 2, cx is (500 + 2000) / 2 = 1250. initMapView()
        // adds half the difference between the current and the reference width back, which puts
        // 1250 in the middle again.
        s->nMapX = int(VIEW_REFERENCE_WIDTH / 2.0 - cx);
        s->nMapY = int(VIEW_REFERENCE_HEIGHT / 2.0 - cy);
    }
    if (updateMinimap && nThumbMapTool)
        nThumbMapTool->setThumbMapPosition();
    loadMap();
}

double MainGame::modelPixels() const
{
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Physical pixels for one map pixel: global scale 1.5, zoom 2 and a device ratio of 2 give 6.
    // Outside a window the ratio counts as 1. The value has to be handed to the models again after
    // each change of scale or zoom.
    return GlobalConstant::myScale * nScale * dpr;
}

QPointF MainGame::sceneOf(const QQuickItem *item, QPointF local) const
{
    return nViewCache ? nViewCache->sceneOf(item, local) : MainGameBase::sceneOf(item, local);
}

void MainGame::setMapPosition3(double x, double y, bool updateMinimap)
{
    // x and y are the map point to bring to the middle: x = 1200 at zoom 1.5 in a view 1000 wide
    // gives 500 - 1800 = -1300. Near an edge the clamp wins and the point lies off centre.
    moveOffset(nScreenWidth / 2.0 - x * nScale, nScreenHeight / 2.0 - y * nScale);
    setMapPosition(offset().x(), offset().y(), updateMinimap);
}

void MainGame::setMapScale(double zoom)
{
    if (zoom <= 0 || GlobalConstant::myScale <= 0)
        return;
    const double sw = GlobalConstant::myStageWidth / GlobalConstant::myScale;
    const double sh = GlobalConstant::myStageHeight / GlobalConstant::myScale;
    // The signed offset: before the first clamp (a capital near the map's edge) it can be
    // above 0, and its absolute value would point at another place.
    const double cx = sw / 2 - offset().x(), cy = sh / 2 - offset().y();
    const double before = nScale > 0 ? nScale : 1;
    // Must be set before the next two lines: nMapWidth() and nMapHeight() read it, and the limits
    // have to be those of the new zoom.
    nScale = zoom;
    // Keeps the centre: going from zoom 1 to 2 with sw = 1000 and cx = 2500, the centre moves to
    // 5000 and x becomes 500 - 5000 = -4500, unless the map's edge stops it.
    const double x = std::min(0.0, std::max(double(nScreenWidth - nMapWidth()), sw / 2 - cx / before * zoom));
    const double y = std::min(0.0, std::max(double(nScreenHeight - nMapHeight()), sh / 2 - cy / before * zoom));
    DisplayTree::setScale(nMainContainer, zoom);
    nMainContainer->setPosition(QPointF(x, y));
    for (MapModel *m : std::as_const(objArmyItem))
        m->setPixels(modelPixels());
    setMapPosition(x, y);
}

void MainGame::resetMapScale()
{
    setMapScale(nOriginalScale);
}

QVariantList MainGame::getNearestCityFromPosition(double x, double y, int look, const QString &influenceId,
                                                  const QString &excludedCityId)
{
    (void)look;
    // An empty influenceId or excludedCityId switches that filter off. The distance is the
    // straight line in map pixels: a city 300 across and 400 down is 500 away.
    QList<QPair<double, QString>> found;
    for (CityItem *item : std::as_const(m_cityOrder)) {
        const City c = item->nCity();
        if (!c)
            continue;
        if (!influenceId.isEmpty() && c.InfluenceID() != influenceId)
            continue;
        if (!excludedCityId.isEmpty() && c.CityID() == excludedCityId)
            continue;
        found.append({std::hypot(c.PositionX() - x, c.PositionY() - y), c.CityID()});
    }
    // Sorted by distance alone; the stable sort leaves cities at equal distance in marker order,
    // so the result does not vary between calls.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QVariantList out;
    for (const auto &f : found)
        out.append(QVariantMap{{QStringLiteral("city"), f.second}, {QStringLiteral("distance"), f.first}});
    return out;
}

// ---------------------------------------------------------------- input

bool MainGame::windowsOpen() const
{
    // Counts children, not visibility. Windows hidden for a pick still count, so while they wait
    // the clock does not tick and the wheel does not zoom.
    return hasChildren(GlobalConstant::winContainer) || hasChildren(GlobalConstant::infoContainer);
}

bool MainGame::isPicking() const
{
    // Two kinds of pick, each with its own flag: initMoveContainer() sets the first,
    // initBattleTargetSelection() the second.
    return GlobalConstant::myArmyMoveStatus || GlobalConstant::isMovingSelection;
}

void MainGame::endPick()
{
    // As a tap on the bare map: nothing is picked, the hidden windows come back, and the
    // dark overlay (or the dimmed tiles and highlighted regions) go with the pick.
    nSelectedPathFunction = nullptr;
    if (GlobalConstant::isMovingSelection)
        closeBattleTargetSelection();
    clearMoveContainer();
}

bool MainGame::isBareMapAt(QPointF scenePos) const
{
    // Whatever is drawn over the map under the pointer (a tool, a banner, a window, a message,
    // the loading overlay) covers it.
    for (QQuickItem *layer : {nToolContainer, nAttackInformationContainer})
        if (layer && DisplayTree::hitTest(layer, scenePos))
            return false;
    // Visibility is tested first because a pick hides the window layer but leaves its windows in
    // place; they must not cover the map then.
    for (QQuickItem *layer : {GlobalConstant::openningContainer.data(), GlobalConstant::winContainer.data(),
                              GlobalConstant::ctrlContainer.data(), GlobalConstant::infoContainer.data()})
        if (layer && layer->isVisible() && DisplayTree::hitTest(layer, scenePos))
            return false;
    return true;
}

bool MainGame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && !m_tornDown) {
        // Comes before the rest, so a press that closes a plaque is neither a map tap nor anything
        // else.
        if (dismissLandmarkPopup(event))
            return true;
        const QEvent::Type type = event->type();
        // The back key (Escape, a phone's back, the right button on desktops, which the stage
        // turns into the back key) during a pick ends the pick; a message shown over the map is
        // closed first by the shell.
        const bool back = type == QEvent::KeyPress
                          && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
                              || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Back);
        if (back && isPicking() && !hasChildren(GlobalConstant::infoContainer)) {
            endPick();
            return true;
        }
        if (type == QEvent::MouseMove) {
            // The pointer over the window, wherever it rests (the edge check asks what lies
            // under it).
            m_pointer = static_cast<QMouseEvent *>(event)->scenePosition();
            if (!m_edgeWatching && m_loaded && isBareMapAt(m_pointer))
                startEdgeWatch();
        } else if (type == QEvent::Leave) {
            stopEdgeWatch();
        }
        // Keys and wheel are used here but not taken: the event goes on to the window afterwards,
        // unlike the back key during a pick.
        if (event->type() == QEvent::KeyPress) {
            onKey(static_cast<QKeyEvent *>(event)->key());
        } else if (event->type() == QEvent::Wheel) {
            const auto *w = static_cast<QWheelEvent *>(event);
            // One notch of the wheel is 120 eighths of a degree: three steps of 0.05.
            onWheel(w->angleDelta().y() / 40.0);
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

void MainGame::onKey(int key)
{
    if (!m_loaded) // the map takes no input until it has loaded
        return;
    double x = offset().x(), y = offset().y();
    const double minX = nScreenWidth - nMapWidth(), minY = nScreenHeight - nMapHeight();
    // The offset is the map's, so moving the view right or down makes it smaller. A step may
    // overshoot the limit; moveOffset() brings it back before the place is stored.
    switch (key) {
    case Qt::Key_S:
    case Qt::Key_Down: y = y > minY ? y - KEY_STEP : minY; break;
    case Qt::Key_W:
    case Qt::Key_Up: y = y < 0 ? y + KEY_STEP : 0; break;
    case Qt::Key_A:
    case Qt::Key_Left: x = x < 0 ? x + KEY_STEP : 0; break;
    case Qt::Key_D:
    case Qt::Key_Right: x = x > minX ? x - KEY_STEP : minX; break;
    default: break;
    }
    moveOffset(x, y);
    setMapPosition(offset().x(), offset().y());
}

void MainGame::onWheel(double delta)
{
    if (!m_loaded || windowsOpen() || delta == 0)
        return;
    // The wheel adds to the zoom, so a notch changes it by the same amount near and far; a pinch
    // multiplies it instead.
    setMapScale(std::clamp(nMainContainer->scale() + delta * WHEEL_STEP, minScale(), MAX_SCALE));
}

void MainGame::onPinch(double factor)
{
    // Set before the checks, so that onMapMove() does not drag the map during a pinch that is not
    // allowed to zoom either.
    m_pinching = true;
    if (!m_loaded || windowsOpen() || factor <= 0)
        return;
    m_dragging = false; // a pinch takes over from a drag
    // The factor applies to the zoom as it is now: 1.1 at zoom 1.5 gives 1.65, held between the
    // two limits.
    setMapScale(std::clamp(nMainContainer->scale() * factor, minScale(), MAX_SCALE));
}

void MainGame::onMapPress(QPointF scenePos)
{
    if (!m_loaded)
        return;
    m_tap.press(scenePos);
    m_dragging = true;
    m_dragStartScene = scenePos;
    m_dragStartOffset = offset();
}

void MainGame::onMapMove(QPointF scenePos)
{
    if (!m_dragging || m_pinching)
        return;
    const double s = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    // Scene pixels to logical units: 30 pixels at scale 1.5 move the map by 20. The way is
    // measured from the press, not from the last event, so what the clamp cuts off at an edge does
    // not add up into a shift.
    const QPointF d = (scenePos - m_dragStartScene) / s;
    moveOffset(m_dragStartOffset.x() + d.x(), m_dragStartOffset.y() + d.y());
}

void MainGame::onMapRelease(QPointF scenePos)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // Runs for a tap as well as for a drag. During the drag just the offset moved, so tiles,
    // markers and the stored place catch up here.
    setMapPosition(offset().x(), offset().y());
    const bool tap = m_tap.isTap(scenePos);
    m_tap.reset();
    if (!tap)
        return;
    // Ends the target pick's look but leaves nSelectedPathFunction alone, so the city hit below
    // still reaches the pick.
    if (GlobalConstant::isMovingSelection)
        closeBattleTargetSelection();
    // Kind 1 lets a move pick take cities. The list is empty outside a move pick, and then cities
    // can be tapped too.
    const bool cities = arrSelectPathMode.isEmpty() || arrSelectPathMode.contains(1);
    QVariantList hits;
    if (cities) {
        for (CityItem *item : std::as_const(m_cityOrder)) {
            if (!item->skin() || !item->nCity())
                continue;
            // The markers lie in the ground item, which the view cache can show as pictures, so
            // the pointer is turned into that item's coordinates before the test.
            if (DisplayTree::hitTestPoint(item, nViewCache->groundScenePoint(scenePos)))
                hits.append(QVariantMap{{QStringLiteral("name"), item->nCity().Name()},
                                        {QStringLiteral("type"), 0},
                                        {QStringLiteral("item"), item->nCityID}});
        }
    }
    if (hits.size() >= 2) {
        // The choice can come after clearMoveContainer() below has ended the pick's look. That
        // call keeps nSelectedPathFunction, so actOnCity() still finds it then; closing the list
        // without a choice drops it.
        QPointer<MainGame> self(this);
        new SelectItem2MapWin(GlobalConstant::winContainer, SELECT_TITLE, hits, [self](const QVariantList &picked) {
            if (!self)
                return;
            if (picked.isEmpty()) {
                self->nSelectedPathFunction = nullptr;
                return;
            }
            self->actOnCity(picked.first().toMap().value(QStringLiteral("item")).toString());
        });
    } else if (hits.size() == 1) {
        actOnCity(hits.first().toMap().value(QStringLiteral("item")).toString());
    } else {
        // Tested before the reset below, while it can still be seen whether a pick was under way:
        // a tap on the bare map that cancels a pick must not open a plaque as well.
        if (!nSelectedPathFunction && arrSelectPathMode.isEmpty())
            openLandmarkPopup(scenePos);
        nSelectedPathFunction = nullptr;
    }
    clearMoveContainer();
}

ViewItem *MainGame::openLandmark() const
{
    return m_landmarkPopup;
}

bool MainGame::openLandmarkPopup(QPointF scenePos)
{
    // A landmark with a plaque shows it for a tap while the days stand still, no army move is
    // being picked and no plaque is open.
    if (GlobalConstant::myActionStatus || GlobalConstant::myArmyMoveStatus || (m_landmarkPopup && m_landmarkPopup->hasPopup()))
        return false;
    const QPointF at = nViewCache ? nViewCache->groundScenePoint(scenePos) : scenePos;
    // The first landmark under the pointer that has a plaque wins; the others below it are not
    // looked at.
    for (ViewItem *v : std::as_const(objViewItem)) {
        if (!v->Click().isEmpty() && v->isOnLook(at)) {
            // Undoes the map's zoom: at zoom 2 the plaque is scaled by 0.5 and so keeps its size
            // on the screen.
            v->showPopup(nScale > 0 ? 1 / nScale : 1);
            m_landmarkPopup = v;
            return true;
        }
    }
    return false;
}

bool MainGame::dismissLandmarkPopup(QEvent *event)
{
    // Once a plaque has loaded, the next press and release anywhere close it; they do
    // nothing else.
    const QEvent::Type t = event->type();
    const bool press = t == QEvent::MouseButtonPress || t == QEvent::TouchBegin;
    const bool release = t == QEvent::MouseButtonRelease || t == QEvent::TouchEnd;
    if (press && m_landmarkPopup && m_landmarkPopup->hasPopup()) {
        // The plaque stays until the release. Closing it now would let that release through to the
        // map.
        m_dismissing = true;
        return true;
    }
    // Takes the moves and the release that belong to the swallowed press. The plaque is checked
    // again because its landmark may have gone in between.
    if (m_dismissing && (release || t == QEvent::MouseMove || t == QEvent::TouchUpdate)) {
        if (release) {
            m_dismissing = false;
            if (m_landmarkPopup)
                m_landmarkPopup->closePopup();
            m_landmarkPopup = nullptr;
        }
        return true;
    }
    return false;
}

void MainGame::actOnCity(const QString &cityId)
{
    if (nSelectedPathFunction) {
        // Taken out and reset before the call: a pick is answered once, and the callback may set
        // up a pick of its own, which a reset afterwards would wipe out.
        auto pick = std::move(nSelectedPathFunction);
        nSelectedPathFunction = nullptr;
        pick(QVariantMap{{QStringLiteral("city"), cityId}});
        return;
    }
    showCityAffair(cityId);
}

void MainGame::showCityAffair(const QString &cityId)
{
    const City city = GlobalConstant::getCity(cityId);
    if (!city)
        return;
    WindowRegistry::open(city.isCity2Player() ? QStringLiteral("CityAffairWin") : QStringLiteral("CityAffair2Win"),
                         {cityId}, GlobalConstant::winContainer);
}

void MainGame::hideWindowLayer()
{
    // The windows are hidden and not closed, so they keep their contents and showWindowLayer()
    // brings them back as they were.
    if (QQuickItem *w = GlobalConstant::winContainer) {
        w->setOpacity(0);
        w->setVisible(false);
        w->setEnabled(false);
    }
}

void MainGame::showWindowLayer()
{
    if (QQuickItem *w = GlobalConstant::winContainer) {
        w->setOpacity(1);
        w->setVisible(true);
        w->setEnabled(true);
        w->setY(0);
    }
}

void MainGame::setLayersInput(bool on)
{
    for (QQuickItem *layer : {nCityContainer, nViewContainer, nElementContainer, nArmyContainer})
        if (layer)
            layer->setEnabled(on);
}

void MainGame::initMoveContainer(const QList<int> &kinds, std::function<void(const QVariantMap &)> onPick)
{
    // Ends at the next tap, whatever it hits: a city is handed to onPick as {"city": ID}, the bare
    // map drops the callback uncalled. Kind 1 in the list is what onMapRelease() needs to look for
    // cities.
    arrSelectPathMode = kinds;
    nSelectedPathFunction = std::move(onPick);
    GlobalConstant::myArmyMoveStatus = true;
    hideWindowLayer();
    showPickOverlay(QStringLiteral("move_bg"), 0.5);
    setLayersInput(false);
}

void MainGame::showPickOverlay(const QString &name, double darkness)
{
    // One dark picture over the whole map, above the tiles and below everything else.
    for (QQuickItem *c : nMoveBgContainer->childItems())
        DisplayTree::remove(c, nMoveBgContainer);
    if (StoryInfo *s = GlobalConstant::dataStoryInfo) {
        auto *bg = new Backdrop(nMoveBgContainer);
        bg->setObjectName(name);
        // Darkness becomes the alpha of black: 0.5 gives 128 of 255, 0.6 gives 153.
        bg->setColor(QColor(0, 0, 0, int(std::lround(255 * darkness))));
        bg->setAcceptedMouseButtons(Qt::NoButton);
        bg->setSize(QSizeF(double(s->nMapColumns) * s->nMapUnitWidth, double(s->nMapRows) * s->nMapUnitHeight));
        // Takes no input, so taps and drags go on to the map. Its size is in map pixels, because
        // it is zoomed along with the container.
        bg->setEnabled(false);
    }
    nMoveBgContainer->setOpacity(1);
}

void MainGame::hidePickOverlay()
{
    // The opacity goes to 0 first, so the layer shows nothing even before the picture is gone;
    // showPickOverlay() sets it back to 1.
    nMoveBgContainer->setOpacity(0);
    for (QQuickItem *c : nMoveBgContainer->childItems())
        DisplayTree::remove(c, nMoveBgContainer);
}

void MainGame::clearMoveContainer()
{
    // The pick's kinds end with it: a later tap outside any pick is a plain tap again (a
    // landmark shows its plaque).
    arrSelectPathMode.clear();
    hidePickOverlay();
    showWindowLayer();
    setLayersInput(true);
    GlobalConstant::myArmyMoveStatus = false;
}

// Edge scrolling (desktops): watched while the pointer is over the map.
void MainGame::startEdgeWatch()
{
    if (GlobalConstant::isPhone() || m_edgeWatching || hasChildren(GlobalConstant::winContainer))
        return;
    m_edgeWatching = true;
    // m_edgeWatching keeps this to one connection: a second one would run onEdgeFrame() twice a
    // frame. stopEdgeWatch() takes it off again.
    connect(&FramePump::instance(), &FramePump::frame, this, &MainGame::onEdgeFrame);
}

void MainGame::stopEdgeWatch()
{
    if (m_edgeWatching)
        disconnect(&FramePump::instance(), &FramePump::frame, this, &MainGame::onEdgeFrame);
    m_edgeWatching = false;
    if (m_edgeTimer) {
        m_edgeTimer->stop();
        m_edgeTimer->deleteLater();
        m_edgeTimer = nullptr;
    }
}

void MainGame::onEdgeFrame()
{
    if (windowsOpen() || !m_loaded)
        return;
    const double x = m_pointer.x(), y = m_pointer.y();
    // The pointer is in scene coordinates, so it is compared with the stage in pixels, not with
    // the logical view size. EDGE_BAND decides whether the timer runs; EDGE_MOVE in onEdgeTick()
    // decides which way the map goes.
    const int w = GlobalConstant::myStageWidth, h = GlobalConstant::myStageHeight;
    // Only over the bare map: resting on a tool or a banner at the edge scrolls nothing.
    const bool nearEdge = (x < EDGE_BAND || x > w - EDGE_BAND || y < EDGE_BAND || y > h - EDGE_BAND)
                          && isBareMapAt(m_pointer);
    if (nearEdge) {
        if (!m_edgeTimer) {
            m_edgeTimer = new GameTimer(EDGE_TIMER, false, this);
            connect(m_edgeTimer, &GameTimer::timeout, this, &MainGame::onEdgeTick);
        }
        // Started just when idle. This function runs every frame, and a restart each time would
        // put the timeout off again and again.
        if (!m_edgeTimer->isActive())
            m_edgeTimer->start();
    } else if (m_edgeTimer) {
        m_edgeTimer->stop();
        m_edgeTimer->deleteLater();
        m_edgeTimer = nullptr;
    }
}

void MainGame::onEdgeTick()
{
    // Asked again at each tick, as something may have been opened under the resting pointer since
    // the last frame.
    if (!isBareMapAt(m_pointer))
        return;
    const double x = m_pointer.x(), y = m_pointer.y();
    const int w = GlobalConstant::myStageWidth, h = GlobalConstant::myStageHeight;
    // At the left or top edge the map moves right or down, which shows what lies beyond that edge.
    // The axes are separate, so a corner scrolls diagonally.
    const double dx = x < EDGE_MOVE ? KEY_STEP : x > w - EDGE_MOVE ? -KEY_STEP : 0;
    const double dy = y < EDGE_MOVE ? KEY_STEP : y > h - EDGE_MOVE ? -KEY_STEP : 0;
    moveOffset(offset().x() + dx, offset().y() + dy);
    setMapPosition(offset().x(), offset().y());
}

// ---------------------------------------------------------------- attack target pick

void MainGame::resetBattleTarget(const QString &cityId)
{
    // Forgets the last attack. If the city or its influence is not found it stays empty, and
    // gotoBattleReadyMode() then stops without a question.
    objAttack.clear();
    QStringList candidates;
    const City city = GlobalConstant::getCity(cityId);
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (city && story && GlobalConstant::getInfluence(city.InfluenceID())) {
        objAttack.insert(QStringLiteral("attack"), city.CityID());
        for (const RowRecordPtr &line : story->getCity2Taffic(city.CityID(), 0)) {
            // A line names its two ends in either order; the one that is not this city is the
            // neighbour.
            const QString c1 = line->text(QStringLiteral("City1")), c2 = line->text(QStringLiteral("City2"));
            const QString other = c1 == city.CityID() ? c2 : c1;
            const City o = GlobalConstant::getCity(other);
            // Left out are unknown cities, a line back to the city itself, cities of the same
            // influence, and a neighbour already listed: two cities joined by land and by water
            // have two lines but give one candidate.
            if (!o || other == city.CityID() || o.InfluenceID() == city.InfluenceID() || candidates.contains(other))
                continue;
            candidates.append(other);
        }
    }
    // Called even with no candidates: the selection then opens with no neighbour highlighted.
    initBattleTargetSelection(city ? city.CityID() : QString(), candidates);
}

void MainGame::initBattleTargetSelection(const QString &cityId, const QStringList &candidates)
{
    GlobalConstant::isMovingSelection = true;
    // Capturing this is fine for a callback kept in this object's own member; teardown() drops it.
    nSelectedPathFunction = [this](const QVariantMap &picked) { gotoBattleReadyMode(picked); };
    hideWindowLayer();
    // The tiles dim to 0.4 of their light under one dark picture: dimming each tile would
    // draw their one-pixel overlaps twice, a grid of light lines.
    showPickOverlay(QStringLiteral("target_bg"), 0.6);
    // What to tap, until the tap.
    delete m_pickHint.data();
    m_pickHint = new PickHint(nToolContainer, PickHint::ATTACK_TARGET, nDateTimeTool ? nDateTimeTool->bottom() : 0);
    // The highlight guides the player but does not limit the tap. Whether a line joins the tapped
    // city to the attacker is worked out again in gotoBattleReadyMode().
    if (QQuickItem *regions = mapLayer(0); regions && !cityId.isEmpty()) {
        setFightMode(DisplayTree::find(regions, cityId));
        for (const QString &c : candidates)
            setFightMode(DisplayTree::find(regions, c));
    }
}

void MainGame::closeBattleTargetSelection()
{
    GlobalConstant::isMovingSelection = false;
    showWindowLayer();
    hidePickOverlay();
    // The guarded pointer becomes null on deletion, so layoutStage() can test it, and deleting
    // null is allowed when no hint is up.
    delete m_pickHint.data();
    // Resets all pieces of the layer, so no list of the highlighted ones has to be kept.
    if (QQuickItem *regions = mapLayer(0))
        for (QQuickItem *piece : regions->childItems())
            setMutiplyMode(piece);
}

void MainGame::gotoBattleReadyMode(const QVariantMap &picked)
{
    if (QQuickItem *w = GlobalConstant::winContainer)
        for (QQuickItem *c : w->childItems()) {
            // Taken out of the layer at once, so windowsOpen() no longer counts it, but deleted
            // later: this call can come from the choice window itself, which is one of these
            // children. It happens even when the tapped city turns out to be no target.
            c->setParentItem(nullptr);
            c->deleteLater();
        }
    const City city = GlobalConstant::getCity(picked.value(QStringLiteral("city")).toString());
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!city || city.isCity2Player() || objAttack.isEmpty() || !story)
        return;
    objAttack.insert(QStringLiteral("target"), city.CityID());
    const QString attack = objAttack.value(QStringLiteral("attack")).toString();
    // Looks through the target's lines for those that end at the attacking city. Type 0 is land
    // and type 1 is water; both can be found.
    bool land = false, sea = false;
    for (const RowRecordPtr &line : story->getCity2Taffic(city.CityID(), 0)) {
        if (line->text(QStringLiteral("City1")) != attack && line->text(QStringLiteral("City2")) != attack)
            continue;
        const int type = int(line->value(QStringLiteral("Type")).toDouble());
        land = land || type == 0;
        sea = sea || type == 1;
    }
    const WindowRegistry::Args args{attack, city.CityID()};
    auto openWin = [args](const QString &name) {
        // The window opens when the player answers, after this function has returned, so the name
        // and the city IDs are captured by value.
        return MessageAction([name, args] { WindowRegistry::open(name, args, GlobalConstant::winContainer); });
    };
    const QString name = city.Name();
    // The question asks for the water route, so the first action opens the navy window and the
    // second, for a no, the land window. With a single route there is one action. Without any
    // route no message appears.
    if (land && sea)
        GlobalConstant::addInformationWin(2,
                                          QStringLiteral("攻打【") + name
                                              + QStringLiteral("】的路线有陆璐和水路两线，是否采用水路线路？如否，则选择陆路。"),
                                          false, QString(), openWin(QStringLiteral("NavyWarInformationWin")),
                                          openWin(QStringLiteral("LandWarInformationWin")));
    else if (sea)
        GlobalConstant::addInformationWin(2, QStringLiteral("即将从水路攻打【") + name + QStringLiteral("】，是否执行？。"),
                                          false, QString(), openWin(QStringLiteral("NavyWarInformationWin")));
    else if (land)
        GlobalConstant::addInformationWin(2, QStringLiteral("即将从陆路攻打【") + name + QStringLiteral("】，是否执行？。"),
                                          false, QString(), openWin(QStringLiteral("LandWarInformationWin")));
}

// ---------------------------------------------------------------- day loop

void MainGame::setRunningTimer()
{
    GlobalConstant::closeLoading();
    m_runningTimer = new GameTimer(runningInterval(), false, this);
    m_loop.dayWait = dayWait();
    connect(m_runningTimer, &GameTimer::timeout, this, &MainGame::onRunningTimerHandle);
    // The clock is made stopped; days begin to pass when setRunningResume() is called.
    setRunningPause();
}

int MainGame::runningInterval()
{
    // Speed 0 is fast, 2 is slow, and any other value is normal, as is a game without a member
    // record. This is the time between ticks; dayWait() gives the time between days.
    const int speed = GlobalConstant::myMember ? GlobalConstant::myMember->GameSpeed : 1;
    return speed == 0 ? TIMER_RUNNING_FAST : speed == 2 ? TIMER_RUNNING_SLOW : TIMER_RUNNING_NORMAL;
}

int MainGame::dayWait()
{
    // Must read the speed as runningInterval() does, so ticks and days change together: a day
    // takes at least 1000, 2000 or 3000 ms.
    const int speed = GlobalConstant::myMember ? GlobalConstant::myMember->GameSpeed : 1;
    return speed == 0 ? DayLoop::DAY_WAIT_FAST : speed == 2 ? DayLoop::DAY_WAIT_SLOW : DayLoop::ACTION_TIMER;
}

int MainGame::runningTimerInterval() const
{
    return m_runningTimer ? m_runningTimer->interval() : 0;
}

bool MainGame::isClockRunning() const
{
    return m_runningTimer && m_runningTimer->isActive();
}

void MainGame::setRunningPause()
{
    if (!m_runningTimer)
        return;
    if (m_runningTimer->isActive())
        m_runningTimer->stop();
    FramePump::instance().setFrameRate(24);
}

void MainGame::setRunningResume()
{
    if (!m_runningTimer)
        return;
    if (!m_runningTimer->isActive()) {
        // Without this the time spent paused would count as waiting, and a pause longer than
        // dayWait would bring the next day with the first tick. A call while the clock already
        // runs changes nothing in the wait.
        m_loop.restartWait(Clock::instance().now());
        m_runningTimer->start();
    }
    FramePump::instance().setFrameRate(24);
}

void MainGame::onRunningTimerHandle()
{
    // The timer keeps running behind an open window, but no tick is made. The day's wait is not
    // restarted, so the next day can come with the first tick after the window closes.
    if (windowsOpen())
        return;
    // The settings can be changed during a game: the speed and the auto save follow them.
    if (const int interval = runningInterval(); interval != m_runningTimer->interval()) {
        m_runningTimer->stop();
        m_runningTimer->setInterval(interval);
        m_runningTimer->start();
        m_loop.dayWait = dayWait();
    }
    const bool autoSave = GlobalConstant::myMember && GlobalConstant::myMember->AutoSave > 0;
    // The save timer exists while auto save is on, so a mismatch with the setting means it has
    // been switched. setSaveRunningTimer() then makes or removes it.
    if (autoSave != (m_saveRunningTimer != nullptr))
        setSaveRunningTimer();
    m_loop.tick(Clock::instance().now());
}

void MainGame::saveMainGameData()
{
    // The loop's position, with its queue of arrived attacks, travels in the story's extra
    // content. This has to run before the story is saved, or a loaded game would go on from an
    // older position.
    if (StoryInfo *s = GlobalConstant::dataStoryInfo)
        m_loop.writeState(s->objExtraContent);
}

// ---------------------------------------------------------------- auto save

void MainGame::setSaveRunningTimer()
{
    if (m_saveRunningTimer) {
        m_saveRunningTimer->stop();
        m_saveRunningTimer->disconnect(this);
        m_saveRunningTimer->deleteLater();
        m_saveRunningTimer = nullptr;
    }
    if (!GlobalConstant::myMember || GlobalConstant::myMember->AutoSave <= 0 || m_tornDown)
        return;
    // SAVE_TIMER is how often the handler looks, not how often it saves; the time between saves is
    // the member's AutoSave, counted from nSaveTimer.
    m_saveRunningTimer = new GameTimer(SAVE_TIMER, false, this);
    connect(m_saveRunningTimer, &GameTimer::timeout, this, &MainGame::onSaveRunningTimerHandle);
    nSaveTimer = Clock::instance().now();
    m_saveRunningTimer->start();
}

bool MainGame::isSaveTimerRunning() const
{
    return m_saveRunningTimer && m_saveRunningTimer->isActive();
}

void MainGame::setSaveRunningPause()
{
    if (m_saveRunningTimer && m_saveRunningTimer->isActive())
        m_saveRunningTimer->stop();
}

void MainGame::setSaveRunningResume()
{
    if (m_saveRunningTimer && !m_saveRunningTimer->isActive()) {
        // The wait starts over in full, so a pause puts the next auto save off and does not make
        // it due at once.
        nSaveTimer = Clock::instance().now();
        m_saveRunningTimer->start();
    }
}

void MainGame::onSaveRunningTimerHandle()
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (m_autoSaving || !story || windowsOpen() || !GlobalConstant::myMember)
        return;
    // nSaveTimer is not moved here. It is set anew when finishAutoSave() resumes the timer, so the
    // next wait counts from the end of a save, not from its start.
    if (Clock::instance().now() - nSaveTimer < GlobalConstant::myMember->AutoSave)
        return;
    if (GlobalConstant::myDatabasePath.isEmpty())
        return;
    m_autoSaving = true;
    // Both clocks stop before the loop's position is written, so no tick changes the game between
    // that and the completion. finishAutoSave() starts them again.
    setRunningPause();
    setSaveRunningPause();
    saveMainGameData();
    GlobalConstant::setLoadingText(QStringLiteral("自动保存中..."));
    const QString path = QDir::cleanPath(GlobalConstant::myDatabasePath + QLatin1Char('/') + GlobalConstant::myAutoGame);
    QDir().mkpath(QFileInfo(path).path());
    // Exactly one completion counts, whatever the writer reports.
    const quint64 generation = ++m_saveGeneration;
    QPointer<MainGame> self(this);
    // Success and failure both lead to finishAutoSave(), which clears m_autoSaving; a second
    // report finds it cleared and is ignored. The guarded pointer covers a screen that has gone
    // before the writer is done.
    story->saveData(
        path,
        [self, generation] {
            if (self && self->m_saveGeneration == generation && self->m_autoSaving)
                self->finishAutoSave(true);
        },
        [self, generation](const QString &) {
            if (self && self->m_saveGeneration == generation && self->m_autoSaving)
                self->finishAutoSave(false);
        });
}

void MainGame::finishAutoSave(bool ok)
{
    m_autoSaving = false;
    GlobalConstant::closeLoading();
    if (!ok)
        GlobalConstant::addInformationWin(1, AUTO_SAVE_FAILED);
    setSaveRunningResume();
    // The pause was made for the save. The days go on just if the player had them running; if they
    // stood still before, they stay so. A failed save resumes in the same way and is tried again
    // after a full wait.
    if (GlobalConstant::myActionStatus)
        setRunningResume();
    GlobalConstant::gc2();
}

// ---------------------------------------------------------------- routes, order models

QVariantList MainGame::getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId, int kind,
                                  int maxLegs, int most)
{
    QVariantList out = MapLine::getMapLine(fromCity, toCity, influenceId, kind, maxLegs, most);
    for (QVariant &rv : out) {
        QVariantMap route = rv.toMap();
        QVariantList path = route.value(QStringLiteral("path")).toList();
        QStringList names;
        for (QVariant &pv : path) {
            QVariantMap p = pv.toMap();
            // Points marked 1 lie between cities: they get a number and add no name. The others
            // name a city, and a city met twice stands once in the line's text.
            if (p.value(QStringLiteral("position")).toInt() == 1) {
                p.insert(QStringLiteral("number"), 1);
                // toMap() gave a copy, so the changed point has to be written back; the same holds
                // for the path and the route below.
                pv = p;
                continue;
            }
            const City c = GlobalConstant::getCity(p.value(QStringLiteral("city")).toString());
            if (c && !names.contains(c.Name()))
                names.append(c.Name());
        }
        route.insert(QStringLiteral("path"), path);
        // One path point is one day: a path of 6 points takes 6 days.
        route.insert(QStringLiteral("days"), path.size());
        route.insert(QStringLiteral("line"), names.join(QLatin1Char('-')));
        rv = route;
    }
    return out;
}

QPointF MainGame::resolvePoint(const QVariant &point)
{
    // A point is either a city, whose place is read from the city record, or a free place with x
    // and y. Whatever cannot be resolved gives (0, 0), the map's top left corner.
    if (point.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariantMap p = point.toMap();
    if (p.value(QStringLiteral("position")).toInt() == 0 && p.contains(QStringLiteral("city"))) {
        const City c = GlobalConstant::getCity(p.value(QStringLiteral("city")).toString());
        return c ? QPointF(c.PositionX(), c.PositionY()) : QPointF();
    }
    bool okX = false, okY = false;
    const double x = p.value(QStringLiteral("x")).toDouble(&okX);
    const double y = p.value(QStringLiteral("y")).toDouble(&okY);
    return okX && okY ? QPointF(x, y) : QPointF();
}

namespace {
QVariantList pathOf(const Action &order)
{
    const QVariant v = order.ExtraContent().value(QStringLiteral("path"));
    return v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList();
}

int modeOf(const Action &order)
{
    // A missing or unreadable mode counts as 0. Mode 2 puts a model on the air layer, any other on
    // the ground layer.
    bool ok = false;
    const int m = order.ExtraContent().value(QStringLiteral("mode")).toInt(&ok);
    return ok ? m : 0;
}
} // namespace

void MainGame::addMapModel(const Action &order)
{
    if (!order || pathOf(order).isEmpty())
        return;
    // Takes the first point off the order's path, so the model starts there and the next refresh
    // moves it on. This happens before the style is checked, so orders of other styles lose the
    // point too.
    const QPointF at = resolvePoint(order.takePathPoint());
    const QString style = order.Style();
    if (style != QLatin1String("R1") && style != QLatin1String("R2"))
        return;
    makeMapModel(order, at, true);
}

void MainGame::initArmy()
{
    qDeleteAll(objArmyItem);
    objArmyItem.clear();
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story)
        return;
    for (const RowRecordPtr &r : story->getAction2Styles({QStringLiteral("R1"), QStringLiteral("R2")})) {
        const Action order(r);
        const QVariantList path = pathOf(order);
        if (path.isEmpty())
            continue;
        // Only read, not taken: loading a game must not move the order on by a day.
        const QPointF at = resolvePoint(path.first());
        // Shown by the first view pass when near the view; until then they have no look.
        makeMapModel(order, at, false);
    }
}

MapModel *MainGame::getMapModel(const Action &order) const
{
    // The index by order ID: no search among the layer's children.
    return order ? objArmyItem.value(order.ActionID(), nullptr) : nullptr;
}

void MainGame::deleteMapModel(const Action &order)
{
    if (!order)
        return;
    // Out of the index first, so getMapModel() cannot return a model that is being disposed of.
    if (MapModel *m = objArmyItem.take(order.ActionID()))
        m->Dispose();
}

bool MainGame::inModelWindow(QPointF at) const
{
    const StoryInfo *s = GlobalConstant::dataStoryInfo;
    if (!s || nInitGameStep <= 8)
        return true; // no view yet: a new model starts shown
    const double z = nScale > 0 ? nScale : 1;
    const double mapW = double(s->nMapColumns) * s->nMapUnitWidth, mapH = double(s->nMapRows) * s->nMapUnitHeight;
    const double X = PositionX(), Y = PositionY(), W = nScreenWidth, H = nScreenHeight;
    // The same half-view margin as in loadMap(). Change both together, or a model made here would
    // be switched by the next view pass.
    const int x0 = int(std::clamp(X / z - 0.5 * W / z, 0.0, mapW)), x1 = int(std::clamp(X / z + 1.5 * W / z, 0.0, mapW));
    const int y0 = int(std::clamp(Y / z - 0.5 * H / z, 0.0, mapH)), y1 = int(std::clamp(Y / z + 1.5 * H / z, 0.0, mapH));
    return int(at.x()) >= x0 && int(at.x()) <= x1 && int(at.y()) >= y0 && int(at.y()) <= y1;
}

MapModel *MainGame::makeMapModel(const Action &order, QPointF at, bool shown)
{
    // One model per order: a new one replaces an old one of the same order.
    if (MapModel *old = objArmyItem.take(order.ActionID()))
        old->Dispose();
    // Far from the view it starts hidden: no look until the view comes near.
    auto *model = new MapModel(modeOf(order) == 2 ? nAirArmyContainer : nArmyContainer, order.ActionID(), at.x(), at.y(),
                               shown && inModelWindow(at));
    model->setPixels(modelPixels());
    objArmyItem.insert(order.ActionID(), model);
    return model;
}

void MainGame::refreshMapModel(const Action &order)
{
    if (!order)
        return;
    MapModel *model = getMapModel(order);
    QVariantList path = pathOf(order);
    if (!model) {
        // Made where the order stands now, without taking a point: it arrives on its day.
        if (path.isEmpty())
            return;
        const QPointF at = resolvePoint(path.first());
        model = makeMapModel(order, at, true);
    }
    // No points left means the order has nowhere to go, so its model is removed without a last
    // move.
    if (path.isEmpty()) {
        deleteMapModel(order);
        return;
    }
    // Uses up one point, so each call moves the model one stop further. Calling it twice for one
    // day would put the order a day ahead.
    const QPointF to = resolvePoint(order.takePathPoint());
    const QString id = order.ActionID();
    const int mode = modeOf(order);
    QPointer<MainGame> self(this);
    QPointer<MapModel> guard(model);
    // The end of the move can come after the screen or the model has gone, so both are guarded.
    // The order is looked up again by its ID, because its path may have changed or the order may
    // have been removed while the model moved.
    model->setPosition(to.x(), to.y(), [self, guard, id, mode] {
        if (!self || !guard)
            return;
        const Action now = GlobalConstant::getAction(id);
        const bool done = !now || pathOf(now).isEmpty();
        // Another model may have been made for the same order during the move; then the index
        // holds that one, and this callback must leave it alone.
        if (done && self->objArmyItem.value(id) == guard.data()) {
            self->objArmyItem.remove(id);
            guard->Dispose();
        }
        (void)mode;
    });
}

// ---------------------------------------------------------------- landmarks

void MainGame::initView()
{
    for (ViewItem *v : std::as_const(objViewItem))
        v->deleteLater();
    objViewItem.clear();
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story)
        return;
    for (const RowRecordPtr &row : story->getAllView()) {
        const int show = int(row->value(QStringLiteral("isShow")).toDouble());
        const int p = int(row->value(QStringLiteral("Probability")).toDouble());
        // Show values 1 and 2 and a probability of 100 make the landmark without a draw. With a
        // probability of 0 and no such show value it is not made.
        bool make = show == 1 || show == 2 || p == 100;
        // Drawn once per map load: p = 30 needs a draw above 70, about 30 in 100. A landmark that
        // loses the draw has no item, so later view passes do not know it.
        if (!make && p >= 1 && p <= 99)
            make = GameRandom::next() * 100 > 100 - p;
        if (!make)
            continue;
        auto *item = new ViewItem(nViewContainer, row);
        objViewItem.insert(item->ViewID(), item);
    }
}

namespace {
bool landmarkVisible(const ViewItem *v, int x0, int x1, int y0, int y1)
{
    const int fullView = GlobalConstant::myMember ? GlobalConstant::myMember->FullView : 1;
    // A landmark with events stays hidden whatever the settings say. Without them its own show
    // value or the member's full view setting is enough; with no member record full view counts as
    // on.
    if (!(v->isShow() > 0 || fullView > 0) || !v->Events().isEmpty())
        return false;
    return v->PositionX() >= x0 && v->PositionX() <= x1 && v->PositionY() >= y0 && v->PositionY() <= y1;
}
} // namespace

void MainGame::refreshView2(const QStringList &ids)
{
    const double z = nScale > 0 ? nScale : 1;
    const double ox = PositionX(), oy = PositionY(), w = nScreenWidth, h = nScreenHeight;
    const double W = nMapWidth(), H = nMapHeight();
    // One whole view more on each side, wider than the half used for markers and models. With ox /
    // z = 1000 and w / z = 500 it runs from 500 to 2000. W and H are zoomed sizes, so they are
    // divided back to map pixels.
    const int x0 = int(std::clamp(ox / z - w / z, 0.0, W / z)), x1 = int(std::clamp(ox / z + 2 * w / z, 0.0, W / z));
    const int y0 = int(std::clamp(oy / z - h / z, 0.0, H / z)), y1 = int(std::clamp(oy / z + 2 * h / z, 0.0, H / z));
    for (const QString &id : ids) {
        ViewItem *v = objViewItem.value(id, nullptr);
        if (!v)
            continue;
        const bool show = landmarkVisible(v, x0, x1, y0, y1);
        if (show && !v->isShown())
            v->showItem();
        else if (!show && v->isShown())
            v->hideItem();
    }
}

void MainGame::refreshView()
{
    refreshView2(objViewItem.keys());
}

// ---------------------------------------------------------------- the rules' calls

void MainGame::addAttackInfo(const QString &content, const QString &cityId, const QString &influenceId)
{
    // The tool is made in the first loading step; a call before that is dropped.
    if (nAttackInfoTool)
        nAttackInfoTool->add(content, cityId, influenceId);
}

void MainGame::retireAttackInfo(const QVariantMap &arrived)
{
    // An attack that arrived is decided: its banner goes, unless another attack of the same
    // influence on the same city is still on its way.
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    const QString influence = arrived.value(QStringLiteral("influence")).toString();
    const QString city = arrived.value(QStringLiteral("target_city")).toString();
    if (!nAttackInfoTool || !story || influence.isEmpty() || city.isEmpty())
        return;
    // Any order still standing with the same target keeps the banner, so two attacks on one city
    // share it until the second has arrived too.
    for (const RowRecordPtr &r : story->getAttack2Influence(influence))
        if (Action(r).ExtraContent().value(QStringLiteral("target_city")).toString() == city)
            return;
    nAttackInfoTool->retire(city, influence);
}

void MainGame::refreshCityFlag(const QString &cityId)
{
    // No marker, no work: this covers calls before the markers exist and cities placed off the
    // map.
    if (CityItem *c = getCityItem(cityId))
        c->refreshCityFlag();
}

void MainGame::refreshCityLevel(const QString &cityId)
{
    if (CityItem *c = getCityItem(cityId))
        c->refreshCityLevel();
}

void MainGame::refreshInfluenceMoney()
{
    // The amount is not passed along; the bar reads the treasury itself, so call this after the
    // money has changed.
    if (nDateTimeTool)
        nDateTimeTool->refreshInfluenceMoney();
}

void MainGame::showMoney2ArmyWin(const QVariantMap &report)
{
    WindowRegistry::open(QStringLiteral("ShowMoney2ArmyWin"), {report}, GlobalConstant::winContainer);
}

void MainGame::showSurrenderWin(const QString &influenceName, const QString &flagPath)
{
    WindowRegistry::open(QStringLiteral("ShowSurrenderWin"), {influenceName, flagPath}, GlobalConstant::winContainer);
}
