#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "store/file_ops.h"
#include "store/run_time_error.h"

namespace zuk {

inline constexpr const char* kStatsFile = "sta.dat";
// The counters of the statistics file: a high score, games and wins for each of six categories.
inline constexpr int kStatsCount = 18;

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

// Reads the statistics file for a new game. A file that exists but cannot be read is reported
// with a note that it will be kept as a backup before it is rewritten, and its identity is left
// in reported, so that the save that keeps it need not name it again.
void ReadStatsAtStart(const std::filesystem::path& path, StatsValues values,
                      std::optional<FileIdentity>& reported);

// A save that failed after its text reached the file: the games are in the file, once.
class WrittenAllTheSame : public InOutError {
  public:
    using InOutError::InOutError;
};

// A statistics file that a save found unreadable and kept whole under a backup name before
// replacing it.
struct StatsBackup {
    RunTimeError error;           // why it could not be read
    std::filesystem::path backup; // the backup's name beside the file, or its whole path
    bool reportedAlready = false; // the file that the new game's box already named
    std::string Note() const;     // the box's text beneath the error
};

// Saves the games not saved yet (unsaved) on top of what the file holds now: under a lock that
// other copies of the game take too, the file is read again, the games are added, and it is
// replaced as one step (through a link, in its target's folder). known is the table read at the
// game's start, which stands in for a file that cannot be read; after a save it holds the file's
// new contents and unsaved is zero. A file that cannot be read is first kept whole under a
// backup name, which is returned. A failed save leaves the old file whole and throws InOutError,
// keeping the games in unsaved, unless their text reached the file all the same
// (WrittenAllTheSame, and they count as saved).
std::optional<StatsBackup> SaveStats(const std::filesystem::path& path, StatsValues known,
                                     StatsValues unsaved,
                                     const std::optional<FileIdentity>& reported);

// The file's numbers as the next save writes them with the kept games counted in: the high score
// is the larger one, games and wins add up (staying at the top of the range).
void CountInKept(StatsValues values, ConstStatsValues kept);

// a + b, staying at the top of the range: a wrapped negative count would be written as "-..."
// and make the file unreadable.
std::int32_t SaturatingSum(std::int32_t a, std::int32_t b);

// A box's detail of two lines; the first may be empty.
std::string JoinLines(const std::string& first, const std::string& second);

} // namespace zuk
