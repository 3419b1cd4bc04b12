#include "game/blue_choice.h"

#include <string_view>

#include "game/candidates.h"
#include "game/scoring.h"

namespace zuk {

namespace {

// On equal positive scores these letters replace the current choice.
constexpr std::string_view kTieLetters = "BCFGJKMPQUVWXYZ";
// At Medium and Hard one of these earning less than 2 may be played at once.
constexpr std::string_view kRareLetters = "JKQVXZ";

constexpr int kRackSize = kRackLast - kBlueRackFirst + 1;
constexpr int kHardLeadWithoutTrials = 18;

bool IsOneOf(std::string_view set, char letter) {
    return set.find(letter) != std::string_view::npos;
}

bool BlueRackEmpty(const GameState& s) {
    for (int p = kBlueRackFirst; p <= kRackLast; ++p)
        if (s.PoolAt(p) != kBlank) return false;
    return true;
}

// Puts letter on the target cell and scores it silently; the score is taken at once, before a
// nested handler could touch MoveScore.
int Trial(Game& game, std::size_t cell, char letter) {
    GameState& s = game.state;
    s.Board[cell] = letter;
    FindCandidates(s);
    s.MoveScore = 0;
    ScoreMove(game, letter);
    return s.MoveScore;
}

char FirstPick(Game& game, std::size_t cell) {
    GameState& s = game.state;
    for (;;) {
        int position = 0;
        do {
            position = kBlueRackFirst + game.chance.Below(kRackSize);
        } while (s.PoolAt(position) == kBlank);
        const char letter = s.PoolAt(position);
        const int score = Trial(game, cell, letter);
        // At Hard an 'E' or 'S' that earns nothing is often kept back while few are left.
        const bool putBack = (letter == 'E' || letter == 'S') && s.Level == kHard && score == 0 &&
                             CountInRacks(s, letter) <= 3 && game.chance.Below(5) >= 3;
        if (!putBack) return letter;
    }
}

// Which positions the Level lets Blue try; Easy draws for every even position.
bool LevelPasses(Game& game, int position) {
    const GameState& s = game.state;
    switch (s.Level) {
    case kEasy:
        return position % 2 == 0 && game.chance.Below(4) != 0;
    case kMedium:
        return position % 3 != 0;
    case kHard:
        return position % 7 != 0 && s.BlueScore - s.RedScore <= kHardLeadWithoutTrials;
    default:
        return true;
    }
}

} // namespace

int CountInRacks(const GameState& s, char letter) {
    int count = 0;
    for (int p = kRedRackFirst; p <= kRackLast; ++p)
        if (s.PoolAt(p) == letter) ++count;
    return count;
}

void ChooseBlueLetter(Game& game) {
    GameState& s = game.state;
    // Nothing to pick from: drawing for a letter would never end.
    if (BlueRackEmpty(s)) return;
    const int row = RowOf(s.TargetSquare);
    const int col = ColOf(s.TargetSquare);
    const auto cell = static_cast<std::size_t>(BoardIndex(row, col));

    int best = 0;
    char choice = FirstPick(game, cell);
    for (int position = kBlueRackFirst; position <= kRackLast; ++position) {
        if (!LevelPasses(game, position)) continue;
        const char letter = s.PoolAt(position);
        if (letter == kBlank) continue;
        const int score = Trial(game, cell, letter);
        if (score > best) {
            best = score;
            choice = letter;
        }
        if (score == best && score > 0 && IsOneOf(kTieLetters, letter)) choice = letter;
        if ((s.Level == kMedium || s.Level == kHard) && score < 2 &&
            IsOneOf(kRareLetters, letter) && game.chance.Below(3) == 1)
            choice = letter;
        s.Board[cell] = kBlank;
    }
    s.ChosenLetter = choice;
}

} // namespace zuk
