#include "GameWin.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "InputGuard.h"
#include "SkinFactory.h"
#include "TapArea.h"
#include "TextFields.h"
#include "util/MultiLoader.h"

#include <algorithm>

const QString GameWin::BACKDROP_HINT = QStringLiteral("点击窗外任意处关闭");

GameWin::GameWin(QQuickItem *container, const QString &swfPath, QQuickItem *parent)
    : QQuickItem(parent), mContainer(container), URL_SWF(swfPath)
{
}

GameWin::~GameWin() = default;

void GameWin::startWindow()
{
    if (m_started)
        return;
    m_started = true;
    nBackground = new Backdrop(this);
    nBackground->setObjectName(QStringLiteral("nBackground"));
    nBackground->setColor(QColor(0, 0, 0, int(nBackgroundAlpha * 255)));
    connect(nBackground, &Backdrop::tapped, this, [this] {
        if (m_onStage)
            onBackgroundClickHandle();
    });
    nLoader = new QQuickItem(this);
    nLoader->setObjectName(QStringLiteral("nLoader"));
    // A tap on the skin itself (panel, title, empty areas) is not a backdrop tap.
    nBackground->setKeepOut(nLoader);
    // The skin arrives later through the asset loader; a skin that is missing or does not
    // load still ends the load, with an empty holder.
    const QString file = URL_SWF.isEmpty() ? QString() : GlobalConstant::getFilePath2(URL_SWF + QStringLiteral(".qml"));
    if (!URL_SWF.isEmpty() && file.isEmpty())
        GlobalConstant::Log(QStringLiteral("窗口界面文件缺失：") + URL_SWF);
    new MultiLoader(file, nLoader, 0, 0, 0, 0, 1, 0, [this] {
        m_loadEnded = true;
        if (!m_removed)
            onSkinLoadEnded();
        // Shown now: what lay under the pointer has changed.
        InputGuard::finishOpening(this);
        if (!m_removed)
            InputGuard::noteScreenChange();
    }, this);
    setPosition();
    // Until its skin is there, the window takes no press (the player cannot see it yet).
    InputGuard::beginOpening(this);
    if (mContainer)
        setParentItem(mContainer);
}

QQuickItem *GameWin::skin() const
{
    if (!nLoader || nLoader->childItems().isEmpty())
        return nullptr;
    return nLoader->childItems().first();
}

QQuickItem *GameWin::part(const QString &dottedPath) const
{
    QQuickItem *root = skin();
    return root ? DisplayTree::part(root, dottedPath) : nullptr;
}

void GameWin::setPosition()
{
    setScale(GlobalConstant::myScale);
    setTransformOrigin(QQuickItem::TopLeft);
    QQuickItem::setPosition(QPointF(0, 0));
    onLoadComplete();
}

void GameWin::onLoadComplete()
{
    if (!nLoader)
        return;
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    const double logicalW = GlobalConstant::myStageWidth / scale;
    const double logicalH = GlobalConstant::myStageHeight / scale;
    if (QQuickItem *s = skin()) {
        fillSkin();
        // Natural size of the skin, then the fit.
        nLoader->setScale(1);
        nLoader->setSize(QSizeF(s->width(), s->height()));
        GlobalConstant::fixWindow(nLoader, nFillRatio);
        const double w = nLoader->width() * nLoader->scale();
        const double h = nLoader->height() * nLoader->scale();
        nLoader->setPosition(QPointF((logicalW - w) / 2, (logicalH - h) / 2));
        if (m_onStage)
            initButtonEvent();
    }
    if (nBackground) {
        nBackground->setPosition(QPointF(0, 0));
        nBackground->setSize(QSizeF(logicalW, logicalH));
    }
    setSize(QSizeF(logicalW, logicalH));
    layOutBackdropHint(logicalW, logicalH);
}

QQuickItem *GameWin::backdropHint() const
{
    return m_backdropHint && m_backdropHint->isVisible() ? m_backdropHint : nullptr;
}

