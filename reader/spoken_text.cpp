#include "reader/spoken_text.h"

#include "reader/grid_accessible.h"
#include "reader/readable_grid.h"

namespace zuk::reader {

QString NextLetterSpeech(const ReadableGrid& board, int col, int row) {
    QString spoken = QStringLiteral("Next letter: ") + CellPlace(col, row);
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

QString BluePlaysSpeech(int col, int row) {
    return QStringLiteral("Blue plays at ") + CellPlace(col, row);
}

} // namespace zuk::reader
