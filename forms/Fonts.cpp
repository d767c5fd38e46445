// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace forms {

namespace {

// A typeface of the game: the family its windows were drawn with, and the free look-alikes that
// draw it here, best first (from Debian's fonts-ipafont-gothic and fonts-comic-neue).
struct Typeface {
    QString drawnWith;
    QStringList standIns;
};

const Typeface& uiTypeface() {
    static const Typeface typeface{QStringLiteral("ＭＳ Ｐゴシック"),
                                   {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")}};
    return typeface;
}

const Typeface& digitTypeface() {
    static const Typeface typeface{QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue")}};
    return typeface;
}

// Whether `family` is among the installed families, which Qt lists as "Family" or, when
// several foundries make it, as "Family [Foundry]".
bool listed(const QStringList& installed, const QString& family) {
    const QString withFoundry = family + QStringLiteral(" [");
    return std::any_of(installed.begin(), installed.end(), [&](const QString& name) {
        return name.compare(family, Qt::CaseInsensitive) == 0 ||
               name.startsWith(withFoundry, Qt::CaseInsensitive);
    });
}

// The first stand-in of `typeface` that is installed; empty when none is. Read from the list of
// installed families rather than with QFontDatabase::hasFamily, which first resolves the name
// as a fontconfig alias.
QString installedStandIn(const Typeface& typeface) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : typeface.standIns) {
        if (listed(installed, family))
            return family;
    }
    return {};
}

// The UI font's one height, in pixels at 96 dots per inch.
constexpr int uiPixelHeight = 12;

// The font of `typeface` in `weight`, `pixelHeight` high when one is given.
QFont fontOf(const Typeface& typeface, const QString& standIn, QFont::Weight weight,
             std::optional<int> pixelHeight = std::nullopt) {
    // An installed stand-in is asked for by its own name: the name the windows were drawn with
    // is an alias here, and a font asked for by an alias first goes through fontconfig's alias
    // rules and a search for fallback families, a large part of the start-up. The stand-in holds
    // every character the game shows, so no fallback fonts are looked up for it either. Without
    // a stand-in, the old name goes through the substitutions installFontStandIns made, and
    // fallbacks stay on so that the text still shows.
    QFont font(standIn.isEmpty() ? typeface.drawnWith : standIn);
    if (pixelHeight)
        font.setPixelSize(*pixelHeight);
    font.setWeight(weight);
    if (!standIn.isEmpty())
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

void installFontStandIns() {
    for (const Typeface* typeface : {&uiTypeface(), &digitTypeface()})
        QFont::insertSubstitutions(typeface->drawnWith, typeface->standIns);
    QApplication::setFont(uiFont());
}

QFont uiFont() {
    static const QString standIn = installedStandIn(uiTypeface());
    return fontOf(uiTypeface(), standIn, QFont::Normal, uiPixelHeight);
}

QFont digitFont(QFont::Weight weight) {
    static const QString standIn = installedStandIn(digitTypeface());
    return fontOf(digitTypeface(), standIn, weight);
}

} // namespace forms
