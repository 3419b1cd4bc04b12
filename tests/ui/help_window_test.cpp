#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "game/help_text.h"
#include "tests/support/temp_dir.h"
#include "ui/help_window.h"

using zuk::kMaxHelpFileBytes;
using zuk::test::TempDir;
using zuk::ui::Form2;

namespace {

struct Report {
    QString message, detail, memoText;
};

// A help window over a temporary folder whose errors are recorded instead of shown in a box.
struct HelpFixture {
    TempDir dir;
    Form2 form{dir.path()};
    std::vector<Report> reports;

    HelpFixture() {
        form.SetErrorReporter([this](const QString& message, const QString& detail) {
            reports.push_back({message, detail, form.Memo1->toPlainText()});
        });
    }
    void WriteHelp(std::string_view bytes) { dir.Write("ZukHelp", bytes); }
    QString Shown() const { return form.Memo1->toPlainText(); }
    void Reopen() {
        form.hide();
        form.show();
    }
};

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void ReadsTheFileAgainAtEveryShowingWithoutDuplicates() {
        HelpFixture f;
        f.WriteHelp("First line\r\nSecond line\n");
        f.form.show();
        QCOMPARE(f.Shown(), QString("First line\nSecond line"));
        QCOMPARE(f.form.Memo1->document()->blockCount(), 2);
        QCOMPARE(f.form.focusWidget(), f.form.Button1);

        // Opening it again while it is visible is no new showing.
        f.WriteHelp("Changed\n");
        f.form.show();
        QCOMPARE(f.Shown(), QString("First line\nSecond line"));

        QTest::mouseClick(f.form.Button1, Qt::LeftButton);
        QVERIFY(f.form.isHidden());
        f.form.show();
        QCOMPARE(f.Shown(), QString("Changed"));
        f.Reopen();
        QCOMPARE(f.Shown(), QString("Changed"));
        QVERIFY(f.reports.empty());
    }

    void EmptyFileShowsNothingAndReportsNothing() {
        HelpFixture f;
        f.WriteHelp("Old text\n");
        f.form.show();
        f.WriteHelp("");
        f.Reopen();
        QCOMPARE(f.Shown(), QString());
        QVERIFY(f.reports.empty());
        QCOMPARE(f.form.focusWidget(), f.form.Button1);
    }

    void EachFileLineIsOneLineOnScreen() {
        HelpFixture f;
        std::string longLine;
        for (int i = 0; i < 1000; ++i)
            longLine += "wraps on screen ";
        f.WriteHelp("\n\nmiddle\n" + longLine + "\nend\x1Aignored\n");
        f.form.show();
        QCOMPARE(f.form.Memo1->document()->blockCount(), 5);
        QCOMPARE(f.Shown(), "\n\nmiddle\n" + QString::fromStdString(longLine) + "\nend");
        // Starts at the top, not scrolled to the last line appended.
        QCOMPARE(f.form.Memo1->textCursor().position(), 0);
    }

