// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A label's link reads on any palette: the pure blue it was drawn with where that reads, else the
// palette's own link colour or a lighter blue, judged from the pixels the label paints, also
// after the palette changes under a label that has already drawn its link.
#include "toolkit/ReadableLinks.h"

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>

namespace guitest {
namespace {

TEST(ContrastRatio, MatchesTheGuidelinesFigures) {
    EXPECT_DOUBLE_EQ(toolkit::contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(toolkit::contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(toolkit::contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)),
                     1.0);
    // Published figures: pure blue on white 8.59:1, #767676 on white 4.54:1.
    EXPECT_NEAR(toolkit::contrastRatio(QColor(0, 0, 0xff), Qt::white), 8.59, 0.01);
    EXPECT_NEAR(toolkit::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

struct PaletteCase {
    const char* name;
    QColor window;
    QColor link;                   // the palette's own link colour
    std::optional<QColor> painted; // the one colour the link must be drawn in, where it is fixed
};

void PrintTo(const PaletteCase& c, std::ostream* os) {
    *os << c.name;
}

// The two colours a label paints most: its background and its text (the underline is a solid
// line of the text's colour).
struct Painted {
    QColor background;
    QColor text;
};

Painted paintedColours(QWidget* window, const QWidget* label) {
    const QImage image = window->grab(label->geometry()).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = 0;
    for (const auto& [rgb, count] : counts) {
        if (count > most) {
            most = count;
            background = rgb;
        }
    }
    // The text's colour is the painted colour that stands out most from the background; the
    // anti-aliased edges between the two stand out less.
    QRgb text = background;
    for (const auto& [rgb, count] : counts) {
        if (toolkit::contrastRatio(QColor(rgb), QColor(background)) >
            toolkit::contrastRatio(QColor(text), QColor(background)))
            text = rgb;
    }
    return {QColor(background), QColor(text)};
}

class LinkOnPalette : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(LinkOnPalette, IsDrawnInAColourThatReads) {
    const PaletteCase& c = GetParam();
    QWidget window;
    window.resize(200, 40);
    auto* link = new QLabel(&window);
    link->setGeometry(10, 10, 180, 16);
    toolkit::showWithReadableLinks(
        link, QStringLiteral("<a href=\"https://example.org/\">https://example.org/</a>"));
    // The theme arrives after the label has drawn its link, as when the desktop switches to a
    // dark theme.
    paintedColours(&window, link);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::Link, c.link);
    window.setPalette(palette);

    const Painted painted = paintedColours(&window, link);
    EXPECT_EQ(painted.background, c.window);
    EXPECT_GE(toolkit::contrastRatio(painted.text, painted.background), toolkit::readableContrast)
        << painted.text.name().toStdString() << " on " << painted.background.name().toStdString();
    if (c.painted)
        EXPECT_EQ(painted.text, *c.painted) << painted.text.name().toStdString();
    else
        EXPECT_EQ(painted.text.blue(), 0xff) << painted.text.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, LinkOnPalette,
    ::testing::Values(
        // Light palettes keep the pure blue, whatever their own link colour.
        PaletteCase{"Light", QColor(0xef, 0xef, 0xef), QColor(0x00, 0x00, 0xff),
                    QColor(0, 0, 0xff)},
        PaletteCase{"LightWithItsOwnLink", QColor(0xff, 0xff, 0xff), QColor(0x29, 0x80, 0xb9),
                    QColor(0, 0, 0xff)},
        // A dark palette whose link colour reads: that colour (Adwaita-dark's).
        PaletteCase{"AdwaitaDark", QColor(0x35, 0x35, 0x35), QColor(0x78, 0xae, 0xed),
                    QColor(0x78, 0xae, 0xed)},
        // Breeze Dark's link colour reads at only 4.0:1 on its window: a lighter blue instead.
        PaletteCase{"BreezeDark", QColor(0x31, 0x36, 0x3b), QColor(0x1d, 0x99, 0xf3), std::nullopt},
        // A dark palette whose link colour does not read: a lighter blue that does.
        PaletteCase{"DarkWithAnUnreadableLink", QColor(0x20, 0x20, 0x20), QColor(0x00, 0x00, 0xff),
                    std::nullopt},
        PaletteCase{"BlackWithAnUnreadableLink", QColor(0, 0, 0), QColor(0x00, 0x00, 0x80),
                    std::nullopt}),
    [](const ::testing::TestParamInfo<PaletteCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace guitest
