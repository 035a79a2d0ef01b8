/*
 * Keeps a list of army IDs on screen and runs the actions of its rows. A subclass's gather() fills
 * arrOriginal, getArmy() filters and sorts it into arrArmy, and refreshArmy() builds one row for
 * each entry, so a row index is always an index into arrArmy. Armies are looked up by ID whenever
 * they are needed, as they can change or vanish while a window is open. Refill actions redraw one
 * row, while a dismissal or a copy goes through regather(), which runs all three steps in that
 * order.
 */
#include "ArmyRosterWin.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "CityFigures.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "util/EasingAction.h"
#include "util/RowList.h"
#include "win/SelectItem2MapWin.h"

#include <algorithm>
#include <cmath>

const QString ArmyRosterWin::URL_ITEM = QStringLiteral("swfs/item/cityarmyitem");

ArmyRosterWin::ArmyRosterWin(QQuickItem *container, const QString &swfPath) : GameWin(container, swfPath) {}

QVariantMap ArmyRosterWin::groupItem(const QString &groupId, int order)
{
    const ArmyGroup group = GlobalConstant::getArmyGroup(groupId);
    if (!group)
        return {};
    return {{QStringLiteral("id"), groupId}, {QStringLiteral("name"), group.Name()}, {QStringLiteral("order"), order}};
}

QVariantMap ArmyRosterWin::allItem()
{
    // The empty ID is what getArmy() takes as no filter, so picking this item shows all gathered
    // armies.
    return {{QStringLiteral("id"), QString()}, {QStringLiteral("name"), QStringLiteral("全部")}, {QStringLiteral("order"), 999}};
}

int ArmyRosterWin::lostPercent(const Army &army)
{
    const double full = army.getMaxArmyCount();
    // Adding 0.5 before floor() rounds halves up: 7 soldiers of 8 give 12.5 + 0.5, so 13 percent.
    // A maximum of 0 is divided as 1, which avoids a division by zero.
    return int(std::floor((full - army.ArmyCount()) / std::max(1.0, full) * 100 + 0.5));
}

void ArmyRosterWin::sortArmies(QStringList &armyIds)
{
    struct Key
    {
        int mode;
        QString name, id;
    };
    // Mode and name are read once for each army, so the comparison needs no lookups. Armies equal
    // in both keep the order they came in.
    QList<Key> keys;
    for (const QString &id : armyIds) {
        const Army a = GlobalConstant::getArmy(id);
        keys.append({a.ArmyMode(), a.Name(), id});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.mode != b.mode)
            return a.mode < b.mode;
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    armyIds.clear();
    for (const Key &k : keys)
        armyIds.append(k.id);
}

void ArmyRosterWin::getArmy()
{
    arrArmy.clear();
    for (const QString &id : std::as_const(arrOriginal)) {
        if (nGroupID.isEmpty() || GlobalConstant::getArmy(id).GroupID() == nGroupID)
            arrArmy.append(id);
    }
    sortArmies(arrArmy);
}

void ArmyRosterWin::chooseGroup(const QString &groupId)
{
    // Only the filter changes here; the armies gathered before are used again.
    nGroupID = groupId;
    getArmy();
    refreshArmy();
}

void ArmyRosterWin::regather()
{
    // The chosen group is kept, so the filter still holds after the armies are gathered anew.
    gather();
    getArmy();
    refreshArmy();
}

void ArmyRosterWin::fillSkin()
{
    // The row list and its handlers are made once; a later fill only renews the rows.
    if (!m_rows) {
        m_rows = new RowList(part(QStringLiteral("content")), part(QStringLiteral("contentmask")),
                             QSizeF(ROW_WIDTH, ROW_HEIGHT), URL_ITEM, this);
        m_rows->onFill = [this](int i, QQuickItem *row) { fillRow(i, row); };
        // Each name is a part of the row skin. The handlers receive the row index and look the
        // army up at the time of the tap.
        m_rows->onTapParts({{QStringLiteral("details"), [this](int i) { onDetails(i); }},
                            {QStringLiteral("supply"), [this](int i) { onSupply(i); }},
                            {QStringLiteral("select_supply"), [this](int i) { onSelectSupply(i); }},
                            {QStringLiteral("dismiss"), [this](int i) { onDismiss(i); }},
                            {QStringLiteral("army_copy"), [this](int i) { onCopy(i); }}});
    }
    // Works on arrOriginal as it stands, so a roster must have gathered its armies before the skin
    // is filled.
    getArmy();
    refreshArmy();
}

