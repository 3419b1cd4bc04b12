#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "ui/game_grid.h"

using zuk::ui::CellText;
using zuk::ui::GameGrid;

// The hand-drawn string grid: selection by mouse and keys, what it reports, and where it draws.
class GameGridTest : public QObject {
    Q_OBJECT

    // A 5 by 5 rack like the window's: 23-pixel cells, a 1-pixel grid line, a 1-pixel box.
    static std::unique_ptr<GameGrid> Rack(CellText text = CellText::TopLeft, int gridLine = 1) {
        auto grid = std::make_unique<GameGrid>(5, 5, 23, gridLine, text, nullptr);
        grid->setFrameStyle(QFrame::Box | QFrame::Plain);
        grid->setLineWidth(1);
        grid->setFocusPolicy(Qt::StrongFocus);
        grid->setGeometry(0, 0, 122, 122);
        return grid;
    }
    static QPoint Centre(const GameGrid& grid, int col, int row) {
        return grid.CellRect(col, row).center();
    }
    static void MoveMouse(GameGrid& grid, QPoint at, Qt::MouseButtons held) {
        QMouseEvent move(QEvent::MouseMove, at, grid.mapToGlobal(at), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(&grid, &move);
    }
    static QList<QPoint> Highlighted(const GameGrid& grid) {
        QList<QPoint> cells;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColumnCount(); ++col)
                if (grid.IsHighlighted(col, row)) cells << QPoint(col, row);
        return cells;
    }
    static QImage Picture(GameGrid& grid) {
        QImage image(grid.size(), QImage::Format_RGB32);
        grid.render(&image);
        return image;
    }
    // The columns of the cell holding dark (text) pixels on the light base, as [first, last].
    static QPair<int, int> InkColumns(const QImage& image, const QRect& cell) {
        int first = -1, last = -1;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

  private slots:
    void cellsSitInsideTheFrameAndEveryPointFindsItsCell() {
        auto grid = Rack();
        QCOMPARE(grid->CellRect(0, 0), QRect(1, 1, 23, 23));
        QCOMPARE(grid->CellRect(4, 4), QRect(1 + 4 * 24, 1 + 4 * 24, 23, 23));
        QCOMPARE(grid->CellAt({1, 1}), QPoint(0, 0));
        QCOMPARE(grid->CellAt({24, 24}), QPoint(0, 0)); // the grid line belongs to the cell
        QCOMPARE(grid->CellAt({25, 1}), QPoint(1, 0));
        QCOMPARE(grid->CellAt({0, 5}), QPoint(-1, -1)); // the frame
        QCOMPARE(grid->CellAt({121, 121}), QPoint(-1, -1));
        grid->SetCellSize(10, 10); // a new game sizes the board's cells again
        QCOMPARE(grid->CellAt({1 + 11 * 3, 1}), QPoint(3, 0));
    }

    void textsOutsideTheGridAreIgnored() {
        auto grid = Rack();
        grid->SetText(5, 0, "Q");
        grid->SetText(0, -1, "Q");
        QCOMPARE(grid->Text(5, 0), QString());
        grid->SetText(4, 4, "Z");
        QCOMPARE(grid->Text(4, 4), QString("Z"));
        QCOMPARE(grid->Text(0, 0), QString(" "));
    }

    void aClickSelectsOneCellAndReportsIt() {
        auto grid = Rack();
        QSignalSpy clicked(grid.get(), &GameGrid::cellClicked);
        QTest::mouseClick(grid.get(), Qt::LeftButton, {}, Centre(*grid, 3, 1));
        QCOMPARE(Highlighted(*grid), QList<QPoint>{QPoint(3, 1)});
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), (QList<QVariant>{3, 1}));
        // Pressed on one cell and released on another: selected, but no click.
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, Centre(*grid, 0, 0));
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, Centre(*grid, 1, 0));
        QCOMPARE(clicked.count(), 1);
        // Other buttons select nothing.
        QTest::mouseClick(grid.get(), Qt::RightButton, {}, Centre(*grid, 4, 4));
        QVERIFY(!grid->IsHighlighted(4, 4));
    }

    void draggingOrShiftClickingSelectsARectangle() {
        auto grid = Rack();
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, Centre(*grid, 3, 3));
        MoveMouse(*grid, Centre(*grid, 1, 2), Qt::LeftButton);
        QCOMPARE(Highlighted(*grid).size(), 6); // columns 1-3 of rows 2-3
        QVERIFY(grid->IsHighlighted(1, 2) && grid->IsHighlighted(3, 3));
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, Centre(*grid, 1, 2));

        QTest::mouseClick(grid.get(), Qt::LeftButton, {}, Centre(*grid, 0, 0));
        QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::ShiftModifier, Centre(*grid, 1, 1));
        QCOMPARE(Highlighted(*grid).size(), 4);
    }

    void keysMoveTheCurrentCell_data() {
        QTest::addColumn<QPoint>("start"); // (-1, -1): nothing highlighted
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("after");
        QTest::newRow("right from nothing") << QPoint(-1, -1) << int(Qt::Key_Right) << QPoint(1, 0);
        QTest::newRow("down") << QPoint(2, 2) << int(Qt::Key_Down) << QPoint(2, 3);
        QTest::newRow("up at the top") << QPoint(2, 0) << int(Qt::Key_Up) << QPoint(2, 0);
        QTest::newRow("left at the edge") << QPoint(0, 3) << int(Qt::Key_Left) << QPoint(0, 3);
        QTest::newRow("home") << QPoint(3, 4) << int(Qt::Key_Home) << QPoint(0, 4);
        QTest::newRow("end") << QPoint(1, 2) << int(Qt::Key_End) << QPoint(4, 2);
    }
    void keysMoveTheCurrentCell() {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(QPoint, after);
        for (bool reporting : {false, true}) {
            auto grid = Rack();
            if (reporting) grid->ReportSelections();
            if (start.x() >= 0) grid->HighlightCell(start.x(), start.y());
            QSignalSpy about(grid.get(), &GameGrid::cellAboutToBeSelected);
            QTest::keyClick(grid.get(), Qt::Key(key));
            QCOMPARE(Highlighted(*grid), QList<QPoint>{after});
            // A reporting grid reports the cell each of these keys reaches, also at an edge: it
            // said it selects, and its handler may have taken the highlight away.
            QCOMPARE(about.count(), reporting ? 1 : 0);
        }
    }

    void shiftAndArrowsExtendTheSelection() {
        auto grid = Rack();
        grid->HighlightCell(1, 1);
        QTest::keyClick(grid.get(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(grid.get(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Highlighted(*grid).size(), 4);
        QTest::keyClick(grid.get(), Qt::Key_Left); // without Shift: one cell again
        QCOMPARE(Highlighted(*grid), QList<QPoint>{QPoint(1, 2)});
        grid->HighlightNone();
        QVERIFY(Highlighted(*grid).isEmpty());
    }

    void aReportingGridReportsBeforeItSelects() {
        auto grid = Rack();
        grid->ReportSelections();
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QList<bool> highlightedWhenReported;
        connect(grid.get(), &GameGrid::cellAboutToBeSelected, this, [&](int col, int row) {
            highlightedWhenReported << grid->IsHighlighted(col, row);
        });
        QTest::mouseClick(grid.get(), Qt::LeftButton, {}, Centre(*grid, 2, 3));
        QCOMPARE(highlightedWhenReported, QList<bool>{false});
        QVERIFY(grid->IsHighlighted(2, 3));
        // The second press of a double click comes as a double click alone: on the same cell it
        // is not a second selection, on another cell it is one.
        QTest::mouseDClick(grid.get(), Qt::LeftButton, {}, Centre(*grid, 2, 3));
        QCOMPARE(highlightedWhenReported.size(), 1);
        QTest::mouseDClick(grid.get(), Qt::LeftButton, {}, Centre(*grid, 0, 0));
        QCOMPARE(highlightedWhenReported.size(), 2);
        QVERIFY(grid->IsHighlighted(0, 0));
    }

    void aReportingGridReportsMovesAndKeysAndNeverDragSelects() {
        auto grid = Rack();
        grid->ReportSelections();
        QSignalSpy moved(grid.get(), &GameGrid::mouseMoved);
        QSignalSpy keys(grid.get(), &GameGrid::keyDown);
        QSignalSpy about(grid.get(), &GameGrid::cellAboutToBeSelected);
        MoveMouse(*grid, Centre(*grid, 4, 4), Qt::LeftButton);
        QCOMPARE(moved.count(), 1);
        QVERIFY(Highlighted(*grid).isEmpty());
        QTest::keyClick(grid.get(), Qt::Key_A);
        QCOMPARE(keys.count(), 1);
        QCOMPARE(keys.at(0).at(1).toBool(), false); // selects nothing
        QCOMPARE(about.count(), 0);
        QTest::keyClick(grid.get(), Qt::Key_Down);
        QCOMPARE(keys.at(1).at(1).toBool(), true);
        QCOMPARE(about.count(), 1);
    }

    void highlightedCellsAndGridLinesAreDrawn() {
        auto grid = Rack();
        grid->HighlightCell(1, 1);
        QImage image = Picture(*grid);
        const QColor highlight = grid->palette().color(QPalette::Highlight);
        QCOMPARE(image.pixelColor(grid->CellRect(1, 1).center()), highlight);
        QVERIFY(image.pixelColor(grid->CellRect(2, 1).center()) != highlight);
        const int lineX = grid->CellRect(0, 0).right() + 1;
        QVERIFY(image.pixelColor(lineX, 10) != grid->palette().color(QPalette::Base));

        auto lineless = Rack(CellText::TopLeft, 0);
        image = Picture(*lineless);
        const int gapX = lineless->CellRect(0, 0).right() + 1; // the next cell begins there
        QCOMPARE(image.pixelColor(gapX, 10), lineless->palette().color(QPalette::Base));
    }

    void textsStandAtTheLeftOrCentred_data() {
        QTest::addColumn<int>("placement");
        QTest::newRow("top left") << int(CellText::TopLeft);
        QTest::newRow("centred") << int(CellText::CentredRaised);
    }
    void textsStandAtTheLeftOrCentred() {
        QFETCH(int, placement);
        auto grid = Rack(CellText(placement));
        QFont font("Monospace");
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(12); // narrow enough to leave room on both sides
        grid->setFont(font);
        grid->SetText(2, 2, "I");
        const QRect cell = grid->CellRect(2, 2);
        const auto [first, last] = InkColumns(Picture(*grid), cell);
        QVERIFY2(first >= 0, "the letter was not drawn");
        const int leftGap = first - cell.left();
        const int rightGap = cell.right() - last;
        if (CellText(placement) == CellText::CentredRaised)
            QVERIFY2(std::abs(leftGap - rightGap) <= 2,
                     qPrintable(QString("%1 vs %2").arg(leftGap).arg(rightGap)));
        else
            QVERIFY2(leftGap < rightGap - 4,
                     qPrintable(QString("%1 vs %2").arg(leftGap).arg(rightGap)));
    }
};

QTEST_MAIN(GameGridTest)
#include "game_grid_test.moc"
