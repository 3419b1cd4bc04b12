#include "ui/error_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace zuk::ui {

void ShowErrorBox(QWidget* parent, const QString& message, const QString& detail) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, parent);
    // The message may quote a file's contents and the detail names a file: neither is markup.
    box.setTextFormat(Qt::PlainText);
    if (!detail.isEmpty()) {
        box.setInformativeText(detail);
        if (auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            info->setTextFormat(Qt::PlainText);
    }
    box.exec();
}

} // namespace zuk::ui
