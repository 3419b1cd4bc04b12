#pragma once

#include <QList>

class QLabel;
class QWidget;

namespace zuk::reader {

// The parts of the main window that a reader names.
struct MainWindowParts {
    QWidget* board = nullptr;
    QWidget* redRack = nullptr;
    QWidget* blueRack = nullptr;
    QWidget* redTurn = nullptr; // the turn markers
    QWidget* blueTurn = nullptr;
    QWidget* lookUp = nullptr; // the look-up's edit box
    QLabel* redScore = nullptr;
    QLabel* blueScore = nullptr;
    QLabel* message = nullptr;
    QLabel* cry = nullptr;
};

// Registers the game's own accessibility interfaces with Qt: the hand-drawn grids as tables and
// the main window's labels that say what they show. Once, before the windows are built.
void InstallAccessibility();

// Names the board, the racks, the turn markers, the scores, the message line and the cry for
// assistive technology. The window captions stay as they are.
void NameMainControls(const MainWindowParts& parts);

// A window that only shows text: readers read all of it when the window opens, as they read a
// dialog's, not just its title.
void ReadWholeWhenOpened(QWidget& window);

// Notifications for assistive technology, hidden, inside a child of host that takes no room and
// draws nothing; readers speak a notification's name each time it is shown.
QList<QWidget*> MakeSpokenNotices(QWidget& host, int count);

} // namespace zuk::reader
