#include "rules/GameTexts.h"

#include <array>
#include <utility>

namespace kadrelo::texts {

std::optional<std::string> verdictFor(std::string_view resultCode) {
    struct Group {
        std::array<std::string_view, 4> codes;
        std::string_view verdict;
    };
    static constexpr std::array<Group, 4> groups{{
        {{"0H0B", "0H1B", "0H2B", "1H0B"}, "残念！"},
        {{"1H1B", "2H0B"}, "まだまだ！"},
        {{"0H3B", "0H4B", "1H2B", "2H1B"}, "もう少し！"},
        {{"1H3B", "2H2B", "3H0B"}, "惜しい！"},
    }};
    for (const Group& group : groups) {
        for (std::string_view code : group.codes) {
            if (!code.empty() && code == resultCode)
                return std::string(group.verdict);
        }
    }
    return std::nullopt;
}

std::string revealLabel(std::string_view secretText) {
    return "正解は " + std::string(secretText) + " でした。";
}

std::string historyLine(std::string_view guessText, std::string_view resultCode) {
    return "  " + std::string(guessText) + "  -->  " + std::string(resultCode);
}

std::string tryTitle(int tryNumber) {
    switch (tryNumber) {
    case 1:
        return "Kadrelo - 1st Try";
    case 2:
        return "Kadrelo - 2nd Try";
    case 3:
        return "Kadrelo - 3rd Try";
    default:
        return "Kadrelo - " + std::to_string(tryNumber) + "th Try";
    }
}

} // namespace kadrelo::texts
