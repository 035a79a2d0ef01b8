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
    arrInfluence.clear();
    placeMap();
    // The flag layer: above everything of the movie, presses pass through it.
    nNameContainer = new QQuickItem(movie);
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
    QStringList ownerOrder;
    for (const RowRecordPtr &row : GlobalConstant::dataStoryInfo->getAllCity()) {
        const City city(row);
        const QString ownerId = city.InfluenceID();
        if (!ownerId.isEmpty() && !owners.contains(ownerId)) {
            if (const Influence influence = GlobalConstant::getInfluence(ownerId)) {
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
        o.box = o.box.isNull() ? r : o.box.united(r);
    }
    for (const QString &id : ownerOrder) {
        const Owner &o = owners.value(id);
        if (o.box.isNull() || o.flag.isEmpty())
            continue;
        // Centred on the box and a third of its smaller side: a flag the size of the box
        // would hide the territory it marks.
        const double side = std::min(o.box.width(), o.box.height()) / 3;
        auto *holder = new QQuickItem(nNameContainer);
        holder->setObjectName(id);
        holder->setPosition(o.box.center() - QPointF(side / 2, side / 2));
        new MultiLoader(GlobalConstant::getFilePath2(o.flag), holder, 0, 0, side, side);
    }
}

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
    const double W = GlobalConstant::myStageWidth, H = GlobalConstant::myStageHeight;
    const double w = m->width() * content->scale(), h = m->height() * content->scale();
    if (isFull) {
        content->setPosition(QPointF((W - w) / 2, (H - h) / 2));
        return;
    }
    if (isFirst) {
        isFirst = false;
        const MainGameBase *game = GlobalConstant::myMainGame;
        if (!game || game->nMapWidth() <= 0 || game->nMapHeight() <= 0)
            return; // no map to take the view from
        const double mw = game->nMapWidth(), mh = game->nMapHeight();
        content->setPosition(QPointF(W / 2 - game->PositionX() * w / mw, H / 2 - game->PositionY() * h / mh));
    } else {
        content->setPosition(QPointF(nX - (w - nWidth) / 2, nY - (h - nHeight) / 2));
    }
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
    const QList<QQuickItem *> children = m->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QQuickItem *c = *it;
        if (c == nNameContainer || c->objectName() == QLatin1String("MainCity") || !c->isVisible())
            continue;
        const QPointF p = c->mapFromScene(scenePos);
        if (p.x() >= 0 && p.y() >= 0 && p.x() < c->width() && p.y() < c->height() && GlobalConstant::getCity(c->objectName()))
            return c->objectName();
    }
    return QString();
}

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
    const QString pressed = m_pressedCity;
    const bool tap = m_cityTap.isTap(scenePos);
    m_cityTap.reset();
    m_pressedCity.clear();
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
    if (!nNameContainer)
        return;
    const bool shown = nNameContainer->isVisible();
    nNameContainer->setVisible(!shown);
    nNameContainer->setOpacity(shown ? 0 : 1);
}

void InfluenceMapWin::openInfluencePick()
{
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
