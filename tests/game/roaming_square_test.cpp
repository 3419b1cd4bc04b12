/*
 * Runs RoamSquare, which picks the square of a move, first with scripted draws and a recording
 * display, then with seeded draws to measure rates. A selection counts the turn, shows ten
 * animation squares and draws row and column until the square is free; a candidate is highlighted
 * and made the target before the rejection rules judge it, and a rejection leads back to the outer
 * draw. Board, level, side and scores are set in the game state before the call, which reads them
 * there. Many tests also compare the bounds of the draws, so an extra or missing draw shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/roaming_square.h"
#include "tests/support/game_fixture.h"

namespace zuk {
namespace {

using test::GameFixture;

struct Sq {
    int row = 0;
    int col = 0;
};

// One draw that a rule is expected to make: {3, 1} stands for a request below 3 that is answered
// with 1. The bound goes into the expected requests, the answer into the script.
struct Draw {
    int below;
    int gives;
};

// The display names the column before the row, the reverse of Sq: {6, 2} gives "Highlight SG 2 6".
std::string HighlightOf(Sq q) {
    return "Highlight SG " + std::to_string(q.col) + " " + std::to_string(q.row);
}

// The animation's ten squares, all (0, 0): twenty draws below 10.
constexpr int kAnimationDraws = 20;

// A board full of letters, Hard, Red to move; tests blank or mark the squares they need.
class RoamTest : public ::testing::Test {
  protected:
    // Serves the tests that need one game. Tests that loop over cases build their own GameFixture
    // inside the loop, so that nothing left by one case reaches the next.
    GameFixture f;

    void SetUp() override {
        f.s().Board.fill('A');
        f.s().Level = kHard;
        f.s().RedMayPlay = true;
    }

    // The index is row * 10 + col, so {6, 2} is square 62; TargetSquare uses the same numbering.
    char& At(Sq q) { return f.s().Board[static_cast<std::size_t>(BoardIndex(q.row, q.col))]; }
    void Blank(std::initializer_list<Sq> squares) {
        for (Sq q : squares)
            At(q) = kBlank;
    }
    void Bonus(std::initializer_list<Sq> squares) {
        for (Sq q : squares)
            At(q) = kBonus;
    }
    // Both flags must change together: the tests keep RedMayPlay the opposite of BlueRoaming, and
    // SetUp has made it Red's move.
    void ForBlue() {
        f.s().BlueRoaming = true;
        f.s().RedMayPlay = false;
    }

    // Runs the selection numbered `turn` of the game with the draws that follow the animation;
    // every scripted draw must be used.
    void Roam(int turn, const std::vector<int>& draws) {
        // RoamSquare adds one to TurnCount before the rules look at it, so the count starts one
        // lower: for turn 11 it is set to 10 and the rules see 11.
        f.s().TurnCount = turn - 1;
        // The animation shows its squares whether they are free or not and so never draws one
        // again. Twenty zeros therefore cover it exactly, and the first of `draws` is the row of
        // the first outer draw.
        f.chance.script.assign(kAnimationDraws, 0);
        f.chance.script.insert(f.chance.script.end(), draws.begin(), draws.end());
        RoamSquare(f.game);
        EXPECT_TRUE(f.chance.script.empty()) << f.chance.script.size() << " draws left";
    }

    // Gives the bounds asked for, not the answers. A selection must have got through its animation
    // first, since the range starts twenty requests in.
    std::vector<int> RequestsAfterAnimation() const {
        return {f.chance.requests.begin() + kAnimationDraws, f.chance.requests.end()};
    }

    // Highlights of SG after the ten of the animation: the candidates offered.
    std::vector<std::string> Candidates() const {
        // Rejected candidates are in the list too, in the order offered, and the last entry is the
        // square that was kept. At least ten highlights must have been logged, or the range would
        // start past the end.
        auto lines = f.display.Lines("Highlight SG");
        return {lines.begin() + 10, lines.end()};
    }
};

TEST_F(RoamTest, AnimatesTenSquaresThenSettlesOnTheFirstFreeOuterDraw) {
    Blank({{6, 2}});
    f.s().TurnCount = 0;
    // The squares run down a diagonal, from (0, 9) to (9, 0), so that each highlight differs and a
    // mix-up of row and column would reverse their order.
    for (int i = 0; i < 10; ++i)
        f.chance.Then({i, 9 - i}); // row, then column
    f.chance.Then({0, 0, 6, 2});   // a letter, then the blank square
    RoamSquare(f.game);

    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) {
        expected.push_back(HighlightOf({i, 9 - i}));
        expected.push_back("Pause 250");
        expected.push_back("ProcessEvents");
    }
    expected.push_back("ProcessEvents"); // after the draw of the letter square
    expected.push_back("ProcessEvents"); // after the draw of the free square
    expected.push_back(HighlightOf({6, 2}));
    // The whole log is compared, which also shows that the letter square (0, 0) was never
    // highlighted: it leaves only its event pass.
    EXPECT_EQ(f.display.log, expected);
    EXPECT_EQ(f.s().TargetSquare, 62);
    EXPECT_EQ(f.s().TurnCount, 1);
    EXPECT_EQ(f.display.pauses, std::vector<int>(10, 250));
    // Twenty requests for the animation, then two for each of the two outer squares, make 24.
    EXPECT_EQ(f.chance.requests, std::vector<int>(24, 10));
}

// The window is told where the square settled once, after its last highlight: never at a square
// of the animation nor at a candidate that a rule turned down.
TEST_F(RoamTest, TellsTheWindowWhereItSettledOnceItHasSettled) {
    Blank({{0, 4}, {1, 4}, {6, 2}});
    for (const bool blue : {false, true}) {
        SCOPED_TRACE(blue ? "Blue" : "Red");
        if (blue) ForBlue();
        // Both sides run on the same fixture, so what Red's selection recorded has to go before
        // Blue's is checked.
        f.display.ClearLog();
        f.display.settled.clear();
        // (0, 4) on the top edge over a blank square is turned down by a draw below 3 of 0.
        Roam(12, {0, 4, 0, 6, 2});
        // Ten highlights from the animation and two candidates, the rejected (0, 4) and the kept
        // (6, 2).
        ASSERT_EQ(f.display.Lines("Highlight SG").size(), 12u);
        EXPECT_EQ(f.display.log.back(), HighlightOf({6, 2}));
        using Settled = test::RecordingDisplay::Settled;
        // Column 2 stands before row 6, as in the highlight lines. The last field has to equal the
        // final length of the log, so a call made before the last highlight would not match.
        EXPECT_EQ(f.display.settled, (std::vector<Settled>{{2, 6, blue, f.display.log.size()}}));
    }
}

TEST_F(RoamTest, RoamingIsSetForTheWholeSelectionAndTurnCountCountedFirst) {
    Blank({{6, 2}});
    // Left set, as if by an earlier move, to show that a selection clears it before its first
    // event pass and not only at its end.
    f.s().BonusActive = true;
    std::vector<bool> roaming, bonusActive;
    std::vector<int> turns;
    // The hook runs inside each event pass, where other handlers could look at the state, and so
    // samples it in the middle of the selection.
    f.display.onEventPass = [&](int) {
        roaming.push_back(f.s().Roaming);
        bonusActive.push_back(f.s().BonusActive);
        turns.push_back(f.s().TurnCount);
    };
    Roam(7, {6, 2});
    // Eleven passes: one for each of the ten animation squares and one for the single outer draw.
    EXPECT_EQ(roaming, std::vector<bool>(11, true));
    EXPECT_EQ(bonusActive, std::vector<bool>(11, false));
    EXPECT_EQ(turns, std::vector<int>(11, 7));
    EXPECT_FALSE(f.s().Roaming);
    EXPECT_FALSE(f.s().BonusActive); // a blank square ends with no bonus
}

TEST_F(RoamTest, AnAbandonedSelectionLeavesRoamingClear) {
    Blank({{6, 2}});
    f.game.running = 1; // inside a handler, as in the game
    // The request arrives during the fourth animation square, so the selection ends by exception
    // before any outer draw. That is why the script holds the animation's draws only, and why
    // exactly four passes are counted.
    f.display.atPass[4] = [&] { f.game.newGameRequested = true; };
    f.chance.script.assign(kAnimationDraws, 0);
    EXPECT_THROW(RoamSquare(f.game), GameAbandoned);
    EXPECT_FALSE(f.s().Roaming);
    EXPECT_EQ(f.display.eventPasses, 4);
}

TEST_F(RoamTest, FirstSelectionKeepsTheFirstFreeSquareAtEveryLevel) {
    // Squares that later selections may reject: a corner with blank inward neighbours, an inner
    // square with four blank neighbours, an edge square.
    const std::vector<Sq> squares = {{0, 0}, {4, 4}, {9, 5}, {5, 5}};
    for (int level : {kEasy, kMedium, kHard})
        for (Sq q : squares) {
            GameFixture g;
            // With the whole board blank every inward neighbour is blank as well, so the
            // conditions of the edge and lonely-square rules are met by position and only the turn
            // keeps them from acting.
            g.s().Board.fill(kBlank);
            g.s().Level = level;
            g.s().RedMayPlay = true;
            g.chance.script.assign(kAnimationDraws, 0);
            g.chance.Then({q.row, q.col});
            RoamSquare(g.game);
            EXPECT_EQ(g.s().TargetSquare, BoardIndex(q.row, q.col))
                << "level " << level << " square " << q.row << "," << q.col;
            // Twenty for the animation and two for the outer draw: had a rule drawn or rejected
            // the square, there would be more.
            EXPECT_EQ(g.chance.requests.size(), 22u);
            EXPECT_EQ(g.s().TurnCount, 1);
        }
}

// One rejection rule at its boundary: the candidate (blank), further blank squares, the draws the
// rules make after the outer draw, and whether the candidate is rejected. A rejected candidate
// is followed by an outer draw of (1, 1), a square no rule touches.
struct RuleCase {
    const char* name;
    int level;
    bool blue;
    // The number the rules see in TurnCount during the selection; the state is set to one less
    // before the call.
    int turn;
    Sq candidate;
    // Blank squares and bonus squares are kept apart because the rules look for blank neighbours
    // only: a bonus square next to the candidate does not set them off.
    std::vector<Sq> blanks;
    std::vector<Sq> bonuses;
    // The exact draws in their order. An empty list claims that no rule draws at all, which also
    // holds for rule 3, since it rejects without a draw.
    std::vector<Draw> draws;
    bool rejected;
};

TEST_F(RoamTest, RejectionRulesDrawOnlyWhenTheirConditionsHold) {
    // The answers on both sides of each limit are listed. Rules 1 and 2 draw below 3 and reject on
    // 0 or 1; rules 4 and 8 draw below 2 and reject on 0; rules 5 and 7 draw below 5 and reject on
    // 0 or 1. A corner faces the row rule first: at (0, 0) a 2 passes it and the column rule then
    // draws again, while a 0 rejects at once and the second draw is not made.
    const std::vector<RuleCase> cases = {
        // Rules 1 and 2: edges with a blank inward neighbour, from TurnCount 11 on.
        {"1a turn 10", kHard, false, 10, {0, 4}, {{1, 4}}, {}, {}, false},
        {"1a turn 11 gives 0", kHard, false, 11, {0, 4}, {{1, 4}}, {}, {{3, 0}}, true},
        {"1a turn 11 gives 1", kHard, false, 11, {0, 4}, {{1, 4}}, {}, {{3, 1}}, true},
        {"1a turn 11 gives 2", kHard, false, 11, {0, 4}, {{1, 4}}, {}, {{3, 2}}, false},
        {"1a below a letter", kHard, false, 30, {0, 4}, {}, {}, {}, false},
        {"1a below a bonus square", kHard, false, 30, {0, 4}, {}, {{1, 4}}, {}, false},
        {"1b", kHard, true, 12, {9, 4}, {{8, 4}}, {}, {{3, 1}}, true},
        {"1b survives", kHard, false, 11, {9, 4}, {{8, 4}}, {}, {{3, 2}}, false},
        {"2a turn 10", kHard, false, 10, {4, 0}, {{4, 1}}, {}, {}, false},
        {"2a turn 11", kHard, false, 11, {4, 0}, {{4, 1}}, {}, {{3, 0}}, true},
        {"2b", kMedium, true, 12, {4, 9}, {{4, 8}}, {}, {{3, 1}}, true},
        {"corner survives both",
         kHard,
         false,
         11,
         {0, 0},
         {{1, 0}, {0, 1}},
         {},
         {{3, 2}, {3, 2}},
         false},
        {"corner rejected by column",
         kHard,
         false,
         11,
         {0, 0},
         {{1, 0}, {0, 1}},
         {},
         {{3, 2}, {3, 1}},
         true},
        {"corner rejected by row", kHard, false, 11, {0, 0}, {{1, 0}, {0, 1}}, {}, {{3, 0}}, true},
        {"corner with one inward blank", kHard, false, 11, {9, 9}, {{9, 8}}, {}, {{3, 2}}, false},
        // Rule 3: lonely inner squares, from TurnCount 19 on, no draw.
        {"3 turn 18", kHard, false, 18, {4, 4}, {{3, 4}, {5, 4}, {4, 3}, {4, 5}}, {}, {}, false},
        {"3 turn 19", kHard, false, 19, {4, 4}, {{3, 4}, {5, 4}, {4, 3}, {4, 5}}, {}, {}, true},
        {"3 for Blue", kHard, true, 20, {1, 8}, {{0, 8}, {2, 8}, {1, 7}, {1, 9}}, {}, {}, true},
        {"3 with a bonus neighbour",
         kHard,
         false,
         19,
         {4, 4},
         {{3, 4}, {5, 4}, {4, 3}},
         {{4, 5}},
         {},
         false},
        // Rule 4: Blue at Easy and Medium in the middle, from the first selection on.
        {"4 Easy gives 0", kEasy, true, 2, {3, 3}, {}, {}, {{2, 0}}, true},
        {"4 Easy gives 1", kEasy, true, 2, {3, 3}, {}, {}, {{2, 1}}, false},
        {"4 Medium", kMedium, true, 2, {7, 7}, {}, {}, {{2, 0}}, true},
        {"4 not at Hard", kHard, true, 2, {5, 5}, {}, {}, {}, false},
        {"4 not for Red", kEasy, false, 3, {5, 5}, {}, {}, {}, false},
        {"4 outside the middle", kEasy, true, 2, {2, 5}, {}, {}, {}, false},
        // Rules 5 and 7: Red's edges at Easy and Medium from TurnCount 21 on.
        {"5 turn 20", kEasy, false, 20, {0, 5}, {}, {}, {}, false},
        {"5 turn 21 gives 1", kEasy, false, 21, {0, 5}, {}, {}, {{5, 1}}, true},
        {"5 turn 21 gives 2", kEasy, false, 21, {0, 5}, {}, {}, {{5, 2}}, false},
        {"5 turn 50", kMedium, false, 50, {5, 9}, {}, {}, {{5, 0}}, true},
        {"5 not at Hard", kHard, false, 21, {0, 5}, {}, {}, {}, false},
        {"5 not for Blue", kEasy, true, 22, {0, 5}, {}, {}, {}, false},
        {"7 turn 51", kEasy, false, 51, {9, 5}, {}, {}, {{5, 1}}, true},
        {"7 turn 51 survives", kMedium, false, 51, {3, 0}, {}, {}, {{5, 3}}, false},
        // Rule 6 asks for four blank neighbours, which rule 3 rejects first.
        {"6 behind rule 3",
         kMedium,
         false,
         21,
         {4, 4},
         {{3, 4}, {5, 4}, {4, 3}, {4, 5}},
         {},
         {},
         true},
        // Rule 8: a blank within two steps, from TurnCount 51 on.
        {"8 turn 50", kEasy, false, 50, {2, 2}, {{2, 4}}, {}, {}, false},
        {"8 turn 51 two right", kEasy, false, 51, {2, 2}, {{2, 4}}, {}, {{2, 0}}, true},
        {"8 turn 51 survives", kEasy, false, 51, {2, 2}, {{2, 4}}, {}, {{2, 1}}, false},
        {"8 two above", kMedium, false, 51, {2, 2}, {{0, 2}}, {}, {{2, 0}}, true},
        {"8 one below", kEasy, false, 60, {7, 7}, {{8, 7}}, {}, {{2, 0}}, true},
        {"8 nothing blank near", kEasy, false, 51, {2, 2}, {{2, 5}}, {}, {}, false},
        {"8 bonus near is not blank", kEasy, false, 51, {2, 2}, {}, {{2, 3}}, {}, false},
        {"8 not at Hard", kHard, false, 51, {2, 2}, {{2, 4}}, {}, {}, false},
    };
    const Sq safe{1, 1};
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture g;
        auto at = [&](Sq q) -> char& {
            return g.s().Board[static_cast<std::size_t>(BoardIndex(q.row, q.col))];
        };
        g.s().Board.fill('A');
        for (Sq q : c.blanks)
            at(q) = kBlank;
        for (Sq q : c.bonuses)
            at(q) = kBonus;
        at(c.candidate) = kBlank;
        // Blank in every case, rejected or not. It lies diagonally next to (2, 2), so the rule 8
        // cases that expect no draw also show that a diagonal blank does not count as near.
        at(safe) = kBlank;
        g.s().Level = c.level;
        g.s().BlueRoaming = c.blue;
        g.s().RedMayPlay = !c.blue;
        g.s().TurnCount = c.turn - 1;

        g.chance.script.assign(kAnimationDraws, 0);
        // Starts with the animation and the first outer draw; what the rules ask for, and the
        // outer draw after a rejection, are appended in the order they should happen.
        std::vector<int> requests(kAnimationDraws + 2, 10);
        g.chance.Then({c.candidate.row, c.candidate.col});
        for (Draw d : c.draws) {
            g.chance.Then({d.gives});
            requests.push_back(d.below);
        }
        if (c.rejected) {
            g.chance.Then({safe.row, safe.col});
            requests.insert(requests.end(), {10, 10});
        }
        RoamSquare(g.game);

        // Comparing the full sequence finds a rule that draws when its condition fails, even if
        // the answer would have left the chosen square the same.
        EXPECT_EQ(g.chance.requests, requests);
        EXPECT_TRUE(g.chance.script.empty());
        const Sq chosen = c.rejected ? safe : c.candidate;
        EXPECT_EQ(g.s().TargetSquare, BoardIndex(chosen.row, chosen.col));
        EXPECT_EQ(g.display.highlightRow, chosen.row);
        EXPECT_EQ(g.display.highlightCol, chosen.col);
    }
}

TEST_F(RoamTest, RejectedCandidateIsStillOfferedAndTargeted) {
    Blank({{0, 4}, {1, 4}, {1, 1}});
    std::vector<int> targets;
    // An event pass comes after a pair of draws but before the drawn square becomes the target, so
    // each entry shows the target left by the step before.
    f.display.onEventPass = [&](int) { targets.push_back(f.s().TargetSquare); };
    f.s().TargetSquare = 99; // the previous move's square
    Roam(11, {0, 4, 0, 1, 1});
    EXPECT_EQ(Candidates(), (std::vector<std::string>{HighlightOf({0, 4}), HighlightOf({1, 1})}));
    // Ten passes of the animation and one for each of the two outer draws, so the entries at 10
    // and 11 belong to the outer draws.
    ASSERT_EQ(targets.size(), 12u);
    EXPECT_EQ(targets[10], 99); // the first outer draw, before any candidate
    EXPECT_EQ(targets[11], 4);  // the second outer draw: the rejected candidate is still set
    EXPECT_EQ(f.s().TargetSquare, 11);
}

TEST_F(RoamTest, EasyClosenessTestDrawsRedAwayFromLonelySquares) {
    struct Case {
        const char* name;
        int level;
        int turn;
        Sq candidate;
        bool bonusNeighbour;
        bool redrawn;
    };
    // Only Easy from turn 13 on leaves a square whose four neighbours are all blank, and it does
    // so without a chance draw. Square (8, 1) is as far out as a square with four neighbours can
    // lie on two sides' inner border: its neighbours (9, 1) and (8, 0) are edge squares.
    const std::vector<Case> cases = {
        {"turn 12", kEasy, 12, {4, 4}, false, false},
        {"turn 13", kEasy, 13, {4, 4}, false, true},
        {"turn 13 at the inner border", kEasy, 13, {8, 1}, false, true},
        {"turn 13 Medium", kMedium, 13, {4, 4}, false, false},
        {"turn 13 Hard", kHard, 13, {4, 4}, false, false},
        {"turn 13 with a bonus neighbour", kEasy, 13, {4, 4}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture g;
        auto at = [&](Sq q) -> char& {
            return g.s().Board[static_cast<std::size_t>(BoardIndex(q.row, q.col))];
        };
        g.s().Board.fill('A');
        const Sq q = c.candidate;
        for (Sq n : {Sq{q.row - 1, q.col}, Sq{q.row + 1, q.col}, Sq{q.row, q.col - 1}})
            at(n) = kBlank;
        // The fourth neighbour decides the case: a bonus square here is free but not blank, so the
        // candidate no longer counts as lonely.
        at({q.row, q.col + 1}) = c.bonusNeighbour ? kBonus : kBlank;
        at(q) = kBlank;
        at({1, 5}) = kBlank; // where the redraw lands
        g.s().Level = c.level;
        g.s().RedMayPlay = true;
        g.s().TurnCount = c.turn - 1;
        g.chance.script.assign(kAnimationDraws, 0);
        g.chance.Then({q.row, q.col});
        if (c.redrawn) g.chance.Then({0, 0, 1, 5}); // a letter is drawn again, then a free square
        RoamSquare(g.game);
        EXPECT_TRUE(g.chance.script.empty());
        // Each pair of draws brings one event pass, whether it hits a letter or a free square, so
        // a redraw through (0, 0) to (1, 5) adds two.
        const int passes = 10 + 1 + (c.redrawn ? 2 : 0);
        EXPECT_EQ(g.display.eventPasses, passes);
        EXPECT_EQ(g.s().TargetSquare, c.redrawn ? 15 : BoardIndex(q.row, q.col));
    }
}

TEST_F(RoamTest, ClosenessRedrawSkipsBlueAdjustmentsButFacesTheRulesAgain) {
    f.s().Level = kEasy;
    Blank({{3, 4}, {5, 4}, {4, 3}, {4, 5}, {4, 4}, {0, 6}, {1, 6}, {7, 1}});
    // Lonely (4, 4) is left for (0, 6), whose blank below lets rule 1 reject it; the new outer
    // draw then gives (7, 1).
    Roam(13, {4, 4, 0, 6, 0, 7, 1});
    // Read in step with the script: 4,4 is the outer draw, 0,6 the closeness redraw, the single
    // bound 3 is rule 1 answered with 0, and 7,1 is the new outer draw.
    EXPECT_EQ(RequestsAfterAnimation(), (std::vector<int>{10, 10, 10, 10, 3, 10, 10}));
    // The lonely square is in the list because it is highlighted before the closeness test leaves
    // it.
    EXPECT_EQ(Candidates(), (std::vector<std::string>{HighlightOf({4, 4}), HighlightOf({0, 6}),
                                                      HighlightOf({7, 1})}));
    EXPECT_EQ(f.s().TargetSquare, 71);
}

// Blue's bonus adjustments. Board: letters, bonus squares at (8, 1) and (8, 3), a blank at
// (1, 8); the outer draw gives (8, 1) unless the script says otherwise.
TEST_F(RoamTest, BlueBonusAdjustmentsByLevelAndLead) {
    struct Case {
        const char* name;
        int level;
        bool blue;
        int blueScore;
        int redScore;
        bool blankLeft;
        // Runs in parallel with `requests`: each answer here belongs to the bound at the same
        // place there. Both stay empty where (8, 1) is kept at once.
        std::vector<int> draws; // after the outer draw of (8, 1)
        std::vector<int> requests;
        int target;
    };
    // At Easy a lead of one point is enough, and a bonus square is kept only on a draw of 0, 1 or
    // 2 below 100. In the long case (0, 0) gets a 0 but is a letter, (8, 3) gets a 3 and is passed
    // over, and (8, 1) gets a 2 and stays. Medium needs a lead of more than 5 and then draws until
    // it hits a blank, with no draw below 100.
    const std::vector<Case> cases = {
        {"Hard far ahead", kHard, true, 40, 0, true, {}, {}, 81},
        {"Easy level", kEasy, true, 10, 10, true, {}, {}, 81},
        {"Easy behind", kEasy, true, 9, 10, true, {}, {}, 81},
        {"Easy ahead, Red's selection", kEasy, false, 11, 10, true, {}, {}, 81},
        {"Easy one ahead: blank stops", kEasy, true, 11, 10, true, {1, 8}, {10, 10}, 18},
        // A letter gets its draw below 100 like a bonus square, but is never stopped on.
        {"Easy one ahead: letter drawn on and refused, bonus stops on 2",
         kEasy,
         true,
         11,
         10,
         true,
         {0, 0, 1, 8, 3, 3, 8, 1, 2},
         {10, 10, 100, 10, 10, 100, 10, 10, 100},
         81},
        {"Easy one ahead: letter drawn on, then a blank stops",
         kEasy,
         true,
         11,
         10,
         true,
         {0, 0, 50, 1, 8},
         {10, 10, 100, 10, 10},
         18},
        {"Easy one ahead: bonus stops on 0",
         kEasy,
         true,
         11,
         10,
         true,
         {8, 3, 0},
         {10, 10, 100},
         83},
        {"Medium exactly 5 ahead", kMedium, true, 15, 10, true, {}, {}, 81},
        {"Medium 6 ahead",
         kMedium,
         true,
         16,
         10,
         true,
         {0, 0, 8, 3, 8, 1, 1, 8},
         {10, 10, 10, 10, 10, 10, 10, 10},
         18},
        {"Medium 6 ahead, no blank left", kMedium, true, 16, 10, false, {}, {}, 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture g;
        g.s().Board.fill('A');
        g.s().Board[81] = kBonus;
        g.s().Board[83] = kBonus;
        // Medium's search ends on a blank square only, so with none on the board it must not
        // begin; that case expects the bonus square to be kept with no further draw.
        if (c.blankLeft) g.s().Board[18] = kBlank;
        g.s().Level = c.level;
        g.s().BlueRoaming = c.blue;
        g.s().RedMayPlay = !c.blue;
        g.s().BlueScore = c.blueScore;
        g.s().RedScore = c.redScore;
        // Makes this the second selection. On the first one a bonus square may fail to count,
        // depending on the Nomagic menu item, and the check of BonusActive below would then depend
        // on it.
        g.s().TurnCount = 1;
        g.chance.script.assign(kAnimationDraws, 0);
        g.chance.Then({8, 1});
        g.chance.script.insert(g.chance.script.end(), c.draws.begin(), c.draws.end());
        RoamSquare(g.game);
        EXPECT_TRUE(g.chance.script.empty());
        std::vector<int> requests(kAnimationDraws + 2, 10);
        requests.insert(requests.end(), c.requests.begin(), c.requests.end());
        EXPECT_EQ(g.chance.requests, requests);
        EXPECT_EQ(g.s().TargetSquare, c.target);
        // One pass per draw of a square, one more for a cry.
        const int squareDraws =
            static_cast<int>(std::count(c.requests.begin(), c.requests.end(), 10)) / 2;
        const bool cry = g.s().Board[static_cast<std::size_t>(c.target)] == kBonus;
        EXPECT_EQ(g.s().BonusActive, cry);
        // Draws below 100 bring no pass of their own. In the case with nine further draws six are
        // below 10, which makes three squares, so 10 + 1 + 3 passes and one for the cry give 15.
        EXPECT_EQ(g.display.eventPasses, 10 + 1 + squareDraws + (cry ? 1 : 0));
    }
}

TEST_F(RoamTest, BonusSquareIsNeverRejected) {
    struct Case {
        const char* name;
        int level;
        bool blue;
        int turn;
        Sq bonus;
        std::vector<Sq> blanks;
    };
    // Each entry is a place and turn where a blank square would face a rule: the middle for Blue
    // at Medium is rule 4, and (2, 2) beside a blank at turn 51 is rule 8.
    const std::vector<Case> cases = {
        {"corner with blank inward neighbours", kEasy, false, 25, {0, 0}, {{1, 0}, {0, 1}}},
        {"lonely inner square", kHard, false, 19, {4, 4}, {{3, 4}, {5, 4}, {4, 3}, {4, 5}}},
        {"Blue in the middle", kMedium, true, 2, {5, 5}, {}},
        {"Red on the edge late", kEasy, false, 51, {9, 5}, {{8, 5}}},
        {"Red near blanks late", kMedium, false, 51, {2, 2}, {{2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture g;
        g.s().Board.fill('A');
        for (Sq q : c.blanks)
            g.s().Board[static_cast<std::size_t>(BoardIndex(q.row, q.col))] = ' ';
        g.s().Board[static_cast<std::size_t>(BoardIndex(c.bonus.row, c.bonus.col))] = kBonus;
        g.s().Level = c.level;
        g.s().BlueRoaming = c.blue;
        g.s().RedMayPlay = !c.blue;
        g.s().TurnCount = c.turn - 1;
        g.chance.script.assign(kAnimationDraws, 0);
        g.chance.Then({c.bonus.row, c.bonus.col});
        RoamSquare(g.game);
        EXPECT_EQ(g.chance.requests.size(), 22u); // no rule drew
        EXPECT_EQ(g.s().TargetSquare, BoardIndex(c.bonus.row, c.bonus.col));
        EXPECT_TRUE(g.s().BonusActive);
    }
}

TEST_F(RoamTest, FirstSelectionCountsABonusOnlyWhileBonusSquaresMayBeRemoved) {
    struct Case {
        int turn;
        bool nomagicEnabled;
        bool counts;
    };
    // The menu item matters on turn 1 only: turn 2 counts the bonus square although the item is
    // off.
    for (const Case& c :
         {Case{1, true, true}, Case{1, false, false}, Case{2, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE("turn " + std::to_string(c.turn) + (c.nomagicEnabled ? " on" : " off"));
        GameFixture g;
        g.s().Board.fill('A');
        g.s().Board[55] = kBonus;
        g.s().Level = kHard;
        g.s().RedMayPlay = true;
        g.s().TurnCount = c.turn - 1;
        g.display.enabled[MenuItem::Nomagic] = c.nomagicEnabled;
        g.chance.script.assign(kAnimationDraws, 0);
        g.chance.Then({5, 5});
        RoamSquare(g.game);
        // The square is chosen in every case; what changes is whether it counts as a bonus and
        // brings the cry.
        EXPECT_EQ(g.s().TargetSquare, 55);
        EXPECT_EQ(g.s().BonusActive, c.counts);
        EXPECT_EQ(g.display.IsVisible(Control::ZukLbl), c.counts);
        EXPECT_EQ(g.display.Lines("SetCaption ZukLbl").size(), c.counts ? 1u : 0u);
    }
}

TEST_F(RoamTest, CriesOnACountingBonusSquare) {
    struct Case {
        bool blue;
        std::vector<std::string> after;
        std::vector<int> pauses;
    };
    std::vector<int> animation(10, 250);
    std::vector<int> blueHold = animation;
    blueHold.push_back(800);
    // Colour and caption are set before the label is shown, so a hidden label appears with its new
    // text. The event pass follows the changes, and only Blue's cry is then held by a pause.
    const std::vector<Case> cases = {
        {false,
         {"SetFontColour ZukLbl 173,3,0", "SetCaption ZukLbl YES !!", "Show ZukLbl", "Hide Turn1",
          "Hide Turn2", "ProcessEvents"},
         animation},
        {true,
         {"SetFontColour ZukLbl 0,0,255", "SetCaption ZukLbl ZUK !!", "Show ZukLbl", "Hide Turn1",
          "Hide Turn2", "ProcessEvents", "Pause 800"},
         blueHold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blue ? "Blue" : "Red");
        GameFixture g;
        g.s().Board.fill('A');
        g.s().Board[37] = kBonus;
        g.s().Level = kHard;
        g.s().BlueRoaming = c.blue;
        g.s().RedMayPlay = !c.blue;
        g.s().TurnCount = 5;
        g.chance.script.assign(kAnimationDraws, 0);
        g.chance.Then({3, 7});
        RoamSquare(g.game);
        // The animation logs three lines for each of its ten squares, so a search from index 30
        // starts right behind it and cannot find an animation highlight.
        const int candidate = g.display.Find(HighlightOf({3, 7}), 30);
        ASSERT_GE(candidate, 0);
        const std::vector<std::string> after(g.display.log.begin() + candidate + 1,
                                             g.display.log.end());
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(g.display.pauses, c.pauses);
        EXPECT_TRUE(g.display.fontColour[Control::ZukLbl] == (c.blue ? kBlue : kDarkRed));
    }
}

TEST(RoamingSquareGames, EveryPathEndsOnAFreeSquare) {
    GameFixture f;
    ClockChance chance;
    // Shares the fixture's state, display and folder but draws from its own seeded chance, so no
    // script has to foresee the draws.
    Game game{f.s(), f.display, chance, f.dir.path()};
    // A generator of its own for the boards, with a fixed seed. It runs on through all rounds, so
    // the board of a failing round depends on the rounds before it, while the seed of the
    // selection follows from level and round alone.
    std::mt19937 setup(2024);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(setup); };
    for (int level : {kEasy, kMedium, kHard})
        for (int round = 0; round < 1500; ++round) {
            chance.Seed(static_cast<std::uint64_t>(level * 100000 + round));
            GameState& s = f.s();
            // k free squares, a few of them bonus squares, the rest letters.
            s.Board.fill('Q');
            // At least one square has to be free, because the outer draw repeats until it finds
            // one. The same square may be picked more than once, so this is an upper limit on the
            // free squares.
            const int free = 1 + below(50);
            for (int i = 0; i < free; ++i)
                s.Board[static_cast<std::size_t>(below(100))] = below(8) == 0 ? kBonus : kBlank;
            s.Level = level;
            s.BlueRoaming = below(2) == 0;
            s.RedMayPlay = !s.BlueRoaming;
            s.BlueScore = below(40);
            s.RedScore = below(40);
            // Starting counts from 0 to 51 give turns 1 to 52, which takes in the first selection
            // and the turns 11, 13, 19, 21 and 51 at which rules begin or change.
            s.TurnCount = below(52);
            f.display.enabled[MenuItem::Nomagic] = below(2) == 0;
            f.display.ClearLog();
            RoamSquare(game);
            ASSERT_TRUE(IsFree(s.Board[static_cast<std::size_t>(s.TargetSquare)]))
                << "level " << level << " round " << round;
            ASSERT_FALSE(s.Roaming);
            // The last highlight must be on the target, or the player would see another square
            // than the one the game uses.
            ASSERT_EQ(f.display.highlightRow * 10 + f.display.highlightCol, s.TargetSquare);
        }
}

// Over many seeded selections on a board with the square under test and a few squares no rule
// touches, the share of offers of that square that are rejected matches the rule's chance.
TEST(RoamingSquareGames, RejectionRatesMatchTheirChances) {
    struct Case {
        const char* name;
        int level;
        bool blue;
        int turn;
        Sq square;
        std::vector<Sq> blanks;
        double rate;
    };
    // The rates follow from the draws: two answers of three give 2/3, two of five give 0.4. The
    // corner survives only if both of its draws do, 1/3 * 1/3 = 1/9, which leaves 8/9 rejected.
    const std::vector<Case> cases = {
        {"1a", kHard, false, 11, {0, 4}, {{1, 4}}, 2.0 / 3},
        {"1b", kHard, true, 30, {9, 6}, {{8, 6}}, 2.0 / 3},
        {"2a", kHard, false, 15, {6, 0}, {{6, 1}}, 2.0 / 3},
        {"2b", kHard, true, 20, {3, 9}, {{3, 8}}, 2.0 / 3},
        {"corner", kHard, false, 11, {0, 0}, {{1, 0}, {0, 1}}, 8.0 / 9},
        {"3", kHard, false, 19, {4, 4}, {{3, 4}, {5, 4}, {4, 3}, {4, 5}}, 1.0},
        {"4", kEasy, true, 2, {5, 5}, {}, 0.5},
        {"5", kEasy, false, 21, {0, 5}, {}, 0.4},
        {"7", kMedium, false, 51, {5, 9}, {}, 0.4},
        {"8", kEasy, false, 51, {2, 2}, {{2, 4}}, 0.5},
        {"none at Hard late", kHard, false, 51, {2, 2}, {{2, 4}}, 0.0},
    };
    // Places for a selection to end on. They matter most where the rate is 1.0, since the square
    // under test can then never be kept.
    const std::vector<Sq> untouched = {{1, 1}, {8, 8}, {1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        ClockChance chance;
        chance.Seed(77);
        Game game{f.s(), f.display, chance, f.dir.path()};
        long offers = 0, rejections = 0;
        const std::string offer = HighlightOf(c.square);
        for (int round = 0; round < 3000; ++round) {
            GameState& s = f.s();
            s.Board.fill('A');
            for (Sq q : untouched)
                s.Board[static_cast<std::size_t>(BoardIndex(q.row, q.col))] = ' ';
            for (Sq q : c.blanks)
                s.Board[static_cast<std::size_t>(BoardIndex(q.row, q.col))] = ' ';
            s.Board[static_cast<std::size_t>(BoardIndex(c.square.row, c.square.col))] = kBlank;
            s.Level = c.level;
            s.BlueRoaming = c.blue;
            s.RedMayPlay = !c.blue;
            s.TurnCount = c.turn - 1;
            f.display.ClearLog();
            RoamSquare(game);
            auto lines = f.display.Lines("Highlight SG");
            // The animation's ten highlights are skipped, as they may fall on the tested square
            // without being an offer of it.
            const long offered = std::count(lines.begin() + 10, lines.end(), offer);
            offers += offered;
            // The comparison counts as 1 when the selection ended on the tested square, because
            // its last offer was then accepted. Three offers that end there are two rejections;
            // three that end elsewhere are three.
            rejections += offered - (s.TargetSquare == BoardIndex(c.square.row, c.square.col));
        }
        // Keeps the share from resting on a handful of offers, and the division below from a zero
        // divisor.
        ASSERT_GT(offers, 300);
        EXPECT_NEAR(static_cast<double>(rejections) / static_cast<double>(offers), c.rate, 0.05);
    }
}

// Seeded chance that counts its draws by their bound.
class CountingChance : public Chance {
  public:
    explicit CountingChance(std::uint64_t seed) { engine_.Seed(seed); }
    // Draws made so far for each bound. Only the Easy adjustment asks for a draw below 100 in the
    // test that uses this class, so that entry counts its tries.
    std::map<int, long> draws;
    int Below(int n) override {
        ++draws[n];
        return engine_.Below(n);
    }
    // Does nothing, so that a request to seed from the clock cannot replace the fixed seed.
    void SeedFromClock() override {}

  private:
    ClockChance engine_;
};

TEST(RoamingSquareGames, EasyBlueAheadStopsOnABonusSquareThreeTimesInAHundred) {
    GameFixture f;
    CountingChance chance(5);
    Game game{f.s(), f.display, chance, f.dir.path()};
    // Only bonus squares are free, so every selection ends on exactly one 3-in-100 stop; every
    // square drawn (a letter or one of the 10 bonus squares in 100) gets its draw below 100.
    const int rounds = 600;
    for (int round = 0; round < rounds; ++round) {
        f.s().Board.fill('A');
        // Ten different squares and no blank: a blank square would end the search without a draw
        // below 100 and spoil the ratio.
        for (int i : {11, 22, 33, 44, 55, 66, 77, 88, 99, 90})
            f.s().Board[i] = kBonus;
        f.s().Level = kEasy;
        f.s().BlueRoaming = true;
        f.s().RedMayPlay = false;
        f.s().BlueScore = 5;
        f.s().RedScore = 0;
        f.s().TurnCount = 3;
        f.display.ClearLog();
        RoamSquare(game);
        ASSERT_EQ(f.s().Board[static_cast<std::size_t>(f.s().TargetSquare)], kBonus);
    }
    // One stop per round against all tries. A try hits a bonus square in 10 of 100 cases and then
    // stops in 3 of 100, so 0.003 is expected, or about 200,000 tries for the 600 rounds. The
    // tolerance is a fifth of that rate, while the usual scatter of 600 stops is about 4 percent.
    const double stopRate = rounds / static_cast<double>(chance.draws[100]);
    EXPECT_NEAR(stopRate, 0.03 * 10 / 100, 0.0006);
}

} // namespace
} // namespace zuk
