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

    // Fills in the verdict and the label, then shows the dialog until it is acknowledged.
    void showResult(const QString& verdict, const QString& label);

    // OK: closes the dialog, then reports the acknowledgement while its modal loop still runs.
    void cmdOkClick();

    QLabel* lblAns;
    QPushButton* cmdOk;

signals:
    void acknowledged();
};

} // namespace forms
