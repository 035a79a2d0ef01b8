#pragma once

#include "GameWin.h"

#include <functional>

// The profile of one influence before a new game: name, leader with portrait, cities,
// heroes, treasury, population, technology level, army styles, introduction, and the
// scenario's thumb map with the influence's cities tinted and fitted into view. Confirm hands
// the ID back; cancel, the backdrop and the back key close without a word.
class SetInfluence2GameWin : public GameWin
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &influenceId)>;

    SetInfluence2GameWin(QQuickItem *container, const QString &influenceId, Callback onConfirm = {});

    QString influenceId() const { return nInfluenceID; }
    // The thumb map's root when it has arrived, else null.
    QQuickItem *thumbMap() const;

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    void onConfirmClickHandle();

    QString nInfluenceID;
    Callback nFunction;
    bool m_confirmed = false;
};
