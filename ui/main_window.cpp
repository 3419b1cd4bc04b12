#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QWindow>

#include "game/commands.h"
#include "game/deal.h"
#include "game/results.h"
#include "reader/accessibility.h"
#include "store/run_time_error.h"
#include "ui/app_icon.h"
#include "ui/error_box.h"
#include "ui/game_grid.h"
#include "ui/layout_font.h"
#include "ui/message_line.h"
#include "ui/message_text.h"
#include "ui/qt_display.h"
#include "ui/snapped_frame.h"

namespace zuk::ui {

namespace {

const QColor kGreyBlueColour(kGreyBlue.r, kGreyBlue.g, kGreyBlue.b);
const QColor kDarkRedColour(kDarkRed.r, kDarkRed.g, kDarkRed.b);
const QColor kBlueColour(kBlue.r, kBlue.g, kBlue.b);

QFrame* TurnMarker(QWidget* parent, QRect geometry, const QColor& fill) {
    // A filled rectangle with a black outline; a palette is far cheaper at start than a style
    // sheet. It fills itself inside its outline: at 125 % the outline takes the outermost whole
    // pixels, and a background filled to the widget's edge would show past it.
    auto* marker = new SnappedFrame(parent);
    marker->setGeometry(geometry);
    marker->setFrameStyle(QFrame::Box | QFrame::Plain);
    marker->setLineWidth(1);
    QPalette pal = marker->palette();
    pal.setColor(QPalette::Window, fill);
    pal.setColor(QPalette::WindowText, Qt::black);
    marker->setPalette(pal);
    return marker;
}

QLabel* AutoSizeLabel(QWidget* parent, const QString& text, QPoint at, const QFont& font) {
    auto* label = new QLabel(parent);
    // Captions are shown exactly as given: a typed word is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

// Arrow keys in the menus stop at disabled items too: skipped, an item a screen reader's player
// knows to be there seems gone.
class MenuStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The menu bar takes the keyboard as Alt pressed and released alone gives it: the first menu
// highlighted, the arrow keys moving through the menus and a screen reader following each.
void PressAltAlone(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(handle, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
}

bool HoldsLetter(const GameState& s, int col, int row) {
    const int position = RedRackPosition(row, col);
    return static_cast<int>(s.LetterPool.size()) >= position && s.PoolAt(position) != kBlank;
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

} // namespace

Form1::Form1(GameState& state, Chance& chance, std::filesystem::path dir, bool dealNow,
             QWidget* parent)
    : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("  ZUK !!");
    setWindowIcon(AppIcon());
    reader::InstallAccessibility(); // before the grids are built: Qt may ask for their interfaces
                                    // at once
    BuildControls();
    reader::NameMainControls({.board = c_.SG,
                              .redRack = c_.RedGrid,
                              .blueRack = c_.BlueGrid,
                              .redTurn = c_.Turn1,
                              .blueTurn = c_.Turn2,
                              .lookUp = c_.CheckWd,
                              .redScore = c_.RedScoLbl,
                              .blueScore = c_.BluScoLbl,
                              .message = c_.Label11,
                              .cry = c_.ZukLbl});
    BuildMenu();
    display_ = std::make_unique<QtDisplay>(*this, c_);
    game_ = std::make_unique<Game>(Game{state, *display_, chance, std::move(dir)});
    Wire();
    // The window takes its fixed size now: a size that changed between creating the native
    // window and showing it would place the client area at 504, 100 instead of the frame.
    layout()->activate();
    move(504, 100);
    if (dealNow) Initialize();
}

Form1::~Form1() = default;

void Form1::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(435, 576);
    client->setAutoFillBackground(true);
    // The scores and the message line are black on the designed grey-blue, as are the rack
    // letters below: a dark desktop's light text would hardly read on it. The board and the
    // look-up box keep the desktop's own window and text colours.
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, kGreyBlueColour);
    pal.setColor(QPalette::WindowText, Qt::black);
    client->setPalette(pal);
    client->setFont(LayoutFont("MS Sans Serif", 11));
    setCentralWidget(client);
    // The client area is fixed; the window is as tall as it plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Created in this order: shapes and labels lie beneath the grids and the edit box.
    c_.Turn1 = TurnMarker(client, {136, 425, 31, 38}, kDarkRedColour);
    c_.Turn2 = TurnMarker(client, {264, 425, 33, 38}, kBlueColour);
    const QFont scoreFont = LayoutFont("MS Sans Serif", 16, true);
    c_.BluScoLbl = AutoSizeLabel(client, "0", {225, 432}, scoreFont);
    c_.RedScoLbl = AutoSizeLabel(client, "0", {185, 432}, scoreFont);
    c_.Label11 =
        new MessageLine(MessageText({MessageId::YourTurn, {}}), {122, 552, 270, 20}, 16, client);
    c_.Label11->hide();
    c_.ZukLbl = AutoSizeLabel(client, MessageText(kBlueCry), {133, 464},
                              LayoutFont("Comic Sans MS", 58, true));
    SetTextColour(c_.ZukLbl, kBlueColour);
    c_.ZukLbl->hide();

