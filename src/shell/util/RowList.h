#pragma once

#include "TapTracker.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <functional>

class EasingAction;
class QQuickItem;

// The rows of a skin's scrolled list (`content` under `contentmask`), as list windows build
// them:
//
//   m_rows = new RowList(part("content"), part("contentmask"), {781, 302}, "swfs/item/armygroupitem", this);
//   m_rows->onFill = [this](int i, QQuickItem *rowSkin) { ...fill the row's parts from item i... };
//   m_rows->onTap = [this](int i, const QPointF &scenePos) { ...row i was tapped... };
//   m_rows->rebuild(count);          // layout pass: rows 0 .. count-1, scroller made or refreshed
//
// - Rows are named by index: row i is a holder whose objectName is i in decimal, placed at
//   (0, i x row height) in `content`, with a transparent hit rectangle of the row size under
//   the row skin. The hit rectangle takes the press, so a press on a row never reaches the
//   window's backdrop.
// - The row skin (a layout from "swfs/item/", through MultiLoader) is stretched to the row
//   size. onFill runs once per row, when its skin has arrived (the filled mark): a row whose
//   skin is missing is never filled, and a row skin never lands in a rebuilt list (the holder
//   is reset before every reload, stale loads are dropped).
// - Skins are loaded lazily: only for the rows that lie in the mask or within one mask height
//   below or above it; scrolling loads the rows coming into reach. So a list of thousands of
//   rows opens at the cost of the rows on show.
// - Tap test: a release is a tap of row i when the press was on row i, lasted less than
//   500 ms and moved less than 20 px on each axis, and the release is on row i too (its hit
//   rectangle or a part of its row skin, not covered by a window above). onTap gets the
//   release's scene position, so a row can tell its in-row controls apart (hits()). A press
//   from before a rebuild does nothing.
// - The list scroller (EasingAction over content and mask) is made on the first rebuild and
//   refreshed by the later ones; rebuild() puts the content back at the top of the mask.
// Without content or mask the list builds nothing.
class RowList : public QObject
{
    Q_OBJECT
public:
    RowList(QQuickItem *content, QQuickItem *mask, const QSizeF &rowSize, const QString &rowSkinPath,
            QObject *parent = nullptr);
    ~RowList() override;

    std::function<void(int index, QQuickItem *rowSkin)> onFill;
    std::function<void(int index, const QPointF &scenePos)> onTap;
    // Sets onTap to taps on named parts of the row skins: the first part, in the order given,
    // that lies under the release runs its action with the row's index; elsewhere nothing.
    void onTapParts(const QList<QPair<QString, std::function<void(int index)>>> &actions);

    // Cells a line: 1 makes a list; more lay the items out as a grid, left to right, lines top
    // to bottom (item i at column i mod n, line i / n). Takes effect at the next rebuild.
    void setColumns(int columns) { m_columns = columns > 0 ? columns : 1; }
    int columns() const { return m_columns; }

    // Removes every row (and drops their pending loads) and puts the content at the mask's top.
    void clear();
    // clear(), then rows 0 .. count-1, loading their skins; makes or refreshes the scroller.
    void rebuild(int count);
    // Fills every row whose skin has arrived again (onFill), where the list stands: for
    // figures that changed while the rows stay the same.
    void refill();

    int count() const { return int(m_rows.size()); }
    QQuickItem *row(int index) const;
    QQuickItem *rowSkin(int index) const;
    bool isFilled(int index) const;
    // The row under a scene position, -1 when none (outside the mask or covered).
    int rowAt(const QPointF &scenePos) const;
    // Whether a part (of a row skin) lies under a scene position.
    static bool hits(QQuickItem *part, const QPointF &scenePos);

    QQuickItem *content() const { return m_content; }
    QQuickItem *mask() const { return m_mask; }
    EasingAction *scroller() const { return m_scroller; }
    QSizeF rowSize() const { return m_rowSize; }

    // The tap test, in scene coordinates (the stage's mouse events arrive here).
    void press(const QPointF &scenePos);
    void release(const QPointF &scenePos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onRowSkinArrived(quint64 generation);
    void listen();
    // Starts the skin loads of the rows within reach of the mask.
    void loadInReach();

    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_mask;
    QSizeF m_rowSize;
    QString m_skinPath;
    QList<QPointer<QQuickItem>> m_rows;
    QList<bool> m_filled;
    QList<bool> m_requested;
    QString m_skinFile;
    EasingAction *m_scroller = nullptr;
    QPointer<QObject> m_window;
    TapTracker m_tap;
    int m_pressedRow = -1;
    quint64 m_pressGeneration = 0;
    quint64 m_generation = 0;
    int m_columns = 1;
};
