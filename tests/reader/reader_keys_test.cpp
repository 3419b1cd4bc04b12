#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "reader/reader_keys.h"
#include "tests/support/reader_active.h"
#include "ui/game_application.h"

using namespace zuk::reader;
using zuk::ui::GameApplication;
namespace test = zuk::test;

namespace {

// The screen reader's side: the keys it was asked about, each with its answer still to give.
struct Reader {
    std::vector<ReaderKey> asked;
    std::vector<std::function<void(bool)>> answers;
};
Reader* reader = nullptr;

// A window that records the keys that reach it.
class Watched : public QWidget {
  public:
    QList<int> keys;

  protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

} // namespace

// While a screen reader listens, a key reaches the game only once the reader said it is not its
// own, however long it took to say so, and keys reach the game in the order pressed.
class ReaderKeysTest : public QObject {
    Q_OBJECT

    Reader r;
    std::unique_ptr<Watched> window;

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyPress(window.get(), key, modifiers);
    }
    QList<int> Arrived() {
        QCoreApplication::processEvents();
        return window->keys;
    }

  private slots:
    void init() {
        r = Reader{};
        reader = &r;
        window = std::make_unique<Watched>();
        window->show();
    }
    void cleanup() {
        window.reset();
        reader = nullptr;
        test::SetReaderActive(false);
    }

    void withoutAReaderKeysGoStraightToTheGame() {
        Press(Qt::Key_A);
        QCOMPARE(window->keys, QList<int>{Qt::Key_A});
        QVERIFY(r.asked.empty());
    }

    void theReadersOwnKeysNeverReachTheGame() {
        QVERIFY(test::SetReaderActive(true));
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(r.asked.size(), std::size_t{1});
        QCOMPARE(Arrived(), QList<int>{}); // held while the reader thinks
        r.answers[0](true);
        QCOMPARE(Arrived(), QList<int>{});
    }

    void otherKeysArriveInTheOrderPressed() {
        QVERIFY(test::SetReaderActive(true));
        Press(Qt::Key_A);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        Press(Qt::Key_B);
        QCOMPARE(r.asked.size(), std::size_t{3});
        // Answered last first: nothing may overtake the first key.
        r.answers[2](false);
        r.answers[1](true);
        QCOMPARE(Arrived(), QList<int>{});
        r.answers[0](false); // also what a reader that did not answer in time counts as
        QCOMPARE(Arrived(), (QList<int>{Qt::Key_A, Qt::Key_B}));
        // A key handed on is not offered again.
        QCOMPARE(r.asked.size(), std::size_t{3});
    }

    // The release of a key the reader kept is the reader's too, but the reader is told of it
    // only when the next key comes: the command it runs for the press (a click it makes through
    // the desktop's registry) must not find the registry busy telling it of the release.
    void theReleaseOfAKeptKeyIsToldWithTheNextKey() {
        QVERIFY(test::SetReaderActive(true));
        QTest::keyPress(window.get(), Qt::Key_Slash, Qt::KeypadModifier);
        QTest::keyRelease(window.get(), Qt::Key_Slash, Qt::KeypadModifier);
        QCOMPARE(r.asked.size(), std::size_t{1}); // the release waits for the press's answer
        r.answers[0](true);
        QCOMPARE(r.asked.size(), std::size_t{1}); // and then for the next key
        Press(Qt::Key_A);
        QCOMPARE(r.asked.size(), std::size_t{3});
        QVERIFY(!r.asked[1].press);
        QVERIFY(r.asked[2].press);
        r.answers[2](false);
        QCOMPARE(Arrived(), QList<int>{Qt::Key_A}); // the reader's key and release never arrive
    }

    // What the registry is told of a key.
    void aKeyIsDescribedAsReadersKnowIt_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<unsigned>("readerModifiers");
        QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << "a"
                                << "a" << 0u;
        QTest::newRow("shifted letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A"
                                        << "A" << 1u;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r"
                                      << "Return" << 0u;
        QTest::newRow("keypad arrow") << int(Qt::Key_Left) << int(Qt::KeypadModifier) << ""
                                      << "KP_Left" << 0u;
        QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << ""
                               << "Left" << 0u;
        QTest::newRow("keypad 5") << int(Qt::Key_Clear) << int(Qt::KeypadModifier) << ""
                                  << "KP_Begin" << 0u;
        QTest::newRow("control alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << ""
                                       << "Control_L" << 0u;
        QTest::newRow("control and alt")
            << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::AltModifier) << ""
            << "" << (4u | 8u);
    }
    void aKeyIsDescribedAsReadersKnowIt() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(unsigned, readerModifiers);
        const QKeyEvent event(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), 38, 0x61,
                              0, text);
        const ReaderKey described = ReaderKeyOf(event);
        QCOMPARE(described.name, name);
        QCOMPARE(described.modifiers, readerModifiers);
        QCOMPARE(described.press, false);
        QCOMPARE(described.keycode, 38u);
        QCOMPARE(described.keysym, 0x61);
    }
};

int main(int argc, char* argv[]) {
    GameApplication app(argc, argv, [](const ReaderKey& key, std::function<void(bool)> answer) {
        if (!reader) return answer(false);
        reader->asked.push_back(key);
        reader->answers.push_back(std::move(answer));
    });
    ReaderKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "reader_keys_test.moc"
