#pragma once

#include <functional>

class QObject;

namespace zuk::reader {

// Runs then once a screen reader listens for what the game says (it has asked the accessibility
// bus for the events by which notifications are spoken): at once when one already does, else when
// one starts to. A reader that has just switched the game's accessibility on takes a moment more
// to listen; what is said before is lost. Without the bus (the toolkit's accessibility switched
// on by other means), then runs at the next event pass. Nothing runs after context is gone.
void WhenReaderListens(QObject& context, std::function<void()> then);

} // namespace zuk::reader
