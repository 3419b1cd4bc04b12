/*
 * Turns logical positions into rectangles with edges on whole device pixels, treating x and y
 * separately. The constructor measures each axis once, outside and inside the frame. The public
 * calls then round and clamp in device pixels and divide back into logical units, so the results
 * fit only the painter transform given at construction.
 */
#include "ui/pixel_snap.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace zuk::ui {

namespace {
// Below this a coordinate counts as whole: 10 * 1.1 is not quite 11 in floating point.
constexpr double kSlack = 1e-6;
} // namespace

// Low never passes high, even when the frame is wider than the widget; the clamps in Edge and Band
// depend on that. With scale 1.25, offset 0, range 0 to 101 and a frame of 2, unit is 1, the outer
// pixels run 0 to 126 and the inside 2 to 124.
PixelSnap::Axis::Axis(double scale_, double offset_, int from, int to, int frameWidth)
    : scale(scale_), offset(offset_) {
    unit = std::max(1, static_cast<int>(std::floor(scale + kSlack)));
    outerLow = static_cast<int>(std::ceil(from * scale + offset - kSlack));
    outerHigh = static_cast<int>(std::floor(to * scale + offset + kSlack));
    low = std::min(outerLow + frameWidth * unit, outerHigh);
    high = std::max(outerHigh - frameWidth * unit, low);
}

int PixelSnap::Axis::Edge(int logical) const {
    return std::clamp(static_cast<int>(std::lround(logical * scale + offset)), low, high);
}

std::pair<double, double> PixelSnap::Axis::Band(int from, int width) const {
    // The thickness is settled before the position is rounded: at scale 1.25 a line of width 1 at
    // 10 takes pixel 13, and one at 11 takes pixel 14. Capping it at the room keeps high - size
    // from falling below low.
    const int size = std::min(width * unit, high - low);
    const int first =
        std::clamp(static_cast<int>(std::lround(from * scale + offset)), low, high - size);
    return Device(first, first + size);
}

std::pair<double, double> PixelSnap::Axis::Span(int from, int to) const {
    // The far edge is to + 1, the same number the next cell starts from, so neighbours meet
    // without gap or overlap.
    return Device(Edge(from), Edge(to + 1));
}

// QRect's right() and bottom() are the last pixel inside, hence the + 1 for an exclusive end.
PixelSnap::PixelSnap(const QPainter& painter, QRect bounds, int frameWidth)
    : x_(painter.deviceTransform().m11(), painter.deviceTransform().dx(), bounds.left(),
         bounds.right() + 1, frameWidth),
      y_(painter.deviceTransform().m22(), painter.deviceTransform().dy(), bounds.top(),
         bounds.bottom() + 1, frameWidth) {}

QRectF PixelSnap::FrameLine(Side side, int ring) const {
    auto outer = [ring](const Axis& a) {
        return a.Device(a.outerLow + ring * a.unit, a.outerLow + (ring + 1) * a.unit);
    };
    auto farOuter = [ring](const Axis& a) {
        return a.Device(a.outerHigh - (ring + 1) * a.unit, a.outerHigh - ring * a.unit);
    };
    auto along = [ring](const Axis& a) {
        return a.Device(a.outerLow + ring * a.unit, a.outerHigh - ring * a.unit);
    };
    switch (side) {
    case Side::Top:
        return Rect(along(x_), outer(y_));
    case Side::Bottom:
        return Rect(along(x_), farOuter(y_));
    case Side::Left:
        return Rect(outer(x_), along(y_));
    case Side::Right:
        return Rect(farOuter(x_), along(y_));
    }
    return {};
}

QRectF PixelSnap::Inside() const {
    return Rect(x_.Device(x_.low, x_.high), y_.Device(y_.low, y_.high));
}

QRectF PixelSnap::VerticalLine(int x, int width, int top, int bottom) const {
    return Rect(x_.Band(x, width), y_.Span(top, bottom));
}

QRectF PixelSnap::HorizontalLine(int y, int width, int left, int right) const {
    return Rect(x_.Span(left, right), y_.Band(y, width));
}

QRectF PixelSnap::Area(QRect area) const {
    return Rect(x_.Span(area.left(), area.right()), y_.Span(area.top(), area.bottom()));
}

} // namespace zuk::ui
