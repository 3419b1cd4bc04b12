#include <QAccessible>
#include <QAction>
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
    QStringList focused;               // where the focus went: a name and its description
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
    if (event->type() == QAccessible::Focus && event->accessibleInterface()) {
        QAccessibleInterface* at = event->accessibleInterface();
        heard->focused << at->text(QAccessible::Name) + ", " + at->text(QAccessible::Description);
    }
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

// The message line's texts without the lists of found words still growing: a list shown with
// one word more next is not yet whole.
QStringList Whole(const QStringList& messages) {
    QStringList whole;
    for (qsizetype i = 0; i < messages.size(); ++i)
        if (i + 1 == messages.size() || !messages[i + 1].startsWith(messages[i] + u' '))
            whole << messages[i];
    return whole;
}

// Every sentence of what was spoken, one by one.
QStringList Sentences(const QStringList& spoken) {
    QStringList sentences;
    for (const QString& s : spoken)
        sentences << s.split(QStringLiteral(". "));
    return sentences;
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
            QCOMPARE(MissingInOrder(Whole(h.messages), h.announcements), QString());
            // A list of found words is heard once, whole: never a part of it on its own.
            for (const QString& part : h.messages)
                if (!Whole(h.messages).contains(part))
                    QVERIFY2(!Sentences(h.announcements).contains(part), qPrintable(part));
            QCOMPARE(MissingInOrder(h.cries, h.announcements), QString());
            QCOMPARE(h.messages.last(), QString("Your turn - click a letter"));
            QVERIFY(h.messages.contains(QString("Blue played %1").arg(state->ChosenLetter)));
            // A score is heard when it changes, and a move that earned nothing says so.
            QCOMPARE(Count("Red's score").size(), state->RedScore != red ? 1 : 0);
            QCOMPARE(Count("Blue's score").size(), state->BlueScore != blue ? 1 : 0);
            QCOMPARE(Count("Red scores nothing").size(), state->RedScore == red ? 1 : 0);
            QCOMPARE(Count("Blue scores nothing").size(), state->BlueScore == blue ? 1 : 0);
            // With what the move earned.
            if (state->RedScore != red)
                QVERIFY(Count("Red's score")[0].contains(QString("Red's score: %1, %2 point")
                                                             .arg(state->RedScore)
                                                             .arg(state->RedScore - red)));
            if (state->BlueScore != blue)
                QVERIFY(Count("Blue's score")[0].contains(QString("Blue's score: %1, %2 point")
                                                              .arg(state->BlueScore)
                                                              .arg(state->BlueScore - blue)));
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
        QVERIFY(h.announcements[0].endsWith(BluePlaysSpeech(*c().SG, 2, 7)));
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
        form->ClearRedSelect(false);
        QCOMPARE(h.announcements, QStringList{"Use mouse to click"});
    }

    // A click on a rack letter that the turn's rules ignore changes nothing on screen; a reader
    // hears why.
    void aClickTheRulesIgnoreIsExplainedInSpeechOnly_data() {
        QTest::addColumn<bool>("redScoring");
        QTest::addColumn<QString>("heard");
        QTest::newRow("Blue's move") << false << "Not played: it is Blue's turn";
        QTest::newRow("Red's move") << true << "Not played: your letter is still being scored";
    }
    void aClickTheRulesIgnoreIsExplainedInSpeechOnly() {
        QFETCH(bool, redScoring);
        QFETCH(QString, heard);
        test::SetReaderActive(true);
        form->Initialize();
        state->RedMayPlay = false;
        state->RedScoring = redScoring;
        const std::string pool = state->LetterPool;
        const QString shown = c().Label11->text();
        h.announcements.clear();
        const QPoint letter = ALetter();
        form->RedSelect(letter.x(), letter.y());
        QCOMPARE(h.announcements, QStringList{heard});
        QCOMPARE(c().Label11->text(), shown);
        QCOMPARE(state->LetterPool, pool);
    }

    // The words a move finds are shown one more at a time: the list is heard once, whole, and
    // then what the move earned.
    void aListOfFoundWordsIsHeardOnceWhole() {
        test::SetReaderActive(true);
        form->Initialize();
        h.announcements.clear();
        QtDisplay& d = form->display();
        d.SetCaption(Control::Label11, {MessageId::WordsFound, "RAPS "});
        d.ProcessEvents();
        d.Pause(400);
        d.SetCaption(Control::Label11, {MessageId::WordsFound, "RAPS APSE "});
        d.ProcessEvents();
        d.Pause(400);
        d.SetCaption(Control::RedScoLbl, {MessageId::Number, "8"});
        d.ProcessEvents();
        QCOMPARE(h.announcements, QStringList{"RAPS APSE. Red's score: 8, 8 points"});
    }

    // The commands that set up a game say what they set, though they show it only in passing.
    void theGamesSettingsSayTheirNewState_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("heard");
        QTest::newRow("Hard") << "Lev5"
                              << "Level is Hard";
        QTest::newRow("Medium") << "Lev3"
                                << "Level is Medium";
        QTest::newRow("Easy") << "Lev1"
                              << "Level is Easy";
        QTest::newRow("No bonus squares") << "Nomagic"
                                          << "No bonus squares: the board has none now";
    }
    void theGamesSettingsSayTheirNewState() {
        QFETCH(QString, command);
        QFETCH(QString, heard);
        test::SetReaderActive(true);
        form->Initialize();
        h.announcements.clear();
        auto* action = form->findChild<QAction*>(command);
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QVERIFY2(h.announcements.join(" | ").contains(heard),
                 qPrintable(h.announcements.join(" | ")));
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
        QTest::newRow("on a bonus square") << 5 << 2
                                           << "Next letter: row 3, column 6, bonus square; left "
                                              "empty, right empty, above empty, below A";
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
        board.SetText(5, 3, "A");
        board.SetText(5, 4, "Q");
        QCOMPARE(NextLetterSpeech(board, col, row), spoken);
        QCOMPARE(BluePlaysSpeech(board, col, row),
                 "Blue plays at " + spoken.mid(13).section(';', 0, 0));
    }

    // While a reader runs, the arrow keys go over every cell of the rack, each heard by its
    // letter and place; they play nothing and are not refused.
    void arrowKeysReachEveryRackCellWithAReader() {
        test::SetReaderActive(true);
        form->Initialize();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        c().RedGrid->setFocus();
        const std::string pool = state->LetterPool;
        h.focused.clear();
        QSet<QString> reached;
        // Row by row, back and forth, from the top left corner.
        QTest::keyClick(c().RedGrid, Qt::Key_Home);
        for (int row = 0; row < kRackSide; ++row) {
            for (int step = 0; step < kRackSide; ++step) {
                const QPoint at = c().RedGrid->CurrentCell();
                QCOMPARE(at.y(), row);
                const QString letter = QString(QChar(state->PoolAt(RedRackPosition(row, at.x()))));
                QVERIFY(!h.focused.isEmpty());
                QCOMPARE(h.focused.last(),
                         letter + QString(", row %1, column %2").arg(row + 1).arg(at.x() + 1));
                reached << h.focused.last();
                if (step + 1 < kRackSide)
                    QTest::keyClick(c().RedGrid, row % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
            }
            QTest::keyClick(c().RedGrid, Qt::Key_Down);
        }
        QCOMPARE(reached.size(), kRackSide * kRackSide);
        QCOMPARE(state->LetterPool, pool);
        QVERIFY(!state->KeyboardUsed);
        QVERIFY(!h.messages.contains("Use mouse to click"));
        // Any other key is still refused.
        QTest::keyClick(c().RedGrid, Qt::Key_A);
        QCOMPARE(c().Label11->text(), QString("Use mouse to click"));
    }

    // A key that moves nothing, at an edge of the rack, is said with the cell where the focus
    // stays: a reader keeps quiet about the cell it is on. A key that moves is left to the reader.
    void aKeyAtTheRacksEdgeSaysWhereTheFocusStays_data() {
        QTest::addColumn<bool>("blue");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("to");
        for (const bool blue : {false, true}) {
            const auto row = [blue](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", blue ? "Blue's rack" : "Red's rack", name) << blue;
            };
            row("left in column 1") << QPoint(0, 2) << int(Qt::Key_Left) << QPoint(0, 2);
            row("home in column 1") << QPoint(0, 3) << int(Qt::Key_Home) << QPoint(0, 3);
            row("up in row 1") << QPoint(0, 0) << int(Qt::Key_Up) << QPoint(0, 0);
            row("right in column 5") << QPoint(4, 1) << int(Qt::Key_Right) << QPoint(4, 1);
            row("end in column 5") << QPoint(4, 4) << int(Qt::Key_End) << QPoint(4, 4);
            row("down in row 5") << QPoint(4, 4) << int(Qt::Key_Down) << QPoint(4, 4);
            row("a key that moves") << QPoint(0, 4) << int(Qt::Key_Right) << QPoint(1, 4);
        }
    }
    void aKeyAtTheRacksEdgeSaysWhereTheFocusStays() {
        QFETCH(bool, blue);
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(QPoint, to);
        test::SetReaderActive(true);
        form->Initialize();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        GameGrid* rack = blue ? c().BlueGrid : c().RedGrid;
        rack->setFocus();
        QTest::keyClick(rack, Qt::Key_Home);
        for (int row = 0; row < from.y(); ++row)
            QTest::keyClick(rack, Qt::Key_Down);
        if (from.x() == kRackSide - 1) QTest::keyClick(rack, Qt::Key_End);
        QCOMPARE(rack->CurrentCell(), from);
        h.announcements.clear();
        h.focused.clear();
        QTest::keyClick(rack, Qt::Key(key));
        QCOMPARE(rack->CurrentCell(), to);
        const int position =
            blue ? BlueRackPosition(to.y(), to.x()) : RedRackPosition(to.y(), to.x());
        const QString cell = QString(QChar(state->PoolAt(position))) +
                             QString(", row %1, column %2").arg(to.y() + 1).arg(to.x() + 1);
        QCOMPARE(h.focused, QStringList{cell});
        QCOMPARE(h.announcements, to == from ? QStringList{cell} : QStringList{});
        QVERIFY(!state->KeyboardUsed);
    }
};

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
