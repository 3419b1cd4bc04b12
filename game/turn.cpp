#include "game/turn.h"

#include <string>

#include "game/blue_choice.h"
#include "game/candidates.h"
#include "game/display_ops.h"
#include "game/results.h"
#include "game/roaming_square.h"
#include "game/scoring.h"

namespace zuk {

namespace {

void PlaceLetter(Game& game, char letter) {
    const int target = game.state.TargetSquare;
    game.state.Board[static_cast<std::size_t>(target)] = letter;
    game.display.SetCell(Control::SG, ColOf(target), RowOf(target), std::string(1, letter));
}

void RedMove(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    s.RedMayPlay = false;
    PlaceLetter(game, s.ChosenLetter);
    s.RedScoring = true;
    s.SetPoolAt(s.ChosenPosition, kBlank);
    // Nested clicks may overwrite ChosenLetter from the first event pass on: keep Red's letter.
    const char letter = s.ChosenLetter;
    ShowRacksAndScores(s, d);
    FindCandidates(s);
    ScoreMove(game, letter);
    s.RedScore += s.MoveScore;
    d.SetCaption(Control::RedScoLbl, {MessageId::Number, std::to_string(s.RedScore)});
    d.MoveScored(false, s.MoveScore);
    game.LetEventsRun();
    s.RedScoring = false;
    d.HighlightNone(Control::RedGrid);
}

void BlueMove(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    d.SetCaption(Control::Label11, {MessageId::BlueTurn, {}});
    s.BlueScoring = false;
    s.RedScoring = false;
    d.SetVisible(Control::Turn1, false);
    d.SetVisible(Control::Turn2, true);
    d.SetVisible(Control::ZukLbl, false);
    s.BlueRoaming = true;
    RoamSquare(game);
    s.BlueRoaming = false;
    ChooseBlueLetter(game);
    const char blueLetter = s.ChosenLetter; // held by the call from here on
    PlaceLetter(game, blueLetter);
    s.BlueScoring = true;
    FindCandidates(s);
    ScoreMove(game, blueLetter);
    s.BlueScore += s.MoveScore;
    d.SetCaption(Control::BluScoLbl, {MessageId::Number, std::to_string(s.BlueScore)});
    d.MoveScored(true, s.MoveScore);
    for (int p = kBlueRackFirst; p <= kRackLast; ++p) {
        if (s.PoolAt(p) == blueLetter) {
            s.SetPoolAt(p, kBlank);
            break;
        }
    }
    ShowRacksAndScores(s, d);
    game.LetEventsRun();
    game.Pause(500);
    d.SetCaption(Control::Label11, {MessageId::BluePlayed, std::string(1, blueLetter)});
    game.LetEventsRun();
    game.Pause(1000);
    d.HighlightNone(Control::RedGrid);
}

void EndGame(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    if (s.RedScore > s.BlueScore) {
        d.SetCaption(Control::Label11, {MessageId::RedWins, {}});
        d.SetVisible(Control::Turn1, false);
        d.SetVisible(Control::Turn2, false);
        d.SetFontColour(Control::ZukLbl, kDarkRed);
        d.SetCaption(Control::ZukLbl, kRedCry);
        d.SetVisible(Control::ZukLbl, true);
    } else if (s.BlueScore > s.RedScore) {
        d.SetCaption(Control::Label11, {MessageId::BlueWins, {}});
        d.SetVisible(Control::Turn1, false);
        d.SetVisible(Control::Turn2, false);
        d.SetFontColour(Control::ZukLbl, kBlue);
        d.SetCaption(Control::ZukLbl, kBlueCry);
        d.SetVisible(Control::ZukLbl, true);
    } else {
        d.SetCaption(Control::Label11, {MessageId::Tie, {}});
    }
    RecordGameResult(game);
}

} // namespace

void TakeTurn2(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    d.SetVisible(Control::ZukLbl, false);
    d.SetEnabled(MenuItem::DiffLev, false);
    d.SetEnabled(MenuItem::Nomagic, false);
    if (s.Roaming) {
        d.Beep();
        d.ErrorBox({MessageId::WaitForSquare, {}});
        return;
    }
    if (!s.RedMayPlay) return;

    RedMove(game);
    if (LettersLeftInRacks(s)) BlueMove(game);

    if (LettersLeftInRacks(s) && s.TurnCount < 100) {
        s.RedMayPlay = true;
        RoamSquare(game);
        d.SetCaption(Control::Label11, {MessageId::YourTurn, {}});
        d.SetVisible(Control::Turn1, true);
        d.SetVisible(Control::Turn2, false);
    } else {
        EndGame(game);
    }
}

} // namespace zuk
