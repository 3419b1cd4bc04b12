#include "ui/error_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace zuk::ui {

namespace {
// The message may quote a file's contents and the detail names a file: neither is markup. Nor is
// either for selecting: a selectable text takes the keyboard focus, and a screen reader (Orca 51
// on) then leaves it out when it reads the box as it opens, as a field to go to later.
void PlainFixedText(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
    label.setTextInteractionFlags(Qt::NoTextInteraction);
}
} // namespace

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& message,
             const QString& detail) {
    QMessageBox box(icon, QApplication::applicationName(), message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    // A reader reads the box's text as it opens, but the click that raised the box, which it
    // learns of later, can cut that short; what it says then is the focused button. The button's
    // name for a reader carries the text, so the text is heard every time.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setAccessibleName(message + QStringLiteral(". ") + QString(ok->text()).remove(u'&'));
    if (!detail.isEmpty()) {
        box.setInformativeText(detail);
        if (auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            PlainFixedText(*info);
    }
    box.exec();
}

void ShowErrorBox(QWidget* parent, const QString& message, const QString& detail) {
    ShowBox(parent, QMessageBox::Critical, message, detail);
}

} // namespace zuk::ui
