#pragma once

#include <span>

#include "game/game_state.h"

namespace zuk {

// A run of cells of one line of the board, first to last, both from 0 to 9.
struct Span {
    int first = 0;
    int last = 0;
    bool operator==(const Span&) const = default;
};

// The spans of 3 to 7 cells through target cell t (0 to 9) of a line, in the order the candidate
// list takes them: those of 4 to 7 cells by first cell, then by length; then those of 3 cells by
// first cell; for target cell 4 the span 4-7 stands ahead of all.
std::span<const Span> SpansThrough(int targetCell);

// Lists in CandidateList every string of 3 to 7 cells through the TargetSquare: the row's, the
// column's, then the reversals of all of them in the same order. Cells are copied as the Board
// holds them, blanks and '*' included; entries above CandidateCount are emptied.
void FindCandidates(GameState& state);

} // namespace zuk
