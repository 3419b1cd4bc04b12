#include "tests/support/recording_display.h"

namespace zuk::test {

const char* NameOf(Control c) {
    switch (c) {
    case Control::SG:
        return "SG";
    case Control::Turn1:
        return "Turn1";
    case Control::Turn2:
        return "Turn2";
    case Control::BluScoLbl:
        return "BluScoLbl";
    case Control::RedScoLbl:
        return "RedScoLbl";
    case Control::Label11:
        return "Label11";
    case Control::ZukLbl:
        return "ZukLbl";
    case Control::CheckWd:
        return "CheckWd";
    case Control::RedGrid:
        return "RedGrid";
    case Control::BlueGrid:
        return "BlueGrid";
    }
    return "?";
}

const char* NameOf(MenuItem m) {
    switch (m) {
    case MenuItem::DiffLev:
        return "DiffLev";
    case MenuItem::Nomagic:
        return "Nomagic";
    case MenuItem::Instructions1:
        return "Instructions1";
    case MenuItem::About1:
        return "About1";
    case MenuItem::Stats:
        return "Stats";
    }
    return "?";
}

RecordingDisplay::RecordingDisplay() {
    // The window as created: markers and scores shown, message line, cry and look-up hidden.
    for (Control c : {Control::SG, Control::Turn1, Control::Turn2, Control::BluScoLbl,
                      Control::RedScoLbl, Control::RedGrid, Control::BlueGrid})
        visible[c] = true;
    visible[Control::Label11] = false;
    visible[Control::ZukLbl] = false;
    visible[Control::CheckWd] = false;
    Show(Control::Label11, {MessageId::YourTurn, {}});
    Show(Control::ZukLbl, kBlueCry);
    Show(Control::RedScoLbl, {MessageId::Number, "0"});
    Show(Control::BluScoLbl, {MessageId::Number, "0"});
    fontColour[Control::ZukLbl] = kBlue;
    for (MenuItem m : {MenuItem::DiffLev, MenuItem::Nomagic})
        enabled[m] = true;
    for (MenuItem m : {MenuItem::Instructions1, MenuItem::About1, MenuItem::Stats})
        enabled[m] = false;
    left[Control::Label11] = 122;
    width[Control::Label11] = 270;
}

std::vector<std::string> RecordingDisplay::Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : log)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

int RecordingDisplay::Find(const std::string& line, int from) const {
    for (int i = from; i < static_cast<int>(log.size()); ++i)
        if (log[static_cast<std::size_t>(i)] == line) return i;
    return -1;
}

void RecordingDisplay::SetCell(Control grid, int col, int row, std::string_view text) {
    Record(std::string("SetCell ") + NameOf(grid) + " " + std::to_string(col) + " " +
           std::to_string(row) + " " + std::string(text));
    if (grid == Control::SG)
        sg[col][row] = text;
    else if (grid == Control::RedGrid)
        red[col][row] = text;
    else if (grid == Control::BlueGrid)
        blue[col][row] = text;
}

void RecordingDisplay::HighlightCell(Control grid, int col, int row) {
    Record(std::string("Highlight ") + NameOf(grid) + " " + std::to_string(col) + " " +
           std::to_string(row));
    if (grid == Control::SG) highlightCol = col, highlightRow = row;
}

void RecordingDisplay::HighlightNone(Control grid) {
    Record(std::string("HighlightNone ") + NameOf(grid));
    if (grid == Control::SG) highlightCol = highlightRow = -1;
}

void RecordingDisplay::TargetSettled(int col, int row, bool blue) {
    settled.push_back({col, row, blue, log.size()});
}

void RecordingDisplay::SetCurrentCell(Control grid, int col, int row) {
    Record(std::string("SetCurrentCell ") + NameOf(grid) + " " + std::to_string(col) + " " +
           std::to_string(row));
    if (grid == Control::SG) highlightCol = col, highlightRow = row;
}

