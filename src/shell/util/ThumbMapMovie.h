#pragma once

#include <QObject>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <functional>

class QQuickItem;

// The thumb map movie of a scenario: the whole map in small, one marker per city (a child
// of the root named by its CityID) and, in the child `MainCity`, one overlay per city
// (CityID + "a") whose frames are labelled with influence IDs.
class ThumbMapMovie
{
public:
    ThumbMapMovie() = delete;

    // Empties the holder (loads still on their way into it never land) and loads the movie
    // of the relative path into it; onArrived gets the movie's root, or nullptr when the
    // path is empty or the file missing or unreadable. Never calls back once context is gone.
    static void load(QQuickItem *holder, const QString &relativePath, std::function<void(QQuickItem *root)> onArrived,
                     QObject *context);
    static QQuickItem *rootOf(QQuickItem *holder);
    static QQuickItem *mainCity(QQuickItem *root);
    static QQuickItem *marker(QQuickItem *root, const QString &cityId);
    static QQuickItem *overlay(QQuickItem *root, const QString &cityId);
    // An influence colour text as a 24-bit colour: decimal, or hexadecimal after "0x"; a
    // text that does not begin with a number gives 0 (black).
    static QRgb colourOf(const QString &text);
    // The smallest rectangle (root coordinates) holding the markers of the cities; cities
    // without marker add nothing; empty when none has one.
    static QRectF cityBox(QQuickItem *root, const QStringList &cityIds);
};
