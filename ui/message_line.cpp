#include "ui/message_line.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ui/layout_font.h"

namespace zuk::ui {

namespace {

// The narrow sans as wide as the design's: kNarrowStretch percent of the layout's sans. The
// narrow names bring whatever face fontconfig has for them (the narrow face itself, another
// narrow sans such as Nimbus Sans Narrow, a condensed one such as DejaVu Sans Condensed, or the
// regular sans where none is installed); the face got is measured and condensed as far as it is
// wider. Qt condenses relative to the face's own width and may take another face of its family
// for a new stretch, so each step measures again.
QFont NarrowedAsDesigned(QFont face, const QFont& sans) {
    const QString sample = QStringLiteral("STONE NOTES SONNET TONERS EON TEN");
    const double wanted =
        QFontMetricsF(sans).horizontalAdvance(sample) * MessageLine::kNarrowStretch / 100.0;
    int stretch = 100;
    for (int step = 0; step < 4; ++step) {
        const double width = QFontMetricsF(face).horizontalAdvance(sample);
        if (width <= wanted * 1.01) break;
        stretch = std::max(1, static_cast<int>(std::floor(stretch * wanted / width)));
        face.setStretch(stretch);
    }
    return face;
}

} // namespace

MessageLine::MessageLine(const QString& text, QRect designed, int pixelSize, QWidget* parent)
    : QLabel(parent), pixelSize_(pixelSize), width_(designed.width()), top_(designed.top()) {
    // Captions are shown exactly as given: a typed word is never read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A narrow sans: the designed face is narrower than the common substitutes of the layout's
    // sans. Without the narrow face (Debian 13 ships it in a package of its own) fontconfig's
    // stand-in for it is condensed to its width, so long lists keep the same room.
    const QFont sans = LayoutFont("MS Sans Serif", pixelSize, true);
    QFont face = sans;
    face.setFamilies({"Liberation Sans Narrow", "Arial Narrow"});
    setFont(NarrowedAsDesigned(face, sans));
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
    move(left, top_);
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
        setGeometry(x(), top_, needed, sizeHint().height());
    } else {
        // Wrapped at the width the game set, within the room; at the whole room where only that
        // keeps the lines above the window's bottom edge.
        int wrapWidth = std::clamp(width_, 1, room);
        int top = top_;
        setWordWrap(true);
        if (parentWidget()) {
            const int bottom = parentWidget()->height();
            if (heightForWidth(wrapWidth) > bottom - top_ && heightForWidth(room) <= bottom - top_)
                wrapWidth = room;
            // A face whose lines stand further apart than the designed face's (Nimbus Sans
            // Narrow, Noto Sans) raises the wrapped lines just enough to end inside the window.
            top = std::clamp(bottom - heightForWidth(wrapWidth), 0, top_);
        }
        setGeometry(x(), top, wrapWidth, heightForWidth(wrapWidth));
    }
}

} // namespace zuk::ui
