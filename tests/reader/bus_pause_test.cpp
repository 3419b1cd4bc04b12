#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <thread>

#include "reader/bus_pause.h"
#include "tests/support/reader_active.h"

using namespace zuk::reader;
namespace test = zuk::test;

namespace {

// A window that counts the events the player would see take effect.
class Watched : public QWidget {
  public:
    int clicks = 0, keys = 0, paints = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

// During a pause the window neither repaints nor takes a click or a key; only the calls that the
// accessibility bridge delivers as meta-calls are answered, and only while a reader is there.
class BusPauseTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { test::SetReaderActive(false); }

    void aPauseAnswersOnlyTheBus_data() {
        QTest::addColumn<bool>("readerActive");
        QTest::newRow("reader active") << true;
        QTest::newRow("no reader") << false;
    }
    void aPauseAnswersOnlyTheBus() {
        QFETCH(bool, readerActive);
        test::SetReaderActive(readerActive);
        QCOMPARE(QAccessible::isActive(), readerActive);
        Watched w;
        w.resize(100, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        w.paints = 0;

        // Queued before the pause: a click, a key, a repaint and a call of the bus's kind.
        QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                        QPointF(5, 5), Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}));
        w.update();
        bool queuedCallRan = false;
        QMetaObject::invokeMethod(
            &w, [&] { queuedCallRan = true; }, Qt::QueuedConnection);

        // And one that arrives from the D-Bus thread while the pause runs.
        std::atomic<bool> pausing = false, inPauseWhenRun = false, lateCallRan = false;
        std::thread bus([&] {
            while (!pausing)
                std::this_thread::yield();
            QMetaObject::invokeMethod(
                &w,
                [&] {
                    inPauseWhenRun = pausing.load();
                    lateCallRan = true;
                },
                Qt::QueuedConnection);
        });
        pausing = true;
        PauseAnsweringAccessibility(500);
        pausing = false;
        bus.join();

        QCOMPARE(queuedCallRan, readerActive);
        QCOMPARE(lateCallRan.load(), readerActive);
        QCOMPARE(inPauseWhenRun.load(), readerActive);
        QCOMPARE(w.clicks, 0);
        QCOMPARE(w.keys, 0);
        QCOMPARE(w.paints, 0);

        // The next event pass handles everything held.
        QCoreApplication::processEvents();
        QCOMPARE(w.clicks, 1);
        QCOMPARE(w.keys, 1);
        QVERIFY(w.paints > 0);
        QVERIFY(queuedCallRan && lateCallRan);
    }
};

QTEST_MAIN(BusPauseTest)
#include "bus_pause_test.moc"
