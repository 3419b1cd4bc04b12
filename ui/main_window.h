#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "game/game.h"
#include "ui/message_line.h"

class QLabel;
class QLineEdit;
class QFrame;
class QMenu;
class QAction;
class QStyle;

namespace zuk::ui {

class GameGrid;
class QtDisplay;

// The controls of the main window, by their designed names.
struct MainControls {
    GameGrid* SG = nullptr;
    QFrame* Turn1 = nullptr;
    QFrame* Turn2 = nullptr;
    QLabel* BluScoLbl = nullptr;
    QLabel* RedScoLbl = nullptr;
    MessageLine* Label11 = nullptr;
    QLabel* ZukLbl = nullptr;
    QMenu* File1 = nullptr;
    QMenu* Options1 = nullptr;
    QMenu* DiffLev = nullptr;
    QAction* Lev5 = nullptr;
    QAction* Lev3 = nullptr;
    QAction* Lev1 = nullptr;
    QAction* PlayAg = nullptr;
    QAction* Lookup = nullptr;
    QLineEdit* CheckWd = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Instructions1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Nomagic = nullptr;
    QAction* Stats = nullptr;
    GameGrid* RedGrid = nullptr;
    GameGrid* BlueGrid = nullptr;
};

// The main window: the board, both racks, scores, markers, the cry, the message line, the
// look-up box and the menu. Its handlers forward to the game core.
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    // Creating the window deals the first game unless dealNow is false (tests deal themselves).
    Form1(GameState& state, Chance& chance, std::filesystem::path dir, bool dealNow = true,
          QWidget* parent = nullptr);
    ~Form1() override;

    const MainControls& controls() const { return c_; }
    QtDisplay& display() { return *display_; }
    Game& game() { return *game_; }
    // The secondary windows, once their time has come at start; until then their commands ask
    // the player to wait. Each maker returns its window, built when first asked for.
    using WindowMaker = std::function<QWidget*()>;
    void SetSecondaryWindows(WindowMaker help, WindowMaker about, WindowMaker stats);
    bool QuitRequested() const { return game_->quitRequested; }

    // Handlers, named after their control and event.
    void Initialize();
    void PlayAgClick();
    void Stayput();
    void Lev5Click();
    void Lev3Click();
    void Lev1Click();
    void LookupClick();
    void Instructions1Click();
    void About1Click();
    void StatsClick();
    void NomagicClick();
    void BlueGridClick();
    void RedSelect(int col, int row);
    void DoNothing();
    // A key refused; selectionFollows when it moves the rack's selection.
    void ClearRedSelect(bool selectionFollows);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    // A key pressed in the window or the rack: refused unless it only opens the menu bar.
    // selects: the key moves the rack's selection.
    void KeyDown(int key, bool selects);
    void Wire();
    void ShowSecondary(const WindowMaker& window);
    // Runs a core handler as an event boundary: no exception crosses the Qt frame.
    void Handle(const std::function<void()>& handler);

    MainControls c_;
    // The menus' style: their disabled items are reached by the arrow keys, so that a screen
    // reader says they are there but unavailable.
    QStyle* menuStyle_ = nullptr;
    std::unique_ptr<QtDisplay> display_;
    std::unique_ptr<Game> game_;
    WindowMaker help_;
    WindowMaker about_;
    WindowMaker stats_;
};

} // namespace zuk::ui
