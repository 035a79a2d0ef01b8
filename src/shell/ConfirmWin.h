#pragma once

#include "GameWin.h"
#include "MessageAction.h"

#include <QVariant>

// Kind-2 message: answered only by its confirm or cancel button; a tap on its backdrop and
// the back key leave it open.
class ConfirmWin : public GameWin
{
    Q_OBJECT
public:
    ConfirmWin(QQuickItem *container, const QString &content, bool html = false, const QString &heroId = QString(),
               MessageAction action = {}, MessageAction cancel = {}, const QVariant &args = QVariant());

    BackRule backRule() const override { return BackRule::Keep; }
    QString content() const { return m_content; }
    QString speakerName() const { return m_speaker.second; }

    void onConfirmClickHandle();
    void onCancelClickHandle();

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;
    void onBackgroundClickHandle() override {}

private:
    QString m_content;
    bool m_html;
    QPair<QString, QString> m_speaker;
    MessageAction m_action;
    MessageAction m_cancel;
    QVariant m_args;
    bool m_answered = false;
};
