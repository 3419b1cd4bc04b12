#pragma once

#include "game/chance.h"
#include "game/display.h"

namespace zuk::test {

// A window that takes every operation and shows nothing, for benchmarks and fuzz targets that
// exercise the game core alone. nomagicEnabled answers whether the bonus squares may still be
// removed.
class NullDisplay final : public Display {
  public:
    explicit NullDisplay(bool nomagicEnabled = true) : nomagicEnabled_(nomagicEnabled) {}
    void SetCell(Control, int, int, std::string_view) override {}
    void HighlightCell(Control, int, int) override {}
    void HighlightNone(Control) override {}
    void SetCurrentCell(Control, int, int) override {}
    Size GridSize(Control) const override { return {413, 413}; }
    void TargetSettled(int, int, bool) override {}
    void SetDefaultCellSize(Control, int, int) override {}
    void SetCaption(Control, const Message&) override {}
    Message Caption(Control) const override { return {}; }
    void SetVisible(Control, bool) override {}
    bool IsVisible(Control) const override { return false; }
    void SetFontColour(Control, Rgb) override {}
    void SetFontSize(Control, int) override {}
    void SetLeft(Control, int) override {}
    void SetWidth(Control, int) override {}
    void SetEnabled(MenuItem, bool) override {}
    bool IsEnabled(MenuItem) const override { return nomagicEnabled_; }
    std::string EditText() const override { return {}; }
    void SetEditText(std::string_view) override {}
    void FocusEdit() override {}
    void ShowWindow() override {}
    void FocusWindow() override {}
    void ProcessEvents() override {}
    void Pause(int) override {}
    void Beep() override {}
    void ErrorBox(const Message&) override {}
    void InformationBox(const Message&) override {}
    void RunTimeErrorBox(std::string_view, std::string_view) override {}

  private:
    bool nomagicEnabled_;
};

// Chance that must never be drawn: a draw is a fault of the code under test.
class NoChance final : public Chance {
  public:
    int Below(int) override { __builtin_trap(); }
    void SeedFromClock() override {}
};

} // namespace zuk::test
