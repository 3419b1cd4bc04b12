#pragma once

#include "game/game.h"
#include "store/stats_store.h"

namespace zuk {

// Reads the statistics file of the game's folder into the StatsTable. A file that cannot be read
// (but exists) is reported with a note that it will be kept as a backup before it is rewritten.
void ReadStats(Game& game);

// Counts the finished game in its category (by Level and BonusMode) and saves it with the games
// kept by earlier failed saves, on top of what the file holds now (SaveStats). A file that cannot
// be read is first kept whole under a backup name; the error box names it unless the new game's
// box named that very file. A failed save keeps the games for the next save.
void RecordGameResult(Game& game);

// Whether finished games wait for a save that failed.
bool HasKeptResults(const GameState& s);

// Saves the games kept by failed saves as a game's end saves them, for the program's closing;
// nothing when none are kept. A failure throws InOutError that says which results are lost.
void SaveKeptResults(Game& game);

} // namespace zuk
