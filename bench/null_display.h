/*
 * Implements the display interface with setters that drop their arguments and queries that answer
 * with constants. Nothing is stored, so a value set through one method can't be read back through
 * another, and calls may come in any order.
 */
#pragma once

#include "game/display.h"

namespace zuk::bench {

// A window that takes every operation and does nothing, so a benchmark measures the game core.
class NullDisplay final : public Display {
  public:
    void SetCell(Control, int, int, std::string_view) override {}
    void HighlightCell(Control, int, int) override {}
    void HighlightNone(Control) override {}
    void SetCurrentCell(Control, int, int) override {}
    // The answer is the same for each control and is not changed by SetDefaultCellSize.
    Size GridSize(Control) const override { return {413, 413}; }
    void SetDefaultCellSize(Control, int, int) override {}
    void SetCaption(Control, std::string_view) override {}
    std::string Caption(Control) const override { return {}; }
    void SetVisible(Control, bool) override {}
    // Stays false even after SetVisible(control, true).
    bool IsVisible(Control) const override { return false; }
    void SetFontColour(Control, Rgb) override {}
    void SetFontSize(Control, int) override {}
    void SetLeft(Control, int) override {}
    void SetWidth(Control, int) override {}
    void SetEnabled(MenuItem, bool) override {}
    // Stays true even after SetEnabled(item, false).
    bool IsEnabled(MenuItem) const override { return true; }
    std::string EditText() const override { return {}; }
    void SetEditText(std::string_view) override {}
    void FocusEdit() override {}
    void ShowWindow() override {}
    void FocusWindow() override {}
    void ProcessEvents() override {}
    // Returns at once whatever the argument, so pauses add nothing to a measured time.
    void Pause(int) override {}
    void Beep() override {}
    void ErrorBox(std::string_view) override {}
    void InformationBox(std::string_view) override {}
    void RunTimeErrorBox(std::string_view, std::string_view) override {}
};

} // namespace zuk::bench
