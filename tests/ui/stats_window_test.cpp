#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "ui/layout_font.h"
#include "ui/stats_window.h"

using zuk::test::TempDir;
using zuk::ui::StatsForm;

namespace {

struct Report {
    QString message, detail;
};

// A statistics window over a temporary folder whose errors are recorded instead of shown.
struct StatsFixture {
    TempDir dir;
    std::vector<Report> reports;
    std::function<void()> whileReporting;
    std::unique_ptr<StatsForm> form;

    explicit StatsFixture(std::string_view file) {
        Write(file);
        form = std::make_unique<StatsForm>(dir.path(), nullptr,
                                           [this](const QString& message, const QString& detail) {
                                               reports.push_back({message, detail});
                                               if (whileReporting) whileReporting();
                                           });
    }
    void Write(std::string_view bytes) const {
        if (bytes != "missing") dir.Write("sta.dat", bytes);
    }
    void Send(QEvent::Type type) const {
        QEvent event(type);
        QApplication::sendEvent(form.get(), &event);
    }
    // The player comes back to the window from another window of the program.
    void Reactivate(std::string_view bytes) const {
        Write(bytes);
        Send(QEvent::WindowDeactivate);
        Send(QEvent::WindowActivate);
    }
    QLabel* Label(int number) const {
        return form->findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
    }
    // High score, games played, games won and percentage of a row: 0 to 5 the categories in
    // file order, 6 all games.
    QStringList Row(int row) const {
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << Label(15 + row * 4 + column)->text();
        return texts;
    }
    QList<QStringList> Table() const {
        QList<QStringList> rows;
        for (int row = 0; row < 7; ++row)
            rows << Row(row);
        return rows;
    }
    int Scaled(int designed) const { return zuk::ui::ScaledBy102(designed, form->logicalDpiX()); }
};

const QStringList kNoGames{"0", "0", "0", "0"};
const QStringList kNoGamesAtAll{"0", "0", "0", "0.0"};
const std::string kZeros = "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/";
// Rows: 2 of 3, 1 of 16, 1 of 11, none played, 3 of 3, 0 of 4.
const std::string kMixed = "10/3/2/20/16/1/5/11/1/0/0/0/7/3/3/0/4/0/";
const QList<QStringList> kMixedTable{{"10", "3", "2", "66.7"}, {"20", "16", "1", "6.3"},
                                     {"5", "11", "1", "9.1"},  {"0", "0", "0", "0"},
                                     {"7", "3", "3", "100.0"}, {"0", "4", "0", "0.0"},
                                     {"20", "37", "7", "18.9"}};

} // namespace

class StatsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void LaysOutTheFixedCaptionsAsDesigned() {
        StatsFixture f(kZeros);
        QCOMPARE(f.form->windowTitle(), QString("Your Statistics"));
        QCOMPARE(f.form->palette().color(QPalette::Window), QColor(Qt::white));
        struct Caption {
            int number;
            const char* text;
            int left, top, width, height;
            bool head;
        };
        const Caption captions[] = {
            {5, "Difficulty Level", 5, 8, 51, 26, true},
            {1, "High Score", 120, 8, 34, 26, true},
            {2, "Games Played", 176, 8, 43, 26, true},
            {3, "Games Won", 242, 8, 43, 26, true},
            {4, "Percent Won", 296, 8, 49, 26, true},
            {8, "No Bonus Squares", 8, 40, 89, 13, false},
            {6, "Hard", 8, 56, 23, 13, false},
            {9, "Medium", 8, 72, 37, 13, false},
            {10, "Easy", 8, 88, 23, 13, false},
            {7, "With Bonus Squares", 8, 112, 97, 13, false},
            {11, "Hard", 8, 128, 23, 13, false},
            {12, "Medium", 8, 144, 37, 13, false},
            {13, "Easy", 8, 160, 23, 13, false},
            {14, "All games", 8, 184, 45, 13, false},
        };
        for (const Caption& c : captions) {
            const QLabel* label = f.Label(c.number);
            QVERIFY2(label, c.text);
            QCOMPARE(label->text(), QString(c.text));
            QCOMPARE(label->pos(), QPoint(f.Scaled(c.left), f.Scaled(c.top)));
            QVERIFY(label->width() >= f.Scaled(c.width));
            QVERIFY(label->height() >= f.Scaled(c.height));
            QCOMPARE(label->font().bold(), c.head);
            QCOMPARE(label->wordWrap(), c.head);
            // No caption is cut off by a face wider than the designed one.
            if (!c.head) QVERIFY(label->width() >= label->sizeHint().width());
        }