void GameWin::layOutBackdropHint(double logicalW, double logicalH)
{
    QQuickItem *s = skin();
    if (!s || !nLoader || !onlyBackdropCloses()) {
        if (m_backdropHint)
            m_backdropHint->setVisible(false);
        return;
    }
    if (!m_backdropHint) {
        // Made after the holder, so it is drawn over the backdrop; a text field lets every
        // press through to the backdrop under it.
        m_backdropHint = GlobalConstant::addNewText(BACKDROP_HINT, logicalW, 0, 0, 0,
                                                    {{QStringLiteral("color"), BACKDROP_HINT_COLOUR},
                                                     {QStringLiteral("align"), QStringLiteral("center")}},
                                                    this);
        if (!m_backdropHint)
            return;
        m_backdropHint->setObjectName(QStringLiteral("backdropHint"));
        // Outlined in the panel's dark blue, so it reads over a bright map under a light veil.
        m_backdropHint->setProperty("style", 1); // Text.Outline
        m_backdropHint->setProperty("styleColor", QColor(0x10, 0x18, 0x22));
    }
    // The same size on the screen in both orientations, whatever the skin's scale.
    TextFormat size;
    size.size = std::min(logicalW, logicalH) * BACKDROP_HINT_SHARE;
    m_backdropHint->setWidth(logicalW);
    m_backdropHint->setHeight(0);
    TextFields::fill(m_backdropHint, BACKDROP_HINT, size, false);
    // Just under the skin: centred in the margin below it, at most half a line away, and
    // never below the stage.
    const double h = m_backdropHint->height();
    const double skinBottom = nLoader->mapRectToItem(this, QRectF(QPointF(0, 0), nLoader->size())).bottom();
    const double gap = std::clamp((logicalH - skinBottom - h) / 2, 0.0, h / 2);
    m_backdropHint->setPosition(QPointF(0, std::min(skinBottom + gap, logicalH - h)));
    m_backdropHint->setVisible(true);
}

void GameWin::Dispose()
{
    GlobalConstant::closeMovieClip(this, mContainer);
}

void GameWin::onBackgroundClickHandle()
{
    GlobalConstant::clickMusicEffect();
    Dispose();
}

void GameWin::wireButton(const QString &dottedPath, std::function<void()> onTap)
{
    wireControl(this, part(dottedPath), [this] { return m_onStage; }, std::move(onTap));
}

void GameWin::wireStepButton(const QString &dottedPath, std::function<void()> onTap)
{
    wireButton(dottedPath, std::move(onTap));
    if (TapArea *area = TapArea::find(part(dottedPath)))
        area->setStepping(true);
}

void GameWin::wireControl(QObject *owner, QQuickItem *control, std::function<bool()> active,
                          std::function<void()> onTap, bool withSound)
{
    if (!control || TapArea::find(control))
        return;
    TapArea *area = TapArea::cover(control);
    QPointer<QQuickItem> guard(control);
    connect(area, &TapArea::pressed, owner, [guard] { GlobalConstant::setButtonMouseDown(guard); });
    connect(area, &TapArea::released, owner, [guard] { GlobalConstant::setButtonMouseUp(guard); });
    connect(area, &TapArea::tapped, owner, [active = std::move(active), onTap = std::move(onTap), withSound] {
        if (active && !active())
            return;
        if (withSound)
            GlobalConstant::clickMusicEffect();
        if (onTap)
            onTap();
    });
}

bool GameWin::tapControl(const QString &dottedPath)
{
    TapArea *area = TapArea::find(part(dottedPath));
    if (!area)
        return false;
    area->simulateTap();
    return true;
}

void GameWin::tapBackground()
{
    if (nBackground)
        emit nBackground->tapped();
}

void GameWin::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    if (value.item && !m_onStage && !m_removed) {
        m_onStage = true;
        m_layer = value.item;
        m_layerWatch = connect(value.item, &QQuickItem::childrenChanged, this, &GameWin::onLayerChanged);
        if (skin())
            initButtonEvent();
        onAddedToStage();
    } else if (!value.item && m_onStage) {
        handleRemoved();
    }
}

void GameWin::onLayerChanged()
{
    QQuickItem *layer = parentItem();
    if (!m_onStage || !layer || layer->childItems().isEmpty())
        return;
    const bool covered = layer->childItems().last() != this;
    if (m_covered && !covered) {
        // Redrawn once the window that closed has done its close-time work (it tells the
        // window beneath), or on the next tick when what closed was no window.
        m_shownAgain = true;
        GameTimer::singleShot(0, this, [this] { flushShownAgain(); });
    }
    m_covered = covered;
}

void GameWin::flushShownAgain()
{
    if (!m_shownAgain)
        return;
    m_shownAgain = false;
    if (m_onStage && !m_covered && skin())
        onShownAgain();
}

void GameWin::handleRemoved()
{
    disconnect(m_layerWatch);
    m_onStage = false;
    m_removed = true;
    InputGuard::finishOpening(this);
    // Controls stop answering at once; the areas go with the window.
    onRemoveFromStage();
    // The window beneath, now on top again, shows the model as this window left it.
    if (m_layer && !m_layer->childItems().isEmpty()) {
        if (auto *beneath = qobject_cast<GameWin *>(m_layer->childItems().last()))
            beneath->flushShownAgain();
    }
    deleteLater();
}
