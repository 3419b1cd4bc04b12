#pragma once

namespace zuk::reader {

// The game's pause: the thread sleeps and the window neither repaints nor takes input. While
// assistive technology is active, the accessibility bridge's calls (which reach this thread as
// posted meta-calls from the D-Bus connection) are still answered every few milliseconds, so a
// screen reader never waits out a pause; paint, input and every other event stay queued for the
// next event pass.
void PauseAnsweringAccessibility(int milliseconds);

} // namespace zuk::reader
