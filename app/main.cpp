#include <QApplication>
#include <filesystem>
#include <memory>

#include "game/chance.h"
#include "game/game_state.h"
#include "ui/about_window.h"
#include "ui/app_icon.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/stats_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zuk !!");
    QApplication::setDesktopFileName("zuk"); // desktops match the window to zuk.desktop by it
    QApplication::setWindowIcon(zuk::ui::AppIcon()); // every window carries the pencil
    zuk::ui::InstallFontSubstitutes();

    // The game reads and writes its files in the folder it is started in.
    const std::filesystem::path dir = std::filesystem::current_path();
    auto state = std::make_unique<zuk::GameState>();
    zuk::ClockChance chance;

    // Creating the main window deals the first game; the other windows follow, hidden.
    zuk::ui::Form1 form1(*state, chance, dir);
    if (form1.QuitRequested()) return 0;
    zuk::ui::Form2 form2(dir);
    zuk::ui::Form3 form3;
    zuk::ui::StatsForm statsForm(dir);
    form1.SetSecondaryWindows(&form2, &form3, &statsForm);
    return QApplication::exec();
}
