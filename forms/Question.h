// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The questions the game asks: a Yes/No question box with the question icon, the answers' texts
// it is given and Yes as the default answer; the game's own under its name, answered はい or
// いいえ.
#pragma once

#include <QString>

#include <string_view>

class QWidget;

namespace forms {

// Returns true when the player answers Yes.
bool askYesNo(QWidget* parent, const QString& caption, const QString& text, const QString& yes,
              const QString& no);

// A question of the game's (rules/GameTexts.h): under the game's name, answered はい or いいえ.
bool ask(QWidget* parent, std::string_view question);

} // namespace forms
