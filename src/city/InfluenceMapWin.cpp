/*
 * Shows the whole scenario as a political map: each city marker in its owner's colour and one flag
 * over each territory. onMapArrived() walks the cities once to tint them, to collect the owners
 * for the influence picker and to measure the territories, then flagSquares() sizes the flags so
 * that neighbours make room for each other. Placement has two stages: the first takes the main
 * map's current view, later ones rely on what rememberView() stored before the scale changed. A
 * press and release on the same city moves the main map there and closes the window.
 */
#include "InfluenceMapWin.h"

#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "StoryInfo.h"
#include "util/ThumbMapMovie.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"
#include "win/SelectItem2MapWin.h"

#include <QPointer>
#include <algorithm>

const QString InfluenceMapWin::URL_SWF_PATH = QStringLiteral("swfs/win/influencemap");

InfluenceMapWin::InfluenceMapWin(QQuickItem *container) : ThumbMapWin(container, URL_SWF_PATH)
{
    setObjectName(QStringLiteral("InfluenceMapWin"));
    startWindow();
    setPosition();
}

void InfluenceMapWin::onMapArrived(QQuickItem *movie)
{
    // Refilled by the loop below; without clearing, a further arrival would list each influence
    // twice in the picker.
    arrInfluence.clear();
    // Enlarged to cover the stage when the thumb map is smaller than it.
    applyView();
    // The flag layer: above everything of the movie, presses pass through it.
    nNameContainer = new QQuickItem(movie);
    // As a child of the movie, the layer moves and scales with the map, so the flags are placed in
    // movie units.
    nNameContainer->setObjectName(QStringLiteral("nNameContainer"));
    nNameContainer->setEnabled(false);
    nNameContainer->setZ(1000);
    QQuickItem *mainCity = ThumbMapMovie::mainCity(movie);
    if (!mainCity || !GlobalConstant::dataStoryInfo)
        return;
    struct Owner
    {
        QRgb colour;
        QString flag;
        QRectF box;
    };
    QHash<QString, Owner> owners;
    // Keeps the order in which owners were first met, because the QHash has no fixed order.
    QStringList ownerOrder;
    for (const RowRecordPtr &row : GlobalConstant::dataStoryInfo->getAllCity()) {
        const City city(row);
        const QString ownerId = city.InfluenceID();
        if (!ownerId.isEmpty() && !owners.contains(ownerId)) {
            // An owner id with no influence behind it gets no entry, so its markers stay untinted
            // and it appears neither in the picker nor among the flags.
            if (const Influence influence = GlobalConstant::getInfluence(ownerId)) {
                // The player's influence gets order 0, the others their place in the list counted
                // from 1. If the player's is met third, the orders run 1, 2, 0, 4.
                arrInfluence.append(QVariantMap{{QStringLiteral("id"), ownerId},
                                                {QStringLiteral("name"), influence.InfluenceName()},
                                                {QStringLiteral("order"), influence.isInfluence2Player() ? 0 : int(arrInfluence.size()) + 1}});
                owners.insert(ownerId, {0xff000000u | ThumbMapMovie::colourOf(influence.Color()), influence.Flag(), {}});
                ownerOrder.append(ownerId);
            }
        }
        if (QQuickItem *overlay = ThumbMapMovie::overlay(movie, city.CityID())) {
            if (GlobalConstant::isFrameLabel(overlay, ownerId))
                QMetaObject::invokeMethod(overlay, "gotoAndStop", Q_ARG(QString, ownerId));
        }
        QQuickItem *marker = ThumbMapMovie::marker(movie, city.CityID());
        if (!marker || !owners.contains(ownerId))
            continue;
        Owner &o = owners[ownerId];
        GlobalConstant::setMovieColor(marker, o.colour);
        const QSizeF d = DisplayTree::displayedSize(marker);
        const QRectF r(marker->x(), marker->y(), d.width(), d.height());
        // The box starts as a null rectangle, which marks an owner with no marker so far; the
        // first marker sets it and later ones widen it.
        o.box = o.box.isNull() ? r : o.box.united(r);
    }
    QStringList flagged;
    QList<QRectF> boxes;
    for (const QString &id : ownerOrder) {
        const Owner &o = owners.value(id);
        // An influence without a marker or without a flag image gets no square. Both lists are
        // appended together, so the square at index i belongs to the influence at index i.
        if (!o.box.isNull() && !o.flag.isEmpty()) {
            flagged.append(id);
            boxes.append(o.box);
        }
    }
    const QList<QRectF> squares = flagSquares(boxes);
    for (int i = 0; i < flagged.size(); ++i) {
        const QRectF square = squares.at(i);
        const double side = square.width();
        auto *holder = new QQuickItem(nNameContainer);
        holder->setObjectName(flagged.at(i));
        holder->setPosition(square.topLeft());
        holder->setSize(square.size());
        // The image may arrive after the flag layer has been destroyed; the guard is null then and
        // the callback returns.
        const QPointer<QQuickItem> guard(holder);
        // The flag keeps its own shape inside its square.
        new MultiLoader(GlobalConstant::getFilePath2(owners.value(flagged.at(i)).flag), holder, 0, 0, 0, 0, 1, 0, [guard, side] {
            if (!guard || guard->childItems().isEmpty())
                return;
            // The image just loaded is taken to be the holder's last child. It is fitted to the
            // square and then centred, so a wide flag gets equal space above and below.
            QQuickItem *flag = guard->childItems().last();
            DisplayTree::fitInto(flag, side, side, 1.0);
            const QSizeF shown = DisplayTree::displayedSize(flag);
            flag->setPosition(QPointF((side - shown.width()) / 2, (side - shown.height()) / 2));
        }, this);
    }
}

