/*
 * Shows a message that has a single outcome. The constructor starts the skin load, GameWin calls
 * fillSkin and initButtonEvent once the skin is there, and removal from the layer runs the stored
 * action.
 */
#include "AlertWin.h"

#include "GlobalConstant.h"
#include "MessageText.h"
#include "TapArea.h"

AlertWin::AlertWin(QQuickItem *container, const QString &content, bool html, const QString &heroId,
                   MessageAction action, const QVariant &args)
    : GameWin(container, QStringLiteral("swfs/win/alert")), m_content(content), m_html(html),
      m_speaker(GlobalConstant::getSpeaker(heroId)), m_action(std::move(action)), m_args(args)
{
    setObjectName(QStringLiteral("AlertWin"));
    nBackgroundAlpha = 0.6;
    startWindow();
}

void AlertWin::fillSkin()
{
    MessageText::fill(skin(), m_speaker, m_content, m_html);
}

void AlertWin::initButtonEvent()
{
    // A tap anywhere on the skin closes the alert too.
    QQuickItem *root = skin();
    // GameWin may call this again on a later layout, so an existing TapArea means the skin is
    // already wired.
    if (!root || TapArea::find(root))
        return;
    TapArea *area = TapArea::cover(root);
    connect(area, &TapArea::tapped, this, [this] {
        GlobalConstant::clickMusicEffect();
        Dispose();
    });
}

void AlertWin::onRemoveFromStage()
{
    // Emptied before the call, so the action runs at most once.
    const MessageAction action = m_action;
    m_action = {};
    if (action)
        action(m_args);
    GlobalConstant::showInformationWin();
}
