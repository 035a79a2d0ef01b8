/*
 * Opens a scenario, shows its selectable influences as a grid of flags and starts a new game with
 * the one confirmed. The list of IDs is built once in the constructor; the grid and the taps both
 * refer to it by index. A tap hands the ID to the preview window, whose callback leads back to
 * startGame. Flags load on their own time, so the cells exist first and are finished off as
 * pictures arrive.
 */
#include "NewGameWin.h"

#include "DisplayTree.h"

#include "GameStarter.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"

#include <QPointer>
#include <algorithm>

NewGameWin::NewGameWin(QQuickItem *container, const QVariantMap &story)
    : FullStageWin(container, QStringLiteral("swfs/win/newgame"))
{
    setObjectName(QStringLiteral("NewGameWin"));
    const QString problem = GameStarter::openScenarioRow(story);
    // Has to follow openScenarioRow, because the offered influences are read from the story which
    // that call opens.
    arrInfluence = offeredInfluences();
    startWindow();
    setPosition();
    if (!problem.isEmpty())
        GlobalConstant::addInformationWin(1, problem);
}

QStringList NewGameWin::offeredInfluences()
{
    QStringList out;
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story)
        return out;
    QList<RowRecordPtr> rows = story->getAllInfluence2Show();
    // Compared as text, so "10" comes before "2". IDs that differ only in case keep their row
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const RowRecordPtr &a, const RowRecordPtr &b) {
        return a->text(QStringLiteral("ID")).compare(b->text(QStringLiteral("ID")), Qt::CaseInsensitive) < 0;
    });
    for (const RowRecordPtr &r : rows) {
        const QVariant sel = r->value(QStringLiteral("Selectable"));
        bool ok = false;
        // Only text that reads as a whole number above 0 passes: " 1 " does, while an empty value,
        // "0", "yes" and "1.0" do not.
        const qint64 v = sel.toString().trimmed().toLongLong(&ok);
        if (ok && v > 0)
            out.append(r->text(QStringLiteral("ID")));
    }
    return out;
}

void NewGameWin::rebuildRows(QQuickItem *content)
{
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    QPointer<NewGameWin> self(this);
    for (int i = 0; i < arrInfluence.size(); ++i) {
        auto *cell = new QQuickItem(content);
        cell->setObjectName(QString::number(i));
        // Not the cell's place in the grid but a mark: 0 until onFlagArrived has dealt with the
        // flag, then 1. The place is the object name.
        cell->setProperty("index", 0);
        // Four to a row: i = 5 is column 1, row 1, so it lies at (200, 200).
        cell->setPosition(QPointF((i % 4) * CELL, (i / 4) * CELL));
        cell->setSize(QSizeF(CELL, CELL));
        auto *hit = new QQuickItem(cell);
        hit->setObjectName(QStringLiteral("background"));
        hit->setSize(QSizeF(CELL, CELL));
        const RowRecordPtr row = story ? story->getInfluence(arrInfluence.at(i)) : RowRecordPtr();
        const QString flag = row ? GlobalConstant::getFilePath2(row->text(QStringLiteral("FlagButton"))) : QString();
        auto *flagHolder = new QQuickItem(cell);
        flagHolder->setObjectName(QStringLiteral("flag"));
        // The loader may finish late; the guarded pointer keeps it from calling into a destroyed
        // window.
        new MultiLoader(flag, flagHolder, FLAG_OFFSET, FLAG_OFFSET, FLAG_SIZE, FLAG_HEIGHT, 1, 0, [self] {
            if (self)
                self->onFlagArrived();
        }, this);
        // The name under the flag: the flags alone do not tell the influences apart.
        if (QQuickItem *name = GlobalConstant::addNewText(row ? row->text(QStringLiteral("InfluenceName")) : QString(), CELL,
                                                          NAME_HEIGHT, 0, NAME_Y,
                                                          {{QStringLiteral("size"), NAME_SIZE}, {QStringLiteral("color"), 0xf0e6d2},
                                                           {QStringLiteral("bold"), true}, {QStringLiteral("align"), QStringLiteral("center")}},
                                                          cell)) {
            name->setObjectName(QStringLiteral("name"));
            name->setProperty("mouseEnabled", false);
        }
    }
    // Rounds the rows up: 9 influences give (9 + 3) / 4 = 3 rows, a height of 600; none gives 0.
    content->setSize(QSizeF(4 * CELL, ((arrInfluence.size() + 3) / 4) * CELL));
}

// The callback does not say which flag arrived, so the cells are all looked through. Those already
// marked, or whose holder is still empty, are skipped, which makes repeated calls harmless.
void NewGameWin::onFlagArrived()
{
    QQuickItem *content = part(QStringLiteral("tool.content"));
    if (!content)
        return;
    // A flag movie shows its frame 2 in this grid; a still picture keeps its look.
    for (QQuickItem *cell : content->childItems()) {
        QQuickItem *holder = DisplayTree::find(cell, QStringLiteral("flag"));
        if (cell->property("index").toInt() != 0 || !holder || holder->childItems().isEmpty())
            continue;
        if (auto *m = qobject_cast<Movie *>(holder->childItems().first()))
            m->gotoAndStop(2);
        // Still pictures are marked too, so they are not looked at again when the next flag
        // arrives.
        cell->setProperty("index", 1);
    }
}

void NewGameWin::onRowTap(int index)
{
    // Stored before the range check, so lastTapped() also reports an index that opened nothing.
    nIndex = index;
    if (index < 0 || index >= arrInfluence.size())
        return;
    GlobalConstant::clickMusicEffect();
    QPointer<NewGameWin> self(this);
    WindowRegistry::open(QStringLiteral("SetInfluence2GameWin"),
                         {arrInfluence.at(index), QVariant::fromValue(std::function<void(const QString &)>(
                                                      [self](const QString &id) {
                                                          if (self)
                                                              self->startGame(id);
                                                      }))});
}

void NewGameWin::startGame(const QString &influenceId)
{
    // Checked before Dispose(), so a refused start leaves the choice on screen.
    if (influenceId.isEmpty() || !GameStarter::canStart())
        return;
    Dispose();
    GameStarter::startNewGame(influenceId);
}
