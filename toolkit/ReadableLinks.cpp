// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "toolkit/ReadableLinks.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <utility>

namespace toolkit {

namespace {

double channelLuminance(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    return 0.2126 * channelLuminance(colour.redF()) + 0.7152 * channelLuminance(colour.greenF()) +
           0.0722 * channelLuminance(colour.blueF());
}

// Keeps a label's links in the colour that reads on its palette: writes the label's text with
// that colour, and writes it again whenever the label's palette changes.
class LinkColourKeeper : public QObject {
public:
    LinkColourKeeper(QLabel* label, QString html)
        : QObject(label), m_label(label), m_html(std::move(html)) {
        label->setTextFormat(Qt::RichText);
        label->installEventFilter(this);
        write();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_label && event->type() == QEvent::PaletteChange)
            write();
        return QObject::eventFilter(watched, event);
    }

private:
    void write() {
        // A style sheet in the text outranks the colour Qt gives links. The same colour on the
        // new palette leaves the text, and its layout, as they are.
        const QString colour = readableLinkColour(m_label->palette()).name();
        m_label->setText(QStringLiteral("<style>a { color: %1; }</style>").arg(colour) + m_html);
    }

    QLabel* m_label;
    QString m_html;
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableLinkColour(const QPalette& palette) {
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

void showWithReadableLinks(QLabel* label, const QString& html) {
    new LinkColourKeeper(label, html);
}

} // namespace toolkit
