#pragma once

#include "game/game.h"

namespace zuk {

// The main window's handlers that change the game. Each runs inside RunHandler (the window's
// event boundary); PlayAgClick makes its own boundary.

// "Play Again": deals a new game now, or, while another handler runs, as soon as it has
// unwound (the running operation is abandoned at its next event pass).
void PlayAgClick(Game& game);

// A click on the board: the highlight goes back to the TargetSquare.
void Stayput(Game& game);

// A difficulty command: Level, its message, a hold, and no more level changes this game.
void LevelClick(Game& game, int level);

// "No bonus squares" for this game.
void NomagicClick(Game& game);

void BlueGridClick(Game& game);

// A cell of Red's rack is about to be selected (col and row 0 to 4); a mouse selection of a
// letter plays it.
void RedSelect(Game& game, int col, int row);

// The mouse moved over Red's rack.
void DoNothing(Game& game);

// A key went down in the window or in Red's rack, refused. When the key moves the rack's
// selection (selectionFollows), the selection it causes next is not a move; a key that selects
// nothing leaves the next click to the player.
void ClearRedSelect(Game& game, bool selectionFollows);

// "Look up word" opens the box; Enter in the box answers.
void LookupClick(Game& game);
void Lookupwd(Game& game);

// The answer of the look-up for the typed text: an early-stopping scan of the sorted run.
Message LookupAnswer(const GameState& state, std::string_view typed);

// The box shown when a window's command is chosen before the window exists.
void ShowWaitMessage(Game& game);

} // namespace zuk
