#include "forms/AppIcon.h"

namespace forms {

QIcon appIcon() {
    static const QIcon icon(QStringLiteral(":/kadrelo/icon-32.png"));
    return icon;
}

} // namespace forms
