#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <map>

#include "game/display.h"
#include "reader/announcer.h"
#include "ui/main_window.h"

class QAction;

namespace zuk::ui {

// The display surface over the main window's widgets.
class QtDisplay final : public Display {
  public:
    enum class Box { Error, Information, RunTimeError };
    using Sleeper = std::function<void(int milliseconds)>;
    using BoxShower = std::function<void(Box, const QString& text, const QString& detail)>;

    QtDisplay(QWidget& window, const MainControls& controls);
    ~QtDisplay() override {
        for (const QMetaObject::Connection& edge : edgeSpeech_)
            QObject::disconnect(edge);
    }

    // Tests replace the sleep and the modal boxes.
    Sleeper sleeper;
    BoxShower boxes;

    // Speaks what the handler that just ran showed (see Announcer); the window calls it when a
    // handler ends, and the display before every event pass, pause and box.
    void FlushSpeech() {
        announcer_.Release();
        announcer_.Flush();
    }
    // Tells a screen reader what the screen shows only by a change it may not notice (a menu
    // command taking effect); spoken with the next flush.
    void Say(const QString& text) { announcer_.Queue(text); }

    void SetCell(Control grid, int col, int row, std::string_view text) override;
    void HighlightCell(Control grid, int col, int row) override;
    void HighlightNone(Control grid) override;
    void SetCurrentCell(Control grid, int col, int row) override;
    Size GridSize(Control grid) const override;
    void TargetSettled(int col, int row, bool blue) override;
    void SetDefaultCellSize(Control grid, int width, int height) override;
    void MoveScored(bool blue, int points) override;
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
    // What a reader that arrives now should hear first: the message line and the target square.
    QStringList ShownNow() const;
    GameGrid& Grid(Control grid) const;
    QLabel& Label(Control label) const;
    QWidget& Widget(Control control) const;
    QAction& Action(MenuItem item) const;

    QWidget& window_;
    const MainControls& c_;
    reader::Announcer announcer_;
    // The message each label shows, as the window was built and as the core set it since.
    std::map<Control, Message> shown_{{Control::Label11, {MessageId::YourTurn, {}}},
                                      {Control::ZukLbl, kBlueCry},
                                      {Control::RedScoLbl, {MessageId::Number, "0"}},
                                      {Control::BluScoLbl, {MessageId::Number, "0"}}};
    bool blueTarget_ = false;                   // whether the noted square of the board is Blue's
    QList<QMetaObject::Connection> edgeSpeech_; // the racks', undone with the display
};

// The game's one-byte texts shown as they are: each byte is one character.
QString FromGameText(std::string_view text);
std::string ToGameText(const QString& text);

} // namespace zuk::ui
