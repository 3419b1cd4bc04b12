#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

#include "ui/stats_window.h"

namespace zuk::ui {

class Form2;
class Form3;

// The help, about and statistics windows. Each is built the first time it is shown: until then
// nothing of it is on the screen, and the program starts lighter. What building them does that a
// player notices happens at once: the statistics window's first reading of the results file,
// with its error box.
class SecondaryWindows {
  public:
    // reportError shows the error of that first reading (the error box, in the game); kept gives
    // the finished games that wait for a failed save, which the statistics window counts in.
    SecondaryWindows(std::filesystem::path dir, const StatsForm::ErrorReporter& reportError,
                     StatsForm::KeptGames kept = nullptr);
    ~SecondaryWindows();
    SecondaryWindows(const SecondaryWindows&) = delete;
    SecondaryWindows& operator=(const SecondaryWindows&) = delete;

    QWidget* Help();
    QWidget* About();
    QWidget* Stats();

  private:
    std::filesystem::path dir_;
    StatsForm::Reading statsAtCreation_;
    StatsForm::KeptGames kept_;
    std::unique_ptr<Form2> help_;
    std::unique_ptr<Form3> about_;
    std::unique_ptr<StatsForm> stats_;
};

} // namespace zuk::ui
