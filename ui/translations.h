#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

namespace zuk::ui {

// The folders that may hold the game's catalogues: beside the program in a build, the data
// folder's translations once installed.
QStringList CatalogueFolders();

// The game speaks the first of the player's languages that it knows: English, its own, needs no
// catalogue; another takes the game's catalogue and Qt's own (the boxes' buttons), and its
// numbers' decimal separator where the desktop's locale is of another language. Undone when
// destroyed.
class Translations {
  public:
    explicit Translations(const QStringList& languages,
                          const QStringList& folders = CatalogueFolders());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language whose catalogue is in use ("de"); empty for English.
    QString Language() const { return language_; }

  private:
    QList<QTranslator*> installed_;
    QString language_;
    bool localeSet_ = false;
};

} // namespace zuk::ui
