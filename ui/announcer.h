#pragma once

#include <QPointer>
#include <QStringList>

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
    QPointer<QWidget> notice_; // built at the first announcement (older Qt only)
};

// How a queued run of texts is spoken: in order, as sentences.
QString JoinedForSpeech(const QStringList& texts);

} // namespace zuk::ui
