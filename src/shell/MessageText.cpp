/*
 * Fills a message skin and centres its text by measuring it after the content is set. The original
 * box is stored on the text item itself, so repeated calls start from the same geometry.
 */
#include "MessageText.h"

#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "TextFields.h"

#include <QQuickItem>
#include <QRectF>

void MessageText::fill(QQuickItem *skinRoot, const QPair<QString, QString> &speaker,
                       const QString &content, bool html)
{
    if (!skinRoot)
        return;
    if (QQuickItem *icon = DisplayTree::part(skinRoot, QStringLiteral("icon"))) {
        const QString file = GlobalConstant::getFilePath2(speaker.first);
        icon->setProperty("source", file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file));
    }
    GlobalConstant::setText(DisplayTree::part(skinRoot, QStringLiteral("heroname")), speaker.second);
    QQuickItem *text = DisplayTree::part(skinRoot, QStringLiteral("content"));
    if (!text)
        return;
    // The box the skin gives the message, kept from the first pass so that every later
    // pass (a resize) centres the text in the same box.
    QRectF box = text->property("klMessageBox").toRectF();
    if (box.isEmpty()) {
        box = QRectF(text->x(), text->y(), text->width(), text->height());
        text->setProperty("klMessageBox", box);
    }
    // The full box is restored before measuring, because an earlier pass may have narrowed the
    // item.
    text->setPosition(box.topLeft());
    text->setSize(box.size());
    GlobalConstant::setText(text, content, html);
    const double textH = TextFields::textHeight(text);
    const double textW = std::min(TextFields::textWidth(text), box.width());
    // In a box at y 100 with height 200, text 50 high moves to y 175 and gets height 60. Taller
    // text keeps the box's top and height.
    if (textH < box.height()) {
        text->setY(box.y() + (box.height() - textH) / 2);
        text->setHeight(1.2 * textH);
    }
    text->setX(box.x() + (box.width() - textW) / 2);
    text->setWidth(textW + 10);
}
