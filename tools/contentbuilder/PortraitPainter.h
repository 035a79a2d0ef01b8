#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Stylised busts of the heroes, 240 x 288: face, hair and features drawn from a seed (the
// hero's ID), the uniform in the colour of the hero's influence, rank marks for leaders.
class PortraitPainter
{
public:
    struct Person
    {
        QString id;
        bool female = false;
        bool leader = false;
        QColor uniform;   // the influence's colour; grey for heroes without one
        int age = 40;     // 25 .. 65, greys the hair
    };
    static QImage paint(const Person &person);
};
