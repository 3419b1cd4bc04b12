#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>

#include "game/chance.h"
#include "game/game_state.h"
#include "tests/support/data_files.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/stats_results.h"
#include "tests/support/temp_dir.h"
#include "ui/game_grid.h"
#include "ui/main_window.h"
#include "ui/qt_display.h"

using namespace zuk;
using namespace zuk::ui;

// The main window's events reach the game: mouse and keys on the racks and the board, the menu.
class MainWindowEventsTest : public QObject, test::MainWindowFixture {
    Q_OBJECT

    QPoint CellCentre(GameGrid* grid, int col, int row) {
        return grid->CellRect(col, row).center();
    }
    QString Message() const { return c().Label11->text(); }

  private slots:
    void init() {
        NewGameFolder(Data::GameFiles, 7);
        BuildWindow(Pauses::None, Boxes::Record);
        form->Initialize();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { CloseWindow(); }

    void aMouseClickOnARackLetterPlaysAnExchange() {
        const char letter = state->PoolAt(51);
        QTest::mouseClick(c().RedGrid, Qt::LeftButton, {}, CellCentre(c().RedGrid, 0, 0));
        QCOMPARE(state->PoolAt(51), ' ');
        QCOMPARE(c().RedGrid->Text(0, 0), QString(" "));
        QCOMPARE(state->TurnCount, 3);
        QVERIFY(state->RedMayPlay);
        QCOMPARE(Message(), QString("Your turn - click a letter"));
        QVERIFY(!c().DiffLev->isEnabled());
        QVERIFY(boxes.isEmpty());
        Q_UNUSED(letter);
    }

    // Every key in the rack is refused; a key that moves the selection makes that selection no
    // move, and a key that selects nothing leaves the next click to the player.
    void aKeyInTheRackIsRefusedAndTheNextClickPlays_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("selects");
        QTest::newRow("Right") << int(Qt::Key_Right) << true;
        QTest::newRow("Down") << int(Qt::Key_Down) << true;
        QTest::newRow("Home") << int(Qt::Key_Home) << true;
        QTest::newRow("End") << int(Qt::Key_End) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("letter") << int(Qt::Key_A) << false;
    }
    void aKeyInTheRackIsRefusedAndTheNextClickPlays() {
        QFETCH(int, key);
        QFETCH(bool, selects);
        c().RedGrid->setFocus();
        const std::string pool = state->LetterPool;
        QTest::keyClick(c().RedGrid, Qt::Key(key));
        QCOMPARE(Message(), QString("Use mouse to click"));
        QCOMPARE(state->LetterPool, pool);
        // The key's own selection, if any, took the flag with it.
        QVERIFY(!state->KeyboardUsed);
        QCOMPARE(c().RedGrid->CurrentCell().x() >= 0, selects);
        QTest::mouseClick(c().RedGrid, Qt::LeftButton, {}, CellCentre(c().RedGrid, 2, 2));
        QCOMPARE(state->PoolAt(51 + 2 * 5 + 2), ' ');
    }

