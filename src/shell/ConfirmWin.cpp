/*
 * Asks a yes/no question and runs at most one of two stored actions, both with the same arguments.
 * The buttons, the backdrop and the removal from the layer all meet in m_answered: the first
 * answer sets it and later ones find it set.
 */
#include "ConfirmWin.h"

#include "GlobalConstant.h"
#include "MessageText.h"

ConfirmWin::ConfirmWin(QQuickItem *container, const QString &content, bool html, const QString &heroId,
                       MessageAction action, MessageAction cancel, const QVariant &args)
    : GameWin(container, QStringLiteral("swfs/win/confirm")), m_content(content), m_html(html),
      m_speaker(GlobalConstant::getSpeaker(heroId)), m_action(std::move(action)), m_cancel(std::move(cancel)),
      m_args(args)
{
    setObjectName(QStringLiteral("ConfirmWin"));
    nBackgroundAlpha = 0.6;
    startWindow();
}

void ConfirmWin::fillSkin()
{
    MessageText::fill(skin(), m_speaker, m_content, m_html);
    GlobalConstant::setText(part(QStringLiteral("confirm.content")), QStringLiteral("确定"));
    GlobalConstant::setText(part(QStringLiteral("cancel.content")), QStringLiteral("取消"));
}

void ConfirmWin::initButtonEvent()
{
    wireButton(QStringLiteral("confirm"), [this] { onConfirmClickHandle(); });
    wireButton(QStringLiteral("cancel"), [this] { onCancelClickHandle(); });
}

void ConfirmWin::onConfirmClickHandle()
{
    if (m_answered)
        return;
    // Set before the action runs, so a second tap or a removal caused by the action cannot answer
    // again.
    m_answered = true;
    if (m_action)
        m_action(m_args);
    Dispose();
}

void ConfirmWin::onCancelClickHandle()
{
    if (m_answered)
        return;
    m_answered = true;
    if (m_cancel)
        m_cancel(m_args);
    Dispose();
}

void ConfirmWin::onBackgroundClickHandle()
{
    if (!isSkinMissing())
        return;
    GlobalConstant::clickMusicEffect();
    onCancelClickHandle();
}

void ConfirmWin::onRemoveFromStage()
{
    // Without a skin nothing could answer it: leaving counts as "no".
    if (!m_answered && isSkinMissing()) {
        // The back key just takes the window off its layer without calling onCancelClickHandle, so
        // the cancel action has to run here.
        m_answered = true;
        if (m_cancel)
            m_cancel(m_args);
    }
    GlobalConstant::showInformationWin();
}
