#include "reader/grid_accessible.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "reader/readable_grid.h"

namespace zuk::reader {

QString AccessibleCellName(const QString& text) {
    if (text == QLatin1String("*")) return QCoreApplication::translate("Speech", "bonus square");
    if (text.trimmed().isEmpty()) return QCoreApplication::translate("Speech", "empty");
    return text;
}

QString CellPlace(int col, int row) {
    return QCoreApplication::translate("Speech", "row %1, column %2").arg(row + 1).arg(col + 1);
}

GridAccessible::GridAccessible(ReadableGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table),
      cellIds_(static_cast<std::size_t>(grid->ColumnCount() * grid->RowCount()), 0),
      reportedSelected_(cellIds_.size(), false) {
    for (int i = 0; i < childCount(); ++i)
        reportedSelected_[static_cast<std::size_t>(i)] =
            grid->IsHighlighted(i % grid->ColumnCount(), i / grid->ColumnCount());
}

GridAccessible::~GridAccessible() {
    for (QAccessible::Id id : cellIds_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

ReadableGrid* GridAccessible::grid() const {
    return static_cast<ReadableGrid*>(widget());
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::columnCount() const {
    return grid()->ColumnCount();
}

int GridAccessible::rowCount() const {
    return grid()->RowCount();
}

int GridAccessible::childCount() const {
    return columnCount() * rowCount();
}

QAccessibleInterface* GridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / columnCount(), index % columnCount());
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(row * columnCount() + column)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new GridCellAccessible(grid(), column, row));
    return QAccessible::accessibleInterface(id);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->parent() != this) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    const QPoint cell = grid()->CellAt(grid()->mapFromGlobal(QPoint(x, y)));
    return cell.x() < 0 ? nullptr : cellAt(cell.y(), cell.x());
}

QAccessibleInterface* GridAccessible::focusChild() const {
    const QPoint current = grid()->CurrentCell();
    if (!grid()->hasFocus() || current.x() < 0) return nullptr;
    return cellAt(current.y(), current.x());
}

int GridAccessible::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col)
            if (grid()->IsHighlighted(col, row)) cells << cellAt(row, col);
    return cells;
}

bool GridAccessible::isRowSelected(int row) const {
    for (int col = 0; col < columnCount(); ++col)
        if (!grid()->IsHighlighted(col, row)) return false;
    return row >= 0 && row < rowCount();
}

bool GridAccessible::isColumnSelected(int column) const {
    for (int row = 0; row < rowCount(); ++row)
        if (!grid()->IsHighlighted(column, row)) return false;
    return column >= 0 && column < columnCount();
}

QList<int> GridAccessible::selectedRows() const {
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (isRowSelected(row)) rows << row;
    return rows;
}

QList<int> GridAccessible::selectedColumns() const {
    QList<int> columns;
    for (int col = 0; col < columnCount(); ++col)
        if (isColumnSelected(col)) columns << col;
    return columns;
}

std::vector<int> GridAccessible::TakeSelectionChanges() {
    std::vector<int> changed;
    for (int i = 0; i < childCount(); ++i) {
        const bool now = grid()->IsHighlighted(i % columnCount(), i / columnCount());
        if (reportedSelected_[static_cast<std::size_t>(i)] == now) continue;
        reportedSelected_[static_cast<std::size_t>(i)] = now;
        changed.push_back(i);
    }
    return changed;
}

GridCellAccessible::GridCellAccessible(ReadableGrid* grid, int col, int row)
    : grid_(grid), col_(col), row_(row) {}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool GridCellAccessible::isValid() const {
    return !grid_.isNull();
}

QWindow* GridCellAccessible::window() const {
    return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* GridCellAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(grid_.data());
}

QString GridCellAccessible::text(QAccessible::Text t) const {
    if (!grid_) return {};
    if (t == QAccessible::Name) return AccessibleCellName(grid_->Text(col_, row_));
    if (t != QAccessible::Description) return {};
    const QString note = grid_->CellNote(col_, row_);
    return note.isEmpty() ? CellPlace(col_, row_)
                          : CellPlace(col_, row_) + QStringLiteral(", ") + note;
}

QRect GridCellAccessible::rect() const {
    if (!grid_) return {};
    const QRect cell = grid_->CellRect(col_, row_);
    return {grid_->mapToGlobal(cell.topLeft()), cell.size()};
}

bool GridCellAccessible::isSelected() const {
    return grid_ && grid_->IsHighlighted(col_, row_);
}

QAccessible::State GridCellAccessible::state() const {
    QAccessible::State s;
    s.selectable = true;
    s.selected = isSelected();
    s.readOnly = true;
    s.invisible = !grid_ || !grid_->isVisible();
    s.focusable = grid_ && grid_->focusPolicy() != Qt::NoFocus;
    s.focused = s.focusable && grid_->hasFocus() && grid_->CurrentCell() == QPoint(col_, row_);
    return s;
}

QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ReadableGrid::staticMetaObject.className()))
        return new GridAccessible(static_cast<ReadableGrid*>(object));
    return nullptr;
}

namespace {
GridAccessible* TableOf(ReadableGrid& grid) {
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
}

// The grid's table while a client listens; without one, null, and nothing is built.
GridAccessible* ListenedTableOf(ReadableGrid& grid) {
    return QAccessible::isActive() ? TableOf(grid) : nullptr;
}
} // namespace

void NotifyGridCellChanged(ReadableGrid& grid, int col, int row) {
    GridAccessible* table = ListenedTableOf(grid);
    if (!table) return;
    QAccessibleTableModelChangeEvent change(&grid, QAccessibleTableModelChangeEvent::DataChanged);
    change.setFirstRow(row);
    change.setLastRow(row);
    change.setFirstColumn(col);
    change.setLastColumn(col);
    QAccessible::updateAccessibility(&change);
    QAccessibleEvent named(table->cellAt(row, col), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void NotifyGridHighlightChanged(ReadableGrid& grid) {
    GridAccessible* table = ListenedTableOf(grid);
    if (!table) return;
    for (int i : table->TakeSelectionChanges()) {
        QAccessibleInterface* cell = table->child(i);
        QAccessibleEvent selection(cell, cell->state().selected ? QAccessible::SelectionAdd
                                                                : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&selection);
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent state(cell, changed);
        QAccessible::updateAccessibility(&state);
    }
}

void NotifyGridCellDescribed(ReadableGrid& grid, int col, int row) {
    GridAccessible* table = ListenedTableOf(grid);
    if (!table) return;
    QAccessibleEvent described(table->cellAt(row, col), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void NotifyGridFocusMoved(ReadableGrid& grid) {
    GridAccessible* table = ListenedTableOf(grid);
    if (!table) return;
    if (QAccessibleInterface* cell = table->focusChild()) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace zuk::reader
