#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "game/candidates.h"
#include "game/scoring.h"
#include "game/word_list.h"
#include "store/run_time_error.h"
#include "tests/support/game_fixture.h"

namespace zuk {
namespace {

using test::GameFixture;
using test::RecordingDisplay;

// Few letters, so that board strings and listed words meet often.
constexpr std::string_view kLetters = "ABET";

class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool OneIn(int n) { return Below(n) == 0; }
    char Letter() {
        return kLetters[static_cast<std::size_t>(Below(static_cast<int>(kLetters.size())))];
    }

    // A line of a word-list file: mostly a word of the file's length, sometimes in lower case,
    // and now and then blank, of another length, over-long, or holding a blank, a '*' or
    // another byte than a capital.
    std::string Line(int length) {
        switch (Below(12)) {
        case 0:
            return "";
        case 1:
            length = 3 + Below(5);
            break; // a word in the wrong file
        case 2:
            length = 8 + Below(4);
            break; // cut to 7 when read
        default:
            break;
        }
        std::string w;
        for (int i = 0; i < length; ++i)
            w.push_back(Letter());
        if (OneIn(10)) w[static_cast<std::size_t>(Below(length))] = OneIn(2) ? ' ' : '*';
        if (OneIn(10)) w[static_cast<std::size_t>(Below(length))] = EditedByte();
        if (OneIn(8) && w[0] >= 'A' && w[0] <= 'Z') w[0] = static_cast<char>(w[0] - 'A' + 'a');
        return w;
    }
    std::string File(int length) {
        std::string bytes;
        const int lines = Below(80);
        for (int i = 0; i < lines; ++i) {
            const std::string line = Line(length);
            for (int copies = OneIn(6) ? 2 : 1; copies > 0; --copies) // duplicates
                bytes += line + (OneIn(5) ? "\r\n" : "\n");
        }
        return bytes;
    }
    // A byte no board shows: just outside the capitals, or what only an edited list holds.
    char EditedByte() {
        static constexpr std::string_view kBytes{"@[`7-\0\xc9\xff", 8};
        return kBytes[static_cast<std::size_t>(Below(static_cast<int>(kBytes.size())))];
    }
    char Cell() {
        const int d = Below(20);
        return d < 5 ? kBlank : d < 6 ? kBonus : Letter();
    }

  private:
    std::mt19937_64 engine_;
};

// Starts the cry label and flags as a game might leave them.
void SetScene(Random& r, GameState& s, RecordingDisplay& d) {
    s.RedScoring = r.OneIn(2);
    s.BlueScoring = r.OneIn(2);
    s.BonusActive = r.OneIn(4);
    s.TurnCount = 45 + r.Below(10);
    d.visible[Control::ZukLbl] = r.OneIn(2);
    d.Show(Control::ZukLbl, r.OneIn(2) ? kBlueCry : kRedCry);
}

// MoveScore worked out the plainest way, as an oracle for the blank test both scorings share.
int PlainScore(const GameState& s, char letter) {
    int score = 0;
    for (int i = 1; i <= s.CandidateCount; ++i) {
        const std::string_view c = s.CandidateList[static_cast<std::size_t>(i)].View();
        if (c.find(' ') == std::string_view::npos)
            score += CountWordByScan(s, c) * PointsForLength(static_cast<int>(c.size()));
    }
    const bool vowel = std::string_view("AEIOUY").find(letter) != std::string_view::npos;
    return s.BonusActive ? 2 * score + (vowel ? 5 : 7) : score;
}

TEST(ScoringProperty, IndexAndScanAgreeOnRandomBoardsAndTables) {
    GameFixture f;
    GameState& s = f.s();
    Random r(20240611);
    int matchesSeen = 0;
    int storedSoFar = 0;
    for (int table = 0; table < 50; ++table) {
        for (int n = 3; n <= 7; ++n)
            f.dir.Write(WordListFileName(n), r.File(n));
        if (r.OneIn(10)) std::filesystem::remove(f.dir / WordListFileName(3 + r.Below(5)));
        try {
            LoadWordLists(f.game);
        } catch (const InOutError&) {
            // A missing list: the lengths not read have no words, by both ways of counting.
        }
        // Every entry stored so far, this load's and the ones earlier loads left above
        // WordCount, and its neighbours in length.
        storedSoFar = std::max(storedSoFar, s.WordCount);
        for (int i = 1; i <= storedSoFar; ++i) {
            const std::string e(s.WordTable[static_cast<std::size_t>(i)].View());
            for (const std::string& w : {e, e + "A", e.empty() ? e : e.substr(1)})
                ASSERT_EQ(CountWord(s, w), CountWordByScan(s, w))
                    << "table " << table << ", '" << w << "'";
        }
        for (int board = 0; board < 20; ++board) {
            for (char& cell : s.Board)
                cell = r.Cell();
            s.TargetSquare = r.Below(kBoardCells);
            const char letter = r.Letter();
            s.Board[static_cast<std::size_t>(s.TargetSquare)] = letter;
            FindCandidates(s);
            for (int i = 1; i <= s.CandidateCount; ++i) {
                const std::string_view c = s.CandidateList[static_cast<std::size_t>(i)].View();
                ASSERT_EQ(CountWord(s, c), CountWordByScan(s, c)) << "'" << c << "'";
                matchesSeen += CountWord(s, c);
            }

            // Both scorings start from the same scene, each with its own recording display.
            RecordingDisplay byIndexDisplay, byScanDisplay;
            Game byIndex{s, byIndexDisplay, f.chance, f.dir.path()};
            Game byScan{s, byScanDisplay, f.chance, f.dir.path()};
            Random sceneForIndex = r, sceneForScan = r;
            SetScene(sceneForIndex, s, byIndexDisplay);
            ScoreMove(byIndex, letter);
            const int indexScore = s.MoveScore;
            SetScene(sceneForScan, s, byScanDisplay);
            ScoreMoveByScan(byScan, letter);
            ASSERT_EQ(indexScore, s.MoveScore) << "table " << table << ", board " << board;
            ASSERT_EQ(indexScore, PlainScore(s, letter))
                << "table " << table << ", board " << board;
            ASSERT_EQ(byIndexDisplay.log, byScanDisplay.log)
                << "table " << table << ", board " << board;
            r = sceneForScan;
        }
    }
    EXPECT_GT(matchesSeen, 1000)
        << "the random tables rarely meet the boards; the test proves little";
}

} // namespace
} // namespace zuk
