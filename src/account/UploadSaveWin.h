#pragma once

#include "GameWin.h"
#include "SavePicker.h"
#include "TapTracker.h"

#include <QList>
#include <QPointer>
#include <functional>

class EasingAction;
class GameTimer;

// The picker of the local save to upload: the auto save and the save slots, newest first,
// read one file per 100 ms tick. A row tap hands the save's path and summary to the
// callback and closes; the backdrop closes without a result.
class UploadSaveWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    using Callback = std::function<void(const QString &path, const QString &summary)>;
    static const QString URL_SWF_PATH; // "swfs/win/uploadsave"
    static constexpr double ROW_WIDTH = 1250;
    static constexpr double ROW_HEIGHT = 60;
    static constexpr int TICK_MS = 100;

    explicit UploadSaveWin(QQuickItem *container, Callback callback = {});
    ~UploadSaveWin() override;

    const QList<SavePicker::Entry> &entries() const { return arrSave; }
    int pendingCount() const { return int(arrStory.size()); }
    bool isReading() const { return nTimer != nullptr; }
    QQuickItem *row(int index) const;
    // The row under a scene position, -1 when none.
    int rowAt(const QPointF &scenePos) const;

protected:
    void fillSkin() override;
    void onRemoveFromStage() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList();
    void onTimerHandle();
    void addRow(const SavePicker::Entry &entry);
    void stopTimer();
    void clearRows();
    void press(const QPointF &scenePos);
    void release(const QPointF &scenePos);

    Callback nFunction;
    QList<SavePicker::Candidate> arrStory;
    QList<SavePicker::Entry> arrSave;
    QList<QPointer<QQuickItem>> m_rows;
    GameTimer *nTimer = nullptr;
    EasingAction *nEasingAction = nullptr;
    TapTracker m_tap;
    int m_pressedRow = -1;
    QPointer<QObject> m_window;
    bool m_chosen = false;
};
