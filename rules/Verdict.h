// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The game's one-word judgement of a result, as a value: how close a guess came. GameTexts gives
// each verdict its words.
#pragma once

#include "rules/ResultCode.h"

#include <optional>
#include <string_view>

namespace kadrelo {

enum class Verdict {
    tooBad,      // 0H0B, 0H1B, 0H2B, 1H0B
    notYet,      // 1H1B, 2H0B
    aLittleMore, // 0H3B, 0H4B, 1H2B, 2H1B
    soClose,     // 1H3B, 2H2B, 3H0B
    wellDone,    // 4H0B: the code is cracked
};

// The table of the thirteen result codes short of "4H0B", looked up by the code's exact text;
// any other text (the cracked code among them) has no verdict here.
std::optional<Verdict> verdictForCode(std::string_view resultCode);
// The verdict of a scored result: a cracked code is well done, every other code as the table
// says.
std::optional<Verdict> verdictOf(const ResultCode& result);

} // namespace kadrelo
