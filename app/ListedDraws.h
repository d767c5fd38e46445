// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Draws taken from a list, over and over: lets a scripted run of the real program know its
// secret codes. Used only when KADRELO_SCRIPTED_DRAWS names a list such as "1,2,3,4".
#pragma once

#include "rules/DrawSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ListedDraws final : public kadrelo::DrawSource {
public:
    // The comma-separated draws of `list`, each a whole number from 0 to 2147483647. Nothing,
    // with the reason in `problem`, when the list is malformed or when its draws modulo 10 hold
    // fewer than four different digits: a secret code could then never be completed, and the
    // game would redraw for ever.
    static std::optional<ListedDraws> parse(std::string_view list, std::string& problem);

    void reseed() override {}
    std::int32_t next() override;

private:
    explicit ListedDraws(std::vector<std::int32_t> draws) : m_draws(std::move(draws)) {}

    std::vector<std::int32_t> m_draws;
    std::size_t m_next = 0;
};
