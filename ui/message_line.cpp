#include "ui/message_line.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/layout_font.h"

namespace zuk::ui {

MessageLine::MessageLine(const QString& text, QRect designed, int pixelSize, QWidget* parent)
    : QLabel(parent), pixelSize_(pixelSize), width_(designed.width()) {
    // Captions are shown exactly as given: a typed word is never read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The layout's sans, narrowed: the designed face is narrower than the common substitutes.
    QFont face = LayoutFont("MS Sans Serif", pixelSize, true);
    face.setFamilies({"Liberation Sans Narrow", "Arial Narrow", "MS Sans Serif"});
    setFont(face);
    move(designed.topLeft());
    setText(text);
    Fit();
}

void MessageLine::SetMessage(const QString& text) {
    setText(text);
    Fit();
}

void MessageLine::SetPixelSize(int pixelSize) {
    pixelSize_ = pixelSize;
    Fit();
}

void MessageLine::SetLeft(int left) {
    move(left, y());
    Fit();
}

void MessageLine::SetWidth(int width) {
    width_ = width;
    Fit();
}

void MessageLine::Fit() {
    // The room runs from the line's left edge to the right edge of the window's client area.
    const int room = parentWidget() ? std::max(parentWidget()->width() - x(), 1) : width_;
    QFont f = font();
    int size = pixelSize_;
    auto textWidth = [&](int pixels) {
        f.setPixelSize(pixels);
        return QFontMetrics(f).horizontalAdvance(text());
    };
    while (size > kSmallestPixelSize && textWidth(size) > room)
        --size;
    const int needed = textWidth(size);
    setFont(f);
    if (needed <= room) {
        // Sized to its text, so never cut by its own edge.
        setWordWrap(false);
        resize(needed, sizeHint().height());
    } else {
        // Wrapped at the width the game set, within the room.
        const int wrapWidth = std::clamp(width_, 1, room);
        setWordWrap(true);
        resize(wrapWidth, heightForWidth(wrapWidth));
    }
}

} // namespace zuk::ui
