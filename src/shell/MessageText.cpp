#include "MessageText.h"

#include "DisplayTree.h"
#include "GlobalConstant.h"

#include <QQuickItem>

void MessageText::fill(QQuickItem *skinRoot, const QPair<QString, QString> &speaker,
                       const QString &content, bool html)
{
    if (!skinRoot)
        return;
    if (QQuickItem *icon = DisplayTree::part(skinRoot, QStringLiteral("icon"))) {
        const QString file = GlobalConstant::getFilePath2(speaker.first);
        icon->setProperty("source", file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file));
    }
    if (QQuickItem *name = DisplayTree::part(skinRoot, QStringLiteral("heroname")))
        name->setProperty("text", speaker.second);
    if (QQuickItem *text = DisplayTree::part(skinRoot, QStringLiteral("content"))) {
        text->setProperty("textFormat", html ? 1 /* StyledText */ : 0 /* PlainText */);
        text->setProperty("text", content);
    }
}
