#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>

#include "reader/readable_grid.h"

namespace zuk::ui {

class PixelSnap;

// How a grid writes its cell texts: at the cell's top left, or centred with its top 2 pixels
// above the cell (Red's rack).
enum class CellText { TopLeft, CentredRaised };

// A string grid of the main window: fixed cells of one-character texts, no headers, no editing,
// no scrolling. A rectangle of cells can be selected with the mouse or, with Shift, the arrow
// keys. Drawn by hand: an item view costs far more to create and to keep than three small grids
// of letters need.
class GameGrid : public reader::ReadableGrid {
    Q_OBJECT
  public:
    GameGrid(int cols, int rows, int cellSize, int gridLine, CellText text, QWidget* parent);

    // The grid reports each cell about to be selected (and key presses and mouse moves) and selects
    // it only after the handler ran; other grids just select. While a screen reader is active,
    // the keys that move over the cells of a reporting grid only move the reader's focus there.
    void ReportSelections();
    void SetCellSize(int width, int height);
    void SetText(int col, int row, const QString& text);
    QString Text(int col, int row) const override;
    // Makes the cell current and the whole selection.
    void HighlightCell(int col, int row);
    void HighlightNone();
    bool IsHighlighted(int col, int row) const override;
    // The current cell, (-1, -1) when there is none.
    QPoint CurrentCell() const override { return current_; }
    // A few words that assistive technology hears with one cell's place ("your next letter goes
    // here"); one cell at a time, none after ClearCellNote. Nothing is drawn for it.
    void SetCellNote(int col, int row, const QString& note);
    void ClearCellNote();
    QString CellNote(int col, int row) const override;
    // The cell that has the note, (-1, -1) when none has.
    QPoint NotedCell() const { return noted_; }

    int ColumnCount() const override { return cols_; }
    int RowCount() const override { return rows_; }
    int GridLineWidth() const { return gridLine_; }
    QSize CellSize() const { return cellSize_; }
    // The cell's inside (without its grid line), in the grid's coordinates.
    QRect CellRect(int col, int row) const override;
    // The cell under a point of the grid as (column, row), or (-1, -1) outside every cell.
    QPoint CellAt(QPoint point) const override;

  signals:
    // The mouse was pressed and released on the same cell.
    void cellClicked(int col, int row);
    // The left button was pressed inside the grid and released, wherever: after a click, a drag
    // or a release off the grid (the grid's click event).
    void clicked();
    // A cell is about to be selected, by the mouse or by a key (reporting grids only).
    void cellAboutToBeSelected(int col, int row);
    // A key was pressed in a reporting grid (Qt::Key). A key that moves over the cells (arrows,
    // Home, End) selects: the selection it causes is reported right after; another key selects
    // nothing.
    void keyDown(int key, bool selects);
    // A reader's key moved nothing, at an edge of the focused grid: the cell stays current.
    void reviewedInPlace(int col, int row);
    void mouseMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    static constexpr QPoint kNoCell{-1, -1};

    bool Contains(QPoint cell) const;
    QString& TextAt(int col, int row);
    // The selection becomes the rectangle from the anchor to the cell, which becomes current.
    void SelectTo(QPoint cell);
    // Where an arrow, Home or End key moves the current cell; kNoCell for other keys.
    QPoint CellAfterKey(int key) const;
    // A screen reader's focus goes to the cell; nothing is reported.
    void ReviewCell(QPoint cell);
    void PaintCell(QPainter& painter, const PixelSnap& snap, int col, int row) const;

    int cols_;
    int rows_;
    int gridLine_;
    CellText textPlacement_;
    QSize cellSize_;
    QStringList texts_;
    // The selection is the rectangle from the anchor to the current cell; none when both are
    // kNoCell.
    QPoint current_ = kNoCell;
    QPoint anchor_ = kNoCell;
    QPoint pressed_ = kNoCell;
    QPoint noted_ = kNoCell;
    QString note_;
    bool pressedInside_ = false;
    bool reportsSelection_ = false;
};

} // namespace zuk::ui
