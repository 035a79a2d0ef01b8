/*
 * Turns what the rules ask of the map into text lines in call order, so a test can check what was
 * asked and in which sequence. An instance registers itself as GlobalConstant::myMainGame for as
 * long as it lives. Some calls do more than leave a line: adding or refreshing a model takes a
 * point off the order's path, and a pick mode may be answered at once. Route searches are noted
 * and then passed on to the base class.
 */
#include "RecordingMainGame.h"

#include "Action.h"
#include "City.h"
#include "GlobalConstant.h"

RecordingMainGame::RecordingMainGame()
{
    GlobalConstant::myMainGame = this;
}

RecordingMainGame::~RecordingMainGame()
{
    // Another recorder may have registered since; that one stays in place.
    if (GlobalConstant::myMainGame == this)
        GlobalConstant::myMainGame = nullptr;
}

void RecordingMainGame::addMapModel(const Action &order)
{
    calls.append(QStringLiteral("addMapModel ") + order.ActionID());
    order.takePathPoint();
}

void RecordingMainGame::refreshMapModel(const Action &order)
{
    calls.append(QStringLiteral("refreshMapModel ") + order.ActionID());
    order.takePathPoint();
}

void RecordingMainGame::addAttackInfo(const QString &content, const QString &cityId, const QString &influenceId)
{
    calls.append(QStringLiteral("addAttackInfo ") + content + QLatin1Char(' ') + cityId + QLatin1Char(' ') + influenceId);
}

void RecordingMainGame::refreshCityFlag(const QString &cityId)
{
    calls.append(QStringLiteral("refreshCityFlag ") + cityId);
}

void RecordingMainGame::refreshCityLevel(const QString &cityId)
{
    calls.append(QStringLiteral("refreshCityLevel ") + cityId);
}

void RecordingMainGame::setCity2Influence(const City &city)
{
    calls.append(QStringLiteral("setCity2Influence ") + city.CityID() + QLatin1Char(' ') + city.InfluenceID());
}

void RecordingMainGame::refreshInfluenceMoney()
{
    calls.append(QStringLiteral("refreshInfluenceMoney"));
}

void RecordingMainGame::showMoney2ArmyWin(const QVariantMap &report)
{
    calls.append(QStringLiteral("showMoney2ArmyWin"));
    // The line in calls carries no details, so the report is kept whole beside it, in the same
    // order.
    reports.append(report);
}

void RecordingMainGame::showSurrenderWin(const QString &influenceName, const QString &flagPath)
{
    calls.append(QStringLiteral("showSurrenderWin ") + influenceName + QLatin1Char(' ') + flagPath);
}

int RecordingMainGame::count(const QString &prefix) const
{
    int n = 0;
    for (const QString &c : calls) {
        // Matching by prefix lets "refreshCityFlag" count every city and "refreshCityFlag CN1" a
        // single one, though an ID such as CN10 would match the latter as well.
        if (c.startsWith(prefix))
            ++n;
    }
    return n;
}

void RecordingMainGame::setMapPosition3(double x, double y)
{
    calls.append(QStringLiteral("setMapPosition3 %1 %2").arg(x).arg(y));
}

void RecordingMainGame::showCityAffair(const QString &cityId) { calls.append(QStringLiteral("showCityAffair ") + cityId); }

void RecordingMainGame::resetBattleTarget(const QString &cityId)
{
    calls.append(QStringLiteral("resetBattleTarget ") + cityId);
}

void RecordingMainGame::initMoveContainer(const QList<int> &kinds, std::function<void(const QVariantMap &)> onPick)
{
    QStringList k;
    for (int v : kinds)
        k.append(QString::number(v));
    calls.append(QStringLiteral("initMoveContainer ") + k.join(QLatin1Char(',')));
    // The callback runs before this method returns, and only if kind 1 is among those offered.
    // With pickCity "CN3", kinds {1, 2} deliver CN3 and kinds {2} deliver nothing.
    if (!pickCity.isEmpty() && kinds.contains(1) && onPick)
        onPick(QVariantMap{{QStringLiteral("city"), pickCity}});
}

void RecordingMainGame::clearMoveContainer() { calls.append(QStringLiteral("clearMoveContainer")); }
void RecordingMainGame::saveMainGameData() { calls.append(QStringLiteral("saveMainGameData")); }
void RecordingMainGame::setSaveRunningTimer() { calls.append(QStringLiteral("setSaveRunningTimer")); }

QVariantList RecordingMainGame::getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId,
                                           int kind, int maxLegs, int most)
{
    // Noted in a list of its own, so searches do not show up in calls or in count().
    routeSearches.append(most);
    return MainGameBase::getMapLine(fromCity, toCity, influenceId, kind, maxLegs, most);
}
