/*
 * Reads an influence's posts and their holders once, in the constructor, then answers from that
 * copy while a post is being picked. choose() only changes the chosen ID; panel() turns that ID
 * into display text, and confirm() is the one step that changes heroes. Both look the hero and the
 * post up again by ID, so they work on present data, while the posts and holders stay as first
 * read.
 */
#include "OfficalChoice.h"

#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "util/NumberText.h"
#include "RowWrapper.h"
#include "StoryInfo.h"

#include <algorithm>

OfficalChoice::OfficalChoice(const QString &influenceId, const QString &heroId) : nInfluenceID(influenceId), nHeroID(heroId)
{
    if (const Influence i = GlobalConstant::getInfluence(influenceId)) {
        arrOffical = i.getInfluenceOffical();
        std::stable_sort(arrOffical.begin(), arrOffical.end(), [](const RowRecordPtr &a, const RowRecordPtr &b) {
            return RowWrapper::numberOf(a, QStringLiteral("MinCredit")) < RowWrapper::numberOf(b, QStringLiteral("MinCredit"));
        });
        const QList<Hero> heroes = i.getInfluenceHero();
        for (const RowRecordPtr &post : arrOffical) {
            const QString id = post->text(QStringLiteral("ID"));
            if (id.isEmpty())
                continue;
            // The first hero found with the post is kept and the search stops, so a second hero
            // with the same post is not recorded.
            for (const Hero &h : heroes) {
                if (h.OfficalID() == id) {
                    objOffical.insert(id, h.HeroID());
                    break;
                }
            }
        }
    }
    // The hero's present post is the first choice, so panel() has something to show before any row
    // is picked.
    if (const Hero h = GlobalConstant::getHero(heroId))
        nChosenOffical = h.OfficalID();
}

QString OfficalChoice::bonusText(const QVariant &stored)
{
    const QString text = NumberText::plain(stored);
    // A stored 5 becomes "+5", while 0 and -3 come back as they are, since a negative number
    // carries its own sign.
    return RowWrapper::leadingInteger(stored) > 0 ? QStringLiteral("+") + text : text;
}

OfficalChoice::Panel OfficalChoice::panel() const
{
    Panel p;
    if (nChosenOffical.isEmpty() || !GlobalConstant::dataStoryInfo)
        return p;
    const RowRecordPtr post = GlobalConstant::dataStoryInfo->getInfluenceOffical(nChosenOffical);
    if (!post)
        return p;
    p.title = post->text(QStringLiteral("Offical"));
    p.control = bonusText(post->value(QStringLiteral("Control")));
    p.power = bonusText(post->value(QStringLiteral("Power")));
    p.intelligence = bonusText(post->value(QStringLiteral("Intelligence")));
    if (RowWrapper::has(post, QStringLiteral("MinCredit")))
        p.credit = NumberText::plain(post->value(QStringLiteral("MinCredit")));
    // The mark tells whether the hero qualifies, also for a post without a minimum.
    const Hero h = GlobalConstant::getHero(nHeroID);
    p.status = h && h.isMatchOffical(nChosenOffical) ? 1 : 2;
    return p;
}

QString OfficalChoice::confirm() const
{
    if (nChosenOffical.isEmpty())
        return QStringLiteral("请选择官爵。");
    const Hero hero = GlobalConstant::getHero(nHeroID);
    // A missing hero passes this test on purpose of order: it is caught below with the message for
    // bad data instead of the one for unmet demands.
    if (hero && !hero.isMatchOffical(nChosenOffical))
        return QStringLiteral("官爵要求暂未满足。");
    const Influence influence = GlobalConstant::getInfluence(nInfluenceID);
    const RowRecordPtr post = GlobalConstant::dataStoryInfo ? GlobalConstant::dataStoryInfo->getInfluenceOffical(nChosenOffical)
                                                            : RowRecordPtr();
    if (!hero || !influence || !post)
        return QStringLiteral("人物数据异常。");
    // The present holder gives the post up before the hero receives it, so the two do not hold it
    // together.
    for (const Hero &h : influence.getInfluenceHero()) {
        if (h.OfficalID() == nChosenOffical) {
            h.removeHeroOffical();
            break;
        }
    }
    hero.setHeroOffical(nChosenOffical);
    return QString();
}
