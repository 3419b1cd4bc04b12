#include <gtest/gtest.h>

#include <algorithm>

#include "game/commands.h"
#include "game/deal.h"
#include "game/word_list.h"
#include "tests/support/data_files.h"
#include "tests/support/game_fixture.h"

namespace zuk {
namespace {

using test::GameFixture;

// A dealt game on the real word lists, chance seeded.
struct DealtGame : GameFixture {
    explicit DealtGame(std::uint64_t seed = 3) {
        test::CopyGameData(dir.path());
        chance.FallBackTo(seed);
        NewGame();
    }
    void Run(const std::function<void()>& handler) { RunHandler(game, handler); }
};

TEST(Stayput, ABoardClickPutsTheHighlightBackOnTheTargetSquare) {
    DealtGame g;
    g.display.highlightCol = 0;
    g.display.highlightRow = 0;
    g.Run([&] { Stayput(g.game); });
    EXPECT_EQ(g.display.highlightCol, ColOf(g.s().TargetSquare));
    EXPECT_EQ(g.display.highlightRow, RowOf(g.s().TargetSquare));
}

TEST(LevelCommands, SetTheLevelShowTheMessageHoldAndCloseTheMenu) {
    struct Case {
        int level;
        const char* message;
    };
    for (const Case& c : {Case{kHard, "Level is Hard"}, Case{kMedium, "Level is Medium"},
                          Case{kEasy, "Level is Easy"}}) {
        DealtGame g;
        g.display.ClearLog();
        g.Run([&] { LevelClick(g.game, c.level); });
        EXPECT_EQ(g.s().Level, c.level);
        EXPECT_EQ(g.display.log,
                  (std::vector<std::string>{"SetCaption Label11 " + std::string(c.message),
                                            "ProcessEvents", "Pause 800", "Disable DiffLev"}));
        // Kept by the next game, whose set-up opens the menu again.
        g.Run([&] { PlayAgain(g.game); });
        EXPECT_EQ(g.s().Level, c.level);
        EXPECT_TRUE(g.display.IsEnabled(MenuItem::DiffLev));
    }
}

TEST(NoBonusSquares, ClearsEveryBonusSquareAndTheBonusOfTheChosenSquare) {
    DealtGame g;
    // The chosen square is a bonus square whose bonus counts.
    const int target = g.s().TargetSquare;
    g.s().Board[static_cast<std::size_t>(target)] = kBonus;
    g.s().BonusActive = true;
    g.display.SetVisible(Control::ZukLbl, true);
    g.Run([&] { NomagicClick(g.game); });
    for (int i = 0; i < kBoardCells; ++i) {
        EXPECT_NE(g.s().Board[static_cast<std::size_t>(i)], kBonus);
        EXPECT_NE(g.display.sg[ColOf(i)][RowOf(i)], "*");
    }
    EXPECT_EQ(g.s().Board[static_cast<std::size_t>(target)], kBlank);
    EXPECT_EQ(g.s().TargetSquare, target);
    EXPECT_FALSE(g.s().BonusActive);
    EXPECT_EQ(g.s().BonusMode, 0);
    EXPECT_FALSE(g.display.IsEnabled(MenuItem::Nomagic));
    EXPECT_FALSE(g.display.IsVisible(Control::ZukLbl));
    // "Play Again" brings the bonus squares back.
    g.Run([&] { PlayAgain(g.game); });
    EXPECT_EQ(g.s().BonusMode, 1);
    EXPECT_TRUE(g.display.IsEnabled(MenuItem::Nomagic));
    EXPECT_GE(std::count(g.s().Board.begin(), g.s().Board.end(), kBonus), 1);
}

TEST(RackClicks, ClickMessagesAndTheKeyboardRefusal) {
    DealtGame g;
    g.Run([&] { BlueGridClick(g.game); });
    EXPECT_EQ(g.display.captions.at(Control::Label11), "Click left side letters only");

    // A played (blank) cell starts no move.
    g.s().SetPoolAt(RedRackPosition(4, 4), kBlank);
    const std::string pool = g.s().LetterPool;
    g.Run([&] { RedSelect(g.game, 4, 4); });
    EXPECT_EQ(g.s().ChosenPosition, 75);
    EXPECT_EQ(g.display.captions.at(Control::Label11), "You clicked on a blank square. Try again.");
    EXPECT_EQ(g.s().LetterPool, pool);

    // A key that selects nothing is refused and leaves the next click to the player.
    g.Run([&] { ClearRedSelect(g.game, false); });
    EXPECT_EQ(g.display.captions.at(Control::Label11), "Use mouse to click");
    EXPECT_FALSE(g.s().KeyboardUsed);
    // A key that moves the selection: the selection it causes is no move; the click after it
    // plays.
    g.Run([&] { ClearRedSelect(g.game, true); });
    EXPECT_EQ(g.display.captions.at(Control::Label11), "Use mouse to click");
    EXPECT_TRUE(g.s().KeyboardUsed);
    g.Run([&] { RedSelect(g.game, 0, 0); });
    EXPECT_FALSE(g.s().KeyboardUsed);
    EXPECT_EQ(g.s().LetterPool, pool);
    g.Run([&] { RedSelect(g.game, 0, 0); });
    EXPECT_EQ(g.s().PoolAt(51), kBlank);
}

// The look-up runs over a small sorted word list.
class LookupTest : public ::testing::Test {
  protected:
    GameFixture f;
    void SetUp() override {
        f.dir.Write("L3.wri", "ACE\nCAT\nDOG\n");
        f.dir.Write("L4.wri", "CATS\nZERO\n");
        f.dir.Write("L5.wri", "");
        f.dir.Write("L6.wri", "BANANA\n");
        f.dir.Write("L7.wri", "ZZZZZZZ\n");
        LoadWordLists(f.game);
    }
};

TEST_F(LookupTest, AnswersByTheSortedRunOfTheWordsLength) {
    struct Case {
        const char* typed;
        const char* answer;
    };
    for (const Case& c : {
             Case{"cat", "CAT is a valid word"},
             Case{"CATS", "CATS is a valid word"},
             Case{"", "Word  not found in list"},
             Case{"ab", "Word AB not found in list"},
             Case{"abcdefgh", "Word ABCDEFGH not found in list"},
             Case{"CAT ", "Word CAT  not found in list"},
             Case{"AAA", "Word AAA not found in list"},
             Case{"HELLO", "Word HELLO not found in list"},
             Case{"zzzzzzz", "ZZZZZZZ is a valid word"},
         })
        EXPECT_EQ(EnglishText(LookupAnswer(f.s(), c.typed)), c.answer) << c.typed;
}

TEST_F(LookupTest, AWordAfterAnOutOfOrderEntryIsNotFound) {
    f.dir.Write("L3.wri", "DOG\nCAT\n");
    LoadWordLists(f.game);
    EXPECT_EQ(LookupAnswer(f.s(), "CAT"), (Message{MessageId::WordNotFound, "CAT"}));
    EXPECT_EQ(LookupAnswer(f.s(), "DOG"), (Message{MessageId::ValidWord, "DOG"}));
}

TEST_F(LookupTest, TheBoxOpensAnswersClosesAndGivesTheFocusBack) {
    f.display.SetVisible(Control::ZukLbl, true);
    RunHandler(f.game, [&] { LookupClick(f.game); });
    EXPECT_FALSE(f.display.IsVisible(Control::ZukLbl));
    EXPECT_TRUE(f.display.IsVisible(Control::CheckWd));
    EXPECT_EQ(f.display.captions.at(Control::Label11), "Enter word and press return");
    f.display.editText = "dog";
    f.display.ClearLog();
    RunHandler(f.game, [&] { Lookupwd(f.game); });
    EXPECT_EQ(f.display.log,
              (std::vector<std::string>{"SetCaption Label11 DOG is a valid word", "Hide CheckWd",
                                        "SetEditText ", "ProcessEvents", "FocusWindow"}));
}

TEST(WaitMessage, IsAnInformationBox) {
    GameFixture f;
    ShowWaitMessage(f.game);
    ASSERT_EQ(f.display.infoBoxes.size(), 1u);
    EXPECT_EQ(f.display.infoBoxes[0],
              "Please wait for square to stop roaming before clicking this.");
}

} // namespace
} // namespace zuk
