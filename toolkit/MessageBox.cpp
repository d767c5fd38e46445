// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "toolkit/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace toolkit {

bool askYesNo(QWidget* parent, const QString& caption, const QString& text, const QString& yes,
              const QString& no) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.button(QMessageBox::Yes)->setText(yes);
    box.button(QMessageBox::No)->setText(no);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace toolkit
