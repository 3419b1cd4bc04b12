#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

#include "game/word_list.h"
#include "store/run_time_error.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/stats_results.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/message_line.h"
#include "ui/message_text.h"
#include "ui/stats_window.h"
#include "ui/translations.h"

using namespace zuk;
using namespace zuk::ui;

// The windows in each language the game speaks: English exactly as without a catalogue, German
// and French with no English text left on show, and in every language each text inside its
// control, in windows no larger than in English.
class LanguagesTest : public QObject, test::MainWindowFixture {
    Q_OBJECT

    using Texts = QMap<QString, QString>; // by window and control

    // The game's name, numbers, letters and the address read the same in every language.
    static bool SameInEveryLanguage(const QString& text) {
        static const QRegularExpression kSame(
            QStringLiteral(R"(^\s*(ZUK !!|Zuk|[A-Z*]?|[\d ]+|zuk-game@example\.org|CAT|27)\s*$)"));
        return kSame.match(text).hasMatch();
    }

    // Words a language shares with English.
    inline static const QMap<QString, QStringList> kShared{{"fr", {"&Options"}}};

    // Whether a size ("231x105") is within another.
    static bool Within(const QString& size, const QString& english) {
        const QStringList a = size.split(u'x'), b = english.split(u'x');
        return a[0].toInt() <= b[0].toInt() && a[1].toInt() <= b[1].toInt();
    }

    // Every text a window shows or gives a screen reader, and its size.
    static void Collect(const QString& name, QWidget& window, Texts& texts) {
        texts[name + "#title"] = window.windowTitle();
        texts[name + "#size"] = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
        for (const QLabel* l : window.findChildren<QLabel*>())
            texts[name + "/" + l->objectName()] = l->text();
        for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
            texts[name + "/" + b->objectName()] = b->text();
        for (const QMenu* m : window.findChildren<QMenu*>())
            texts[name + "/" + m->objectName()] = m->title();
        for (const QAction* a : window.findChildren<QAction*>())
            if (!a->text().isEmpty() && !a->objectName().isEmpty())
                texts[name + "/" + a->objectName()] = a->text();
        for (const QWidget* w : window.findChildren<QWidget*>())
            if (!w->accessibleName().isEmpty())
                texts[name + "/" + w->objectName() + "#spoken"] = w->accessibleName();
    }

