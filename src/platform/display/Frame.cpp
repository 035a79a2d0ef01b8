/*
 * Passes label changes up to the parent Movie and ties a frame's visibility to being current,
 * which the Movie decides.
 */
#include "Frame.h"
#include "Movie.h"

Frame::Frame(QQuickItem *parent) : QQuickItem(parent) {}

void Frame::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    if (auto *movie = qobject_cast<Movie *>(parentItem()))
        movie->framesDirty();
    emit labelChanged();
}

void Frame::setCurrent(bool current)
{
    m_current = current;
    setVisible(current);
}
