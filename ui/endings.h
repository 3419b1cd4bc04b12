#pragma once

#include <QObject>

class QSocketNotifier;
class QSessionManager;
class QWidget;

namespace zuk {
struct Game;
}

namespace zuk::ui {

// However the program is ended, the game saves what it holds before it goes: the games kept by
// failed saves, and a finished game whose save is waiting for another copy's lock.
// - SIGTERM (the desktop's logout, "End Process"), SIGHUP (a closed terminal) and SIGINT (Ctrl+C)
//   are taken in through a pipe and handled on the window's thread; the program then ends with
//   128 plus the signal's number.
// - A lost display makes the window toolkit end the program: through exit() up to Qt 6.8, the
//   save running then; in later ones (6.11 seen) by ending the event loop with the window still
//   open, the save running as the loop ends, or at once where the game waits for the lock
//   (NoticeToolkitEnd).
// - The desktop's session management asks the game to save before a logout.
// Each waits for another copy's lock for a few seconds at most and tells on standard error what
// it saved or lost. One object at a time, for the one game.
class Endings : public QObject {
    Q_OBJECT
  public:
    Endings(Game& game, const QWidget& window);
    ~Endings() override;
    Endings(const Endings&) = delete;
    Endings& operator=(const Endings&) = delete;

  private:
    void SignalArrived();
    void CommitData(QSessionManager& manager);

    Game& game_;
    QSocketNotifier* notifier_ = nullptr;
};

// Called where the game lets the window toolkit run: if a save waits for another copy while the
// toolkit has ended the event loop with the window still open, the game ends as at a signal, the
// save waiting only until the bound.
void NoticeToolkitEnd();

} // namespace zuk::ui
