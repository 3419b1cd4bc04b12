#include "game/stats_store.h"

#include <limits>
#include <optional>

#include "game/atomic_file.h"
#include "game/run_time_error.h"
#include "game/text_file.h"

namespace zuk {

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
void CountOne(std::int32_t& counter) {
    if (counter < kMaxInt32) ++counter;
}

StatsValues TableOf(GameState& s) {
    return StatsValues(s.StatsTable.data() + 1, kStatsCount);
}

} // namespace

void ReadStatsFile(const std::filesystem::path& path, StatsValues values) {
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
    ReadStatsFile(game.File(kStatsFile), TableOf(game.state));
}

void RecordGameResult(Game& game) {
    GameState& s = game.state;
    const StatsValues table = TableOf(s);
    if (const auto start = CategoryStart(s.Level, s.BonusMode)) {
        std::int32_t& highScore = table[*start];
        CountOne(table[*start + 1]);
        if (s.RedScore > s.BlueScore) CountOne(table[*start + 2]);
        if (s.RedScore > highScore) highScore = s.RedScore;
    }
    ReplaceFileContents(game.File(kStatsFile), StatsText(table));
}

} // namespace zuk
