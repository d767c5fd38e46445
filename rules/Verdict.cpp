// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/Verdict.h"

#include <array>

namespace kadrelo {

std::optional<Verdict> verdictForCode(std::string_view resultCode) {
    struct Group {
        std::array<std::string_view, 4> codes;
        Verdict verdict;
    };
    static constexpr std::array<Group, 4> groups{{
        {{"0H0B", "0H1B", "0H2B", "1H0B"}, Verdict::tooBad},
        {{"1H1B", "2H0B"}, Verdict::notYet},
        {{"0H3B", "0H4B", "1H2B", "2H1B"}, Verdict::aLittleMore},
        {{"1H3B", "2H2B", "3H0B"}, Verdict::soClose},
    }};
    for (const Group& group : groups) {
        for (std::string_view code : group.codes) {
            // The shorter groups' unused places are empty: an empty text matches none.
            if (!code.empty() && code == resultCode)
                return group.verdict;
        }
    }
    return std::nullopt;
}

std::optional<Verdict> verdictOf(const ResultCode& result) {
    if (result.isCracked())
        return Verdict::wellDone;
    return verdictForCode(result.text());
}

} // namespace kadrelo
