#pragma once

#include <QString>

namespace zuk::reader {

class ReadableGrid;

// What a screen reader is told where the screen alone shows it.

// Red's square, with the four squares beside it that lie on the board: "Next letter: row 6,
// column 9; left E, right empty, above T, below bonus square".
QString NextLetterSpeech(const ReadableGrid& board, int col, int row);

// Blue's square, said before Blue plays there.
QString BluePlaysSpeech(int col, int row);

} // namespace zuk::reader
