#pragma once

#include "game/game.h"
#include "game/game_state.h"

namespace zuk {

// How many of the rack positions 51 to 100 (both racks) hold letter.
int CountInRacks(const GameState& state, char letter);

// Picks the letter Blue plays on the TargetSquare by trying rack letters there, within the limits
// of the Level, and leaves it in ChosenLetter. The target cell ends blank, or holding the first
// pick when no trial ran. A Blue rack without letters leaves ChosenLetter as it was.
void ChooseBlueLetter(Game& game);

} // namespace zuk
