// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Values read off the game or the window after a step, each by name and as text, built twice:
// once from the thing under test and once from what the oracle (or the window model) expects.
// Two sets of readings are compared whole, and every difference is listed.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace modelcheck {

class Readings {
public:
    void add(const std::string& name, const std::string& value);
    void add(const std::string& name, const char* value) { add(name, std::string(value)); }
    void add(const std::string& name, bool value) { add(name, std::string(value ? "yes" : "no")); }
    void add(const std::string& name, int value) { add(name, std::to_string(value)); }
    // The lines of a list, quoted: ["  12  -->  0H1B", "  5678  -->  2H0B"]
    void add(const std::string& name, const std::vector<std::string>& lines);

    bool operator==(const Readings&) const = default;

    // "the title is "Kadrelo", expected "Kadrelo - 1st Try"" for every value that differs, and
    // for every name only one side has.
    friend std::vector<std::string> differences(const Readings& seen, const Readings& expected);

private:
    std::map<std::string, std::string> m_values;
};

std::vector<std::string> differences(const Readings& seen, const Readings& expected);

// "text" in quotes, as a reading of a text.
std::string quoted(const std::string& text);

// The differences as one message, a line each; "" when there are none.
std::string listed(const std::vector<std::string>& lines);

// Two values that name their parts in addTo(Readings&), compared whole; only when they differ
// are they read out by name, to say how.
template <typename Value>
std::vector<std::string> differencesByName(const Value& seen, const Value& expected) {
    if (seen == expected)
        return {};
    Readings seenByName;
    Readings expectedByName;
    seen.addTo(seenByName);
    expected.addTo(expectedByName);
    return differences(seenByName, expectedByName);
}

} // namespace modelcheck
