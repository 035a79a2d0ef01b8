#include "MapModel.h"

#include "Action.h"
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
const QString MapModel::MODEL_NAVY = QStringLiteral("swfs/model/S7");
const QString MapModel::MODEL_AIR = QStringLiteral("swfs/model/Plant");

MapModel::MapModel(QQuickItem *layer, const QString &orderId, double x, double y) : nID(orderId), mContainer(layer)
{
    setObjectName(orderId);
    nLoader = new QQuickItem(this);
    nLoader->setObjectName(QStringLiteral("nLoader"));
    setEnabled(false);
    QQuickItem::setPosition(QPointF(int(x), int(y)));
    setModel();
    if (layer)
        setParentItem(layer);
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

void MapModel::setModel()
{
    const Action order = GlobalConstant::getAction(nID);
    if (!order)
        return;
    const QVariant mode = order.ExtraContent().value(QStringLiteral("mode"));
    bool ok = false;
    const int m = mode.toInt(&ok);
    const QString look = ok ? lookOf(m) : QString();
    if (look.isEmpty())
        return;
    MultiLoader::resetHolder(nLoader);
    m_loadEnded = false;
    new MultiLoader(GlobalConstant::getFilePath2(look + QStringLiteral(".qml")), nLoader, 0, 0, 0, 0, 1, 0,
                    [this] {
                        m_loadEnded = true;
                        fillLook();
                    },
                    this);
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
        if (size.height() > 200)
            nLoader->setScale(200.0 / size.height());
    }
    const Influence inf = GlobalConstant::getInfluence(content.value(QStringLiteral("influence")).toString());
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
                Hero h = GlobalConstant::getHero(content.value(QStringLiteral("hero")).toString());
                if (!h)
                    h = inf.Leader();
                if (h)
                    h.loadThumbIcon(face, 0, 0, 80, 96);
            }
        }
    }
    if (auto *movie = qobject_cast<Movie *>(root))
        movie->gotoAndStop(1);
    setPixels(m_pixels);
}

void MapModel::setPixels(double pixels, QQuickItem *park)
{
    m_pixels = pixels;
    if (park)
        m_park = park;
    if (pixels <= 0 || !m_park || !look())
        return;
    if (!m_picture) {
        // Everything the look draws, in the model's units, with a pixel to spare.
        const QRectF b = DisplayTree::bounds(nLoader, this).adjusted(-2, -2, 2, 2);
        m_picture = MapPicture::park(this, nLoader, b.toAlignedRect(), m_park);
    }
    MapPicture::setPixels(m_picture, pixels);
}
int MapModel::headingFrame(double dx, double dy, int frames)
{
    if (frames < 1)
        frames = 1;
    if (dx == 0 && dy == 0)
        return 1;
    double angle = std::atan2(dx, -dy) * 180.0 / M_PI;
    angle = std::fmod(angle + 360.0, 360.0);
    const int f = int(std::ceil(angle / 10.0 - 1e-9));
    return std::clamp(f, 1, frames);
}

void MapModel::setPosition(double x, double y, std::function<void()> onDone)
{
    QQuickItem *root = look();
    if (!root) {
        if (onDone)
            onDone();
        return;
    }
    if (auto *movie = qobject_cast<Movie *>(root))
        movie->gotoAndStop(headingFrame(int(x) - this->x(), int(y) - this->y(), std::max(1, movie->totalFrames())));
    Tween::killTweensOf(this);
    QPointer<MapModel> self(this);
    Tween::to(this, 0.5, {{QStringLiteral("x"), double(int(x))}, {QStringLiteral("y"), double(int(y))}},
              QStringLiteral("Sine.easeInOut"), 0, [self, onDone] {
                  if (self && onDone)
                      onDone();
              });
}

void MapModel::Dispose()
{
    Tween::killTweensOf(this);
    DisplayTree::remove(this, mContainer);
}
