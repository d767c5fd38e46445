// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "ListedDraws.h"

#include <bitset>
#include <charconv>

std::optional<ListedDraws> ListedDraws::parse(std::string_view list, std::string& problem) {
    std::vector<std::int32_t> draws;
    std::bitset<10> digits;
    std::size_t position = 0;
    for (;;) {
        ++position;
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (item.empty() || error != std::errc() || end != item.data() + item.size() || value < 0) {
            problem =
                "draw " + std::to_string(position) +
                (item.empty() ? " is empty" : " \"" + std::string(item) + "\" is not a draw") +
                "; expected comma-separated whole numbers from 0 to 2147483647";
            return std::nullopt;
        }
        draws.push_back(value);
        digits.set(static_cast<std::size_t>(value % 10));
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    if (digits.count() < 4) {
        problem = "the draws modulo 10 give only " + std::to_string(digits.count()) +
                  " different digit" + (digits.count() == 1 ? "" : "s") +
                  ", so they can never make a code of four different digits";
        return std::nullopt;
    }
    return ListedDraws(std::move(draws));
}

std::int32_t ListedDraws::next() {
    const std::int32_t draw = m_draws[m_next];
    m_next = (m_next + 1) % m_draws.size();
    return draw;
}
