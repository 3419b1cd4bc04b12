#include "game/roaming_square.h"

namespace zuk {

namespace {

constexpr int kAnimationSteps = 10;
constexpr int kAnimationPauseMs = 250;
constexpr int kBlueCryPauseMs = 800;

struct Square {
    int row = 0;
    int col = 0;
};

// Clears Roaming however the selection ends, an abandoned one included.
class RoamingFlag {
  public:
    explicit RoamingFlag(GameState& s) : s_(s) { s_.Roaming = true; }
    ~RoamingFlag() { s_.Roaming = false; }
    RoamingFlag(const RoamingFlag&) = delete;
    RoamingFlag& operator=(const RoamingFlag&) = delete;

  private:
    GameState& s_;
};

char CellAt(const GameState& s, int row, int col) {
    return s.Board[static_cast<std::size_t>(BoardIndex(row, col))];
}
char CellAt(const GameState& s, Square q) {
    return CellAt(s, q.row, q.col);
}

// Squares off the board are never blank, so edge tests need no bounds of their own.
bool BlankAt(const GameState& s, int row, int col) {
    return row >= 0 && row < kBoardSide && col >= 0 && col < kBoardSide &&
           CellAt(s, row, col) == kBlank;
}

bool FourNeighboursBlank(const GameState& s, Square q) {
    return BlankAt(s, q.row - 1, q.col) && BlankAt(s, q.row + 1, q.col) &&
           BlankAt(s, q.row, q.col - 1) && BlankAt(s, q.row, q.col + 1);
}

bool AnyWithinTwoBlank(const GameState& s, Square q) {
    for (int step : {1, 2})
        if (BlankAt(s, q.row, q.col - step) || BlankAt(s, q.row, q.col + step) ||
            BlankAt(s, q.row - step, q.col) || BlankAt(s, q.row + step, q.col))
            return true;
    return false;
}

bool Inside(Square q, int first, int last) {
    return q.row >= first && q.row <= last && q.col >= first && q.col <= last;
}

bool OnEdge(Square q) {
    return q.row == 0 || q.row == kBoardSide - 1 || q.col == 0 || q.col == kBoardSide - 1;
}

bool AnyBlankOnBoard(const GameState& s) {
    for (char c : s.Board)
        if (c == kBlank) return true;
    return false;
}

// Row first, then column.
Square DrawSquare(Game& game) {
    Square q;
    q.row = game.chance.Below(kBoardSide);
    q.col = game.chance.Below(kBoardSide);
    return q;
}

Square DrawWithEvents(Game& game) {
    const Square q = DrawSquare(game);
    game.LetEventsRun();
    return q;
}

Square DrawUntilFree(Game& game) {
    for (;;) {
        const Square q = DrawWithEvents(game);
        if (IsFree(CellAt(game.state, q))) return q;
    }
}

void Animate(Game& game) {
    for (int i = 0; i < kAnimationSteps; ++i) {
        const Square q = DrawSquare(game);
        game.display.HighlightCell(Control::SG, q.col, q.row);
        game.Pause(kAnimationPauseMs);
        game.LetEventsRun();
    }
}

// Blue, ahead at Easy or Medium, seldom keeps a bonus square.
Square AdjustForBlue(Game& game, Square drawn) {
    const GameState& s = game.state;
    if (!s.BlueRoaming || CellAt(s, drawn) != kBonus) return drawn;
    if (s.Level == kEasy && s.BlueScore > s.RedScore) {
        for (;;) {
            const Square q = DrawWithEvents(game);
            const char cell = CellAt(s, q);
            if (cell == kBlank) return q;
            // Every square that is not blank gets its draw, so the stream of draws is the same
            // whatever the square holds; but a square holding a letter is never taken (Blue's
            // letter would overwrite it), so the search goes on there.
            const bool stops = game.chance.Below(100) < 3;
            if (stops && cell == kBonus) return q;
        }
    }
    if (s.Level == kMedium && s.BlueScore - s.RedScore > 5) {
        // With only bonus squares left no blank one can come up: the drawn one stays.
        if (!AnyBlankOnBoard(s)) return drawn;
        for (;;) {
            const Square q = DrawWithEvents(game);
            if (CellAt(s, q) == kBlank) return q;
        }
    }
    return drawn;
}

Square OuterDraw(Game& game) {
    return AdjustForBlue(game, DrawUntilFree(game));
}

// A rule draws only once its other conditions hold, so the order of draws follows the rules.
bool Rejected(Game& game, Square q) {
    const GameState& s = game.state;
    Chance& chance = game.chance;
    const int turn = s.TurnCount;
    const bool easyOrMedium = s.Level == kEasy || s.Level == kMedium;
    const bool red = !s.BlueRoaming;

    if (turn > 10) {
        // One test on the row, one on the column: a corner meets both.
        const bool rowRule = (q.row == 0 && BlankAt(s, q.row + 1, q.col)) ||
                             (q.row == kBoardSide - 1 && BlankAt(s, q.row - 1, q.col));
        if (rowRule && chance.Below(3) < 2) return true;
        const bool colRule = (q.col == 0 && BlankAt(s, q.row, q.col + 1)) ||
                             (q.col == kBoardSide - 1 && BlankAt(s, q.row, q.col - 1));
        if (colRule && chance.Below(3) < 2) return true;
    }
    if (turn > 18 && Inside(q, 1, 8) && FourNeighboursBlank(s, q)) return true;
    if (!easyOrMedium) return false;
    if (!red) return Inside(q, 3, 7) && chance.Below(2) == 0;
    if (turn >= 21 && turn <= 50) {
        if (OnEdge(q) && chance.Below(5) < 2) return true;
        if (Inside(q, 2, 7) && FourNeighboursBlank(s, q) && chance.Below(2) == 0) return true;
    } else if (turn > 50) {
        if (OnEdge(q) && chance.Below(5) < 2) return true;
        if (Inside(q, 2, 7) && AnyWithinTwoBlank(s, q) && chance.Below(2) == 0) return true;
    }
    return false;
}

void ShowCry(Game& game) {
    Display& d = game.display;
    const bool blue = game.state.BlueRoaming;
    d.SetFontColour(Control::ZukLbl, blue ? kBlue : kDarkRed);
    d.SetCaption(Control::ZukLbl, blue ? kBlueCry : kRedCry);
    d.SetVisible(Control::ZukLbl, true);
    d.SetVisible(Control::Turn1, false);
    d.SetVisible(Control::Turn2, false);
    game.LetEventsRun();
    if (blue) game.Pause(kBlueCryPauseMs);
}

void SettleOnBonus(Game& game) {
    GameState& s = game.state;
    // The first selection of a game counts a bonus square only while bonus squares may still
    // be removed.
    s.BonusActive = game.display.IsEnabled(MenuItem::Nomagic) || s.TurnCount > 1;
    if (s.BonusActive) ShowCry(game);
}

// Late in an Easy game Red is kept away from lonely squares.
bool TooLonelyForEasyRed(const GameState& s, Square q) {
    return s.TurnCount > 12 && s.Level == kEasy && CellAt(s, q) == kBlank && s.RedMayPlay &&
           Inside(q, 1, 8) && FourNeighboursBlank(s, q);
}

} // namespace

void RoamSquare(Game& game) {
    GameState& s = game.state;
    const RoamingFlag roaming(s);
    ++s.TurnCount;
    s.BonusActive = false;

    Animate(game);
    Square q = OuterDraw(game);
    for (;;) {
        game.display.HighlightCell(Control::SG, q.col, q.row);
        s.TargetSquare = BoardIndex(q.row, q.col);
        if (CellAt(s, q) == kBonus) {
            SettleOnBonus(game);
        } else if (Rejected(game, q)) {
            q = OuterDraw(game);
            continue;
        }
        if (!TooLonelyForEasyRed(s, q)) break;
        q = DrawUntilFree(game);
    }
    game.display.TargetSettled(q.col, q.row, s.BlueRoaming);
}

} // namespace zuk
