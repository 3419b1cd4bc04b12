#include <QTest>
#include <filesystem>

#include "game/chance.h"
#include "game/game_state.h"
#include "store/run_time_error.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/stats_results.h"
#include "tests/support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/qt_display.h"

using namespace zuk;
using namespace zuk::ui;

// Closing the main window while finished games wait for a save that failed: they are saved then,
// or the player is told what is lost and why before the window goes.
class CloseWithKeptResultsTest : public QObject, test::MainWindowFixture {
    Q_OBJECT

    // Two games on Hard with bonus squares, one of them won with 50, whose save failed.
    void KeepTwoGames() {
        state->UnsavedStats[10] = 50;
        state->UnsavedStats[11] = 2;
        state->UnsavedStats[12] = 1;
    }
    void CloseTheWindow() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
    }

  private slots:
    void init() {
        NewGameFolder(Data::Empty);
        dir->Write("sta.dat", test::HardBonus(40, 7, 3));
        BuildWindow(Pauses::Real, Boxes::Record);
    }
    void cleanup() { CloseWindow(); }

    void keptGamesAreSavedWhenTheWindowCloses() {
        KeepTwoGames();
        CloseTheWindow();
        QCOMPARE(dir->Read("sta.dat"), test::HardBonus(50, 9, 4));
        QCOMPARE(boxes, QStringList{});
    }

    void keptGamesThatCannotBeSavedAreNamedBeforeTheWindowGoes() {
        std::filesystem::remove(*dir / "sta.dat");
        std::filesystem::create_directories(*dir / "sta.dat" / "inside"); // cannot be replaced
        KeepTwoGames();
        CloseTheWindow();
        QCOMPARE(boxes, QStringList{kWriteError});
        QVERIFY2(details[0].startsWith("sta.dat: "), qPrintable(details[0]));
        QVERIFY2(details[0].contains("These results are lost: 2 games on Hard with bonus "
                                     "squares, 1 won, best score 50."),
                 qPrintable(details[0]));
        QVERIFY(std::filesystem::is_directory(*dir / "sta.dat" / "inside"));
    }

    void withNothingKeptClosingWritesNothing() {
        std::filesystem::permissions(*dir / "sta.dat", std::filesystem::perms(0444));
        const auto before = std::filesystem::last_write_time(*dir / "sta.dat");
        CloseTheWindow();
        QCOMPARE(std::filesystem::last_write_time(*dir / "sta.dat"), before);
        QCOMPARE(dir->Read("sta.dat"), test::HardBonus(40, 7, 3));
        QCOMPARE(boxes, QStringList{});
    }
};

QTEST_MAIN(CloseWithKeptResultsTest)
#include "close_with_kept_results_test.moc"
