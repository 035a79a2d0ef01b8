#pragma once

#include "Node.h"

#include <QList>
#include <QString>

// The movement cells of the map, read from the story's movement matrix: one character per
// cell, row by row. Characters beyond columns x rows have no cell and are left out.
class Grid
{
public:
    Grid() = default;
    Grid(const QString &matrix, int columns, int rows);

    int numCols() const { return m_columns; }
    int numRows() const { return m_rows; }
    int size() const { return int(m_nodes.size()); }
    // The cell at (column, row), or nullptr outside the read cells.
    const Node *getNode(int column, int row) const;
    void clear();

private:
    int m_columns = 0;
    int m_rows = 0;
    QList<Node> m_nodes;
};
