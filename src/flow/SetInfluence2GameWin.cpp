/*
 * Presents one influence for confirmation before a new game starts. fillSkin() takes ready-made
 * figures for the ID, puts them into the skin's named parts and requests the scenario's map, which
 * is dressed for this influence when it arrives. The confirm button passes the ID to the stored
 * callback and closes the window; cancel only closes it.
 */
#include "SetInfluence2GameWin.h"

#include "GlobalConstant.h"
#include "Hero.h"
#include "InfluencePreview.h"
#include "StoryInfo.h"
#include "util/ThumbMapMovie.h"
#include "util/MultiLoader.h"

#include <QPointer>

SetInfluence2GameWin::SetInfluence2GameWin(QQuickItem *container, const QString &influenceId, Callback onConfirm)
    : GameWin(container, QStringLiteral("swfs/win/setinfluence2game")), nInfluenceID(influenceId),
      nFunction(std::move(onConfirm))
{
    setObjectName(QStringLiteral("SetInfluence2GameWin"));
    nBackgroundAlpha = 0.8;
    startWindow();
}

QQuickItem *SetInfluence2GameWin::thumbMap() const
{
    return ThumbMapMovie::rootOf(part(QStringLiteral("content")));
}

void SetInfluence2GameWin::fillSkin()
{
    const InfluencePreview::Figures f = InfluencePreview::figures(nInfluenceID);
    // An ID without an influence leaves the skin's texts as they are and loads neither portrait
    // nor map.
    if (!f.exists)
        return;
    auto put = [this](const char *name, const QString &text) {
        GlobalConstant::setText(part(QLatin1String(name)), text);
    };
    put("influence_name", f.name);
    // Without a leader the portrait and the hero name are left untouched, while the other figures
    // are still filled in.
    if (!f.leaderId.isEmpty()) {
        if (QQuickItem *icon = part(QStringLiteral("icon"))) {
            MultiLoader::resetHolder(icon);
            GlobalConstant::getHero(f.leaderId).loadThumbIcon(icon, 0, 0, 230, 276);
        }
        put("hero_name", f.leaderName);
    }
    put("city", f.city);
    put("hero", f.hero);
    put("money", f.money);
    put("people", f.people);
    put("technology", f.technology);
    put("armystyle", f.armystyle);
    put("intro", f.intro);
    QQuickItem *content = part(QStringLiteral("content"));
    if (!content || !GlobalConstant::dataStoryInfo)
        return;
    content->setClip(true);
    // With clipping on, the content's size is the visible frame, so it takes the mask's size to
    // keep the map from drawing beyond it. If the mask is missing, the content keeps its own size.
    if (QQuickItem *mask = part(QStringLiteral("contentmask")))
        content->setSize(QSizeF(mask->width(), mask->height()));
    // Captured by value, so dressing the map does not read a member of a window that may have
    // closed while the map was loading.
    const QString id = nInfluenceID;
    ThumbMapMovie::load(content, GlobalConstant::dataStoryInfo->nCityThumbMap,
                        [id](QQuickItem *root) { InfluencePreview::dressThumbMap(root, id); }, this);
}

void SetInfluence2GameWin::initButtonEvent()
{
    wireButton(QStringLiteral("confirm"), [this] { onConfirmClickHandle(); });
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
}

void SetInfluence2GameWin::onConfirmClickHandle()
{
    if (m_confirmed)
        return;
    // Set before the callback runs, so a second press, even one during the callback, cannot hand
    // the ID over twice.
    m_confirmed = true;
    // The callback may destroy this window, for example by starting the game, so Dispose() is
    // called only if it still exists.
    QPointer<SetInfluence2GameWin> self(this);
    if (nFunction)
        nFunction(nInfluenceID);
    if (self)
        Dispose();
}
