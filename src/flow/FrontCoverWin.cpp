/*
 * Builds the title screen and lays it out again whenever the skin arrives or the stage is
 * repositioned. Layout may run before there is a skin, and then only the black backdrop and the
 * item itself get their size. The buttons need both a skin and a parent, so they are wired from
 * onLoadComplete() or itemChange(), whichever finds both present. Gaining a parent starts the
 * music; losing it unwires the buttons and ends the object's life.
 */
#include "FrontCoverWin.h"

#include "FullStageWin.h"
#include "Backdrop.h"
#include "DisplayTree.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "Movie.h"
#include "TapArea.h"
#include "Tween.h"
#include "util/MultiLoader.h"
#include "WindowRegistry.h"

const QString FrontCoverWin::URL_SWF = QStringLiteral("swfs/win/cover");
const QString FrontCoverWin::NOT_AVAILABLE = WindowRegistry::NOT_AVAILABLE;

FrontCoverWin::FrontCoverWin(QQuickItem *container) : mContainer(container)
{
    setObjectName(QStringLiteral("FrontCoverWin"));
    nBackground = new Backdrop(this);
    nBackground->setObjectName(QStringLiteral("nBackground"));
    nBackground->setColor(Qt::black);
    nLoader = new QQuickItem(this);
    nLoader->setObjectName(QStringLiteral("nLoader"));
    // Stays invisible until the first layout that finds a skin fades it in.
    nLoader->setOpacity(0);
    new MultiLoader(GlobalConstant::getFilePath2(URL_SWF + QStringLiteral(".qml")), nLoader, 0, 0, 0, 0, 1, 0,
                    [this] {
                        m_loadEnded = true;
                        onLoadComplete();
                    },
                    this);
    // Joining the container comes last, because it triggers itemChange(), which by then finds the
    // screen sized and its loader in place.
    setPosition();
    if (container)
        setParentItem(container);
}

QQuickItem *FrontCoverWin::skin() const
{
    return nLoader->childItems().isEmpty() ? nullptr : nLoader->childItems().first();
}

QQuickItem *FrontCoverWin::part(const QString &dottedPath) const
{
    QQuickItem *root = skin();
    return root ? DisplayTree::part(root, dottedPath) : nullptr;
}

// This name hides QQuickItem::setPosition(QPointF), so the base version has to be called with its
// class name.
void FrontCoverWin::setPosition()
{
    setScale(1);
    QQuickItem::setPosition(QPointF(0, 0));
    onLoadComplete();
}

void FrontCoverWin::onLoadComplete()
{
    const double W = GlobalConstant::myStageWidth;
    const double H = GlobalConstant::myStageHeight;
    const bool landscape = W > H;
    if (QQuickItem *root = skin()) {
        double s = 1;
        if (QQuickItem *tool = DisplayTree::find(root, QStringLiteral("tool"))) {
            DisplayTree::setScale(tool, 1);
            const QSizeF n = DisplayTree::naturalSize(tool);
            // In landscape the tool bar becomes a fifth of the stage width wide; in portrait its
            // height becomes half the stage width. On a 1000 x 600 stage a bar 400 wide gets 0.2 *
            // 1000 / 400 = 0.5; on a 600 x 1000 stage a bar 300 high gets 0.5 * 600 / 300 = 1. A
            // natural size of zero leaves s at 1, which avoids the division.
            if (landscape && n.width() > 0)
                s = 0.2 * W / n.width();
            else if (!landscape && n.height() > 0)
                s = 0.5 * W / n.height();
            DisplayTree::setScale(tool, s);
            const QSizeF d = DisplayTree::displayedSize(tool);
            tool->setPosition(QPointF((W - d.width()) / 2, H - d.height() - 20));
        } else {
            DisplayTree::reportMissingOnce(root, QStringLiteral("part tool"));
        }
        // The cover art covers the stage with its aspect kept, cut to the stage.
        FullStageWin::layoutCoverArt(DisplayTree::part(root, QStringLiteral("tank")), m_mask, W, H);
        // Both bands take the tool bar's factor s, so the three keep their proportions to one
        // another. A skin without a band simply goes without it.
        auto band = [&](const QString &name, bool top) {
            QQuickItem *b = DisplayTree::find(root, name);
            if (!b)
                return;
            DisplayTree::setScale(b, s);
            const QSizeF d = DisplayTree::displayedSize(b);
            b->setPosition(QPointF((W - d.width()) / 2, top ? 0 : H - d.height()));
        };
        band(QStringLiteral("cover_top"), true);
        band(QStringLiteral("cover_bottom"), false);
        root->setSize(QSizeF(W, H));
        // The fade runs once; later layouts, such as after a change of stage size, must not start
        // it again.
        if (!m_faded) {
            m_faded = true;
            Tween::to(nLoader, 1.0, {{QStringLiteral("opacity"), 1.0}}, QStringLiteral("Circ.easeIn"));
        }
        GlobalConstant::setText(DisplayTree::part(root, QStringLiteral("tool.version")),
                                QStringLiteral("Ver. ") + GlobalConstant::getGameVersion());
        // Covers the skin that arrives after the screen was placed: itemChange() found nothing to
        // wire then.
        if (m_onStage)
            initButtonEvent();
    }
    // Outside the skin branch, so the stage is already black while the skin is still loading.
    nBackground->setPosition(QPointF(0, 0));
    nBackground->setSize(QSizeF(W, H));
    setSize(QSizeF(W, H));
}

