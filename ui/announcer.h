#pragma once

#include <QPointer>
#include <QStringList>
#include <array>
#include <cstddef>

class QWidget;

namespace zuk::ui {

// Speaks what the game shows to a screen reader: texts queued while a handler runs are spoken
// together as one announcement when they are flushed (before every event pass, pause and box),
// so a quick run of messages is heard whole instead of each cutting off the one before. Nothing
// is queued, built or sent while no assistive technology is active.
class Announcer {
  public:
    // Announcements are made from a child of host, which must outlive the announcer.
    explicit Announcer(QWidget& host);

    void Queue(const QString& text);
    void Flush();

  private:
    void Speak(const QString& text);

    QWidget& host_;
    QStringList pending_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Built at the first announcement. Taken in turn: a reader that reads a notice's text some
    // time after it was shown still finds that notice's own text, not the next announcement's.
    std::array<QPointer<QWidget>, 4> notices_;
    std::size_t next_ = 0;
#endif
};

// How a queued run of texts is spoken: in order, as sentences.
QString JoinedForSpeech(const QStringList& texts);

} // namespace zuk::ui
