#include "ui/about_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>

#include "ui/designed_window.h"
#include "ui/layout_font.h"

namespace zuk::ui {

namespace {

// The notices as the LICENSE file gives them, short enough for the designed label widths.
const char* const kContact = "zuk-game@example.org";

void SetUp(QLabel& label, const char* name, const QString& text, int left, int top, int width,
           double dpi) {
    label.setObjectName(name);
    label.setText(text);
    label.setFont(LayoutFont("MS Sans Serif", ScaledBy102(16, dpi)));
    PlaceDesigned(label, left, top, width, 20, dpi);
    // The designed width fits the designed face; a wider substitute must not cut the text off.
    label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
}

} // namespace

Form3::Form3(QWidget* parent)
    : QWidget(parent, Qt::Window), Label1(new QLabel(this)), Label2(new QLabel(this)),
      Label3(new QLabel(this)) {
    setObjectName("Form3");
    setWindowTitle(QCoreApplication::translate("AboutWindow", "About Zuk !!"));
    const double dpi = PlaceDesignedWindow(*this, 444, 205, 247, 139);
    setFont(LayoutFont("MS Sans Serif", ScaledBy102(11, dpi)));
    PaintDesignedWindow(*this, Qt::white, Qt::black);

    SetUp(*Label1, "Label1",
          QCoreApplication::translate("AboutWindow", "© 2026 The Zuk developers"), 8, 8, 226, dpi);
    SetUp(*Label2, "Label2", QCoreApplication::translate("AboutWindow", "MIT License"), 24, 40, 125,
          dpi);
    SetUp(*Label3, "Label3", QString::fromLatin1(kContact), 24, 72, 158, dpi);
    // The address can be selected and copied.
    Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A screen reader reads a window's texts when it opens, but skips those of one or two words:
    // these say what they are.
    Label2->setAccessibleName(
        QCoreApplication::translate("AboutWindow", "Licence: %1").arg(Label2->text()));
    Label3->setAccessibleName(QCoreApplication::translate("AboutWindow", "E-mail address: %1")
                                  .arg(QString::fromUtf8(kContact)));

    // The notices fit the designed window in the usual substitute faces; a face wider still
    // widens the window rather than cutting a text off, with the right margin of the left one.
    int right = 0;
    for (const QLabel* label : {Label1, Label2, Label3})
        right = std::max(right, label->x() + label->sizeHint().width());
    const int wanted = right + ScaledBy102(8, dpi);
    if (wanted > width()) resize(wanted, height());
}

} // namespace zuk::ui
