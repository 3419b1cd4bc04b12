#pragma once

#include <functional>

class QObject;

namespace zuk::reader {

// The name Qt gives its connection to the accessibility bus.
inline constexpr char kToolkitBusConnection[] = "a11y";

// Runs then each time a screen reader starts to listen for what the game says (asks the
// accessibility bus for the events by which notifications are spoken): at once for the readers
// that already listen, then for each one that starts later. What is said before a reader listens
// is lost to it, and a reader can come long after the game is on the bus: where the desktop
// publishes the bus's address on the X root window, the toolkit joins at start, and turning a
// reader on later changes nothing else the game could see. A reader takes a moment after
// switching the game's accessibility on to listen. Without the bus (the toolkit's accessibility
// switched on by other means), then runs once at the next event pass. Returns the watch, a
// child of context: deleting it stops it.
QObject* WatchReadersListening(QObject& context, std::function<void()> then);

} // namespace zuk::reader
