#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <vector>

namespace zuk::reader {

class ReadableGrid;

// What assistive technology hears for a cell's text: the letter itself, and a word for a blank
// square and a bonus square, which would otherwise be silent or a bare star.
QString AccessibleCellName(const QString& text);

// A cell's place as a person counts, from 1: "row 6, column 9".
QString CellPlace(int col, int row);

// A hand-drawn grid as an accessible table: its cells as children, row by row, each named by its
// text, the highlighted ones reported selected. Qt builds it only when something asks for the
// grid's interface; the cells follow only when asked for in turn.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridAccessible(ReadableGrid* grid);
    ~GridAccessible() override;

    ReadableGrid* grid() const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // While the grid has the keyboard focus, its current cell.
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // The highlight is the game's: a client reads it but does not move it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells keep their interfaces when their texts change; the grid never adds or drops one.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Which cells were last reported selected, so that a change of the highlight is told cell by
    // cell; returns the cells whose state differs now, and remembers the new state.
    std::vector<int> TakeSelectionChanges();

  private:
    mutable std::vector<QAccessible::Id> cellIds_; // 0 until a client asks for the cell
    std::vector<bool> reportedSelected_;
};

// One cell of a grid; it holds no text of its own and reads the grid each time it is asked.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    GridCellAccessible(ReadableGrid* grid, int col, int row);

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<ReadableGrid> grid_;
    int col_;
    int row_;
};

// The factory Qt asks for a grid's interface (QAccessible::installFactory).
QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object);

// Tell listening clients that a cell's text or the grid's highlight changed. Without a client
// they return at once and build nothing.
void NotifyGridCellChanged(ReadableGrid& grid, int col, int row);
void NotifyGridHighlightChanged(ReadableGrid& grid);
// A cell's description (its place and note) changed.
void NotifyGridCellDescribed(ReadableGrid& grid, int col, int row);
// The keyboard moved the current cell of a grid that has the focus: the focus is on that cell.
void NotifyGridFocusMoved(ReadableGrid& grid);

} // namespace zuk::reader
