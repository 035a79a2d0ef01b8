#pragma once

#include <QQuickWindow>

// The stage: the one window of the game. Its content item holds the root container of the
// layers; the program scales its own content (the logical stage is 2048 wide in landscape,
// 800 high otherwise), so the window itself never scales anything.
class StageWindow : public QQuickWindow
{
    Q_OBJECT
public:
    explicit StageWindow(QWindow *parent = nullptr);

    QQuickItem *stageRoot() const { return contentItem(); }

    // A normal window of the given size.
    void showWindowed(int width, int height);
    // Full screen with keyboard input; returns the size the stage takes.
    QSize showFullScreenStage();
    // The visible size of the main screen (for the phone rules).
    QSize screenVisibleSize() const;

signals:
    void stageResized(int width, int height);
    void backKeyPressed();
    void stagePressed();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void touchEvent(QTouchEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
};
