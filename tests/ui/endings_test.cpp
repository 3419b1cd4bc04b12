#include <QTest>
#include <memory>
#include <private/qguiapplication_p.h>

#include "game/chance.h"
#include "game/game_state.h"
#include "tests/support/stats_results.h"
#include "tests/support/temp_dir.h"
#include "ui/endings.h"
#include "ui/main_window.h"
#include "ui/qt_display.h"

using namespace zuk;
using namespace zuk::ui;

// The desktop's session manager asks the program to save before a logout: a result kept from a
// failed save is saved then, while the window can still show a failure.
class EndingsTest : public QObject {
    Q_OBJECT

  private slots:
    void theSessionsEndSavesAKeptResult() {
        auto state = std::make_unique<GameState>();
        ClockChance chance;
        test::TempDir dir;
        dir.Write("sta.dat", test::HardBonus(40, 7, 3));
        Form1 form(*state, chance, dir.path(), false);
        QStringList boxes;
        form.display().boxes = [&boxes](QtDisplay::Box, const QString& text, const QString&) {
            boxes << text;
        };
        const Endings endings(form.game(), form);
        state->UnsavedStats[10] = 50; // one game on Hard with bonus squares, won with 50
        state->UnsavedStats[11] = 1;
        state->UnsavedStats[12] = 1;

        QGuiApplicationPrivate::instance()->commitData();

        QCOMPARE(dir.Read("sta.dat"), test::HardBonus(50, 8, 4));
        QVERIFY(!HasKeptResults(*state));
        QCOMPARE(boxes, QStringList{});
    }
};

QTEST_MAIN(EndingsTest)
#include "endings_test.moc"
