#pragma once

#include "game/game.h"

namespace zuk {

// Wanders a highlight over the board, then settles on the free square where the player to move
// puts a letter: leaves it in TargetSquare and the SG highlight, counts TurnCount, and sets
// BonusActive (with the player's cry) when a bonus square that counts is chosen.
void RoamSquare(Game& game);

} // namespace zuk
