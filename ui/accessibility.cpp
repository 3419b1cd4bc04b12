#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "ui/game_grid.h"
#include "ui/grid_accessible.h"
#include "ui/main_window.h"

namespace zuk::ui {

namespace {

// The dynamic property that tells which part of the game a label shows.
constexpr char kShows[] = "zukAccessibleShows";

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
        if (t == QAccessible::Name) return shows + QStringLiteral(": ") + label->text();
        if (t == QAccessible::Description) return shows;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* LabelFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || !object->property(kShows).isValid()) return nullptr;
    return new ShowingLabelAccessible(static_cast<QLabel*>(object));
}

void SayWhatItShows(QLabel* label, const char* shows) {
    label->setProperty(kShows, QString::fromLatin1(shows));
    // Setting its text already made Qt build the plain label's interface; drop it, so the next
    // client that asks gets the one above.
    if (QAccessibleInterface* built = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(GridAccessibleFactory);
    QAccessible::installFactory(LabelFactory);
}

void NameMainControls(const MainControls& c) {
    c.SG->setAccessibleName(QStringLiteral("Board"));
    c.RedGrid->setAccessibleName(QStringLiteral("Red's rack"));
    c.BlueGrid->setAccessibleName(QStringLiteral("Blue's rack"));
    c.Turn1->setAccessibleName(QStringLiteral("Red's turn"));
    c.Turn2->setAccessibleName(QStringLiteral("Blue's turn"));
    c.CheckWd->setAccessibleName(QStringLiteral("Word to look up"));
    SayWhatItShows(c.RedScoLbl, "Red's score");
    SayWhatItShows(c.BluScoLbl, "Blue's score");
    SayWhatItShows(c.Label11, "Message line");
    SayWhatItShows(c.ZukLbl, "Cry");
}

} // namespace zuk::ui
