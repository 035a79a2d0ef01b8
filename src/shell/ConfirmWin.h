#pragma once

#include "GameWin.h"
#include "MessageAction.h"

#include <QVariant>

// Kind-2 message: answered only by its confirm or cancel button; a tap on its backdrop and
// the back key leave it open. A confirmation whose skin could not be loaded has no buttons:
// then a tap on its backdrop or the back key answers it "no", so it never freezes the game.
class ConfirmWin : public GameWin
{
    Q_OBJECT
public:
    ConfirmWin(QQuickItem *container, const QString &content, bool html = false, const QString &heroId = QString(),
               MessageAction action = {}, MessageAction cancel = {}, const QVariant &args = QVariant());

    BackRule backRule() const override { return isSkinMissing() ? BackRule::Close : BackRule::Keep; }
    QString content() const { return m_content; }
    QString speakerName() const { return m_speaker.second; }

    void onConfirmClickHandle();
    void onCancelClickHandle();

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;
    void onBackgroundClickHandle() override;

private:
    QString m_content;
    bool m_html;
    QPair<QString, QString> m_speaker;
    MessageAction m_action;
    MessageAction m_cancel;
    QVariant m_args;
    bool m_answered = false;
};