    // Alt alone and F10 work the menu bar, not the window: no refusal, and the next click plays.
    void menuKeysAreNotRefused_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Alt") << int(Qt::Key_Alt);
        QTest::newRow("F10") << int(Qt::Key_F10);
    }
    void menuKeysAreNotRefused() {
        QFETCH(int, key);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        c().RedGrid->setFocus();
        const QString before = Message();
        QTest::keyClick(c().RedGrid, Qt::Key(key));
        if (key == Qt::Key_F10) QCOMPARE(form->menuBar()->activeAction(), c().File1->menuAction());
        QCOMPARE(Message(), before);
        QVERIFY(!state->KeyboardUsed);
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        QTest::mouseClick(c().RedGrid, Qt::LeftButton, {}, CellCentre(c().RedGrid, 0, 0));
        QCOMPARE(state->PoolAt(51), ' ');
    }

    // F10 gives the menu bar the keyboard as Alt does: the arrow keys walk the menus, and stop at
    // a disabled item too (a screen reader says it is unavailable), which no key runs.
    void f10WalksTheMenusAndReachesDisabledItems() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        c().RedGrid->setFocus();
        QTest::mouseClick(c().RedGrid, Qt::LeftButton, {}, CellCentre(c().RedGrid, 0, 0));
        QVERIFY(!c().DiffLev->isEnabled());
        const int level = state->Level;
        QTest::keyClick(c().RedGrid, Qt::Key_F10);
        QMenuBar* bar = form->menuBar();
        QVERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), c().File1->menuAction());
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction(), c().Options1->menuAction());
        QTest::keyClick(bar, Qt::Key_Down);
        QCOMPARE(QApplication::activePopupWidget(), c().Options1);
        QCOMPARE(c().Options1->activeAction(), c().DiffLev->menuAction());
        QTest::keyClick(c().Options1, Qt::Key_Return);
        QCOMPARE(QApplication::activePopupWidget(), c().Options1);
        QCOMPARE(state->Level, level);
        QTest::keyClick(c().Options1, Qt::Key_Down);
        QTest::keyClick(c().Options1, Qt::Key_Down);
        QCOMPARE(c().Options1->activeAction(), c().Nomagic);
        QTest::keyClick(c().Options1, Qt::Key_Return);
        QVERIFY(state->BonusMode != 0);
        QTest::keyClick(c().Options1, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
    }

    void aBoardClickLeavesTheHighlightOnTheTargetSquare() {
        const int target = state->TargetSquare;
        const int other = (target + 55) % 100;
        QTest::mouseClick(c().SG, Qt::LeftButton, {}, CellCentre(c().SG, other % 10, other / 10));
        QVERIFY(c().SG->IsHighlighted(target % 10, target / 10));
        QVERIFY(!c().SG->IsHighlighted(other % 10, other / 10));
    }

    // A press on one point of a grid, a drag with the button held, and the release.
    static void Gesture(GameGrid* grid, QPoint press, QPoint release) {
        QTest::mousePress(grid, Qt::LeftButton, {}, press);
        QMouseEvent move(QEvent::MouseMove, release, grid->mapToGlobal(release), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, release);
    }

    void everyMouseSelectionOnTheBoardEndsOnTheTargetSquare_data() {
        QTest::addColumn<QPoint>("pressCell"); // offsets from the TargetSquare, wrapped
        QTest::addColumn<QPoint>("releaseCell");
        QTest::addColumn<bool>("offBoard");
        QTest::newRow("click elsewhere") << QPoint(5, 5) << QPoint(5, 5) << false;
        QTest::newRow("drag between cells") << QPoint(1, 1) << QPoint(4, 3) << false;
        QTest::newRow("drag from the target") << QPoint(0, 0) << QPoint(2, 0) << false;
        QTest::newRow("release off the board") << QPoint(3, 2) << QPoint() << true;
    }
    void everyMouseSelectionOnTheBoardEndsOnTheTargetSquare() {
        QFETCH(QPoint, pressCell);
        QFETCH(QPoint, releaseCell);
        QFETCH(bool, offBoard);
        const int target = state->TargetSquare;
        const QPoint t(target % 10, target / 10);
        auto at = [&](QPoint offset) {
            return CellCentre(c().SG, (t.x() + offset.x()) % 10, (t.y() + offset.y()) % 10);
        };
        const QPoint release = offBoard ? QPoint(c().SG->width() + 30, -20) : at(releaseCell);
        Gesture(c().SG, at(pressCell), release);
        QList<QPoint> highlighted;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                if (c().SG->IsHighlighted(col, row)) highlighted << QPoint(col, row);
        QCOMPARE(highlighted, QList<QPoint>{t});
    }

    void everyClickOnBluesRackIsRefused_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("drag across") << "drag";
        QTest::newRow("click right of the last column") << "strip";
        QTest::newRow("release off the rack") << "off";
    }
    void everyClickOnBluesRackIsRefused() {
        QFETCH(QString, gesture);
        const QPoint first = c().BlueGrid->CellRect(0, 0).center();
        const QPoint last = c().BlueGrid->CellRect(4, 4).center();
        // Without grid lines the five columns leave a strip right of the last one.
        const QPoint strip(c().BlueGrid->CellRect(4, 0).right() + 2, first.y());
        QVERIFY(c().BlueGrid->contentsRect().contains(strip));
        const std::string pool = state->LetterPool;
        if (gesture == "drag")
            Gesture(c().BlueGrid, first, last);
        else if (gesture == "strip")
            Gesture(c().BlueGrid, strip, strip);
        else
            Gesture(c().BlueGrid, first, QPoint(-30, -30));
        QCOMPARE(Message(), QString("Click left side letters only"));
        QCOMPARE(state->LetterPool, pool);
    }

    void aClickOnBluesRackOnlyShowsAMessage() {
        const std::string pool = state->LetterPool;
        QTest::mouseClick(c().BlueGrid, Qt::LeftButton, {}, CellCentre(c().BlueGrid, 1, 1));
        QCOMPARE(Message(), QString("Click left side letters only"));
        QCOMPARE(state->LetterPool, pool);
    }

    void theLookUpAnswersOnEnterAndCloses() {
        c().Lookup->trigger();
        QVERIFY(!c().CheckWd->isHidden());
        QCOMPARE(Message(), QString("Enter word and press return"));
        QTest::keyClicks(c().CheckWd, "zzzzzzq");
        QTest::keyClick(c().CheckWd, Qt::Key_Return);
        QCOMPARE(Message(), QString("Word ZZZZZZQ not found in list"));
        QVERIFY(c().CheckWd->isHidden());
        QVERIFY(c().CheckWd->text().isEmpty());
        // The keys go back to the rack, where a screen reader's player reads on.
        QCOMPARE(form->focusWidget(), c().RedGrid);
    }

    void theLookUpAnswerIsPlainText() {
        c().Lookup->trigger();
        QTest::keyClicks(c().CheckWd, "<b>ab</b>");
        QTest::keyClick(c().CheckWd, Qt::Key_Return);
        const QString answer("Word <B>AB</B> not found in list");
        QCOMPARE(Message(), answer);
        // Shown as typed, tags and all: read as markup it would be narrower than the plain text.
        const QLabel* line = c().Label11;
        QVERIFY2(line->width() >= line->fontMetrics().horizontalAdvance(answer),
                 qPrintable(QString::number(line->width())));
    }

    void playAgainDealsAgainAndKeepsTheLevel() {
        c().Lev1->trigger();
        QCOMPARE(Message(), QString("Level is Easy"));
        QVERIFY(!c().DiffLev->isEnabled());
        const std::string pool = state->LetterPool;
        c().PlayAg->trigger();
        QVERIFY(state->LetterPool != pool);
        QCOMPARE(state->Level, 1);
        QVERIFY(c().DiffLev->isEnabled());
        QCOMPARE(state->TurnCount, 1);
    }

    void anEndlessWordListIsRefusedAndTheWindowGoesOn() {
        QStringList details;
        form->display().boxes = [this, &details](QtDisplay::Box, const QString& text,
                                                 const QString& detail) {
            boxes << text;
            details << detail;
        };
        const auto list = dir->path() / "L5.wri";
        std::filesystem::remove(list);
        std::filesystem::create_symlink("/proc/self/pagemap", list);
        c().PlayAg->trigger();
        QCOMPARE(boxes, QStringList{"File too large"});
        QCOMPARE(details, QStringList{"L5.wri"});
        // The window answers, as after any other failed word list: no move, the look-up works.
        QVERIFY(!state->RedMayPlay);
        const std::string pool = state->LetterPool;
        QTest::mouseClick(c().RedGrid, Qt::LeftButton, {}, CellCentre(c().RedGrid, 0, 0));
        QCOMPARE(state->LetterPool, pool);
        c().Lookup->trigger();
        QTest::keyClicks(c().CheckWd, "zzzzzzq");
        QTest::keyClick(c().CheckWd, Qt::Key_Return);
        QCOMPARE(Message(), QString("Word ZZZZZZQ not found in list"));

        std::filesystem::remove(list);
        std::filesystem::copy_file(test::SourceDataDir() / "L5.wri", list);
        c().PlayAg->trigger();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(state->RedMayPlay);
        QTest::mouseClick(c().RedGrid, Qt::LeftButton, {}, CellCentre(c().RedGrid, 0, 0));
        QCOMPARE(state->PoolAt(51), ' ');
        QCOMPARE(state->TurnCount, 3);
    }

    void windowCommandsBeforeTheWindowsExistAskToWait() {
        c().Stats->setEnabled(true);
        c().Stats->trigger();
        QCOMPARE(boxes,
                 QStringList{"Please wait for square to stop roaming before clicking this."});
    }
    // The desktop's keys. A shortcut is not a key in the rack: the Control key that starts
    // Ctrl+N reaches the rack first, as on a desktop, and the next click still plays.
    void ctrlNDealsAnewAndTheNextClickPlays() {
        QTest::mouseClick(c().RedGrid, Qt::LeftButton, {}, CellCentre(c().RedGrid, 0, 0));
        QCOMPARE(state->TurnCount, 3);
        c().RedGrid->setFocus();
        QTest::keyPress(c().RedGrid, Qt::Key_Control);
        QTest::keyClick(c().RedGrid, Qt::Key_N, Qt::ControlModifier);
        QTest::keyRelease(c().RedGrid, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(state->TurnCount, 1);
        QVERIFY(state->PoolAt(51) != ' ');
        QVERIFY(!state->KeyboardUsed);
        QTest::mouseClick(c().RedGrid, Qt::LeftButton, {}, CellCentre(c().RedGrid, 0, 0));
        QCOMPARE(state->PoolAt(51), ' ');
        QCOMPARE(state->TurnCount, 3);
    }

    // F1 shows the instructions from the look-up box too, which keeps the letters typed in it.
    void f1ShowsTheHelpAndTheLookUpKeepsItsLetters() {
        QWidget help;
        form->SetSecondaryWindows([&help] { return &help; }, nullptr, nullptr);
        QCOMPARE(c().Instructions1->shortcut(), QKeySequence(Qt::Key_F1));
        c().Lookup->trigger();
        QTest::keyClicks(c().CheckWd, "CA");
        QTest::keyClick(c().CheckWd, Qt::Key_F1);
        QVERIFY(help.isVisible());
        QCOMPARE(c().CheckWd->text(), QString("CA"));
        QVERIFY(!state->KeyboardUsed);
    }

    // Ctrl+Q ends the game as the close button does: the results kept are saved first.
    void ctrlQSavesAndEnds() {
        state->UnsavedStats[10] = 50; // one game on Hard with bonus squares, won with 50
        state->UnsavedStats[11] = 1;
        state->UnsavedStats[12] = 1;
        QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
        QCOMPARE(dir->Read("sta.dat"), test::HardBonus(50, 1, 1));
    }

    void altOOpensOptions() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(c().Options1));
        QApplication::activePopupWidget()->close();
    }
};

QTEST_MAIN(MainWindowEventsTest)
#include "main_window_events_test.moc"
