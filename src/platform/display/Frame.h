#pragma once

#include <QQuickItem>
#include <QString>

// One frame of a Movie: `Movie { Frame { label: "L3"; ... } Frame { ... } }`. Only the
// Movie's current frame is shown; a Frame outside a Movie always shows. A part that lies
// in a frame that is not shown is not found by DisplayTree, as if it did not exist.
class Frame : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
public:
    explicit Frame(QQuickItem *parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString &label);

    // True when this frame is its Movie's current frame (always true outside a Movie).
    bool isCurrent() const { return m_current; }

signals:
    void labelChanged();

private:
    friend class Movie;
    void setCurrent(bool current);

    QString m_label;
    bool m_current = true;
};