void ArmyRosterWin::refreshArmy()
{
    if (!m_rows || !skin())
        return;
    EasingAction *scroll = m_rows->scroller();
    QQuickItem *mask = m_rows->mask();
    // How far the list is scrolled down: with the mask at 100 and the content at -143 the offset
    // is 243, just one row.
    const double offset = scroll && mask ? mask->y() - scroll->contentY() : 0;
    m_rows->rebuild(int(arrArmy.size()));
    // Read again, so nothing below relies on the pointer from before the rebuild.
    scroll = m_rows->scroller();
    if (scroll && mask) {
        // The furthest useful scroll. Five rows are 1215 high, so a mask of 700 allows 515; a list
        // that fits allows 0. Clamping to it keeps a list that became shorter from standing past
        // its end.
        const double range = std::max(0.0, ROW_HEIGHT * arrArmy.size() - mask->height());
        scroll->setContentY(mask->y() - std::clamp(offset, 0.0, range));
        scroll->refreshScrollBar();
    }
}

void ArmyRosterWin::fillRow(int index, QQuickItem *row)
{
    if (index < 0 || index >= arrArmy.size())
        return;
    const Army army = GlobalConstant::getArmy(arrArmy.at(index));
    if (!army)
        return;
    if (const ArmyGroup group = army.nArmyGroup()) {
        // Modes 0 to 2 are frames 1 to 3, since frames count from 1. A mode outside that range
        // shows the nearest frame.
        if (auto *mode = qobject_cast<Movie *>(DisplayTree::part(row, QStringLiteral("army_mode"))))
            mode->gotoAndStop(std::clamp(army.ArmyMode(), 0, 2) + 1);
        GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("group_name")), group.Name());
    }
    GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("army_name")), army.Name());
    GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("medel")), Army::medalStars(army.getArmyMedal().size(), MEDAL_STARS));
    // The loss and refill parts are set apart from the rest, so that a refill can renew them
    // without a rebuild.
    refreshRowLost(index);
}

void ArmyRosterWin::refreshRowLost(int index)
{
    QQuickItem *row = m_rows ? m_rows->rowSkin(index) : nullptr;
    // value() gives an empty ID for an index outside the list, where at() must not be called. The
    // row actions read arrArmy the same way.
    const Army army = GlobalConstant::getArmy(arrArmy.value(index));
    if (!row || !army)
        return;
    GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("lost")), QString::number(lostPercent(army)) + QLatin1Char('%'));
    // Entry 2 of the extra content is the refill switch: above 0 means automatic. onSelectSupply()
    // writes it.
    const bool autoSupply = army.getExtraContent(2).toDouble() > 0;
    if (auto *bg = qobject_cast<Movie *>(DisplayTree::part(row, QStringLiteral("lost_bg"))))
        bg->gotoAndStop(autoSupply ? 1 : 2);
    // The switch names the refill the army has now.
    GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("select_supply.txtContent")),
                            autoSupply ? QStringLiteral("自动补给") : QStringLiteral("手动补给"));
}

void ArmyRosterWin::openGroupFilter()
{
    // The choice may come after this roster is gone, so the callback holds a QPointer and not a
    // bare this. An empty selection leaves the filter alone.
    QPointer<ArmyRosterWin> self(this);
    new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择军团"), arrArmyGroup,
                          [self](const QVariantList &picked) {
                              if (self && !picked.isEmpty())
                                  self->chooseGroup(picked.first().toMap().value(QStringLiteral("id")).toString());
                          });
}

void ArmyRosterWin::onDetails(int index)
{
    const Army army = GlobalConstant::getArmy(arrArmy.value(index));
    if (!army || !army.nArmyGroup())
        return;
    // The order follows the army mode: 0 land, 1 navy, 2 air. Another mode opens nothing.
    static const QString windows[] = {QStringLiteral("ShowLandArmyWin"), QStringLiteral("ShowNavyArmyWin"),
                                      QStringLiteral("ShowAirArmyWin")};
    const int mode = army.ArmyMode();
    if (mode < 0 || mode > 2)
        return;
    // Handed to the details window as its callback. It redraws the rows without gathering, and
    // does nothing once the roster is gone.
    QPointer<ArmyRosterWin> self(this);
    const std::function<void()> refresh = [self] {
        if (self)
            self->refreshArmy();
    };
    WindowRegistry::open(windows[mode], {army.ArmyID(), QVariant::fromValue(refresh)});
}

