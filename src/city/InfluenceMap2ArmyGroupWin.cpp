/*
 * Shows where one army group stands, with a thumb map and a side panel that share the stage.
 * layoutExtras() scales and places the panel, viewArea() derives the free part of the stage from
 * it, and onMapArrived() fills the panel, tints the cities and frames the territory inside that
 * free part. m_details ties these together: once hidePanel() clears it, viewArea() falls back to
 * the base window's area. Closing the panel by its button therefore refits the map, while leaving
 * the stage just takes the panel down.
 */
#include "InfluenceMap2ArmyGroupWin.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "Backdrop.h"
#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "StoryInfo.h"
#include "TapArea.h"
#include "util/ThumbMapMovie.h"
#include "util/EasingAction.h"

#include <QSet>
#include <algorithm>

const QString InfluenceMap2ArmyGroupWin::URL_SWF_PATH = QStringLiteral("swfs/win/influencemap2armygroup");

InfluenceMap2ArmyGroupWin::InfluenceMap2ArmyGroupWin(QQuickItem *container, const QString &groupId)
    : ThumbMapWin(container, URL_SWF_PATH), nGroupID(groupId)
{
    setObjectName(QStringLiteral("InfluenceMap2ArmyGroupWin"));
    startWindow();
    setPosition();
}

// Stage 1000 x 600 and box 200 x 100: the sides allow 4.5 and 5.4, so the scale is 4.5, or `fit`
// if that is larger. A box of 2000 x 1000 would need 0.45, and a fit of 2 wins. Without markers
// the result is `fit`; with markers whose box has no width or height it is 1.
double InfluenceMap2ArmyGroupWin::fitTerritory(bool anyMarker, double w, double h, double W, double H, double fit)
{
    if (!anyMarker)
        return fit;
    if (w > 0 && h > 0)
        return std::max(fit, std::min(0.9 * W / w, 0.9 * H / h));
    return 1;
}

void InfluenceMap2ArmyGroupWin::layoutExtras(double W, double H)
{
    // The property remembers that the panel was closed. m_details is null both before the first
    // lookup and after closing, so without it a later layout could take up the removed panel
    // again.
    if (!m_details && !property("detailsClosed").toBool())
        m_details = part(QStringLiteral("details"));
    if (!m_details)
        return;
    // Back to scale 1 before measuring, so the outcome does not depend on the factor of an earlier
    // layout.
    DisplayTree::setScale(m_details, 1);
    const QSizeF n = DisplayTree::naturalSize(m_details);
    if (n.width() <= 0 || n.height() <= 0)
        return;
    if (W > H) {
        // In landscape the height alone sets the scale. With H = 600 and a panel 300 high the
        // factor is 1.8, the shown height 540 and the top margin 30.
        DisplayTree::setScale(m_details, 0.9 * H / n.height());
        const QSizeF d = DisplayTree::displayedSize(m_details);
        m_details->setPosition(QPointF(20, (H - d.height()) / 2));
    } else {
        // At the top, at most half the stage high: the map shows below it.
        DisplayTree::setScale(m_details, std::min(0.9 * W / n.width(), PORTRAIT_SHARE * H / n.height()));
        const QSizeF d = DisplayTree::displayedSize(m_details);
        m_details->setPosition(QPointF((W - d.width()) / 2, 20));
    }
}

QRectF InfluenceMap2ArmyGroupWin::viewArea() const
{
    const double W = GlobalConstant::myStageWidth, H = GlobalConstant::myStageHeight;
    if (!m_details || !m_details->isVisible())
        return ThumbMapWin::viewArea();
    // The free area starts 20 units past the panel. In landscape, a panel at x = 20 that is 300
    // wide ends at 320, so on a stage 1000 wide the map gets 340 to 1000. The W > H test must
    // match the one in layoutExtras(), where a square stage also counts as portrait.
    const QRectF panel(m_details->position(), DisplayTree::displayedSize(m_details));
    if (W > H)
        return QRectF(QPointF(panel.right() + 20, 0), QPointF(W, H));
    return QRectF(QPointF(0, panel.bottom() + 20), QPointF(W, H));
}

