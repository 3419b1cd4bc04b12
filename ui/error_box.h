#pragma once

#include <QString>

class QWidget;

namespace zuk::ui {

// The application's error box: the exact message, captioned with the application's title, with
// an optional detail (a file name) beneath it. Returns when the player closes it.
void ShowErrorBox(QWidget* parent, const QString& message, const QString& detail = {});

} // namespace zuk::ui
