#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

namespace zuk::ui {

void ShowErrorBox(QWidget* parent, const QString& message, const QString& detail) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, parent);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    box.exec();
}

} // namespace zuk::ui
