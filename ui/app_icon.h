#pragma once

#include <QIcon>

namespace zuk::ui {

// The game's icon (a pencil) at 16, 32 and 48 pixels, for every window of the program.
QIcon AppIcon();

} // namespace zuk::ui
