#include <QFile>
#include <QLabel>
#include <QTest>

#include "ui/about_window.h"
#include "ui/fonts.h"
#include "ui/layout_font.h"

using zuk::ui::Form3;
using zuk::ui::ScaledBy102;

class AboutWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // The faces the program maps the layout's fonts to at start.
    void initTestCase() { zuk::ui::InstallFontSubstitutes(); }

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

    // The notices fit the designed window (247 by 139 outside at 102 pixels per inch, less its
    // frame): the window is not widened for them.
    void TheWindowKeepsItsDesignedSize() {
        Form3 form;
        form.show();
        const double dpi = form.logicalDpiX();
        QCOMPARE(form.size(), QSize(ScaledBy102(247 - 8, dpi), ScaledBy102(139 - 27, dpi)));
    }

    // The ownership and licence notices say what LICENSE says.
    void TheNoticesAgreeWithTheLicence() {
        QFile licence(qEnvironmentVariable("ZUK_SOURCE_DIR") + "/LICENSE");
        QVERIFY(licence.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(licence.readAll()).split('\n');
        QVERIFY(lines.size() > 2);
        QVERIFY2(lines[2].startsWith("Copyright (c) "), qPrintable(lines[2]));
        Form3 form;
        QCOMPARE(form.Label1->text(), "© " + lines[2].mid(QString("Copyright (c) ").size()));
        QCOMPARE(form.Label2->text(), lines[0]);
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
