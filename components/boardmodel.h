#pragma once
// The cells of a game board as a list model with typed roles: a label, a
// tint and a state. A move changes the rows it touches, never the whole
// board, so the view redraws one cell per hit.
#include <QAbstractListModel>
#include <QQmlEngine>

namespace kelvara {

class BoardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Boards belong to a game session.")
public:
    // What a cell shows besides its label: untouched, done with (found,
    // matched), lit (shown to remember), chosen by the player, or wrong.
    enum CellState { Idle, Done, Lit, Chosen, Wrong };
    Q_ENUM(CellState)
    enum Role { LabelRole = Qt::UserRole + 1, TintRole, StateRole };

    struct Cell {
        QString label;
        QString tint; // a colour, or empty for the theme's cell colour
        CellState state = Idle;
        bool operator==(const Cell &) const = default;
    };

    explicit BoardModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new board.
    void reset(const QList<Cell> &cells);
    void setState(int index, CellState state);
    const QList<Cell> &cells() const { return m_cells; }
    // A short feedback on one cell (a wrong tap), for the view's flash.
    void flash(int index) { emit flashed(index); }

signals:
    void flashed(int index);

private:
    QList<Cell> m_cells;
};

} // namespace kelvara
