#pragma once

#include "game/display.h"
#include "game/game_state.h"

namespace zuk {

// No highlighted cell in SG, RedGrid or BlueGrid, in that order.
void ClearSelections(Display& display);

// Both scores, then every rack cell row by row (Red's cell before Blue's at each place).
void ShowRacksAndScores(const GameState& state, Display& display);

} // namespace zuk
