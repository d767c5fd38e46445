#include "forms/Ans.h"

#include "toolkit/Fonts.h"

namespace forms {

TfrmAns::TfrmAns(QWidget* parent)
    : toolkit::ModalForm(154, 87, /*sizeable=*/true, parent), lblAns(new QLabel(this)),
      cmdOk(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("frmAns"));
    // No close box and no system menu; it stays above the other windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Ans"));
    setFont(toolkit::uiFont(12));

    lblAns->setObjectName(QStringLiteral("lblAns"));
    lblAns->setGeometry(8, 24, 137, 12);
    lblAns->setAlignment(Qt::AlignCenter);
    lblAns->setText(QStringLiteral("lblAns"));

    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(40, 48, 73, 25);
    cmdOk->setDefault(true);
    cmdOk->setFocus();
    connect(cmdOk, &QPushButton::clicked, this, &TfrmAns::cmdOkClick);

    // However the window manager closes it, the guess is acknowledged as by OK, so the game
    // never waits on a dialog that is gone.
    setOnCloseRequest([this] { cmdOkClick(); });
}

void TfrmAns::setResult(const QString& verdict, const QString& label) {
    setWindowTitle(verdict);
    lblAns->setText(label);
    setAccessibleDescription(label);
}

void TfrmAns::aboutToShow() {
    cmdOk->setFocus();
}

void TfrmAns::cmdOkClick() {
    if (!isVisible())
        return;
    done(QDialog::Accepted);
    emit acknowledged();
}

} // namespace forms