// The path is resolved to an item at this moment, so wiring done before the skin exists would find
// no button.
void FrontCoverWin::wire(const QString &path, void (FrontCoverWin::*handler)())
{
    GameWin::wireControl(this, part(path), [this] { return m_onStage; }, [this, handler] { (this->*handler)(); });
}

void FrontCoverWin::initButtonEvent()
{
    wire(QStringLiteral("tool.newgame"), &FrontCoverWin::onNewgameClickHandle);
    wire(QStringLiteral("tool.savegame"), &FrontCoverWin::onSavegameClickHandle);
    wire(QStringLiteral("tool.setting"), &FrontCoverWin::onSettingClickHandle);
    wire(QStringLiteral("tool.account"), &FrontCoverWin::onAccountClickHandle);
}

// The names must match those in initButtonEvent(), or a button stays wired. deleteLater() lets an
// area whose own tap led here finish its handler first.
void FrontCoverWin::clearButtonEvent()
{
    for (const char *name : {"tool.newgame", "tool.savegame", "tool.setting", "tool.account"}) {
        if (TapArea *area = TapArea::find(part(QLatin1String(name))))
            area->deleteLater();
    }
}

bool FrontCoverWin::tapControl(const QString &dottedPath)
{
    TapArea *area = TapArea::find(part(dottedPath));
    if (!area)
        return false;
    area->simulateTap();
    return true;
}

// Each button opens its window through the window registry; a window whose screen has not
// been installed answers "该功能即将开放。".
void FrontCoverWin::onNewgameClickHandle() { WindowRegistry::open(QStringLiteral("NewStoryWin")); }
void FrontCoverWin::onSavegameClickHandle() { WindowRegistry::open(QStringLiteral("LoadGameWin")); }
void FrontCoverWin::onSettingClickHandle() { WindowRegistry::open(QStringLiteral("GameSettingWin")); }
// A null myMember counts as not logged in and leads to the login window.
void FrontCoverWin::onAccountClickHandle()
{
    const bool loggedIn = GlobalConstant::myMember && GlobalConstant::myMember->isLogin;
    WindowRegistry::open(loggedIn ? QStringLiteral("GameNoticeWin") : QStringLiteral("GameLoginWin"));
}

void FrontCoverWin::Dispose()
{
    GlobalConstant::closeMovieClip(this, mContainer);
}

// m_onStage makes arrival and departure each run once: moving straight from one parent to another
// changes nothing here. Departure schedules deletion, so a cover taken out of its parent cannot be
// kept and shown again later.
void FrontCoverWin::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    if (value.item && !m_onStage) {
        m_onStage = true;
        if (skin())
            initButtonEvent();
        GlobalConstant::setGameMusic(0);
    } else if (!value.item && m_onStage) {
        m_onStage = false;
        clearButtonEvent();
        GlobalConstant::showInformationWin();
        deleteLater();
    }
}
