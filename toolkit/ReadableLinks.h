// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Links that read on any palette. A rich-text QLabel draws its links in the link colour of the
// application's palette as it stood when the label laid out its text: not the label's own
// palette's, not again when the palette changes, and whether or not that colour reads on the
// label's background. A label shown with showWithReadableLinks() has its links in the colour
// readableLinkColour() finds for its own palette instead, and again whenever that palette changes
// (as when the desktop switches to a dark theme).
#pragma once

#include <QColor>

class QLabel;
class QPalette;
class QString;

namespace toolkit {

// The contrast a link needs against its background to be read comfortably.
inline constexpr double readableContrast = 4.5;

// The contrast of two colours as the web's accessibility guidelines define it, from 1 (the
// same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The colour a link is drawn in on this palette's window background: pure blue (#0000FF)
// wherever that reads; on a dark palette, where it would not, the palette's own link colour if
// that reads, else the blue lightened until it does.
QColor readableLinkColour(const QPalette& palette);

// Shows `html` as the label's rich text with its links in readableLinkColour() of the label's
// palette, now and after every change of that palette. Once for a label.
void showWithReadableLinks(QLabel* label, const QString& html);

} // namespace toolkit
