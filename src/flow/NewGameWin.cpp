#include "NewGameWin.h"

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
    GameStarter::openScenario(story.value(QStringLiteral("DatabasePath")).toString());
    arrInfluence = offeredInfluences();
    startWindow();
    setPosition();
}

QStringList NewGameWin::offeredInfluences()
{
    QStringList out;
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story)
        return out;
    QList<RowRecordPtr> rows = story->getAllInfluence2Show();
    std::stable_sort(rows.begin(), rows.end(), [](const RowRecordPtr &a, const RowRecordPtr &b) {
        return a->text(QStringLiteral("ID")).compare(b->text(QStringLiteral("ID")), Qt::CaseInsensitive) < 0;
    });
    for (const RowRecordPtr &r : rows) {
        const QVariant sel = r->value(QStringLiteral("Selectable"));
        bool ok = false;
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
        cell->setProperty("index", 0);
        cell->setPosition(QPointF((i % 4) * CELL, (i / 4) * CELL));
        cell->setSize(QSizeF(CELL, CELL));
        auto *hit = new QQuickItem(cell);
        hit->setObjectName(QStringLiteral("background"));
        hit->setSize(QSizeF(CELL, CELL));
        const RowRecordPtr row = story ? story->getInfluence(arrInfluence.at(i)) : RowRecordPtr();
        const QString flag = row ? GlobalConstant::getFilePath2(row->text(QStringLiteral("FlagButton"))) : QString();
        new MultiLoader(flag, cell, FLAG_OFFSET, FLAG_OFFSET, FLAG_SIZE, FLAG_SIZE, 1, 0, [self] {
            if (self)
                self->onFlagArrived();
        }, this);
    }
    content->setSize(QSizeF(4 * CELL, ((arrInfluence.size() + 3) / 4) * CELL));
}

void NewGameWin::onFlagArrived()
{
    QQuickItem *content = part(QStringLiteral("tool.content"));
    if (!content)
        return;
    // A flag movie shows its frame 2 in this grid; a still picture keeps its look.
    for (QQuickItem *cell : content->childItems()) {
        if (cell->property("index").toInt() != 0 || cell->childItems().size() <= 1)
            continue;
        if (auto *m = qobject_cast<Movie *>(cell->childItems().at(1)))
            m->gotoAndStop(2);
        cell->setProperty("index", 1);
    }
}

void NewGameWin::onRowTap(int index)
{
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
    if (influenceId.isEmpty() || !GameStarter::canStart())
        return;
    Dispose();
    GameStarter::startNewGame(influenceId);
}
