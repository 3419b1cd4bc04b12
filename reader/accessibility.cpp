#include "reader/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "reader/grid_accessible.h"

namespace zuk::reader {

namespace {

// The dynamic property that tells which part of the game a label shows.
constexpr char kShows[] = "zukAccessibleShows";
// The dynamic property that gives a plain widget the role it plays for assistive technology.
constexpr char kRole[] = "zukAccessibleRole";

// A label that says what it shows before its text: "Red's score: 12". Its text changes every
// move, so the name cannot be set once; QLabel already reports each change of its text as a
// change of the name, which this interface makes true.
class ShowingLabelAccessible : public QAccessibleWidget {
  public:
    explicit ShowingLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        const QString shows = label->property(kShows).toString();
        //: A label's name: what it shows (%1), then its text (%2): "Red's score: 12".
        if (t == QAccessible::Name)
            return QCoreApplication::translate("Speech", "%1: %2").arg(shows, label->text());
        if (t == QAccessible::Description) return shows;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* LabelFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || !object->property(kShows).isValid()) return nullptr;
    return new ShowingLabelAccessible(static_cast<QLabel*>(object));
}

// A plain widget that stands for something else: a marker shape, a spoken notice.
QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    const QVariant role = object->property(kRole);
    if (!role.isValid() || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

// Before anything names the widget: naming it makes Qt build its interface.
void GiveRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRole, static_cast<int>(role));
}

// A widget that takes no room, draws nothing and lets every click through.
QWidget* Invisible(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setGeometry(0, 0, 0, 0);
    w->setFocusPolicy(Qt::NoFocus);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

// An interface Qt built before the widget was given its own; the next client that asks gets the
// game's.
void DropBuiltInterface(QWidget* widget) {
    if (QAccessibleInterface* built = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
}

void SayWhatItShows(QLabel* label, const QString& shows) {
    label->setProperty(kShows, shows);
    // Setting its text already made Qt build the plain label's interface.
    DropBuiltInterface(label);
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(GridAccessibleFactory);
    QAccessible::installFactory(LabelFactory);
    QAccessible::installFactory(RoleFactory);
}

void NameMainControls(const MainWindowParts& p) {
    p.board->setAccessibleName(QCoreApplication::translate("Speech", "Board"));
    p.redRack->setAccessibleName(QCoreApplication::translate("Speech", "Red's rack"));
    p.blueRack->setAccessibleName(QCoreApplication::translate("Speech", "Blue's rack"));
    // The markers are coloured shapes, not windows: pictures of whose turn it is.
    GiveRole(p.redTurn, QAccessible::Graphic);
    GiveRole(p.blueTurn, QAccessible::Graphic);
    p.redTurn->setAccessibleName(QCoreApplication::translate("Speech", "Red's turn"));
    p.blueTurn->setAccessibleName(QCoreApplication::translate("Speech", "Blue's turn"));
    p.lookUp->setAccessibleName(QCoreApplication::translate("Speech", "Word to look up"));
    SayWhatItShows(p.redScore, QCoreApplication::translate("Speech", "Red's score"));
    SayWhatItShows(p.blueScore, QCoreApplication::translate("Speech", "Blue's score"));
    SayWhatItShows(p.message, QCoreApplication::translate("Speech", "Message line"));
    SayWhatItShows(p.cry, QCoreApplication::translate("Speech", "Cry"));
}

void ReadWholeWhenOpened(QWidget& window) {
    GiveRole(&window, QAccessible::Dialog);
    DropBuiltInterface(&window);
}

QList<QWidget*> MakeSpokenNotices(QWidget& host, int count) {
    // Inside a status bar, so a reader speaks the text alone, without "notification" before it.
    QWidget* bar = Invisible(&host);
    bar->setObjectName("speech");
    GiveRole(bar, QAccessible::StatusBar);
    bar->setAccessibleName(QCoreApplication::translate("Speech", "Game messages"));
    QList<QWidget*> notices;
    for (int i = 0; i < count; ++i) {
        QWidget* notice = Invisible(bar);
        notice->setObjectName("notice");
        GiveRole(notice, QAccessible::Notification);
        notice->hide(); // shown only to be spoken
        notices << notice;
    }
    bar->show();
    return notices;
}

} // namespace zuk::reader
