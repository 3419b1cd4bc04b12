#include "ui/game_application.h"

#include <QTimer>
#include <utility>

#include "reader/late_reader.h"

namespace zuk::ui {

GameApplication::GameApplication(int& argc, char** argv, reader::ReaderKeys::Ask ask)
    : QApplication(argc, argv), readerKeys_(std::move(ask)) {
    // Once the window is up: the watch costs a question to the session bus.
    QTimer::singleShot(0, this, [this] { reader::FollowLateReader(*this); });
}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    // Before the application's event filters, where the toolkit's own bridge would take the key.
    if (readerKeys_.Offer(receiver, event)) return true;
    return QApplication::notify(receiver, event);
}

} // namespace zuk::ui
