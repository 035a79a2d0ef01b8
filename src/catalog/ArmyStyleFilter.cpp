/*
 * Selects rows of the story's army style table for display. list() drops excluded types, then
 * other kinds, then IDs in the owned set, and sorts what remains; ownedBy() builds such a set from
 * an influence. The class keeps no state, so list() reads the table anew on each call.
 */
#include "ArmyStyleFilter.h"

#include "GlobalConstant.h"
#include "Influence.h"
#include "RowWrapper.h"
#include "StoryInfo.h"

#include <algorithm>

QString ArmyStyleFilter::kindFlag(Kind kind)
{
    switch (kind) {
    case Kind::Land: return QStringLiteral("isLand");
    case Kind::Navy: return QStringLiteral("isNavy");
    case Kind::Air: return QStringLiteral("isAir");
    }
    return QString();
}

bool ArmyStyleFilter::isExcludedType(const QString &type)
{
    if (type == QLatin1String("S30"))
        return true;
    if (!type.startsWith(QLatin1Char('S')))
        return false;
    bool ok = false;
    const int n = type.mid(1).toInt(&ok);
    // The number must also print back to the same text, so S16 is excluded but S016, which parses
    // to 16 as well, is not.
    return ok && n >= 16 && n <= 23 && type.mid(1) == QString::number(n);
}

bool ArmyStyleFilter::isOfKind(const RowRecordPtr &row, Kind kind)
{
    // A null row or an absent flag column counts as not of the kind, so the number is read only
    // from a column that exists.
    return row && RowWrapper::has(row, kindFlag(kind)) && RowWrapper::numberOf(row, kindFlag(kind)) > 0;
}

void ArmyStyleFilter::sortById(QList<RowRecordPtr> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const RowRecordPtr &a, const RowRecordPtr &b) {
        return a->text(QStringLiteral("ID")).compare(b->text(QStringLiteral("ID")), Qt::CaseInsensitive) < 0;
    });
}

QList<RowRecordPtr> ArmyStyleFilter::list(Kind kind, const QSet<QString> &owned)
{
    QList<RowRecordPtr> out;
    if (!GlobalConstant::dataStoryInfo)
        return out;
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllArmyStyle()) {
        if (!r || isExcludedType(r->text(QStringLiteral("Type"))) || !isOfKind(r, kind))
            continue;
        if (owned.contains(r->text(QStringLiteral("ID"))))
            continue;
        out.append(r);
    }
    sortById(out);
    return out;
}

QSet<QString> ArmyStyleFilter::ownedBy(const QString &influenceId)
{
    QSet<QString> owned;
    if (const Influence i = GlobalConstant::getInfluence(influenceId)) {
        for (const RowRecordPtr &r : i.getInfluenceArmyStyle())
            owned.insert(r->text(QStringLiteral("ID")));
    }
    return owned;
}
