#include "reader/reader_listening.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QSet>
#include <utility>

namespace zuk::reader {

namespace {

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRegistryPath = QStringLiteral("/org/a11y/atspi/registry");

// The events a reader speaks a notification by: a notice shown, or an announcement.
bool SpeaksNotices(QString event) {
    event = event.toLower().remove(u'-');
    return event.contains(QLatin1String("statechanged")) ||
           event.contains(QLatin1String("announcement")) || event == QLatin1String("object:") ||
           event == QLatin1String("object");
}

class ListenWatch : public QObject {
    Q_OBJECT
  public:
    ListenWatch(QObject& context, std::function<void()> then)
        : QObject(&context), then_(std::move(then)) {}

  public slots:
    void Registered(const QString& reader, const QString& event) {
        if (SpeaksNotices(event)) Arrived(reader);
    }
    void Listed(const QDBusMessage& reply) {
        if (reply.arguments().isEmpty()) return;
        const auto listeners = reply.arguments().constFirst().value<QDBusArgument>();
        listeners.beginArray();
        while (!listeners.atEnd()) {
            QString reader, event;
            listeners.beginStructure();
            listeners >> reader >> event;
            listeners.endStructure();
            if (SpeaksNotices(event)) Arrived(reader);
        }
        listeners.endArray();
    }
    void Failed() {}

  private:
    void Arrived(const QString& reader) {
        // A reader asks for its events in a burst: the first one tells that it listens.
        if (listening_.contains(reader)) return;
        listening_.insert(reader);
        // Queued, so that the reader has asked for all its events before anything is said.
        QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
    }

    std::function<void()> then_;
    QSet<QString> listening_;
};

} // namespace

QObject* WatchReadersListening(QObject& context, std::function<void()> then) {
    // The connection the toolkit's bridge opened to the accessibility bus, by its name.
    QDBusConnection bus(QString::fromLatin1(kToolkitBusConnection));
    if (!bus.isConnected()) {
        auto* once = new QObject(&context);
        QMetaObject::invokeMethod(once, std::move(then), Qt::QueuedConnection);
        return once;
    }
    auto* watch = new ListenWatch(context, std::move(then));
    bus.connect(kRegistry, kRegistryPath, kRegistry, QStringLiteral("EventListenerRegistered"),
                watch, SLOT(Registered(QString, QString)));
    bus.callWithCallback(QDBusMessage::createMethodCall(kRegistry, kRegistryPath, kRegistry,
                                                        QStringLiteral("GetRegisteredEvents")),
                         watch, SLOT(Listed(QDBusMessage)), SLOT(Failed()));
    return watch;
}

} // namespace zuk::reader

#include "reader_listening.moc"
