#include <QTest>

#include "ui/app_icon.h"

class AppIconTest : public QObject {
    Q_OBJECT
  private slots:
    // The icons live in a static library: a program that links it must still find them.
    void HasItsThreeSizes() {
        const QIcon icon = zuk::ui::AppIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        QVERIFY(!icon.pixmap(32).toImage().pixelColor(0, 0).alpha()); // transparent background
    }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
