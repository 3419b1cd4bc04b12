// The game's program with its window, its handling of signals, of a lost display and of the
// session's end, started in a state that takes minutes to reach by playing:
//   ending_probe kept      a game on Hard with bonus squares, won 50 to 10, whose save failed
//                          (the cause since removed): its result is kept;
//   ending_probe waiting   that game has just ended and its save waits for the folder's lock.
// It runs in the folder it is started in, as the game does.
#include <QApplication>
#include <QTimer>
#include <cstring>

#include "game/chance.h"
#include "game/game_state.h"
#include "game/results.h"
#include "ui/endings.h"
#include "ui/game_application.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    const bool waiting = argc > 1 && std::strcmp(argv[1], "waiting") == 0;
    zuk::ui::GameApplication app(argc, argv);
    QApplication::setApplicationName("Zuk !!");
    static zuk::GameState state;
    zuk::ClockChance chance;
    zuk::ui::Form1 form1(state, chance, ".", false);
    const zuk::ui::Endings endings(form1.game(), form1);
    state.Level = zuk::kHard;
    state.BonusMode = 1;
    state.RedScore = 50;
    state.BlueScore = 10;
    if (waiting) {
        // As the last exchange of a game ends it, in a handler of the window.
        QTimer::singleShot(500, &form1, [&form1] {
            zuk::RunHandler(form1.game(), [&form1] { zuk::RecordGameResult(form1.game()); });
        });
    } else {
        state.UnsavedStats[10] = 50; // high score, games, wins of Hard with bonus squares
        state.UnsavedStats[11] = 1;
        state.UnsavedStats[12] = 1;
    }
    form1.show();
    return QApplication::exec();
}
