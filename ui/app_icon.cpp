#include "ui/app_icon.h"

// The icons are compiled into this static library; a program links their registration only when
// something calls it, so the icon's own function does.
static void InitIconResources() {
    Q_INIT_RESOURCE(resources);
}

namespace zuk::ui {

QIcon AppIcon() {
    static const bool registered = (InitIconResources(), true);
    (void)registered;
    QIcon icon;
    for (const char* path : {":/icons/zuk-16.png", ":/icons/zuk-32.png", ":/icons/zuk-48.png"})
        icon.addFile(path);
    return icon;
}

} // namespace zuk::ui
