#include "game/game_state.h"

namespace zuk {

bool LettersLeftInRacks(const GameState& s) {
    for (int p = kRedRackFirst; p <= kRackLast; ++p)
        if (s.PoolAt(p) != kBlank) return true;
    return false;
}

} // namespace zuk