void InfluenceMap2ArmyGroupWin::onMapArrived(QQuickItem *movie)
{
    // Lowers the zoom limit where needed so that it does not lie above the full-screen scale. This
    // comes before the early return and so holds even when the group is not found.
    nMinScale = std::min(nMinScale, nFullScreenScale);
    QQuickItem *mainCity = ThumbMapMovie::mainCity(movie);
    const ArmyGroup group = GlobalConstant::getArmyGroup(nGroupID);
    const Influence influence = group ? group.nInfluence() : Influence();
    if (!mainCity || !influence || !GlobalConstant::dataStoryInfo)
        return;
    QStringList armies;
    QSet<QString> positions;
    for (const Army &army : influence.getInfluenceArmy()) {
        if (army.GroupID() != nGroupID)
            continue;
        armies.append(army.ArmyID());
        // A set, so a city counts once however many armies stand in it: five armies in two cities
        // show as 5 and 2. An army without a position is listed in the panel but adds no city.
        if (!army.Position().isEmpty())
            positions.insert(army.Position());
    }
    fillPanel(armies, int(positions.size()));
    const QRgb colour = 0xff000000u | ThumbMapMovie::colourOf(influence.Color());
    QRectF box;
    bool any = false;
    for (const RowRecordPtr &row : GlobalConstant::dataStoryInfo->getAllCity()) {
        const City city(row);
        if (city.InfluenceID() != influence.InfluenceID())
            continue;
        // The overlay is moved to the influence's frame after checking that it has a frame of that
        // label.
        if (QQuickItem *overlay = ThumbMapMovie::overlay(movie, city.CityID()))
            if (GlobalConstant::isFrameLabel(overlay, influence.InfluenceID()))
                QMetaObject::invokeMethod(overlay, "gotoAndStop", Q_ARG(QString, influence.InfluenceID()));
        QQuickItem *marker = ThumbMapMovie::marker(movie, city.CityID());
        if (!marker)
            continue;
        GlobalConstant::setMovieColor(marker, positions.contains(city.CityID()) ? HIGHLIGHT : colour);
        const QSizeF d = DisplayTree::displayedSize(marker);
        const QRectF r(marker->x(), marker->y(), d.width(), d.height());
        // The first marker replaces the empty box and later ones extend it. Markers at (10, 10)
        // and (50, 40), each 20 x 20, give a box from (10, 10) to (70, 60).
        box = any ? box.united(r) : r;
        any = true;
    }
    // The territory framed in the part of the stage beside the panel, never smaller than
    // the map covering that part.
    const QRectF area = viewArea();
    const double s = std::max(zoomFloor(), fitTerritory(any, box.width(), box.height(), area.width(), area.height(), nFullScreenScale));
    QQuickItem *content = mapHolder();
    if (!content)
        return;
    // A QQuickItem scales around its centre by default. The position below is computed as offset
    // plus scale times map point, which holds for a top left origin.
    content->setTransformOrigin(QQuickItem::TopLeft);
    content->setScale(s);
    // Puts the box centre on the area centre before clamping: area centre (670, 300), box centre
    // (40, 35) and scale 4.5 give (490, 142.5). With no marker found, the map starts at the area's
    // top left corner.
    content->setPosition(clampedPosition(any ? area.center() - box.center() * s : area.topLeft()));
}

