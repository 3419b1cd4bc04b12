#include "ui/help_window.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringDecoder>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "game/help_text.h"
#include "store/run_time_error.h"
#include "ui/designed_window.h"
#include "ui/error_box.h"
#include "ui/layout_font.h"

namespace zuk::ui {

namespace {

bool IsUtf8(const std::string& line) {
    // Stateless: a sequence cut off at the end of the line is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder(QByteArrayView(line.data(), qsizetype(line.size())));
    return !decoder.hasError();
}

// The help file is 8-bit text. A file that is valid UTF-8 throughout (plain ASCII included) is
// read as UTF-8, as a player's editor writes it today; any other file is read as Latin-1, so an
// old 8-bit file shows its accented letters instead of replacement marks. One decision per file
// keeps its lines consistent.
// Wrapping a run of characters with no chance to break (a 5 MB line of one letter, say) costs
// the text box time that grows with the square of the run: the window would hang. An invisible
// zero-width space after every so many characters of such a run keeps the cost in proportion.
constexpr qsizetype kLongestUnbrokenRun = 1000;

QString WithBreakChances(const QString& line) {
    if (line.size() <= kLongestUnbrokenRun) return line;
    QString out;
    out.reserve(line.size() + line.size() / kLongestUnbrokenRun);
    qsizetype run = 0;
    for (const QChar c : line) {
        out += c;
        if (c.isSpace() || c == QChar(0x200B))
            run = 0;
        else if (++run >= kLongestUnbrokenRun && !c.isHighSurrogate()) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}

QString DecodeLines(const std::vector<std::string>& lines) {
    bool utf8 = true;
    for (const std::string& line : lines)
        if (!IsUtf8(line)) {
            utf8 = false;
            break;
        }
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& bytes = lines[i];
        const auto size = qsizetype(bytes.size());
        QString line =
            utf8 ? QString::fromUtf8(bytes.data(), size) : QString::fromLatin1(bytes.data(), size);
        // A paragraph or line separator inside a line would split it on screen.
        line.replace(QChar::ParagraphSeparator, QChar(' '))
            .replace(QChar::LineSeparator, QChar(' '));
        if (i > 0) text += QChar('\n');
        text += WithBreakChances(line);
    }
    return text;
}

// The desktop's languages, most wanted first ("de-DE", "fr").
std::vector<std::string> PlayersLanguages() {
    std::vector<std::string> languages;
    for (const QString& tag : QLocale::system().uiLanguages())
        languages.push_back(tag.toStdString());
    return languages;
}

} // namespace

Form2::Form2(std::filesystem::path dir, QWidget* parent)
    : QWidget(parent, Qt::Window), Memo1(new QPlainTextEdit(this)), Label1(new QLabel(this)),
      Button1(new QPushButton(this)), dir_(std::move(dir)) {
    setObjectName("Form2");
    setWindowTitle("  Zuk Help");
    const double dpi = PlaceDesignedWindow(*this, 237, 104, 696, 480);
    setFont(LayoutFont("MS Sans Serif", ScaledBy102(11, dpi)));

    const QPalette tips = QApplication::palette();
    PaintDesignedWindow(*this, tips.color(QPalette::ToolTipBase),
                        tips.color(QPalette::ToolTipText));

    Memo1->setObjectName("Memo1");
    PlaceDesigned(*Memo1, 16, 32, 657, 369, dpi);
    Memo1->setFont(LayoutFont("MS Sans Serif", ScaledBy102(17, dpi)));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    // Read-only, yet the keyboard still scrolls and selects, and Tab moves on to "Close".
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setTabChangesFocus(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPal = Memo1->palette();
    memoPal.setColor(QPalette::Base, tips.color(QPalette::ToolTipBase));
    memoPal.setColor(QPalette::Text, tips.color(QPalette::ToolTipText));
    Memo1->setPalette(memoPal);

    Label1->setObjectName("Label1");
    Label1->setText("Instructions");
    // The heading names the text box for a screen reader, as a form's label does.
    Label1->setBuddy(Memo1);
    Label1->setFont(LayoutFont("MS Sans Serif", ScaledBy102(18, dpi), true));
    PlaceDesigned(*Label1, 248, 0, 107, 24, dpi);
    // The designed width is the text's width in the designed face; a wider substitute must
    // not cut the caption off.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());

    Button1->setObjectName("Button1");
    Button1->setText("Close");
    Button1->setFont(LayoutFont("MS Sans Serif", ScaledBy102(13, dpi), true));
    PlaceDesigned(*Button1, 552, 424, 89, 25, dpi);

    setTabOrder(Memo1, Button1);
    connect(Button1, &QPushButton::clicked, this, &Form2::Button1Click);
    // Return presses the focused button, as in a dialog (Space already does).
    Button1->setAutoDefault(true);
}

void Form2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system repeats a show when a minimised window comes back; only a real showing
    // reads the file again.
    if (!event->spontaneous()) ShowText();
}

void Form2::ShowText() {
    std::vector<std::string> lines;
    try {
        Memo1->clear();
        try {
            ReadHelpText(dir_, lines, HelpFileName(dir_, PlayersLanguages()));
        } catch (...) {
            ShowLines(lines); // the lines read before a failure are shown too
            throw;
        }
        ShowLines(lines);
        Button1->setFocus();
    } catch (const RunTimeError& e) {
        Report(QString::fromStdString(e.what()), QString::fromStdString(e.detail()));
    } catch (const std::exception& e) {
        // Out of memory for an enormous file, say: reported like any other failure.
        Report(QString::fromStdString(e.what()), {});
    }
}

void Form2::ShowLines(const std::vector<std::string>& lines) {
    if (!lines.empty()) Memo1->appendPlainText(DecodeLines(lines));
    Memo1->moveCursor(QTextCursor::Start);
}

void Form2::Report(const QString& message, const QString& detail) {
    if (reportError_)
        reportError_(message, detail);
    else
        ShowErrorBox(this, message, detail);
}

void Form2::Button1Click() {
    hide();
}

} // namespace zuk::ui
