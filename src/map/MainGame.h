#pragma once

#include "DayLoop.h"
#include "Grid.h"
#include "MainGameBase.h"
#include "TapTracker.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

class Action2MapTool;
class AttackInfoTool;
class Backdrop;
class City;
class CityItem;
class DateTimeTool;
class GameTimer;
class MapContainer;
class MapModel;
class MapViewCache;
class PickHint;
class ThumbMapTool;
class ViewItem;

// The in-game screen: the zoomable, scrollable strategic map with its tiles, city regions,
// markers, landmarks and moving order models, the tool layer (date bar, minimap, run/pause)
// and the banner layer; it loads in eleven steps behind the loading overlay, then runs the
// day loop and the auto save. While it is on screen it is GlobalConstant::myMainGame.
class MainGame : public QQuickItem, public MainGameBase
{
    Q_OBJECT
public:
    static constexpr int INIT_TIMER = 500;
    static constexpr int TIMER_RUNNING_FAST = 10, TIMER_RUNNING_NORMAL = 50, TIMER_RUNNING_SLOW = 100;
    static constexpr int SAVE_TIMER = 10000;
    static constexpr double MIN_SCALE = 0.8, MAX_SCALE = 2.4;
    // The furthest zoom shows at least this many map pixels across the view's shorter side.
    static constexpr double FAR_SPAN = 1600;
    // Room around the player's cities in the start view (map pixels).
    static constexpr double LAND_MARGIN = 400;
    // The screen the stored view position is written for (logical pixels).
    static constexpr int VIEW_REFERENCE_WIDTH = 2048, VIEW_REFERENCE_HEIGHT = 1280;
    static constexpr double WHEEL_STEP = 0.05;
    static constexpr int KEY_STEP = 80;
    static constexpr int EDGE_BAND = 100, EDGE_MOVE = 50, EDGE_TIMER = 500;
    static const QString SELECT_TITLE;     // "选择目标"
    static const QString AUTO_SAVE_FAILED; // "自动保存失败。"

    explicit MainGame(QQuickItem *container);
    ~MainGame() override;

    // ---- layers (bottom to top) ----
    Backdrop *nBackground = nullptr;
    QQuickItem *nClip = nullptr;
    MapContainer *nMainContainer = nullptr;
    QQuickItem *nMapContainer = nullptr, *nMoveBgContainer = nullptr, *nElementContainer = nullptr,
               *nCityContainer = nullptr, *nViewContainer = nullptr, *nArmyContainer = nullptr,
               *nAirArmyContainer = nullptr;
    // The still layers (tiles to landmarks) in one ground item; the cache of its pictures.
    QQuickItem *nGroundFrame = nullptr, *nGroundContainer = nullptr;
    MapViewCache *nViewCache = nullptr;
    QQuickItem *nToolContainer = nullptr, *nAttackInformationContainer = nullptr;
    DateTimeTool *nDateTimeTool = nullptr;
    QPointer<PickHint> m_pickHint; // what a map pick wants tapped, while it waits
    ThumbMapTool *nThumbMapTool = nullptr;
    Action2MapTool *nAction2MapTool = nullptr;
    AttackInfoTool *nAttackInfoTool = nullptr;

    QHash<QString, CityItem *> objCityItem;
    QHash<QString, MapModel *> objArmyItem;
    QHash<QString, ViewItem *> objViewItem;
    QList<CityItem *> cityItemsInOrder() const { return m_cityOrder; }

    int nInitGameStep = 0;
    bool isLoaded() const { return m_loaded; }
    double nOriginalScale = 1;
    DayLoop &dayLoop() { return m_loop; }
    const Grid &movementGrid() const { return m_grid; }
    QStringList tilePaths() const { return m_tilePaths; }

    // ---- map-layer movies and regions ----
    QQuickItem *mapLayer(int position) const;
    QQuickItem *mapLayerPart(int position, const QString &name) const;
    void setMutiplyMode(QQuickItem *piece);
    void setFightMode(QQuickItem *piece);
    CityItem *getCityItem(const QString &cityId) const;

    // ---- view ----
    int PositionX() const override;
    int PositionY() const override;
    int nMapWidth() const override;
    int nMapHeight() const override;
    double MapScale() const { return nScale; }
    int nScreenWidth = 0, nScreenHeight = 0;
    void loadMap();
    void setMapPosition(double x, double y, bool updateMinimap = true);
    void setMapPosition3(double x, double y) override { setMapPosition3(x, y, true); }
    void setMapPosition3(double x, double y, bool updateMinimap);
    void setMapScale(double zoom);
    void resetMapScale();
    // The zoom limit of the wheel and the pinch for this screen (at most MIN_SCALE).
    double minScale() const;
    // The zoom that shows the player's cities around the capital (the start zoom).
    double landZoom(const City &capital) const;
    QPointF offset() const;
    QPointF sceneOf(const QQuickItem *item, QPointF local) const override;
    // Screen pixels per map pixel at the current zoom (the order models' pictures).
    double modelPixels() const;
    // The tile indices that stream for the current view (row by row).
    QList<int> wantedTiles() const;
    QList<int> loadedTiles() const;
    Q_INVOKABLE void setPosition();

