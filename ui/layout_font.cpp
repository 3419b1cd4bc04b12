#include "ui/layout_font.h"

#include <cmath>

namespace zuk::ui {

QFont LayoutFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    if (family == "Lucida Console" || family == "Courier New") font.setStyleHint(QFont::TypeWriter);
    return font;
}

int ScaledBy102(int designed, double logicalDpi) {
    return static_cast<int>(std::lround(designed * logicalDpi / 102.0));
}

} // namespace zuk::ui
