#include "reader/announcer.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "reader/accessibility.h"
#include "reader/reader_listening.h"

namespace zuk::reader {

QString JoinedForSpeech(const QStringList& texts) {
    QString spoken;
    for (const QString& text : texts) {
        if (!spoken.isEmpty()) {
            const QChar last = spoken.back();
            if (last != u'.' && last != u'!' && last != u'?') spoken += u'.';
            spoken += u' ';
        }
        spoken += text;
    }
    return spoken;
}

Announcer::Announcer(QWidget& host, ShownNow shownNow)
    : host_(host), shownNow_(std::move(shownNow)) {
    QAccessible::installActivationObserver(this);
    // The toolkit may have joined the accessibility bus before the window was made (where the
    // desktop publishes the bus's address on the X root window): no change of state follows.
    if (QAccessible::isActive()) accessibilityActiveChanged(true);
}

Announcer::~Announcer() {
    QAccessible::removeActivationObserver(this);
}

void Announcer::accessibilityActiveChanged(bool active) {
    delete readers_;
    if (!active) {
        pending_.clear();
        held_.clear();
        return;
    }
    // Whatever was said before a reader listened is lost to it: once it listens, say what stands
    // then, ahead of anything queued since.
    readers_ = WatchReadersListening(flusher_, [this] {
        if (!QAccessible::isActive()) return;
        QStringList now;
        for (const QString& text : shownNow_()) {
            if (!text.trimmed().isEmpty()) now << text.trimmed();
        }
        pending_ = now + pending_;
        Flush();
    });
}

void Announcer::Queue(const QString& text) {
    Release();
    QueueAside(text);
}

void Announcer::QueueAside(const QString& text) {
    const QString spoken = text.trimmed();
    if (spoken.isEmpty() || !QAccessible::isActive()) return;
    pending_ << spoken;
}

void Announcer::Hold(const QString& text) {
    if (!QAccessible::isActive()) return;
    held_ = text.trimmed();
}

void Announcer::Release() {
    if (!held_.isEmpty()) pending_ << held_;
    held_.clear();
}

void Announcer::Flush() {
    if (pending_.isEmpty()) return;
    const QString text = JoinedForSpeech(pending_);
    pending_.clear();
    if (QAccessible::isActive()) Speak(text);
}

void Announcer::Speak(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Made by the window itself: Orca (from 48 on) drops an event of an ordinary object that
    // follows another of its kind from the same program within a tenth of a second, which a
    // message and the cry after it often do, but it always takes the window's own events.
    QAccessibleAnnouncementEvent announcement(host_.window(), text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Readers speak a notification when it is shown, not when its text changes: give it the
    // text, then hide and show it again. It has no size and draws nothing.
    if (!notices_[0]) {
        const QList<QWidget*> made = MakeSpokenNotices(host_, static_cast<int>(notices_.size()));
        std::copy(made.begin(), made.end(), notices_.begin());
    }
    QWidget* notice = notices_[next_];
    next_ = (next_ + 1) % notices_.size();
    notice->setAccessibleName(text);
    notice->hide();
    notice->show();
#endif
}

} // namespace zuk::reader
