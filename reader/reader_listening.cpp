#include "reader/reader_listening.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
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

class ListenWaiter : public QObject {
    Q_OBJECT
  public:
    ListenWaiter(QObject& context, std::function<void()> then)
        : QObject(&context), then_(std::move(then)) {}

  public slots:
    void Registered(const QString&, const QString& event) {
        if (SpeaksNotices(event)) Run();
    }
    void Listed(const QDBusMessage& reply) {
        if (reply.arguments().isEmpty()) return;
        const auto listeners = reply.arguments().constFirst().value<QDBusArgument>();
        listeners.beginArray();
        while (!listeners.atEnd()) {
            QString bus, event;
            listeners.beginStructure();
            listeners >> bus >> event;
            listeners.endStructure();
            if (SpeaksNotices(event)) {
                Run();
                break;
            }
        }
        listeners.endArray();
    }
    void Failed() {}

  private:
    void Run() {
        if (!then_) return;
        // Queued: the reader's listeners come in a burst; it hears all that follows the first.
        QMetaObject::invokeMethod(this, std::exchange(then_, {}), Qt::QueuedConnection);
        deleteLater();
    }

    std::function<void()> then_;
};

} // namespace

void WhenReaderListens(QObject& context, std::function<void()> then) {
    // The connection the toolkit's bridge opened to the accessibility bus, by its name.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(&context, std::move(then), Qt::QueuedConnection);
        return;
    }
    auto* waiter = new ListenWaiter(context, std::move(then));
    bus.connect(kRegistry, kRegistryPath, kRegistry, QStringLiteral("EventListenerRegistered"),
                waiter, SLOT(Registered(QString, QString)));
    bus.callWithCallback(QDBusMessage::createMethodCall(kRegistry, kRegistryPath, kRegistry,
                                                        QStringLiteral("GetRegisteredEvents")),
                         waiter, SLOT(Listed(QDBusMessage)), SLOT(Failed()));
}

} // namespace zuk::reader

#include "reader_listening.moc"
