/*
 * Turns the matrix text into cells once, in the constructor; getNode() then finds a cell by its
 * index.
 */
#include "Grid.h"

Grid::Grid(const QString &matrix, int columns, int rows) : m_columns(columns > 0 ? columns : 0), m_rows(rows > 0 ? rows : 0)
{
    if (m_columns == 0)
        return;
    // Without a row count the text's length sets the number of cells; a shorter text leaves the
    // last cells out.
    const qsizetype limit = m_rows > 0 ? qsizetype(m_columns) * m_rows : matrix.size();
    const qsizetype n = std::min(matrix.size(), limit);
    m_nodes.resize(n);
    for (qsizetype i = 0; i < n; ++i) {
        Node &node = m_nodes[i];
        node.x = int(i % m_columns);
        node.y = int(i / m_columns);
        node.character = matrix.at(i);
        switch (node.character.unicode()) {
        case '0': node.isSet = true; break;
        case '2':
        case '3':
            node.isSet = true;
            node.isRoad = node.isVisible = true;
            node.numMove = 1;
            break;
        case '4':
            node.isSet = true;
            node.isRoad = node.isWater = node.isVisible = true;
            node.numMove = 1;
            break;
        default: break;
        }
    }
}

const Node *Grid::getNode(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_columns)
        return nullptr;
    // With 10 columns, (3, 2) is index 23. Column 10 would land in the next row, so it is refused
    // above.
    const qsizetype i = qsizetype(row) * m_columns + column;
    return i < m_nodes.size() ? &m_nodes.at(i) : nullptr;
}

void Grid::clear()
{
    m_nodes.clear();
}
