#include "ui/snapped_frame.h"

#include <QPainter>

#include "ui/pixel_snap.h"

namespace zuk::ui {

void SnappedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const PixelSnap snap(painter, rect(), frameWidth());
    painter.fillRect(snap.Inside(), palette().color(QPalette::Window));
    PaintFrame(painter, snap);
}

void SnappedFrame::PaintFrame(QPainter& painter, const PixelSnap& snap) {
    using Side = PixelSnap::Side;
    auto ring = [&](int k, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(snap.FrameLine(Side::Top, k), topLeft);
        painter.fillRect(snap.FrameLine(Side::Left, k), topLeft);
        painter.fillRect(snap.FrameLine(Side::Bottom, k), bottomRight);
        painter.fillRect(snap.FrameLine(Side::Right, k), bottomRight);
    };
    const QPalette& pal = palette();
    if (frameShape() == QFrame::WinPanel && frameShadow() == QFrame::Sunken) {
        // Shadowed above and to the left, lit below and to the right, two lines deep.
        ring(0, pal.color(QPalette::Dark), pal.color(QPalette::Light));
        ring(1, pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
    } else if (frameShape() == QFrame::Box && frameShadow() == QFrame::Plain) {
        for (int k = 0; k < frameWidth(); ++k)
            ring(k, pal.color(QPalette::WindowText), pal.color(QPalette::WindowText));
    } else {
        drawFrame(&painter);
    }
}

} // namespace zuk::ui
