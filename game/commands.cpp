#include "game/commands.h"

#include <string>

#include "game/deal.h"
#include "game/turn.h"
#include "game/word_list.h"

namespace zuk {

void PlayAgClick(Game& game) {
    if (game.running > 0) {
        game.newGameRequested = true;
        return;
    }
    RunHandler(game, [&] { PlayAgain(game); });
}

void Stayput(Game& game) {
    game.display.SetCurrentCell(Control::SG, ColOf(game.state.TargetSquare),
                                RowOf(game.state.TargetSquare));
}

void LevelClick(Game& game, int level) {
    game.state.Level = level;
    const MessageId message = level == kHard     ? MessageId::LevelHard
                              : level == kMedium ? MessageId::LevelMedium
                                                 : MessageId::LevelEasy;
    game.display.SetCaption(Control::Label11, {message, {}});
    game.LetEventsRun();
    game.Pause(800);
    game.display.SetEnabled(MenuItem::DiffLev, false);
}

void NomagicClick(Game& game) {
    GameState& s = game.state;
    s.BonusMode = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        if (s.Board[static_cast<std::size_t>(i)] == kBonus) {
            s.Board[static_cast<std::size_t>(i)] = kBlank;
            game.display.SetCell(Control::SG, ColOf(i), RowOf(i), " ");
        }
    }
    game.display.SetEnabled(MenuItem::Nomagic, false);
    game.display.SetVisible(Control::ZukLbl, false);
    s.BonusActive = false;
}

void BlueGridClick(Game& game) {
    game.display.SetCaption(Control::Label11, {MessageId::LeftLettersOnly, {}});
}

void RedSelect(Game& game, int col, int row) {
    GameState& s = game.state;
    if (s.KeyboardUsed) {
        s.KeyboardUsed = false;
        return;
    }
    s.PickRow = row;
    s.PickCol = col;
    s.ChosenPosition = RedRackPosition(row, col);
    // Before the first deal the pool is empty: nothing to pick.
    if (static_cast<int>(s.LetterPool.size()) < s.ChosenPosition) return;
    s.ChosenLetter = s.PoolAt(s.ChosenPosition);
    if (s.ChosenLetter == kBlank) {
        game.display.SetCaption(Control::Label11, {MessageId::BlankSquare, {}});
        return;
    }
    game.display.HighlightNone(Control::RedGrid);
    TakeTurn2(game);
}

void DoNothing(Game& game) {
    game.display.HighlightNone(Control::RedGrid);
}

void ClearRedSelect(Game& game, bool selectionFollows) {
    game.display.HighlightNone(Control::RedGrid);
    game.display.SetCaption(Control::Label11, {MessageId::UseMouse, {}});
    if (selectionFollows) game.state.KeyboardUsed = true;
}

void LookupClick(Game& game) {
    game.display.SetVisible(Control::ZukLbl, false);
    game.display.SetVisible(Control::CheckWd, true);
    game.display.SetCaption(Control::Label11, {MessageId::EnterWord, {}});
    game.display.FocusEdit();
}

Message LookupAnswer(const GameState& state, std::string_view typed) {
    std::string word(typed);
    for (char& c : word)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const Message notFound{MessageId::WordNotFound, word};
    const int length = static_cast<int>(word.size());
    if (length < kShortestWord || length > kLongestWord) return notFound;
    const IndexRange range = WordRange(state, length);
    for (int i = range.first; i <= range.last; ++i) {
        const std::string_view entry = state.WordTable[static_cast<std::size_t>(i)].View();
        if (entry == word) return {MessageId::ValidWord, word};
        if (std::string_view(word) < entry) break; // the run is sorted: the word cannot follow
    }
    return notFound;
}

void Lookupwd(Game& game) {
    const Message answer = LookupAnswer(game.state, game.display.EditText());
    game.display.SetCaption(Control::Label11, answer);
    game.display.SetVisible(Control::CheckWd, false);
    game.display.SetEditText("");
    game.LetEventsRun();
    game.display.FocusWindow();
}

void ShowWaitMessage(Game& game) {
    game.display.InformationBox({MessageId::WaitForRoaming, {}});
}

} // namespace zuk
