// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/Ans.h"

#include "forms/Fonts.h"
#include "forms/Text.h"
#include "rules/GameTexts.h"
#include "toolkit/Announcer.h"

namespace forms {

TfrmAns::TfrmAns(QWidget* parent)
    : toolkit::ModalForm(154, 87, Border::sizeable, parent), m_label(new QLabel(client())),
      m_ok(new QPushButton(toQString(kadrelo::texts::okCaption), client())) {
    setObjectName(QStringLiteral("frmAns"));
    // No close box and no system menu; it stays above the other windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setFont(uiFont());

    m_label->setObjectName(QStringLiteral("lblAns"));
    m_label->setGeometry(8, 24, 137, 12);
    m_label->setAlignment(Qt::AlignCenter);
    // The label is the dialog's text, which a screen reader hears with the title (setResult): it
    // labels the client area, or Orca would read it a second time as a label of its own.
    m_label->setBuddy(client());

    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_ok->setGeometry(40, 48, 73, 25);
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &TfrmAns::cmdOkClick);
}

void TfrmAns::setResult(const QString& verdict, const QString& label) {
    setWindowTitle(verdict);
    m_label->setText(label);
    toolkit::sayWithDialog(this, label);
}

void TfrmAns::aboutToShow() {
    m_ok->setFocus();
}

void TfrmAns::reject() {
    cmdOkClick();
}

void TfrmAns::cmdOkClick() {
    if (!isVisible())
        return;
    done(QDialog::Accepted);
    emit acknowledged();
}

} // namespace forms
