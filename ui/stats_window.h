#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "game/game_state.h"

class QLabel;

namespace zuk::ui {

// The statistics window: the results file as a table of the six categories and all games. It
// reads the file itself at creation and at every activation and keeps its own copy of the
// numbers.
class StatsForm : public QWidget {
    Q_OBJECT
  public:
    // Receives a run-time error of LoadFile: the player's message and its detail (a file name).
    using ErrorReporter = std::function<void(const QString& message, const QString& detail)>;

    using Numbers = std::array<std::int32_t, kStatsCount>;
    // What the window's creation reads: the numbers as the reading left them (it may stop part
    // way), and whether it read the file whole, which is when they are shown.
    struct Reading {
        Numbers numbers{};
        bool whole = false;
    };

    explicit StatsForm(std::filesystem::path dir, QWidget* parent = nullptr);
    // Reports errors to reportError instead of the error box (tests open no modal box); it
    // already receives the error of the first load.
    StatsForm(std::filesystem::path dir, QWidget* parent, ErrorReporter reportError);
    // A window built after its creation's reading was done (ReadAtCreation): it shows what that
    // reading found and reads nothing now.
    StatsForm(std::filesystem::path dir, const Reading& readAtCreation, ErrorReporter reportError);

    // What creating the window reads, without the window; an error goes to reportError.
    static Reading ReadAtCreation(const std::filesystem::path& dir,
                                  const ErrorReporter& reportError);

    // Handler of creation and activation: reads the file and rewrites the value labels.
    void LoadFile();

    // The finished games that wait for a failed save, in file order: the table counts them in,
    // as the next save will write it.
    using KeptGames = std::function<Numbers()>;
    void CountInKeptGames(KeptGames kept);

  protected:
    bool event(QEvent* event) override;

  private:
    struct ValueLabel {
        QLabel* label = nullptr;
        int right = 0; // scaled; the text grows to the left of it
        int top = 0;
    };

    // Everything the window is but its first reading.
    void Build();
    void ShowNumbers();
    // Reads the file into numbers as the reading rule says; false after reporting an error.
    static bool ReadNumbers(const std::filesystem::path& dir, Numbers& numbers,
                            const ErrorReporter& reportError);
    void CreateLabels(double dpi);
    void ShowValue(int labelNumber, const QString& text);
    // Each row's caption is named, for a screen reader, by the whole row as it is shown.
    void NameRows();
    void Report(const QString& message, const QString& detail);

    std::filesystem::path dir_;
    ErrorReporter reportError_;
    KeptGames kept_;
    Numbers numbers_{};                    // positions 1 to 18 of the file
    std::array<ValueLabel, 43> values_{};  // by label number, 15 to 42
    std::array<QLabel*, 7> rowCaptions_{}; // the six categories, then All games
    int minValueWidth_ = 0;
    int minValueHeight_ = 0;
    bool readWhole_ = false; // the last reading, which the labels show
    bool errorBoxOpen_ = false;
    bool backFromErrorBox_ = false;
};

} // namespace zuk::ui