// Returns one square per territory, in the same order and centred on it. Each starts as a share of
// the territory's shorter side and shrinks where it would overlap another, though not below its
// own minimum.
QList<QRectF> InfluenceMapWin::flagSquares(const QList<QRectF> &territories)
{
    QList<double> half, smallest;
    for (const QRectF &t : territories) {
        const double shorter = std::min(t.width(), t.height());
        half.append(shorter * FLAG_SHARE / 2);
        smallest.append(shorter * FLAG_SMALLEST / 2);
    }
    // Two squares are apart when their centres stand at least the sum of their half sides
    // apart on one axis; where they are not, both shrink by the share that parts them.
    for (int i = 0; i < territories.size(); ++i) {
        for (int j = i + 1; j < territories.size(); ++j) {
            const QPointF d = territories.at(i).center() - territories.at(j).center();
            const double apart = std::max(std::abs(d.x()), std::abs(d.y()));
            // Half sides 30 and 20 need 50. With centres 40 apart on x and 10 on y, the larger
            // distance 40 counts, k is 0.8, and the halves become 24 and 16, which just touch.
            const double need = half.at(i) + half.at(j);
            // Leaving on a need of 0 also keeps the division below from dividing by zero.
            if (need <= 0 || apart >= need)
                continue;
            const double k = apart / need;
            // The minimum wins over the separation: territories with the same centre give k = 0,
            // so both squares end at their smallest size and still overlap.
            half[i] = std::max(smallest.at(i), half.at(i) * k);
            half[j] = std::max(smallest.at(j), half.at(j) * k);
        }
    }
    QList<QRectF> out;
    for (int i = 0; i < territories.size(); ++i) {
        const QPointF c = territories.at(i).center();
        out.append(QRectF(c.x() - half.at(i), c.y() - half.at(i), 2 * half.at(i), 2 * half.at(i)));
    }
    return out;
}

// Stores the position and the displayed size, which is the movie size times the holder's scale.
// placeMap() compares them with the new size, so this has to run before the scale is changed.
void InfluenceMapWin::rememberView()
{
    QQuickItem *content = mapHolder();
    QQuickItem *m = map();
    if (!content || !m)
        return;
    nX = content->x();
    nY = content->y();
    nWidth = m->width() * content->scale();
    nHeight = m->height() * content->scale();
}

