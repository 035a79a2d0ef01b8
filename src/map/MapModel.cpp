/*
 * Builds, fills, turns and slides the map model of one order, which is looked up by its id when
 * needed. setModel picks a look and loads it into nLoader; when the load ends, fillLook sets the
 * flag, name and portrait, and setPixels then moves nLoader into a MapPicture. Hiding undoes this
 * through dropLook, but the heading and the pixel count stay in their fields, and fillLook applies
 * them to the next look.
 */
#include "MapModel.h"

#include "Action.h"
#include "Army.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "MapPicture.h"
#include "Movie.h"
#include "Tween.h"
#include "util/MultiLoader.h"

#include <cmath>

const QString MapModel::MODEL_LAND = QStringLiteral("swfs/model/TigerTank");
const QString MapModel::MODEL_INFANTRY = QStringLiteral("swfs/model/Infantry");
const QString MapModel::MODEL_NAVY = QStringLiteral("swfs/model/S7");
const QString MapModel::MODEL_AIR = QStringLiteral("swfs/model/Plant");

MapModel::MapModel(QQuickItem *layer, const QString &orderId, double x, double y, bool shown)
    : nID(orderId), mContainer(layer), m_shown(shown)
{
    setObjectName(orderId);
    nLoader = new QQuickItem(this);
    nLoader->setObjectName(QStringLiteral("nLoader"));
    // A disabled item gets no pointer input, so the model does not take presses aimed at the map.
    setEnabled(false);
    // Positions are cut to whole map pixels (10.9 becomes 10). The base class is named because
    // this class's own setPosition hides it and would take a step instead.
    QQuickItem::setPosition(QPointF(int(x), int(y)));
    if (!shown) {
        setOpacity(0);
        setVisible(false);
        return;
    }
    setModel();
    if (layer)
        setParentItem(layer);
}

MapModel::~MapModel()
{
    Tween::killTweensOf(this);
}

QString MapModel::lookOf(int mode)
{
    switch (mode) {
    case 0: return MODEL_LAND;
    case 1: return MODEL_NAVY;
    case 2: return MODEL_AIR;
    default: return QString();
    }
}

// Gives an empty string, and so no look, when the order is missing or its mode is not a number.
// Only mode 0 looks at the armies: one known army that is not on foot is enough for a tank.
// Unknown ids are passed over, and when no army is known the answer is the tank too.
QString MapModel::lookOf(const Action &order)
{
    if (!order)
        return QString();
    const QVariantMap content = order.ExtraContent();
    bool ok = false;
    const int mode = content.value(QStringLiteral("mode")).toInt(&ok);
    if (!ok)
        return QString();
    if (mode != 0)
        return lookOf(mode);
    // Foot soldiers (infantry, artillery) march; tanks and armour drive.
    const QVariantList armies = content.value(QStringLiteral("army")).toList();
    int foot = 0;
    for (const QVariant &id : armies) {
        const Army a = GlobalConstant::getArmy(id.toString());
        if (!a)
            continue;
        const QString type = a.getArmyTypeID2Style();
        if (type != QLatin1String("S1") && type != QLatin1String("S2"))
            return MODEL_LAND;
        ++foot;
    }
    return foot > 0 ? MODEL_INFANTRY : MODEL_LAND;
}

void MapModel::setModel()
{
    const QString look = lookOf(GlobalConstant::getAction(nID));
    if (look.isEmpty())
        return;
    // The holder is emptied before the load because look() takes its first child as the look. An
    // order without a look returns above and leaves the holder as it is.
    MultiLoader::resetHolder(nLoader);
    m_loadEnded = false;
    new MultiLoader(GlobalConstant::getFilePath2(look + QStringLiteral(".qml")), nLoader, 0, 0, 0, 0, 1, 0,
                    [this] {
                        m_loadEnded = true;
                        fillLook();
                    },
                    this);
}

void MapModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown) {
        if (mContainer && !parentItem())
            setParentItem(mContainer);
        setOpacity(1);
        setVisible(true);
        if (!look())
            setModel();
        return;
    }
    Tween::killTweensOf(this);
    setOpacity(0);
    setVisible(false);
    setParentItem(nullptr);
    dropLook();
}

void MapModel::dropLook()
{
    // The picture has to go first: its destructor hands nLoader back to this item, still holding
    // the old look, which is then cleared. The null pointer makes setPixels measure and build a
    // new picture for the next look.
    delete m_picture; // its holder gives the look's holder back
    m_picture = nullptr;
    MultiLoader::resetHolder(nLoader);
    if (nLoader->parentItem() != this)
        nLoader->setParentItem(this);
    // The picture had shifted nLoader by its box's corner and fillLook may have shrunk it. Both
    // are undone so that the next look is measured from the model's origin at full size.
    nLoader->setPosition(QPointF(0, 0));
    nLoader->setScale(1);
    m_loadEnded = false;
}

QQuickItem *MapModel::look() const
{
    return nLoader->childItems().isEmpty() ? nullptr : nLoader->childItems().first();
}

