#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace zuk::test {

// Switches Qt's accessibility on or off as a screen reader's bridge does, so that the window
// tests see what a reader would be sent (QAccessible::installUpdateHandler) on any platform.
// Returns false where the platform has no accessibility at all.
inline bool SetReaderActive(bool active) {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* accessibility = platform ? platform->accessibility() : nullptr;
    if (!accessibility) return false;
    accessibility->setActive(active);
    return true;
}

} // namespace zuk::test
