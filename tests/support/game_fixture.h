#pragma once

#include <memory>
#include <utility>

#include "game/commands.h"
#include "game/deal.h"
#include "game/game.h"
#include "tests/support/recording_display.h"
#include "tests/support/scripted_chance.h"
#include "tests/support/temp_dir.h"

namespace zuk::test {

// The first letter left in Red's rack, as column and row; (-1, -1) for an empty rack.
inline std::pair<int, int> FirstRedLetter(const GameState& s) {
    for (int p = kRedRackFirst; p < kBlueRackFirst; ++p)
        if (s.PoolAt(p) != kBlank)
            return {(p - kRedRackFirst) % kRackSide, (p - kRedRackFirst) / kRackSide};
    return {-1, -1};
}

// One game wired to a recording display, scripted chance and a temporary working folder.
struct GameFixture {
    std::unique_ptr<GameState> state = std::make_unique<GameState>(); // big: keep off the stack
    RecordingDisplay display;
    ScriptedChance chance;
    TempDir dir;
    Game game{*state, display, chance, dir.path()};

    // The working folder starts with five empty word lists, so a new game can be dealt; tests of
    // words overwrite them, tests of a missing list remove one.
    GameFixture() {
        for (const char* name : {"L3.wri", "L4.wri", "L5.wri", "L6.wri", "L7.wri"})
            dir.Write(name, "");
        dir.Write("sta.dat", "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"); // no games yet
    }

    GameState& s() { return *state; }
    // "Play Again" and a click on Red's rack, each through the handler boundary as the window does.
    void NewGame() {
        RunHandler(game, [&] { PlayAgain(game); });
    }
    void Click(int col, int row) {
        RunHandler(game, [&] { RedSelect(game, col, row); });
    }
};

} // namespace zuk::test