        // All forty-two labels, in declaration order.
        QStringList order;
        for (const QObject* child : f.form->children())
            if (qobject_cast<const QLabel*>(child)) order << child->objectName();
        QStringList expected{"Label1", "Label2", "Label3", "Label4",  "Label5",
                             "Label6", "Label8", "Label9", "Label10", "Label7"};
        for (int n = 11; n <= 42; ++n)
            expected << QStringLiteral("Label%1").arg(n);
        QCOMPARE(order, expected);
    }

    void AWindowWithoutGamesShowsZeros() {
        StatsFixture f(kZeros);
        QList<QStringList> expected(6, kNoGames);
        expected << kNoGamesAtAll;
        QCOMPARE(f.Table(), expected);
        QVERIFY(f.reports.empty());
        QCOMPARE(f.Label(15)->font().family(), QString("Courier New"));
        QCOMPARE(f.Label(15)->font().pixelSize(), f.Scaled(14));
        QVERIFY(f.Label(15)->alignment() & Qt::AlignRight);
    }

    void OneCategoryPlayedMakesTheAllGamesRow() {
        StatsFixture f("0/0/0/0/0/0/0/0/0/0/0/0/40/3/2/0/0/0/");
        QList<QStringList> expected(6, kNoGames);
        expected[4] = {"40", "3", "2", "66.7"};
        expected << expected[4];
        QCOMPARE(f.Table(), expected);
    }

    void PercentagesPerCategoryAndOverAll() {
        StatsFixture f(kMixed);
        QCOMPARE(f.Table(), kMixedTable);
    }

    // A screen reader reads each row whole, category and all, as its caption's name; a reading
    // renames them.
    void EachRowIsNamedByWhatItShows() {
        StatsFixture f(kZeros);
        f.Reactivate(kMixed);
        QCOMPARE(
            f.Label(6)->accessibleName(),
            QString("Hard, no bonus squares: high score 10, played 3, won 2, 66.7 percent won"));
        QCOMPARE(
            f.Label(13)->accessibleName(),
            QString("Easy, with bonus squares: high score 0, played 4, won 0, 0.0 percent won"));
        QCOMPARE(f.Label(14)->accessibleName(),
                 QString("All games: high score 20, played 37, won 7, 18.9 percent won"));
    }

    void TheLocaleGivesTheDecimalSeparator() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        StatsFixture f(kMixed);
        QLocale::setDefault(before);
        QCOMPARE(f.Row(0).at(3), QString("66,7"));
        QCOMPARE(f.Row(6).at(3), QString("18,9"));
    }

    void EveryActivationReadsTheFileAgain() {
        StatsFixture f(kZeros);
        f.Reactivate(kMixed);
        QCOMPARE(f.Table(), kMixedTable);
    }

    void AnEmptyFileKeepsTheNumbersOfTheLoadBefore() {
        StatsFixture f("");
        QList<QStringList> zeros(6, kNoGames);
        zeros << kNoGamesAtAll;
        QCOMPARE(f.Table(), zeros);
        f.Reactivate(kMixed);
        f.Reactivate("");
        QCOMPARE(f.Table(), kMixedTable);
        QVERIFY(f.reports.empty());
    }

    void AShortFileReplacesOnlyItsFirstPositions() {
        StatsFixture f(kMixed);
        f.Reactivate("9/9/9/1/");
        QList<QStringList> expected = kMixedTable;
        expected[0] = {"9", "9", "9", "100.0"};
        expected[1][0] = "1";
        expected[6] = {"9", "43", "14", "32.6"};
        QCOMPARE(f.Table(), expected);
    }

    void AReadFailureLeavesTheLabelsAsTheyWere() {
        StatsFixture f(kMixed);
        f.Reactivate("1/2//4/");
        QCOMPARE(f.reports.size(), std::size_t(1));
        QCOMPARE(f.reports[0].message, QString("'' is not a valid integer value"));
        QCOMPARE(f.Table(), kMixedTable);

        // The numbers read before the failure were kept and show at the next good load.
        f.Reactivate("");
        QList<QStringList> expected = kMixedTable;
        expected[0] = {"1", "2", "2", "100.0"};
        expected[6] = {"20", "36", "7", "19.4"};
        QCOMPARE(f.Table(), expected);

        f.Reactivate("missing");
        QCOMPARE(f.reports.size(), std::size_t(1));
        std::filesystem::remove(f.dir / "sta.dat");
        f.Reactivate("missing");
        QCOMPARE(f.reports.size(), std::size_t(2));
        QCOMPARE(f.reports[1].message, QString("File not found"));
        QCOMPARE(f.reports[1].detail, QString("sta.dat"));
        QCOMPARE(f.Table(), expected);
    }

    void AMissingFileAtCreationLeavesEveryValueAtZero() {
        StatsFixture f("missing");
        QCOMPARE(f.reports.size(), std::size_t(1));
        QCOMPARE(f.reports[0].message, QString("File not found"));
        QCOMPARE(f.Table(), QList<QStringList>(7, kNoGames));
    }

    void ClosingTheErrorBoxDoesNotReadTheFileAgain() {
        StatsFixture f("missing");
        // The box takes the activation while it is open and hands it back when it closes.
        f.whileReporting = [&] { f.Send(QEvent::WindowDeactivate); };
        f.Send(QEvent::WindowActivate);
        QCOMPARE(f.reports.size(), std::size_t(2));
        f.Send(QEvent::WindowActivate);
        QCOMPARE(f.reports.size(), std::size_t(2));
        // Coming back from another window reads it again.
        f.Reactivate("missing");
        QCOMPARE(f.reports.size(), std::size_t(3));
    }

    void GamesKeptForTheNextSaveAreCountedIn() {
        StatsFixture f(kMixed);
        StatsForm::Numbers kept{};
        f.form->CountInKeptGames([&kept] { return kept; });
        QCOMPARE(f.Table(), kMixedTable);
        // Medium with bonus squares: two games, one won, best score 9.
        kept[12] = 9;
        kept[13] = 2;
        kept[14] = 1;
        QList<QStringList> expected = kMixedTable;
        expected[4] = {"9", "5", "4", "80.0"};
        expected[6] = {"20", "39", "8", "20.5"};
        f.Reactivate(kMixed);
        QCOMPARE(f.Table(), expected);
        // An empty file keeps the numbers read before, without the kept games in them.
        f.Reactivate("");
        QCOMPARE(f.Table(), expected);
        // Once saved, the file holds them and none are kept.
        kept.fill(0);
        f.Reactivate("10/3/2/20/16/1/5/11/1/0/0/0/9/5/4/0/4/0/");
        QCOMPARE(f.Table(), expected);
        // A reading that fails leaves the labels alone, kept games or not.
        kept[13] = 1;
        f.Reactivate("1//");
        QCOMPARE(f.Table(), expected);
    }

    void ValuesStayRightAlignedAtTheirDesignedRightEdge() {
        StatsFixture f("2147483647/2147483647/2147483647/0/2147483647/2147483647/"
                       "0/2147483647/2147483647/0/2147483647/2147483647/"
                       "0/2147483647/2147483647/0/2147483647/1/");
        QCOMPARE(f.Row(0), QStringList({"2147483647", "2147483647", "2147483647", "100.0"}));
        // The sums and the percentage go beyond 32 bits and 1000 percent.
        QCOMPARE(f.Row(5), QStringList({"0", "2147483647", "1", "0.0"}));
        QCOMPARE(f.Row(6), QStringList({"2147483647", "12884901882", "10737418236", "83.3"}));
        f.Reactivate("1/1/99999/");
        QCOMPARE(f.Row(0).at(3), QString("9999900.0"));

        const int rights[] = {153, 217, 281, 337};
        const int tops[] = {56, 72, 88, 128, 144, 160, 184};
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 4; ++column) {
                const QLabel* label = f.Label(15 + row * 4 + column);
                const QString where = label->objectName() + " " + label->text();
                QVERIFY2(label->x() + label->width() == f.Scaled(rights[column]),
                         qPrintable(where));
                QVERIFY2(label->y() == f.Scaled(tops[row]), qPrintable(where));
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(where));
                QVERIFY2(label->width() >= f.Scaled(8), qPrintable(where));
            }
        // Shorter texts give the room back.
        f.Reactivate(kZeros);
        QCOMPARE(f.Label(15)->width(), std::max(f.Scaled(8), f.Label(15)->sizeHint().width()));
        QCOMPARE(f.Label(15)->x() + f.Label(15)->width(), f.Scaled(153));
    }
};

QTEST_MAIN(StatsWindowTest)
#include "stats_window_test.moc"
