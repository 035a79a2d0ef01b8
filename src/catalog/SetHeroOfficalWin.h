#pragma once

#include "GameWin.h"
#include "OfficalChoice.h"

#include <functional>

class RowTapList;

// The post appointment: the influence's posts in two columns (held posts in grey), the panel
// of the chosen post with a mark telling whether the hero qualifies, and "确认", which moves
// the post to the hero, calls back and closes. Skin "swfs/win/setherooffical".
class SetHeroOfficalWin : public GameWin
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    static constexpr double ROW_WIDTH = 380;
    static constexpr double ROW_HEIGHT = 80;
    static constexpr unsigned HELD_COLOUR = 0x999999;

    SetHeroOfficalWin(QQuickItem *container, const QString &influenceId, const QString &heroId, Callback callback = {});

    const OfficalChoice &choice() const { return m_choice; }
    RowTapList *list() const { return m_list; }
    QQuickItem *row(int index) const;
    void onConfirmClickHandle();

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    void refreshPanel();

    OfficalChoice m_choice;
    Callback nFunction;
    RowTapList *m_list = nullptr;
    bool m_done = false;
};
