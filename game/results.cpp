#include "game/results.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zuk {

namespace {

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

StatsValues TableOf(std::array<std::int32_t, kStatsCount + 1>& table) {
    return StatsValues(table.data() + 1, kStatsCount);
}

// The texts the boxes add beneath the run-time's message.
std::string UnsavedNote() {
    return "The results not saved yet are kept and saved with the next finished game.";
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
// Saves the games not saved yet. Failures throw InOutError as the run-time gives it.
void SaveKept(Game& game) {
    GameState& s = game.state;
    const std::optional<StatsBackup> backup = SaveStats(
        game.File(kStatsFile), TableOf(s.StatsTable), TableOf(s.UnsavedStats), game.reportedStats);
    game.reportedStats.reset();
    // The new game's box already named a file it could not read; one that became unreadable
    // since is named now.
    if (backup && !backup->reportedAlready)
        game.display.RunTimeErrorBox(backup->error.what(), backup->Note());
}

// As above; a failure that leaves the games unsaved says so beneath its message.
void SaveKept(Game& game, const std::string& unsavedNote) {
    try {
        SaveKept(game);
    } catch (const WrittenAllTheSame&) {
        throw;
    } catch (const InOutError& e) {
        throw InOutError(e.what(), JoinLines(e.detail(), unsavedNote));
    }
}

} // namespace

bool HasKeptResults(const GameState& s) {
    return std::ranges::any_of(s.UnsavedStats, [](std::int32_t v) { return v != 0; });
}

void ReadStats(Game& game) {
    ReadStatsAtStart(game.File(kStatsFile), TableOf(game.state.StatsTable), game.reportedStats);
}

void RecordGameResult(Game& game) {
    GameState& s = game.state;
    const StatsValues unsaved = TableOf(s.UnsavedStats);
    if (const auto start = CategoryStart(s.Level, s.BonusMode)) {
        unsaved[*start] = std::max(unsaved[*start], s.RedScore);
        unsaved[*start + 1] = SaturatingSum(unsaved[*start + 1], 1);
        if (s.RedScore > s.BlueScore) unsaved[*start + 2] = SaturatingSum(unsaved[*start + 2], 1);
    }

    SaveKept(game, UnsavedNote());
}

void SaveKeptResults(Game& game) {
    if (HasKeptResults(game.state)) SaveKept(game, LostNote(TableOf(game.state.UnsavedStats)));
}

} // namespace zuk
