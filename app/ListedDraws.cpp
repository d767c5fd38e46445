#include "ListedDraws.h"

#include <charconv>

std::optional<ListedDraws> ListedDraws::parse(std::string_view list) {
    std::vector<std::int32_t> draws;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (error != std::errc() || end != item.data() + item.size() || value < 0)
            return std::nullopt;
        draws.push_back(value);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    if (draws.empty())
        return std::nullopt;
    return ListedDraws(std::move(draws));
}

std::int32_t ListedDraws::next() {
    const std::int32_t draw = m_draws[m_next];
    m_next = (m_next + 1) % m_draws.size();
    return draw;
}
