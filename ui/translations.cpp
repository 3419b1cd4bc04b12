#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace zuk::ui {

QStringList CatalogueFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"),
            program + QStringLiteral("/" ZUK_CATALOGUES_FROM_PROGRAM)};
}

namespace {
// The desktop's locale for numbers, as the C library picks it (Qt's system locale may take its
// language from LANGUAGE, which numbers do not follow).
QString NumbersLocale() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return value;
    }
    return QStringLiteral("C");
}
} // namespace

Translations::Translations(const QStringList& languages, const QStringList& folders) {
    for (const QString& language : languages) {
        const QLocale locale(language);
        // English and the C locale are the texts as written; a name Qt does not know is skipped.
        if (locale.language() == QLocale::English || language == u"C" || language == u"POSIX")
            return;
        if (locale.language() == QLocale::C) continue;
        auto game = std::make_unique<QTranslator>();
        bool found = false;
        for (const QString& folder : folders)
            if ((found = game->load(locale, QStringLiteral("zuk"), QStringLiteral("_"), folder)))
                break;
        if (!found) continue;
        installed_ << game.release();
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installed_ << qt.release();
        for (QTranslator* translator : installed_)
            QCoreApplication::installTranslator(translator);
        language_ = locale.name().section(u'_', 0, 0);
        // A German text beside English numbers would read oddly: the numbers follow the
        // language unless the desktop's locale for numbers is of that language already (Swiss
        // German keeps its point).
        if (QLocale(NumbersLocale()).language() != locale.language()) {
            QLocale::setDefault(locale);
            localeSet_ = true;
        }
        return;
    }
}

Translations::~Translations() {
    for (QTranslator* translator : installed_) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (localeSet_) QLocale::setDefault(QLocale::system());
}

} // namespace zuk::ui
