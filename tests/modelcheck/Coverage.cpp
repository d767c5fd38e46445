// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/Coverage.h"

#include <algorithm>
#include <stdexcept>

namespace modelcheck {

namespace {

// The Coverage that note() counts into: set by a live Counting and null otherwise, so note()
// outside one counts nothing.
Coverage* g_counting = nullptr;

} // namespace

// Each event starts at zero in the given order, which summary() keeps; highestOf names the value
// reach() tracks.
Coverage::Coverage(std::vector<std::string> events, std::string highestOf)
    : m_highestOf(std::move(highestOf)) {
    for (std::string& event : events)
        m_events.emplace_back(std::move(event), 0);
}

void Coverage::beginSequence() {
    ++m_sequences;
    // Restarting the per-sequence count lets m_longest measure single sequences, not the run.
    m_inSequence = 0;
}

void Coverage::countStep() {
    ++m_steps;
    // The step just counted is included, so a sequence's third step gives 3.
    m_longest = std::max(m_longest, ++m_inSequence);
}

void Coverage::count(const std::string& event) {
    const auto found = std::find_if(m_events.begin(), m_events.end(),
                                    [&](const auto& named) { return named.first == event; });
    // Unknown names throw instead of being added, so every event must be listed at construction.
    if (found == m_events.end())
        throw std::logic_error("no such event counted: " + event);
    ++found->second;
}

void Coverage::reach(long value) {
    m_highest = std::max(m_highest, value);
}

std::string Coverage::unreachedInRunOf(long sequences, long longestSequence) const {
    std::string never;
    // A run shorter than asked returns empty, so short runs report no unreached events.
    if (m_sequences < sequences || m_longest < longestSequence)
        return never;
    for (const auto& [name, times] : m_events) {
        if (times == 0)
            never += (never.empty() ? "" : ", ") + name;
    }
    return never;
}

std::string Coverage::summary() const {
    std::string text = std::to_string(m_sequences) + " sequences, " + std::to_string(m_steps) +
                       " steps (at most " + std::to_string(m_longest) + " in one)";
    for (const auto& [name, times] : m_events)
        text += ", " + std::to_string(times) + " " + name;
    return text + ", " + m_highestOf + " " + std::to_string(m_highest);
}

Counting::Counting(Coverage& coverage) {
    // A newer Counting replaces the pointer, and either destructor clears it.
    g_counting = &coverage;
}

Counting::~Counting() {
    g_counting = nullptr;
}

Coverage* counting() {
    return g_counting;
}

void note(const std::string& event) {
    if (g_counting != nullptr)
        g_counting->count(event);
}

} // namespace modelcheck
