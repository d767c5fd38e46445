// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/About.h"

#include "forms/AppIcon.h"
#include "forms/Fonts.h"
#include "forms/Text.h"
#include "kadrelo/Version.h"
#include "rules/GameTexts.h"
#include "toolkit/ReadableLinks.h"

#include <QDesktopServices>
#include <QUrl>

#include <algorithm>

namespace forms {

namespace texts = kadrelo::texts;

namespace {

QLabel* placedLabel(QWidget* parent, const char* name, std::string_view text, QRect geometry) {
    auto* label = new QLabel(toQString(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

// The client area's width the box was drawn with; it grows only for wider fonts.
constexpr int drawnWidth = 176;

} // namespace

TfAbout::TfAbout(QWidget* parent) : toolkit::ModalForm(drawnWidth, 174, Border::fixed, parent) {
    setObjectName(QStringLiteral("fAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(toQString(texts::aboutTitle));
    setFont(uiFont());

    m_name = placedLabel(client(), "Label1", texts::gameName, {24, 24, 63, 12});
    m_version =
        placedLabel(client(), "Label4", texts::versionLine(kadrelo::version), {24, 40, 63, 12});
    QLabel* image = placedLabel(client(), "Image1", {}, {112, 16, 41, 41});
    image->setPixmap(appIcon().pixmap(32, 32));
    image->setAlignment(Qt::AlignCenter);
    image->setAccessibleName(toQString(texts::gameName));
    QLabel* copyright = placedLabel(client(), "Label2", texts::copyrightLine, {24, 72, 105, 17});
    copyright->setWordWrap(true);
    m_maker = placedLabel(client(), "Label3", texts::makerName, {24, 88, 133, 12});

    m_link = placedLabel(client(), "lblURL", {}, {24, 104, 129, 12});
    m_link->setCursor(Qt::PointingHandCursor);
    // A click opens the box's own address (lblURLClick), not whatever the label links to.
    m_link->setOpenExternalLinks(false);
    // The link's line is exactly as high as the label: in the UI font that puts the text and its
    // underline where a plain label draws its text, where rich text would otherwise start the
    // line at the label's top edge, a pixel lower, and cut the underline off at the bottom.
    const QString url = toQString(texts::makerUrl).toHtmlEscaped();
    toolkit::showWithReadableLinks(
        m_link, QStringLiteral("<p style=\"line-height: %1px; -qt-line-height-type: fixed\">"
                               "<a href=\"%2\">%2</a></p>")
                    .arg(m_link->height())
                    .arg(url));
    connect(m_link, &QLabel::linkActivated, this, &TfAbout::lblURLClick);

    m_ok = new QPushButton(toQString(texts::okCaption), client());
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setGeometry(56, 136, 65, 25);
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TfAbout::aboutToShow() {
    // Measured when first shown rather than at start-up, where the fonts are not loaded yet.
    // These labels size themselves to their text; where the font on this machine is wider than
    // the one the box was drawn with, the box grows to keep them whole.
    int right = drawnWidth;
    for (QLabel* label : {m_name, m_version, m_maker, m_link}) {
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        right = std::max(right, label->geometry().right() + 1 + 24);
    }
    if (right > drawnWidth) {
        setClientWidth(right);
        m_ok->move((right - m_ok->width()) / 2, m_ok->y());
    }
}

void TfAbout::lblURLClick() {
    // The address is the box's own, not read back from the label.
    QDesktopServices::openUrl(QUrl(toQString(texts::makerUrl)));
}

} // namespace forms