void MapModel::fillLook()
{
    QQuickItem *root = look();
    const Action order = GlobalConstant::getAction(nID);
    if (!root || !order)
        return;
    const QVariantMap content = order.ExtraContent();
    if (content.value(QStringLiteral("mode")).toInt() == 2) {
        const QSizeF size = DisplayTree::naturalSize(root);
        // A plane is at most 200 units high: one of 400 is drawn at 0.5, a smaller one keeps its
        // size.
        if (size.height() > 200)
            nLoader->setScale(200.0 / size.height());
    }
    const Influence inf = GlobalConstant::getInfluence(content.value(QStringLiteral("influence")).toString());
    const QVariantList armies = content.value(QStringLiteral("army")).toList();
    if (auto *flag = qobject_cast<Movie *>(DisplayTree::find(root, QStringLiteral("myFlag")))) {
        if (inf && flag->hasLabel(inf.InfluenceID())) {
            flag->gotoAndStop(inf.InfluenceID());
            flag->setOpacity(1);
        } else {
            flag->setOpacity(0);
        }
    }
    if (QQuickItem *hero = DisplayTree::find(root, QStringLiteral("Hero"))) {
        if (!inf) {
            hero->setVisible(false);
        } else {
            if (QQuickItem *name = DisplayTree::find(hero, QStringLiteral("HeroName"))) {
                GlobalConstant::setText(name, inf.InfluenceName());
                name->setY(name->y() + 4);
            }
            if (QQuickItem *face = DisplayTree::find(hero, QStringLiteral("HeroFace"))) {
                // The order's commander; for a move, the general of the moving armies (the
                // first army's); the influence's leader only when there is none.
                Hero h = GlobalConstant::getHero(content.value(QStringLiteral("hero")).toString());
                // The search ends at the first leader found; an army that is unknown or has no
                // leader passes the turn to the next.
                for (qsizetype i = 0; !h && i < armies.size(); ++i)
                    if (const Army a = GlobalConstant::getArmy(armies.at(i).toString()))
                        h = a.Leader();
                if (!h)
                    h = inf.Leader();
                if (h)
                    h.loadThumbIcon(face, 0, 0, 80, 96);
            }
        }
    }
    // Brings the new look to the heading kept from earlier steps, limited to the frames it has:
    // heading 27 on a look of one frame shows frame 1.
    if (auto *movie = qobject_cast<Movie *>(root))
        movie->gotoAndStop(std::min(m_heading, std::max(1, movie->totalFrames())));
    setPixels(m_pixels);
}

void MapModel::setPixels(double pixels)
{
    // Kept even when there is no look yet; fillLook calls again with this value once there is one.
    m_pixels = pixels;
    if (pixels <= 0 || !look())
        return;
    QQuickItem *plate = DisplayTree::find(look(), QStringLiteral("Hero"));
    if (!m_picture) {
        // Everything the look draws, in the model's units, with a pixel to spare, the plate
        // at the largest it grows to.
        if (plate) {
            plate->setTransformOrigin(QQuickItem::TopLeft);
            // This comes to 2, the upper limit in scaleLabel. The box is measured once per look,
            // so a plate measured smaller could later grow out of the picture.
            plate->setScale(LABEL_PIXELS / (12 * 0.5));
        }
        const QRectF b = DisplayTree::bounds(nLoader, this).adjusted(-2, -2, 2, 2);
        m_picture = new MapPicture(this, nLoader, b.toAlignedRect());
    }
    scaleLabel();
    m_picture->setPixels(pixels);
}

void MapModel::scaleLabel()
{
    // The influence's name (12 map pixels high) stays at least LABEL_PIXELS high on the
    // screen, up to twice its size.
    QQuickItem *plate = look() ? DisplayTree::find(look(), QStringLiteral("Hero")) : nullptr;
    // At 0.75 screen pixels per map pixel the plate is scaled by 12 / 9 = 1.33; at 0.25 the result
    // of 4 is held to 2, and from 1 upwards it stays at 1.
    if (plate && m_pixels > 0)
        plate->setScale(std::clamp(LABEL_PIXELS / (12 * m_pixels), 1.0, 2.0));
}
int MapModel::headingFrame(double dx, double dy, int frames)
{
    if (frames < 1)
        frames = 1;
    if (dx == 0 && dy == 0)
        return 1;
    // With y growing downwards, -dy points north and the angle runs clockwise. East (1, 0) gives
    // 90 degrees and frame 9; west gives -90, which the next line turns into 270, frame 27. The
    // tiny subtraction keeps rounding noise from lifting an exact 90 to frame 10, and due north
    // comes to 0 and is clamped to 1.
    double angle = std::atan2(dx, -dy) * 180.0 / M_PI;
    angle = std::fmod(angle + 360.0, 360.0);
    const int f = int(std::ceil(angle / 10.0 - 1e-9));
    return std::clamp(f, 1, frames);
}

void MapModel::setPosition(double x, double y, std::function<void()> onDone)
{
    QQuickItem *root = look();
    // The heading is the difference between the target and the present position, so it is worked
    // out before the move.
    if (!root && !m_shown) {
        // Hidden: it takes the step at once and keeps the heading for its look.
        m_heading = headingFrame(int(x) - this->x(), int(y) - this->y());
        QQuickItem::setPosition(QPointF(int(x), int(y)));
        if (onDone)
            onDone();
        return;
    }
    if (!root) {
        if (onDone)
            onDone();
        return;
    }
    m_heading = headingFrame(int(x) - this->x(), int(y) - this->y());
    if (auto *movie = qobject_cast<Movie *>(root))
        movie->gotoAndStop(std::min(m_heading, std::max(1, movie->totalFrames())));
    // A step that comes during a slide replaces it and starts from where the model stands now.
    Tween::killTweensOf(this);
    QPointer<MapModel> self(this);
    Tween::to(this, 0.5, {{QStringLiteral("x"), double(int(x))}, {QStringLiteral("y"), double(int(y))}},
              QStringLiteral("Sine.easeInOut"), 0, [self, onDone] {
                  // The model may be deleted before the slide ends, so the callback runs only
                  // while it still exists.
                  if (self && onDone)
                      onDone();
              });
}

void MapModel::Dispose()
{
    Tween::killTweensOf(this);
    if (parentItem())
        DisplayTree::remove(this, mContainer);
    else
        deleteLater(); // hidden: on no layer
}
