#include "ui/announcer.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>

#include "ui/accessibility.h"

namespace zuk::ui {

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

Announcer::Announcer(QWidget& host) : host_(host) {}

void Announcer::Queue(const QString& text) {
    const QString spoken = text.trimmed();
    if (spoken.isEmpty() || !QAccessible::isActive()) return;
    pending_ << spoken;
}

void Announcer::Flush() {
    if (pending_.isEmpty()) return;
    const QString text = JoinedForSpeech(pending_);
    pending_.clear();
    if (QAccessible::isActive()) Speak(text);
}

void Announcer::Speak(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&host_, text);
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

} // namespace zuk::ui
