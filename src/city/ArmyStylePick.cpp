/*
 * Turns the army styles of an influence into a pick list and leads a pick on to a catalogue
 * window. items() gives each style row an order number, and open() shows the list; its callback
 * feeds the picked number to catalogueFor() and opens that window with the style's ID. The order
 * number is the link between the two ends, so its values must mean the same in both functions.
 */
#include "ArmyStylePick.h"

#include "GlobalConstant.h"
#include "Influence.h"
#include "RowRecord.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"

QVariantList ArmyStylePick::items(const QString &influenceId)
{
    QVariantList items;
    const Influence owner = GlobalConstant::getInfluence(influenceId);
    if (!owner)
        return items;
    for (const RowRecordPtr &style : owner.getInfluenceArmyStyle()) {
        // Air is tested before navy, so a style with isAir 1 and isNavy 1 gets order 2. A flag
        // that does not convert to a number reads as 0, which leaves the style at land.
        const int order = style->value(QStringLiteral("isAir")).toDouble() > 0    ? 2
                          : style->value(QStringLiteral("isNavy")).toDouble() > 0 ? 1
                                                                                  : 0;
        items.append(QVariantMap{{QStringLiteral("name"), style->value(QStringLiteral("Style")).toString()},
                                 {QStringLiteral("id"), style->value(QStringLiteral("ID")).toString()},
                                 {QStringLiteral("order"), order}});
    }
    return items;
}

QString ArmyStylePick::catalogueFor(int order)
{
    switch (order) {
    case 2: return QStringLiteral("ShowAirArmyStyleWin");
    case 1: return QStringLiteral("ShowNavyArmyStyleWin");
    default: return QStringLiteral("ShowLandArmyStyleWin");
    }
}

void ArmyStylePick::open(const QString &influenceId)
{
    if (!GlobalConstant::getInfluence(influenceId))
        return;
    new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("拥有兵种"), items(influenceId),
                          [](const QVariantList &picked) {
                              // The callback captures nothing: all it needs travels inside the
                              // picked item, so it does not depend on the window that asked for
                              // the list.
                              if (picked.isEmpty())
                                  return;
                              const QVariantMap item = picked.first().toMap();
                              WindowRegistry::open(catalogueFor(item.value(QStringLiteral("order")).toInt()),
                                                   {item.value(QStringLiteral("id")).toString()});
                          });
}
