#include "reader/bus_pause.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

namespace zuk::reader {

namespace {
// Short enough that a reader's chain of queries stays far below its time-out.
constexpr qint64 kAnswerEveryMs = 2;
} // namespace

void PauseAnsweringAccessibility(int milliseconds) {
    if (!QAccessible::isActive()) {
        // Nobody on the bus: the plain sleep, exactly.
        QThread::msleep(static_cast<unsigned long>(std::max(milliseconds, 0)));
        return;
    }
    const QDeadlineTimer deadline(std::max(milliseconds, 0));
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        const qint64 left = deadline.remainingTime();
        if (left <= 0) return;
        QThread::msleep(static_cast<unsigned long>(std::min(left, kAnswerEveryMs)));
    }
}

} // namespace zuk::reader
