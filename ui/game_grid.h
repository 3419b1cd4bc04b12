#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>

namespace zuk::ui {

// How a grid writes its cell texts: at the cell's top left, or centred with its top 2 pixels
// above the cell (Red's rack).
enum class CellText { TopLeft, CentredRaised };

// A string grid of the main window: fixed cells, no headers, no editing, no scrolling. It reports
// the events the game reacts to and leaves the rest to the table view.
class GameGrid : public QTableWidget {
    Q_OBJECT
  public:
    GameGrid(int cols, int rows, int cellSize, int gridLine, CellText text, QWidget* parent);

    // The grid reports each cell about to be selected (and key presses and mouse moves) and selects
    // it only after the handler ran; other grids select as a table view does.
    void ReportSelections();
    void SetCellSize(int width, int height);
    void SetText(int col, int row, const QString& text);
    QString Text(int col, int row) const;
    void HighlightCell(int col, int row);
    void HighlightNone();
    // True when the cell is highlighted (selected).
    bool IsHighlighted(int col, int row) const;

  signals:
    // A cell is about to be selected, by the mouse or by a key.
    void cellAboutToBeSelected(int col, int row);
    void keyDown();
    void mouseMoved();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int gridLine_;
    bool reportsSelection_ = false;
};

class CellDelegate : public QStyledItemDelegate {
  public:
    CellDelegate(CellText text, QObject* parent) : QStyledItemDelegate(parent), text_(text) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    CellText text_;
};

} // namespace zuk::ui