void InfluenceMapWin::placeMap()
{
    QQuickItem *content = mapHolder();
    QQuickItem *m = map();
    if (!content || !m)
        return;
    const QRectF area = viewArea();
    const double w = m->width() * content->scale(), h = m->height() * content->scale();
    if (isFull) {
        centreMap();
        return;
    }
    if (isFirst) {
        // Cleared before the checks, so the main map's view is consulted once, even when there is
        // no map to take it from.
        isFirst = false;
        const MainGameBase *game = GlobalConstant::myMainGame;
        if (!game || game->nMapWidth() <= 0 || game->nMapHeight() <= 0)
            return; // no map to take the view from
        const double mw = game->nMapWidth(), mh = game->nMapHeight();
        // Scales the main map's position down to this map and puts that point in the middle of the
        // area: position 1000 on a map 4000 wide is 200 on one shown 800 wide, so the left edge
        // lies 200 left of the centre.
        content->setPosition(area.center() - QPointF(game->PositionX() * w / mw, game->PositionY() * h / mh));
    } else {
        // Shifts by half the growth so the map's centre stays put: x = -100 at width 800 becomes
        // -200 at width 1000, with the centre at 300 both times.
        content->setPosition(QPointF(nX - (w - nWidth) / 2, nY - (h - nHeight) / 2));
    }
    // Either way of placing can leave the map beyond its limits, so the result is clamped last.
    clampMap();
}

QString InfluenceMapWin::cityAt(const QPointF &scenePos) const
{
    QQuickItem *m = map();
    if (!m || !GlobalConstant::dataStoryInfo)
        return QString();
    // An overlay that shows and lies under the pointer takes the press.
    if (QQuickItem *mc = mainCity(); mc && mc->isVisible() && mc->opacity() > 0) {
        for (QQuickItem *overlay : mc->childItems())
            if (overlay->isVisible() && DisplayTree::hitTestPoint(overlay, scenePos))
                return QString();
    }
    // Walked from the last child back, because among items of equal z the later one is drawn on
    // top and should win the press.
    const QList<QQuickItem *> children = m->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QQuickItem *c = *it;
        if (c == nNameContainer || c->objectName() == QLatin1String("MainCity") || !c->isVisible())
            continue;
        // Tested in the child's own coordinates, so the zoom and position of the map need no
        // separate handling. A child counts as a city marker when its object name is the id of an
        // existing city; other artwork is passed over.
        const QPointF p = c->mapFromScene(scenePos);
        if (p.x() >= 0 && p.y() >= 0 && p.x() < c->width() && p.y() < c->height() && GlobalConstant::getCity(c->objectName()))
            return c->objectName();
    }
    return QString();
}

// Remembers the city under the press. A press beside the cities resets the tap, so a later release
// cannot be matched with an older press.
void InfluenceMapWin::onMapPress(const QPointF &scenePos)
{
    m_pressedCity = cityAt(scenePos);
    if (m_pressedCity.isEmpty())
        m_cityTap.reset();
    else
        m_cityTap.press(scenePos);
}

void InfluenceMapWin::onMapRelease(const QPointF &scenePos)
{
    // City and tap result are read before both are reset, so each early return below leaves a
    // clean state for the next press.
    const QString pressed = m_pressedCity;
    const bool tap = m_cityTap.isTap(scenePos);
    m_cityTap.reset();
    m_pressedCity.clear();
    // The release must count as a tap and lie on the city that was pressed; dragging the map or
    // sliding to a neighbour selects nothing.
    if (pressed.isEmpty() || !tap || cityAt(scenePos) != pressed)
        return;
    const City city = GlobalConstant::getCity(pressed);
    if (!city)
        return;
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->setMapPosition3(city.PositionX(), city.PositionY());
    Dispose();
}

void InfluenceMapWin::toggleNames()
{
    // Before the map has arrived there is no flag layer to switch.
    if (!nNameContainer)
        return;
    const bool shown = nNameContainer->isVisible();
    nNameContainer->setVisible(!shown);
    nNameContainer->setOpacity(shown ? 0 : 1);
}

void InfluenceMapWin::openInfluencePick()
{
    // The callback captures nothing of this window, so a pick still opens the influence's profile
    // if the map has been closed meanwhile. An empty pick does nothing.
    new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择国家"), arrInfluence, [](const QVariantList &picked) {
        if (!picked.isEmpty())
            WindowRegistry::open(QStringLiteral("InfluenceDetailsWin"), {picked.first().toMap().value(QStringLiteral("id")).toString()});
    });
}

void InfluenceMapWin::initButtonEvent()
{
    ThumbMapWin::initButtonEvent();
    wireButton(QStringLiteral("show_name"), [this] { toggleNames(); });
    wireButton(QStringLiteral("show_influence"), [this] { openInfluencePick(); });
}
