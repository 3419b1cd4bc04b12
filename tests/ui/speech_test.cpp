#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "game/chance.h"
#include "game/game_state.h"
#include "reader/spoken_text.h"
#include "tests/support/data_files.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/reader_active.h"
#include "tests/support/temp_dir.h"
#include "ui/game_grid.h"
#include "ui/main_window.h"
#include "ui/qt_display.h"

using namespace zuk;
using namespace zuk::ui;
using namespace zuk::reader;

namespace {

// What a screen reader is sent, caught where Qt hands it to the platform's bridge.
struct Heard {
    QStringList announcements;         // in the order spoken
    QList<QAccessible::Role> speakers; // the role of what made each announcement (Qt 6.8 on)
    QStringList messages;              // each text the message line showed, as it changed
    QStringList cries;                 // the cry's text each time it was shown
    QObject* messageLine = nullptr;
    QObject* cry = nullptr;
};
Heard* heard = nullptr;

void Listen(QAccessibleEvent* event) {
    if (!heard) return;
    QObject* object = event->object();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        heard->announcements << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        QAccessibleInterface* speaker = event->accessibleInterface();
        heard->speakers << (speaker ? speaker->role() : QAccessible::NoRole);
    }
#else
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface &&
        iface->role() == QAccessible::Notification)
        heard->announcements << iface->text(QAccessible::Name);
#endif
    if (object && object == heard->messageLine && event->type() == QAccessible::NameChanged)
        heard->messages << static_cast<QLabel*>(object)->text().trimmed();
    if (object && object == heard->cry && event->type() == QAccessible::ObjectShow)
        heard->cries << static_cast<QLabel*>(object)->text();
}

// Each of texts appears in spoken, in this order (several may share one announcement).
QString MissingInOrder(const QStringList& texts, const QStringList& spoken) {
    const QString all = spoken.join(u'\n');
    qsizetype from = 0;
    for (const QString& text : texts) {
        const qsizetype at = all.indexOf(text, from);
        if (at < 0) return text;
        from = at + text.size();
    }
    return {};
}

} // namespace

// What a screen reader hears of a game: every message, score change, cry and the square where
// the next letter goes, spoken as it happens, and nothing at all while no reader is there.
class SpeechTest : public QObject, test::MainWindowFixture {
    Q_OBJECT

    Heard h;

    // The first rack letter still there.
    QPoint ALetter() const {
        for (int row = 0; row < kRackSide; ++row)
            for (int col = 0; col < kRackSide; ++col)
                if (state->PoolAt(RedRackPosition(row, col)) != kBlank) return {col, row};
        return {-1, -1};
    }
    static QString TargetSpeech(const GameState& s, const GameGrid& board) {
        return NextLetterSpeech(board, ColOf(s.TargetSquare), RowOf(s.TargetSquare));
    }
    QStringList Count(const QString& part) const {
        QStringList found;
        for (const QString& a : h.announcements)
            if (a.contains(part)) found << a;
        return found;
    }

  private slots:
    void initTestCase() { QAccessible::installUpdateHandler(Listen); }

    void init() {
        h = Heard{};
        heard = &h;
        NewGameFolder(Data::GameFiles, 5);
        BuildWindow(Pauses::None, Boxes::Fail);
        h.messageLine = c().Label11;
        h.cry = c().ZukLbl;
    }
    void cleanup() {
        CloseWindow();
        heard = nullptr;
        test::SetReaderActive(false);
    }

