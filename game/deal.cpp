#include "game/deal.h"

#include <array>

#include "game/display_ops.h"
#include "game/results.h"
#include "game/roaming_square.h"
#include "game/word_list.h"

namespace zuk {

namespace {

struct OddsRange {
    int last; // the highest draw of the range
    char letter;
};

// Ranges of a draw below 1000, in this order; each letter's share per thousand is its width.
constexpr std::array<OddsRange, 26> kLetterOdds{{
    {1, 'Q'},   {4, 'J'},   {8, 'X'},   {12, 'Z'},  {24, 'V'},  {40, 'W'},  {52, 'K'},
    {73, 'F'},  {96, 'Y'},  {121, 'B'}, {147, 'H'}, {175, 'M'}, {204, 'G'}, {237, 'P'},
    {271, 'C'}, {308, 'U'}, {353, 'D'}, {404, 'N'}, {461, 'L'}, {518, 'T'}, {579, 'I'},
    {645, 'O'}, {710, 'R'}, {792, 'A'}, {883, 'S'}, {999, 'E'},
}};

constexpr int kShuffleSwaps = 3000;
constexpr int kBonusDraws = 4;

std::string Cell(char c) {
    return std::string(1, c);
}

} // namespace

char LetterForDraw(int draw) {
    for (const auto& range : kLetterOdds)
        if (draw <= range.last) return range.letter;
    return kLetterOdds.back().letter;
}

std::string MakeLetterPool(Chance& chance, int count) {
    chance.SeedFromClock();
    std::string pool;
    pool.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        pool.push_back(LetterForDraw(chance.Below(1000)));
    return pool;
}

void Initialize(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;

    // No rack click may play on a half-dealt board: refused until Red's first move is ready.
    s.RedMayPlay = false;

    ClearSelections(d);     // 1
    s.KeyboardUsed = false; // 2
    s.BonusMode = 1;
    if (s.Level == 0 || s.Level > kHard) s.Level = kHard; // 3
    s.RedScore = 0;                                       // 4
    s.BlueScore = 0;
    s.BlueRoaming = false;
    const Size board = d.GridSize(Control::SG); // 5
    d.SetDefaultCellSize(Control::SG, (board.width - 11) / 10, (board.height - 11) / 10);
    d.SetCaption(Control::Label11, {MessageId::YourTurn, {}}); // 6
    for (auto& entry : s.CandidateList)
        entry.Clear();                                     // 7
    game.chance.SeedFromClock();                           // 8
    s.LetterPool = MakeLetterPool(game.chance, kPoolSize); // 9

    for (int i = 0; i < kShuffleSwaps; ++i) { // 10
        const int a = game.chance.Below(kPoolSize) + 1;
        const int b = game.chance.Below(kPoolSize) + 1;
        const char held = s.PoolAt(a);
        s.SetPoolAt(a, s.PoolAt(b));
        s.SetPoolAt(b, held);
    }

    for (int i = 0; i < kBoardCells; ++i) { // 11
        s.Board[static_cast<std::size_t>(i)] = kBlank;
        d.SetCell(Control::SG, ColOf(i), RowOf(i), " ");
    }

    for (int i = 0; i < kBonusDraws; ++i) { // 12
        const int n = game.chance.Below(kBoardCells);
        s.Board[static_cast<std::size_t>(n)] = kBonus;
        d.SetCell(Control::SG, ColOf(n), RowOf(n), "*");
    }

    for (int p = 1; p <= kBoardLetters; ++p) { // 13
        int row = 0, col = 0;
        do {
            row = game.chance.Below(kBoardSide);
            col = game.chance.Below(kBoardSide);
        } while (s.Board[static_cast<std::size_t>(BoardIndex(row, col))] != kBlank);
        d.SetCell(Control::SG, col, row, Cell(s.PoolAt(p)));
        s.Board[static_cast<std::size_t>(BoardIndex(row, col))] = s.PoolAt(p);
    }

    for (int row = 0; row < kRackSide; ++row) // 14
        for (int col = 0; col < kRackSide; ++col)
            d.SetCell(Control::RedGrid, col, row, Cell(s.PoolAt(RedRackPosition(row, col))));
    for (int row = 0; row < kRackSide; ++row)
        for (int col = 0; col < kRackSide; ++col)
            d.SetCell(Control::BlueGrid, col, row, Cell(s.PoolAt(BlueRackPosition(row, col))));

    game.LetEventsRun();                 // 15
    ShowRacksAndScores(s, d);            // 16
    d.SetVisible(Control::Turn1, false); // 17
    d.SetVisible(Control::Turn2, false);
    d.ShowWindow();                        // 18
    game.LetEventsRun();                   // 19
    d.SetEnabled(MenuItem::DiffLev, true); // 20
    d.SetEnabled(MenuItem::Nomagic, true);
    d.SetVisible(Control::Turn1, true); // 21
    d.SetVisible(Control::Label11, true);
    LoadWordLists(game); // 22
    s.TurnCount = 0;     // 23
    s.RedMayPlay = true;
    RoamSquare(game);                            // 24
    ReadStats(game);                             // 25
    d.SetEnabled(MenuItem::Instructions1, true); // 26
    d.SetEnabled(MenuItem::About1, true);
    d.SetEnabled(MenuItem::Stats, true);
}

void PlayAgain(Game& game) {
    game.display.SetVisible(Control::ZukLbl, false);
    Initialize(game);
}

} // namespace zuk
