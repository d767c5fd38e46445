#include "forms/AppIcon.h"

// The icon is compiled into the static forms library, where nothing refers to it, so the linker
// would leave it out of the program; initialising it by hand keeps it. (The macro cannot be used
// inside a namespace.)
static void initFormsResources() {
    Q_INIT_RESOURCE(forms);
}

namespace forms {

QIcon appIcon() {
    static const QIcon icon = [] {
        initFormsResources();
        return QIcon(QStringLiteral(":/kadrelo/icon-32.png"));
    }();
    return icon;
}

} // namespace forms