void ArmyRosterWin::onSupply(int index)
{
    const Army army = GlobalConstant::getArmy(arrArmy.value(index));
    if (!army)
        return;
    if (!army.hasStyleRows()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("数据异常。"));
        return;
    }
    // Read before the refill changes the count. When nothing was added, it tells an army short of
    // soldiers from a full one.
    const bool short_ = army.ArmyCount() < army.getMaxArmyCount();
    const double added = army.setSupply().value(QStringLiteral("count")).toDouble();
    if (added > 0) {
        GlobalConstant::addInformationWin(1, army.FullName() + QStringLiteral("已补充兵员【") + CityFigures::plain(added)
                                                 + QStringLiteral("】人"));
        // The order of the list does not depend on strength, so redrawing this row's figures is
        // enough; the money display is renewed because the refill was paid for.
        refreshRowLost(index);
        if (GlobalConstant::myMainGame)
            GlobalConstant::myMainGame->refreshInfluenceMoney();
    } else if (short_) {
        // Below full strength, but the treasury cannot pay for a single soldier.
        GlobalConstant::addInformationWin(1, army.FullName() + QStringLiteral("金钱不足，无法补充兵员。"));
    } else {
        GlobalConstant::addInformationWin(1, army.FullName() + QStringLiteral("部队满员，不需要补给。"));
    }
}

void ArmyRosterWin::onSelectSupply(int index)
{
    const Army army = GlobalConstant::getArmy(arrArmy.value(index));
    if (!army)
        return;
    // Holds the state before the switch, so the message below names the opposite one.
    const bool on = army.getExtraContent(2).toDouble() > 0;
    army.addExtraContent(2, on ? 0 : 1);
    refreshRowLost(index);
    GlobalConstant::addInformationWin(1, army.FullName() + (on ? QStringLiteral("已设置为【手动补给】。")
                                                                : QStringLiteral("已设置为【自动补给】。")));
}

void ArmyRosterWin::onDismiss(int index)
{
    const QString id = arrArmy.value(index);
    const Army army = GlobalConstant::getArmy(id);
    if (!army)
        return;
    // The answer comes later, so the callback keeps the ID and looks the army up again; if it no
    // longer exists, nothing happens.
    QPointer<ArmyRosterWin> self(this);
    GlobalConstant::addInformationWin(2, army.FullName() + QStringLiteral("将被解散，是否执行？"), false, QString(), [self, id] {
        const Army a = GlobalConstant::getArmy(id);
        if (!a)
            return;
        // Refund, name and owner are read while the army still exists, because they are needed
        // after it has been dismissed.
        const double refund = a.getArmyMoney();
        const QString name = a.FullName();
        const Influence owner = a.nArmyGroup().nInfluence();
        // The army goes first: the refund and the message follow only when it went.
        if (a.setArmyDismiss()) {
            if (owner) {
                // setMoney() is given the change and not the new total: the refund here, and the
                // negative cost in onCopy().
                owner.setMoney(refund);
                if (GlobalConstant::myMainGame)
                    GlobalConstant::myMainGame->refreshInfluenceMoney();
            }
            GlobalConstant::addInformationWin(1, name + QStringLiteral("已被解散，返回金钱") + CityFigures::plain(refund));
        }
        // Runs after a failed dismissal too, so the list shows the armies as they are.
        if (self)
            self->regather();
    });
}

