#include "game/stats_store.h"

#include <limits>
#include <optional>

#include "game/atomic_file.h"
#include "game/run_time_error.h"
#include "game/text_file.h"

namespace zuk {

namespace {

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// The number text holds only digits (the reading rule appends nothing else).
std::int32_t ToInt32(const std::string& text) {
    if (text.empty()) throw ConvertError(text);
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    if (text.size() - first > 10) throw ConvertError(text);
    std::int64_t value = 0;
    for (std::size_t i = first; i < text.size(); ++i)
        value = value * 10 + (text[i] - '0');
    if (value > kMaxInt32) throw ConvertError(text);
    return static_cast<std::int32_t>(value);
}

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
        std::string text;
        for (;;) {
            const unsigned char c = reader.ReadChar();
            if (c < '0') break; // any such character separates numbers and is dropped
            text += std::to_string(c - '0');
            if (reader.AtEnd()) break;
        }
        const std::int32_t value = ToInt32(text);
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
