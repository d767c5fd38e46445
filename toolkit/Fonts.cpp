#include "toolkit/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>

namespace toolkit {

namespace {

// Japanese UI font and the rounded digit font: their free stand-ins, from Debian's
// fonts-ipafont-gothic and fonts-comic-neue.
const QString uiFamily = QStringLiteral("ＭＳ Ｐゴシック");
const QString digitFamily = QStringLiteral("Comic Sans MS");

bool standInInstalled(const QString& family) {
    static QHash<QString, bool> known;
    auto found = known.constFind(family);
    if (found != known.constEnd())
        return *found;
    const QStringList substitutes = QFont::substitutes(family);
    const QString standIn = substitutes.isEmpty() ? family : substitutes.first();
    const bool installed = QFontDatabase::hasFamily(standIn);
    known.insert(family, installed);
    return installed;
}

} // namespace

void installFontStandIns() {
    QFont::insertSubstitutions(uiFamily,
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")});
    QFont::insertSubstitution(digitFamily, QStringLiteral("Comic Neue"));
    QApplication::setFont(designFont(uiFamily, 12));
}

QFont designFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    if (standInInstalled(family))
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace toolkit
