/*
 * Checks how a new game is dealt: the letter odds, the shuffled pool of 100, the bonus squares,
 * the 50 board letters, the racks and the order of the display calls. Most tests replace chance
 * with a script: DealScript lists the draws in the order Initialize asks for them, and the chance
 * object hands them out and records the bound of each request. Once the script is used up, seeded
 * draws take over. One extra or missing draw in the deal would shift the meaning of all that
 * follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/deal.h"
#include "tests/support/game_fixture.h"

namespace zuk {
namespace {

using test::GameFixture;

TEST(LetterOdds, EachRangeEdgeGivesItsLetter) {
    // First and last draw of each letter's range, both inclusive; the ranges join without a gap
    // from 0 to 999. R runs from 646 to 710, which gives it 65 draws in 1000.
    const std::vector<std::pair<int, char>> cases = {
        {0, 'Q'},   {1, 'Q'},   {2, 'J'},   {4, 'J'},   {5, 'X'},   {8, 'X'},   {9, 'Z'},
        {12, 'Z'},  {13, 'V'},  {24, 'V'},  {25, 'W'},  {40, 'W'},  {41, 'K'},  {52, 'K'},
        {53, 'F'},  {73, 'F'},  {74, 'Y'},  {96, 'Y'},  {97, 'B'},  {121, 'B'}, {122, 'H'},
        {147, 'H'}, {148, 'M'}, {175, 'M'}, {176, 'G'}, {204, 'G'}, {205, 'P'}, {237, 'P'},
        {238, 'C'}, {271, 'C'}, {272, 'U'}, {308, 'U'}, {309, 'D'}, {353, 'D'}, {354, 'N'},
        {404, 'N'}, {405, 'L'}, {461, 'L'}, {462, 'T'}, {518, 'T'}, {519, 'I'}, {579, 'I'},
        {580, 'O'}, {645, 'O'}, {646, 'R'}, {710, 'R'}, {711, 'A'}, {792, 'A'}, {793, 'S'},
        {883, 'S'}, {884, 'E'}, {999, 'E'}};
    for (auto [draw, letter] : cases)
        EXPECT_EQ(LetterForDraw(draw), letter) << "draw " << draw;
}

TEST(LetterOdds, SharesAddUpToTheTable) {
    std::map<char, int> share;
    for (int d = 0; d < 1000; ++d)
        ++share[LetterForDraw(d)];
    // A map entry appears only for a letter that some draw gave, so 26 entries mean that no letter
    // is out of reach.
    EXPECT_EQ(share.size(), 26u);
    EXPECT_EQ(share['E'], 116);
    EXPECT_EQ(share['Q'], 2);
    EXPECT_EQ(share['O'], 66);
    EXPECT_EQ(share['R'], 65);
}

TEST(MakeLetterPool, SeedsFirstThenDrawsBelow1000PerLetter) {
    // By the ranges above, 0 gives Q, 999 gives E and 500 falls in T's range, 462 to 518.
    test::ScriptedChance chance({0, 999, 500});
    EXPECT_EQ(MakeLetterPool(chance, 3), "QET");
    EXPECT_EQ(chance.seeds, 1);
    EXPECT_EQ(chance.requests, (std::vector<int>{1000, 1000, 1000}));
}

// Scripts a whole deal: the pool, the shuffle, the bonus draws, the board letters.
struct DealScript {
    std::vector<int> poolDraws = std::vector<int>(100, 884); // all E
    // A swap of position 0 with itself changes nothing, so by default the pool keeps the order of
    // its draws and tests can predict each position.
    std::vector<std::pair<int, int>> swaps = std::vector<std::pair<int, int>>(3000, {0, 0});
    std::vector<int> bonus = {0, 0, 0, 0};
    std::vector<std::pair<int, int>> placements; // row, col draws, retries included

    // Must follow the order in which Initialize draws: 100 pool letters, 3000 pairs for the
    // shuffle, 4 bonus squares, then a row and a column for each try at placing a letter.
    void Load(test::ScriptedChance& c) const {
        for (int d : poolDraws)
            c.Then({d});
        for (auto [a, b] : swaps)
            c.Then({a, b});
        for (int b : bonus)
            c.Then({b});
        for (auto [r, col] : placements)
            c.Then({r, col});
    }
};

// 50 placements on free squares from row 5 on (rows 5..9, all columns).
std::vector<std::pair<int, int>> LowerHalf() {
    std::vector<std::pair<int, int>> p;
    for (int r = 5; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            p.push_back({r, c});
    return p;
}

class DealTest : public ::testing::Test {
  protected:
    GameFixture f;
    // The script and the fallback must both be in place before Initialize, which uses up the
    // script and goes on drawing.
    void Deal(const DealScript& script) {
        script.Load(f.chance);
        f.chance.FallBackTo(1); // the roaming square of Red's first move
        Initialize(f.game);
    }
};

TEST_F(DealTest, ShuffleSwapsPositionsFromTwoDrawsEach) {
    DealScript script;
    // Draw 0 gives Q and draw 999 gives E, so positions 1 to 50 start as Q and 51 to 100 as E. The
    // one real swap then brings an E to position 1 and a Q to position 100.
    for (int i = 0; i < 100; ++i)
        script.poolDraws[static_cast<std::size_t>(i)] = i < 50 ? 0 : 999;
    script.swaps[0] = {0, 99}; // swaps positions 1 and 100
    script.placements = LowerHalf();
    Deal(script);
    EXPECT_EQ(f.s().PoolAt(1), 'E');
    EXPECT_EQ(f.s().PoolAt(100), 'Q');
    EXPECT_EQ(f.s().LetterPool.size(), 100u);
    // Pool draws, then two draws below 100 per swap, then the bonus squares.
    ASSERT_GE(f.chance.requests.size(), 100u + 6000u + 4u);
    for (std::size_t i = 0; i < 100; ++i)
        EXPECT_EQ(f.chance.requests[i], 1000);
    // Covers 6000 shuffle draws and the 4 bonus draws, which share the bound 100. ASSERT stops at
    // the first mismatch instead of reporting thousands.
    for (std::size_t i = 100; i < 6104; ++i)
        ASSERT_EQ(f.chance.requests[i], 100) << i;
    EXPECT_EQ(f.chance.seeds, 2); // the set-up and the pool each seed from the clock
}

TEST_F(DealTest, BonusSquaresFromFourDrawsDistinctOrRepeated) {
    struct Case {
        std::vector<int> draws;
        int bonusSquares;
    };
    // Of these squares only 99, row 9 and column 9, lies in the lower half. Its scripted placement
    // is refused, and the fallback supplies another square for the last letter.
    for (const Case& c :
         {Case{{0, 11, 22, 99}, 4}, Case{{37, 37, 37, 37}, 1}, Case{{5, 6, 5, 6}, 2}}) {
        GameFixture g;
        DealScript script;
        script.bonus = c.draws;
        script.placements = LowerHalf();
        // A bonus square in the lower half is drawn again on the next free square.
        script.Load(g.chance);
        g.chance.FallBackTo(7);
        Initialize(g.game);
        const auto& board = g.s().Board;
        EXPECT_EQ(std::count(board.begin(), board.end(), '*'), c.bonusSquares);
        // 100 squares less 50 letters and the bonus squares: with four distinct bonus draws, 46
        // stay blank.
        EXPECT_EQ(std::count(board.begin(), board.end(), ' '), 50 - c.bonusSquares);
        for (int d : c.draws)
            EXPECT_EQ(board[static_cast<std::size_t>(d)], '*');
    }
}

TEST_F(DealTest, LettersGoOnlyOnBlankSquaresAndTakenSquaresAreDrawnAgain) {
    DealScript script;
    script.bonus = {55, 55, 55, 55};
    script.placements = {{5, 5}}; // the bonus square: drawn again
    auto rest = LowerHalf();
    script.placements.insert(script.placements.end(), rest.begin(), rest.end());
    // The tries now run (5,5), (5,0), (5,0), (5,1) and so on. The first is refused for the bonus
    // mark and the third because the second filled that square. LowerHalf itself reaches (5,5)
    // again, so only 49 scripted squares can be used and the fallback finds the fiftieth.
    script.placements.insert(script.placements.begin() + 2, {5, 0}); // taken after its first use
    script.Load(f.chance);
    f.chance.FallBackTo(3);
    Initialize(f.game);
    const auto& b = f.s().Board;
    EXPECT_EQ(b[55], '*');
    EXPECT_EQ(std::count_if(b.begin(), b.end(), [](char c) { return c >= 'A' && c <= 'Z'; }), 50);
    // IsFree counts the bonus square too: 49 blanks and one mark make 50.
    EXPECT_EQ(std::count_if(b.begin(), b.end(), IsFree), 50);
    // The bonus square drawn for a letter kept its mark.
    EXPECT_EQ(f.display.sg[5][5], "*");
}

TEST_F(DealTest, RacksShowTheirLetterPoolPositions) {
    DealScript script;
    // Rising draws put different letters along the racks, so a wrong position or a swapped row and
    // column can show up.
    for (int i = 0; i < 100; ++i)
        script.poolDraws[static_cast<std::size_t>(i)] = i * 10;
    script.placements = LowerHalf();
    Deal(script);
    EXPECT_EQ(RedRackPosition(4, 4), 75);
    EXPECT_EQ(BlueRackPosition(4, 4), 100);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            // Red's rack takes pool positions 51 to 75 and Blue's 76 to 100, row by row, while the
            // display is indexed by column first.
            EXPECT_EQ(f.display.red[c][r], std::string(1, f.s().PoolAt(51 + r * 5 + c)));
            EXPECT_EQ(f.display.blue[c][r], std::string(1, f.s().PoolAt(76 + r * 5 + c)));
        }
    // Position 75 comes from the draw with index 74, which is 740; position 100 comes from index
    // 99, which is 990.
    EXPECT_EQ(f.display.red[4][4], std::string(1, LetterForDraw(740)));
    EXPECT_EQ(f.display.blue[4][4], std::string(1, LetterForDraw(990)));
}

TEST_F(DealTest, LevelZeroOrAboveHardBecomesHardOthersAreKept) {
    for (auto [before, after] :
         std::vector<std::pair<int, int>>{{0, 5}, {7, 5}, {1, 1}, {3, 3}, {5, 5}}) {
        // A new fixture for each case, since Level outlives a deal and the script is used up by
        // one.
        GameFixture g;
        g.s().Level = before;
        DealScript script;
        script.placements = LowerHalf();
        script.Load(g.chance);
        g.chance.FallBackTo(1);
        Initialize(g.game);
        EXPECT_EQ(g.s().Level, after) << "from " << before;
        EXPECT_EQ(g.s().BonusMode, 1);
    }
}

TEST_F(DealTest, DisplayOrderOfTheSetUp) {
    DealScript script;
    script.placements = LowerHalf();
    script.Load(f.chance);
    f.chance.FallBackTo(1);
    Initialize(f.game);
    const auto& d = f.display;
    const int caption = d.Find("SetCaption Label11 Your turn - click a letter");
    const int firstPass = d.Find("ProcessEvents");
    // A start index makes Find skip earlier entries. "ProcessEvents" occurs more than once, so the
    // second pass is looked for only from ShowWindow on.
    const int hideTurn1 = d.Find("Hide Turn1", firstPass);
    const int show = d.Find("ShowWindow");
    const int secondPass = d.Find("ProcessEvents", show);
    const int enableDiff = d.Find("Enable DiffLev");
    const int showTurn1 = d.Find("Show Turn1");
    const int showMessage = d.Find("Show Label11");
    ASSERT_GE(caption, 0);
    EXPECT_EQ(d.log.front(), "HighlightNone SG");
    EXPECT_EQ(d.log[1], "HighlightNone RedGrid");
    EXPECT_EQ(d.log[2], "HighlightNone BlueGrid");
    EXPECT_EQ(d.log[3], "SetDefaultCellSize SG 40 40");
    EXPECT_LT(caption, showMessage);
    EXPECT_LT(firstPass, hideTurn1);
    EXPECT_LT(hideTurn1, show);
    EXPECT_LT(show, secondPass);
    EXPECT_LT(secondPass, enableDiff);
    EXPECT_LT(enableDiff, showTurn1);
    EXPECT_TRUE(d.IsEnabled(MenuItem::Nomagic));
    EXPECT_EQ(d.captions.at(Control::RedScoLbl), "0");
    EXPECT_EQ(d.captions.at(Control::BluScoLbl), "0");
}

TEST_F(DealTest, RackClicksAreRefusedWhileTheBoardIsDealt) {
    DealScript script;
    script.placements = LowerHalf();
    script.Load(f.chance);
    f.chance.FallBackTo(1);
    f.s().RedMayPlay = true; // left over from the game before
    std::vector<bool> seen;
    // The callback runs during an event pass, the moment when a waiting click could reach the
    // rack. RedMayPlay starts as true, so the two false values prove that the set-up clears it
    // before its first pass.
    f.display.onEventPass = [&](int) { seen.push_back(f.s().RedMayPlay); };
    Initialize(f.game);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_FALSE(seen[0]);
    EXPECT_FALSE(seen[1]);
}

TEST(DealStatistics, EIsAbout58TimesAsFrequentAsQ) {
    // Seeded once: the pool's own clock reseeding must not make the count vary from run to run.
    test::ScriptedChance chance;
    chance.FallBackTo(12345);
    std::map<char, long> count;
    for (int game = 0; game < 2000; ++game)
        for (char c : MakeLetterPool(chance, 100))
            ++count[c];
    // 2000 pools of 100 letters should hold about 23,200 E and 400 Q, a ratio of 116 / 2 = 58. The
    // count of Q varies by about 20, which moves the ratio by about 3, hence the wide margin of 8.
    const double ratio = static_cast<double>(count['E']) / static_cast<double>(count['Q']);
    EXPECT_NEAR(ratio, 58.0, 8.0);
}

} // namespace
} // namespace zuk
