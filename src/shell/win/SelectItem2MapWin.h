#pragma once

#include "GameWin.h"
#include "TapTracker.h"

#include <QVariantList>
#include <functional>

class EasingAction;

// The pick-list dialog: a title and a scrolling column of names (sorted by `order` as
// numbers, then by `name` ignoring case). A tap on a row hands the item back, as a list of
// one, and closes; any other close hands back an empty list. The callback runs exactly
// once. A press on the scroll bar drags the bar and never picks. The back key closes a
// closable dialog as a tap beside it does (an empty pick) and leaves one that may not be
// closed alone; it never picks a row. A dialog that may not be closed but has no row to
// pick is made closable, so it can always be left.
class SelectItem2MapWin : public GameWin
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QVariantList &picked)>;
    static constexpr double ROW_HEIGHT = 70;
    static constexpr double ROW_WIDTH = 700;

    SelectItem2MapWin(QQuickItem *container, const QString &title, const QVariantList &items,
                      Callback callback = {}, bool closable = true);
    ~SelectItem2MapWin() override;

    // The order of the list: `order` ascending as numbers (an item without one counts as 0),
    // then `name` ascending ignoring case, by character code. Stable.
    static void sortItems(QVariantList &items);

    BackRule backRule() const override { return m_closeEnabled ? BackRule::Close : BackRule::Keep; }
    bool onlyBackdropCloses() const override { return m_closeEnabled; }
    const QVariantList &items() const { return arrSource; }
    bool isCloseEnabled() const { return m_closeEnabled; }
    bool isSelected() const { return m_selected; }
    EasingAction *scroller() const { return nEasingAction; }
    // The row holder of item i, or null (no row for an item without a name).
    QQuickItem *row(int i) const;
    int rowCount() const;

    // The tap test of the rows: a press on row i at a screen position, and the release on
    // row i (-1: not on a row) at a screen position.
    void onRowPress(int i, const QPointF &screenPos);
    void onRowRelease(int i, const QPointF &screenPos);

protected:
    void fillSkin() override;
    void onRemoveFromStage() override;
    void onBackgroundClickHandle() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearRows();
    int rowAt(const QPointF &scenePos) const;

    QString nTitle;
    QVariantList arrSource;
    Callback nFunction;
    bool m_closeEnabled = true;
    bool m_selected = false;
    bool m_called = false;
    EasingAction *nEasingAction = nullptr;
    TapTracker m_tap;
    int m_pressedRow = -1;
    QList<QQuickItem *> m_rows;
};
