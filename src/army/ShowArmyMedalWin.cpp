/*
 * Fills a card from one medal's stored record and loads its badge. The constructor keeps the id
 * and starts the window; fillSkin then looks the record up, writes the texts and picks the badge
 * frame once its artwork has loaded.
 */
#include "ShowArmyMedalWin.h"

#include "ArmyPanel.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "RowWrapper.h"
#include "StoryInfo.h"
#include "util/MultiLoader.h"

#include <QPointer>

ShowArmyMedalWin::ShowArmyMedalWin(QQuickItem *container, const QString &medalId)
    : GameWin(container, QStringLiteral("swfs/win/showarmymedal")), nMedalID(medalId)
{
    setObjectName(QStringLiteral("ShowArmyMedalWin"));
    startWindow();
}

void ShowArmyMedalWin::fillSkin()
{
    QQuickItem *s = skin();
    // Done before the lookup, so it applies even when the id has no record and the card stays
    // unfilled.
    ArmyPanel::blockTaps(s);
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    const RowRecordPtr medal = story ? story->getMedal(nMedalID) : RowRecordPtr();
    if (!medal)
        return;
    QQuickItem *level = ArmyPanel::find(s, QStringLiteral("level"));
    if (RowWrapper::has(medal, QStringLiteral("Level"))) {
        DisplayTree::setAlpha(level, 1);
        if (auto *m = qobject_cast<Movie *>(level))
            m->gotoAndStop(int(RowWrapper::leadingInteger(medal, QStringLiteral("Level"))));
    } else {
        DisplayTree::setAlpha(level, 0);
    }
    const struct { const char *part; const char *column; } texts[] = {
        {"medal_name", "Name"}, {"description", "Description"}, {"attack", "Attack"}, {"defense", "Defense"},
        {"blood", "Blood"}, {"attack_range", "AttackRange"}, {"attack_speed", "AttackSpeed"}};
    // A missing or null column writes an empty text over whatever the skin held; doubles go
    // through plain() instead of QVariant's own conversion.
    for (const auto &t : texts) {
        const QVariant v = medal->value(QString::fromLatin1(t.column));
        QString text;
        if (v.typeId() == QMetaType::Double)
            text = ArmyPanel::plain(v.toDouble());
        else if (!v.isNull())
            text = v.toString();
        ArmyPanel::setText(s, QString::fromLatin1(t.part), text);
    }
    QQuickItem *icon = ArmyPanel::find(s, QStringLiteral("icon"));
    if (!icon)
        return;
    MultiLoader::resetHolder(icon);
    const QString id = nMedalID;
    QPointer<QQuickItem> holder(icon);
    // The callback holds a guarded pointer and its own copy of the id, as the icon may be gone
    // when loading ends.
    new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("swfs/medal/badge.qml")), icon, 72, 0, 240, 240, 1, 0,
                    [holder, id] {
        if (!holder || holder->childItems().isEmpty())
            return;
        auto *movie = qobject_cast<Movie *>(holder->childItems().last());
        // The id itself is the frame label; without such a label the movie stays where it is.
        if (movie && GlobalConstant::isFrameLabel(movie, id))
            movie->gotoAndStop(id);
    }, this);
}