    c_.SG = new GameGrid(10, 10, 40, 1, CellText::TopLeft, client);
    c_.SG->setGeometry(10, 8, 413, 413);
    c_.SG->setFont(LayoutFont("Lucida Console", 40, true));
    // A sunken 3-D border two pixels wide, drawn the same in every style: the cells start
    // inside it at (2, 2).
    c_.SG->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    c_.SG->setFocusPolicy(Qt::NoFocus); // skipped by the Tab key

    // A line edit lays its text out as it is built: given its own font before it joins the
    // window, it never loads the window's default face, which no control on show draws with.
    c_.CheckWd = new QLineEdit;
    c_.CheckWd->setFont(LayoutFont("Lucida Console", 16, true));
    c_.CheckWd->setParent(client);
    c_.CheckWd->setGeometry(144, 528, 105, 24);
    c_.CheckWd->hide();

    c_.RedGrid = new GameGrid(5, 5, 23, 1, CellText::CentredRaised, client);
    c_.BlueGrid = new GameGrid(5, 5, 23, 0, CellText::TopLeft, client);
    for (auto [grid, left] : {std::pair{c_.RedGrid, 8}, std::pair{c_.BlueGrid, 304}}) {
        grid->setGeometry(left, 424, 122, 122);
        grid->setFont(LayoutFont("Lucida Console", 26));
        grid->setFrameStyle(QFrame::Box | QFrame::Plain);
        grid->setLineWidth(1);
        QPalette gp = grid->palette();
        gp.setColor(QPalette::Base, kGreyBlueColour);
        gp.setColor(QPalette::Text, Qt::black);
        grid->setPalette(gp);
        grid->setFocusPolicy(Qt::StrongFocus);
    }
    c_.RedGrid->ReportSelections();
    setTabOrder(c_.CheckWd, c_.RedGrid);
    setTabOrder(c_.RedGrid, c_.BlueGrid);

    c_.SG->setObjectName("SG");
    c_.Turn1->setObjectName("Turn1");
    c_.Turn2->setObjectName("Turn2");
    c_.BluScoLbl->setObjectName("BluScoLbl");
    c_.RedScoLbl->setObjectName("RedScoLbl");
    c_.Label11->setObjectName("Label11");
    c_.ZukLbl->setObjectName("ZukLbl");
    c_.CheckWd->setObjectName("CheckWd");
    c_.RedGrid->setObjectName("RedGrid");
    c_.BlueGrid->setObjectName("BlueGrid");
}

void Form1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    // Each menu's access keys differ from the others' on its level, in every language.
    c_.File1 = bar->addMenu(QCoreApplication::translate("MainWindow", "&File"));
    c_.PlayAg = c_.File1->addAction(QCoreApplication::translate("MainWindow", "&Play Again"));
    c_.PlayAg->setShortcut(QKeySequence::New);
    c_.Options1 = bar->addMenu(QCoreApplication::translate("MainWindow", "&Options"));
    c_.DiffLev = c_.Options1->addMenu(QCoreApplication::translate("MainWindow", "&Difficulty"));
    c_.Lev5 = c_.DiffLev->addAction(QCoreApplication::translate("MainWindow", "&Hard"));
    c_.Lev3 = c_.DiffLev->addAction(QCoreApplication::translate("MainWindow", "&Medium"));
    c_.Lev1 = c_.DiffLev->addAction(QCoreApplication::translate("MainWindow", "&Easy"));
    c_.Lookup = c_.Options1->addAction(QCoreApplication::translate("MainWindow", "&Look up word"));
    c_.Nomagic =
        c_.Options1->addAction(QCoreApplication::translate("MainWindow", "&No bonus squares"));
    c_.Help1 = bar->addMenu(QCoreApplication::translate("MainWindow", "&Help"));
    c_.Instructions1 =
        c_.Help1->addAction(QCoreApplication::translate("MainWindow", "&Instructions"));
    c_.Instructions1->setShortcut(QKeySequence::HelpContents);
    c_.About1 = c_.Help1->addAction(QCoreApplication::translate("MainWindow", "&About"));
    c_.Stats = c_.Help1->addAction(QCoreApplication::translate("MainWindow", "&Statistics"));
    // Quitting has no menu item; its key ends the game as the close button does.
    auto* quit = new QAction(this);
    quit->setObjectName("Quit");
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    quit->setShortcuts(quitKeys);
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    for (QAction* item : {c_.Instructions1, c_.About1, c_.Stats})
        item->setEnabled(false);
    menuStyle_ = new MenuStyle;
    menuStyle_->setParent(this);
    for (QMenu* menu : {c_.File1, c_.Options1, c_.DiffLev, c_.Help1})
        menu->setStyle(menuStyle_);
    // F10 opens the menu bar, as in the desktop's other programs, and as Alt does.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] { PressAltAlone(*this); });

