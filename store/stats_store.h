#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "game/game.h"

namespace zuk {

inline constexpr const char* kStatsFile = "sta.dat";

// The eighteen counters in file order (position 1 is values[0]).
using StatsValues = std::span<std::int32_t, kStatsCount>;
using ConstStatsValues = std::span<const std::int32_t, kStatsCount>;

// The reading rule shared by the game and the statistics window: stores the file's numbers from
// position 1 on; positions the file does not reach keep their values, and so do all positions
// from the failing one on when a number cannot be converted. Numbers after the eighteenth have
// no place: they are read by the same rule (a malformed one is still an error) and dropped.
// The error names a number text of more than 100 characters by its first 100 and "...".
void ReadStatsFile(const std::filesystem::path& path, StatsValues values);

// The file's contents for the counters: each value followed by "/", no line end.
std::string StatsText(ConstStatsValues values);

// Reads the statistics file of the game's folder into the StatsTable. A file that cannot be read
// (but exists) is reported with a note that it will be kept as a backup before it is rewritten.
void ReadStats(Game& game);

// Counts the finished game in its category (by Level and BonusMode) and saves it: under a lock
// that other copies of the game take too, the file is read again, the games not saved yet are
// added to what it holds now, and it is replaced as one step (through a link, in its target's
// folder). A file that cannot be read is first kept whole under a backup name; the error box
// names it unless the new game's box named that very file. A failed save leaves the old file
// whole and keeps the games for the next save, unless their text reached the file all the same.
void RecordGameResult(Game& game);

// Whether finished games wait for a save that failed.
bool HasKeptResults(const GameState& s);

// Saves the games kept by failed saves as a game's end saves them, for the program's closing;
// nothing when none are kept. A failure throws InOutError that says which results are lost.
void SaveKeptResults(Game& game);

// The file's numbers as the next save writes them with the kept games counted in: the high score
// is the larger one, games and wins add up (staying at the top of the range).
void CountInKept(StatsValues values, ConstStatsValues kept);

} // namespace zuk
