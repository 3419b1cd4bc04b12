#include "reader/spoken_text.h"

#include <QCoreApplication>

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
    QString spoken =
        QCoreApplication::translate("Speech", "Next letter: %1").arg(TargetPlace(board, col, row));
    struct Side {
        int dc, dr;
        const char* name;
    };
    const char* separator = "; ";
    //: Each neighbour of the square where the next letter goes; %1 is its letter, "empty" or
    //: "bonus square".
    for (const Side side : {Side{-1, 0, QT_TRANSLATE_NOOP("Speech", "left %1")},
                            Side{1, 0, QT_TRANSLATE_NOOP("Speech", "right %1")},
                            Side{0, -1, QT_TRANSLATE_NOOP("Speech", "above %1")},
                            Side{0, 1, QT_TRANSLATE_NOOP("Speech", "below %1")}}) {
        const int c = col + side.dc;
        const int r = row + side.dr;
        if (c < 0 || c >= board.ColumnCount() || r < 0 || r >= board.RowCount()) continue;
        spoken += QLatin1String(separator) + QCoreApplication::translate("Speech", side.name)
                                                 .arg(AccessibleCellName(board.Text(c, r)));
        separator = ", ";
    }
    return spoken;
}

QString BluePlaysSpeech(const ReadableGrid& board, int col, int row) {
    return QCoreApplication::translate("Speech", "Blue plays at %1")
        .arg(TargetPlace(board, col, row));
}

QString CellSpeech(const ReadableGrid& grid, int col, int row) {
    return AccessibleCellName(grid.Text(col, row)) + QStringLiteral(", ") + CellPlace(col, row);
}

QString ScoreSpeech(Player who, const QString& before, const QString& now) {
    bool numbers = false, both = false;
    const int earned = now.toInt(&numbers) - before.toInt(&both);
    const bool red = who == Player::Red;
    if (!numbers || !both || earned <= 0)
        return red ? QCoreApplication::translate("Speech", "Red's score: %1").arg(now)
                   : QCoreApplication::translate("Speech", "Blue's score: %1").arg(now);
    if (earned == 1)
        return red ? QCoreApplication::translate("Speech", "Red's score: %1, 1 point").arg(now)
                   : QCoreApplication::translate("Speech", "Blue's score: %1, 1 point").arg(now);
    return red ? QCoreApplication::translate("Speech", "Red's score: %1, %2 points")
                     .arg(now)
                     .arg(earned)
               : QCoreApplication::translate("Speech", "Blue's score: %1, %2 points")
                     .arg(now)
                     .arg(earned);
}

} // namespace zuk::reader
