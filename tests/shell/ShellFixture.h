#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

class QQuickItem;
class QQuickWindow;

// Puts the hub into a known state for one test: the five layer containers under a root in
// an offscreen window of the given stage size, a data root, no running game, an empty
// message queue. Everything is taken down again at the end.
class ShellFixture
{
public:
    explicit ShellFixture(const QString &dataRoot, int stageWidth = 1680, int stageHeight = 1050);
    ~ShellFixture();

    QQuickWindow *window() const { return m_window; }
    // Shows the stage window, so pointer events reach it as they do in the game.
    bool show();
    // The stage point of a point in an item's own coordinates.
    static QPoint stagePoint(const QQuickItem *item, const QPointF &local);
    // A left click (press and release at once) at a stage point.
    void click(const QPoint &stagePos);
    static int childCount(QQuickItem *layer);
    // The message window now shown, or null.
    static QQuickItem *shownMessage();

    // Builds an application folder under root: the shipped skins and font of the build,
    // and the given files under asset/game/.
    static QString makeAppDir(const QString &root, const QStringList &gameFiles, bool withFont = true);

private:
    QQuickWindow *m_window = nullptr;
};
