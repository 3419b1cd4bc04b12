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

    GameState& s() { return *state; }
};

} // namespace zuk::test
