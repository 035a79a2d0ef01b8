#pragma once

#include "CloudSlot.h"
#include "GameWin.h"

#include <QList>
#include <functional>

class RowList;

// The account's cloud slots: upload a local save into a slot (through the picker), download
// a slot as a new local save, reset a slot. The list is fetched when the skin arrives, after
// a successful upload or reset and on a resize, never while an upload, a download or a reset
// runs (a layout pass meanwhile fetches it when that flow ends), so no layout pass drops a
// flow or the overlay of a download; no row starts another flow before the running one ends.
class OnlineSaveWin : public GameWin
{
    Q_OBJECT
public:
    using Callback = std::function<void(int slot)>;
    static const QString URL_SWF_PATH;  // "swfs/win/onlinesave"
    static const QString URL_ITEM;      // "swfs/item/onlinesaveitem"
    static constexpr double ROW_WIDTH = 625;
    static constexpr double ROW_HEIGHT = 180;

    explicit OnlineSaveWin(QQuickItem *container, Callback callback = {});

    const QList<CloudSlot> &slotList() const { return arrSave; }
    RowList *rows() const { return m_rows; }
    bool isFlowRunning() const { return m_flow; }

    // The row actions on the slot shown at index (row taps call them).
    void onDownload(int index);
    void onUpload(int index);
    void onReset(int index);

    // The save folder a download goes into (ends in "/").
    static QString saveFolder();

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    void getSaveList();
    void refreshList();
    void fillRow(int index, QQuickItem *row);
    void beginFlow();
    void endFlow(bool refetch);
    void upload(int slot, const QString &path, const QString &summary);

    Callback nFunction;
    QList<CloudSlot> arrSave;
    RowList *m_rows = nullptr;
    bool m_flow = false;        // an upload, a download or a reset runs
    bool m_listStale = false;   // a layout pass wanted the list while it ran
};
