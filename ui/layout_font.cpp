#include "ui/layout_font.h"

#include <QStringList>
#include <cmath>

namespace zuk::ui {

QFont LayoutFont(const QString& family, int pixelHeight, bool bold) {
    // The installed stand-ins of a layout family come before it: asked first for a face that is
    // not installed, the toolkit has fontconfig sort every installed font for fallbacks before it
    // tries the stand-ins. The same faces then draw the game on every machine.
    QStringList families = QFont::substitutes(family);
    families.append(family);
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    if (family == "Lucida Console" || family == "Courier New") font.setStyleHint(QFont::TypeWriter);
    // The designed texts are plain Latin, which every face the game asks for covers: no other
    // face stands by for missing letters, so none is looked up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

int ScaledBy102(int designed, double logicalDpi) {
    return static_cast<int>(std::lround(designed * logicalDpi / 102.0));
}

} // namespace zuk::ui
