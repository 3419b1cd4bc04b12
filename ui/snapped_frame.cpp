/*
 * Paints a frame as filled strips whose places come from a PixelSnap, instead of leaving the lines
 * to the style. The widget's paint event fills the inside and then draws the frame with the same
 * snap, so both go by one geometry.
 */
#include "ui/snapped_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/pixel_snap.h"

namespace zuk::ui {

void SnappedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const PixelSnap snap(painter, rect(), frameWidth());
    painter.fillRect(snap.Inside(), palette().color(QPalette::Window));
    PaintSnappedFrame(painter, *this, snap);
}

void PaintSnappedFrame(QPainter& painter, QFrame& frame, const PixelSnap& snap) {
    using Side = PixelSnap::Side;
    // Paints the k-th line of the frame, counted from 0. Bottom and right come last, so their
    // colour wins on any corner pixel that two strips share.
    auto ring = [&](int k, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(snap.FrameLine(Side::Top, k), topLeft);
        painter.fillRect(snap.FrameLine(Side::Left, k), topLeft);
        painter.fillRect(snap.FrameLine(Side::Bottom, k), bottomRight);
        painter.fillRect(snap.FrameLine(Side::Right, k), bottomRight);
    };
    const QPalette& pal = frame.palette();
    if (frame.frameShape() == QFrame::WinPanel && frame.frameShadow() == QFrame::Sunken) {
        // Shadowed above and to the left, lit below and to the right, two lines deep.
        ring(0, pal.color(QPalette::Dark), pal.color(QPalette::Light));
        ring(1, pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
    } else if (frame.frameShape() == QFrame::Box && frame.frameShadow() == QFrame::Plain) {
        // One ring for each unit of frame width; a width of 0 draws nothing.
        for (int k = 0; k < frame.frameWidth(); ++k)
            ring(k, pal.color(QPalette::WindowText), pal.color(QPalette::WindowText));
    } else {
        // Not a shape of ours: the style's frame, through a widget that draws nothing else.
        QStyleOptionFrame option;
        option.initFrom(&frame);
        option.frameShape = frame.frameShape();
        option.lineWidth = frame.lineWidth();
        option.midLineWidth = frame.midLineWidth();
        // Added with |= because initFrom has already put the widget's own state, such as enabled,
        // into the option.
        option.state |= frame.frameShadow() == QFrame::Sunken   ? QStyle::State_Sunken
                        : frame.frameShadow() == QFrame::Raised ? QStyle::State_Raised
                                                                : QStyle::State_None;
        frame.style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &frame);
    }
}

} // namespace zuk::ui
