#pragma once

class QObject;

namespace zuk::reader {

// Qt's accessibility bridge reads only as the program starts whether a screen reader is on; a
// reader switched on later (as a player does with the desktop's shortcut) would never find the
// game. This follows the desktop's accessibility status and, when it turns on, has the bridge read
// it again, so the game joins the accessibility bus without a restart. The watch lives as long as
// owner. From Qt 6.8 on the toolkit follows the status itself, and this does nothing.
void FollowLateReader(QObject& owner);

// Has Qt's bridge join the accessibility bus now, as it does at start when a reader is on.
// Returns false where the bridge cannot be asked (another platform, or a Qt that follows the
// status on its own, from 6.8).
bool JoinAccessibilityBus();

} // namespace zuk::reader
