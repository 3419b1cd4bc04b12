#pragma once

#include <string>
#include <string_view>

#include "game/message.h"

namespace zuk {

// The controls of the main window that the game core talks to, by their designed names.
enum class Control {
    SG,
    Turn1,
    Turn2,
    BluScoLbl,
    RedScoLbl,
    Label11,
    ZukLbl,
    CheckWd,
    RedGrid,
    BlueGrid
};

// Menu items whose enabled state the core changes or reads.
enum class MenuItem { DiffLev, Nomagic, Instructions1, About1, Stats };

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kDarkRed{173, 3, 0}; // colour value 941
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGreyBlue{147, 169, 174};

struct Size {
    int width = 0, height = 0;
};

// Every operation by which the game core changes the main window or reads it back. The window
// implements it over Qt widgets; tests implement a recording double.
class Display {
  public:
    virtual ~Display() = default;

    // Grids (SG, RedGrid, BlueGrid); cells are addressed by column, then row.
    virtual void SetCell(Control grid, int col, int row, std::string_view text) = 0;
    virtual void HighlightCell(Control grid, int col, int row) = 0;
    virtual void HighlightNone(Control grid) = 0;
    virtual void SetCurrentCell(Control grid, int col, int row) = 0;
    virtual Size GridSize(Control grid) const = 0;
    // The roaming square has settled on SG's cell where the next letter goes, Blue's letter when
    // blue is set. Nothing changes on screen; the window tells assistive technology.
    virtual void TargetSettled(int col, int row, bool blue) = 0;
    virtual void SetDefaultCellSize(Control grid, int width, int height) = 0;
    // A move has been scored: points were added to the score of Blue (blue) or Red. Nothing
    // changes on screen when they are 0; the window may tell assistive technology so.
    virtual void MoveScored(bool blue, int points) {
        static_cast<void>(blue);
        static_cast<void>(points);
    }

    // Labels, shapes and the look-up box.
    virtual void SetCaption(Control label, const Message& message) = 0;
    virtual Message Caption(Control label) const = 0;
    virtual void SetVisible(Control control, bool visible) = 0;
    virtual bool IsVisible(Control control) const = 0;
    virtual void SetFontColour(Control label, Rgb colour) = 0;
    virtual void SetFontSize(Control label, int points) = 0;
    virtual void SetLeft(Control label, int left) = 0;
    virtual void SetWidth(Control label, int width) = 0;

    virtual void SetEnabled(MenuItem item, bool enabled) = 0;
    virtual bool IsEnabled(MenuItem item) const = 0;

    virtual std::string EditText() const = 0; // CheckWd
    virtual void SetEditText(std::string_view text) = 0;
    virtual void FocusEdit() = 0;

    virtual void ShowWindow() = 0;
    virtual void FocusWindow() = 0;

    // The thread: handle every pending window event (handlers run nested), sleep, beep.
    virtual void ProcessEvents() = 0;
    virtual void Pause(int milliseconds) = 0;
    virtual void Beep() = 0;

    // Modal boxes; each returns when the player closes it.
    virtual void ErrorBox(const Message& message) = 0;
    virtual void InformationBox(const Message& message) = 0;
    // A run-time error that ended a handler, shown captioned with the application's title.
    // detail (a file name, say) is extra information below the exact message.
    virtual void RunTimeErrorBox(std::string_view message, std::string_view detail) = 0;
};

} // namespace zuk
