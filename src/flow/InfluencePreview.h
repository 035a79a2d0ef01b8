#pragma once

#include <QRectF>
#include <QString>

class QQuickItem;

// The figures of an influence's profile before a new game, and the fit of the thumb map.
class InfluencePreview
{
public:
    // The map area of the preview, in the units of its `content` clip.
    static constexpr double MAP_WIDTH = 491, MAP_HEIGHT = 295;

    struct Figures
    {
        bool exists = false;
        QString name, leaderId, leaderName;
        QString city, hero, money, people, technology, armystyle, intro;
    };

    // The profile of the influence of the running scenario; exists false when it has none.
    static Figures figures(const QString &influenceId);
    // The army styles the influence would raise as the player's: its player style list and
    // the styles its researched technologies grant, each once, known by the rule tables.
    static int playerArmyStyleCount(const QString &influenceId);
    // Whole number as plain digits (no grouping, no units).
    static QString plainNumber(double value);

    // The scale and position of the movie's root that centre the box in the map area.
    struct Fit
    {
        double scale = 1, x = 0, y = 0;
    };
    static Fit fitBox(const QRectF &box);
    // Hides every overlay, makes markers inert, tints the influence's markers and fits the
    // root; without `MainCity` the movie stays as it came.
    static void dressThumbMap(QQuickItem *root, const QString &influenceId);
};
