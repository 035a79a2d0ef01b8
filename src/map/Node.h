#pragma once

#include <QChar>

// One cell of the map's movement matrix: whether units may pass it, whether it is water,
// whether it shows, its move cost and the matrix character it came from.
class Node
{
public:
    int x = 0, y = 0;
    bool isRoad = false;
    bool isWater = false;
    bool isVisible = false;
    int numMove = 0;
    bool isSet = false; // a character of the table ("0", "2", "3", "4") gave the properties
    QChar character;
};
