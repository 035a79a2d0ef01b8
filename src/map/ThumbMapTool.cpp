/*
 * Runs the minimap panel: it slides the panel in and out, marks the visible part of the map with a
 * frame, turns clicks into map moves, switches map layers and opens windows. The panel's place
 * rests on nScale, set by layout(), and m_shown, set by setMode(). refreshDragControl() builds
 * m_frame; getMapPosition() and clickMinimap() only move it and do nothing without it, so
 * setThumbMapPosition() builds first and places second.
 */
#include "ThumbMapTool.h"

#include "CityItem.h"
#include "DisplayTree.h"
#include "SkinFactory.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "TapArea.h"
#include "Tween.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"

#include <QFileInfo>
#include <QMouseEvent>

const QString ThumbMapTool::URL_SWF = QStringLiteral("swfs/win/thumbmap");

namespace {
// Null when no main game is set or it is of another type; callers check for that.
MainGame *game()
{
    return dynamic_cast<MainGame *>(GlobalConstant::myMainGame);
}

// Takes clicks on the minimap and hands their position in `control` coordinates on.
class MinimapArea : public QQuickItem
{
public:
    MinimapArea(QQuickItem *parent, ThumbMapTool *tool, QQuickItem *control) : QQuickItem(parent), m_tool(tool), m_control(control)
    {
        setObjectName(QStringLiteral("minimapArea"));
        setAcceptedMouseButtons(Qt::LeftButton);
        // The size is taken once, here, and does not follow later changes of the parent.
        setWidth(parent->width());
        setHeight(parent->height());
    }

protected:
    // The press has to be accepted, or the release would not be delivered to this item.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // Letting go outside the area cancels the click. Going through scene coordinates takes the
        // panel's scale and place out of the result.
        if (m_tool && m_control && contains(e->position()))
            m_tool->clickMinimap(m_control->mapFromScene(e->scenePosition()));
    }

private:
    QPointer<ThumbMapTool> m_tool;
    QPointer<QQuickItem> m_control;
};
} // namespace

ThumbMapTool::ThumbMapTool(QQuickItem *container) : MapWidget(container, URL_SWF, QStringLiteral("ThumbMapTool"))
{
    // Named with its class because ThumbMapTool has a setPosition() of its own, without arguments,
    // that hides this one.
    QQuickItem::setPosition(QPointF(0, 0));
    if (container)
        setParentItem(container);
}

void ThumbMapTool::onLoadComplete()
{
    QQuickItem *root = skin();
    if (!root)
        return;
    // The minimap picture of the running scenario, under the frame holder.
    QQuickItem *content = part(QStringLiteral("content"));
    if (content && GlobalConstant::dataStoryInfo) {
        const QList<RowRecordPtr> tiles = GlobalConstant::dataStoryInfo->getMapPath();
        if (!tiles.isEmpty()) {
            // The picture is looked for beside the first tile: "a/b/1.jpg" leads to
            // "a/b/thumb.jpg".
            const QString dir = QFileInfo(tiles.first()->text(QStringLiteral("MapPath"))).path();
            m_picture = new QQuickItem(content);
            m_picture->setObjectName(QStringLiteral("thumbPicture"));
            m_picture->setZ(-1);
            new MultiLoader(GlobalConstant::getFilePath2(dir + QStringLiteral("/thumb.jpg")), m_picture, 0, 0,
                            content->width(), content->height(), 1, 0, {}, this);
        }
    }
    // The panel starts slid out, and frame 1 of the handle goes with that state.
    layout(false);
    if (auto *handle = qobject_cast<Movie *>(part(QStringLiteral("show_tool"))))
        handle->gotoAndStop(1);
    GameWin::wireControl(this, part(QStringLiteral("show_tool")), {}, [this] {
        // The place itself tells the state: x is 0 when fully shown and below 0 otherwise, so a
        // click in the middle of a slide brings the panel in.
        if (QQuickItem *r = skin())
            setMode(r->x() < 0);
    });
    GameWin::wireControl(this, part(QStringLiteral("set_scale")), {}, [] {
        if (MainGame *g = game())
            g->resetMapScale();
    });
    for (int n = 1; n <= 5; ++n)
        GameWin::wireControl(this, part(QStringLiteral("map") + QString::number(n)), {}, [this, n] { onToggle(n); });
    const QList<QPair<QString, QString>> buttons = {{QStringLiteral("technology"), QStringLiteral("InfluenceTechnologyWin")},
                                                    {QStringLiteral("army"), QStringLiteral("InfluenceArmyWin")},
                                                    {QStringLiteral("city"), QStringLiteral("InfluenceCityWin")},
                                                    {QStringLiteral("influence"), QStringLiteral("InfluenceMapWin")},
                                                    {QStringLiteral("action"), QStringLiteral("InfluenceActionWin")},
                                                    {QStringLiteral("game_function"), QStringLiteral("GameFunctionWin")}};
    for (const auto &b : buttons) {
        const QString cls = b.second;
        // These two windows open without an argument; the other four get the influence id, read at
        // the click and not when the button is wired.
        const bool withInfluence = cls != QLatin1String("InfluenceMapWin") && cls != QLatin1String("GameFunctionWin");
        GameWin::wireControl(this, part(b.first), {}, [cls, withInfluence] {
            WindowRegistry::open(cls, withInfluence ? WindowRegistry::Args{GlobalConstant::InfluenceID} : WindowRegistry::Args{});
        });
    }
    QQuickItem *control = part(QStringLiteral("control"));
    // The area covers `content` but reports in `control` coordinates, because the view frame is a
    // child of `control`.
    if (content && control)
        new MinimapArea(content, this, control);
    setThumbMapPosition();
}

