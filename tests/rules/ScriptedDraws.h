// A draw source that hands out a fixed sequence, so a test knows exactly which secret a game
// gets and how many draws making it took.
#pragma once

#include "rules/DrawSource.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kadrelo::fakes {

class ScriptedDraws final : public DrawSource {
public:
    ScriptedDraws() = default;
    ScriptedDraws(std::initializer_list<std::int32_t> draws) : m_draws(draws) {}
    explicit ScriptedDraws(std::vector<std::int32_t> draws) : m_draws(std::move(draws)) {}

    // More draws for a later game.
    void append(std::initializer_list<std::int32_t> draws) {
        m_draws.insert(m_draws.end(), draws.begin(), draws.end());
    }

    void reseed() override {
        ++m_reseeds;
        m_log += 'R';
    }

    std::int32_t next() override {
        if (m_used == m_draws.size())
            throw std::out_of_range("the scripted draws ran out after " + std::to_string(m_used));
        m_log += 'N';
        return m_draws[m_used++];
    }

    int reseeds() const { return m_reseeds; }
    std::size_t used() const { return m_used; }
    std::size_t left() const { return m_draws.size() - m_used; }
    // Every call in order: 'R' for a reseed, 'N' for a draw.
    const std::string& log() const { return m_log; }

private:
    std::vector<std::int32_t> m_draws;
    std::size_t m_used = 0;
    int m_reseeds = 0;
    std::string m_log;
};

} // namespace kadrelo::fakes
