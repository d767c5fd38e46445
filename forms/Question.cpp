// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/Question.h"

#include "forms/Text.h"
#include "rules/GameTexts.h"
#include "toolkit/Announcer.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace forms {

bool askYesNo(QWidget* parent, const QString& caption, const QString& text, const QString& yes,
              const QString& no) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.button(QMessageBox::Yes)->setText(yes);
    box.button(QMessageBox::No)->setText(no);
    box.setDefaultButton(QMessageBox::Yes);
    toolkit::sayWithMessageBox(&box, text);
    return box.exec() == QMessageBox::Yes;
}

bool ask(QWidget* parent, std::string_view question) {
    namespace texts = kadrelo::texts;
    return askYesNo(parent, toQString(texts::questionCaption), toQString(question),
                    toQString(texts::yesAnswer), toQString(texts::noAnswer));
}

} // namespace forms
