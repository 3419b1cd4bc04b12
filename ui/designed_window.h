#pragma once

class QColor;
class QWidget;

namespace zuk::ui {

// Places a secondary window as laid out at 102 pixels per inch: its outer frame at left, top and
// its outer size, scaled to the screen. The client area is the outer size less the designed
// frame (a sizable border and a caption bar), so the controls fit as designed. Returns the
// logical pixels per inch it scaled by, for the controls and fonts.
double PlaceDesignedWindow(QWidget& window, int left, int top, int outerWidth, int outerHeight);

// Fills the window's background with a colour and writes its text in another.
void PaintDesignedWindow(QWidget& window, const QColor& background, const QColor& text);

// Places a control at its designed rectangle, scaled from 102 pixels per inch to logicalDpi.
void PlaceDesigned(QWidget& control, int left, int top, int width, int height, double logicalDpi);

} // namespace zuk::ui
