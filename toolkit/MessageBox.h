// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The Yes/No question the game asks, with the question icon, the answers' texts it is given and
// Yes as the default answer.
#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Returns true when the player answers Yes.
bool askYesNo(QWidget* parent, const QString& caption, const QString& text, const QString& yes,
              const QString& no);

} // namespace toolkit
