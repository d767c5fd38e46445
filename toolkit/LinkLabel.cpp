#include "toolkit/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

double channelLuminance(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    return 0.2126 * channelLuminance(colour.redF()) + 0.7152 * channelLuminance(colour.greenF()) +
           0.0722 * channelLuminance(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    applyColour();
}

QColor LinkLabel::colourOn(const QPalette& palette) {
    const QColor background = palette.color(QPalette::Window);
    const QColor blue(0x00, 0x00, 0xff);
    if (contrastRatio(blue, background) >= readableContrast)
        return blue;
    const QColor own = palette.color(QPalette::Link);
    if (contrastRatio(own, background) >= readableContrast)
        return own;
    // The blue mixed with white, a little more each step, until it reads.
    for (int white = 8; white <= 255; white += 8) {
        const QColor lighter(white, white, 0xff);
        if (contrastRatio(lighter, background) >= readableContrast)
            return lighter;
    }
    return {0xff, 0xff, 0xff};
}

void LinkLabel::applyColour() {
    const QColor colour = colourOn(palette());
    if (palette().color(QPalette::WindowText) == colour)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void LinkLabel::changeEvent(QEvent* event) {
    // Setting the colour is a palette change too; it settles at once, as the colour found
    // for the same background is the same.
    if (event->type() == QEvent::PaletteChange)
        applyColour();
    QLabel::changeEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // Reachable by keyboard too when it has the focus.
    if (event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace toolkit
