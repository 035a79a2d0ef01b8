#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <functional>

class QQuickWindow;

// Presses on the rows of a list (children of a skin's `content`, named after the row) and
// the release that follows anywhere on the stage. A press counts only when the row is the
// topmost thing under the pointer and lies inside the visible area (`contentmask`), so a
// message or a window above the list never presses a row; a release after a window, message
// or overlay came or went is on no row.
class RowPress : public QObject
{
    Q_OBJECT
public:
    // pressed: the row pressed; released: the row under the release ("" for none).
    using Release = std::function<void(const QString &pressed, const QString &released, qint64 heldMs,
                                       const QPointF &delta)>;
    using Press = std::function<void(const QString &row)>;

    RowPress(QQuickItem *owner, Release onRelease, Press onPress = {});
    ~RowPress() override;

    // The list whose rows are pressed; set again after the skin changed.
    void setList(QQuickItem *content, QQuickItem *mask);
    // Listens to the stage of the owner (call when the owner is on the stage) / stops.
    void listen(QQuickWindow *stage);
    void stopListening();

    // The row under a scene point, "" for none.
    QString rowAt(const QPointF &scenePos) const;
    void press(const QString &row, const QPointF &scenePos);
    void release(const QPointF &scenePos);
    QString pressedRow() const { return m_row; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_owner;
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_mask;
    QPointer<QQuickWindow> m_stage;
    Release m_onRelease;
    Press m_onPress;
    QString m_row;
    QPointF m_pos;
    qint64 m_time = 0;
    quint64 m_screen = 0;
    bool m_pressed = false;
};
