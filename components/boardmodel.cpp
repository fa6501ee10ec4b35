/*
 * Serves a stored list of cells to a view by role; the list is replaced whole through reset or
 * changed one state at a time.
 */
#include "boardmodel.h"

namespace kelvara {

// Zero under a valid parent keeps the list flat.
int BoardModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_cells.size()); }

QVariant BoardModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_cells.size())
        return {};
    const Cell &c = m_cells.at(index.row());
    switch (role) {
    case LabelRole:
        return c.label;
    case TintRole:
        return c.tint;
    case StateRole:
        return int(c.state);
    default:
        return {};
    }
}

QHash<int, QByteArray> BoardModel::roleNames() const
{
    return {{LabelRole, "label"}, {TintRole, "tint"}, {StateRole, "cellState"}};
}

void BoardModel::reset(const QList<Cell> &cells)
{
    beginResetModel();
    m_cells = cells;
    endResetModel();
}

void BoardModel::setState(int i, CellState state)
{
    // An index off the board or an unchanged state stops here, so dataChanged goes out only when a
    // cell really differs.
    if (i < 0 || i >= m_cells.size() || m_cells[i].state == state)
        return;
    m_cells[i].state = state;
    emit dataChanged(index(i), index(i), {StateRole});
}

} // namespace kelvara
