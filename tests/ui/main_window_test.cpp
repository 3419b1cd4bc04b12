#include <QAction>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "game/chance.h"
#include "game/game_state.h"
#include "tests/support/data_files.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/fonts.h"
#include "ui/game_grid.h"
#include "ui/main_window.h"
#include "ui/qt_display.h"

using namespace zuk;
using namespace zuk::ui;

class MainWindowTest : public QObject, test::MainWindowFixture {
    Q_OBJECT

    // The fixture's window, built anew.
    Form1* Fresh() { return &BuildWindow(Pauses::Real, Boxes::Shown); }

    // A working folder holding the game's own data files.
    void SeedData() { test::CopyGameData(dir->path()); }

  private slots:
    void init() { NewGameFolder(Data::Empty, 42); }
    void cleanup() { CloseWindow(); }

    void controlsSitWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("SG") << "SG" << QRect(10, 8, 413, 413);
        QTest::newRow("Turn1") << "Turn1" << QRect(136, 425, 31, 38);
        QTest::newRow("Turn2") << "Turn2" << QRect(264, 425, 33, 38);
        QTest::newRow("CheckWd") << "CheckWd" << QRect(144, 528, 105, 24);
        QTest::newRow("RedGrid") << "RedGrid" << QRect(8, 424, 122, 122);
        QTest::newRow("BlueGrid") << "BlueGrid" << QRect(304, 424, 122, 122);
    }
    void controlsSitWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Form1* form = Fresh();
        auto* w = form->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
    }

    void labelsStartWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("BluScoLbl") << "BluScoLbl" << QPoint(225, 432) << "0" << true << 16;
        QTest::newRow("RedScoLbl") << "RedScoLbl" << QPoint(185, 432) << "0" << true << 16;
        QTest::newRow("Label11") << "Label11" << QPoint(122, 552) << "Your turn - click a letter"
                                 << false << 16;
        QTest::newRow("ZukLbl") << "ZukLbl" << QPoint(133, 464) << "ZUK !!" << false << 58;
    }
    void labelsStartWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        QFETCH(int, pixelSize);
        Form1* form = Fresh();
        auto* label = form->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->pos(), topLeft);
        QCOMPARE(label->text(), caption);
        QCOMPARE(!label->isHidden(), visible);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QVERIFY(label->font().bold());
    }

    // A window manager puts the frame at the position asked for only when the window keeps the
    // size it had when its native window was made; a later change re-places the client area.
    void theWindowHasItsFinalSizeBeforeItIsShown() {
        SeedData();
        Form1* form = Fresh();
        const QRect before = form->geometry();
        QCOMPARE(before.topLeft(), QPoint(504, 100));
        QCOMPARE(before.width(), 435);
        form->display().sleeper = [](int) {};
        form->Initialize(); // deals and shows the window
        QVERIFY(form->isVisible());
        QCOMPARE(form->size(), before.size());
        QCOMPARE(form->centralWidget()->size(), QSize(435, 576));
    }

    void clientAreaIsFixedAndGreyBlue() {
        Form1* form = Fresh();
        QWidget* client = form->centralWidget();
        QCOMPARE(client->size(), QSize(435, 576));
        QCOMPARE(client->palette().color(QPalette::Window), QColor(147, 169, 174));
        QCOMPARE(form->windowTitle(), QString("  ZUK !!"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->minimumSize(), form->maximumSize()); // not resizable
        QCOMPARE(form->height(), 576 + form->menuBar()->height());
    }

    void gridsHaveDesignedCells() {
        Form1* form = Fresh();
        const MainControls& c = form->controls();
        QCOMPARE(c.SG->ColumnCount(), 10);
        QCOMPARE(c.SG->RowCount(), 10);
        QCOMPARE(c.RedGrid->ColumnCount(), 5);
        QCOMPARE(c.BlueGrid->RowCount(), 5);
        QCOMPARE(c.SG->GridLineWidth(), 1);
        QCOMPARE(c.RedGrid->GridLineWidth(), 1);
        QCOMPARE(c.BlueGrid->GridLineWidth(), 0);
        // Cells step by their inside plus the grid line.
        QCOMPARE(c.RedGrid->CellRect(1, 1).topLeft() - c.RedGrid->CellRect(0, 0).topLeft(),
                 QPoint(24, 24));
        QCOMPARE(c.BlueGrid->CellRect(1, 0).left() - c.BlueGrid->CellRect(0, 0).left(), 23);
        QCOMPARE(c.SG->CellRect(9, 9).size(), QSize(40, 40));
        QCOMPARE(c.SG->CellRect(1, 0).left() - c.SG->CellRect(0, 0).left(), 41);
    }

    void theBoardHasASunkenThreeDimensionalBorder() {
        SeedData();
        Form1* form = Fresh();
        form->display().sleeper = [](int) {};
        form->Initialize();
        GameGrid* sg = form->controls().SG;
        // Two pixels of border, then the cells of (413 - 11) div 10 pixels.
        QCOMPARE(sg->CellRect(0, 0), QRect(2, 2, 40, 40));
        QCOMPARE(sg->CellAt({1, 20}), QPoint(-1, -1));
        QCOMPARE(sg->CellAt({2, 20}), QPoint(0, 0));
        QImage image(sg->size(), QImage::Format_RGB32);
        sg->render(&image);
        const int last = sg->width() - 1;
        const int mid = sg->width() / 2;
        auto grey = [&](int x, int y) { return qGray(image.pixel(x, y)); };
        // Sunken: the top and left edges lie in shadow, the bottom and right edges in light.
        QVERIFY2(grey(mid, 0) < grey(mid, last),
                 qPrintable(QString("%1 vs %2").arg(grey(mid, 0)).arg(grey(mid, last))));
        QVERIFY(grey(0, mid) < grey(last, mid));
        // Two lines on each side, of different shades, as a 3-D edge is drawn.
        QVERIFY(image.pixel(mid, 0) != image.pixel(mid, 1));
        QVERIFY(image.pixel(mid, last) != image.pixel(mid, last - 1));
    }

    void menuTreeAndEnabledStatesAtCreation() {
        Form1* form = Fresh();
        const MainControls& c = form->controls();
        QCOMPARE(c.File1->title(), QString("&File"));
        QCOMPARE(c.PlayAg->text(), QString("&Play Again"));
        QCOMPARE(c.Options1->title(), QString("&Options"));
        QCOMPARE(c.DiffLev->title(), QString("&Difficulty"));
        QCOMPARE(c.DiffLev->actions().size(), 3);
        QCOMPARE(c.DiffLev->actions()[0]->text(), QString("&Hard"));
        QCOMPARE(c.DiffLev->actions()[1]->text(), QString("&Medium"));
        QCOMPARE(c.DiffLev->actions()[2]->text(), QString("&Easy"));
        QCOMPARE(c.Options1->actions()[1]->text(), QString("&Look up word"));
        QCOMPARE(c.Options1->actions()[2]->text(), QString("&No bonus squares"));
        QCOMPARE(c.Help1->actions()[0]->text(), QString("&Instructions"));
        QCOMPARE(c.Help1->actions()[1]->text(), QString("&About"));
        QCOMPARE(c.Help1->actions()[2]->text(), QString("&Statistics"));
        // The keys shown beside the items.
        QCOMPARE(c.PlayAg->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(c.Instructions1->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(c.DiffLev->isEnabled());
        QVERIFY(c.Nomagic->isEnabled());
        QVERIFY(!c.Instructions1->isEnabled());
        QVERIFY(!c.About1->isEnabled());
        QVERIFY(!c.Stats->isEnabled());
    }

    void fontsResolveToInstalledFacesOfTheirKind() {
        InstallFontSubstitutes();
        Form1* form = Fresh();
        const MainControls& c = form->controls();
        QVERIFY2(QFontInfo(c.SG->font()).fixedPitch(),
                 qPrintable(QFontInfo(c.SG->font()).family()));
        QVERIFY(QFontInfo(c.RedGrid->font()).fixedPitch());
        QVERIFY2(QFontInfo(c.ZukLbl->font()).family().contains("Comic"),
                 qPrintable(QFontInfo(c.ZukLbl->font()).family()));
        QVERIFY(!QFontInfo(c.Label11->font()).fixedPitch());
    }

    void aNewGameShowsTheDealInTheWindow() {
        SeedData();
        Form1* form = Fresh();
        form->display().sleeper = [](int) {};
        form->Initialize();
        const MainControls& c = form->controls();
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 5; ++col) {
                QCOMPARE(c.RedGrid->Text(col, r), QString(QChar(state->PoolAt(51 + r * 5 + col))));
                QCOMPARE(c.BlueGrid->Text(col, r), QString(QChar(state->PoolAt(76 + r * 5 + col))));
            }
        int letters = 0, bonus = 0;
        for (int i = 0; i < 100; ++i) {
            const QString t = c.SG->Text(i % 10, i / 10);
            QCOMPARE(t, QString(QChar(state->Board[static_cast<std::size_t>(i)])));
            letters += t[0].isLetter();
            bonus += t == "*";
        }
        QCOMPARE(letters, 50);
        QVERIFY(bonus >= 1 && bonus <= 4);
        QVERIFY(!c.Label11->isHidden());
        QVERIFY(c.Instructions1->isEnabled());
        QVERIFY(state->RedMayPlay);
        QVERIFY(c.SG->IsHighlighted(state->TargetSquare % 10, state->TargetSquare / 10));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
