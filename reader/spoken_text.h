#pragma once

#include <QString>

namespace zuk::reader {

class ReadableGrid;

// What a screen reader is told where the screen alone shows it.

// Red's square, with the four squares beside it that lie on the board: "Next letter: row 6,
// column 9; left E, right empty, above T, below bonus square". A bonus square is named: "Next
// letter: row 6, column 9, bonus square; ...".
QString NextLetterSpeech(const ReadableGrid& board, int col, int row);

// Blue's square, said before Blue plays there: "Blue plays at row 3, column 4", with ", bonus
// square" when it is one.
QString BluePlaysSpeech(const ReadableGrid& board, int col, int row);

// A grid cell as a reader names it when it takes the focus: "T, row 5, column 1".
QString CellSpeech(const ReadableGrid& grid, int col, int row);

// A new score, with what the move earned when it rose: "Red's score: 12, 5 points".
enum class Player { Red, Blue };
QString ScoreSpeech(Player who, const QString& before, const QString& now);

} // namespace zuk::reader
