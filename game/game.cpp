#include "game/game.h"

#include "game/deal.h"
#include "game/run_time_error.h"

namespace zuk {

void Game::LetEventsRun() {
    display.ProcessEvents();
    if (running > 0 && (newGameRequested || quitRequested)) throw GameAbandoned{};
}

namespace {
void RunOnce(Game& game, const std::function<void()>& handler) {
    ++game.running;
    try {
        handler();
    } catch (const GameAbandoned&) {
        // The operation stops where it was; the new game below starts from a clean state.
        game.state.Roaming = false;
        game.state.BlueRoaming = false;
        game.state.RedScoring = false;
        game.state.BlueScoring = false;
    } catch (const RunTimeError& e) {
        --game.running;
        game.display.RunTimeErrorBox(e.what(), e.detail());
        return;
    } catch (...) {
        --game.running;
        throw;
    }
    --game.running;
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
