#pragma once

#include <string>

#include "game/game.h"

namespace zuk {

// The letter that a draw of 0 to 999 gives by the table of letter odds.
char LetterForDraw(int draw);

// count letters, each drawn independently by the letter odds; seeds the chance from the clock
// first.
std::string MakeLetterPool(Chance& chance, int count);

// Resets the state and deals a new game, then prepares Red's first move.
void Initialize(Game& game);

// "Play Again": hides the cry, then deals a new game.
void PlayAgain(Game& game);

} // namespace zuk
