// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Turns the game's texts (UTF-8, from rules/GameTexts) into Qt strings.
#pragma once

#include <QString>

#include <string_view>

namespace forms {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace forms
