#include "StageWindow.h"

#include "InputGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

StageWindow::StageWindow(QWindow *parent) : QQuickWindow(parent)
{
    setColor(Qt::black);
    setTitle(QStringLiteral("Vostrel·速战"));
    // The guard takes the right button from everything else: it is the back key, and it comes to
    // the window as one, so whatever answers the back key (a pick on the map, the topmost
    // window) answers the right button the same way.
    connect(InputGuard::install(this), &InputGuard::backButtonPressed, this, [this] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &release);
    });
}

void StageWindow::showWindowed(int width, int height)
{
    if (windowStates() & Qt::WindowFullScreen)
        showNormal();
    resize(width, height);
    if (!isVisible())
        show();
}

QSize StageWindow::showFullScreenStage()
{
    showFullScreen();
    const QSize s = screen() ? screen()->size() : size();
    resize(s);
    return s;
}

QSize StageWindow::screenVisibleSize() const
{
    return screen() ? screen()->availableSize() : size();
}

void StageWindow::resizeEvent(QResizeEvent *e)
{
    QQuickWindow::resizeEvent(e);
    emit stageResized(width(), height());
}

void StageWindow::mousePressEvent(QMouseEvent *e)
{
    emit stagePressed();
    QQuickWindow::mousePressEvent(e);
}

void StageWindow::touchEvent(QTouchEvent *e)
{
    if (e->type() == QEvent::TouchBegin)
        emit stagePressed();
    QQuickWindow::touchEvent(e);
}

void StageWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Back || e->key() == Qt::Key_Escape) {
        e->accept();
        emit backKeyPressed();
        return;
    }
    QQuickWindow::keyPressEvent(e);
}
