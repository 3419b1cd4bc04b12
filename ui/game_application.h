#pragma once

#include <QApplication>

#include "reader/reader_keys.h"

namespace zuk::ui {

// The program's application object: it lets a screen reader see each key before the game does.
class GameApplication : public QApplication {
  public:
    // ask: who decides whether a key is the reader's (tests stand in for the reader).
    GameApplication(int& argc, char** argv, reader::ReaderKeys::Ask ask = reader::AskTheRegistry());

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    reader::ReaderKeys readerKeys_;
};

} // namespace zuk::ui
