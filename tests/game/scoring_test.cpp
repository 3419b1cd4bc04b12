#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/candidates.h"
#include "game/scoring.h"
#include "game/word_list.h"
#include "tests/support/game_fixture.h"

namespace zuk {
namespace {

using test::GameFixture;
using Log = std::vector<std::string>;

enum class Mover { Trial, Red, Blue, Both };

class ScoreMoveTest : public ::testing::Test {
  protected:
    GameFixture f;
    GameState& s = f.s();

    ScoreMoveTest() { s.Board.fill(kBlank); }

    // One word list per length; a word is put in the file of its own length unless given by file.
    void Words(const std::vector<std::string>& words) {
        std::map<int, std::string> files;
        for (const auto& w : words)
            files[static_cast<int>(w.size())] += w + "\n";
        WordFiles(files);
    }
    void WordFiles(const std::map<int, std::string>& files) {
        for (int n = 3; n <= 7; ++n) {
            auto it = files.find(n);
            f.dir.Write("L" + std::to_string(n) + ".wri", it == files.end() ? "" : it->second);
        }
        LoadWordLists(f.game);
    }
    void PutRow(int row, int col, std::string_view letters) {
        for (char c : letters)
            s.Board[static_cast<std::size_t>(BoardIndex(row, col++))] = c;
    }
    void PutColumn(int row, int col, std::string_view letters) {
        for (char c : letters)
            s.Board[static_cast<std::size_t>(BoardIndex(row++, col))] = c;
    }
    // Scores the letter already standing on the square, as the given mover.
    void Score(int square, Mover mover) {
        s.TargetSquare = square;
        s.RedScoring = mover == Mover::Red || mover == Mover::Both;
        s.BlueScoring = mover == Mover::Blue || mover == Mover::Both;
        FindCandidates(s);
        f.display.ClearLog();
        ScoreMove(f.game, s.Board[static_cast<std::size_t>(square)]);
    }
    Log Captions() const { return f.display.Lines("SetCaption Label11 "); }
    int Cries() const { return static_cast<int>(f.display.Lines("SetCaption ZukLbl").size()); }

    // Row 1 reads B A T and column 1 reads C A T through the A at square 11: the matches come
    // as BAT, CAT, then the reversals TAB, TAC.
    void CrossOfThreeLetterWords() {
        PutRow(1, 0, "BAT");
        PutColumn(0, 1, "CAT");
    }
};

TEST_F(ScoreMoveTest, PointsByLengthOfTheWord) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"CAT", 1}, {"BEEF", 4}, {"APPLE", 8}, {"ORANGE", 15}, {"ABALONE", 25}};
    for (const auto& [word, points] : cases) {
        s.Board.fill(kBlank);
        Words({word});
        PutRow(0, 0, word);
        Score(static_cast<int>(word.size()) - 1, Mover::Trial);
        EXPECT_EQ(s.MoveScore, points) << word;
    }
}

TEST_F(ScoreMoveTest, MatchingRules) {
    struct Case {
        const char* name;
        std::map<int, std::string> files;
        std::string row; // row 0 from column 0; the letter scored is at column 2
        int score;
        const char* foundWords;
    };
    const std::vector<Case> cases = {
        {"palindrome counts forward and reversed", {{3, "DID\n"}}, "DID", 2, "DID DID "},
        {"a word listed twice scores twice", {{3, "CAT\nCAT\n"}}, "CAT", 2, "CAT CAT "},
        {"a listed palindrome listed twice", {{3, "DID\nDID\n"}}, "DID", 4, "DID DID DID DID "},
        {"lower case in the list", {{3, "cat\n"}}, "CAT", 1, "CAT "},
        {"a trailing blank keeps a word from matching", {{3, "CAT \n"}}, "CAT", 0, ""},
        {"a candidate with a blank is skipped", {{3, "C T\n"}}, "C T", 0, ""},
        {"a bonus mark compares like a letter", {{3, "C*T\n"}}, "C*T", 1, "C*T "},
        {"a 4-letter word in the 3-letter file", {{3, "BEEF\n"}}, "BEEF", 0, ""},
        {"a 9-letter line is its first 7 letters", {{7, "abcdefghi\n"}}, "ABCDEFG", 25, "ABCDEFG "},
    };
    for (const Case& c : cases) {
        s.Board.fill(kBlank);
        WordFiles(c.files);
        PutRow(0, 0, c.row);
        Score(2, Mover::Red);
        EXPECT_EQ(s.MoveScore, c.score) << c.name;
        const Log captions = Captions();
        EXPECT_EQ(captions.empty() ? "" : captions.back().substr(19), c.foundWords) << c.name;
        Score(2, Mover::Trial);
        EXPECT_EQ(s.MoveScore, c.score) << c.name << ", as a trial";
    }
}

