#pragma once

#include <QQuickWindow>

// The five layer containers in an offscreen window of a given stage size, with a member
// record, for the title screen's tests; everything is taken down at the end.
class FlowStage
{
public:
    FlowStage(const QString &dataRoot, int w, int h);
    ~FlowStage();
    void resize(int w, int h);
    // Shows the stage window, so pointer events reach it as in the game.
    bool show();
    QQuickWindow *window() const { return m_window; }
    // Grabs the window and checks that something is drawn (the picture is not one flat
    // colour); with KELVANOR_SHOT_DIR set the picture is kept there as name.png.
    static void grab(QQuickWindow *window, const QString &name);

private:
    QQuickWindow *m_window = nullptr;
};
