#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/display.h"

namespace zuk {
// A message in a test's failure report: its English text.
inline void PrintTo(const Message& message, std::ostream* out) {
    *out << '"' << EnglishText(message) << '"';
}
} // namespace zuk

namespace zuk::test {

const char* NameOf(Control c);
const char* NameOf(MenuItem m);

// A display that records every operation in order as one line of text, messages in English
// ("SetCaption Label11         Blue turn"), keeps the state the core reads back, never sleeps and
// never opens a box, and runs scripted actions at chosen event passes.
class RecordingDisplay : public Display {
  public:
    RecordingDisplay();

    std::vector<std::string> log;
    int eventPasses = 0;
    std::vector<int> pauses;

    // Run at every event pass, with the pass's number (counted from 1).
    std::function<void(int pass)> onEventPass;
    // Run at a given pass only (after onEventPass); removed once run.
    std::map<int, std::function<void()>> atPass;

    // Read-back state.
    std::map<Control, bool> visible;
    std::map<Control, Message> messages;
    std::map<Control, std::string> captions; // the messages in English
    // Puts a message on a label as the window holds it, without recording an operation.
    void Show(Control label, const Message& message);
    std::map<Control, Rgb> fontColour;
    std::map<Control, int> fontSize, left, width;
    std::map<MenuItem, bool> enabled;
    std::string editText;
    std::string sg[10][10];
    std::string red[5][5], blue[5][5];
    int highlightCol = -1, highlightRow = -1; // SG
    Size sgSize{413, 413};
    std::vector<std::string> errorBoxes, infoBoxes, runTimeErrors;
    std::vector<std::string> runTimeErrorDetails; // beside runTimeErrors
    int beeps = 0;
    // Where the roaming square settled, kept apart from the log: nothing is shown for it.
    struct Settled {
        int col, row;
        bool blue;
        std::size_t logLines; // the log's length when it settled
        bool operator==(const Settled&) const = default;
    };
    std::vector<Settled> settled;

    // Lines of the log that start with prefix.
    std::vector<std::string> Lines(const std::string& prefix) const;
    // Index of the first log line equal to line at or after from; -1 if none.
    int Find(const std::string& line, int from = 0) const;
    void ClearLog() { log.clear(); }

    void SetCell(Control grid, int col, int row, std::string_view text) override;
    void HighlightCell(Control grid, int col, int row) override;
    void HighlightNone(Control grid) override;
    void SetCurrentCell(Control grid, int col, int row) override;
    void TargetSettled(int col, int row, bool blue) override;
    Size GridSize(Control grid) const override;
    void SetDefaultCellSize(Control grid, int width, int height) override;
    void SetCaption(Control label, const Message& message) override;
    Message Caption(Control label) const override;
    void SetVisible(Control control, bool visible) override;
    bool IsVisible(Control control) const override;
    void SetFontColour(Control label, Rgb colour) override;
    void SetFontSize(Control label, int points) override;
    void SetLeft(Control label, int left) override;
    void SetWidth(Control label, int width) override;
    void SetEnabled(MenuItem item, bool enabled) override;
    bool IsEnabled(MenuItem item) const override;
    std::string EditText() const override;
    void SetEditText(std::string_view text) override;
    void FocusEdit() override;
    void ShowWindow() override;
    void FocusWindow() override;
    void ProcessEvents() override;
    void Pause(int milliseconds) override;
    void Beep() override;
    void ErrorBox(const Message& message) override;
    void InformationBox(const Message& message) override;
    void RunTimeErrorBox(std::string_view message, std::string_view detail) override;

  private:
    void Record(std::string line) { log.push_back(std::move(line)); }
};

} // namespace zuk::test