void ThumbMapTool::layout(bool keepShown)
{
    QQuickItem *root = skin();
    if (!root || root->width() <= 0 || root->height() <= 0 || GlobalConstant::myScale <= 0)
        return;
    const double sw = GlobalConstant::myStageWidth / GlobalConstant::myScale;
    const double sh = GlobalConstant::myStageHeight / GlobalConstant::myScale;
    // On a wide stage the panel takes half the height, otherwise 95% of the width. A logical
    // height of 800 and a skin 500 high give 0.5 * 800 / 500 = 0.8.
    nScale = GlobalConstant::myStageWidth > GlobalConstant::myStageHeight ? 0.5 * sh / root->height()
                                                                          : 0.95 * sw / root->width();
    // A slide still running would go on writing x towards a target worked out with the former
    // scale.
    Tween::killTweensOf(root);
    root->setScale(1);
    // With the origin at the top left, x and y below are the corner of the scaled panel, and its
    // bottom edge ends 10 above the stage's.
    root->setTransformOrigin(QQuickItem::TopLeft);
    root->setScale(nScale);
    root->setY(sh - root->height() * nScale - 10);
    // Slid out, a strip of 54 skin units stays in sight to hold on to: a skin 600 wide at scale
    // 0.5 goes to -300 + 27 = -273.
    root->setX(keepShown && m_shown ? 0 : -root->width() * nScale + 54 * nScale);
}

void ThumbMapTool::setMode(bool show)
{
    QQuickItem *root = skin();
    if (!root)
        return;
    // Noted at once, not at the end of the slide, so a layout() in between already goes by the new
    // state.
    m_shown = show;
    const double target = show ? 0 : -root->width() * nScale + 54 * nScale;
    Tween::killTweensOf(root);
    QPointer<ThumbMapTool> self(this);
    // The handle changes its frame only when the slide is over; the tool may be gone by then,
    // hence the guarded pointer.
    Tween::to(root, 0.2, {{QStringLiteral("x"), target}}, QEasingCurve::InCirc, 0, [self, show] {
        if (!self)
            return;
        if (auto *handle = qobject_cast<Movie *>(self->part(QStringLiteral("show_tool"))))
            handle->gotoAndStop(show ? 2 : 1);
    });
}

void ThumbMapTool::setThumbMapPosition()
{
    refreshDragControl();
    getMapPosition();
}

void ThumbMapTool::refreshDragControl()
{
    MainGame *g = game();
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    QQuickItem *content = part(QStringLiteral("content"));
    QQuickItem *control = part(QStringLiteral("control"));
    if (!g || !story || !content || !control || GlobalConstant::myScale <= 0)
        return;
    const double mw = double(story->nMapColumns) * story->nMapUnitWidth;
    const double mh = double(story->nMapRows) * story->nMapUnitHeight;
    const double z = g->MapScale();
    if (mw <= 0 || mh <= 0 || z <= 0)
        return;
    // Minimap units per stage unit at the present zoom. A minimap 200 wide for a map of 4000 at
    // zoom 0.5 gives 200 / 2000 = 0.1, so a stage 1000 wide makes a frame of 100. A change of zoom
    // or stage size therefore needs a new frame.
    const double rx = content->width() / (mw * z);
    const double ry = content->height() / (mh * z);
    const double sw = GlobalConstant::myStageWidth / GlobalConstant::myScale;
    const double sh = GlobalConstant::myStageHeight / GlobalConstant::myScale;
    // The former frame goes first, so that frames do not pile up. childItems() returns a list of
    // its own, which removal does not disturb.
    for (QQuickItem *c : control->childItems())
        DisplayTree::remove(c);
    QQuickItem *rect = SkinFactory::createInline(
        "import QtQuick\nRectangle { color: \"#99ffff00\"; border.color: \"#ffff00\"; border.width: 1 }", control);
    if (!rect)
        return;
    rect->setObjectName(QStringLiteral("viewFrame"));
    rect->setWidth(int(sw * rx));
    rect->setHeight(int(sh * ry));
    m_frame = rect;
}

