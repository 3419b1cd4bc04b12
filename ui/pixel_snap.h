#pragma once

#include <QRect>
#include <QRectF>
#include <utility>

class QColor;
class QPainter;

namespace zuk::ui {

// Lines and borders in whole device pixels. At a fractional scale (125 %) a line one pixel wide
// covers 1.25 device pixels: drawn as it is, it comes out one pixel thick here and two there, and
// a border on a widget's last row can fall off its edge. Here every line gets the same whole
// number of device pixels for each logical pixel of its width (at least one), a frame's lines
// lie on the widget's outermost whole pixels, and the lines inside it lie where they fall.
// Everything is returned in the painter's logical coordinates, on whole device pixels.
class PixelSnap {
  public:
    // bounds: the widget's rectangle; frameWidth: the lines of its frame on each side.
    PixelSnap(const QPainter& painter, QRect bounds, int frameWidth);

    enum class Side { Top, Left, Bottom, Right };
    // The frame's line on one side, ring 0 the outermost. Top and bottom run the ring's whole
    // width, left and right its whole height: drawn after them, they take the corners.
    QRectF FrameLine(Side side, int ring) const;
    // Everything inside the frame.
    QRectF Inside() const;
    // A line width logical pixels wide at x (or y), from start to end inclusive along the
    // other axis, inside the frame.
    QRectF VerticalLine(int x, int width, int top, int bottom) const;
    QRectF HorizontalLine(int y, int width, int left, int right) const;
    // An area (a cell) with its edges where they fall, inside the frame.
    QRectF Area(QRect area) const;

  private:
    struct Axis {
        double scale = 1;
        double offset = 0;
        int low = 0;  // the first whole device pixel inside the frame
        int high = 0; // one past the last
        int outerLow = 0;
        int outerHigh = 0;
        int unit = 1; // device pixels of one logical pixel of line

        Axis(double scale, double offset, int from, int to, int frameWidth);
        double Logical(int device) const { return (device - offset) / scale; }
        // Where a logical edge falls, inside the frame.
        int Edge(int logical) const;
        // [first, last + 1) of a band from logical from, width wide, inside the frame.
        std::pair<double, double> Band(int from, int width) const;
        std::pair<double, double> Span(int from, int to) const;
        std::pair<double, double> Device(int first, int end) const {
            return {Logical(first), Logical(end)};
        }
    };
    static QRectF Rect(std::pair<double, double> x, std::pair<double, double> y) {
        return QRectF(QPointF(x.first, y.first), QPointF(x.second, y.second));
    }

    Axis x_;
    Axis y_;
};

} // namespace zuk::ui