    // A line with no place to wrap is shown whole; the window only gains invisible break chances
    // (with none, the text box takes hours to wrap a line of a megabyte).
    void EndlessWordsAreShownWhole() {
        std::string emoji;
        for (int i = 0; i < 3000; ++i)
            emoji += "\xF0\x9F\x98\x80";
        const std::vector<std::string> cases = {std::string(60'000, 'w'), "a" + emoji};
        for (const std::string& line : cases) {
            HelpFixture f;
            f.WriteHelp(line + "\nnext\n");
            f.form.show();
            QCOMPARE(f.form.Memo1->document()->blockCount(), 2);
            const QString shown = f.Shown();
            QString plain = shown;
            plain.remove(QChar(0x200B));
            QCOMPARE(plain, QString::fromUtf8(line.data(), qsizetype(line.size())) + "\nnext");
            qsizetype run = 0;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                run = shown[i] == QChar(0x200B) ? 0 : run + 1;
                QVERIFY2(run <= 1001, "a long run without a break chance");
                // A break chance never splits a surrogate pair.
                if (shown[i] == QChar(0x200B)) QVERIFY(!shown[i - 1].isHighSurrogate());
            }
        }
    }

    void DecodesUtf8FilesAsUtf8AndOthersAsLatin1() {
        struct Case {
            const char* name;
            std::string bytes;
            QString shown;
        };
        const std::vector<Case> cases = {
            {"ASCII", "plain\n", "plain"},
            {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC\n", QString::fromUtf8("café €")},
            {"Latin-1", "caf\xE9\n", QString::fromUtf8("café")},
            // One stray 8-bit line makes the whole file 8-bit, so its lines agree.
            {"mixed", "caf\xC3\xA9\nna\xEFve\n", QString::fromUtf8("cafÃ©\nnaïve")},
            {"UTF-8 cut at the line end", "caf\xC3\n", QString::fromUtf8("cafÃ")},
            {"overlong UTF-8", "\xC0\xAF\n", QString::fromUtf8("À¯")},
            {"paragraph separator",
             "a\xE2\x80\xA9"
             "b\n",
             "a b"},
        };
        for (const Case& c : cases) {
            HelpFixture f;
            f.WriteHelp(c.bytes);
            f.form.show();
            QVERIFY2(f.Shown() == c.shown, c.name);
        }
    }

    // The help shipped in each language shows as written: its accented letters as UTF-8 (one
    // stray 8-bit byte would turn every accent of the file into two wrong letters).
    void ShippedHelpShowsAsWrittenInEveryLanguage() {
        const std::filesystem::path data = std::filesystem::path(ZUK_SOURCE_DIR) / "data";
        for (const char* name : {"ZukHelp", "ZukHelp.de", "ZukHelp.fr"}) {
            QFile file(QString::fromStdString((data / name).string()));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            const QByteArray bytes = file.readAll();
            QVERIFY2(std::uintmax_t(bytes.size()) <= kMaxHelpFileBytes, name);
            HelpFixture f;
            f.WriteHelp(bytes.toStdString());
            f.form.show();
            // The text box gives its no-break spaces (French, before a colon) as plain ones.
            QVERIFY2(f.Shown() == QString::fromUtf8(bytes).chopped(1).replace(QChar::Nbsp, ' '),
                     name);
            QVERIFY2(f.reports.empty(), name);
        }
    }

    void FailureIsReportedAndTheWindowStaysUsable() {
        struct Case {
            const char* name;
            void (*make)(const TempDir&);
            QString message;
        };
        const std::vector<Case> cases = {
            {"missing", [](const TempDir& d) { std::filesystem::remove(d / "ZukHelp"); },
             "File not found"},
            {"a folder in its place",
             [](const TempDir& d) {
                 std::filesystem::remove(d / "ZukHelp");
                 std::filesystem::create_directory(d / "ZukHelp");
             },
             "Access denied"},
            {"unreadable",
             [](const TempDir& d) {
                 std::filesystem::remove(d / "ZukHelp");
                 std::filesystem::create_symlink("/proc/self/mem", d / "ZukHelp");
             },
             "Read error"},
            {"a link to an endless file",
             [](const TempDir& d) {
                 std::filesystem::remove(d / "ZukHelp");
                 std::filesystem::create_symlink("/proc/self/pagemap", d / "ZukHelp");
             },
             "File too large"},
            {"more than a help text could be",
             [](const TempDir& d) { d.Write("ZukHelp", std::string(kMaxHelpFileBytes + 1, '\n')); },
             "File too large"},
        };
        for (const Case& c : cases) {
            HelpFixture f;
            f.WriteHelp("Shown before\n");
            f.form.show();
            c.make(f.dir);
            f.Reopen();
            QVERIFY2(f.form.isVisible(), c.name);
            QVERIFY2(f.reports.size() == 1, c.name);
            QCOMPARE(f.reports[0].message, c.message);
            QCOMPARE(f.reports[0].detail, QString("ZukHelp"));
            // The old text is gone before the error is shown.
            QCOMPARE(f.reports[0].memoText, QString());
            QCOMPARE(f.Shown(), QString());

            QTest::mouseClick(f.form.Button1, Qt::LeftButton);
            QVERIFY2(f.form.isHidden(), c.name);
            std::filesystem::remove(f.dir / "ZukHelp");
            f.WriteHelp("Back again\n");
            f.form.show();
            QCOMPARE(f.Shown(), QString("Back again"));
            QVERIFY2(f.reports.size() == 1, c.name);
        }
    }

    void ControlsFitInsideTheWindow() {
        HelpFixture f;
        f.form.show();
        const QRect client = f.form.rect();
        for (QWidget* w :
             {static_cast<QWidget*>(f.form.Memo1), static_cast<QWidget*>(f.form.Label1),
              static_cast<QWidget*>(f.form.Button1)}) {
            QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
            QVERIFY2(w->width() >= w->sizeHint().width() || w == f.form.Memo1,
                     qPrintable(w->objectName()));
        }
    }

    void TabGoesFromTheTextToClose() {
        HelpFixture f;
        f.WriteHelp("text\n");
        f.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        f.form.Memo1->setFocus();
        QTest::keyClick(f.form.Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.form.Button1);
        QCOMPARE(f.Shown(), QString("text"));
    }

    // A screen reader reaching the text box hears what it holds, not a nameless text.
    void TheTextBoxIsNamedByItsHeading() {
        HelpFixture f;
        QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(f.form.Memo1);
        QVERIFY(memo);
        QCOMPARE(memo->text(QAccessible::Name), QString("Instructions"));
        const auto labels = memo->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.at(0).first->object(), f.form.Label1);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
