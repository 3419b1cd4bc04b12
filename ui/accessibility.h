#pragma once

class QLabel;

namespace zuk::ui {

struct MainControls;

// Registers the game's own accessibility interfaces with Qt: the hand-drawn grids as tables and
// the main window's labels that say what they show. Once, before the windows are built.
void InstallAccessibility();

// Names the board, the racks, the turn markers, the scores, the message line and the cry for
// assistive technology. The window captions stay as they are.
void NameMainControls(const MainControls& controls);

} // namespace zuk::ui
