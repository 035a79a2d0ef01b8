#pragma once

#include <QString>

class Army;
class QQuickItem;

// What the raising and detail windows draw alike: plain numbers, two-frame marks, the panel
// of an army's group and leader, and the combat figures. Every function takes the window's
// skin root and skips a part the skin lacks.
class ArmyPanel
{
public:
    ArmyPanel() = delete;

    // A number as it prints: no grouping, no unit, at most 15 significant digits (so
    // 273 x 0.01 shows "2.73"), whole numbers without a decimal point.
    static QString plain(double value);
    // The part by name under the skin root, or null (silent).
    static QQuickItem *find(QQuickItem *skin, const QString &name);
    static void setText(QQuickItem *skin, const QString &name, const QString &text);
    // Shows a frame of a Movie part (frames count from 1).
    static void setFrame(QQuickItem *skin, const QString &name, int frame);
    // Marks prefix1 .. prefix4: frame 1 on each, frame 2 on the one numbered value (none for
    // a value outside 1..4).
    static void setMarks(QQuickItem *skin, const QString &prefix, int value);
    // The group panel of the raising and detail windows: group name, the leader's portrait
    // (322 x 377), command values, office and name, the army's medal count, the armies now in
    // the group and the group's level. Answers whether the group has a leader.
    static bool fillGroupPanel(QQuickItem *skin, const Army &army);
    // The figures: blood, attack, attack_speed, defense, attack_range, hurt, and money (the
    // raising windows, plain) or experience (the detail windows, compact).
    static void fillFigures(QQuickItem *skin, const Army &army, bool detail);
    // Lays a transparent backdrop under the skin's parts (once), so a tap on the panel
    // itself does not reach the window's backdrop and close the window.
    static void blockTaps(QQuickItem *skin);
    // A mark value of an army's extra content (0 for anything but a whole number 1..4).
    static int markOf(const Army &army, int index);
};
