#include <QLabel>
#include <QTest>

#include "ui/about_window.h"

using zuk::ui::Form3;

class AboutWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // The texts are wider in the substitute face than in the designed one; none may be cut off
    // or stick out of the window.
    void LabelsShowTheirWholeTextInsideTheWindow() {
        Form3 form;
        form.show();
        for (QLabel* label : {form.Label1, form.Label2, form.Label3}) {
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY2(form.rect().contains(label->geometry()), qPrintable(label->text()));
        }
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
