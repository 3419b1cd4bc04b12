#include "store/stats_store.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "store/atomic_file.h"
#include "store/backup_file.h"
#include "store/file_ops.h"
#include "store/run_time_error.h"
#include "store/save_lock.h"
#include "store/text_file.h"

namespace zuk {

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// A number text as the reading rule builds it, keeping only its value and its first characters:
// a file of millions of digits then costs no memory, and its error box stays small enough to be
// shown at all (a box laid out around a megabyte of digits freezes the window for minutes).
class NumberText {
  public:
    static constexpr std::size_t kShown = 100;

    // Appends the decimal digits of a character's code minus 48.
    void Append(unsigned value) {
        for (const char digit : std::to_string(value)) {
            if (shown_.size() < kShown) shown_ += digit;
            ++length_;
            if (value_ <= kMaxInt32) value_ = value_ * 10 + (digit - '0'); // stays above once above
        }
    }

    std::int32_t ToInt32() const {
        if (length_ == 0 || value_ > kMaxInt32)
            throw ConvertError(length_ > kShown ? shown_ + "..." : shown_);
        return static_cast<std::int32_t>(value_);
    }

  private:
    std::string shown_;
    std::size_t length_ = 0;
    std::int64_t value_ = 0;
};

// Index in file order (0-based) of the category's high score; none for a level the game never
// sets.
std::optional<std::size_t> CategoryStart(std::int32_t level, std::int32_t bonusMode) {
    std::size_t row = 0;
    switch (level) {
    case kHard:
        row = 0;
        break;
    case kMedium:
        row = 1;
        break;
    case kEasy:
        row = 2;
        break;
    default:
        return std::nullopt;
    }
    if (bonusMode != 0) row += 3;
    return row * 3;
}

// A hand-edited count at the top of the range stays there: a wrapped negative value would be
// written as "-..." and make the file unreadable.
std::int32_t Sum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{a} + b, kMaxInt32));
}

StatsValues TableOf(std::array<std::int32_t, kStatsCount + 1>& table) {
    return StatsValues(table.data() + 1, kStatsCount);
}

using Table = std::array<std::int32_t, kStatsCount>;

// Only a file holds results to keep: not a device, a pipe or a folder in its place.
bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

// The texts the boxes add beneath the run-time's message.
std::string UnsavedNote() {
    return "The results not saved yet are kept and saved with the next finished game.";
}
std::string WrittenNote(const std::string& name) {
    return "The results were written to " + name + " all the same.";
}
std::string LostNote(ConstStatsValues kept) {
    static constexpr const char* kCategories[] = {
        "Hard without bonus squares", "Medium without bonus squares", "Easy without bonus squares",
        "Hard with bonus squares",    "Medium with bonus squares",    "Easy with bonus squares"};
    std::string games;
    for (std::size_t row = 0; row < std::size(kCategories); ++row) {
        const std::int32_t played = kept[row * 3 + 1];
        if (played == 0) continue;
        if (!games.empty()) games += "; ";
        games += std::to_string(played) + (played == 1 ? " game on " : " games on ") +
                 kCategories[row] + ", " + std::to_string(kept[row * 3 + 2]) + " won, best score " +
                 std::to_string(kept[row * 3]);
    }
    return "These results are lost: " + games + ".";
}
std::string BackupPlanNote(const std::string& name) {
    return name + " will be kept unchanged as a backup (" + name +
           ".bad) before the next finished game is saved.";
}
std::string BackupMadeNote(const std::string& name, const std::string& backup) {
    return name + " could not be read, so it was kept unchanged as " + backup +
           " before this game's result was saved.";
}

std::string Lines(const std::string& first, const std::string& second) {
    return first.empty() ? second : first + "\n" + second;
}

// A save that failed after its text reached the file: the games are in the file, once.
class WrittenAllTheSame : public InOutError {
  public:
    using InOutError::InOutError;
};

// Whether the file now reads as the table, whichever step of its save failed. The positions read
// before an error count too: a file cut short of its length holds the table and then some.
bool FileHolds(const fs::path& path, Table read, const Table& table) {
    try {
        ReadStatsFile(path, read);
    } catch (const RunTimeError&) {
    }
    return read == table;
}

void Commit(GameState& s, const Table& table) {
    std::ranges::copy(table, TableOf(s.StatsTable).begin());
    s.UnsavedStats.fill(0);
}

