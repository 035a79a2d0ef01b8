#pragma once

#include "RowRecord.h"

#include <QHash>
#include <QList>
#include <QString>

// The rules of the post appointment: the influence's posts ordered by their minimum credit
// (an absent one counts as 0; ties keep table order), who holds each, the panel of the
// chosen post and the appointment itself.
class OfficalChoice
{
public:
    struct Panel
    {
        QString title, control, power, intelligence, credit;
        int status = 2; // 1: the hero qualifies for the chosen post
    };

    OfficalChoice(const QString &influenceId, const QString &heroId);

    const QList<RowRecordPtr> &posts() const { return arrOffical; }
    // The hero holding a post (first in the influence's hero order), "" for none.
    QString holderOf(const QString &postId) const { return objOffical.value(postId); }
    bool isHeld(const QString &postId) const { return !holderOf(postId).isEmpty(); }
    QString chosen() const { return nChosenOffical; }
    void choose(const QString &postId) { nChosenOffical = postId; }
    Panel panel() const;
    // Appoints the hero to the chosen post: "" when done, else the message to show.
    QString confirm() const;
    // "+" and the stored value when it is above 0, the stored value alone otherwise.
    static QString bonusText(const QVariant &stored);

private:
    QString nInfluenceID;
    QString nHeroID;
    QList<RowRecordPtr> arrOffical;
    QHash<QString, QString> objOffical;
    QString nChosenOffical;
};
