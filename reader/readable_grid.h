#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>

namespace zuk::reader {

// What a screen reader reads of a grid of letters. The windows' grids derive from it, so the
// accessible table knows nothing of how a grid is drawn or played; Qt finds the table through
// this class's name.
class ReadableGrid : public QFrame {
    Q_OBJECT
  public:
    using QFrame::QFrame;

    virtual int ColumnCount() const = 0;
    virtual int RowCount() const = 0;
    virtual QString Text(int col, int row) const = 0;
    virtual bool IsHighlighted(int col, int row) const = 0;
    // The current cell, (-1, -1) when there is none.
    virtual QPoint CurrentCell() const = 0;
    // A few words heard with one cell's place ("your next letter goes here"); empty for most.
    virtual QString CellNote(int col, int row) const = 0;
    // The cell's inside, in the grid's coordinates.
    virtual QRect CellRect(int col, int row) const = 0;
    // The cell under a point of the grid as (column, row), or (-1, -1) outside every cell.
    virtual QPoint CellAt(QPoint point) const = 0;
};

} // namespace zuk::reader
