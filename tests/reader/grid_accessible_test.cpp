#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "game/chance.h"
#include "game/game_state.h"
#include "reader/accessibility.h"
#include "reader/grid_accessible.h"
#include "tests/support/data_files.h"
#include "tests/support/reader_active.h"
#include "tests/support/temp_dir.h"
#include "ui/game_grid.h"
#include "ui/main_window.h"
#include "ui/qt_display.h"

using namespace zuk;
using namespace zuk::ui;
using namespace zuk::reader;

// What assistive technology reads of the hand-drawn grids and the main window's labels, asked
// through Qt's accessibility interfaces as a screen reader's bridge asks them.
class GridAccessibleTest : public QObject {
    Q_OBJECT

    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QString CellName(GameGrid* grid, int col, int row) {
        QAccessibleTableInterface* table = Of(grid)->tableInterface();
        return table ? table->cellAt(row, col)->text(QAccessible::Name) : "(not a table)";
    }
    // The name a cell holding this game byte must read as.
    static QString Expected(char c) {
        if (c == kBlank) return "empty";
        if (c == kBonus) return "bonus square";
        return QString(QChar(c));
    }
    // A main window over a copy of the game's files, dealt with a seeded clock, pausing not at
    // all and failing the test at any box.
    struct DealtWindow {
        std::unique_ptr<GameState> state = std::make_unique<GameState>();
        test::TempDir dir;
        ClockChance chance;
        std::unique_ptr<Form1> form;
        explicit DealtWindow(int seed) {
            test::CopyGameData(dir.path());
            chance.Seed(seed);
            form = std::make_unique<Form1>(*state, chance, dir.path(), false);
            form->display().sleeper = [](int) {};
            form->display().boxes = [](QtDisplay::Box, const QString& text, const QString&) {
                QFAIL(qPrintable("unexpected box: " + text));
            };
            form->Initialize();
        }
    };

    static std::unique_ptr<GameGrid> Rack() {
        auto grid = std::make_unique<GameGrid>(5, 5, 23, 1, CellText::TopLeft, nullptr);
        grid->setFrameStyle(QFrame::Box | QFrame::Plain);
        grid->setLineWidth(1);
        grid->setGeometry(100, 50, 122, 122);
        return grid;
    }

    // Every cell of the board and both racks reads as the game holds it, and the board reports
    // the target square, and it alone, as selected.
    static void CompareWithGame(const MainControls& c, const GameState& s) {
        for (int row = 0; row < kBoardSide; ++row)
            for (int col = 0; col < kBoardSide; ++col) {
                QCOMPARE(CellName(c.SG, col, row), Expected(s.Board[BoardIndex(row, col)]));
                const bool target = BoardIndex(row, col) == s.TargetSquare;
                QAccessibleInterface* cell = Of(c.SG)->tableInterface()->cellAt(row, col);
                QCOMPARE(cell->state().selected, target);
                // Found by its place alone, also in a flat review of the board.
                QCOMPARE(cell->text(QAccessible::Description),
                         CellPlace(col, row) + (target ? ", your next letter goes here" : ""));
            }
        for (int row = 0; row < kRackSide; ++row)
            for (int col = 0; col < kRackSide; ++col) {
                QCOMPARE(CellName(c.RedGrid, col, row),
                         Expected(s.PoolAt(RedRackPosition(row, col))));
                QCOMPARE(CellName(c.BlueGrid, col, row),
                         Expected(s.PoolAt(BlueRackPosition(row, col))));
            }
        QAccessibleTableInterface* board = Of(c.SG)->tableInterface();
        QCOMPARE(board->selectedCellCount(), 1);
        QAccessibleTableCellInterface* target = board->selectedCells().at(0)->tableCellInterface();
        QCOMPARE(BoardIndex(target->rowIndex(), target->columnIndex()), s.TargetSquare);
        QCOMPARE(Of(c.RedScoLbl)->text(QAccessible::Name),
                 QString("Red's score: %1").arg(s.RedScore));
        QCOMPARE(Of(c.BluScoLbl)->text(QAccessible::Name),
                 QString("Blue's score: %1").arg(s.BlueScore));
    }

