#pragma once

#include "BattleView.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

// A battle display without a stage: every animation ends at once, in order. Completions
// are queued and run by run(), so a whole battle runs as a loop rather than a deep chain of
// calls. Questions are answered yes, pick lists take their first item; every message is kept.
class HeadlessBattleView : public BattleView
{
public:
    void placeModel(bool, int, const BattleUnit &) override { ++placed; }
    void removeModel(bool, int) override {}
    void moveModel(bool player, int from, int to, int columns, Done done) override
    {
        moves.append(QStringLiteral("%1:%2>%3/%4").arg(player ? "p" : "e").arg(from).arg(to).arg(columns));
        post(std::move(done));
    }
    void setBars(bool, int, const BattleUnit &) override {}
    void setMarker(bool, int, int) override {}
    void fire(bool, int, bool, int, const QString &, Done done) override
    {
        ++attacks;
        if (holdFires)
            heldFires.push_back(std::move(done));
        else
            post(std::move(done));
    }
    void hitEffect(bool, int, bool) override {}
    void die(bool, int, const QString &, Done done) override { post(std::move(done)); }
    void floatNumber(bool player, int, double value) override
    {
        numbers.append(value);
        (player ? playerNumbers : enemyNumbers).append(value);
    }
    void skillEffect(const QString &skillId, bool, int) override { skills.append(skillId); }
    void shake(Done done) override { post(std::move(done)); }
    void flyPlane(bool player, const BattleUnit &, bool, int, Done onFire, Done onGone) override;
    void removePlane(bool) override { ++planesRemoved; }
    void banner(int frame, Done done) override;
    void pick(const QString &title, const QVariantList &items, std::function<void(const QVariantMap &)> done) override;
    void alert(const QString &text, Done closed) override;
    void confirm(const QString &text, Done yes, Done no) override;
    void pickArmy(const QList<BattleUnitPtr> &items, std::function<void(int, const BattleUnitPtr &)> done) override;
    void showInfo(bool player, int slot) override { (player ? infoPlayer : infoEnemy) = slot; }
    void showReport(const QVariantList &rows, const QString &, const QString &, const QString &) override
    {
        ++reports;
        reportRows = rows;
        isFinished = true;
    }
    void refreshHud() override {}
    void setLoading(bool on) override { loading = on; }
    void finished() override { isFinished = true; }

    // Runs queued completions until none is left or `most` ran; the number that ran.
    int run(int most = 10000000);
    // A phase banner completion that is held back until release() (for tests that act in a phase).
    int holdBannerFrame = 0;
    void release();
    void releaseFires();

    bool answerYes = true;
    // The army picker's answer: kind (-1 closes it) and the index of the record for kind 0.
    int armyKind = -1, armyIndex = 0;
    QList<QList<BattleUnitPtr>> armyLists; // what each picker offered
    int infoPlayer = -1, infoEnemy = -1; // the slot each information panel shows, -1 hidden
    int reports = 0;
    QVariantList reportRows;
    int pickIndex = 0;           // the item a pick list takes (-1: the last)
    bool planeFires = true;      // false: the plane leaves before it came close
    bool planeLeaves = true;     // false: the plane stays in the air until released
    bool holdFires = false;      // true: every firing goes on until released
    int placed = 0, attacks = 0, planes = 0, planesRemoved = 0;
    bool loading = false;
    bool isFinished = false;
    QStringList alerts, questions, picks;
    QList<int> banners;
    QStringList skills;
    QStringList moves; // "p:from>to/columns"
    QList<double> numbers; // floating numbers: minus the damage, plus a heal
    QList<double> playerNumbers, enemyNumbers; // the same, by the side they stand on
    Done heldBanner, heldPlane;
    std::vector<Done> heldFires;

private:
    void post(Done d) { m_queue.push_back(std::move(d)); }
    std::deque<Done> m_queue;
};