void ThumbMapTool::getMapPosition()
{
    MainGame *g = game();
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    QQuickItem *content = part(QStringLiteral("content"));
    if (!g || !story || !content || !m_frame)
        return;
    const double mw = double(story->nMapColumns) * story->nMapUnitWidth;
    const double mh = double(story->nMapRows) * story->nMapUnitHeight;
    const double z = g->MapScale();
    if (mw <= 0 || mh <= 0 || z <= 0)
        return;
    // The position counts in zoomed map units, so the zoom is in the divisor: 400 on a map of 4000
    // at zoom 0.5 puts the frame at 40 on a minimap 200 wide.
    m_frame->setX(int(g->PositionX() * content->width() / (mw * z)));
    m_frame->setY(int(g->PositionY() * content->height() / (mh * z)));
}

void ThumbMapTool::clickMinimap(const QPointF &p)
{
    MainGame *g = game();
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    QQuickItem *content = part(QStringLiteral("content"));
    if (!g || !story || !content || !m_frame || content->width() <= 0 || content->height() <= 0)
        return;
    const double cw = content->width(), ch = content->height();
    // Centres the frame on the click but keeps it inside: with a minimap of 200 and a frame of 50,
    // a click at 190 asks for 165 and gets 150. A frame larger than the minimap ends at 0.
    m_frame->setX(std::max(0.0, std::min(p.x() - m_frame->width() / 2, cw - m_frame->width())));
    m_frame->setY(std::max(0.0, std::min(p.y() - m_frame->height() / 2, ch - m_frame->height())));
    const double mw = double(story->nMapColumns) * story->nMapUnitWidth;
    const double mh = double(story->nMapRows) * story->nMapUnitHeight;
    // The map gets the click itself, not the held-back frame, in map units at zoom 1: 50 on a
    // minimap 200 wide of a map of 4000 becomes 1000.
    g->setMapPosition3(p.x() / (cw / mw), p.y() / (ch / mh), false);
}

// The map item a toggle button stands for. Button 2 gives null because city names belong to the
// single cities; its callers deal with it apart.
QQuickItem *ThumbMapTool::toggleTarget(int n) const
{
    MainGame *g = game();
    if (!g)
        return nullptr;
    switch (n) {
    case 1: return g->mapLayerPart(3, QStringLiteral("MapBuilding"));
    case 3: return g->mapLayerPart(2, QStringLiteral("MapHighway"));
    case 4: return g->mapLayerPart(1, QStringLiteral("MapRailway"));
    case 5: return g->nCityContainer;
    default: return nullptr;
    }
}

// Sets the starting state: buildings hidden; city names, highways, railways and cities shown. On
// the buttons frame 2 means on and frame 1 off.
void ThumbMapTool::initMapButton()
{
    MainGame *g = game();
    auto frameOf = [this](int n, bool on) {
        if (auto *m = qobject_cast<Movie *>(part(QStringLiteral("map") + QString::number(n))))
            m->gotoAndStop(on ? 2 : 1);
    };
    if (QQuickItem *b = toggleTarget(1)) {
        // Opacity and visibility are changed together, since onToggle() takes a layer as shown
        // only when both say so.
        DisplayTree::setAlpha(b, 0);
        b->setVisible(false);
    }
    frameOf(1, false);
    if (g)
        for (CityItem *c : std::as_const(g->objCityItem))
            c->showName();
    frameOf(2, g != nullptr);
    for (int n : {3, 4, 5}) {
        QQuickItem *t = toggleTarget(n);
        if (t) {
            t->setOpacity(1);
            t->setVisible(true);
        }
        // A layer the map lacks shows its button as off.
        frameOf(n, t != nullptr);
    }
}

void ThumbMapTool::onToggle(int n)
{
    auto *frame = qobject_cast<Movie *>(part(QStringLiteral("map") + QString::number(n)));
    MainGame *g = game();
    if (n == 2) {
        if (!g || !frame)
            return;
        // City names have no common item to ask, so the button's own frame holds the state;
        // without that movie the click does nothing.
        const bool on = frame->currentFrame() != 2;
        frame->gotoAndStop(on ? 2 : 1);
        for (CityItem *c : std::as_const(g->objCityItem))
            on ? c->showName() : c->hideName();
        return;
    }
    QQuickItem *t = toggleTarget(n);
    if (!t)
        return;
    // For the city container only the opacity is read and changed; its visible flag is left alone.
    const bool shown = t->opacity() > 0 && (n == 5 || t->isVisible());
    if (n == 5) {
        t->setOpacity(shown ? 0 : 1);
    } else {
        t->setOpacity(shown ? 0 : 1);
        t->setVisible(!shown);
    }
    if (frame)
        frame->gotoAndStop(shown ? 1 : 2);
}

void ThumbMapTool::setPosition()
{
    QQuickItem::setPosition(QPointF(0, 0));
    // An open panel stays open here. The view frame is rebuilt afterwards because its size depends
    // on the stage.
    layout(true);
    setThumbMapPosition();
}

void ThumbMapTool::Dispose()
{
    DisplayTree::remove(this, mContainer);
}
