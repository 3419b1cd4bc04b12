#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "game/chance.h"
#include "game/game_state.h"
#include "game/scoring.h"
#include "tests/support/data_files.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/fonts.h"
#include "ui/layout_font.h"
#include "ui/main_window.h"
#include "ui/qt_display.h"

using namespace zuk;
using namespace zuk::ui;

namespace {

// A list of found words, each followed by a blank, exactly n characters long (n of 4 or more).
std::string ListOfLength(std::size_t n) {
    static const std::vector<std::string> words = {"STONE", "NOTES", "SONNET", "TONES", "ONSET",
                                                   "NEST",  "SENT",  "TENS",   "ONE",   "TON"};
    static const std::vector<std::string> byLength = {"",     "",      "",       "EON",
                                                      "NETS", "STONE", "TONERS", "STONIER"};
    std::string list;
    for (std::size_t i = 0; list.size() < n; ++i) {
        const std::size_t left = n - list.size();
        if (left <= 8) {
            list += byLength[left - 1] + " ";
            break;
        }
        const std::string& w = words[i % words.size()];
        list += (left - w.size() - 1 >= 4 ? w : byLength[3]) + " ";
    }
    return list;
}

} // namespace

// The message line shows a list of found words whole, inside the window, at every step of an
// announcement, whatever its length.
class MessageLineTest : public QObject, test::MainWindowFixture {
    Q_OBJECT

    // Where the line's text is cut: by its own right edge, or by the client area's.
    QString CutReason(const QString& moment) const {
        const MessageLine& line = *form->controls().Label11;
        const QRect onClient = line.geometry();
        QString why;
        if (onClient.right() >= 435)
            why += QString(" runs to x=%1 past the client area").arg(onClient.right());
        if (onClient.bottom() >= 576)
            why += QString(" runs to y=%1 past the client area").arg(onClient.bottom());
        if (!line.wordWrap()) {
            const int textWidth = line.fontMetrics().horizontalAdvance(line.text());
            if (textWidth > line.width())
                why += QString(" cut at its width %1 (text %2)").arg(line.width()).arg(textWidth);
        } else if (line.heightForWidth(line.width()) > line.height()) {
            why += " wrapped lines cut";
        }
        if (line.font().pixelSize() < MessageLine::kSmallestPixelSize) why += " too small";
        return why.isEmpty() ? QString() : moment + ":" + why;
    }

    // With ZUK_SHOT_DIR set, each moment is saved as a picture (taken from the X server when the
    // test runs there), to be looked at.
    void Shot(const QString& name) const {
        const QString folder = qEnvironmentVariable("ZUK_SHOT_DIR");
        if (folder.isEmpty()) return;
        form->repaint();
        QPixmap picture = QGuiApplication::platformName() == "xcb"
                              ? form->screen()->grabWindow(form->winId())
                              : form->grab();
        picture.save(QDir(folder).filePath(name + ".png"));
    }

  private slots:
    // The layout's Windows names map to installed faces, as at the game's start.
    void initTestCase() { InstallFontSubstitutes(); }
    void init() {
        NewGameFolder(Data::GameFiles, 3);
        BuildWindow(Pauses::None, Boxes::Shown);
        form->Initialize();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { CloseWindow(); }

    void aListOfEachBandsLongestLengthShowsWhole_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("left"); // where the list stands while it is shown
        for (auto [length, left] : {std::pair{29, 122},
                                    {30, 85},
                                    {38, 85},
                                    {39, 40},
                                    {50, 40},
                                    {51, 10},
                                    {60, 10},
                                    {61, 5},
                                    {120, 5}})
            QTest::newRow(qPrintable(QString::number(length))) << length << left;
    }
    void aListOfEachBandsLongestLengthShowsWhole() {
        QFETCH(int, length);
        QFETCH(int, left);
        const std::string list = ListOfLength(static_cast<std::size_t>(length));
        QCOMPARE(static_cast<int>(list.size()), length);
        // Two announcements in a row: the first one's line has the size the game ends with.
        for (int round = 1; round <= 2; ++round) {
            const QString tag = QString("list%1-round%2").arg(length).arg(round);
            QStringList cuts;
            // Step 2 lets events run: the list shows at its band's place.
            QTimer::singleShot(0, this, [&] {
                QCOMPARE(form->controls().Label11->x(), left);
                cuts << CutReason("shown");
                Shot(tag + "-shown");
            });
            // The pause follows steps 3 and 4: the line is back at 122, 11 points.
            form->display().sleeper = [&](int) { cuts << CutReason("after step 3"); };
            Announce(form->game(), list, Pacing::Red);
            QCoreApplication::processEvents();
            cuts << CutReason("after the announcement");
            Shot(tag + "-after");
            cuts.removeAll(QString());
            QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join("; ")));
            QCOMPARE(form->controls().Label11->text(), QString::fromStdString(list));
        }
    }

    // The line's face is narrower than the layout's sans by the narrow face's measure, also
    // where the narrow face is missing and fontconfig gives another face in its place (the test
    // runs once more for each such face, named by ZUK_NARROW_FACE).
    void theFaceIsNarrowWithOrWithoutANarrowFace() {
        const MessageLine& line = *form->controls().Label11;
        const QString expected = qEnvironmentVariable("ZUK_NARROW_FACE", "Liberation Sans Narrow");
        const QFontInfo got(line.font()); // a face of a family may be named by its style
        const QString face = got.family() + " " + got.styleName();
        QVERIFY2(face.startsWith(expected), qPrintable(face));
        QFont sans = LayoutFont("MS Sans Serif", line.font().pixelSize(), true);
        const QString list = QString::fromStdString(ListOfLength(60));
        const int narrow = line.fontMetrics().horizontalAdvance(list);
        const int wide = QFontMetrics(sans).horizontalAdvance(list);
        QVERIFY2(narrow <= wide * 0.85, qPrintable(QString("%1 against %2").arg(narrow).arg(wide)));
    }

    void theDesignedSizeStaysWhereTheTextFits() {
        MessageLine& line = *form->controls().Label11;
        QCOMPARE(line.font().pixelSize(), 16);
        form->display().SetFontSize(Control::Label11, 11);
        QCOMPARE(line.font().pixelSize(), 15);
        QCOMPARE(line.PixelSize(), 15);
        // Far too long for one line even small: it wraps at the width set, within the window.
        form->display().SetLeft(Control::Label11, 5);
        form->display().SetWidth(Control::Label11, 400);
        form->display().SetCaption(Control::Label11, {MessageId::WordsFound, ListOfLength(250)});
        QVERIFY(line.wordWrap());
        QCOMPARE(line.width(), 400);
        QCOMPARE(line.font().pixelSize(), MessageLine::kSmallestPixelSize);
        // A short message again: one line at the size asked for.
        form->display().SetCaption(Control::Label11, {MessageId::YourTurn, {}});
        QVERIFY(!line.wordWrap());
        QCOMPARE(line.font().pixelSize(), 15);
    }
};

QTEST_MAIN(MessageLineTest)
#include "message_line_test.moc"