Size RecordingDisplay::GridSize(Control) const {
    return sgSize;
}

void RecordingDisplay::SetDefaultCellSize(Control grid, int w, int h) {
    Record(std::string("SetDefaultCellSize ") + NameOf(grid) + " " + std::to_string(w) + " " +
           std::to_string(h));
}

void RecordingDisplay::Show(Control label, const Message& message) {
    messages[label] = message;
    captions[label] = EnglishText(message);
}

void RecordingDisplay::SetCaption(Control label, const Message& message) {
    Record(std::string("SetCaption ") + NameOf(label) + " " + EnglishText(message));
    Show(label, message);
}

Message RecordingDisplay::Caption(Control label) const {
    auto it = messages.find(label);
    return it == messages.end() ? Message() : it->second;
}

void RecordingDisplay::SetVisible(Control control, bool v) {
    Record(std::string(v ? "Show " : "Hide ") + NameOf(control));
    visible[control] = v;
}

bool RecordingDisplay::IsVisible(Control control) const {
    auto it = visible.find(control);
    return it != visible.end() && it->second;
}

void RecordingDisplay::SetFontColour(Control label, Rgb c) {
    Record(std::string("SetFontColour ") + NameOf(label) + " " + std::to_string(c.r) + "," +
           std::to_string(c.g) + "," + std::to_string(c.b));
    fontColour[label] = c;
}

void RecordingDisplay::SetFontSize(Control label, int points) {
    Record(std::string("SetFontSize ") + NameOf(label) + " " + std::to_string(points));
    fontSize[label] = points;
}

void RecordingDisplay::SetLeft(Control label, int l) {
    Record(std::string("SetLeft ") + NameOf(label) + " " + std::to_string(l));
    left[label] = l;
}

void RecordingDisplay::SetWidth(Control label, int w) {
    Record(std::string("SetWidth ") + NameOf(label) + " " + std::to_string(w));
    width[label] = w;
}

void RecordingDisplay::SetEnabled(MenuItem item, bool e) {
    Record(std::string(e ? "Enable " : "Disable ") + NameOf(item));
    enabled[item] = e;
}

bool RecordingDisplay::IsEnabled(MenuItem item) const {
    auto it = enabled.find(item);
    return it != enabled.end() && it->second;
}

std::string RecordingDisplay::EditText() const {
    return editText;
}

void RecordingDisplay::SetEditText(std::string_view text) {
    Record("SetEditText " + std::string(text));
    editText = text;
}

void RecordingDisplay::FocusEdit() {
    Record("FocusEdit");
}
void RecordingDisplay::ShowWindow() {
    Record("ShowWindow");
}
void RecordingDisplay::FocusWindow() {
    Record("FocusWindow");
}

void RecordingDisplay::ProcessEvents() {
    const int pass = ++eventPasses;
    Record("ProcessEvents");
    if (onEventPass) onEventPass(pass);
    auto it = atPass.find(pass);
    if (it != atPass.end()) {
        auto action = std::move(it->second);
        atPass.erase(it);
        action();
    }
}

void RecordingDisplay::Pause(int ms) {
    Record("Pause " + std::to_string(ms));
    pauses.push_back(ms);
}

void RecordingDisplay::Beep() {
    Record("Beep");
    ++beeps;
}

void RecordingDisplay::ErrorBox(const Message& message) {
    const std::string text = EnglishText(message);
    Record("ErrorBox " + text);
    errorBoxes.push_back(text);
}

void RecordingDisplay::InformationBox(const Message& message) {
    const std::string text = EnglishText(message);
    Record("InformationBox " + text);
    infoBoxes.push_back(text);
}

void RecordingDisplay::RunTimeErrorBox(std::string_view message, std::string_view detail) {
    Record("RunTimeErrorBox " + std::string(message));
    runTimeErrors.emplace_back(message);
    runTimeErrorDetails.emplace_back(detail);
}

} // namespace zuk::test