// However many candidates there are and wherever one stands among them, a blank skips it only
// inside its length: the rest of its slot may hold anything. (The lists hold the candidates with
// blanks too, so that only the skip keeps them from scoring.)
TEST_F(ScoreMoveTest, ACandidateIsSkippedForABlankInsideItsLengthOnly) {
    Words({"CAT", "C T", "CA ", " AT", "ABALONE", "ABALON ", "ABA ONE", " BALONE"});
    struct Case {
        std::string_view room; // the slot's 7 characters
        std::uint8_t length;
        int score;
    };
    const std::vector<Case> cases = {
        {"CAT    ", 3, 1}, {"CAT* Z ", 3, 1}, {"C T    ", 3, 0},
        {"CA     ", 3, 0}, {" AT    ", 3, 0}, {"ABALONE", 7, 25},
        {"ABALON ", 7, 0}, {"ABA ONE", 7, 0}, {" BALONE", 7, 0},
    };
    // The other candidates: free of blanks but no word, or holding a blank.
    Slot7 noWord("ZZZZ   ");
    noWord.length = 4;
    const Slot7 blankInside("Z ZZZZZ");
    for (const Case& c : cases) {
        Slot7 slot(c.room);
        slot.length = c.length;
        for (int count = 1; count <= 9; ++count) {
            for (int at = 1; at <= count; ++at) {
                for (const Mover mover : {Mover::Trial, Mover::Red}) {
                    for (int i = 1; i <= count; ++i)
                        s.CandidateList[static_cast<std::size_t>(i)] = i == at ? slot
                                                                       : i % 2 ? noWord
                                                                               : blankInside;
                    s.CandidateCount = count;
                    s.RedScoring = mover == Mover::Red;
                    ScoreMove(f.game, 'A');
                    EXPECT_EQ(s.MoveScore, c.score)
                        << "'" << slot.View() << "' as entry " << at << " of " << count
                        << (mover == Mover::Red ? ", Red's move" : ", a trial");
                }
            }
        }
    }
}

TEST_F(ScoreMoveTest, BonusDoublesAndAddsFiveForAVowelOrYSevenOtherwise) {
    struct Case {
        const char* row; // row 0 from column 0; the letter scored is at column 2
        bool bonus;
        int score;
    };
    const std::vector<Case> cases = {
        {"XQT", false, 0}, {"XQT", true, 7}, {"XQA", true, 5},  {"XQY", true, 5},
        {"CAT", true, 9},  {"TEA", true, 7}, {"CAT", false, 1},
    };
    Words({"CAT", "TEA"});
    for (const Case& c : cases) {
        s.Board.fill(kBlank);
        PutRow(0, 0, c.row);
        s.BonusActive = c.bonus;
        Score(2, Mover::Red);
        EXPECT_EQ(s.MoveScore, c.score) << c.row << (c.bonus ? " on a bonus square" : "");
        EXPECT_EQ(Cries(), 0) << "the cry is judged before the bonus";
    }
}

TEST_F(ScoreMoveTest, ASilentTrialTouchesNoControlAndNeverPauses) {
    Words({"ABALONE", "ENOLABA"});
    PutRow(0, 0, "ABALONE");
    s.BonusActive = true;
    Score(6, Mover::Trial);
    EXPECT_EQ(s.MoveScore, 2 * 50 + 5);
    EXPECT_EQ(f.display.log, Log{"ProcessEvents"});
}

TEST_F(ScoreMoveTest, RedsMoveWithAFourLetterWord) {
    Words({"BATS"});
    PutRow(1, 0, "BATS");
    Score(11, Mover::Red);
    EXPECT_EQ(s.MoveScore, 4);
    const Log expected = {
        "SetFontColour ZukLbl 173,3,0",
        "SetCaption ZukLbl YES !!",
        "Show ZukLbl",
        "Hide Turn1",
        "Hide Turn2",
        "ProcessEvents",
        "SetCaption Label11 BATS ",
        "ProcessEvents",
        "SetLeft Label11 122",
        "SetFontSize Label11 11",
        "Pause 600",
        "SetWidth Label11 270",
        "ProcessEvents",
    };
    EXPECT_EQ(f.display.log, expected);
}

