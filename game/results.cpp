#include "game/results.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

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
std::string GamesText(ConstStatsValues kept) {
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
    return games;
}
std::string LostNote(ConstStatsValues kept) {
    return "These results are lost: " + GamesText(kept) + ".";
}

// Where the program ends without its window, standard error is all that is left to tell.
void Tell(std::string line) {
    std::ranges::replace(line, '\n', ' '); // one line, as a log keeps it
    std::cerr << "zuk: " << line << std::endl;
}

// What the window shows while another copy of the game holds the lock: it goes on answering
// (repainting, the window manager's ping, a screen reader), and after a moment the message line
// says what the game waits for. A program that is ending waits only until its bound and shows
// nothing: its window may be gone.
class LockWait {
  public:
    explicit LockWait(Game& game) : game_(game) {}
    ~LockWait() {
        if (shown_) game_.display.SetCaption(Control::Label11, before_);
    }
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

    bool operator()() {
        using Clock = std::chrono::steady_clock;
        if (!game_.endBy) {
            // A save by a running copy takes milliseconds: only a longer wait is worth a word.
            if (!shown_ && Clock::now() - start_ >= kQuietWait) {
                before_ = game_.display.Caption(Control::Label11);
                game_.display.SetCaption(Control::Label11, {MessageId::WaitingForCopy, {}});
                shown_ = true;
            }
            game_.display.ProcessEvents();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
        return !game_.endBy || Clock::now() < *game_.endBy;
    }

  private:
    static constexpr int kStepMs = 10;
    static constexpr auto kQuietWait = std::chrono::milliseconds(300);
    Game& game_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool shown_ = false;
    Message before_;
};

// Marks a save as under way for as long as it runs.
class Saving {
  public:
    explicit Saving(Game& game) : game_(game), before_(game.saving) { game_.saving = true; }
    ~Saving() { game_.saving = before_; }
    Saving(const Saving&) = delete;
    Saving& operator=(const Saving&) = delete;

  private:
    Game& game_;
    bool before_;
};
// Saves the games not saved yet. Failures throw InOutError as the run-time gives it.
void SaveKept(Game& game) {
    GameState& s = game.state;
    std::optional<StatsBackup> backup;
    {
        const Saving saving(game);
        LockWait wait(game);
        backup = SaveStats(game.File(kStatsFile), TableOf(s.StatsTable), TableOf(s.UnsavedStats),
                           game.reportedStats, std::ref(wait));
    }
    game.reportedStats.reset();
    // The new game's box already named a file it could not read; one that became unreadable
    // since is named now.
    if (backup && !backup->reportedAlready) {
        if (game.endBy)
            Tell(std::string(backup->error.what()) + ". " + backup->Note());
        else
            game.display.RunTimeErrorBox(backup->error.what(), backup->Note());
    }
}

// As above; a failure that leaves the games unsaved says so beneath its message: they wait for
// the next save while the game goes on, and are lost when it ends. A program that is ending
// says on standard error what it saved or lost instead of throwing.
void SaveKept(Game& game, bool goingOn) {
    std::array<std::int32_t, kStatsCount> kept;
    std::ranges::copy(TableOf(game.state.UnsavedStats), kept.begin());
    try {
        SaveKept(game);
        if (game.endBy) Tell("saved in " + std::string(kStatsFile) + ": " + GamesText(kept) + ".");
    } catch (const WrittenAllTheSame& e) {
        if (!game.endBy) throw;
        Tell(std::string(e.what()) + ": " + e.detail());
    } catch (const InOutError& e) {
        const bool lost = !goingOn || game.quitRequested || game.endBy;
        const std::string detail = JoinLines(e.detail(), lost ? LostNote(kept) : UnsavedNote());
        if (!game.endBy) throw InOutError(e.what(), detail);
        Tell(std::string(e.what()) + ": " + detail);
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

    SaveKept(game, true);
}

void SaveKeptResults(Game& game) {
    if (HasKeptResults(game.state)) SaveKept(game, false);
}

} // namespace zuk
