/*
 * Holds each key back until the screen reader has said whether it keeps it. Offer queues a copy of
 * the event, AskAbout puts the question, and Answered records the reply, then empties the queue
 * from the front and posts the keys the reader did not want. A release follows its press: it waits
 * while the press is unanswered, and goes to the reader without a question if the press was kept.
 * Pending answers point into the deque, so entries may be added only at the back and removed only
 * at the front.
 */
#include "reader/reader_keys.h"

#include <QAccessible>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace zuk::reader {

namespace {

// The key symbol names readers expect for keys whose text is empty or a control character.
struct KeyName {
    Qt::Key key;
    const char* name;
    const char* keypadName; // with the keypad modifier; nullptr when the same
};
constexpr std::array kKeyNames{
    KeyName{Qt::Key_Tab, "Tab", nullptr},
    KeyName{Qt::Key_Backtab, "Backtab", nullptr},
    KeyName{Qt::Key_Control, "Control_L", nullptr},
    KeyName{Qt::Key_Left, "Left", "KP_Left"},
    KeyName{Qt::Key_Right, "Right", "KP_Right"},
    KeyName{Qt::Key_Up, "Up", "KP_Up"},
    KeyName{Qt::Key_Down, "Down", "KP_Down"},
    KeyName{Qt::Key_Return, "Return", nullptr},
    KeyName{Qt::Key_Enter, "Return", nullptr},
    KeyName{Qt::Key_Backspace, "BackSpace", nullptr},
    KeyName{Qt::Key_Delete, "Delete", nullptr},
    KeyName{Qt::Key_PageUp, "Page_Up", "KP_Page_Up"},
    KeyName{Qt::Key_PageDown, "Page_Down", "KP_Page_Down"},
    KeyName{Qt::Key_Home, "Home", "KP_Home"},
    KeyName{Qt::Key_End, "End", "KP_End"},
    KeyName{Qt::Key_Clear, "Clear", "KP_Begin"},
    KeyName{Qt::Key_Escape, "Escape", nullptr},
    KeyName{Qt::Key_Space, "space", nullptr},
    KeyName{Qt::Key_CapsLock, "Caps_Lock", nullptr},
    KeyName{Qt::Key_NumLock, "Num_Lock", nullptr},
    KeyName{Qt::Key_Insert, "Insert", nullptr},
};

// AT-SPI's modifier bits.
constexpr unsigned kShift = 1u << 0, kShiftLock = 1u << 1, kControl = 1u << 2, kAlt = 1u << 3,
                   kMeta = 1u << 4;
constexpr quint32 kX11LockMask = 1u << 1;

} // namespace

ReaderKey ReaderKeyOf(const QKeyEvent& event) {
    ReaderKey key;
    key.press = event.type() == QEvent::KeyPress;
    key.keysym = static_cast<int>(event.nativeVirtualKey());
    key.keycode = event.nativeScanCode();
    key.name = event.text();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    for (const KeyName& named : kKeyNames) {
        if (named.key != event.key()) continue;
        // From the keypad, Clear becomes "KP_Begin"; elsewhere it keeps the event's own text. Keys
        // without a keypad name, such as Tab, use the plain one in both cases.
        if (named.key != Qt::Key_Clear || keypad)
            key.name =
                QString::fromLatin1(keypad && named.keypadName ? named.keypadName : named.name);
        break;
    }
    // A modifier key does not count itself as held.
    const auto held = [&event](Qt::KeyboardModifier modifier, Qt::Key self) {
        return (event.modifiers() & modifier) && event.key() != self;
    };
    if (held(Qt::ShiftModifier, Qt::Key_Shift)) key.modifiers |= kShift;
    // Qt's modifier flags do not include Caps Lock, so it is read from the native X11 state.
    if (event.nativeModifiers() & kX11LockMask) key.modifiers |= kShiftLock;
    if (held(Qt::ControlModifier, Qt::Key_Control)) key.modifiers |= kControl;
    if (held(Qt::AltModifier, Qt::Key_Alt)) key.modifiers |= kAlt;
    if (held(Qt::MetaModifier, Qt::Key_Meta)) key.modifiers |= kMeta;
    return key;
}