TEST_F(ScoreMoveTest, BluesMoveWithAFourLetterWord) {
    Words({"BATS"});
    PutRow(1, 0, "BATS");
    Score(11, Mover::Blue);
    const Log expected = {
        "SetFontColour ZukLbl 0,0,255",
        "SetCaption ZukLbl ZUK !!",
        "Show ZukLbl",
        "Hide Turn1",
        "Hide Turn2",
        "ProcessEvents",
        "Pause 800",
        "SetCaption Label11 BATS ",
        "ProcessEvents",
        "SetLeft Label11 122",
        "SetFontSize Label11 11",
        "Pause 800",
        "SetWidth Label11 270",
        "Show Turn2",
        "ProcessEvents",
        "ProcessEvents",
    };
    EXPECT_EQ(f.display.log, expected);
}

TEST_F(ScoreMoveTest, TheCryComesAtTheFirstMatchAboveThreePoints) {
    CrossOfThreeLetterWords();
    Words({"BAT", "CAT", "TAB"});
    Score(11, Mover::Red);
    EXPECT_EQ(s.MoveScore, 3);
    EXPECT_EQ(Cries(), 0);
    EXPECT_EQ(f.display.pauses, (std::vector<int>{600, 600, 600}));

    Words({"BAT", "CAT", "TAB", "TAC"});
    Score(11, Mover::Red);
    EXPECT_EQ(s.MoveScore, 4);
    ASSERT_EQ(Cries(), 1);
    const int cry = f.display.Find("SetCaption ZukLbl YES !!");
    const int thirdList = f.display.Find("SetCaption Label11 BAT CAT TAB ");
    const int fourthList = f.display.Find("SetCaption Label11 BAT CAT TAB TAC ");
    EXPECT_LT(thirdList, cry);
    EXPECT_LT(cry, fourthList);
    EXPECT_FALSE(f.display.IsVisible(Control::Turn1));
    EXPECT_FALSE(f.display.IsVisible(Control::Turn2));
}

TEST_F(ScoreMoveTest, EachCryRisesUnlessItAlreadyShows) {
    struct Case {
        Mover mover;
        bool shown;
        Message before;
        const char* after; // "" when no cry is raised
    };
    const std::vector<Case> cases = {
        {Mover::Red, false, kBlueCry, "YES !!"}, {Mover::Red, true, kBlueCry, "YES !!"},
        {Mover::Red, true, kRedCry, ""},         {Mover::Blue, false, kRedCry, "ZUK !!"},
        {Mover::Blue, true, kRedCry, "ZUK !!"},  {Mover::Blue, true, kBlueCry, ""},
        {Mover::Both, true, kBlueCry, "YES !!"}, {Mover::Trial, false, kRedCry, ""},
    };
    Words({"BATS", "STAB"}); // two 4-letter matches: at most one cry per call
    PutRow(1, 0, "BATS");
    for (const Case& c : cases) {
        f.display.visible[Control::ZukLbl] = c.shown;
        f.display.Show(Control::ZukLbl, c.before);
        Score(11, c.mover);
        const Log cries = f.display.Lines("SetCaption ZukLbl");
        EXPECT_EQ(cries, *c.after ? Log{std::string("SetCaption ZukLbl ") + c.after} : Log{})
            << static_cast<int>(c.mover) << " " << EnglishText(c.before)
            << (c.shown ? " shown" : " hidden");
    }
}

TEST_F(ScoreMoveTest, TheCryLabelIsReadAgainAtEveryMatch) {
    Words({"BATS", "STAB"});
    PutRow(1, 0, "BATS");
    // The look-up, opened during the first announcement, hides the cry.
    f.display.onEventPass = [&](int pass) {
        if (pass == 2) f.display.SetVisible(Control::ZukLbl, false);
    };
    Score(11, Mover::Red);
    EXPECT_EQ(Cries(), 2);
}

