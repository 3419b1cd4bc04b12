#pragma once

class QLabel;
class QWidget;

namespace zuk::ui {

struct MainControls;

// Registers the game's own accessibility interfaces with Qt: the hand-drawn grids as tables and
// the main window's labels that say what they show. Once, before the windows are built.
void InstallAccessibility();

// Names the board, the racks, the turn markers, the scores, the message line and the cry for
// assistive technology. The window captions stay as they are.
void NameMainControls(const MainControls& controls);

// A notification for assistive technology, a child of host that takes no room and draws nothing;
// readers speak its name each time it is shown.
QWidget* MakeSpokenNotice(QWidget& host);

} // namespace zuk::ui
