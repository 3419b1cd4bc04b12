#include "ui/designed_window.h"

#include <QPalette>
#include <QWidget>

#include "ui/layout_font.h"

namespace zuk::ui {

namespace {
// The frame of the designed window: a 4-pixel sizable border on every side and a 19-pixel
// caption bar.
constexpr int kFrameWidth = 2 * 4;
constexpr int kFrameHeight = 2 * 4 + 19;
} // namespace

double PlaceDesignedWindow(QWidget& window, int left, int top, int outerWidth, int outerHeight) {
    const double dpi = window.logicalDpiX();
    // For a top-level window move() places the outer frame, resize() the client area.
    window.move(ScaledBy102(left, dpi), ScaledBy102(top, dpi));
    window.resize(ScaledBy102(outerWidth - kFrameWidth, dpi),
                  ScaledBy102(outerHeight - kFrameHeight, dpi));
    return dpi;
}

void PlaceDesigned(QWidget& control, int left, int top, int width, int height, double logicalDpi) {
    control.setGeometry(ScaledBy102(left, logicalDpi), ScaledBy102(top, logicalDpi),
                        ScaledBy102(width, logicalDpi), ScaledBy102(height, logicalDpi));
}

void PaintDesignedWindow(QWidget& window, const QColor& background, const QColor& text) {
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
}

} // namespace zuk::ui
