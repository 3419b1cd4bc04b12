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

// Reads the statistics file of the game's folder into the StatsTable.
void ReadStats(Game& game);

// Counts the finished game in its category (by Level and BonusMode) and rewrites the file from
// the whole StatsTable; the old file stays whole if the rewrite fails.
void RecordGameResult(Game& game);

} // namespace zuk
