#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/error_box.h"

// The game's boxes show their message and detail exactly as given: a file's contents quoted in
// the message, or a folder's name, are never read as markup; a screen reader reads them on opening.
class ErrorBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void messageAndDetailArePlainText() {
        const QString message("'<b>12</b>' is not a valid integer value");
        const QString detail("/home/<i>player</i>/sta.dat");
        QStringList formats;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text() == message || label->text() == detail)
                    formats << QString("%1 %2").arg(label->text()).arg(label->textFormat());
            }
            box->accept();
        });
        zuk::ui::ShowErrorBox(nullptr, message, detail);
        const QString plain = QString::number(Qt::PlainText);
        QCOMPARE(formats, (QStringList{message + " " + plain, detail + " " + plain}));
    }

    // A screen reader reads a box's texts as it opens, but leaves out those that take the
    // keyboard focus: no text of a box may.
    void noTextTakesTheFocus_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("detail");
        QTest::newRow("refusal") << int(QMessageBox::Critical) << QString();
        QTest::newRow("information") << int(QMessageBox::Information) << QString();
        QTest::newRow("error with a file") << int(QMessageBox::Critical) << "/home/player/sta.dat";
    }
    void noTextTakesTheFocus() {
        QFETCH(int, icon);
        QFETCH(QString, detail);
        const QString message("Wait for the square to stop before clicking");
        QStringList focusable;
        int texts = 0;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().isEmpty() ||
                    (label->text() != message && label->text() != detail))
                    continue;
                ++texts;
                if (QAccessible::queryAccessibleInterface(label)->state().focusable)
                    focusable << label->text();
            }
            box->accept();
        });
        zuk::ui::ShowBox(nullptr, QMessageBox::Icon(icon), message, detail);
        QCOMPARE(texts, detail.isEmpty() ? 1 : 2);
        QCOMPARE(focusable, QStringList());
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
