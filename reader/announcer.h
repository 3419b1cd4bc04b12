#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>

class QWidget;

namespace zuk::reader {

// Speaks what the game shows to a screen reader: texts queued while a handler runs are spoken
// together as one announcement when they are flushed (before every event pass, pause and box),
// so a quick run of messages is heard whole instead of each cutting off the one before. Nothing
// is queued, built or sent while no assistive technology is active. A reader that comes later
// (it usually connects a moment after the window shows, or is switched on in the middle of a
// game) first hears what the window shows then.
class Announcer : private QAccessible::ActivationObserver {
  public:
    using ShownNow = std::function<QStringList()>;

    // Announcements are made from host's window (or, before Qt 6.8, from children of host),
    // which must outlive the announcer.
    Announcer(QWidget& host, ShownNow shownNow);
    ~Announcer() override;
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Spoken at the next flush, after a held text (see Hold).
    void Queue(const QString& text);
    // Spoken at the next flush; a held text stays held (the cry that rises among a move's words).
    void QueueAside(const QString& text);
    // A text that may still grow, as the list of the words a move finds: it replaces the text
    // held before and is not spoken until something is queued after it or it is released.
    void Hold(const QString& text);
    void Release();
    // Speaks what is queued; a held text stays held.
    void Flush();

  private:
    void accessibilityActiveChanged(bool active) override;
    void Speak(const QString& text);

    QWidget& host_;
    ShownNow shownNow_;
    QStringList pending_;
    QString held_;
    // Receives the flush queued when a reader arrives; it goes, and the flush with it, with the
    // announcer.
    QObject flusher_;
    // Watches for readers that start to listen while the game is on the accessibility bus.
    QPointer<QObject> readers_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Built at the first announcement. Taken in turn: a reader that reads a notice's text some
    // time after it was shown still finds that notice's own text, not the next announcement's.
    std::array<QPointer<QWidget>, 4> notices_;
    std::size_t next_ = 0;
#endif
};

// How a queued run of texts is spoken: in order, as sentences.
QString JoinedForSpeech(const QStringList& texts);

} // namespace zuk::reader
