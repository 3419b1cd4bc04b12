#include "ui/fonts.h"

#include <QFont>
#include <QStringList>

namespace zuk::ui {

void InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "Comic Sans", "DejaVu Sans"});
    const QStringList mono{"Liberation Mono", "DejaVu Sans Mono", "Monospace"};
    QFont::insertSubstitutions("Lucida Console", mono);
    QFont::insertSubstitutions("Courier New", mono);
}

} // namespace zuk::ui
