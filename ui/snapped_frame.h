#pragma once

#include <QFrame>

class QPainter;

namespace zuk::ui {

class PixelSnap;

// Draws a frame's lines on whole device pixels, so that at any scale (125 % too) each is whole
// and as thick as the others: a flat box in the text colour, or a sunken 3-D panel; other
// shapes as the style draws them.
void PaintSnappedFrame(QPainter& painter, QFrame& frame, const PixelSnap& snap);

// A frame drawn so, its inside filled with the window colour.
class SnappedFrame : public QFrame {
    Q_OBJECT
  public:
    using QFrame::QFrame;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zuk::ui
