#include "ui/game_application.h"

#include <utility>

namespace zuk::ui {

GameApplication::GameApplication(int& argc, char** argv, reader::ReaderKeys::Ask ask)
    : QApplication(argc, argv), readerKeys_(std::move(ask)) {}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    // Before the application's event filters, where the toolkit's own bridge would take the key.
    if (readerKeys_.Offer(receiver, event)) return true;
    return QApplication::notify(receiver, event);
}

} // namespace zuk::ui
