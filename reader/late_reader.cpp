#include "reader/late_reader.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>
#ifdef ZUK_ASK_BRIDGE_AGAIN
#include <QtCore/private/qobject_p_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include "reader/reader_listening.h"

namespace zuk::reader {

namespace {

#ifdef ZUK_ASK_BRIDGE_AGAIN
// Qt 6.4 reads the status only as the program starts, so its bridge has to be asked again (the
// releases up to 6.7 are taken alike).
constexpr bool kAskBridgeAgain = true;

// The object through which Qt's bridge connects to the accessibility bus: it reads the status
// in a slot of this name, and tells the bridge by a signal the bridge is connected to.
constexpr char kReadStatusSlot[] = "serviceRegistered()";

QObject* Bridge() {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    return dynamic_cast<QObject*>(platform ? platform->accessibility() : nullptr);
}

QObject* BridgeConnection(QObject* bridge) {
    if (!bridge) return nullptr;
    // Qt keeps no pointer to it that a program can reach, but the bridge is connected to its
    // signal, so it is among the bridge's senders.
    auto* connections = QObjectPrivate::get(bridge)->connections.loadRelaxed();
    for (auto* c = connections ? connections->senders : nullptr; c; c = c->next)
        if (c->sender && c->sender->metaObject()->indexOfMethod(kReadStatusSlot) >= 0)
            return c->sender;
    return nullptr;
}
#else
// From Qt 6.8 on the toolkit's bridge follows the status itself.
constexpr bool kAskBridgeAgain = false;
#endif

class StatusWatch : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  public slots:
    void Changed(const QString& interface, const QVariantMap& changed, const QStringList&) {
        if (interface != QLatin1String("org.a11y.Status") || QAccessible::isActive()) return;
        if (changed.value(QStringLiteral("IsEnabled")).toBool() ||
            changed.value(QStringLiteral("ScreenReaderEnabled")).toBool())
            JoinAccessibilityBus();
    }
    void Read(const QVariantMap& status) { Changed(QStringLiteral("org.a11y.Status"), status, {}); }
};

} // namespace

bool JoinAccessibilityBus() {
#ifdef ZUK_ASK_BRIDGE_AGAIN
    QObject* bridge = Bridge();
    // Where the desktop publishes the bus's address on the X root window, the toolkit connects to
    // it at start and turns on before the bridge listens: the bridge never hears it, and reading
    // the status again changes nothing. Then only the bridge needs telling.
    if (bridge && QDBusConnection(QString::fromLatin1(kToolkitBusConnection)).isConnected())
        return QMetaObject::invokeMethod(bridge, "enabledChanged", Q_ARG(bool, true));
    QObject* connection = BridgeConnection(bridge);
    return connection && QMetaObject::invokeMethod(connection, "serviceRegistered");
#else
    return false;
#endif
}

void FollowLateReader(QObject& owner) {
    if (!kAskBridgeAgain) return;
    auto* watch = new StatusWatch(&owner);
    QDBusConnection::sessionBus().connect(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
        watch, SLOT(Changed(QString, QVariantMap, QStringList)));
    // A reader switched on between the toolkit's look at start and this watch.
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    ask << QStringLiteral("org.a11y.Status");
    QDBusConnection::sessionBus().callWithCallback(ask, watch, SLOT(Read(QVariantMap)));
}

} // namespace zuk::reader

#include "late_reader.moc"
