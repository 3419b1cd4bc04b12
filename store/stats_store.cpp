#include "store/stats_store.h"

#include <algorithm>
#include <array>
#include <limits>

#include "store/atomic_file.h"
#include "store/backup_file.h"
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

using Table = std::array<std::int32_t, kStatsCount>;

// Only a file holds results to keep: not a device, a pipe or a folder in its place.
bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

std::string WrittenNote(const std::string& name) {
    return "The results were written to " + name + " all the same.";
}
std::string BackupPlanNote(const std::string& name) {
    return name + " will be kept unchanged as a backup (" + name +
           ".bad) before the next finished game is saved.";
}

// Whether the file now reads as the table, whichever step of its save failed. The positions read
// before an error count too: a file cut short of its length holds the table and then some.
bool FileHolds(const fs::path& path, Table read, const Table& table) {
    try {
        ReadStatsFile(path, read);
    } catch (const RunTimeError&) {
    }
    return read == table;
}

void Commit(const Table& table, StatsValues known, StatsValues unsaved) {
    std::ranges::copy(table, known.begin());
    std::ranges::fill(unsaved, 0);
}

} // namespace

std::int32_t SaturatingSum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{a} + b, kMaxInt32));
}

std::string JoinLines(const std::string& first, const std::string& second) {
    return first.empty() ? second : first + "\n" + second;
}

std::string StatsBackup::Note() const {
    return kStatsFile + std::string(" could not be read, so it was kept unchanged as ") +
           backup.string() + " before this game's result was saved.";
}

void CountInKept(StatsValues values, ConstStatsValues kept) {
    for (std::size_t high = 0; high < kStatsCount; high += 3) {
        values[high] = std::max(values[high], kept[high]);
        values[high + 1] = SaturatingSum(values[high + 1], kept[high + 1]);
        values[high + 2] = SaturatingSum(values[high + 2], kept[high + 2]);
    }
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

void ReadStatsAtStart(const fs::path& path, StatsValues values,
                      std::optional<FileIdentity>& reported) {
    reported.reset();
    try {
        ReadStatsFile(path, values);
    } catch (const RunTimeError& e) {
        const fs::path target = LinkTarget(path);
        if (!IsFile(target)) throw;
        reported = IdentityOf(target);
        throw RunTimeError(e.what(), JoinLines(e.detail(), BackupPlanNote(kStatsFile)));
    }
}

std::optional<StatsBackup> SaveStats(const fs::path& path, StatsValues known, StatsValues unsaved,
                                     const std::optional<FileIdentity>& reported) {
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
        std::ranges::copy(known, read.begin());
        try {
            ReadStatsFile(path, read);
        } catch (const RunTimeError& e) {
            if (IsFile(target)) {
                unreadable = e;
                reportedAlready = reported && reported == IdentityOf(target);
            }
            std::ranges::copy(known, read.begin());
        }
        // A file that cannot be read holds results all the same: it is kept before it is
        // replaced, and the games go on the table read at the game's start. A device or a pipe
        // in its place holds none.
        if (unreadable) backup = KeepBackup(target);
        Table table = read;
        CountInKept(table, unsaved);
        try {
            // The backup may be a second name of the file: rewriting it in place would spoil it.
            ReplaceFileContents(path, StatsText(table),
                                backup.empty() ? InPlace::Allowed : InPlace::Refused);
        } catch (const InOutError& e) {
            // A rewrite in place that could not be cut to length or flushed has written the
            // games all the same: kept for the next save too, they would count twice.
            if (!FileHolds(path, read, table)) throw;
            Commit(table, known, unsaved);
            throw WrittenAllTheSame(e.what(), JoinLines(e.detail(), WrittenNote(kStatsFile)));
        }
        Commit(table, known, unsaved);
    }
    if (backup.empty()) return std::nullopt;
    const bool beside = FolderOf(target) == FolderOf(path);
    return StatsBackup{*unreadable, beside ? backup.filename() : backup, reportedAlready};
}

} // namespace zuk
