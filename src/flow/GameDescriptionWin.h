#pragma once

#include "GameWin.h"

class Movie;

// The help as a picture book: one help clip whose frames are the pages ("swfs/help/helpA"
// on a stage wider than high, else "swfs/help/helpB"), with previous, next and close. The
// skin lies at the logical stage's origin at its own size; its parts are placed against the
// logical stage. A resize reloads the clip of the new shape at its first page.
class GameDescriptionWin : public GameWin
{
    Q_OBJECT
public:
    static const QString URL_SWF_A, URL_SWF_B;

    explicit GameDescriptionWin(QQuickItem *container);

    Q_INVOKABLE void setPosition();
    // The loaded help clip, or null.
    Movie *book() const;
    QString bookPath() const { return m_bookPath; }
    void showPrevious();
    void showNext();

protected:
    void onSkinLoadEnded() override { layout(); }
    void initButtonEvent() override;

private:
    void layout();
    QString m_bookPath;
};
