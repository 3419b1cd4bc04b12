#pragma once

#include <QObject>

class QSocketNotifier;
class QSessionManager;

namespace zuk {
struct Game;
}

namespace zuk::ui {

// However the program is ended, the game saves what it holds before it goes: the games kept by
// failed saves, and a finished game whose save is waiting for another copy's lock.
// - SIGTERM (the desktop's logout, "End Process"), SIGHUP (a closed terminal) and SIGINT (Ctrl+C)
//   are taken in through a pipe and handled on the window's thread; the program then ends with
//   128 plus the signal's number.
// - A lost display makes the window toolkit end the program through exit(); the save runs then.
// - The desktop's session management asks the game to save before a logout.
// Each waits for another copy's lock for a few seconds at most and tells on standard error what
// it saved or lost. One object at a time, for the one game.
class Endings : public QObject {
    Q_OBJECT
  public:
    explicit Endings(Game& game);
    ~Endings() override;
    Endings(const Endings&) = delete;
    Endings& operator=(const Endings&) = delete;

  private:
    void SignalArrived();
    void CommitData(QSessionManager& manager);

    Game& game_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zuk::ui