    // Each text inside its control and each control inside its window; no words on show over
    // other words or numbers.
    static void CheckFits(const QString& name, QWidget& window) {
        QList<QLabel*> shown;
        for (QLabel* l : window.findChildren<QLabel*>()) {
            const QString what = name + "/" + l->objectName() + ": " + l->text();
            if (l->wordWrap())
                QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(what));
            else
                QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(what));
            QVERIFY2(l->parentWidget()->rect().contains(l->geometry()), qPrintable(what));
            // The statistics' numbers touch by a pixel by design; the words must not.
            static const QRegularExpression kNumber(QStringLiteral(R"(^[\d.,]+$)"));
            if (!l->isHidden() && !kNumber.match(l->text()).hasMatch()) shown << l;
        }
        for (QLabel* l : window.findChildren<QLabel*>())
            for (const QLabel* words : shown)
                QVERIFY2(l == words || l->isHidden() ||
                             !l->geometry().intersects(words->geometry()),
                         qPrintable(name + ": " + l->text() + " / " + words->text()));
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(name + ": " + b->text()));
    }

    // Each menu's items and the menu bar's menus have one access key each, none twice.
    static void CheckAccessKeys(QMainWindow& window) {
        QList<QList<QAction*>> levels{window.menuBar()->actions()};
        for (const QMenu* m : window.findChildren<QMenu*>())
            levels << m->actions();
        for (const QList<QAction*>& level : levels) {
            QSet<QChar> keys;
            for (const QAction* a : level) {
                const QString text = a->text();
                const qsizetype at = text.indexOf(u'&');
                QVERIFY2(at >= 0 && at + 1 < text.size() && text.indexOf(u'&', at + 1) < 0,
                         qPrintable(text));
                const QChar key = text[at + 1].toLower();
                QVERIFY2(!keys.contains(key), qPrintable(text));
                keys << key;
            }
        }
    }

    // The windows built now, in the language installed: every text, after the checks of fit.
    void Build(Texts& texts) {
        NewGameFolder(Data::GameFiles, 7);
        BuildWindow(Pauses::None, Boxes::Record);
        form->Initialize();
        // Red's cry, whichever cry the deal left (the roaming square may raise one).
        form->display().SetCaption(Control::ZukLbl, kRedCry);
        Collect("main", *form, texts);
        CheckFits("main", *form);
        CheckAccessKeys(*form);
        // Every message on the message line: one line at the designed size, as in English.
        MessageLine& line = *form->controls().Label11;
        for (int id = 0; id <= static_cast<int>(MessageId::WaitForRoaming); ++id) {
            const Message message{static_cast<MessageId>(id),
                                  id == static_cast<int>(MessageId::BluePlayed) ? "M" : "CAT"};
            texts[QStringLiteral("message/%1").arg(id)] = MessageText(message);
            // Scores, lists and cries stand elsewhere or read the same; two messages are boxes.
            if (message.id == MessageId::Number || message.id == MessageId::WordsFound ||
                message.id == MessageId::BlueCry || message.id == MessageId::RedCry ||
                message.id == MessageId::WaitForSquare || message.id == MessageId::WaitForRoaming)
                continue;
            form->display().SetCaption(Control::Label11, message);
            QVERIFY2(!line.wordWrap() && line.font().pixelSize() == 16, qPrintable(line.text()));
        }
        for (const char* error : {kFileNotFound, kAccessDenied, kReadError, kWriteError,
                                  kFileTooLarge, kTooManyWordLines})
            texts[QStringLiteral("error/") + error] = RunTimeErrorText(error);
        // 3 of 7 won: the percentage has the language's decimal separator.
        dir->Write("sta.dat", test::HardBonus(40, 7, 3));
        Form2 help(dir->path());
        Form3 about;
        StatsForm stats(dir->path());
        for (auto [name, window] :
             {std::pair<QString, QWidget*>{"help", &help}, {"about", &about}, {"stats", &stats}}) {
            Collect(name, *window, texts);
            CheckFits(name, *window);
        }
        CloseWindow();
    }

  private slots:
    void everyWindowInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("catalogue"); // the catalogue the game takes for it
        for (const char* language : {"en", "de", "fr"})
            QTest::newRow(language) << language << (QString(language) == "en" ? "" : language);
        // The first of the player's languages the game knows; English, its own, first of all.
        QTest::newRow("en-GB then de") << "en-GB de"
                                       << "";
        QTest::newRow("de-AT") << "de-AT"
                               << "de";
        QTest::newRow("unknown then fr") << "xx fr-CA"
                                         << "fr";
        QTest::newRow("C") << "C"
                           << "";
    }
    void everyWindowInEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, catalogue);
        Texts english, shown;
        Build(english);
        if (QTest::currentTestFailed()) return;
        const Translations translations(language.split(u' '), {ZUK_CATALOGUES});
        QCOMPARE(translations.Language(), catalogue);
        Build(shown);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(shown.keys(), english.keys());
        for (auto it = english.begin(); it != english.end(); ++it) {
            const QString what = it.key() + ": " + shown[it.key()];
            if (catalogue.isEmpty())
                QVERIFY2(shown[it.key()] == it.value(), qPrintable(what + " / " + it.value()));
            else if (it.key().endsWith("#size"))
                QVERIFY2(Within(shown[it.key()], it.value()),
                         qPrintable(what + " / " + it.value()));
            else if (!SameInEveryLanguage(it.value()) && !kShared[catalogue].contains(it.value()))
                QVERIFY2(shown[it.key()] != it.value(), qPrintable(what));
        }
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