namespace {
// How long a reader's command has to itself before the release of its key is told.
constexpr int kTellReleaseAfterMs = 300;
} // namespace

ReaderKeys::ReaderKeys(Ask ask) : ask_(std::move(ask)) {
    tellTimer_.setSingleShot(true);
    tellTimer_.setInterval(kTellReleaseAfterMs);
    QObject::connect(&tellTimer_, &QTimer::timeout, this, [this] { TellNow(); });
}

bool ReaderKeys::Offer(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // Keys handed on come back through the queue, not from the window system.
    if (!event->spontaneous() || !ask_ || !QAccessible::isActive()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool press = key.type() == QEvent::KeyPress;
    // The reader hears of every key in the order pressed and released.
    if (press) TellNow();
    Held& held = held_.emplace_back();
    held.receiver = receiver;
    // The original event ends with its dispatch, long before a slow answer may come. The copy
    // keeps the native codes, which pair a release with its press.
    held.copy = std::make_unique<QKeyEvent>(
        key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
        key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    // The press was already answered as kept, so no question is needed. TellLater must come first,
    // because Answered may remove the entry and its copy.
    if (!press && keptPresses_.erase(key.nativeScanCode())) {
        TellLater(held);
        Answered(&held, true);
        return true;
    }
    if (!press) {
        for (const Held& earlier : held_)
            if (&earlier != &held && earlier.state == Held::Asked &&
                earlier.copy->type() == QEvent::KeyPress &&
                earlier.copy->nativeScanCode() == key.nativeScanCode()) {
                // Its press is still waiting; Answered settles this release along with it.
                held.state = Held::AfterPress;
                return true;
            }
    }
    // The answer can arrive inside this call and remove the entry, so held must not be used
    // afterwards.
    AskAbout(held);
    return true;
}

void ReaderKeys::AskAbout(Held& key) {
    key.state = Held::Asked;
    // The pointer stays good because an entry in state Asked is not removed from the queue; the
    // reader must therefore answer just once. The shared flag is tested before this object is
    // touched.
    ask_(ReaderKeyOf(*key.copy), [this, alive = alive_, at = &key](bool kept) {
        if (*alive) Answered(at, kept);
    });
}

void ReaderKeys::TellLater(Held& release) {
    toTell_.push_back(ReaderKeyOf(*release.copy));
    // Starting again restarts the wait, so several releases go out together 300 ms after the last.
    tellTimer_.start();
}

void ReaderKeys::TellNow() {
    tellTimer_.stop();
    // The list is emptied before the first call, and the replies are ignored because these
    // releases are already kept.
    for (const ReaderKey& key : std::exchange(toTell_, {}))
        ask_(key, [](bool) {});
}

void ReaderKeys::Answered(Held* key, bool kept) {
    key->state = kept ? Held::Kept : Held::HandOn;
    if (key->copy && key->copy->type() == QEvent::KeyPress) {
        const quint32 code = key->copy->nativeScanCode();
        auto release = std::find_if(held_.begin(), held_.end(), [code](const Held& h) {
            return h.state == Held::AfterPress && h.copy->nativeScanCode() == code;
        });
        // No release is waiting, so the key is still down: a kept press leaves its scan code for
        // Offer to find when the release comes.
        if (release == held_.end()) {
            if (kept) keptPresses_.insert(code);
        } else if (kept) {
            TellLater(*release);
            release->state = Held::Kept;
        } else {
            // An immediate answer re-enters this method and may empty the queue, so neither key
            // nor release is used below.
            AskAbout(*release);
        }
    }
    // A key answered before an earlier one waits for it: keys reach the window in order.
    while (!held_.empty() && held_.front().state != Held::Asked &&
           held_.front().state != Held::AfterPress) {
        Held& first = held_.front();
        // If B is answered before A, B stays queued until A is settled, then both go out as A, B.
        // postEvent takes ownership of the copy; a key whose receiver is gone is dropped.
        if (first.state == Held::HandOn && first.receiver)
            QCoreApplication::postEvent(first.receiver, first.copy.release());
        held_.pop_front();
    }
}

} // namespace zuk::reader
