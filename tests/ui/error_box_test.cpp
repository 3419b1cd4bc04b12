#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/error_box.h"

// The error box shows its message and detail exactly as given: a file's contents quoted in the
// message, or a folder's name, are never read as markup.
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
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
