#pragma once

#include "game/game.h"

namespace zuk {

// One whole exchange after Red clicked a letter (ChosenLetter at ChosenPosition): Red's move,
// Blue's reply, then the square for Red's next move or the end of the game. Refuses the click
// while the square roams (beep and box) and while Red may not play (silently).
void TakeTurn2(Game& game);

} // namespace zuk
