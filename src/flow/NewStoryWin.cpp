/*
 * Shows the scenarios as a column of pictures and leads from a tapped one to its statement page
 * and on to the influence choice. The rows are read and sorted once in the constructor; from then
 * on a row's index in arrStory is also its name in the list.
 */
#include "NewStoryWin.h"

#include "GlobalConstant.h"
#include "NewStoryInfo.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"

#include <algorithm>

NewStoryWin::NewStoryWin(QQuickItem *container) : FullStageWin(container, QStringLiteral("swfs/win/newstory"))
{
    setObjectName(QStringLiteral("NewStoryWin"));
    NewStoryInfo list(GlobalConstant::myNewStoryListPath);
    arrStory = sortStories(list.getStoryList());
    startWindow();
    setPosition();
    // An empty screen says nothing: the player is told which file is missing or damaged.
    if (!list.problem().isEmpty())
        GlobalConstant::addInformationWin(1, list.problem());
}

// Compares numbers, so 2 comes before 10. An ID that is not a number counts as 0, and equal IDs
// keep their order.
QList<RowRecordPtr> NewStoryWin::sortStories(QList<RowRecordPtr> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const RowRecordPtr &a, const RowRecordPtr &b) {
        return a->value(QStringLiteral("ID")).toDouble() < b->value(QStringLiteral("ID")).toDouble();
    });
    return rows;
}

// ID 3 gives "swfs/help/statement3"; a fraction is cut off, and a null row gives the page for 0.
QString NewStoryWin::statementPath(const RowRecordPtr &story)
{
    const double id = story ? story->value(QStringLiteral("ID")).toDouble() : 0;
    return QStringLiteral("swfs/help/statement") + QString::number(qint64(id));
}

void NewStoryWin::rebuildRows(QQuickItem *content)
{
    for (int i = 0; i < arrStory.size(); ++i) {
        auto *row = new QQuickItem(content);
        row->setObjectName(QString::number(i));
        // The content's height doubles as the cursor: each row starts where the last one ended.
        // Starting from 0, the third row lies at 800; a height left over from before would push
        // the rows down.
        row->setPosition(QPointF(0, content->height()));
        row->setSize(QSizeF(ROW_WIDTH, ROW_HEIGHT));
        auto *hit = new QQuickItem(row);
        hit->setObjectName(QStringLiteral("background"));
        hit->setSize(QSizeF(ROW_WIDTH, ROW_HEIGHT));
        const QString picture = GlobalConstant::getFilePath2(arrStory.at(i)->text(QStringLiteral("BackgroundPath")));
        new MultiLoader(picture, row, 0, 0, ROW_WIDTH, PICTURE_HEIGHT, 1, 0, {}, this);
        content->setHeight(content->height() + ROW_HEIGHT);
    }
    content->setWidth(ROW_WIDTH);
}

void NewStoryWin::onRowTap(int index)
{
    nIndex = index;
    if (index < 0 || index >= arrStory.size())
        return;
    const RowRecordPtr story = arrStory.at(index);
    GlobalConstant::clickMusicEffect();
    // The statement's confirmation opens the influence choice of this scenario.
    WindowRegistry::open(QStringLiteral("GameStatementWin"),
                         {statementPath(story), QVariant::fromValue(std::function<void()>([story] {
                              // Holds the row itself rather than this window or an index, so it
                              // does not depend on the list still being there.
                              WindowRegistry::open(QStringLiteral("NewGameWin"), {story->toMap()});
                          }))});
}
