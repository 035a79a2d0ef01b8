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
        if (c.startsWith(prefix))
            ++n;
    }
    return n;
}
