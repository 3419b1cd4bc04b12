#include "game/game.h"

#include "game/deal.h"
#include "store/run_time_error.h"

namespace zuk {

void Game::LetEventsRun() {
    display.ProcessEvents();
    if (running > 0 && (newGameRequested || quitRequested)) throw GameAbandoned{};
}

namespace {
// Counts a handler as running for as long as it runs, however it ends.
struct RunningHandler {
    explicit RunningHandler(Game& g) : game(g) { ++game.running; }
    ~RunningHandler() { --game.running; }
    RunningHandler(const RunningHandler&) = delete;
    RunningHandler& operator=(const RunningHandler&) = delete;
    Game& game;
};

void RunOnce(Game& game, const std::function<void()>& handler) {
    try {
        const RunningHandler running(game);
        handler();
    } catch (const GameAbandoned&) {
        // The operation stops where it was; the new game below starts from a clean state.
        game.state.Roaming = false;
        game.state.BlueRoaming = false;
        game.state.RedScoring = false;
        game.state.BlueScoring = false;
    } catch (const RunTimeError& e) {
        game.display.RunTimeErrorBox(e.what(), e.detail());
    }
}
} // namespace

void RunHandler(Game& game, const std::function<void()>& handler) {
    RunOnce(game, handler);
    while (game.running == 0 && game.newGameRequested && !game.quitRequested) {
        game.newGameRequested = false;
        RunOnce(game, [&] { PlayAgain(game); });
    }
}

} // namespace zuk
