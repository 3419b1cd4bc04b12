#pragma once

#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <optional>

#include "game/chance.h"
#include "game/game_state.h"
#include "tests/support/data_files.h"
#include "tests/support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/qt_display.h"

namespace zuk::test {

// The main window over a game state and a temporary working folder of its own, built afresh for
// each test function: a window test derives from it beside QObject, calls NewGameFolder in init()
// and BuildWindow when it wants the window, and CloseWindow in cleanup().
class MainWindowFixture {
  public:
    enum class Data { GameFiles, Empty };     // what the working folder starts with
    enum class Pauses { Real, None };         // None: the game's pauses take no time
    enum class Boxes { Shown, Record, Fail }; // what a box does: the real box, or recorded here

  protected:
    std::unique_ptr<GameState> state; // big: keep off the stack
    ClockChance chance;
    std::unique_ptr<TempDir> dir;
    std::unique_ptr<ui::Form1> form;
    // The boxes the game showed (with Boxes::Record): their texts and what stands beneath.
    QStringList boxes;
    QStringList details;

    // A fresh game state and working folder; the chance seeded when a seed is given, so that
    // the deal is the same each run.
    void NewGameFolder(Data data, std::optional<unsigned> seed = std::nullopt) {
        form.reset();
        state = std::make_unique<GameState>();
        dir = std::make_unique<TempDir>();
        if (data == Data::GameFiles) CopyGameData(dir->path());
        if (seed) chance.Seed(*seed);
        boxes.clear();
        details.clear();
    }

    // The main window over them, not dealt yet.
    ui::Form1& BuildWindow(Pauses pauses, Boxes shown) {
        form = std::make_unique<ui::Form1>(*state, chance, dir->path(), false);
        if (pauses == Pauses::None) form->display().sleeper = [](int) {};
        if (shown == Boxes::Record)
            form->display().boxes = [this](ui::QtDisplay::Box, const QString& text,
                                           const QString& detail) {
                boxes << text;
                details << detail;
            };
        else if (shown == Boxes::Fail)
            form->display().boxes = [](ui::QtDisplay::Box, const QString& text, const QString&) {
                QFAIL(qPrintable("unexpected box: " + text));
            };
        return *form;
    }

    void CloseWindow() { form.reset(); }

    const ui::MainControls& c() const { return form->controls(); }
};

} // namespace zuk::test
