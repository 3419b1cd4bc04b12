#include "ui/qt_display.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <stdexcept>

#include "reader/bus_pause.h"
#include "reader/spoken_text.h"
#include "ui/endings.h"
#include "ui/error_box.h"
#include "ui/game_grid.h"
#include "ui/message_line.h"
#include "ui/message_text.h"

namespace zuk::ui {

QString FromGameText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToGameText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

namespace {
// Points to the pixel heights of the 96 pixels-per-inch layout.
int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}
} // namespace

QtDisplay::QtDisplay(QWidget& window, const MainControls& controls)
    : sleeper(reader::PauseAnsweringAccessibility),
      boxes([this](Box kind, const QString& text, const QString& detail) {
          ShowBox(&window_,
                  kind == Box::Information ? QMessageBox::Information : QMessageBox::Critical, text,
                  detail);
      }),
      window_(window), c_(controls),
      announcer_(*controls.SG->parentWidget(), [this] { return ShownNow(); }) {
    // A key at a rack's edge moves nothing and the reader says nothing: say where it stays.
    for (GameGrid* rack : {c_.RedGrid, c_.BlueGrid})
        edgeSpeech_ << QObject::connect(rack, &GameGrid::reviewedInPlace, rack,
                                        [this, rack](int col, int row) {
                                            Say(reader::CellSpeech(*rack, col, row));
                                            FlushSpeech();
                                        });
}

QStringList QtDisplay::ShownNow() const {
    QStringList shown{c_.Label11->text()};
    const QPoint target = c_.SG->NotedCell();
    if (target.x() >= 0) {
        shown << (blueTarget_ ? reader::BluePlaysSpeech(*c_.SG, target.x(), target.y())
                              : reader::NextLetterSpeech(*c_.SG, target.x(), target.y()));
    }
    return shown;
}

GameGrid& QtDisplay::Grid(Control grid) const {
    switch (grid) {
    case Control::SG:
        return *c_.SG;
    case Control::RedGrid:
        return *c_.RedGrid;
    case Control::BlueGrid:
        return *c_.BlueGrid;
    default:
        throw std::logic_error("not a grid");
    }
}

QLabel& QtDisplay::Label(Control label) const {
    switch (label) {
    case Control::BluScoLbl:
        return *c_.BluScoLbl;
    case Control::RedScoLbl:
        return *c_.RedScoLbl;
    case Control::Label11:
        return *c_.Label11;
    case Control::ZukLbl:
        return *c_.ZukLbl;
    default:
        throw std::logic_error("not a label");
    }
}

QWidget& QtDisplay::Widget(Control control) const {
    switch (control) {
    case Control::SG:
    case Control::RedGrid:
    case Control::BlueGrid:
        return Grid(control);
    case Control::Turn1:
        return *c_.Turn1;
    case Control::Turn2:
        return *c_.Turn2;
    case Control::CheckWd:
        return *c_.CheckWd;
    default:
        return Label(control);
    }
}

void QtDisplay::SetCell(Control grid, int col, int row, std::string_view text) {
    GameGrid& g = Grid(grid);
    g.SetText(col, row, FromGameText(text));
    // A letter placed on the target square ends its note.
    if (!g.CellNote(col, row).isEmpty()) g.ClearCellNote();
}

void QtDisplay::HighlightCell(Control grid, int col, int row) {
    GameGrid& g = Grid(grid);
    g.HighlightCell(col, row);
    // The square roams on: the settled one is no longer where a letter goes.
    if (g.CellNote(col, row).isEmpty()) g.ClearCellNote();
}

void QtDisplay::HighlightNone(Control grid) {
    GameGrid& g = Grid(grid);
    g.HighlightNone();
    g.ClearCellNote();
}

void QtDisplay::TargetSettled(int col, int row, bool blue) {
    blueTarget_ = blue;
    c_.SG->SetCellNote(col, row,
                       blue ? QCoreApplication::translate("Board", "Blue's letter goes here")
                            : QCoreApplication::translate("Board", "your next letter goes here"));
    announcer_.Queue(blue ? reader::BluePlaysSpeech(*c_.SG, col, row)
                          : reader::NextLetterSpeech(*c_.SG, col, row));
}

void QtDisplay::MoveScored(bool blue, int points) {
    // A score that stays as it was is not news on screen, but a reader's player would hear no
    // answer to the move at all.
    if (points != 0) return;
    announcer_.Queue(blue ? QCoreApplication::translate("zuk::QtDisplay", "Blue scores nothing")
                          : QCoreApplication::translate("zuk::QtDisplay", "Red scores nothing"));
}

void QtDisplay::SetCurrentCell(Control grid, int col, int row) {
    Grid(grid).HighlightCell(col, row);
}

Size QtDisplay::GridSize(Control grid) const {
    const GameGrid& g = Grid(grid);
    return {g.width(), g.height()};
}

void QtDisplay::SetDefaultCellSize(Control grid, int width, int height) {
    Grid(grid).SetCellSize(width, height);
}

