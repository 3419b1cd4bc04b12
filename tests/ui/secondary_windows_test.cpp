#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "reader/accessibility.h"
#include "tests/support/temp_dir.h"
#include "ui/help_window.h"
#include "ui/secondary_windows.h"
#include "ui/stats_window.h"

using zuk::test::TempDir;
using zuk::ui::SecondaryWindows;

// The help, about and statistics windows are built when first shown, while what building them
// does that a player notices still happens at start: the statistics file's first reading.
class SecondaryWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    QStringList reports;
    std::unique_ptr<SecondaryWindows> windows;

    void Start(const char* statsFile) {
        if (statsFile) dir->Write("sta.dat", statsFile);
        windows = std::make_unique<SecondaryWindows>(
            dir->path(), [this](const QString& message, const QString&) { reports << message; });
    }
    QWidget* Window(const QString& which) const {
        if (which == "help") return windows->Help();
        if (which == "about") return windows->About();
        return windows->Stats();
    }
    static int WindowsNamed(const char* name) {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name) ++count;
        return count;
    }
    // Row 0 of the table: high score, games played, games won of the first category.
    static QStringList FirstRow(QWidget* stats) {
        QStringList texts;
        for (int number : {15, 16, 17})
            texts << stats->findChild<QLabel*>(QStringLiteral("Label%1").arg(number))->text();
        return texts;
    }

  private slots:
    // As the program does before it builds any window.
    void initTestCase() { zuk::reader::InstallAccessibility(); }

    void init() {
        dir = std::make_unique<TempDir>();
        reports.clear();
    }
    void cleanup() { windows.reset(); }

    void eachWindowIsBuiltOnceWhenFirstAskedFor() {
        Start("0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/");
        QCOMPARE(WindowsNamed("StatsForm"), 0);
        QWidget* help = windows->Help();
        QVERIFY(qobject_cast<zuk::ui::Form2*>(help));
        QCOMPARE(windows->Help(), help);
        QWidget* stats = windows->Stats();
        QCOMPARE(WindowsNamed("StatsForm"), 1);
        QCOMPARE(windows->Stats(), stats);
        QVERIFY(windows->About());
        QVERIFY(!stats->isVisible()); // built hidden; showing it is the menu command's
    }

    // The window shows what the start read, though the file has changed since: its own reading
    // comes only when it is activated.
    void theStatisticsWindowShowsWhatTheStartRead() {
        Start("7/2/1/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/");
        dir->Write("sta.dat", "9/9/9/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/");
        QCOMPARE(FirstRow(windows->Stats()), (QStringList{"7", "2", "1"}));
        QVERIFY(reports.isEmpty());
    }

    void aFailedReadingAtStartIsReportedAtStartAndOnlyThen_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QString() << "File not found";
        QTest::newRow("malformed") << "1/2//4/"
                                   << "'' is not a valid integer value";
    }
    void aFailedReadingAtStartIsReportedAtStartAndOnlyThen() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QByteArray bytes = file.toLatin1();
        Start(file.isNull() ? nullptr : bytes.constData());
        QCOMPARE(reports, QStringList{message});
        // Built later, the window reads nothing at once and shows its designed zeros.
        QCOMPARE(FirstRow(windows->Stats()), (QStringList{"0", "0", "0"}));
        QCOMPARE(reports, QStringList{message});
    }

    // A player who cannot see the window closes it from the keyboard.
    void keysCloseTheWindows_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("key");
        QTest::newRow("help, Escape") << "help" << int(Qt::Key_Escape);
        QTest::newRow("help, Return on Close") << "help" << int(Qt::Key_Return);
        QTest::newRow("about, Escape") << "about" << int(Qt::Key_Escape);
        QTest::newRow("statistics, Escape") << "statistics" << int(Qt::Key_Escape);
    }
    void keysCloseTheWindows() {
        QFETCH(QString, which);
        QFETCH(int, key);
        dir->Write("ZukHelp", "Help\n");
        Start("0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/");
        QWidget* window = Window(which);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key(key));
        QVERIFY(!window->isVisible());
    }

    // Windows that only show text are read whole by a screen reader when they open, as a
    // dialog is, not just by their titles.
    void theAboutAndStatisticsWindowsAreReadWhole() {
        Start("0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/");
        for (QWidget* window : {windows->About(), windows->Stats()})
            QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Dialog);
    }
};

QTEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