    c_.File1->setObjectName("File1");
    c_.Options1->setObjectName("Options1");
    c_.DiffLev->setObjectName("DiffLev");
    c_.Help1->setObjectName("Help1");
    c_.PlayAg->setObjectName("PlayAg");
    c_.Lev5->setObjectName("Lev5");
    c_.Lev3->setObjectName("Lev3");
    c_.Lev1->setObjectName("Lev1");
    c_.Lookup->setObjectName("Lookup");
    c_.Nomagic->setObjectName("Nomagic");
    c_.Instructions1->setObjectName("Instructions1");
    c_.About1->setObjectName("About1");
    c_.Stats->setObjectName("Stats");
}

void Form1::Wire() {
    connect(c_.PlayAg, &QAction::triggered, this, &Form1::PlayAgClick);
    connect(c_.Lev5, &QAction::triggered, this, &Form1::Lev5Click);
    connect(c_.Lev3, &QAction::triggered, this, &Form1::Lev3Click);
    connect(c_.Lev1, &QAction::triggered, this, &Form1::Lev1Click);
    connect(c_.Lookup, &QAction::triggered, this, &Form1::LookupClick);
    connect(c_.Nomagic, &QAction::triggered, this, &Form1::NomagicClick);
    connect(c_.Instructions1, &QAction::triggered, this, &Form1::Instructions1Click);
    connect(c_.About1, &QAction::triggered, this, &Form1::About1Click);
    connect(c_.Stats, &QAction::triggered, this, &Form1::StatsClick);
    // Any click ends there: a drag on the board or a release off it leaves the highlight on the
    // TargetSquare, and a drag on Blue's rack or a click beside its cells is refused as well.
    connect(c_.SG, &GameGrid::clicked, this, &Form1::Stayput);
    connect(c_.BlueGrid, &GameGrid::clicked, this, &Form1::BlueGridClick);
    connect(c_.RedGrid, &GameGrid::cellAboutToBeSelected, this, &Form1::RedSelect);
    connect(c_.RedGrid, &GameGrid::mouseMoved, this, &Form1::DoNothing);
    connect(c_.RedGrid, &GameGrid::keyDown, this, &Form1::KeyDown);
    c_.CheckWd->installEventFilter(this);
}

void Form1::Handle(const std::function<void()>& handler) {
    try {
        RunHandler(*game_, handler);
    } catch (const std::exception& e) {
        ShowErrorBox(this, QString::fromLocal8Bit(e.what()));
    }
    display_->FlushSpeech();
}

void Form1::SetSecondaryWindows(WindowMaker help, WindowMaker about, WindowMaker stats) {
    help_ = std::move(help);
    about_ = std::move(about);
    stats_ = std::move(stats);
}

void Form1::Initialize() {
    Handle([this] { zuk::Initialize(*game_); });
}

