#pragma once

#include <QFont>
#include <QString>

namespace zuk::ui {

// A font of the layout: a family and a character height in pixels.
QFont LayoutFont(const QString& family, int pixelHeight, bool bold = false);

// The same, for a window laid out at 102 pixels per inch and scaled to the screen.
int ScaledBy102(int designed, double logicalDpi);

} // namespace zuk::ui
