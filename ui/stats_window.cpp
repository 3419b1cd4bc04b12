#include "ui/stats_window.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <exception>

#include "game/percent_text.h"
#include "store/run_time_error.h"
#include "store/stats_store.h"
#include "ui/designed_window.h"
#include "ui/error_box.h"
#include "ui/layout_font.h"

namespace zuk::ui {

namespace {

struct Caption {
    int number;
    const char* text;
    int left, top, width, height;
    bool head; // bold and word-wrapped onto two lines
};

// In declaration order.
constexpr Caption kCaptions[] = {
    {1, QT_TRANSLATE_NOOP("StatsWindow", "High Score"), 120, 8, 34, 26, true},
    {2, QT_TRANSLATE_NOOP("StatsWindow", "Games Played"), 176, 8, 43, 26, true},
    {3, QT_TRANSLATE_NOOP("StatsWindow", "Games Won"), 242, 8, 43, 26, true},
    {4, QT_TRANSLATE_NOOP("StatsWindow", "Percent Won"), 296, 8, 49, 26, true},
    {5, QT_TRANSLATE_NOOP("StatsWindow", "Difficulty Level"), 5, 8, 51, 26, true},
    {6, QT_TRANSLATE_NOOP("StatsWindow", "Hard"), 8, 56, 23, 13, false},
    {8, QT_TRANSLATE_NOOP("StatsWindow", "No Bonus Squares"), 8, 40, 89, 13, false},
    {9, QT_TRANSLATE_NOOP("StatsWindow", "Medium"), 8, 72, 37, 13, false},
    {10, QT_TRANSLATE_NOOP("StatsWindow", "Easy"), 8, 88, 23, 13, false},
    {7, QT_TRANSLATE_NOOP("StatsWindow", "With Bonus Squares"), 8, 112, 97, 13, false},
    {11, QT_TRANSLATE_NOOP("StatsWindow", "Hard"), 8, 128, 23, 13, false},
    {12, QT_TRANSLATE_NOOP("StatsWindow", "Medium"), 8, 144, 37, 13, false},
    {13, QT_TRANSLATE_NOOP("StatsWindow", "Easy"), 8, 160, 23, 13, false},
    {14, QT_TRANSLATE_NOOP("StatsWindow", "All games"), 8, 184, 45, 13, false},
};

// Value labels: six category rows and the All games row, four columns each, numbered from 15 on.
constexpr int kFirstValue = 15;
constexpr int kRowTops[] = {56, 72, 88, 128, 144, 160, 184};
constexpr int kColumnLefts[] = {145, 209, 273, 329};
constexpr int kValueWidth = 8;
constexpr int kValueHeight = 17;
constexpr int kCategories = 6;
constexpr int kAllGamesRow = 6;

// The caption of each row of values, in the rows' order.
constexpr int kRowCaptions[] = {6, 9, 10, 11, 12, 13, 14};

constexpr int ValueLabelNumber(int row, int column) {
    return kFirstValue + row * 4 + column;
}

int WidestWord(const QString& text, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

StatsForm::StatsForm(std::filesystem::path dir, QWidget* parent)
    : StatsForm(std::move(dir), parent, nullptr) {}

StatsForm::StatsForm(std::filesystem::path dir, QWidget* parent, ErrorReporter reportError)
    : QWidget(parent, Qt::Window), dir_(std::move(dir)), reportError_(std::move(reportError)) {
    Build();
    LoadFile();
}

StatsForm::StatsForm(std::filesystem::path dir, const Reading& readAtCreation,
                     ErrorReporter reportError)
    : QWidget(nullptr, Qt::Window), dir_(std::move(dir)), reportError_(std::move(reportError)),
      numbers_(readAtCreation.numbers) {
    Build();
    readWhole_ = readAtCreation.whole;
    if (readWhole_) ShowNumbers();
}

void StatsForm::Build() {
    setObjectName("StatsForm");
    setWindowTitle(QCoreApplication::translate("StatsWindow", "Your Statistics"));
    const double dpi = PlaceDesignedWindow(*this, 192, 114, 380, 246);
    setFont(LayoutFont("MS Sans Serif", ScaledBy102(11, dpi)));
    // Black on the designed white, whatever colours the desktop gives its own windows.
    PaintDesignedWindow(*this, Qt::white, Qt::black);
    CreateLabels(dpi);
}

StatsForm::Reading StatsForm::ReadAtCreation(const std::filesystem::path& dir,
                                             const ErrorReporter& reportError) {
    Reading reading;
    reading.whole = ReadNumbers(dir, reading.numbers, reportError);
    return reading;
}

bool StatsForm::ReadNumbers(const std::filesystem::path& dir, Numbers& numbers,
                            const ErrorReporter& reportError) {
    try {
        ReadStatsFile(dir / kStatsFile, numbers);
        return true;
    } catch (const RunTimeError& e) {
        reportError(QString::fromStdString(e.what()), QString::fromStdString(e.detail()));
    } catch (const std::exception& e) {
        reportError(QString::fromStdString(e.what()), {});
    }
    return false;
}

void StatsForm::CreateLabels(double dpi) {
    for (const Caption& c : kCaptions) {
        auto* label = new QLabel(QCoreApplication::translate("StatsWindow", c.text), this);
        label->setObjectName(QStringLiteral("Label%1").arg(c.number));
        const auto* row = std::find(std::begin(kRowCaptions), std::end(kRowCaptions), c.number);
        if (row != std::end(kRowCaptions))
            rowCaptions_[static_cast<std::size_t>(row - std::begin(kRowCaptions))] = label;
        PlaceDesigned(*label, c.left, c.top, c.width, c.height, dpi);
        // The designed sizes fit the designed face; a wider substitute must not cut a word off.
        if (c.head) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            const int width =
                std::max(label->width(), WidestWord(label->text(), label->fontMetrics()));
            label->resize(width, std::max(label->height(), label->heightForWidth(width)));
        } else {
            label->resize(std::max(label->width(), label->sizeHint().width()),
                          std::max(label->height(), label->sizeHint().height()));
        }
    }

    const QFont valueFont = LayoutFont("Courier New", ScaledBy102(14, dpi));
    minValueWidth_ = ScaledBy102(kValueWidth, dpi);
    minValueHeight_ = ScaledBy102(kValueHeight, dpi);
    for (int row = 0; row <= kAllGamesRow; ++row)
        for (int column = 0; column < 4; ++column) {
            const int number = ValueLabelNumber(row, column);
            auto* label = new QLabel(this);
            label->setObjectName(QStringLiteral("Label%1").arg(number));
            label->setFont(valueFont);
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            values_[static_cast<std::size_t>(number)] = {
                label, ScaledBy102(kColumnLefts[column] + kValueWidth, dpi),
                ScaledBy102(kRowTops[row], dpi)};
            ShowValue(number, QStringLiteral("0"));
        }
    NameRows();
}

void StatsForm::ShowValue(int labelNumber, const QString& text) {
    const ValueLabel& v = values_[static_cast<std::size_t>(labelNumber)];
    v.label->setText(text);
    const QSize hint = v.label->sizeHint();
    const int width = std::max(minValueWidth_, hint.width());
    v.label->setGeometry(v.right - width, v.top, width, std::max(minValueHeight_, hint.height()));
}

void StatsForm::LoadFile() {
    const bool whole =
        ReadNumbers(dir_, numbers_, [this](const QString& message, const QString& detail) {
            Report(message, detail);
        });
    readWhole_ = whole;
    if (whole) ShowNumbers();
}

void StatsForm::CountInKeptGames(KeptGames kept) {
    kept_ = std::move(kept);
    if (readWhole_) ShowNumbers(); // a failed reading leaves the labels as they were
}

void StatsForm::ShowNumbers() {
    const std::string separator = QLocale().decimalPoint().toStdString();
    // The window's own copy stays as read: the next reading of a short file keeps its values.
    Numbers numbers = numbers_;
    if (kept_) CountInKept(numbers, kept_());
    // Sums in 64 bits: six counters near the top of their range overflow 32 bits.
    std::int64_t best = 0, played = 0, won = 0;
    for (int row = 0; row < kCategories; ++row) {
        const std::int32_t high = numbers[static_cast<std::size_t>(row * 3)];
        const std::int32_t rowPlayed = numbers[static_cast<std::size_t>(row * 3 + 1)];
        const std::int32_t rowWon = numbers[static_cast<std::size_t>(row * 3 + 2)];
        ShowValue(ValueLabelNumber(row, 0), QString::number(high));
        ShowValue(ValueLabelNumber(row, 1), QString::number(rowPlayed));
        ShowValue(ValueLabelNumber(row, 2), QString::number(rowWon));
        ShowValue(ValueLabelNumber(row, 3),
                  rowPlayed == 0
                      ? QStringLiteral("0")
                      : QString::fromStdString(PercentText(rowWon, rowPlayed, separator)));
        best = std::max<std::int64_t>(best, high);
        played += rowPlayed;
        won += rowWon;
    }
    ShowValue(ValueLabelNumber(kAllGamesRow, 0), QString::number(best));
    ShowValue(ValueLabelNumber(kAllGamesRow, 1), QString::number(played));
    ShowValue(ValueLabelNumber(kAllGamesRow, 2), QString::number(won));

    // A nested activation here reloads the whole table; the percentage below then follows the
    // totals as they are shown.
    QApplication::processEvents();
    const std::int64_t shownPlayed =
        values_[ValueLabelNumber(kAllGamesRow, 1)].label->text().toLongLong();
    const std::int64_t shownWon =
        values_[ValueLabelNumber(kAllGamesRow, 2)].label->text().toLongLong();
    ShowValue(ValueLabelNumber(kAllGamesRow, 3),
              QString::fromStdString(PercentText(shownWon, shownPlayed, separator)));
    NameRows();
}

void StatsForm::NameRows() {
    // A reader reads the window's longer texts when it opens, a row's numbers alone it would
    // skip; each row's name also tells its category apart from the same level's other row.
    for (int row = 0; row <= kAllGamesRow; ++row) {
        QLabel* caption = rowCaptions_[static_cast<std::size_t>(row)];
        QString name;
        if (row == kAllGamesRow)
            name = QCoreApplication::translate(
                "StatsWindow", "All games: high score %1, played %2, won %3, %4 percent won");
        else if (row < kCategories / 2)
            name = QCoreApplication::translate(
                       "StatsWindow",
                       "%1, no bonus squares: high score %2, played %3, won %4, %5 percent won")
                       .arg(caption->text());
        else
            name = QCoreApplication::translate(
                       "StatsWindow",
                       "%1, with bonus squares: high score %2, played %3, won %4, %5 percent won")
                       .arg(caption->text());
        for (int column = 0; column < 4; ++column)
            name = name.arg(
                values_[static_cast<std::size_t>(ValueLabelNumber(row, column))].label->text());
        caption->setAccessibleName(name);
    }
}

bool StatsForm::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Closing the error box hands the activation back to this window; reading the same bad
        // file again would reopen the box at once, and the player could never get away from it.
        if (backFromErrorBox_)
            backFromErrorBox_ = false;
        else
            LoadFile();
        break;
    case QEvent::WindowDeactivate:
        backFromErrorBox_ = errorBoxOpen_;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void StatsForm::Report(const QString& message, const QString& detail) {
    errorBoxOpen_ = true;
    if (reportError_)
        reportError_(message, detail);
    else
        ShowErrorBox(this, message, detail);
    errorBoxOpen_ = false;
}

} // namespace zuk::ui