void InfluenceMap2ArmyGroupWin::fillPanel(const QStringList &armyIds, int positions)
{
    if (!m_details)
        return;
    const ArmyGroup group = GlobalConstant::getArmyGroup(nGroupID);
    GlobalConstant::setText(DisplayTree::find(m_details, QStringLiteral("group_name")), group.Name());
    static const QString units[] = {QStringLiteral("师"), QStringLiteral("舰"), QStringLiteral("队")};
    const int mode = group.ArmyMode();
    // The mode is the index into the three unit words; with any other value the count text is left
    // as the skin has it.
    if (mode >= 0 && mode <= 2)
        GlobalConstant::setText(DisplayTree::find(m_details, QStringLiteral("count")),
                                QString::number(armyIds.size()) + units[mode]);
    GlobalConstant::setText(DisplayTree::find(m_details, QStringLiteral("city")), QString::number(positions));
    QQuickItem *list = DisplayTree::find(m_details, QStringLiteral("content"));
    QQuickItem *listMask = DisplayTree::find(m_details, QStringLiteral("contentmask"));
    if (!list)
        return;
    // Rows of an earlier fill are removed first so they do not pile up. childItems() returns a
    // list of its own, so taking children out during the loop does not disturb it.
    for (QQuickItem *c : list->childItems())
        DisplayTree::remove(c, list);
    // Brings the list back to the top of the mask, undoing any scrolling done before the refill.
    if (listMask)
        list->setY(listMask->y());
    const double rowW = listMask ? listMask->width() : list->width(), rowH = 56;
    for (int i = 0; i < armyIds.size(); ++i) {
        const Army army = GlobalConstant::getArmy(armyIds.at(i));
        auto *row = new QQuickItem(list);
        row->setObjectName(QString::number(i));
        row->setPosition(QPointF(0, i * rowH));
        row->setSize(QSizeF(rowW, rowH));
        auto *hit = new Backdrop(row);
        hit->setColor(Qt::transparent);
        hit->setSize(row->size());
        const City at = army.City2Position();
        // Two cells, each half the row wide: the army's name and its city, the latter blank for an
        // army that stands in none.
        const QString cells[] = {army.Name(), at ? at.Name() : QString()};
        for (int c = 0; c < 2; ++c)
            GlobalConstant::addNewText(cells[c], rowW / 2, rowH - 12, c * rowW / 2, 8,
                                       {{QStringLiteral("size"), 34}, {QStringLiteral("color"), 0xffffff},
                                        {QStringLiteral("align"), QStringLiteral("center")}},
                                       row);
    }
    // Set before the scroller is created or refreshed below, so that it works with the full
    // length: seven armies make 392.
    list->setHeight(armyIds.size() * rowH);
    if (listMask) {
        // One scroller serves repeated fills; it is created with the first and refreshed
        // afterwards.
        if (!nEasingAction)
            nEasingAction = new EasingAction(list, listMask);
        else
            nEasingAction->refreshScrollBar();
    }
}

void InfluenceMap2ArmyGroupWin::closeArmyGroup()
{
    // Noted before hidePanel() clears m_details. A second call finds no panel and leaves the
    // player's view of the map alone.
    const bool shown = m_details != nullptr;
    hidePanel();
    // The map takes the whole stage now.
    if (shown && isOnStage())
        refitToViewArea();
}

void InfluenceMap2ArmyGroupWin::hidePanel()
{
    // The scroller works on items inside the panel, so it is disposed of before the panel is
    // removed.
    if (nEasingAction) {
        nEasingAction->Dispose();
        nEasingAction = nullptr;
    }
    if (!m_details)
        return;
    // This can run from a tap on that very button, so the tap area is deleted later, once control
    // is back in the event loop, and not underneath its own handler.
    if (TapArea *area = TapArea::find(DisplayTree::find(m_details, QStringLiteral("close"))))
        area->deleteLater();
    DisplayTree::removePart(m_details);
    m_details = nullptr;
    setProperty("detailsClosed", true);
}

void InfluenceMap2ArmyGroupWin::initButtonEvent()
{
    ThumbMapWin::initButtonEvent();
    // The close button belongs to the panel, so it is wired when the panel is there at this point.
    if (m_details)
        GameWin::wireControl(this, DisplayTree::find(m_details, QStringLiteral("close")), [this] { return isOnStage(); },
                             [this] { closeArmyGroup(); });
}

void InfluenceMap2ArmyGroupWin::onRemoveFromStage()
{
    // Uses hidePanel() and not closeArmyGroup(), since a window leaving the stage has no use for a
    // refit.
    hidePanel();
    ThumbMapWin::onRemoveFromStage();
}
