#include "reader/spoken_text.h"

#include "reader/grid_accessible.h"
#include "reader/readable_grid.h"

namespace zuk::reader {

namespace {
// The square's place, and that it is a bonus square when it is one.
QString TargetPlace(const ReadableGrid& board, int col, int row) {
    const QString name = AccessibleCellName(board.Text(col, row));
    const bool bonus = name == AccessibleCellName(QStringLiteral("*"));
    return bonus ? CellPlace(col, row) + QStringLiteral(", ") + name : CellPlace(col, row);
}
} // namespace

QString NextLetterSpeech(const ReadableGrid& board, int col, int row) {
    QString spoken = QStringLiteral("Next letter: ") + TargetPlace(board, col, row);
    struct Side {
        int dc, dr;
        const char* name;
    };
    const char* separator = "; ";
    for (const Side side :
         {Side{-1, 0, "left"}, Side{1, 0, "right"}, Side{0, -1, "above"}, Side{0, 1, "below"}}) {
        const int c = col + side.dc;
        const int r = row + side.dr;
        if (c < 0 || c >= board.ColumnCount() || r < 0 || r >= board.RowCount()) continue;
        spoken += QLatin1String(separator) + QLatin1String(side.name) + u' ' +
                  AccessibleCellName(board.Text(c, r));
        separator = ", ";
    }
    return spoken;
}

QString BluePlaysSpeech(const ReadableGrid& board, int col, int row) {
    return QStringLiteral("Blue plays at ") + TargetPlace(board, col, row);
}

QString CellSpeech(const ReadableGrid& grid, int col, int row) {
    return AccessibleCellName(grid.Text(col, row)) + QStringLiteral(", ") + CellPlace(col, row);
}

QString ScoreSpeech(const QString& who, const QString& before, const QString& now) {
    QString spoken = who + QStringLiteral("'s score: ") + now;
    bool numbers = false, both = false;
    const int earned = now.toInt(&numbers) - before.toInt(&both);
    if (numbers && both && earned > 0)
        spoken += QStringLiteral(", %1 point%2").arg(earned).arg(earned == 1 ? "" : "s");
    return spoken;
}

} // namespace zuk::reader
