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

    Label1 = placedLabel(this, "Label1", QStringLiteral("Kadrelo"), {24, 24, 63, 12});
    Label4 = placedLabel(this, "Label4", QStringLiteral("Version 0.20"), {24, 40, 63, 12});
    Image1 = placedLabel(this, "Image1", QString(), {112, 16, 41, 41});
    Image1->setPixmap(appIcon().pixmap(32, 32));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAccessibleName(QStringLiteral("Kadrelo"));
    Label2 = placedLabel(this, "Label2", QStringLiteral("© 2026 Tallowfen"), {24, 72, 105, 17});
    Label2->setWordWrap(true);
    Label3 =
        placedLabel(this, "Label3", QStringLiteral("デジタル工房Tallowfen"), {24, 88, 133, 12});

    lblURL = new toolkit::LinkLabel(QString::fromLatin1(makerUrl), this);
    lblURL->setObjectName(QStringLiteral("lblURL"));
    lblURL->setGeometry(24, 104, 129, 12);
    connect(lblURL, &toolkit::LinkLabel::clicked, this, &TfAbout::lblURLClick);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(56, 136, 65, 25);
    Button1->setDefault(true);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TfAbout::aboutToShow() {
    // Measured when first shown rather than at start-up, where the fonts are not loaded yet.
    // These labels size themselves to their text; where the font on this machine is wider than
    // the one the box was drawn with, the box grows to keep them whole.
    int right = 176;
    for (QLabel* label : {Label1, Label4, Label3, static_cast<QLabel*>(lblURL)}) {
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        right = std::max(right, label->geometry().right() + 1 + 24);
    }
    if (right > 176) {
        setFixedSize(right, 174);
        Button1->move((right - Button1->width()) / 2, Button1->y());
    }
}

void TfAbout::lblURLClick() {
    // The address is the box's own, not read back from the label.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(makerUrl)));
}

} // namespace forms
