/*
 * Shows the posts of an OfficalChoice as a tappable list and carries out the appointment on
 * confirmation. A tapped row changes only the choice and the panel; nothing is written to a hero
 * until onConfirmClickHandle() calls confirm(). A refusal leaves the window open with a message,
 * while success runs the callback and then closes it. Row skins load through MultiLoader, so their
 * texts are set in its callback.
 */
#include "SetHeroOfficalWin.h"

#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "RowTapList.h"
#include "util/MultiLoader.h"

#include <QColor>

SetHeroOfficalWin::SetHeroOfficalWin(QQuickItem *container, const QString &influenceId, const QString &heroId,
                                     Callback callback)
    : GameWin(container, QStringLiteral("swfs/win/setherooffical")), m_choice(influenceId, heroId),
      nFunction(std::move(callback))
{
    setObjectName(QStringLiteral("SetHeroOfficalWin"));
    m_list = new RowTapList(this);
    // The row index is also the index in posts(), since fillSkin() builds one row for each post in
    // that order.
    m_list->onChosen = [this](int i) {
        if (i < 0 || i >= m_choice.posts().size())
            return;
        m_choice.choose(m_choice.posts().at(i)->text(QStringLiteral("ID")));
        refreshPanel();
    };
    // Comes last because fillSkin() uses m_list, which must exist by then.
    startWindow();
}

QQuickItem *SetHeroOfficalWin::row(int index) const
{
    return m_list->row(index);
}

void SetHeroOfficalWin::refreshPanel()
{
    const OfficalChoice::Panel p = m_choice.panel();
    GlobalConstant::setText(part(QStringLiteral("title")), p.title);
    GlobalConstant::setText(part(QStringLiteral("control")), p.control);
    GlobalConstant::setText(part(QStringLiteral("power")), p.power);
    GlobalConstant::setText(part(QStringLiteral("intelligence")), p.intelligence);
    GlobalConstant::setText(part(QStringLiteral("credit")), p.credit);
    // The frame number is the status itself: 1 when the hero qualifies, 2 otherwise, also while no
    // post is chosen.
    if (auto *status = qobject_cast<Movie *>(part(QStringLiteral("status"))))
        status->gotoAndStop(p.status);
}

void SetHeroOfficalWin::fillSkin()
{
    refreshPanel();
    const QString skinFile = GlobalConstant::getFilePath2(QStringLiteral("swfs/item/setheroofficalitem.qml"));
    m_list->rebuild(part(QStringLiteral("content")), part(QStringLiteral("contentmask")), int(m_choice.posts().size()),
                    QSizeF(ROW_WIDTH, ROW_HEIGHT), 2, [this, skinFile](QQuickItem *holder, int i) {
                        // Title and held state are copied into the loader's callback, so it needs
                        // neither the post nor the index later.
                        const RowRecordPtr post = m_choice.posts().at(i);
                        const QString title = post->text(QStringLiteral("Offical"));
                        const bool held = m_choice.isHeld(post->text(QStringLiteral("ID")));
                        auto *slot = new QQuickItem(holder);
                        slot->setObjectName(QStringLiteral("item"));
                        // The slot may be removed by a rebuild or by closing before its skin is
                        // loaded; the guard is then null and the callback does nothing.
                        QPointer<QQuickItem> guard(slot);
                        new MultiLoader(skinFile, slot, 0, 0, ROW_WIDTH, ROW_HEIGHT, 1, 0, [guard, title, held] {
                            if (!guard || guard->childItems().isEmpty())
                                return;
                            QQuickItem *text = DisplayTree::find(guard->childItems().first(), QStringLiteral("content"));
                            GlobalConstant::setText(text, title);
                            if (text && held)
                                text->setProperty("color", QColor::fromRgb(HELD_COLOUR));
                        }, this);
                    });
}

void SetHeroOfficalWin::initButtonEvent()
{
    wireButton(QStringLiteral("confirm"), [this] { onConfirmClickHandle(); });
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
}

void SetHeroOfficalWin::onConfirmClickHandle()
{
    // Once an appointment has succeeded, further clicks do nothing. The flag is set only after
    // success, so a refused choice can be changed and confirmed again.
    if (m_done)
        return;
    const QString message = m_choice.confirm();
    if (!message.isEmpty()) {
        GlobalConstant::addInformationWin(1, message);
        return;
    }
    m_done = true;
    // The callback may delete this window, so it is closed only if it still exists.
    QPointer<SetHeroOfficalWin> self(this);
    if (nFunction)
        nFunction();
    if (self)
        Dispose();
}

void SetHeroOfficalWin::onRemoveFromStage()
{
    // Takes the list's event filter off the window, so taps no longer reach a closed roster of
    // posts.
    m_list->dispose();
}
