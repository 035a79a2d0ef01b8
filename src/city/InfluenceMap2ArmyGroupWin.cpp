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
    if (!m_details && !property("detailsClosed").toBool())
        m_details = part(QStringLiteral("details"));
    if (!m_details)
        return;
    DisplayTree::setScale(m_details, 1);
    const QSizeF n = DisplayTree::naturalSize(m_details);
    if (n.width() <= 0 || n.height() <= 0)
        return;
    if (W > H) {
        DisplayTree::setScale(m_details, 0.9 * H / n.height());
        const QSizeF d = DisplayTree::displayedSize(m_details);
        m_details->setPosition(QPointF(20, (H - d.height()) / 2));
    } else {
        DisplayTree::setScale(m_details, 0.9 * W / n.width());
        const QSizeF d = DisplayTree::displayedSize(m_details);
        m_details->setPosition(QPointF((W - d.width()) / 2, (H - d.height()) / 2));
    }
}

void InfluenceMap2ArmyGroupWin::onMapArrived(QQuickItem *movie)
{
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
        if (QQuickItem *overlay = ThumbMapMovie::overlay(movie, city.CityID()))
            if (GlobalConstant::isFrameLabel(overlay, influence.InfluenceID()))
                QMetaObject::invokeMethod(overlay, "gotoAndStop", Q_ARG(QString, influence.InfluenceID()));
        QQuickItem *marker = ThumbMapMovie::marker(movie, city.CityID());
        if (!marker)
            continue;
        GlobalConstant::setMovieColor(marker, positions.contains(city.CityID()) ? HIGHLIGHT : colour);
        const QSizeF d = DisplayTree::displayedSize(marker);
        const QRectF r(marker->x(), marker->y(), d.width(), d.height());
        box = any ? box.united(r) : r;
        any = true;
    }
    const double W = GlobalConstant::myStageWidth, H = GlobalConstant::myStageHeight;
    const double s = fitTerritory(any, box.width(), box.height(), W, H, nFullScreenScale);
    QQuickItem *content = mapHolder();
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    if (!content || !mask)
        return;
    content->setTransformOrigin(QQuickItem::TopLeft);
    content->setScale(s);
    const double x = std::min(0.0, std::max(mask->width() - movie->width() * s, (W - box.width() * s) / 2 - box.left() * s));
    const double y = std::min(0.0, std::max(mask->height() - movie->height() * s, (H - box.height() * s) / 2 - box.top() * s));
    content->setPosition(any ? QPointF(x, y) : QPointF(0, 0));
}

void InfluenceMap2ArmyGroupWin::fillPanel(const QStringList &armyIds, int positions)
{
    if (!m_details)
        return;
    const ArmyGroup group = GlobalConstant::getArmyGroup(nGroupID);
    GlobalConstant::setText(DisplayTree::find(m_details, QStringLiteral("group_name")), group.Name());
    static const QString units[] = {QStringLiteral("师"), QStringLiteral("舰"), QStringLiteral("队")};
    const int mode = group.ArmyMode();
    if (mode >= 0 && mode <= 2)
        GlobalConstant::setText(DisplayTree::find(m_details, QStringLiteral("count")),
                                QString::number(armyIds.size()) + units[mode]);
    GlobalConstant::setText(DisplayTree::find(m_details, QStringLiteral("city")), QString::number(positions));
    QQuickItem *list = DisplayTree::find(m_details, QStringLiteral("content"));
    QQuickItem *listMask = DisplayTree::find(m_details, QStringLiteral("contentmask"));
    if (!list)
        return;
    for (QQuickItem *c : list->childItems())
        DisplayTree::remove(c, list);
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
        const QString cells[] = {army.Name(), at ? at.Name() : QString()};
        for (int c = 0; c < 2; ++c)
            GlobalConstant::addNewText(cells[c], rowW / 2, rowH - 12, c * rowW / 2, 8,
                                       {{QStringLiteral("size"), 34}, {QStringLiteral("color"), 0xffffff},
                                        {QStringLiteral("align"), QStringLiteral("center")}},
                                       row);
    }
    list->setHeight(armyIds.size() * rowH);
    if (listMask) {
        if (!nEasingAction)
            nEasingAction = new EasingAction(list, listMask);
        else
            nEasingAction->refreshScrollBar();
    }
}

void InfluenceMap2ArmyGroupWin::closeArmyGroup()
{
    if (nEasingAction) {
        nEasingAction->Dispose();
        nEasingAction = nullptr;
    }
    if (!m_details)
        return;
    if (TapArea *area = TapArea::find(DisplayTree::find(m_details, QStringLiteral("close"))))
        area->deleteLater();
    m_details->setVisible(false);
    m_details->setParentItem(nullptr);
    m_details->deleteLater();
    m_details = nullptr;
    setProperty("detailsClosed", true);
}

void InfluenceMap2ArmyGroupWin::initButtonEvent()
{
    ThumbMapWin::initButtonEvent();
    if (m_details)
        GameWin::wireControl(this, DisplayTree::find(m_details, QStringLiteral("close")), [this] { return isOnStage(); },
                             [this] { closeArmyGroup(); });
}

void InfluenceMap2ArmyGroupWin::onRemoveFromStage()
{
    closeArmyGroup();
    ThumbMapWin::onRemoveFromStage();
}
