#pragma once

#include <QVariantMap>

// What the day loop does with the oldest arrived attack of the battle queue.
class ArrivedAttacks
{
public:
    static void resolve(const QVariantMap &entry);
};
