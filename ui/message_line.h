#pragma once

#include <QLabel>

namespace zuk::ui {

// The message line (Label11): a label sized to its text whose text is always seen whole. Its face
// is a narrow sans, so a long list of words keeps the size the game asks for where the design
// left room for it; where even that runs past the window's right edge, the text is drawn at the
// largest smaller size that fits, and below the smallest readable size it wraps instead, within
// the window (raised a little where the face's lines need more room than the designed face's).
class MessageLine : public QLabel {
    Q_OBJECT
  public:
    // The smallest character height in pixels before the text wraps.
    static constexpr int kSmallestPixelSize = 9;
    // The width of the narrow sans against the regular one, in percent.
    static constexpr int kNarrowStretch = 82;

    MessageLine(const QString& text, QRect designed, int pixelSize, QWidget* parent);

    // What the game sets; each fits the text again.
    void SetMessage(const QString& text);
    void SetPixelSize(int pixelSize);
    void SetLeft(int left);
    void SetWidth(int width);

    // The character height asked for (the one shown may be smaller).
    int PixelSize() const { return pixelSize_; }

  private:
    void Fit();

    int pixelSize_;
    int width_;
    int top_; // as designed; wrapped lines may stand higher to stay inside the window
};

} // namespace zuk::ui