void ArmyRosterWin::onCopy(int index)
{
    const QString id = arrArmy.value(index);
    const Army army = GlobalConstant::getArmy(id);
    if (!army)
        return;
    // Checked before asking and once more on the answer, since the army may have marched off or
    // its group filled up in between.
    if (!copyAllowed(army))
        return;
    QPointer<ArmyRosterWin> self(this);
    GlobalConstant::addInformationWin(2, QStringLiteral("是否复制【") + army.FullName() + QStringLiteral("】？"), false, QString(), [self, id] {
        const Army source = GlobalConstant::getArmy(id);
        const Influence owner = source ? source.nArmyGroup().nInfluence() : Influence();
        if (!owner || !copyAllowed(source))
            return;
        const int mode = source.ArmyMode();
        // Each mode has its own counter in the influence's extra content: 5 for land, 6 for navy,
        // 7 for air. With another mode the copy is number 1 and no counter is written.
        const int counterIndex = mode == 0 ? 5 : mode == 1 ? 6 : mode == 2 ? 7 : -1;
        // A counter of 3 makes this copy number 4, which becomes part of its name. The 4 is stored
        // only after the army was added.
        const int n = counterIndex > 0 ? int(owner.getExtraContent(counterIndex).toDouble()) + 1 : 1;
        Army copy = source.getCloneArmy();
        copy.setName(QStringLiteral("第") + QString::number(n) + copy.getArmyStyleName() + copy.getArmyType());
        // The copy starts at full strength and without experience, whatever the state of its
        // source.
        copy.setArmyCount(copy.getMaxArmyCount());
        copy.setExperience(0);
        const StoryInfo *story = GlobalConstant::dataStoryInfo;
        // Automatic refill is switched on for the copy, whatever its source uses. The round is
        // never below 0, and without story data it is worked out from year 0 and month 0.
        QVariantMap extra{{QStringLiteral("auto_supply"), 1},
                          {QStringLiteral("add_round"),
                           std::max(0, Army::getMonths2(story ? story->nGameYear : 0, story ? story->nGameMonth : 0))}};
        // Entries 9, 10 and 11 go over under the names at keys[0], keys[1] and keys[2]. One the
        // source does not have is left out instead of being stored empty.
        for (int i : {9, 10, 11}) {
            static const char *keys[] = {"army_style", "army_special", "army_strength"};
            const QVariant v = source.getExtraContent(i);
            if (v.isValid())
                extra.insert(QString::fromLatin1(keys[i - 9]), v);
        }
        copy.setExtraContent(extra);
        // Asked only after strength, experience and extra content are set, so the price is that of
        // the copy as it will be added.
        const double cost = copy.getArmyMoney();
        // Money equal to the cost is enough. Stopping here leaves the influence unchanged, as the
        // copy has not been added yet.
        if (owner.Money() < cost) {
            GlobalConstant::addInformationWin(1, QStringLiteral("组建预算不足。"));
            return;
        }
        // Payment and counter follow only once the army is added, so a failure costs nothing and
        // uses up no number.
        if (!copy.addArmy()) {
            GlobalConstant::addInformationWin(1, QStringLiteral("数据异常。"));
            return;
        }
        owner.setMoney(-cost);
        if (counterIndex > 0)
            owner.addExtraContent(counterIndex, n);
        if (GlobalConstant::myMainGame)
            GlobalConstant::myMainGame->refreshInfluenceMoney();
        GlobalConstant::addInformationWin(1, QStringLiteral("【") + copy.FullName() + QStringLiteral("】已经组建完成。"));
        if (self)
            self->regather();
    });
}

bool ArmyRosterWin::copyAllowed(const Army &army)
{
    if (!army.hasStyleRows()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("数据异常。"));
        return false;
    }
    // An army without a position counts as marching, even if it is not marked as out.
    if (army.isOut() > 0 || army.Position().isEmpty()) {
        GlobalConstant::addInformationWin(1, army.FullName() + QStringLiteral("正在行军途中，不能复制。"));
        return false;
    }
    const ArmyGroup group = army.nArmyGroup();
    const Hero leader = army.Leader();
    // The leader's limit for this mode is compared with all armies in the group: a limit of 5
    // allows a copy with 4 armies and refuses it with 5. A missing group or leader gets the same
    // message.
    if (!group || !leader || leader.getMaxArmy(army.ArmyMode()) <= group.getArmy2Group().size()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("所属军团已满员，不能增加军队。"));
        return false;
    }
    return true;
}

void ArmyRosterWin::onRemoveFromStage()
{
    // The row list does not exist if the window is removed before its skin was filled.
    if (m_rows)
        m_rows->clear();
}
