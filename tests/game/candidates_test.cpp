/*
 * Checks the strings that FindCandidates builds from the row and the column through TargetSquare,
 * and the span table that fixes their order. Tests set Board and TargetSquare, call
 * FindCandidates, then read CandidateCount and CandidateList, whose entries are counted from 1.
 * The first half of the list holds the row spans and then the column spans; the second half holds
 * their reversals in the same order, which ExpectReversalsFollow checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "game/candidates.h"

namespace zuk {
namespace {

std::string SpansText(int target) {
    std::ostringstream out;
    for (const Span& span : SpansThrough(target))
        out << (out.tellp() > 0 ? ", " : "") << span.first << "-" << span.last;
    return out.str();
}

TEST(SpanTable, EveryTargetCellListsItsSpansInOrder) {
    // Spans of four to seven cells come first, by start and then by length, and the three-cell
    // spans close each list. Cell 4 departs from this: its 4-7 leads the list instead of following
    // 3-9. The entry numbers used in the tests below depend on this order.
    const char* expected[kBoardSide] = {
        "0-3, 0-4, 0-5, 0-6, 0-2",
        "0-3, 0-4, 0-5, 0-6, 1-4, 1-5, 1-6, 1-7, 0-2, 1-3",
        "0-3, 0-4, 0-5, 0-6, 1-4, 1-5, 1-6, 1-7, 2-5, 2-6, 2-7, 2-8, 0-2, 1-3, 2-4",
        "0-3, 0-4, 0-5, 0-6, 1-4, 1-5, 1-6, 1-7, 2-5, 2-6, 2-7, 2-8, 3-6, 3-7, 3-8, 3-9, 1-3, "
        "2-4, 3-5",
        "4-7, 0-4, 0-5, 0-6, 1-4, 1-5, 1-6, 1-7, 2-5, 2-6, 2-7, 2-8, 3-6, 3-7, 3-8, 3-9, 4-8, "
        "4-9, 2-4, 3-5, 4-6",
        "0-5, 0-6, 1-5, 1-6, 1-7, 2-5, 2-6, 2-7, 2-8, 3-6, 3-7, 3-8, 3-9, 4-7, 4-8, 4-9, 5-8, "
        "5-9, 3-5, 4-6, 5-7",
        "0-6, 1-6, 1-7, 2-6, 2-7, 2-8, 3-6, 3-7, 3-8, 3-9, 4-7, 4-8, 4-9, 5-8, 5-9, 6-9, 4-6, "
        "5-7, 6-8",
        "1-7, 2-7, 2-8, 3-7, 3-8, 3-9, 4-7, 4-8, 4-9, 5-8, 5-9, 6-9, 5-7, 6-8, 7-9",
        "2-8, 3-8, 3-9, 4-8, 4-9, 5-8, 5-9, 6-9, 6-8, 7-9",
        "3-9, 4-9, 5-9, 6-9, 7-9",
    };
    for (int t = 0; t < kBoardSide; ++t)
        EXPECT_EQ(SpansText(t), expected[t]) << "target cell " << t;
}

class FindCandidatesTest : public ::testing::Test {
  protected:
    // Declared before s, because members are initialised in declaration order and s binds to the
    // object that state owns.
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    GameState& s = *state;

    // Row r holds 'A' + column in every cell but those of column 7, which hold 'K' + row, so
    // every cell of row 4 and of column 7 can be told apart.
    void FillLettersByPosition() {
        for (int r = 0; r < kBoardSide; ++r)
            for (int c = 0; c < kBoardSide; ++c)
                s.Board[static_cast<std::size_t>(BoardIndex(r, c))] =
                    static_cast<char>(c == 7 ? 'K' + r : 'A' + c);
    }
    std::string Entry(int i) const {
        return std::string(s.CandidateList[static_cast<std::size_t>(i)].View());
    }
    void ExpectReversalsFollow() const {
        // Entry n + k must be entry k read backwards: with 72 entries n is 36, so entry 37 mirrors
        // entry 1.
        const int n = s.CandidateCount / 2;
        for (int k = 1; k <= n; ++k) {
            std::string reversed = Entry(k);
            std::reverse(reversed.begin(), reversed.end());
            EXPECT_EQ(Entry(n + k), reversed) << "entry " << n + k;
        }
        for (int i = s.CandidateCount + 1; i <= kCandidateSlots; ++i)
            EXPECT_EQ(Entry(i), "") << "entry " << i;
    }
};

TEST_F(FindCandidatesTest, CountDependsOnRowAndColumn) {
    // A count is twice the sum of row and column spans. Square 47 lies in row 4, column 7: 15
    // spans pass through column 7 and 21 through row 4, so 2 * 36 = 72. One state serves the whole
    // loop, so the step from square 47 to square 4 also checks that entries 53 to 72 are emptied.
    const std::vector<std::pair<int, int>> cases = {
        {0, 20},  {9, 20},  {90, 20}, {99, 20}, {44, 84}, {45, 84},
        {54, 84}, {55, 84}, {47, 72}, {4, 52},  {37, 68},
    };
    s.Board.fill('E');
    for (auto [square, count] : cases) {
        s.TargetSquare = square;
        FindCandidates(s);
        EXPECT_EQ(s.CandidateCount, count) << "square " << square;
        ExpectReversalsFollow();
    }
}

TEST_F(FindCandidatesTest, WorkedExampleSquare47) {
    FillLettersByPosition();
    s.TargetSquare = 47;
    FindCandidates(s);
    ASSERT_EQ(s.CandidateCount, 72);
    EXPECT_EQ(Entry(1), "BCDEFGO"); // columns 1 to 7 of row 4; column 7 holds 'K' + 4
    EXPECT_EQ(Entry(15), "OIJ");    // the last row span, 7-9
    EXPECT_EQ(Entry(16), "OPQR");   // rows 4 to 7 of column 7
    EXPECT_EQ(Entry(17), "KLMNO");  // rows 0 to 4
    EXPECT_EQ(Entry(36), "OPQ");    // rows 4 to 6
    EXPECT_EQ(Entry(37), "OGFEDCB");
    ExpectReversalsFollow();
}

TEST_F(FindCandidatesTest, Square4PutsItsFourCellSpanFirst) {
    FillLettersByPosition();
    s.TargetSquare = 4; // row 0, column 4
    FindCandidates(s);
    ASSERT_EQ(s.CandidateCount, 52);
    EXPECT_EQ(Entry(1), "EFGK");  // row 0, columns 4 to 7
    EXPECT_EQ(Entry(22), "EEEE"); // column 4, rows 0 to 3
    EXPECT_EQ(Entry(27), "KGFE");
    ExpectReversalsFollow();
}

TEST_F(FindCandidatesTest, BlanksAndBonusMarksAreCopiedAsTheyStand) {
    s.Board.fill(kBlank);
    s.Board[0] = '*';
    s.Board[1] = 'A';
    // Column 2 lies in 15 row spans, 12 longer ones and then 0-2 as entry 13; the 5 column spans
    // start at entry 16 and the reversals at 21.
    s.TargetSquare = 2;
    s.Board[2] = 'T';
    FindCandidates(s);
    EXPECT_EQ(Entry(1), "*AT ");  // 0-3
    EXPECT_EQ(Entry(13), "*AT");  // 0-2
    EXPECT_EQ(Entry(16), "T   "); // the column, rows 0 to 3
    EXPECT_EQ(Entry(21), " TA*"); // the reversal of entry 1
}

TEST_F(FindCandidatesTest, EntriesAboveTheCountAreEmptiedAfterALongerList) {
    s.Board.fill('E');
    s.TargetSquare = 44;
    FindCandidates(s);
    ASSERT_EQ(s.CandidateCount, 84);
    s.TargetSquare = 0;
    FindCandidates(s);
    EXPECT_EQ(s.CandidateCount, 20);
    ExpectReversalsFollow();
}

} // namespace
} // namespace zuk