void QtDisplay::SetCaption(Control label, const Message& message) {
    shown_[label] = message;
    const QString caption = MessageText(message);
    if (label == Control::Label11) {
        c_.Label11->SetMessage(caption);
        // The words a move finds are shown one more at a time: the list is heard once, whole.
        if (message.id == MessageId::WordsFound && !caption.trimmed().isEmpty())
            announcer_.Hold(caption);
        else
            announcer_.Queue(caption); // every message, also one that repeats the last
        return;
    }
    QLabel& l = Label(label);
    // The scores are set again unchanged after every move; only a change is news.
    if (l.text() != caption) {
        if (label == Control::RedScoLbl)
            announcer_.Queue(reader::ScoreSpeech(reader::Player::Red, l.text(), caption));
        if (label == Control::BluScoLbl)
            announcer_.Queue(reader::ScoreSpeech(reader::Player::Blue, l.text(), caption));
        if (label == Control::ZukLbl && !l.isHidden()) announcer_.QueueAside(caption);
    }
    l.setText(caption);
    l.adjustSize(); // labels are sized to their text
}

Message QtDisplay::Caption(Control label) const {
    const auto it = shown_.find(label);
    return it == shown_.end() ? Message() : it->second;
}

void QtDisplay::SetVisible(Control control, bool visible) {
    QWidget& w = Widget(control);
    // The cry is heard as it rises.
    if (control == Control::ZukLbl && visible && w.isHidden())
        announcer_.QueueAside(c_.ZukLbl->text());
    w.setVisible(visible);
}

bool QtDisplay::IsVisible(Control control) const {
    return !Widget(control).isHidden();
}

void QtDisplay::SetFontColour(Control label, Rgb colour) {
    QLabel& l = Label(label);
    QPalette pal = l.palette();
    pal.setColor(QPalette::WindowText, QColor(colour.r, colour.g, colour.b));
    l.setPalette(pal);
}

void QtDisplay::SetFontSize(Control label, int points) {
    if (label == Control::Label11) {
        c_.Label11->SetPixelSize(PointsToPixels(points));
        return;
    }
    QLabel& l = Label(label);
    QFont f = l.font();
    f.setPixelSize(PointsToPixels(points));
    l.setFont(f);
    l.adjustSize();
}

void QtDisplay::SetLeft(Control label, int left) {
    if (label == Control::Label11) {
        c_.Label11->SetLeft(left);
        return;
    }
    QLabel& l = Label(label);
    l.move(left, l.y());
}

void QtDisplay::SetWidth(Control label, int width) {
    if (label == Control::Label11) {
        c_.Label11->SetWidth(width);
        return;
    }
    QLabel& l = Label(label);
    l.resize(width, l.height());
}

QAction& QtDisplay::Action(MenuItem item) const {
    switch (item) {
    case MenuItem::Nomagic:
        return *c_.Nomagic;
    case MenuItem::Instructions1:
        return *c_.Instructions1;
    case MenuItem::About1:
        return *c_.About1;
    case MenuItem::Stats:
        return *c_.Stats;
    case MenuItem::DiffLev:
        break; // a submenu: its menu is what is enabled
    }
    throw std::logic_error("not a menu command");
}

void QtDisplay::SetEnabled(MenuItem item, bool enabled) {
    if (item == MenuItem::DiffLev)
        c_.DiffLev->setEnabled(enabled);
    else
        Action(item).setEnabled(enabled);
}

bool QtDisplay::IsEnabled(MenuItem item) const {
    return item == MenuItem::DiffLev ? c_.DiffLev->isEnabled() : Action(item).isEnabled();
}

std::string QtDisplay::EditText() const {
    return ToGameText(c_.CheckWd->text());
}

void QtDisplay::SetEditText(std::string_view text) {
    c_.CheckWd->setText(FromGameText(text));
}

void QtDisplay::FocusEdit() {
    c_.CheckWd->setFocus(Qt::OtherFocusReason);
}

void QtDisplay::ShowWindow() {
    window_.show();
}

void QtDisplay::FocusWindow() {
    window_.activateWindow();
    // The keys go back to Red's rack, where a player who reads it with a screen reader goes on.
    c_.RedGrid->setFocus(Qt::OtherFocusReason);
}

void QtDisplay::ProcessEvents() {
    announcer_.Flush();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    NoticeToolkitEnd();
}

void QtDisplay::Pause(int milliseconds) {
    announcer_.Flush();
    sleeper(milliseconds);
}

void QtDisplay::Beep() {
    QApplication::beep();
}

void QtDisplay::ErrorBox(const Message& message) {
    announcer_.Flush();
    boxes(Box::Error, MessageText(message), {});
}

void QtDisplay::InformationBox(const Message& message) {
    announcer_.Flush();
    boxes(Box::Information, MessageText(message), {});
}

void QtDisplay::RunTimeErrorBox(std::string_view message, std::string_view detail) {
    announcer_.Flush();
    boxes(Box::RunTimeError, RunTimeErrorText(message),
          QString::fromStdString(std::string(detail)));
}

} // namespace zuk::ui
