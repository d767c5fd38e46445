// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The draw source every test gives the game: it hands out a scripted sequence of draws, so a
// test knows exactly which secret a start makes and how many draws that took. Past the end of
// the script it goes on with 0, 1, 2, ..., so that the redraws of a repeated digit always come
// to an end. Every call is recorded.
#pragma once

#include "rules/DrawSource.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kadrelo::fakes {

class ScriptedDraws final : public DrawSource {
public:
    ScriptedDraws() = default;
    ScriptedDraws(std::initializer_list<std::int32_t> draws) : m_script(draws) {}
    explicit ScriptedDraws(std::vector<std::int32_t> draws) : m_script(std::move(draws)) {}

    // More draws after those still waiting, for a later game.
    void append(std::initializer_list<std::int32_t> draws) {
        m_script.insert(m_script.end(), draws.begin(), draws.end());
    }
    // A new script in place of what is left of the old one; past its end the draws start again
    // from 0.
    void load(std::vector<std::int32_t> script) {
        m_script = std::move(script);
        m_next = 0;
        m_pastScript = 0;
    }

    void reseed() override {
        ++m_reseeds;
        m_log += 'R';
    }

    std::int32_t next() override {
        m_log += 'N';
        ++m_taken;
        if (m_next < m_script.size())
            return m_script[m_next++];
        return static_cast<std::int32_t>(m_pastScript++);
    }

    // The k-th draw a start takes from a freshly loaded script.
    static std::int32_t drawAt(const std::vector<std::int32_t>& script, std::size_t k) {
        return k < script.size() ? script[k] : static_cast<std::int32_t>(k - script.size());
    }

    int reseeds() const { return m_reseeds; }
    // Draws taken in all, scripted or not.
    std::size_t used() const { return m_taken; }
    // Scripted draws not taken yet.
    std::size_t left() const { return m_script.size() - m_next; }
    // Draws taken after the script ran out.
    std::size_t pastScript() const { return m_pastScript; }
    // Every call in order: 'R' for a reseed, 'N' for a draw.
    const std::string& log() const { return m_log; }

private:
    std::vector<std::int32_t> m_script;
    std::size_t m_next = 0;
    std::size_t m_pastScript = 0;
    std::size_t m_taken = 0;
    int m_reseeds = 0;
    std::string m_log;
};

} // namespace kadrelo::fakes
