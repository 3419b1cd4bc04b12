// Scoring through the word index against the plain scan of the word table, on a full table of
// 50000 lines and half-filled boards: one trial letter, a whole choice of Blue's letter (25
// trials), and the load of the five lists. How much a trial looks up depends on the letters
// around its square, so the trials go round a set of boards.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "game/candidates.h"
#include "game/deal.h"
#include "game/game.h"
#include "game/scoring.h"
#include "game/word_list.h"
#include "tests/support/null_display.h"

namespace zuk::bench {
namespace {

// Lines per file for lengths 3 to 7: the shares of the shipped lists, scaled to the table's size.
constexpr std::array<int, 5> kLinesPerLength{1200, 4800, 9300, 14700, 20000};
constexpr int kCentre = 44;
constexpr int kRackLetters = 25;
constexpr int kBoards = 16;

using ScoreFn = void (*)(Game&, char);
using LoadFn = void (*)(Game&);

using Board = std::array<char, kBoardCells>;

// One game with the word files in a folder of its own, half-filled boards and a rack, built once.
class Setting {
  public:
    static Setting& Get() {
        static Setting setting;
        return setting;
    }
    ~Setting() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    Game& game() { return game_; }
    GameState& state() { return *state_; }
    const std::string& rack() const { return rack_; }
    // Puts the next board of the round on the game's board.
    void NextBoard() {
        state_->Board = boards_[next_];
        next_ = (next_ + 1) % boards_.size();
    }

  private:
    Setting() : dir_(MakeDir()), game_{*state_, display_, chance_, dir_} {
        // Letters drawn by the game's own odds, for the words as for the boards and the rack.
        auto letter = [](std::mt19937_64& engine) {
            return LetterForDraw(std::uniform_int_distribution<int>(0, 999)(engine));
        };
        std::mt19937_64 wordEngine(20240611);
        for (int length = 3; length <= 7; ++length) {
            std::vector<std::string> words(
                static_cast<std::size_t>(kLinesPerLength[static_cast<std::size_t>(length - 3)]));
            for (auto& w : words)
                for (int i = 0; i < length; ++i)
                    w.push_back(letter(wordEngine));
            std::sort(words.begin(), words.end());
            std::ofstream out(dir_ / WordListFileName(length), std::ios::binary);
            for (const auto& w : words)
                out << w << '\n';
        }
        LoadWordLists(game_);

        // 50 letters on squares other than the centre, which stays free for the trials.
        std::mt19937_64 boardEngine(20240612);
        std::vector<int> squares(kBoardCells);
        std::iota(squares.begin(), squares.end(), 0);
        squares.erase(squares.begin() + kCentre);
        for (Board& board : boards_) {
            std::shuffle(squares.begin(), squares.end(), boardEngine);
            board.fill(kBlank);
            for (int i = 0; i < kBoardLetters; ++i)
                board[static_cast<std::size_t>(squares[static_cast<std::size_t>(i)])] =
                    letter(boardEngine);
        }
        state_->TargetSquare = kCentre;
        for (int i = 0; i < kRackLetters; ++i)
            rack_.push_back(letter(boardEngine));
    }

    static std::filesystem::path MakeDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zuk-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }

    std::unique_ptr<GameState> state_ = std::make_unique<GameState>();
    std::filesystem::path dir_;
    test::NullDisplay display_;
    ClockChance chance_;
    Game game_;
    std::array<Board, kBoards> boards_{};
    std::size_t next_ = 0;
    std::string rack_;
};

// A trial as Blue's choice makes it: the letter on the square, the candidates, a silent score.
int Trial(Game& game, char letter, ScoreFn score) {
    GameState& s = game.state;
    s.Board[kCentre] = letter;
    FindCandidates(s);
    s.MoveScore = 0;
    score(game, letter);
    s.Board[kCentre] = kBlank;
    return s.MoveScore;
}

// The two ways must agree before either is timed.
bool SameScores(Setting& setting) {
    for (int b = 0; b < kBoards; ++b) {
        setting.NextBoard();
        for (char letter : setting.rack())
            if (Trial(setting.game(), letter, ScoreMove) !=
                Trial(setting.game(), letter, ScoreMoveByScan))
                return false;
    }
    return true;
}

// What a trial looks up, on average over the boards: candidates free of blanks, and matches.
void CountLookUps(benchmark::State& st, Setting& setting) {
    GameState& s = setting.state();
    int lookedUp = 0, matches = 0;
    for (int b = 0; b < kBoards; ++b) {
        setting.NextBoard();
        s.Board[kCentre] = 'E';
        FindCandidates(s);
        for (int i = 1; i <= s.CandidateCount; ++i) {
            const std::string_view c = s.CandidateList[static_cast<std::size_t>(i)].View();
            if (c.find(kBlank) != std::string_view::npos) continue;
            ++lookedUp;
            matches += CountWord(s, c);
        }
    }
    st.counters["candidates"] = s.CandidateCount;
    st.counters["looked_up"] = static_cast<double>(lookedUp) / kBoards;
    st.counters["matches"] = static_cast<double>(matches) / kBoards;
}

void OneTrial(benchmark::State& st, ScoreFn score) {
    Setting& setting = Setting::Get();
    if (!SameScores(setting)) st.SkipWithError("index and scan disagree");
    for (auto _ : st) {
        setting.NextBoard();
        benchmark::DoNotOptimize(Trial(setting.game(), 'E', score));
    }
    CountLookUps(st, setting);
}

void BlueChoice(benchmark::State& st, ScoreFn score) {
    Setting& setting = Setting::Get();
    if (!SameScores(setting)) st.SkipWithError("index and scan disagree");
    for (auto _ : st) {
        setting.NextBoard();
        int best = 0;
        for (char letter : setting.rack())
            best = std::max(best, Trial(setting.game(), letter, score));
        benchmark::DoNotOptimize(best);
    }
}

void Load(benchmark::State& st, LoadFn load) {
    Setting& setting = Setting::Get();
    for (auto _ : st) {
        load(setting.game());
        benchmark::DoNotOptimize(setting.state().WordCount);
    }
    if (setting.state().WordCount != kWordTableSize) st.SkipWithError("the table is not full");
    LoadWordLists(setting.game()); // leave the index built for whatever runs next
}

BENCHMARK_CAPTURE(OneTrial, index, ScoreMove)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneTrial, scan, ScoreMoveByScan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BlueChoice, index, ScoreMove)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BlueChoice, scan, ScoreMoveByScan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Load, index, LoadWordLists)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, table_only, LoadWordTableOnly)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zuk::bench

BENCHMARK_MAIN();
