#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QEvent;

namespace zuk::reader {

// A key as a screen reader's registry is told of it.
struct ReaderKey {
    bool press = true;
    int keysym = 0;       // the X key symbol
    unsigned keycode = 0; // the hardware key code
    unsigned modifiers = 0;
    QString name; // the key's text, or its key symbol name for keys without text
};

ReaderKey ReaderKeyOf(const QKeyEvent& event);

// While a screen reader listens, every key pressed in the game is offered to it first: its own
// commands (keypad review, "where am I") must never reach the game, where any key refuses the
// next click. Qt's bridge does the same but waits only 100 ms for the answer and then hands the
// key to the window anyway; a reader busy speaking a move often takes longer. This waits as long
// as a reader may reasonably take, and hands on every key the reader does not keep, in the
// order pressed, through the event queue (so during a pause it waits there like any input).
class ReaderKeys : public QObject {
  public:
    // Asks the reader about one key; answer(true) when it keeps the key, answer(false) when it
    // does not, or did not say in time.
    using Ask = std::function<void(const ReaderKey&, std::function<void(bool kept)> answer)>;

    explicit ReaderKeys(Ask ask);

    // Takes a key event the window system sent to receiver while a reader listens, and returns
    // true; anything else is left alone (false).
    bool Offer(QObject* receiver, QEvent* event);

  private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> copy;
        // AfterPress: a release not asked about until its press is answered.
        enum { Asked, Kept, HandOn, AfterPress } state = Asked;
    };
    void AskAbout(Held& key);
    void Answered(Held* key, bool kept);
    // The release of a key the reader kept is the reader's too, but it is told of it only a
    // moment later: a reader runs the command of the press at once, and a command that asks the
    // desktop's registry (a click) must not find it busy telling the reader of the release.
    void TellLater(Held& release);
    void TellNow();

    Ask ask_;
    std::deque<Held> held_;         // in the order pressed
    std::set<quint32> keptPresses_; // scan codes of keys down whose press the reader kept
    std::vector<ReaderKey> toTell_; // releases still to tell the reader
    QTimer tellTimer_;
    // Answers that come after the game closed find this false.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  public:
    ~ReaderKeys() override { *alive_ = false; }
};

// Asks the registry of the accessibility bus that the reader listens on, as the reader's own
// bridge in the toolkit does; a key is handed on when the bus cannot be reached.
ReaderKeys::Ask AskTheRegistry();

} // namespace zuk::reader
