#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zuk::ui {

// A box of the game: the exact message, captioned with the application's title, with an optional
// detail (a file name) beneath it. Returns when the player closes it.
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& message,
             const QString& detail = {});

// The application's error box, a box as above.
void ShowErrorBox(QWidget* parent, const QString& message, const QString& detail = {});

} // namespace zuk::ui
