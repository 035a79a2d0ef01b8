/*
 * Looks up parts by name in a window's skin and writes rows into the running game's tables. A
 * missing window, part or table leads to an empty result or no change, not a crash.
 */
#include "CatalogSteps.h"

#include "DisplayTree.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "RowRecord.h"
#include "StoryInfo.h"
#include "StoryTable.h"

QString CatalogSteps::textOf(QQuickItem *win, const QString &part)
{
    auto *w = qobject_cast<GameWin *>(win);
    QQuickItem *p = w && w->skin() ? DisplayTree::find(w->skin(), part) : nullptr;
    return p ? p->property("text").toString() : QString();
}

int CatalogSteps::frameOf(QQuickItem *win, const QString &part)
{
    auto *w = qobject_cast<GameWin *>(win);
    auto *m = w && w->skin() ? qobject_cast<Movie *>(DisplayTree::find(w->skin(), part)) : nullptr;
    return m ? m->currentFrame() : 0;
}

void CatalogSteps::addRow(const QString &table, const QVariantMap &values)
{
    StoryTable *t = GlobalConstant::dataStoryInfo ? GlobalConstant::dataStoryInfo->table(table) : nullptr;
    if (!t)
        return;
    // Both lists fill in one pass, so keys and values pair up by position; the map yields them
    // sorted by key, not in the caller's order.
    QStringList keys;
    QVariantList vals;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        keys << it.key();
        vals << it.value();
    }
    const RowRecordPtr row = RowRecord::create(keys, vals);
    if (t->isKeyed())
        t->put(row->text(t->keyColumn()), row);
    else
        t->add(row);
}
