// The fonts the windows were drawn with, and their free stand-ins on this machine.
#pragma once

#include <QFont>
#include <QString>

namespace toolkit {

// Maps the fonts the windows name to installed free look-alikes, and makes the Japanese UI font
// the application's own, so that question boxes speak in it too.
void installFontStandIns();

// A font of `family` at a height in pixels (at 96 dots per inch). When the family's stand-in is
// installed it holds every character the game shows, so no fallback fonts are looked up for it:
// that lookup is a large part of the start-up time. Without the stand-in, fallbacks stay on so
// that the text still shows.
QFont designFont(const QString& family, int pixelHeight, bool bold = false);

} // namespace toolkit
