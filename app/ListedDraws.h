// Draws taken from a list, over and over: lets a scripted run of the real program know its
// secret codes. Used only when KADRELO_SCRIPTED_DRAWS names a list such as "1,2,3,4".
#pragma once

#include "rules/DrawSource.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class ListedDraws final : public kadrelo::DrawSource {
public:
    // The comma-separated non-negative numbers of `list`; nothing when it holds none or
    // anything that is not such a number.
    static std::optional<ListedDraws> parse(std::string_view list);

    void reseed() override {}
    std::int32_t next() override;

private:
    explicit ListedDraws(std::vector<std::int32_t> draws) : m_draws(std::move(draws)) {}

    std::vector<std::int32_t> m_draws;
    std::size_t m_next = 0;
};
