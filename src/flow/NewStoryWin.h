#pragma once

#include "FullStageWin.h"
#include "RowRecord.h"

#include <QList>

// The scenario list: one picture per scenario of the list database, in one scrolling
// column, ordered by ID as numbers. A tap opens the scenario's statement page, whose
// confirmation opens the influence choice of that scenario. Full stage, physical pixels.
class NewStoryWin : public FullStageWin
{
    Q_OBJECT
public:
    static constexpr double ROW_WIDTH = 800, ROW_HEIGHT = 400, PICTURE_HEIGHT = 360;

    explicit NewStoryWin(QQuickItem *container);

    const QList<RowRecordPtr> &stories() const { return arrStory; }
    int lastTapped() const { return nIndex; }
    // The statement page of a scenario: "swfs/help/statement" + ID.
    static QString statementPath(const RowRecordPtr &story);
    // The scenario rows sorted ascending by ID as numbers.
    static QList<RowRecordPtr> sortStories(QList<RowRecordPtr> rows);

protected:
    void rebuildRows(QQuickItem *content) override;
    void onRowTap(int index) override;

private:
    QList<RowRecordPtr> arrStory;
    int nIndex = 0;
};
