#pragma once

#include <QPair>
#include <QString>

class QQuickItem;

// Fills the parts shared by the two message windows: the portrait, the speaker's name and
// the message centred in the box the skin gives it.
class MessageText
{
public:
    static void fill(QQuickItem *skinRoot, const QPair<QString, QString> &speaker,
                     const QString &content, bool html);
};
