#pragma once

#include <memory>

#include "game/game.h"
#include "tests/support/recording_display.h"
#include "tests/support/scripted_chance.h"
#include "tests/support/temp_dir.h"

namespace zuk::test {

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
};

} // namespace zuk::test
