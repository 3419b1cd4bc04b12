#include "game/display_ops.h"

#include <string>

namespace zuk {

void ClearSelections(Display& display) {
    display.HighlightNone(Control::SG);
    display.HighlightNone(Control::RedGrid);
    display.HighlightNone(Control::BlueGrid);
}

void ShowRacksAndScores(const GameState& state, Display& display) {
    display.SetCaption(Control::RedScoLbl, {MessageId::Number, std::to_string(state.RedScore)});
    display.SetCaption(Control::BluScoLbl, {MessageId::Number, std::to_string(state.BlueScore)});
    for (int row = 0; row < kRackSide; ++row) {
        for (int col = 0; col < kRackSide; ++col) {
            display.SetCell(Control::RedGrid, col, row,
                            std::string(1, state.PoolAt(RedRackPosition(row, col))));
            display.SetCell(Control::BlueGrid, col, row,
                            std::string(1, state.PoolAt(BlueRackPosition(row, col))));
        }
    }
}

} // namespace zuk
