#include "MapPicture.h"

#include "PaintedTree.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace {
class PictureNode : public QSGNode
{
public:
    QSGImageNode *image = nullptr;
    QSGTexture *texture = nullptr;
    ~PictureNode() override
    {
        delete image;
        delete texture;
    }
};
} // namespace

MapPicture::MapPicture(QQuickItem *owner, QQuickItem *content, const QRectF &box) : QQuickItem(owner)
{
    setObjectName(QStringLiteral("picture"));
    setFlag(ItemHasContents, true);
    setPosition(box.topLeft());
    setSize(box.size());
    m_holder = new QQuickItem();
    m_holder->setParent(owner); // goes with its owner, stands on no window
    m_holder->setObjectName(owner ? owner->objectName() + QStringLiteral("_look") : QStringLiteral("look"));
    m_holder->setSize(box.size());
    if (content) {
        content->setParentItem(m_holder);
        content->setPosition(-box.topLeft());
    }
    m_tree = std::make_unique<PaintedTree>(m_holder);
    connect(m_tree.get(), &PaintedTree::changed, this, [this] {
        m_stale = true;
        polish();
    });
    polish();
}

MapPicture::~MapPicture()
{
    m_tree.reset();
    // The look goes back to its owner (the holder's children are not its own).
    if (m_holder) {
        for (QQuickItem *c : m_holder->childItems())
            c->setParentItem(parentItem());
        delete m_holder;
    }
}

void MapPicture::setPixels(double pixels)
{
    if (pixels <= 0 || std::abs(pixels - m_pixels) < 1e-9)
        return;
    m_pixels = pixels;
    polish();
}

void MapPicture::updatePolish()
{
    if (!m_tree || m_pixels <= 0)
        return;
    if (!m_tree->flush().isEmpty())
        m_stale = true;
    if (m_drawing || (!m_stale && std::abs(m_drawnAt - m_pixels) < 1e-9))
        return;
    // Drawn beside the game thread; the picture shown so far stays (stretched to a new zoom)
    // until the new one lands.
    const QSize size(std::max(1, int(std::ceil(width() * m_pixels))), std::max(1, int(std::ceil(height() * m_pixels))));
    const double pixels = m_pixels;
    m_stale = false;
    m_drawing = true;
    ++m_drawn;
    m_tree->job(QRectF(0, 0, width(), height()))
        .start(size, QImage::Format_ARGB32_Premultiplied, Qt::transparent, QTransform::fromScale(pixels, pixels), this,
               [this, pixels](const QImage &img) {
                   m_drawing = false;
                   m_image = img;
                   m_drawnAt = pixels;
                   update();
                   polish(); // a change while it was drawn is drawn next
               });
}

QSGNode *MapPicture::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<PictureNode *>(oldNode);
    if (!node) {
        node = new PictureNode;
        if (m_image.isNull() && m_drawn > 0) {
            // A new scene: drawn again.
            m_stale = true;
            QMetaObject::invokeMethod(this, [this] { polish(); }, Qt::QueuedConnection);
        }
    }
    if (!m_image.isNull()) {
        QSGTexture *t = window()->createTextureFromImage(m_image);
        const bool fresh = !node->image;
        if (fresh) {
            node->image = window()->createImageNode();
            node->image->setOwnsTexture(false);
            node->image->setFiltering(QSGTexture::Nearest);
        }
        // A node reaches the scene only with its picture.
        node->image->setTexture(t);
        delete node->texture;
        node->texture = t;
        node->image->setSourceRect(QRectF(QPointF(0, 0), m_image.size()));
        node->image->setRect(QRectF(0, 0, width(), height()));
        if (fresh)
            node->appendChildNode(node->image);
        m_image = QImage(); // the screen's copy is the one kept
    }
    if (node->image)
        node->image->setRect(QRectF(0, 0, width(), height()));
    return node;
}
