/*
 * Shows a page, loaded from a given path, in a scrolling area and runs a continuation when it is
 * confirmed. fillSkin empties the content holder and starts a load; when the page arrives, the
 * callback sizes the holder to it and creates or refreshes the scroller. The scroller is kept
 * across repeated layouts, disposed on leaving the stage and deleted with the window.
 */
#include "GameStatementWin.h"

#include "GlobalConstant.h"
#include "util/EasingAction.h"
#include "util/MultiLoader.h"

#include <QPointer>

GameStatementWin::GameStatementWin(QQuickItem *container, const QString &url, Continuation onConfirm)
    : GameWin(container, QStringLiteral("swfs/win/gamestatement")), nURL(url), nFunction(std::move(onConfirm))
{
    setObjectName(QStringLiteral("GameStatementWin"));
    nBackgroundAlpha = 0.9;
    startWindow();
}

GameStatementWin::~GameStatementWin()
{
    delete nEasingAction;
}

QQuickItem *GameStatementWin::page() const
{
    QQuickItem *content = part(QStringLiteral("content"));
    return content && !content->childItems().isEmpty() ? content->childItems().first() : nullptr;
}

void GameStatementWin::fillSkin()
{
    QQuickItem *content = part(QStringLiteral("content"));
    if (!content)
        return;
    // A new load replaces the page and any load still on its way.
    MultiLoader::resetHolder(content);
    // The holder has no height until the page arrives and the callback gives it the page's size.
    content->setHeight(0);
    const QString file = GlobalConstant::getFilePath2(nURL + QStringLiteral(".qml"));
    // The load may finish after the holder is gone; the guard is then null and the callback stops.
    QPointer<QQuickItem> guard(content);
    new MultiLoader(file, content, 0, 0, 0, 0, 1, 0, [this, guard] {
        QQuickItem *mask = part(QStringLiteral("contentmask"));
        QQuickItem *p = page();
        if (!guard || !mask || !p)
            return;
        guard->setSize(QSizeF(p->width(), p->height()));
        if (!nEasingAction)
            nEasingAction = new EasingAction(guard, mask);
        else {
            // A repeated layout reuses the one scroller: the content goes back to the top of the
            // mask, and the bar is refreshed for the new size.
            nEasingAction->setContentY(mask->y());
            nEasingAction->refreshScrollBar();
        }
    }, this);
}

void GameStatementWin::initButtonEvent()
{
    wireButton(QStringLiteral("confirm"), [this] { onConfirmClickHandle(); });
}

void GameStatementWin::onConfirmClickHandle()
{
    if (m_confirmed)
        return;
    // Set before the continuation runs, so a second click during it cannot start it again.
    m_confirmed = true;
    // The next window is in place above before this one leaves.
    if (nFunction)
        nFunction();
    Dispose();
}

void GameStatementWin::onRemoveFromStage()
{
    if (nEasingAction)
        nEasingAction->Dispose();
}
