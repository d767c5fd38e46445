// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/Readings.h"

#include <stdexcept>

namespace modelcheck {

void Readings::add(const std::string& name, const std::string& value) {
    // A name read twice is a slip of the test's own, which would hide one of the two values.
    if (!m_values.emplace(name, value).second)
        throw std::logic_error("read twice: " + name);
}

// Each line is quoted, and the separator goes before every line but the first: an empty list gives
// "[]", and lines a and b give ["a", "b"].
void Readings::add(const std::string& name, const std::vector<std::string>& lines) {
    std::string text = "[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : ", ") + quoted(lines[i]);
    add(name, text + "]");
}

// Walks the expected names first, reporting any that are missing or different, then the seen
// names, reporting any the expected side lacks; both are std::map, so the lines come in name order
// within each pass.
std::vector<std::string> differences(const Readings& seen, const Readings& expected) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : expected.m_values) {
        const auto found = seen.m_values.find(name);
        if (found == seen.m_values.end())
            lines.push_back(name + " was not read");
        else if (found->second != value)
            lines.push_back(std::string(name)
                                .append(" is ")
                                .append(found->second)
                                .append(", expected ")
                                .append(value));
    }
    for (const auto& [name, value] : seen.m_values) {
        if (!expected.m_values.contains(name))
            lines.push_back(
                std::string(name).append(" is ").append(value).append(", not expected at all"));
    }
    return lines;
}

// Nothing inside the text is escaped; the quotes only wrap it.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Each line starts on its own line after two spaces and a dash.
std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  - " + line;
    return text;
}

} // namespace modelcheck
