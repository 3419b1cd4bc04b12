#include "ui/game_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zuk::ui {

GameGrid::GameGrid(int cols, int rows, int cellSize, int gridLine, CellText text, QWidget* parent)
    : QTableWidget(rows, cols, parent), gridLine_(gridLine) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setShowGrid(gridLine > 0);
    setItemDelegate(new CellDelegate(text, this));
    setTabKeyNavigation(false);
    setAutoScroll(false);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            setItem(r, c, new QTableWidgetItem(" "));
    SetCellSize(cellSize, cellSize);
    // The highlight looks the same whether or not the grid has the focus.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
}

void GameGrid::ReportSelections() {
    reportsSelection_ = true;
    setMouseTracking(true);
}

void GameGrid::SetCellSize(int width, int height) {
    // A table view draws its grid line inside the cell; the designed size is the cell's inside.
    horizontalHeader()->setDefaultSectionSize(width + gridLine_);
    verticalHeader()->setDefaultSectionSize(height + gridLine_);
}

void GameGrid::SetText(int col, int row, const QString& text) {
    item(row, col)->setText(text);
}

QString GameGrid::Text(int col, int row) const {
    return item(row, col)->text();
}

void GameGrid::HighlightCell(int col, int row) {
    const QSignalBlocker block(this);
    setCurrentCell(row, col, QItemSelectionModel::ClearAndSelect);
}

void GameGrid::HighlightNone() {
    const QSignalBlocker block(this);
    clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

bool GameGrid::IsHighlighted(int col, int row) const {
    return selectionModel()->isSelected(model()->index(row, col));
}

void GameGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!reportsSelection_ || !index.isValid() || event->button() != Qt::LeftButton) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    emit cellAboutToBeSelected(index.column(), index.row());
    // Then the cell is selected as usual (a whole move may have run in between).
    if (isVisible()) HighlightCell(index.column(), index.row());
}

void GameGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!reportsSelection_) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    emit mouseMoved();
}

void GameGrid::keyPressEvent(QKeyEvent* event) {
    if (!reportsSelection_) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    emit keyDown();
    const QModelIndex before = currentIndex();
    QModelIndex after = before;
    const int row = before.isValid() ? before.row() : 0;
    const int col = before.isValid() ? before.column() : 0;
    switch (event->key()) {
    case Qt::Key_Left:
        after = model()->index(row, std::max(col - 1, 0));
        break;
    case Qt::Key_Right:
        after = model()->index(row, std::min(col + 1, columnCount() - 1));
        break;
    case Qt::Key_Up:
        after = model()->index(std::max(row - 1, 0), col);
        break;
    case Qt::Key_Down:
        after = model()->index(std::min(row + 1, rowCount() - 1), col);
        break;
    case Qt::Key_Home:
        after = model()->index(row, 0);
        break;
    case Qt::Key_End:
        after = model()->index(row, columnCount() - 1);
        break;
    default:
        break;
    }
    event->accept(); // the grid's keys are not the window's
    if (after.isValid() && after != before) {
        emit cellAboutToBeSelected(after.column(), after.row());
        HighlightCell(after.column(), after.row());
    }
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The platform's default cell background and highlight first, then the text.
    const QWidget* view = opt.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, view);
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(opt.font);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect r = option.rect;
    if (text_ == CellText::CentredRaised) {
        const QRect box(r.left(), r.top() - 2, r.width(), r.height() + 2);
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
    } else {
        painter->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }
    painter->restore();
}

} // namespace zuk::ui
