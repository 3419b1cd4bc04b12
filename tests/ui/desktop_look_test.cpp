#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "game/chance.h"
#include "game/game_state.h"
#include "tests/support/data_files.h"
#include "tests/support/temp_dir.h"
#include "ui/about_window.h"
#include "ui/fonts.h"
#include "ui/game_grid.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/qt_display.h"
#include "ui/stats_window.h"

using namespace zuk;
using namespace zuk::ui;

Q_DECLARE_METATYPE(QPalette)

namespace {

// A dark desktop: light text on dark windows and text areas, every shade its own colour.
QPalette DarkPalette(QColor text) {
    QPalette p;
    const auto set = [&](QPalette::ColorRole role, QColor colour) { p.setColor(role, colour); };
    set(QPalette::Window, QColor(53, 53, 53));
    set(QPalette::WindowText, text);
    set(QPalette::Base, QColor(45, 45, 45));
    set(QPalette::AlternateBase, QColor(60, 60, 60));
    set(QPalette::Text, text);
    set(QPalette::Button, QColor(58, 58, 58));
    set(QPalette::ButtonText, text);
    set(QPalette::Light, QColor(90, 90, 90));
    set(QPalette::Midlight, QColor(75, 75, 75));
    set(QPalette::Mid, QColor(40, 40, 40));
    set(QPalette::Dark, QColor(30, 30, 30));
    set(QPalette::Shadow, QColor(10, 10, 10));
    set(QPalette::Highlight, QColor(21, 83, 158));
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::ToolTipBase, QColor(25, 25, 25));
    set(QPalette::ToolTipText, text);
    return p;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A window drawn as the screen shows it at a scale: the picture in device pixels.
QImage Picture(QWidget& window, double scale) {
    QImage image((QSizeF(window.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    window.render(&image);
    return image;
}

// The device pixels of a widget's rectangle in the picture of its window.
QRect DeviceRect(const QWidget& w, QRect r, double scale) {
    const QPoint at = w.mapTo(w.window(), r.topLeft());
    const int left = int(std::ceil(at.x() * scale)), top = int(std::ceil(at.y() * scale));
    const int right = int(std::floor((at.x() + r.width()) * scale)) - 1;
    const int bottom = int(std::floor((at.y() + r.height()) * scale)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Text against its background: the commonest colour of the area is the background, the pixel
// that stands out most from it is the text's.
double TextContrast(const QImage& image, QRect area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
    double best = 1;
    for (const auto& [colour, n] : counts)
        best = std::max(best, Contrast(colour, background));
    return best;
}

// The coloured runs met on one row (or column) of device pixels across a widget, through a
// point of it, inside its rectangle: the frame's lines and the grid lines, each as colour and
// width. Pixels of the inside's colour are left out.
struct Run {
    QRgb colour;
    int width;
};
std::vector<Run> Runs(const QImage& image, const QWidget& w, QRgb inside, QPoint through,
                      bool across, double scale) {
    const QRect r = DeviceRect(w, w.rect(), scale);
    const QPoint at = DeviceRect(w, QRect(through, QSize(1, 1)), scale).topLeft();
    auto pixel = [&](int i) { return across ? image.pixel(i, at.y()) : image.pixel(at.x(), i); };
    std::vector<Run> runs;
    const int from = across ? r.left() : r.top(), to = across ? r.right() : r.bottom();
    for (int i = from; i <= to; ++i) {
        const QRgb c = pixel(i);
        if (qRgb(qRed(c), qGreen(c), qBlue(c)) == qRgb(qRed(inside), qGreen(inside), qBlue(inside)))
            continue;
        if (!runs.empty() && runs.back().colour == c && pixel(i - 1) == c)
            ++runs.back().width;
        else
            runs.push_back({c, 1});
    }
    return runs;
}

} // namespace

// The game on real desktops: under a dark palette every text the layout colours reads on its
// background, and at a fractional scale every grid line and border is whole and even.
class DesktopLookTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameState> state;
    ClockChance chance;
    std::unique_ptr<test::TempDir> dir;
    QPalette before;

  private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        before = QApplication::palette();
    }
    void init() {
        state = std::make_unique<GameState>();
        dir = std::make_unique<test::TempDir>();
        test::CopyGameData(dir->path());
    }
    void cleanup() { QApplication::setPalette(before); }

    void readableAndWholeOnEveryDesktop_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<double>("scale");
        const QPalette light = QApplication::style()->standardPalette();
        const QPalette adwaitaDark = DarkPalette(QColor(240, 240, 240));
        const QPalette whiteOnDark = DarkPalette(Qt::white);
        QTest::newRow("light 100%") << light << 1.0;
        QTest::newRow("light 125%") << light << 1.25;
        QTest::newRow("dark 100%") << adwaitaDark << 1.0;
        QTest::newRow("dark 150%") << adwaitaDark << 1.5;
        QTest::newRow("white on dark 175%") << whiteOnDark << 1.75;
        QTest::newRow("white on dark 200%") << whiteOnDark << 2.0;
    }
    void readableAndWholeOnEveryDesktop() {
        QFETCH(QPalette, palette);
        QFETCH(double, scale);
        QApplication::setPalette(palette);
        QStringList faults;

        // The grids with empty cells and the turn markers: the same lines at the scale as at 100 %,
        // each as many device pixels wide per pixel as every other.
        Form1 form(*state, chance, dir->path(), false);
        form.display().sleeper = [](int) {};
        const MainControls& c = form.controls();
        const QImage plain = Picture(form, 1.0);
        const QImage scaled = Picture(form, scale);
        struct Lined {
            const QWidget* widget;
            QPalette::ColorRole inside;
            QPoint through;
        };
        std::vector<Lined> lined;
        for (const GameGrid* grid : {c.SG, c.RedGrid, c.BlueGrid})
            lined.push_back({grid, QPalette::Base, grid->CellRect(0, 0).center()});
        for (const QWidget* marker : {c.Turn1, c.Turn2})
            lined.push_back({marker, QPalette::Window, marker->rect().center()});
        for (const auto& [widget, inside, through] : lined)
            for (bool across : {true, false}) {
                const QRgb fill = widget->palette().color(inside).rgb();
                const auto want = Runs(plain, *widget, fill, through, across, 1.0);
                const auto got = Runs(scaled, *widget, fill, through, across, scale);
                const QString where = widget->objectName() + (across ? " across" : " down");
                if (want.size() != got.size()) {
                    faults << QString("%1: %2 lines, %3 at 100%")
                                  .arg(where)
                                  .arg(got.size())
                                  .arg(want.size());
                    continue;
                }
                const int perPixel = got.empty() ? 1 : got.front().width / want.front().width;
                for (std::size_t i = 0; i < got.size(); ++i)
                    if (got[i].colour != want[i].colour ||
                        got[i].width != want[i].width * perPixel || perPixel < 1)
                        faults << QString("%1: line %2 is %3 device pixels")
                                      .arg(where)
                                      .arg(i)
                                      .arg(got[i].width);
            }

        // Every text on its background, after a deal, with the look-up box open.
        form.Initialize();
        c.CheckWd->setText("WORD");
        c.CheckWd->show();
        std::vector<std::pair<QString, std::pair<const QWidget*, QRect>>> texts;
        for (const QWidget* label :
             {static_cast<QWidget*>(c.RedScoLbl), static_cast<QWidget*>(c.BluScoLbl),
              static_cast<QWidget*>(c.Label11), static_cast<QWidget*>(c.CheckWd)})
            texts.push_back({label->objectName(), {label, label->rect()}});
        for (const GameGrid* grid : {c.SG, c.RedGrid, c.BlueGrid})
            for (int row = 0; row < grid->RowCount(); ++row)
                for (int col = 0; col < grid->ColumnCount(); ++col)
                    // The roaming square wears the desktop's own highlight pair, not the game's.
                    if (grid->Text(col, row).trimmed().size() == 1 &&
                        !grid->IsHighlighted(col, row))
                        texts.push_back(
                            {QString("%1(%2,%3)").arg(grid->objectName()).arg(col).arg(row),
                             {grid, grid->CellRect(col, row)}});
        StatsForm stats(dir->path(), nullptr, [](const QString&, const QString&) {});
        for (const QLabel* label : stats.findChildren<QLabel*>())
            texts.push_back({"StatsForm " + label->objectName(), {label, label->rect()}});
        Form3 about;
        for (const QLabel* label : about.findChildren<QLabel*>())
            texts.push_back({"Form3 " + label->objectName(), {label, label->rect()}});
        Form2 help(dir->path());
        const QLabel* heading = help.findChild<QLabel*>("Label1");
        texts.push_back({"Form2 Label1", {heading, heading->rect()}});

        std::map<const QWidget*, QImage> pictures;
        for (const auto& [name, where] : texts) {
            const QWidget* window = where.first->window();
            if (!pictures.count(window))
                pictures[window] = Picture(*const_cast<QWidget*>(window), scale);
            const double ratio =
                TextContrast(pictures[window], DeviceRect(*where.first, where.second, scale));
            if (ratio < 4.5) faults << QString("%1: contrast %2:1").arg(name).arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

QTEST_MAIN(DesktopLookTest)
#include "desktop_look_test.moc"
