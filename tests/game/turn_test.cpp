#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/commands.h"
#include "game/deal.h"
#include "store/stats_store.h"
#include "tests/support/data_files.h"
#include "tests/support/game_fixture.h"

namespace zuk {
namespace {

using test::FirstRedLetter;
using test::GameFixture;

int FreeSquares(const GameState& s) {
    return static_cast<int>(std::count_if(s.Board.begin(), s.Board.end(), IsFree));
}

int RackLetters(const GameState& s) {
    int n = 0;
    for (int p = kRedRackFirst; p <= kRackLast; ++p)
        n += s.PoolAt(p) != kBlank;
    return n;
}

int LettersOnBoard(const GameState& s) {
    return static_cast<int>(
        std::count_if(s.Board.begin(), s.Board.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// A game in a folder with the real word lists and an empty statistics file, chance seeded.
struct PlayedGame : GameFixture {
    explicit PlayedGame(std::uint64_t seed) {
        test::CopyGameData(dir.path());
        chance.FallBackTo(seed);
    }
    void ClickFirstLetter() {
        auto [col, row] = FirstRedLetter(s());
        ASSERT_GE(col, 0);
        Click(col, row);
    }
    std::string Stats() { return dir.Read("sta.dat"); }
};

void ExpectExchangeInvariants(const GameState& s) {
    EXPECT_EQ(FreeSquares(s), RackLetters(s));
    EXPECT_FALSE(s.Roaming);
    EXPECT_FALSE(s.BlueRoaming);
}

struct WholeGameCase {
    int level;
    bool bonus;
    int statsPlayedPosition; // games played of the game's category, counted from 1
};

class WholeGame : public ::testing::TestWithParam<WholeGameCase> {};

TEST_P(WholeGame, PlaysFromDealToTheRecordedResult) {
    const WholeGameCase c = GetParam();
    PlayedGame g(100 + static_cast<std::uint64_t>(c.level) * 2 + c.bonus);
    g.s().Level = c.level;
    g.NewGame();
    ASSERT_TRUE(g.display.runTimeErrors.empty()) << g.display.runTimeErrors.front();
    if (!c.bonus) RunHandler(g.game, [&] { NomagicClick(g.game); });
    ASSERT_EQ(FreeSquares(g.s()), 50);

    int exchanges = 0, red = 0, blue = 0;
    while (g.s().RedMayPlay) {
        g.ClickFirstLetter();
        ++exchanges;
        EXPECT_GE(g.s().RedScore, red);
        EXPECT_GE(g.s().BlueScore, blue);
        red = g.s().RedScore;
        blue = g.s().BlueScore;
        ExpectExchangeInvariants(g.s());
        ASSERT_LE(exchanges, 25);
    }
    EXPECT_EQ(exchanges, 25);
    EXPECT_EQ(g.s().TurnCount, 50);
    EXPECT_EQ(LettersOnBoard(g.s()), 100);
    EXPECT_TRUE(g.display.runTimeErrors.empty());

    const std::string file = g.Stats();
    EXPECT_EQ(std::count(file.begin(), file.end(), '/'), 18);
    EXPECT_EQ(file.find('\n'), std::string::npos);
    std::array<std::int32_t, kStatsCount> numbers{};
    ReadStatsFile(g.dir / "sta.dat", numbers);
    for (int p = 1; p <= kStatsCount; ++p) {
        const int value = numbers[static_cast<std::size_t>(p - 1)];
        if (p == c.statsPlayedPosition)
            EXPECT_EQ(value, 1) << "games played";
        else if (p == c.statsPlayedPosition - 1)
            EXPECT_EQ(value, g.s().RedScore) << "high score";
        else if (p == c.statsPlayedPosition + 1)
            EXPECT_EQ(value, g.s().RedScore > g.s().BlueScore ? 1 : 0) << "games won";
        else
            EXPECT_EQ(value, 0) << "position " << p;
    }
    const std::string message = g.display.captions.at(Control::Label11);
    EXPECT_TRUE(message == "             Red Wins" || message == "             Blue Wins" ||
                message == "      TIE!!!")
        << message;
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevelAndBonusMode, WholeGame,
    ::testing::Values(WholeGameCase{kHard, true, 11}, WholeGameCase{kMedium, true, 14},
                      WholeGameCase{kEasy, true, 17}, WholeGameCase{kHard, false, 2},
                      WholeGameCase{kMedium, false, 5}, WholeGameCase{kEasy, false, 8}));

TEST(TurnClicks, AClickWhileTheSquareRoamsBeepsShowsTheBoxAndPlaysNothing) {
    PlayedGame g(5);
    int nestedClicks = 0;
    std::string pool;
    g.display.onEventPass = [&](int) {
        if (g.s().Roaming && !g.s().BlueRoaming && nestedClicks == 0 && g.s().TurnCount == 1) {
            ++nestedClicks;
            pool = g.s().LetterPool;
            auto [col, row] = FirstRedLetter(g.s());
            RedSelect(g.game, col, row);
            EXPECT_EQ(g.s().LetterPool, pool); // no letter left the rack
        }
    };
    g.NewGame();
    EXPECT_EQ(nestedClicks, 1);
    EXPECT_EQ(g.display.beeps, 1);
    ASSERT_EQ(g.display.errorBoxes.size(), 1u);
    EXPECT_EQ(g.display.errorBoxes[0], "Wait for the square to stop before clicking");
    // The refused click still ends the choice of level and bonus squares for this game.
    EXPECT_FALSE(g.display.IsEnabled(MenuItem::DiffLev));
    EXPECT_FALSE(g.display.IsEnabled(MenuItem::Nomagic));
    // The selection went on to its end.
    EXPECT_TRUE(g.s().RedMayPlay);
    EXPECT_FALSE(g.s().Roaming);
}

TEST(TurnClicks, ClicksDuringBluesMoveChangeNeitherMove) {
    PlayedGame g(6);
    g.NewGame();
    const std::string poolBefore = g.s().LetterPool;
    auto [col, row] = FirstRedLetter(g.s());
    const char redLetter = g.s().PoolAt(RedRackPosition(row, col));
    int nested = 0;
    g.display.onEventPass = [&](int) {
        if (!g.s().RedMayPlay && !g.s().Roaming && g.s().LetterPool != poolBefore) {
            ++nested;
            // Another letter of Red's rack, clicked in the middle of the exchange.
            for (int p = kBlueRackFirst - 1; p >= kRedRackFirst; --p)
                if (g.s().PoolAt(p) != kBlank) {
                    RedSelect(g.game, (p - 51) % 5, (p - 51) / 5);
                    break;
                }
        }
    };
    g.Click(col, row);
    g.display.onEventPass = nullptr;
    EXPECT_GT(nested, 3);
    EXPECT_TRUE(g.display.errorBoxes.empty());
    // Exactly one Red letter and one Blue letter left the racks.
    int redGone = 0, blueGone = 0;
    for (int p = kRedRackFirst; p <= kRackLast; ++p)
        if (poolBefore[static_cast<std::size_t>(p - 1)] != g.s().PoolAt(p))
            (p < kBlueRackFirst ? redGone : blueGone)++;
    EXPECT_EQ(redGone, 1);
    EXPECT_EQ(blueGone, 1);
    EXPECT_EQ(g.s().PoolAt(RedRackPosition(row, col)), kBlank);
    EXPECT_EQ(LettersOnBoard(g.s()), 52);
    (void)redLetter;
    // The letter Blue removed is the one named on the message line.
    const auto played = g.display.Lines("SetCaption Label11      Blue played ");
    ASSERT_EQ(played.size(), 1u);
    const char blueLetter = played[0].back();
    int p = kBlueRackFirst;
    while (poolBefore[static_cast<std::size_t>(p - 1)] == g.s().PoolAt(p))
        ++p;
    EXPECT_EQ(poolBefore[static_cast<std::size_t>(p - 1)], blueLetter);
}

TEST(TurnClicks, BluesLetterLeavesOnlyItsFirstRackPosition) {
    PlayedGame g(8);
    g.NewGame();
    // Red holds one letter, Blue two Q at positions 80 and 95.
    for (int p = kRedRackFirst; p <= kRackLast; ++p)
        g.s().SetPoolAt(p, kBlank);
    g.s().SetPoolAt(51, 'A');
    g.s().SetPoolAt(80, 'Q');
    g.s().SetPoolAt(95, 'Q');
    g.Click(0, 0);
    EXPECT_EQ(g.s().PoolAt(80), kBlank);
    EXPECT_EQ(g.s().PoolAt(95), 'Q');
    EXPECT_EQ(g.display.Lines("SetCaption Label11      Blue played Q").size(), 1u);
    EXPECT_GE(g.display.Find("SetCaption Label11         Blue turn"), 0);
    // The message holds for a second after it is shown.
    const int shown = g.display.Find("SetCaption Label11      Blue played Q");
    EXPECT_EQ(g.display.log[static_cast<std::size_t>(shown + 1)], "ProcessEvents");
    EXPECT_EQ(g.display.log[static_cast<std::size_t>(shown + 2)], "Pause 1000");
}

TEST(TurnClicks, AfterTheGameEveryRackCellIsBlankAndAClickStartsNothing) {
    PlayedGame g(9);
    g.NewGame();
    while (g.s().RedMayPlay)
        g.ClickFirstLetter();
    const std::string file = g.Stats();
    g.display.ClearLog();
    g.Click(2, 2);
    EXPECT_EQ(g.display.captions.at(Control::Label11), "You clicked on a blank square. Try again.");
    EXPECT_EQ(g.Stats(), file);
    EXPECT_TRUE(g.display.Lines("Pause").empty());
}

struct EndCase {
    int red, blue;
    std::string message;
    bool cryShown;
    std::string cry;
};

TEST(GameEnd, WinnerMessagesAndCries) {
    for (const EndCase& c : {EndCase{57, 40, "             Red Wins", true, "YES !!"},
                             EndCase{40, 57, "             Blue Wins", true, "ZUK !!"},
                             EndCase{40, 40, "      TIE!!!", false, "ZUK !!"}}) {
        PlayedGame g(10);
        g.NewGame();
        // One letter each is left: Red's move, Blue's reply, then the end.
        for (int p = kRedRackFirst; p <= kRackLast; ++p)
            g.s().SetPoolAt(p, kBlank);
        g.s().SetPoolAt(51, 'Q');
        g.s().SetPoolAt(76, 'Q');
        g.s().BonusActive = false;
        // Keep both scores: a board with no open lines to score on.
        for (auto& cell : g.s().Board)
            cell = 'X';
        g.s().Board[0] = kBlank;
        g.s().Board[99] = kBlank;
        g.s().TargetSquare = 0;
        g.s().RedScore = c.red;
        g.s().BlueScore = c.blue;
        g.Click(0, 0);
        EXPECT_EQ(g.display.captions.at(Control::Label11), c.message);
        EXPECT_EQ(g.display.IsVisible(Control::ZukLbl), c.cryShown) << c.message;
        if (c.cryShown) {
            EXPECT_EQ(g.display.captions.at(Control::ZukLbl), c.cry);
            EXPECT_FALSE(g.display.IsVisible(Control::Turn1));
            EXPECT_FALSE(g.display.IsVisible(Control::Turn2));
        }
        EXPECT_FALSE(g.s().RedMayPlay);
    }
}

// Where "Play Again" is chosen, told by the state the event pass finds.
struct PlayAgainCase {
    const char* name;
    bool duringSetUp; // chosen while a new game is dealt, not during a move
    std::function<bool(const GameState&, const test::RecordingDisplay&)> here;
};

void PrintTo(const PlayAgainCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const WholeGameCase& c, std::ostream* os) {
    *os << "level " << c.level << (c.bonus ? " with" : " without") << " bonus squares";
}

class PlayAgainAnyMoment : public ::testing::TestWithParam<PlayAgainCase> {};

TEST_P(PlayAgainAnyMoment, LeavesACleanNewGameAndRecordsNothing) {
    const PlayAgainCase& c = GetParam();
    PlayedGame g(77);
    g.NewGame();
    // Play a few exchanges first so that the old game has letters on the board.
    for (int i = 0; i < 3; ++i)
        g.ClickFirstLetter();
    const std::string statsBefore = g.Stats();
    const int seedsBefore = g.chance.seeds;
    bool chosen = false;
    g.display.onEventPass = [&](int) {
        if (!chosen && c.here(g.s(), g.display)) {
            chosen = true;
            PlayAgClick(g.game);
        }
    };
    if (c.duringSetUp)
        g.NewGame();
    else
        g.ClickFirstLetter();
    g.display.onEventPass = nullptr;
    ASSERT_TRUE(chosen) << c.name;
    const GameState& s = g.s();
    EXPECT_EQ(g.chance.seeds, seedsBefore + (c.duringSetUp ? 4 : 2)) << "one more deal";
    EXPECT_EQ(s.TurnCount, 1);
    EXPECT_TRUE(s.RedMayPlay);
    EXPECT_FALSE(s.Roaming);
    EXPECT_EQ(s.RedScore, 0);
    EXPECT_EQ(s.BlueScore, 0);
    EXPECT_EQ(LettersOnBoard(s), 50); // nothing of the old game landed on the new board
    EXPECT_EQ(RackLetters(s), 50);
    EXPECT_EQ(FreeSquares(s), 50);
    EXPECT_TRUE(IsFree(s.Board[static_cast<std::size_t>(s.TargetSquare)]));
    EXPECT_EQ(g.display.captions.at(Control::RedScoLbl), "0");
    EXPECT_EQ(g.Stats(), statsBefore);
    EXPECT_TRUE(g.display.IsEnabled(MenuItem::DiffLev));
    // And it plays on as a new game.
    g.ClickFirstLetter();
    EXPECT_EQ(RackLetters(g.s()), 48);
    EXPECT_EQ(FreeSquares(g.s()), 48);
}

const auto lastCaptionStarts = [](const test::RecordingDisplay& d, const std::string& prefix) {
    return d.captions.at(Control::Label11).rfind(prefix, 0) == 0;
};

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfEventPass, PlayAgainAnyMoment,
    ::testing::Values(PlayAgainCase{"NewGameDeal", true,
                                    [](const GameState& s, const test::RecordingDisplay&) {
                                        return !s.RedMayPlay && !s.Roaming;
                                    }},
                      PlayAgainCase{"NewGameRoaming", true,
                                    [](const GameState& s, const test::RecordingDisplay&) {
                                        return s.Roaming;
                                    }},
                      PlayAgainCase{"RedAnnouncement", false,
                                    [](const GameState& s, const test::RecordingDisplay&) {
                                        return s.RedScoring;
                                    }},
                      PlayAgainCase{"BlueRoaming", false,
                                    [](const GameState& s, const test::RecordingDisplay&) {
                                        return s.BlueRoaming && s.Roaming;
                                    }},
                      PlayAgainCase{"ComputerTrials", false,
                                    [](const GameState& s, const test::RecordingDisplay& d) {
                                        return !s.Roaming && !s.RedScoring && !s.BlueScoring &&
                                               !s.RedMayPlay &&
                                               lastCaptionStarts(d, "        Blue turn");
                                    }},
                      PlayAgainCase{"BlueAnnouncementOrHold", false,
                                    [](const GameState& s, const test::RecordingDisplay&) {
                                        return s.BlueScoring;
                                    }},
                      PlayAgainCase{"BlueLetterHold", false,
                                    [](const GameState&, const test::RecordingDisplay& d) {
                                        return lastCaptionStarts(d, "     Blue played ");
                                    }},
                      PlayAgainCase{"RedsNextRoaming", false,
                                    [](const GameState& s, const test::RecordingDisplay&) {
                                        return s.Roaming && s.RedMayPlay;
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Many seeded games with random clicks, keys and new games injected at random event passes:
// nothing throws, and the game's invariants hold between exchanges.
TEST(TurnSoak, ThousandGamesWithRandomInterruptions) {
    PlayedGame g(2024);
    std::mt19937 rng(99);
    auto chance = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int finished = 0;
    g.display.onEventPass = [&](int) {
        switch (chance(400)) {
        case 0:
            PlayAgClick(g.game);
            break;
        case 1:
        case 2:
        case 3:
            RedSelect(g.game, chance(5), chance(5));
            break;
        case 4:
            Stayput(g.game);
            break;
        case 5:
            BlueGridClick(g.game);
            break;
        case 6:
            DoNothing(g.game);
            break;
        default:
            break;
        }
    };
    for (int game = 0; game < 1000; ++game) {
        g.s().Level = std::array{kEasy, kMedium, kHard}[static_cast<std::size_t>(chance(3))];
        g.NewGame();
        if (chance(4) == 0) RunHandler(g.game, [&] { NomagicClick(g.game); });
        for (int step = 0; step < 200 && g.s().RedMayPlay; ++step) {
            switch (chance(20)) {
            case 0:
                RunHandler(g.game, [&] { ClearRedSelect(g.game, true); });
                break;
            case 1:
                RunHandler(g.game, [&] { Stayput(g.game); });
                break;
            default:
                g.Click(chance(5), chance(5));
                break;
            }
            const GameState& s = g.s();
            ASSERT_FALSE(s.Roaming);
            if (s.RedMayPlay) {
                ASSERT_EQ(FreeSquares(s), RackLetters(s)) << "game " << game;
                ASSERT_TRUE(IsFree(s.Board[static_cast<std::size_t>(s.TargetSquare)]));
                ASSERT_LE(s.TurnCount, 49);
            }
        }
        if (!g.s().RedMayPlay && RackLetters(g.s()) == 0) ++finished;
        g.display.ClearLog();
    }
    EXPECT_TRUE(g.display.runTimeErrors.empty());
    EXPECT_GT(finished, 100);
}

} // namespace
} // namespace zuk