  private slots:
    void initTestCase() { InstallAccessibility(); }

    void aGridIsATableOfItsCells() {
        auto grid = Rack();
        QAccessibleInterface* table = Of(grid.get());
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* t = table->tableInterface();
        QVERIFY(t);
        QCOMPARE(t->rowCount(), 5);
        QCOMPARE(t->columnCount(), 5);
        QCOMPARE(table->childCount(), 25);
        // Children run row by row; each knows its place and finds its way back.
        QAccessibleInterface* cell = table->child(2 * 5 + 3);
        QCOMPARE(cell, t->cellAt(2, 3));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 3);
        QCOMPARE(cell->parent(), table);
        QCOMPARE(table->indexOfChild(cell), 13);
        QCOMPARE(t->cellAt(5, 0), nullptr);
        QCOMPARE(table->child(25), nullptr);
    }

    void aCellLiesWhereItIsDrawn() {
        auto grid = Rack();
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QAccessibleInterface* table = Of(grid.get());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(4, 1);
        const QRect drawn = grid->CellRect(1, 4);
        QCOMPARE(cell->rect(), QRect(grid->mapToGlobal(drawn.topLeft()), drawn.size()));
        QCOMPARE(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        QCOMPARE(table->childAt(grid->mapToGlobal(QPoint(0, 0)).x(),
                                grid->mapToGlobal(QPoint(0, 0)).y()),
                 nullptr); // the frame
    }

    void aCellIsNamedByItsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("letter") << "Q"
                                << "Q";
        QTest::newRow("empty square") << " "
                                      << "empty";
        QTest::newRow("bonus square") << "*"
                                      << "bonus square";
    }
    void aCellIsNamedByItsText() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        auto grid = Rack();
        grid->SetText(0, 0, "A"); // the cell's interface exists before the text changes
        QCOMPARE(CellName(grid.get(), 0, 0), QString("A"));
        grid->SetText(0, 0, text);
        QCOMPARE(CellName(grid.get(), 0, 0), name);
    }

    void aCellsDescriptionGivesItsPlaceAndItsNote() {
        auto grid = Rack();
        QAccessibleTableInterface* t = Of(grid.get())->tableInterface();
        auto described = [&](int row, int col) {
            return t->cellAt(row, col)->text(QAccessible::Description);
        };
        QCOMPARE(described(2, 3), QString("row 3, column 4"));
        QCOMPARE(described(0, 0), QString("row 1, column 1"));
        grid->SetCellNote(3, 2, "goes here");
        QCOMPARE(described(2, 3), QString("row 3, column 4, goes here"));
        // One note at a time: a new one moves it.
        grid->SetCellNote(0, 0, "now here");
        QCOMPARE(described(2, 3), QString("row 3, column 4"));
        QCOMPARE(described(0, 0), QString("row 1, column 1, now here"));
        grid->ClearCellNote();
        QCOMPARE(described(0, 0), QString("row 1, column 1"));
    }

    // A key in the focused rack still plays nothing, but the reader's focus follows the cell it
    // reaches, so the reader says its letter and place.
    void aKeyInTheRackTakesTheReadersFocusToTheCellItReaches() {
        static QList<QAccessibleInterface*> focused;
        focused.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
            if (e->type() == QAccessible::Focus) focused << e->accessibleInterface();
        });
        test::SetReaderActive(true);
        DealtWindow w(3);
        Form1& form = *w.form;
        const GameState* state = w.state.get();
        const MainControls& c = form.controls();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        c.RedGrid->setFocus();
        QVERIFY(c.RedGrid->hasFocus());
        const std::string pool = state->LetterPool;

        QTest::keyClick(c.RedGrid, Qt::Key_Right);
        QAccessibleTableInterface* rack = Of(c.RedGrid)->tableInterface();
        QAccessibleInterface* reached = rack->cellAt(0, 1);
        QVERIFY(!focused.isEmpty());
        QCOMPARE(focused.last(), reached);
        QCOMPARE(Of(c.RedGrid)->focusChild(), reached);
        QVERIFY(reached->state().focused);
        QVERIFY(!rack->cellAt(0, 0)->state().focused);
        QCOMPARE(reached->text(QAccessible::Name), CellName(c.RedGrid, 1, 0));
        QCOMPARE(reached->text(QAccessible::Description), QString("row 1, column 2"));
        // Going over the rack with a reader is not refused, and still plays nothing.
        QCOMPARE(c.Label11->text(), QString("Your turn - click a letter"));
        QVERIFY(!state->KeyboardUsed);
        QCOMPARE(state->LetterPool, pool);

        test::SetReaderActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    void theHighlightIsTheSelection() {
        auto grid = Rack();
        QAccessibleTableInterface* t = Of(grid.get())->tableInterface();
        QCOMPARE(t->selectedCellCount(), 0);
        grid->HighlightCell(3, 1);
        QCOMPARE(t->selectedCellCount(), 1);
        QCOMPARE(t->selectedCells().at(0), t->cellAt(1, 3));
        QVERIFY(t->cellAt(1, 3)->state().selected);
        QVERIFY(t->cellAt(1, 3)->tableCellInterface()->isSelected());
        QVERIFY(!t->cellAt(3, 1)->state().selected);
        QCOMPARE(t->selectedRowCount(), 0);
        grid->HighlightNone();
        QCOMPARE(t->selectedCellCount(), 0);
        QVERIFY(!t->cellAt(1, 3)->state().selected);

        // A dragged rectangle across a whole row selects that row and no column.
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, grid->CellRect(0, 2).center());
        QMouseEvent drag(QEvent::MouseMove, grid->CellRect(4, 2).center(),
                         grid->mapToGlobal(grid->CellRect(4, 2).center()), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &drag);
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, grid->CellRect(4, 2).center());
        QCOMPARE(t->selectedCellCount(), 5);
        QCOMPARE(t->selectedRows(), QList<int>{2});
        QVERIFY(t->isRowSelected(2));
        QCOMPARE(t->selectedColumnCount(), 0);
    }

    void theMainWindowReadsAsTheGameStands() {
        DealtWindow w(11);
        Form1& form = *w.form;
        GameState* state = w.state.get();
        const MainControls& c = form.controls();

        // Names say what each control is; the labels' names carry what they show.
        QCOMPARE(Of(c.SG)->text(QAccessible::Name), QString("Board"));
        QCOMPARE(Of(c.RedGrid)->text(QAccessible::Name), QString("Red's rack"));
        QCOMPARE(Of(c.BlueGrid)->text(QAccessible::Name), QString("Blue's rack"));
        // The turn markers are pictures of whose turn it is, not windows.
        for (auto [marker, name] : {std::pair{c.Turn1, "Red's turn"}, {c.Turn2, "Blue's turn"}}) {
            QCOMPARE(Of(marker)->role(), QAccessible::Graphic);
            QCOMPARE(Of(marker)->text(QAccessible::Name), QString(name));
        }
        QCOMPARE(Of(c.Label11)->text(QAccessible::Name),
                 QString("Message line: Your turn - click a letter"));
        QCOMPARE(Of(c.Label11)->text(QAccessible::Description), QString("Message line"));
        QCOMPARE(Of(c.ZukLbl)->text(QAccessible::Description), QString("Cry"));
        QCOMPARE(form.windowTitle(), QString("  ZUK !!"));
        CompareWithGame(c, *state);

        // A whole exchange later the board, the racks and the scores still read as the game
        // holds them.
        form.RedSelect(2, 1);
        QCOMPARE(state->PoolAt(RedRackPosition(1, 2)), kBlank);
        QCOMPARE(state->TurnCount, 3);
        CompareWithGame(c, *state);
        QCOMPARE(Of(c.Label11)->text(QAccessible::Name), "Message line: " + c.Label11->text());
        QCOMPARE(Of(c.ZukLbl)->text(QAccessible::Name), "Cry: " + c.ZukLbl->text());
    }
};

QTEST_MAIN(GridAccessibleTest)
#include "grid_accessible_test.moc"
