#include <QLocale>
#include <QtGlobal>
#include <algorithm>
#include <filesystem>

#include "game/chance.h"
#include "game/game_state.h"
#include "ui/app_icon.h"
#include "ui/endings.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/game_application.h"
#include "ui/main_window.h"
#include "ui/secondary_windows.h"
#include "ui/translations.h"

int main(int argc, char* argv[]) {
    // Qt's GTK platform theme starts GTK, whose own accessibility bridge would add a second,
    // empty "zuk" beside the game on the accessibility bus; Qt's bridge speaks for the game.
    qputenv("NO_AT_BRIDGE", "1");
    zuk::ui::GameApplication app(argc, argv);
    QApplication::setApplicationName("Zuk !!");
    QApplication::setDesktopFileName("zuk"); // desktops match the window to zuk.desktop by it
    QApplication::setWindowIcon(zuk::ui::AppIcon()); // every window carries the pencil
    zuk::ui::InstallFontSubstitutes();
    // The desktop's languages, in the player's order (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    const zuk::ui::Translations translations(QLocale::system().uiLanguages());

    // The game reads and writes its files in the folder it is started in, by names relative to
    // it: a folder nested deeper than the longest path the system opens works all the same.
    const std::filesystem::path dir = ".";
    // Laid out before the program runs (it needs no code to start empty), so the word table's
    // pages are touched only as far as the lists fill them.
    static constinit zuk::GameState state;
    zuk::ClockChance chance;

    // Creating the main window deals the first game; the other windows follow, each built when
    // it is first shown.
    zuk::ui::Form1 form1(state, chance, dir);
    if (form1.QuitRequested()) return 0;
    // From here on, however the program ends, the results the game holds are saved.
    const zuk::ui::Endings endings(form1.game(), form1);
    zuk::ui::SecondaryWindows secondary(
        dir,
        [&form1](const QString& message, const QString& detail) {
            zuk::ui::ShowErrorBox(&form1, message, detail);
        },
        [] {
            zuk::ui::StatsForm::Numbers kept;
            std::copy(state.UnsavedStats.begin() + 1, state.UnsavedStats.end(), kept.begin());
            return kept;
        });
    form1.SetSecondaryWindows([&] { return secondary.Help(); }, [&] { return secondary.About(); },
                              [&] { return secondary.Stats(); });
    return QApplication::exec();
}
