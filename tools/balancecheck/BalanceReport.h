#pragma once

#include "BalanceDayLoop.h"

#include <QList>
#include <QString>

class StoryInfo;

// The figures of one point of a balance run: every influence's cities, heroes, treasury and
// armies, and what the day loop did since the previous point.
class BalanceReport
{
public:
    struct InfluenceFigures
    {
        QString id, name;
        bool present = false;
        int cities = 0, heroes = 0, armies = 0;
        double money = 0, troops = 0;
        double taxPerMonth = 0; // what its cities would collect this month
        double payPerMonth = 0; // what its armies would cost a month if the player led it
    };

    int year = 0;
    QString date;
    QList<InfluenceFigures> influences;
    int cityCount = 0, unownedCities = 0, influencesLeft = 0;
    double moneyMin = 0, moneyMedian = 0, moneyMax = 0;
    double largestShare = 0; // of all cities, by the largest influence
    QString largestId;
    int attackOrders = 0;    // attack orders made since the previous point
    double attackDays = 0;   // their mean days on the way
    BalanceDayLoop::Counters delta;

    // The figures now; `names` are the influences at the start (ID, name), in table order.
    static BalanceReport take(StoryInfo &story, const QList<QPair<QString, QString>> &names);
    static QList<QPair<QString, QString>> influenceNames(StoryInfo &story);
    QString format() const;
};
