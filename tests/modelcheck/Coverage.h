// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// How much of the game a random play reached, counted by the model test itself: the sequences,
// their steps, and the events the test names (a code cracked, an input while locked, ...).
// RapidCheck runs one sequence at a time; while a Counting is alive, note() goes to its
// coverage, and outside a run (RapidCheck working out the next model state) nothing is counted.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace modelcheck {

class Coverage {
public:
    // The events the run should reach, in the order the summary names them, and the one
    // measure whose highest value is kept.
    Coverage(std::vector<std::string> events, std::string highestOf);

    void beginSequence();
    void countStep();
    // Throws std::logic_error for an event the test did not name.
    void count(const std::string& event);
    void reach(long value);

    long sequences() const { return m_sequences; }
    long longestSequence() const { return m_longest; }
    // The named events that never came, listed ("" when all did), for a run of at least so many
    // sequences, the longest of at least so many steps; a shorter run is not expected to reach
    // them all.
    std::string unreachedInRunOf(long sequences, long longestSequence) const;
    // "2000 sequences, 101838 steps (at most 196 in one), 877 codes cracked, ..., try 12"
    std::string summary() const;

private:
    std::vector<std::pair<std::string, long>> m_events;
    std::string m_highestOf;
    long m_highest = 0;
    long m_sequences = 0;
    long m_steps = 0;
    long m_inSequence = 0;
    long m_longest = 0;
};

// Points note() at a coverage for as long as it lives.
class Counting {
public:
    explicit Counting(Coverage& coverage);
    ~Counting();
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;
};

// The coverage being counted, or nullptr.
Coverage* counting();
// Counts the event if a coverage is being counted.
void note(const std::string& event);

} // namespace modelcheck
