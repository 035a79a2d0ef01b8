/*
 * Fills a report window from a list of row maps and three IDs. The constructor stores them before
 * startWindow(), because fillSkin() reads them to set the flag, the supply total and the medal
 * texts, and then hands the row count to a RowList. That list calls back into fillRow(), which
 * takes the map at the given index and writes its texts.
 */
#include "ShowMedal2BattleWin.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "util/MultiLoader.h"
#include "util/NumberText.h"
#include "util/RowList.h"

const QString ShowMedal2BattleWin::URL_SWF = QStringLiteral("swfs/win/showmedal2battle");
const QString ShowMedal2BattleWin::URL_ITEM_SWF = QStringLiteral("swfs/item/showmedal2battleitem");

ShowMedal2BattleWin::ShowMedal2BattleWin(QQuickItem *container, const QVariantList &rows, const QString &influenceId,
                                         const QString &armyId, const QString &medalId)
    : GameWin(container, URL_SWF), arrArmy(rows), nInfluenceID(influenceId), nArmyID(armyId), nMedalID(medalId)
{
    setObjectName(QStringLiteral("ShowMedal2BattleWin"));
    startWindow();
}

QString ShowMedal2BattleWin::supplyTotal(const QVariantList &rows)
{
    double sum = 0;
    for (const QVariant &r : rows)
        sum += r.toMap().value(QStringLiteral("supply_money")).toDouble();
    // Cut once, after adding: rows of 10.6 and 10.6 give 21.2 and show 21, where cutting each row
    // first would give 20. A row without supply_money adds 0.
    return NumberText::amount(std::trunc(sum));
}

void ShowMedal2BattleWin::fillSkin()
{
    const Influence influence = GlobalConstant::getInfluence(nInfluenceID);
    // With no such influence the flag, the money and the medal are left as they are, while the
    // rows are still filled.
    if (influence) {
        if (QQuickItem *flag = part(QStringLiteral("flag"))) {
            MultiLoader::resetHolder(flag);
            new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("images/influenceflag/") + nInfluenceID
                                                         + QStringLiteral(".png")),
                            flag, 0, 0, 80, 80);
        }
        GlobalConstant::setText(part(QStringLiteral("supply_money")), supplyTotal(arrArmy));
        const Army army = nArmyID.isEmpty() ? Army() : GlobalConstant::getArmy(nArmyID);
        StoryInfo *story = GlobalConstant::dataStoryInfo;
        const RowRecordPtr medal = story && !nMedalID.isEmpty() ? story->getMedal(nMedalID) : RowRecordPtr();
        QQuickItem *badge = part(QStringLiteral("medal"));
        // The medal block needs the army, the medal record and the badge part together; if one is
        // missing, none of its texts is set.
        if (army && medal && badge) {
            if (const ArmyGroup g = GlobalConstant::getArmyGroup(army.GroupID()))
                GlobalConstant::setText(part(QStringLiteral("army_name")), g.Name());
            GlobalConstant::setText(part(QStringLiteral("army_name2")), army.Name());
            GlobalConstant::setText(part(QStringLiteral("army_medal")), medal->text(QStringLiteral("Name")));
            MultiLoader::resetHolder(badge);
            const QString id = nMedalID;
            // The badge may be gone by the time its file has loaded, so the callback holds it
            // weakly and carries its own copy of the ID.
            QPointer<QQuickItem> holder(badge);
            new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("swfs/medal/badge.qml")), badge, 76, 0, 256, 256, 1, 0,
                            [holder, id] {
                                if (!holder || holder->childItems().isEmpty())
                                    return;
                                QQuickItem *b = holder->childItems().first();
                                Movie *m = qobject_cast<Movie *>(b);
                                // The loaded root may itself be the Movie or only contain it. A
                                // medal ID that is no frame label leaves the clip on the frame it
                                // has.
                                if (!m)
                                    m = b->findChild<Movie *>();
                                if (m && m->frameOfLabel(id) > 0)
                                    m->gotoAndStop(id);
                            },
                            this);
        }
    }
    // Built on the first fill and kept; a later fill only rebuilds its rows.
    if (!m_rows) {
        m_rows = new RowList(part(QStringLiteral("content")), part(QStringLiteral("contentmask")), QSizeF(ROW_W, ROW_H),
                             URL_ITEM_SWF, this);
        m_rows->onFill = [this](int i, QQuickItem *row) { fillRow(i, row); };
    }
    m_rows->rebuild(int(arrArmy.size()));
}

NumberText::Column ShowMedal2BattleWin::column(const QString &key) const
{
    // Collects the whole column, not just the row being filled, since the unit is chosen from all
    // its figures; a row lacking the key counts as 0.
    QList<double> figures;
    for (const QVariant &r : arrArmy)
        figures.append(r.toMap().value(key).toDouble());
    return NumberText::Column(figures);
}

void ShowMedal2BattleWin::fillRow(int i, QQuickItem *row)
{
    if (i < 0 || i >= arrArmy.size())
        return;
    const QVariantMap r = arrArmy.at(i).toMap();
    auto set = [&](const char *name, const char *key, bool number) {
        // A key missing from the map leaves the text already in the row, whereas a present 0 is
        // written.
        if (!r.contains(QString::fromLatin1(key)))
            return;
        const QVariant v = r.value(QString::fromLatin1(key));
        GlobalConstant::setText(DisplayTree::part(row, QString::fromLatin1(name)),
                                number ? column(QString::fromLatin1(key)).text(v.toDouble()) : v.toString());
    };
    set("group_name", "group_name", false);
    set("army_name", "army_name", false);
    set("kill", "kill", true);
    set("experience", "exp", true);
    // Frame 1 stands for a value above 0 and frame 2 for 0 or less; without the key the clip is
    // not moved.
    if (r.contains(QStringLiteral("full")))
        if (auto *status = qobject_cast<Movie *>(DisplayTree::part(row, QStringLiteral("status"))))
            status->gotoAndStop(r.value(QStringLiteral("full")).toInt() > 0 ? 1 : 2);
}

void ShowMedal2BattleWin::onRemoveFromStage()
{
    if (m_rows)
        m_rows->clear();
}