// Saves the games not saved yet: under a lock that other copies of the game take too, the file
// is read again, the games are added to what it holds now, and it is replaced as one step.
// Failures throw InOutError as the run-time gives it.
void SaveKept(Game& game) {
    GameState& s = game.state;
    const fs::path path = game.File(kStatsFile);
    const fs::path target = LinkTarget(path);
    std::optional<RunTimeError> unreadable;
    bool reportedAlready = false;
    fs::path backup;
    {
        // Another copy of the game in this folder may have saved since this game began: its
        // results are read again under the lock, and this copy's games added to them.
        const SaveLock lock(target, path);
        if (lock.Held()) RemoveStaleTemporaryFiles(path);
        Table read;
        std::ranges::copy(TableOf(s.StatsTable), read.begin());
        try {
            ReadStatsFile(path, read);
        } catch (const RunTimeError& e) {
            if (IsFile(target)) {
                unreadable = e;
                reportedAlready = game.reportedStats && game.reportedStats == IdentityOf(target);
            }
            std::ranges::copy(TableOf(s.StatsTable), read.begin());
        }
        // A file that cannot be read holds results all the same: it is kept before it is
        // replaced, and the games go on the table read at the game's start. A device or a pipe
        // in its place holds none.
        if (unreadable) backup = KeepBackup(target);
        Table table = read;
        CountInKept(table, TableOf(s.UnsavedStats));
        try {
            // The backup may be a second name of the file: rewriting it in place would spoil it.
            ReplaceFileContents(path, StatsText(table),
                                backup.empty() ? InPlace::Allowed : InPlace::Refused);
        } catch (const InOutError& e) {
            // A rewrite in place that could not be cut to length or flushed has written the
            // games all the same: kept for the next save too, they would count twice.
            if (!FileHolds(path, read, table)) throw;
            Commit(s, table);
            throw WrittenAllTheSame(e.what(), Lines(e.detail(), WrittenNote(kStatsFile)));
        }
        Commit(s, table);
    }
    game.reportedStats.reset();
    // The new game's box already named a file it could not read; one that became unreadable
    // since is named now.
    if (!backup.empty() && !reportedAlready) {
        const bool beside = FolderOf(target) == FolderOf(path);
        game.display.RunTimeErrorBox(
            unreadable->what(),
            BackupMadeNote(kStatsFile, beside ? backup.filename().string() : backup.string()));
    }
}

// As above; a failure that leaves the games unsaved says so beneath its message.
void SaveKept(Game& game, const std::string& unsavedNote) {
    try {
        SaveKept(game);
    } catch (const WrittenAllTheSame&) {
        throw;
    } catch (const InOutError& e) {
        throw InOutError(e.what(), Lines(e.detail(), unsavedNote));
    }
}

} // namespace

void CountInKept(StatsValues values, ConstStatsValues kept) {
    for (std::size_t high = 0; high < kStatsCount; high += 3) {
        values[high] = std::max(values[high], kept[high]);
        values[high + 1] = Sum(values[high + 1], kept[high + 1]);
        values[high + 2] = Sum(values[high + 2], kept[high + 2]);
    }
}

bool HasKeptResults(const GameState& s) {
    return std::ranges::any_of(s.UnsavedStats, [](std::int32_t v) { return v != 0; });
}

void ReadStatsFile(const fs::path& path, StatsValues values) {
    TextReader reader(path);
    for (std::size_t position = 0; !reader.AtEnd(); ++position) {
        NumberText text;
        for (;;) {
            const unsigned char c = reader.ReadChar();
            if (c < '0') break; // any such character separates numbers and is dropped
            text.Append(c - '0');
            if (reader.AtEnd()) break;
        }
        const std::int32_t value = text.ToInt32();
        if (position < values.size()) values[position] = value;
    }
}

std::string StatsText(ConstStatsValues values) {
    std::string text;
    for (const std::int32_t v : values) {
        text += std::to_string(v);
        text += '/';
    }
    return text;
}

void ReadStats(Game& game) {
    const fs::path path = game.File(kStatsFile);
    game.reportedStats.reset();
    try {
        ReadStatsFile(path, TableOf(game.state.StatsTable));
    } catch (const RunTimeError& e) {
        const fs::path target = LinkTarget(path);
        if (!IsFile(target)) throw;
        game.reportedStats = IdentityOf(target);
        throw RunTimeError(e.what(), Lines(e.detail(), BackupPlanNote(kStatsFile)));
    }
}

void RecordGameResult(Game& game) {
    GameState& s = game.state;
    const StatsValues unsaved = TableOf(s.UnsavedStats);
    if (const auto start = CategoryStart(s.Level, s.BonusMode)) {
        unsaved[*start] = std::max(unsaved[*start], s.RedScore);
        unsaved[*start + 1] = Sum(unsaved[*start + 1], 1);
        if (s.RedScore > s.BlueScore) unsaved[*start + 2] = Sum(unsaved[*start + 2], 1);
    }

    SaveKept(game, UnsavedNote());
}

void SaveKeptResults(Game& game) {
    if (HasKeptResults(game.state)) SaveKept(game, LostNote(TableOf(game.state.UnsavedStats)));
}

} // namespace zuk
