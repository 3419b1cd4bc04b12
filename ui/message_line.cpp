#include "ui/message_line.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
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
    const QStringList narrowFaces{"Liberation Sans Narrow", "Arial Narrow"};
    face.setFamilies(narrowFaces + QStringList{"MS Sans Serif"});
    // Without a narrow face (Debian 13 ships it in a package of its own) the sans is drawn
    // condensed to the narrow face's width, so long lists keep the same room.
    if (std::none_of(narrowFaces.begin(), narrowFaces.end(),
                     [](const QString& family) { return QFontDatabase::hasFamily(family); }))
        face.setStretch(kNarrowStretch);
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
        // Wrapped at the width the game set, within the room; at the whole room where only that
        // keeps the lines above the window's bottom edge.
        int wrapWidth = std::clamp(width_, 1, room);
        setWordWrap(true);
        if (parentWidget()) {
            const int below = parentWidget()->height() - y();
            if (heightForWidth(wrapWidth) > below && heightForWidth(room) <= below)
                wrapWidth = room;
        }
        resize(wrapWidth, heightForWidth(wrapWidth));
    }
}

} // namespace zuk::ui
