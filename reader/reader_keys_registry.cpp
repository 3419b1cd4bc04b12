#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <optional>

#include "reader/reader_keys.h"

namespace zuk::reader {

namespace {

// How long a reader may take to say whether a key is its own. GTK's bridge waits for the answer
// for seconds; a key that waits a second still comes before the player's next click.
constexpr int kAnswerTimeoutMs = 1000;

// The accessibility bus: named by the session, or asked of the session bus.
std::optional<QDBusConnection> ConnectToAccessibilityBus() {
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (address.isEmpty()) {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::Block, 2000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        address = reply.arguments().constFirst().toString();
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("zuk-reader-keys"));
    if (!bus.isConnected()) return std::nullopt;
    return bus;
}

QDBusMessage KeyMessage(const ReaderKey& key) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"),
        QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"),
        QStringLiteral("NotifyListenersSync"));
    // The registry's device event: (type, key symbol, key code, modifiers, time, text, is text).
    // It reads the key code and modifiers as signed numbers, whatever its interface says.
    QDBusArgument event;
    event.beginStructure();
    event << quint32(key.press ? 0 : 1) << qint32(key.keysym) << qint32(key.keycode)
          << qint32(key.modifiers) << qint32(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff)
          << key.name << !key.name.isEmpty();
    event.endStructure();
    message << QVariant::fromValue(event);
    return message;
}

} // namespace

ReaderKeys::Ask AskTheRegistry() {
    return [bus = std::optional<QDBusConnection>(),
            tried = false](const ReaderKey& key, std::function<void(bool)> answer) mutable {
        if (!tried) {
            tried = true;
            bus = ConnectToAccessibilityBus();
        }
        if (!bus) {
            answer(false);
            return;
        }
        auto* watcher =
            new QDBusPendingCallWatcher(bus->asyncCall(KeyMessage(key), kAnswerTimeoutMs));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                         [answer = std::move(answer)](QDBusPendingCallWatcher* call) {
                             const QDBusPendingReply<bool> reply = *call;
                             answer(!reply.isError() && reply.value());
                             call->deleteLater();
                         });
    };
}

} // namespace zuk::reader