void Form1::PlayAgClick() {
    try {
        zuk::PlayAgClick(*game_);
    } catch (const std::exception& e) {
        ShowErrorBox(this, QString::fromLocal8Bit(e.what()));
    }
    display_->FlushSpeech();
}

void Form1::Stayput() {
    Handle([this] { zuk::Stayput(*game_); });
}

void Form1::Lev5Click() {
    Handle([this] { LevelClick(*game_, kHard); });
}

void Form1::Lev3Click() {
    Handle([this] { LevelClick(*game_, kMedium); });
}

void Form1::Lev1Click() {
    Handle([this] { LevelClick(*game_, kEasy); });
}

void Form1::LookupClick() {
    Handle([this] { zuk::LookupClick(*game_); });
}

void Form1::ShowSecondary(const WindowMaker& make) {
    QWidget* window = make ? make() : nullptr;
    if (!window) {
        Handle([this] { ShowWaitMessage(*game_); });
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void Form1::Instructions1Click() {
    ShowSecondary(help_);
}
void Form1::About1Click() {
    ShowSecondary(about_);
}
void Form1::StatsClick() {
    ShowSecondary(stats_);
}

void Form1::NomagicClick() {
    Handle([this] {
        zuk::NomagicClick(*game_);
        // The board only loses its stars and the command greys out: a reader hears the new state.
        display_->Say(
            QCoreApplication::translate("MainWindow", "No bonus squares: the board has none now"));
    });
}

void Form1::BlueGridClick() {
    Handle([this] { zuk::BlueGridClick(*game_); });
}

void Form1::RedSelect(int col, int row) {
    const GameState& s = game_->state;
    // What decides the click, as it is before the handler runs (a move changes all of it).
    const bool byKeyboard = s.KeyboardUsed;
    const bool ruledOut = !s.Roaming && !s.RedMayPlay && HoldsLetter(s, col, row);
    const bool redScoring = s.RedScoring;
    Handle([&] {
        zuk::RedSelect(*game_, col, row);
        // Nothing on screen changes; a screen reader's player, whose reader clicked, hears why.
        if (byKeyboard)
            display_->Say(QCoreApplication::translate(
                "MainWindow", "Not played: a key chose this letter; click it with the mouse"));
        else if (ruledOut)
            display_->Say(
                redScoring
                    ? QCoreApplication::translate("MainWindow",
                                                  "Not played: your letter is still being scored")
                    : QCoreApplication::translate("MainWindow", "Not played: it is Blue's turn"));
    });
}

void Form1::DoNothing() {
    Handle([this] { zuk::DoNothing(*game_); });
}

void Form1::ClearRedSelect(bool selectionFollows) {
    Handle([this, selectionFollows] { zuk::ClearRedSelect(*game_, selectionFollows); });
}

void Form1::KeyDown(int key, bool selects) {
    // Alt alone and F10 work the menu bar, and a modifier alone starts a shortcut: a player who
    // used them keeps the next click, and nothing is refused.
    if (key == Qt::Key_Alt || key == Qt::Key_F10 || key == Qt::Key_Control ||
        key == Qt::Key_Shift || key == Qt::Key_Meta || key == Qt::Key_AltGr ||
        key == Qt::Key_Super_L || key == Qt::Key_Super_R)
        return;
    ClearRedSelect(selects);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window itself only while none of its controls has the focus.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus == this || focus == centralWidget()) KeyDown(event->key(), false);
    QMainWindow::keyPressEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c_.CheckWd && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The Enter key answers and is swallowed, so the box never beeps for it.
            Handle([this] { Lookupwd(*game_); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // A move in progress stops at its next event pass instead of playing on in a hidden window.
    if (game_->running > 0) game_->quitRequested = true;
    // A save waiting for another copy's lock goes on once the window is gone and, the program
    // ending, says what it could not save.
    if (game_->saving) {
        event->accept();
        QApplication::quit();
        return;
    }
    // Games whose save failed are saved once more; if that fails too, the player learns what is
    // lost before the window goes.
    try {
        SaveKeptResults(*game_);
    } catch (const RunTimeError& e) {
        game_->display.RunTimeErrorBox(e.what(), e.detail());
    } catch (const std::exception& e) {
        game_->display.RunTimeErrorBox(e.what(), {});
    }
    event->accept();
    QApplication::quit();
}

} // namespace zuk::ui
