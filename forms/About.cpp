#include "forms/About.h"

#include "forms/AppIcon.h"
#include "toolkit/Fonts.h"

#include <QDesktopServices>
#include <QUrl>

#include <algorithm>

namespace forms {

namespace {

QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

TfAbout::TfAbout(QWidget* parent) : toolkit::ModalForm(176, 174, /*sizeable=*/false, parent) {
    setObjectName(QStringLiteral("fAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(toolkit::uiFont(12));

    m_name = placedLabel(client(), "Label1", QStringLiteral("Kadrelo"), {24, 24, 63, 12});
    m_version = placedLabel(client(), "Label4", QStringLiteral("Version 0.20"), {24, 40, 63, 12});
    QLabel* image = placedLabel(client(), "Image1", QString(), {112, 16, 41, 41});
    image->setPixmap(appIcon().pixmap(32, 32));
    image->setAlignment(Qt::AlignCenter);
    image->setAccessibleName(QStringLiteral("Kadrelo"));
    QLabel* copyright =
        placedLabel(client(), "Label2", QStringLiteral("© 2026 Tallowfen"), {24, 72, 105, 17});
    copyright->setWordWrap(true);
    m_maker =
        placedLabel(client(), "Label3", QStringLiteral("デジタル工房Tallowfen"), {24, 88, 133, 12});

    m_link = new toolkit::LinkLabel(QString::fromLatin1(makerUrl), client());
    m_link->setObjectName(QStringLiteral("lblURL"));
    m_link->setGeometry(24, 104, 129, 12);
    connect(m_link, &toolkit::LinkLabel::clicked, this, &TfAbout::lblURLClick);

    m_ok = new QPushButton(QStringLiteral("OK"), client());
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
    int right = 176;
    for (QLabel* label : {m_name, m_version, m_maker, static_cast<QLabel*>(m_link)}) {
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        right = std::max(right, label->geometry().right() + 1 + 24);
    }
    if (right > 176) {
        setClientWidth(right);
        m_ok->move((right - m_ok->width()) / 2, m_ok->y());
    }
}

void TfAbout::lblURLClick() {
    // The address is the box's own, not read back from the label.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(makerUrl)));
}

} // namespace forms
