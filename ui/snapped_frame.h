#pragma once

#include <QFrame>

class QPainter;

namespace zuk::ui {

class PixelSnap;

// A frame whose lines lie on whole device pixels, so that at any scale (125 % too) each is
// whole and as thick as the others: a flat box in the text colour, or a sunken 3-D panel. The
// inside is filled with the window colour; a subclass that draws more paints its own inside.
class SnappedFrame : public QFrame {
    Q_OBJECT
  public:
    using QFrame::QFrame;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void PaintFrame(QPainter& painter, const PixelSnap& snap);
};

} // namespace zuk::ui
