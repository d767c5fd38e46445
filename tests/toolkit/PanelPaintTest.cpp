// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A panel paints exactly what its look drawn the plain way with QPainter gives: a fill, a raised
// bevel of four one-pixel lines and the caption centred by drawText. The panel takes shortcuts
// (its caption stays laid out between paints, its bevel is filled where nothing is scaled);
// none of them may change a pixel, at any scale, however its look changes between paints.
#include "forms/Fonts.h"
#include "toolkit/Panel.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace guitest {
namespace {

using toolkit::Panel;

struct Look {
    QString caption;
    QColor colour;     // invalid: the palette's
    QColor fontColour; // invalid: the palette's
    int points = 0;    // 0: the font's own size
};

QImage blankImage(QSize size, qreal scale) {
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * scale)),
                       static_cast<int>(std::ceil(size.height() * scale))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    return image;
}

// The look of `panel` drawn with nothing but QPainter's plain calls.
QImage plainPaint(const Panel& panel, const Look& look, qreal scale) {
    QImage image = blankImage(panel.size(), scale);
    QPainter painter(&image);
    const QRect box = panel.rect();
    painter.fillRect(box,
                     look.colour.isValid() ? look.colour : panel.palette().color(QPalette::Button));
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    QFont font = panel.font();
    if (look.points > 0)
        font.setPixelSize(static_cast<int>(std::lround(look.points * 96.0 / 72.0)));
    painter.setFont(font);
    painter.setPen(look.fontColour.isValid() ? look.fontColour
                                             : panel.palette().color(QPalette::ButtonText));
    painter.drawText(box, Qt::AlignCenter, look.caption);
    return image;
}

QImage panelPaint(Panel& panel, qreal scale) {
    QImage image = blankImage(panel.size(), scale);
    panel.render(&image);
    return image;
}

void show(Panel& panel, const Look& look) {
    panel.setCaption(look.caption);
    panel.setColor(look.colour);
    panel.setFontColor(look.fontColour);
    panel.setFontSize(look.points);
}

// Where the two images differ, for the failure message.
std::optional<QPoint> firstDifference(const QImage& got, const QImage& want) {
    if (got.size() != want.size())
        return QPoint(-1, -1);
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            if (got.pixel(x, y) != want.pixel(x, y))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

void expectSamePixels(Panel& panel, const Look& look, qreal scale) {
    const QImage got = panelPaint(panel, scale);
    const QImage want = plainPaint(panel, look, scale);
    const std::optional<QPoint> at = firstDifference(got, want);
    EXPECT_FALSE(at.has_value()) << "caption \"" << look.caption.toStdString() << "\" at "
                                 << look.points << " pt, panel " << panel.width() << "x"
                                 << panel.height() << ", scale " << scale << ": first differs at ("
                                 << (at ? at->x() : 0) << ", " << (at ? at->y() : 0) << ")";
}

const QColor yellow(255, 255, 0);
const QColor fuchsia(255, 0, 255);
const QColor grey(128, 128, 128);
const QColor blue(0, 0, 255);

// Every digit at each size the board uses and at the font's own, on the board's two panel sizes
// and on one too small for its caption, plain and scaled.
TEST(PanelPaintTest, DrawsEveryLookAsThePlainCallsDo) {
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        for (const QSize size : {QSize(35, 35), QSize(41, 41), QSize(12, 9)}) {
            for (const QFont::Weight weight : {QFont::Bold, QFont::Normal}) {
                Panel panel;
                panel.setFont(forms::digitFont(weight));
                panel.resize(size);
                for (const int points : {0, 14, 18, 22}) {
                    for (int digit = 0; digit <= 9; ++digit) {
                        const Look look{QString::number(digit), yellow, blue, points};
                        show(panel, look);
                        expectSamePixels(panel, look, scale);
                    }
                }
            }
        }
    }
}

// One panel through the changes a game puts it through, painted after each: the blink swapping
// its colours and size back and forth, the slot's caption coming and going, the palette's
// colours, other screens' scales, and its typeface and size changed after it has painted.
TEST(PanelPaintTest, RepaintsEachChangeOfItsLook) {
    Panel panel;
    panel.setFont(forms::digitFont(QFont::Bold));
    panel.resize(35, 35);
    const std::vector<Look> looks = {
        {QStringLiteral("1"), yellow, grey, 14}, {QStringLiteral("1"), fuchsia, grey, 18},
        {QStringLiteral("1"), yellow, grey, 14}, {QStringLiteral("1"), fuchsia, grey, 18},
        {QStringLiteral("1"), yellow, grey, 14}, {QString(), yellow, grey, 14},
        {QStringLiteral("7"), yellow, grey, 14}, {QStringLiteral("7"), QColor(), QColor(), 0},
        {QStringLiteral("7"), yellow, blue, 22},
    };
    for (const Look& look : looks) {
        show(panel, look);
        expectSamePixels(panel, look, 1.0);
    }
    // The window taken to a denser screen, and back.
    expectSamePixels(panel, looks.back(), 2.0);
    expectSamePixels(panel, looks.back(), 1.5);
    expectSamePixels(panel, looks.back(), 1.0);

    const Look& last = looks.back();
    panel.setFont(forms::uiFont());
    expectSamePixels(panel, last, 1.0);
    panel.resize(41, 30);
    expectSamePixels(panel, last, 1.0);
    panel.setFontSize(0);
    expectSamePixels(panel, {last.caption, last.colour, last.fontColour, 0}, 1.0);
}

} // namespace
} // namespace guitest
