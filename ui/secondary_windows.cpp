/*
 * Hands out three windows as plain pointers: the first call creates a window and gives it an
 * Escape shortcut, later calls return the same object. The windows stay owned here and die with
 * this object.
 */
#include "ui/secondary_windows.h"

#include <QShortcut>

#include "reader/accessibility.h"
#include "ui/about_window.h"
#include "ui/help_window.h"

namespace zuk::ui {

namespace {
// Escape closes a secondary window, as it does a dialog.
void CloseOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}
} // namespace

// dir_ is declared before statsAtCreation_ and so is set first; the reading takes dir_ because dir
// has been moved from by then.
SecondaryWindows::SecondaryWindows(std::filesystem::path dir,
                                   const StatsForm::ErrorReporter& reportError,
                                   StatsForm::KeptGames kept)
    : dir_(std::move(dir)), statsAtCreation_(StatsForm::ReadAtCreation(dir_, reportError)),
      kept_(std::move(kept)) {}

// Defined where Form2 and Form3 are complete, which unique_ptr needs to delete them.
SecondaryWindows::~SecondaryWindows() = default;

QWidget* SecondaryWindows::Help() {
    if (!help_) {
        help_ = std::make_unique<Form2>(dir_);
        CloseOnEscape(*help_);
    }
    return help_.get();
}

QWidget* SecondaryWindows::About() {
    if (!about_) {
        about_ = std::make_unique<Form3>();
        CloseOnEscape(*about_);
        reader::ReadWholeWhenOpened(*about_);
    }
    return about_.get();
}

QWidget* SecondaryWindows::Stats() {
    if (!stats_) {
        // With a null reporter, errors of later readings go to the error box.
        stats_ = std::make_unique<StatsForm>(dir_, statsAtCreation_, nullptr);
        if (kept_) stats_->CountInKeptGames(kept_);
        CloseOnEscape(*stats_);
        reader::ReadWholeWhenOpened(*stats_);
    }
    return stats_.get();
}

} // namespace zuk::ui