TEST_F(ScoreMoveTest, FromTheFiftyFirstRoamingThreeLetterWordsScoreUnlisted) {
    struct Case {
        int turnCount;
        Log captions;
    };
    const std::vector<Case> cases = {
        {50, {"BATS ", "BATS BAT "}},
        {51, {"BATS ", "BATS "}},
    };
    Words({"BAT", "BATS"});
    PutRow(1, 0, "BATS");
    for (const Case& c : cases) {
        s.TurnCount = c.turnCount;
        Score(11, Mover::Red);
        EXPECT_EQ(s.MoveScore, 5);
        Log captions;
        for (const auto& line : Captions())
            captions.push_back(line.substr(19));
        EXPECT_EQ(captions, c.captions) << "TurnCount " << c.turnCount;
    }

    s.Board.fill(kBlank);
    PutRow(1, 0, "BAT");
    s.TurnCount = 51;
    Score(11, Mover::Red);
    EXPECT_EQ(s.MoveScore, 1);
    EXPECT_EQ(Captions(), Log{"SetCaption Label11 "});
    EXPECT_EQ(f.display.pauses.back(), 600);
}

TEST_F(ScoreMoveTest, ANewGameAskedForDuringTheAnnouncementAbandonsTheMove) {
    CrossOfThreeLetterWords();
    Words({"BAT", "CAT", "TAB", "TAC"});
    f.game.running = 1; // inside a window handler
    f.display.atPass[1] = [&] { f.game.newGameRequested = true; };
    EXPECT_THROW(Score(11, Mover::Red), GameAbandoned);
    EXPECT_EQ(Captions(), Log{"SetCaption Label11 BAT "});
}

TEST(Announcement, GeometryFollowsTheLengthOfTheList) {
    struct Case {
        std::size_t length;
        Log geometry; // what is set before the list is shown
    };
    const Log wide85 = {"SetWidth Label11 300", "SetLeft Label11 85"};
    const Log wide40 = {"SetWidth Label11 300", "SetLeft Label11 40"};
    const Log wide10 = {"SetWidth Label11 300", "SetLeft Label11 10"};
    const Log widest = {"SetWidth Label11 300", "SetLeft Label11 5", "SetWidth Label11 400",
                        "SetFontSize Label11 9"};
    const std::vector<Case> cases = {
        {29, {}},     {30, wide85}, {38, wide85}, {39, wide40},  {50, wide40},
        {51, wide10}, {60, wide10}, {61, widest}, {250, widest}, {251, {"SetWidth Label11 300"}},
    };
    for (const Case& c : cases) {
        GameFixture f;
        const std::string words(c.length, 'W');
        Announce(f.game, words, Pacing::Red);
        Log expected = c.geometry;
        expected.insert(expected.end(),
                        {"SetCaption Label11 " + words, "ProcessEvents", "SetLeft Label11 122",
                         "SetFontSize Label11 11", "Pause 600", "SetWidth Label11 270"});
        EXPECT_EQ(f.display.log, expected) << c.length << " characters";
    }
}

// "Play Again" at the event pass that shows the list abandons the move there; the new game's
// message line still stands where every announcement leaves it.
TEST(Announcement, ANewGameChosenWhileTheListShowsPutsTheMessageLineBack) {
    for (std::size_t length : {29, 30, 39, 51, 61, 251}) {
        GameFixture f;
        f.chance.FallBackTo(length);               // the new deal draws freely
        f.display.fontSize[Control::Label11] = 11; // as an earlier announcement left it
        const std::string words(length, 'W');
        f.display.atPass[1] = [&] { PlayAgClick(f.game); };
        RunHandler(f.game, [&] { Announce(f.game, words, Pacing::Blue); });
        SCOPED_TRACE(std::to_string(length) + " characters");
        EXPECT_EQ(f.game.state.TurnCount, 1) << "a new game was dealt";
        EXPECT_EQ(f.display.captions[Control::Label11], "Your turn - click a letter");
        EXPECT_EQ(f.display.left[Control::Label11], 122);
        EXPECT_EQ(f.display.width[Control::Label11], 270);
        EXPECT_EQ(f.display.fontSize[Control::Label11], 11);
    }
}

TEST(Announcement, BluesPacingPausesLongerAndShowsItsMarkerAgain) {
    GameFixture f;
    f.display.visible[Control::Turn2] = false;
    Announce(f.game, "CAT ", Pacing::Blue);
    const Log expected = {
        "SetCaption Label11 CAT ",
        "ProcessEvents",
        "SetLeft Label11 122",
        "SetFontSize Label11 11",
        "Pause 800",
        "SetWidth Label11 270",
        "Show Turn2",
        "ProcessEvents",
    };
    EXPECT_EQ(f.display.log, expected);
}

} // namespace
} // namespace zuk
