#include "ui/endings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

#include "game/game.h"
#include "game/results.h"
#include "store/run_time_error.h"

namespace zuk::ui {

namespace {

// Long enough for a healthy copy's save on a slow disk, short enough for a logout's patience.
constexpr auto kEndingWait = std::chrono::seconds(5);
constexpr std::array kEndingSignals{SIGTERM, SIGHUP, SIGINT};

// The pipe a signal handler writes the signal's number to; all else happens on the window's
// thread when the pipe reads.
int signalPipe[2] = {-1, -1};
// The game that exit() must save, while there is one, and its window.
Game* gameAtExit = nullptr;
const QWidget* windowAtExit = nullptr;

extern "C" void OnEndingSignal(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

// Saves what the game holds, as the program ends; says on standard error what went wrong.
void SaveAtEnd(Game& game) {
    if (!game.endBy) game.endBy = std::chrono::steady_clock::now() + kEndingWait;
    game.quitRequested = true;
    try {
        SaveKeptResults(game);
    } catch (const std::exception& e) {
        std::cerr << "zuk: the results not saved yet are lost: " << e.what() << std::endl;
    }
}

extern "C" void SaveAtExit() {
    // The window toolkit ends the program this way when its display is gone. The window's code
    // never runs again, so a save that was waiting for the lock is made here, anew.
    Game* game = gameAtExit;
    gameAtExit = nullptr;
    if (game) SaveAtEnd(*game);
}

// Whether the event loops still run: once the application has been told to exit, a new loop
// ends at once with -1.
bool EventLoopsRun() {
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    return probe.exec() == 0;
}

} // namespace

void NoticeToolkitEnd() {
    Game* game = gameAtExit;
    if (!game || !game->saving || game->endBy || !windowAtExit->isVisible() || EventLoopsRun())
        return;
    game->endBy = std::chrono::steady_clock::now() + kEndingWait;
    game->quitRequested = true;
}

Endings::Endings(Game& game, const QWidget& window) : game_(game) {
    gameAtExit = &game;
    windowAtExit = &window;
    static const bool atExitSet = std::atexit(SaveAtExit) == 0;
    if (!atExitSet) std::cerr << "zuk: cannot save at an unexpected end" << std::endl;

    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::cerr << "zuk: cannot take in signals: results may be lost at a logout" << std::endl;
    } else {
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &Endings::SignalArrived);
        struct sigaction action {};
        action.sa_handler = OnEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : kEndingSignals) {
            // A signal ignored from the start stays ignored (nohup, a job started in the
            // background): whoever started the game meant it to outlive those.
            struct sigaction before {};
            if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
                continue;
            ::sigaction(signal, &action, nullptr);
        }
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &Endings::CommitData,
                Qt::DirectConnection);
}

Endings::~Endings() {
    // The event loop ended with the window open and no signal: the toolkit ended the program.
    if (gameAtExit && !game_.endBy && windowAtExit->isVisible()) SaveAtEnd(game_);
    // Past this the game is gone: a signal ends the program the default way again.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == OnEndingSignal)
            ::sigaction(signal, &action, nullptr);
    }
    gameAtExit = nullptr;
    windowAtExit = nullptr;
}

void Endings::SignalArrived() {
    unsigned char signal = 0;
    if (::read(signalPipe[0], &signal, 1) != 1) return;
    if (game_.endBy) return; // already ending
    game_.endBy = std::chrono::steady_clock::now() + kEndingWait;
    // A save under way goes on from where it waits, now only until the bound, and tells what
    // it saved or lost; otherwise the kept games are saved now.
    if (!game_.saving) SaveAtEnd(game_);
    game_.quitRequested = true;
    gameAtExit = nullptr;
    QCoreApplication::exit(128 + signal);
}

void Endings::CommitData(QSessionManager&) {
    // The session ends soon: what the game keeps is saved now, while the window still shows a
    // failure. A save already under way saves it too.
    if (game_.saving || !HasKeptResults(game_.state)) return;
    try {
        SaveKeptResults(game_);
    } catch (const RunTimeError& e) {
        // Still kept: the program's end tries once more and says what is lost then.
        std::cerr << "zuk: the results not saved yet could not be saved before the session's end ("
                  << e.what() << "); they are still kept" << std::endl;
    }
}

} // namespace zuk::ui