    void everyExchangeIsHeardAsItHappens() {
        test::SetReaderActive(true);
        QVERIFY(QAccessible::isActive());
        form->Initialize();
        QCOMPARE(Count("Next letter").size(), 1); // none for the animation's squares
        QVERIFY(h.announcements.last().contains(TargetSpeech(*state, *c().SG)));

        for (int move = 0; move < 3; ++move) {
            h.announcements.clear();
            h.messages.clear();
            h.cries.clear();
            const int red = state->RedScore, blue = state->BlueScore;
            const QPoint letter = ALetter();
            form->RedSelect(letter.x(), letter.y());
            QVERIFY(!h.messages.isEmpty());
            QCOMPARE(MissingInOrder(h.messages, h.announcements), QString());
            QCOMPARE(MissingInOrder(h.cries, h.announcements), QString());
            QCOMPARE(h.messages.last(), QString("Your turn - click a letter"));
            QVERIFY(h.messages.contains(QString("Blue played %1").arg(state->ChosenLetter)));
            // A score is heard when it changes, and only then.
            QCOMPARE(Count("Red's score").size(), state->RedScore != red ? 1 : 0);
            QCOMPARE(Count("Blue's score").size(), state->BlueScore != blue ? 1 : 0);
            if (state->RedScore != red)
                QVERIFY(Count("Red's score")[0].contains(QString::number(state->RedScore)));
            // Blue's square before Blue plays there, Red's next one at the end.
            QCOMPARE(Count("Blue plays at row").size(), 1);
            QCOMPARE(Count("Next letter").size(), 1);
            QCOMPARE(
                MissingInOrder({"Blue plays at row", "Blue played", TargetSpeech(*state, *c().SG)},
                               h.announcements),
                QString());
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // All made by the window: a reader takes every event of a window, but drops those of
        // an ordinary object that follow one another closely, as a message and the cry do.
        QVERIFY(!h.speakers.isEmpty());
        for (QAccessible::Role role : h.speakers)
            QCOMPARE(role, QAccessible::Window);
#endif
    }

    // A reader connects a moment after the window shows: what was said before is lost, so it
    // first hears what stands now, even while the game only waits for a click.
    void aReaderThatComesLaterHearsWhatIsShownNow() {
        form->Initialize();
        QVERIFY(h.announcements.isEmpty());
        test::SetReaderActive(true);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(h.announcements.size(), 1);
        QCOMPARE(MissingInOrder({"Your turn - click a letter", TargetSpeech(*state, *c().SG)},
                                h.announcements),
                 QString());

        // A reader that comes while Blue's square has settled hears where Blue plays.
        test::SetReaderActive(false);
        h.announcements.clear();
        form->display().TargetSettled(2, 7, true);
        test::SetReaderActive(true);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(h.announcements.size(), 1);
        QVERIFY(h.announcements[0].endsWith(BluePlaysSpeech(2, 7)));
    }

    void aRefusalIsHeardEachTime() {
        test::SetReaderActive(true);
        form->Initialize();
        for (int i = 0; i < 2; ++i) {
            h.announcements.clear();
            form->BlueGridClick();
            QCOMPARE(h.announcements, QStringList{"Click left side letters only"});
        }
        h.announcements.clear();
        form->ClearRedSelect();
        QCOMPARE(h.announcements, QStringList{"Use mouse to click"});
    }

    void withoutAReaderNothingIsBuiltOrSent() {
        QVERIFY(!QAccessible::isActive());
        form->Initialize();
        const QPoint letter = ALetter();
        form->RedSelect(letter.x(), letter.y());
        form->BlueGridClick();
        QCOMPARE(state->TurnCount, 3);
        QVERIFY(h.announcements.isEmpty());
        QCOMPARE(form->findChild<QWidget*>("speech"), nullptr);
    }

    // The square's neighbours as a person counts them: the sides off the board are left out.
    void theNextLetterSpeechNamesItsPlaceAndNeighbours_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("middle") << 5 << 3
                                << "Next letter: row 4, column 6; left A, right empty, above "
                                   "bonus square, below Q";
        QTest::newRow("top left corner") << 0 << 0
                                         << "Next letter: row 1, column 1; right empty, below "
                                            "empty";
        QTest::newRow("bottom right corner") << 9 << 9
                                             << "Next letter: row 10, column 10; left empty, "
                                                "above empty";
    }
    void theNextLetterSpeechNamesItsPlaceAndNeighbours() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, spoken);
        GameGrid board(10, 10, 40, 1, CellText::TopLeft, nullptr);
        board.SetText(4, 3, "A");
        board.SetText(5, 2, "*");
        board.SetText(5, 4, "Q");
        QCOMPARE(NextLetterSpeech(board, col, row), spoken);
        QCOMPARE(BluePlaysSpeech(col, row), "Blue plays at " + spoken.mid(13).section(';', 0, 0));
    }
};

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
