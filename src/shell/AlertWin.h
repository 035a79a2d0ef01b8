#pragma once

#include "GameWin.h"
#include "MessageAction.h"

#include <QVariant>

// Kind-1 message: the speaker's portrait and name beside the text; a tap anywhere closes it.
// When it leaves the display its close action runs, then the next queued message shows.
class AlertWin : public GameWin
{
    Q_OBJECT
public:
    AlertWin(QQuickItem *container, const QString &content, bool html = false, const QString &heroId = QString(),
             MessageAction action = {}, const QVariant &args = QVariant());

    QString content() const { return m_content; }
    QString speakerName() const { return m_speaker.second; }

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    QString m_content;
    bool m_html;
    QPair<QString, QString> m_speaker;
    MessageAction m_action;
    QVariant m_args;
};
