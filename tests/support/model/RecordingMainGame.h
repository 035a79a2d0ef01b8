#pragma once

#include "MainGameBase.h"

#include <QStringList>

// A map stand-in for the rule tests: records every call as a line of text and walks order
// paths the way the map does (the origin is taken off when a model is added, one point a
// day after that).
class RecordingMainGame : public MainGameBase
{
public:
    RecordingMainGame();
    ~RecordingMainGame() override;

    QStringList calls;
    QList<QVariantMap> reports;
    // The `most` of every route search asked of the map (0: every route).
    QList<int> routeSearches;

    QVariantList getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId, int kind,
                            int maxLegs, int most) override;

    void addMapModel(const Action &order) override;
    void refreshMapModel(const Action &order) override;
    void addAttackInfo(const QString &content, const QString &cityId, const QString &influenceId) override;
    void refreshCityFlag(const QString &cityId) override;
    void refreshCityLevel(const QString &cityId) override;
    void setCity2Influence(const City &city) override;
    void refreshInfluenceMoney() override;
    void showMoney2ArmyWin(const QVariantMap &report) override;
    void showSurrenderWin(const QString &influenceName, const QString &flagPath) override;

    void setMapPosition3(double x, double y) override;
    void showCityAffair(const QString &cityId) override;
    void resetBattleTarget(const QString &cityId) override;
    // Records the pick mode; a scripted city (pickCity, when not empty) is picked at once.
    void initMoveContainer(const QList<int> &kinds, std::function<void(const QVariantMap &)> onPick) override;
    void clearMoveContainer() override;
    void saveMainGameData() override;
    void setSaveRunningTimer() override;
    QString pickCity;

    int count(const QString &prefix) const;
};
