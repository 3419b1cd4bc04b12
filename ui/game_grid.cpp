#include "ui/game_grid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "reader/grid_accessible.h"
#include "ui/pixel_snap.h"
#include "ui/snapped_frame.h"

namespace zuk::ui {

GameGrid::GameGrid(int cols, int rows, int cellSize, int gridLine, CellText text, QWidget* parent)
    : ReadableGrid(parent), cols_(cols), rows_(rows), gridLine_(gridLine), textPlacement_(text),
      cellSize_(cellSize, cellSize), texts_(cols * rows, QStringLiteral(" ")) {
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
    cellSize_ = QSize(std::max(width, 0), std::max(height, 0));
    update();
}

bool GameGrid::Contains(QPoint cell) const {
    return cell.x() >= 0 && cell.x() < cols_ && cell.y() >= 0 && cell.y() < rows_;
}

QString& GameGrid::TextAt(int col, int row) {
    return texts_[row * cols_ + col];
}

void GameGrid::SetText(int col, int row, const QString& text) {
    if (!Contains({col, row})) return;
    QString& cell = TextAt(col, row);
    if (cell == text) return;
    cell = text;
    update(CellRect(col, row));
    reader::NotifyGridCellChanged(*this, col, row);
}

QString GameGrid::Text(int col, int row) const {
    return Contains({col, row}) ? texts_[row * cols_ + col] : QString();
}

void GameGrid::HighlightCell(int col, int row) {
    if (!Contains({col, row})) return;
    current_ = anchor_ = QPoint(col, row);
    update();
    reader::NotifyGridHighlightChanged(*this);
}

void GameGrid::HighlightNone() {
    current_ = anchor_ = kNoCell;
    update();
    reader::NotifyGridHighlightChanged(*this);
}

bool GameGrid::IsHighlighted(int col, int row) const {
    if (!Contains(anchor_) || !Contains(current_)) return false;
    return col >= std::min(anchor_.x(), current_.x()) &&
           col <= std::max(anchor_.x(), current_.x()) &&
           row >= std::min(anchor_.y(), current_.y()) && row <= std::max(anchor_.y(), current_.y());
}

void GameGrid::SetCellNote(int col, int row, const QString& note) {
    if (!Contains({col, row})) return;
    const QPoint before = noted_;
    noted_ = QPoint(col, row);
    note_ = note;
    if (Contains(before) && before != noted_)
        reader::NotifyGridCellDescribed(*this, before.x(), before.y());
    reader::NotifyGridCellDescribed(*this, col, row);
}

void GameGrid::ClearCellNote() {
    const QPoint before = noted_;
    noted_ = kNoCell;
    note_.clear();
    if (Contains(before)) reader::NotifyGridCellDescribed(*this, before.x(), before.y());
}

QString GameGrid::CellNote(int col, int row) const {
    return noted_ == QPoint(col, row) ? note_ : QString();
}

QRect GameGrid::CellRect(int col, int row) const {
    const QPoint origin = contentsRect().topLeft();
    return {origin.x() + col * (cellSize_.width() + gridLine_),
            origin.y() + row * (cellSize_.height() + gridLine_), cellSize_.width(),
            cellSize_.height()};
}

QPoint GameGrid::CellAt(QPoint point) const {
    // A cell's grid line belongs to it, as in any table.
    const QPoint p = point - contentsRect().topLeft();
    const int pitchX = cellSize_.width() + gridLine_;
    const int pitchY = cellSize_.height() + gridLine_;
    if (p.x() < 0 || p.y() < 0 || pitchX <= 0 || pitchY <= 0) return kNoCell;
    const QPoint cell(p.x() / pitchX, p.y() / pitchY);
    return Contains(cell) ? cell : kNoCell;
}

void GameGrid::SelectTo(QPoint cell) {
    if (!Contains(anchor_)) anchor_ = cell;
    current_ = cell;
    update();
    reader::NotifyGridHighlightChanged(*this);
}

void GameGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressedInside_ = contentsRect().contains(event->position().toPoint());
    if (event->button() != Qt::LeftButton || cell == kNoCell) {
        ReadableGrid::mousePressEvent(event);
        return;
    }
    pressed_ = cell;
    if (reportsSelection_) {
        emit cellAboutToBeSelected(cell.x(), cell.y());
        // Then the cell is selected as usual (a whole move may have run in between).
        if (isVisible()) HighlightCell(cell.x(), cell.y());
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        SelectTo(cell);
    else
        HighlightCell(cell.x(), cell.y());
}

void GameGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives as this event alone. On the cell just pressed it
    // selects nothing new: a double click on a rack letter is one move, not a move and then a
    // complaint about the blank it left. Elsewhere it is a press like any other.
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint()) == pressed_)
        return;
    mousePressEvent(event);
}

void GameGrid::mouseMoveEvent(QMouseEvent* event) {
    if (reportsSelection_) {
        emit mouseMoved();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton) || pressed_ == kNoCell) return;
    const QPoint p = event->position().toPoint() - contentsRect().topLeft();
    // Dragging past the edge keeps the selection at the last row or column.
    const int col = std::clamp(p.x() / std::max(cellSize_.width() + gridLine_, 1), 0, cols_ - 1);
    const int row = std::clamp(p.y() / std::max(cellSize_.height() + gridLine_, 1), 0, rows_ - 1);
    if (QPoint(col, row) != current_) SelectTo({col, row});
}

void GameGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint cell = CellAt(event->position().toPoint());
    if (cell != kNoCell && cell == pressed_) emit cellClicked(cell.x(), cell.y());
    if (!pressedInside_) return;
    pressedInside_ = false;
    emit clicked();
}

QPoint GameGrid::CellAfterKey(int key) const {
    const QPoint from = Contains(current_) ? current_ : QPoint(0, 0);
    switch (key) {
    case Qt::Key_Left:
        return {std::max(from.x() - 1, 0), from.y()};
    case Qt::Key_Right:
        return {std::min(from.x() + 1, cols_ - 1), from.y()};
    case Qt::Key_Up:
        return {from.x(), std::max(from.y() - 1, 0)};
    case Qt::Key_Down:
        return {from.x(), std::min(from.y() + 1, rows_ - 1)};
    case Qt::Key_Home:
        return {0, from.y()};
    case Qt::Key_End:
        return {cols_ - 1, from.y()};
    default:
        return kNoCell;
    }
}

void GameGrid::ReviewCell(QPoint cell) {
    const bool moved = cell != current_;
    if (moved) HighlightCell(cell.x(), cell.y());
    if (!hasFocus()) return;
    // Also where the key moved nothing: a reader whose focus is elsewhere in the grid goes there.
    reader::NotifyGridFocusMoved(*this);
    // A reader already on the cell keeps quiet about it, and the player hears nothing at all.
    if (!moved) emit reviewedInPlace(cell.x(), cell.y());
}

void GameGrid::keyPressEvent(QKeyEvent* event) {
    // The grid's keys are not the window's: the window hears only keys no control takes.
    event->accept();
    const QPoint after = CellAfterKey(event->key());
    // A player who cannot see the rack reads it cell by cell with the reader; the keyboard still
    // plays nothing, but moving over the letters is not refused.
    if (reportsSelection_ && after != kNoCell && QAccessible::isActive()) {
        ReviewCell(after);
        return;
    }
    if (reportsSelection_) {
        emit keyDown(event->key(), after != kNoCell);
        if (after == kNoCell) return;
        // The key's handler may have cleared the highlight: the key selects all the same, as it
        // said it would.
        emit cellAboutToBeSelected(after.x(), after.y());
        HighlightCell(after.x(), after.y());
        if (hasFocus()) reader::NotifyGridFocusMoved(*this);
        return;
    }
    if (after == kNoCell) return;
    if (after == current_) {
        // At the edge: the reader hears where the focus stays, as in Red's rack.
        if (QAccessible::isActive()) ReviewCell(after);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        SelectTo(after);
    } else {
        HighlightCell(after.x(), after.y());
    }
    // A reader follows the keyboard: the cell reached is where its focus goes.
    if (hasFocus()) reader::NotifyGridFocusMoved(*this);
}

void GameGrid::PaintCell(QPainter& painter, const PixelSnap& snap, int col, int row) const {
    const QRect r = CellRect(col, row);
    const bool selected = IsHighlighted(col, row);
    if (selected) painter.fillRect(snap.Area(r), palette().color(QPalette::Highlight));
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QString& text = texts_[row * cols_ + col];
    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);
    if (textPlacement_ == CellText::CentredRaised) {
        const QRect box(r.left(), r.top() - 2, r.width(), r.height() + 2);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
    } else {
        painter.drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }
    painter.restore();
}

void GameGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const PixelSnap snap(painter, rect(), frameWidth());
    PaintSnappedFrame(painter, *this, snap);
    const QRectF inside = snap.Inside();
    painter.setClipRect(inside);
    painter.fillRect(inside, palette().color(QPalette::Base));
    painter.setFont(font());
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col)
            PaintCell(painter, snap, col, row);
    if (gridLine_ <= 0) return;
    // Each cell's line runs along its right and bottom edges, in the style's table line colour;
    // a line that falls on the frame is hidden by it.
    QStyleOption option;
    option.initFrom(this);
    const int hint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
    const QColor lineColour =
        hint == -1 ? palette().color(QPalette::Mid) : QColor::fromRgba(static_cast<QRgb>(hint));
    const QRect in = contentsRect();
    const QRect last = CellRect(cols_ - 1, rows_ - 1);
    const int right = std::min(last.right() + gridLine_, in.right());
    const int bottom = std::min(last.bottom() + gridLine_, in.bottom());
    for (int col = 0; col < cols_; ++col) {
        const int x = CellRect(col, 0).right() + 1;
        if (x <= in.right())
            painter.fillRect(snap.VerticalLine(x, gridLine_, in.top(), bottom), lineColour);
    }
    for (int row = 0; row < rows_; ++row) {
        const int y = CellRect(0, row).bottom() + 1;
        if (y <= in.bottom())
            painter.fillRect(snap.HorizontalLine(y, gridLine_, in.left(), right), lineColour);
    }
}

} // namespace zuk::ui
