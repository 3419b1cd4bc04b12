#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "game/chance.h"
#include "game/display.h"
#include "store/file_ops.h"
#include "game/game_state.h"

namespace zuk {

// Thrown out of an event pass when "Play Again" (or closing the window) was chosen while a game
// operation runs: the operation is abandoned there, and the new game is dealt once it has
// unwound. Deliberately not a std::exception, so no general catch swallows it.
struct GameAbandoned {};

// What every game operation works on: the one GameState, the window it shows itself in, the
// source of chance and the folder its files live in.
struct Game {
    GameState& state;
    Display& display;
    Chance& chance;
    std::filesystem::path dir;

    // Handlers running (nested ones counted), and what they were asked meanwhile.
    int running = 0;
    bool newGameRequested = false;
    bool quitRequested = false;
    // The statistics file that the new game found unreadable and reported, so that its end
    // replaces that file without a second box.
    std::optional<FileIdentity> reportedStats = std::nullopt;

    std::filesystem::path File(const char* name) const { return dir / name; }

    // Lets pending window events run; abandons the running operation when one of those events
    // asked for a new game or to quit.
    void LetEventsRun();
    void Pause(int milliseconds) { display.Pause(milliseconds); }
};

// Runs one window handler as a boundary: run-time errors end it and are shown in the error box,
// an abandoned operation ends quietly, and a new game asked for meanwhile is dealt as soon as the
// outermost handler has unwound.
void RunHandler(Game& game, const std::function<void()>& handler);

} // namespace zuk
