#pragma once

#include "TapTracker.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <functional>

class EasingAction;

// The rows of a catalogue list or grid inside a skin's `content` under its `contentmask`:
// holders named by their position, each with a transparent hit rectangle "background" of
// one cell, laid out in columns; the list scroller made at the first build and refreshed
// after. A press on a row keeps the clock and the position and waits for the next release
// anywhere on the stage; the release is a tap when less than 500 ms passed and the pointer
// moved less than 20 px on each axis, and the row under the pointer then is chosen (a
// release over anything else chooses nothing).
class RowTapList : public QObject
{
    Q_OBJECT
public:
    using Builder = std::function<void(QQuickItem *holder, int index)>;

    explicit RowTapList(QQuickItem *owner);
    ~RowTapList() override;

    void rebuild(QQuickItem *content, QQuickItem *mask, int count, QSizeF cell, int columns, const Builder &builder);
    void clear();
    // Stops listening, removes the rows and disposes the scroller.
    void dispose();

    QQuickItem *row(int index) const;
    int rowCount() const { return int(m_rows.size()); }
    EasingAction *scroller() const { return m_scroller; }
    // Where row i stands in the content.
    static QPointF cellPosition(int index, QSizeF cell, int columns);

    std::function<void(int index)> onChosen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int rowAt(const QPointF &scenePos) const;
    void listen(bool on);

    QPointer<QQuickItem> m_owner;
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_mask;
    QList<QPointer<QQuickItem>> m_rows;
    EasingAction *m_scroller = nullptr;
    QPointer<QObject> m_listening;
    TapTracker m_tap;
};
