// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The result dialog: the verdict as its caption, the result code (or the solved marker, or the
// revealed secret) as its label, and one OK button that acknowledges the guess.
#pragma once

#include "toolkit/ModalForm.h"

#include <QLabel>
#include <QPushButton>

namespace forms {

class TfrmAns : public toolkit::ModalForm {
    Q_OBJECT

public:
    explicit TfrmAns(QWidget* parent = nullptr);

    // The verdict as the caption and the label's text; the main window keeps them in line with
    // the game and then shows the dialog with showModal() until it is acknowledged.
    void setResult(const QString& verdict, const QString& label);

    // OK: closes the dialog, then reports the acknowledgement while its modal loop still runs.
    void cmdOkClick();
    // However the window manager closes it, the guess is acknowledged as by OK, so the game
    // never waits on a dialog that is gone.
    void reject() override;

signals:
    void acknowledged();

protected:
    void aboutToShow() override;

private:
    QLabel* m_label;
    QPushButton* m_ok;
};

} // namespace forms
