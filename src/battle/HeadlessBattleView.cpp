/*
 * Answers the battle's display calls by recording them and queueing their completions, which run()
 * then works off first in, first out. Public fields choose the answers and can hold a completion
 * back; release() only queues the held ones again, so run() must follow it.
 */
#include "HeadlessBattleView.h"

void HeadlessBattleView::flyPlane(bool, const BattleUnit &, bool, int, Done onFire, Done onGone)
{
    ++planes;
    if (planeFires)
        post(std::move(onFire));
    if (planeLeaves)
        post(std::move(onGone));
    else
        heldPlane = std::move(onGone);
}

// The default holdBannerFrame of 0 matches none of the phase frames 1 to 3, so nothing is held.
void HeadlessBattleView::banner(int frame, Done done)
{
    banners.append(frame);
    if (holdBannerFrame == frame)
        heldBanner = std::move(done);
    else
        post(std::move(done));
}

void HeadlessBattleView::pick(const QString &title, const QVariantList &items, std::function<void(const QVariantMap &)> done)
{
    picks.append(title);
    if (items.isEmpty())
        return;
    // A negative pickIndex takes the last item, and one past the end is clamped to it; an empty
    // list gets no answer.
    const int k = pickIndex < 0 ? int(items.size()) - 1 : std::min(pickIndex, int(items.size()) - 1);
    const QVariantMap item = items.at(k).toMap();
    post([done, item] { done(item); });
}

void HeadlessBattleView::alert(const QString &text, Done closed)
{
    alerts.append(text);
    post(std::move(closed));
}

void HeadlessBattleView::confirm(const QString &text, Done yes, Done no)
{
    questions.append(text);
    post(answerYes ? std::move(yes) : std::move(no));
}

int HeadlessBattleView::run(int most)
{
    int n = 0;
    while (!m_queue.empty() && n < most) {
        // Taken off the queue before it runs, since a completion may post further ones.
        Done d = std::move(m_queue.front());
        m_queue.pop_front();
        if (d)
            d();
        ++n;
    }
    return n;
}

void HeadlessBattleView::release()
{
    // The exchange empties the member, so a second release() cannot queue the same completion
    // twice.
    if (heldBanner)
        post(std::exchange(heldBanner, {}));
    if (heldPlane)
        post(std::exchange(heldPlane, {}));
    releaseFires();
}

void HeadlessBattleView::releaseFires()
{
    for (Done &d : std::exchange(heldFires, {}))
        post(std::move(d));
}

void HeadlessBattleView::pickArmy(const QList<BattleUnitPtr> &items, std::function<void(int, const BattleUnitPtr &)> done)
{
    armyLists.append(items);
    if (armyKind < 0)
        return;
    if (armyKind == 0) {
        if (armyIndex < 0 || armyIndex >= items.size())
            return;
        const BattleUnitPtr u = items.at(armyIndex);
        post([done, u] { done(0, u); });
        return;
    }
    const int kind = armyKind;
    post([done, kind] { done(kind, {}); });
}