    // ---- input and pick modes ----
    void showCityAffair(const QString &cityId) override;
    void initMoveContainer(const QList<int> &kinds, std::function<void(const QVariantMap &)> onPick) override;
    void clearMoveContainer() override;
    QVariantList getNearestCityFromPosition(double x, double y, int look, const QString &influenceId,
                                            const QString &excludedCityId) override;
    bool isEdgeScrolling() const { return m_edgeTimer != nullptr; }
    // Whether a map pick (the move pick or the attack target pick) is on; ending one is what
    // a tap on the bare map does (the back key does it too).
    bool isPicking() const;
    void endPick();
    // Whether a stage point shows the bare map (no tool, banner, window or message over it).
    bool isBareMapAt(QPointF scenePos) const;

    // ---- attack target pick ----
    void resetBattleTarget(const QString &cityId) override;
    void initBattleTargetSelection(const QString &cityId, const QStringList &candidates);
    void closeBattleTargetSelection();
    void gotoBattleReadyMode(const QVariantMap &picked);
    QVariantMap objAttack;

    // ---- day loop and auto save ----
    void setRunningPause();
    void setRunningResume();
    bool isClockRunning() const;
    // The day clock's interval for the player's speed setting (changed in the settings at any time).
    static int runningInterval();
    // The calendar's wait a day for that setting: 快速 is really faster than 正常.
    static int dayWait();
    int runningTimerInterval() const;
    bool hasClock() const { return m_runningTimer != nullptr; }
    void onRunningTimerHandle();
    void saveMainGameData() override;
    void setSaveRunningTimer() override;
    void setSaveRunningPause();
    void setSaveRunningResume();
    bool hasSaveTimer() const { return m_saveRunningTimer != nullptr; }
    bool isSaveTimerRunning() const;
    void onSaveRunningTimerHandle();
    bool isAutoSaving() const { return m_autoSaving; }

    // ---- order models, landmarks ----
    QVariantList getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId, int kind,
                            int maxLegs = 4, int most = 0) override;
    void addMapModel(const Action &order) override;
    void refreshMapModel(const Action &order) override;
    MapModel *getMapModel(const Action &order) const;
    void deleteMapModel(const Action &order);
    void initArmy();
    void initView();
    void refreshView();
    void refreshView2(const QStringList &ids);
    // The landmark whose plaque is open (or loading), if any.
    ViewItem *openLandmark() const;
    // A path point's place in map pixels at zoom 1 (0, 0 for a missing city or coordinates).
    static QPointF resolvePoint(const QVariant &point);

    // ---- the rules' calls ----
    void addAttackInfo(const QString &content, const QString &cityId, const QString &influenceId) override;
    // After an arrived attack was decided: the banners announcing it go (AttackInfoTool::retire).
    void retireAttackInfo(const QVariantMap &arrived);
    void refreshCityFlag(const QString &cityId) override;
    void refreshCityLevel(const QString &cityId) override;
    void setCity2Influence(const City &city) override;
    void refreshInfluenceMoney() override;
    void showMoney2ArmyWin(const QVariantMap &report) override;
    void showSurrenderWin(const QString &influenceName, const QString &flagPath) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onInitGameStep();
    void loadElements();
    void onElementLoaded();
    void handleElements(int count);
    void initCityItems();
    void initMapView();
    void setRunningTimer();
    void teardown();
    void layoutStage();
    void moveOffset(double x, double y);
    double clampX(double v) const;
    double clampY(double v) const;
    void onMapPress(QPointF scenePos);
    void onMapMove(QPointF scenePos);
    void onMapRelease(QPointF scenePos);
    void actOnCity(const QString &cityId);
    // A new order model standing at a map point, with its picture, entered by its order.
    MapModel *makeMapModel(const Action &order, QPointF at, bool shown);
    // Whether a map point lies in the window of markers and models around the view.
    bool inModelWindow(QPointF at) const;
    bool openLandmarkPopup(QPointF scenePos);
    bool dismissLandmarkPopup(QEvent *event);
    void onKey(int key);
    void onWheel(double delta);
    void onPinch(double factor);
    void startEdgeWatch();
    void stopEdgeWatch();
    void onEdgeFrame();
    void onEdgeTick();
    bool windowsOpen() const;
    void hideWindowLayer();
    void showWindowLayer();
    void setLayersInput(bool on);
    // The dark picture over the tiles during a pick (darkness: its black's opacity).
    void showPickOverlay(const QString &name, double darkness);
    void hidePickOverlay();
    void finishAutoSave(bool ok);

    QPointer<QQuickItem> mContainer;
    DayLoop m_loop;
    GameTimer *nInitGameTimer = nullptr;
    GameTimer *m_runningTimer = nullptr;
    GameTimer *m_saveRunningTimer = nullptr;
    GameTimer *m_edgeTimer = nullptr;
    qint64 nSaveTimer = 0;
    bool m_autoSaving = false;
    quint64 m_saveGeneration = 0;
    QStringList arrCityElement;
    int m_elementCount = 0;
    QStringList m_tilePaths;
    Grid m_grid;
    QList<CityItem *> m_cityOrder;
    double nScale = 1;
    bool m_loaded = false;
    bool m_onStage = false;
    bool m_tornDown = false;
    QPointer<QQuickWindow> m_window;
    // drag and tap
    TapTracker m_tap;
    bool m_dragging = false;
    QPointF m_dragStartScene, m_dragStartOffset;
    bool m_pinching = false;
    // edge scrolling
    bool m_edgeWatching = false;
    QPointF m_pointer;
    // the open landmark plaque
    QPointer<ViewItem> m_landmarkPopup;
    bool m_dismissing = false;
    // pick modes
    QList<int> arrSelectPathMode;
    std::function<void(const QVariantMap &)> nSelectedPathFunction;
};
