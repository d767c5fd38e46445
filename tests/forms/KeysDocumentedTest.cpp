// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The keys the documents promise are the keys the window has: the README's keys table and the
// key lists of both manual pages name, in order, every key of the key map and no other.
#include "forms/KeyMap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& relativePath) {
    std::ifstream file(std::string(KADRELO_SOURCE_DIR) + "/" + relativePath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The first column of the table under "### Keys", bold and italics taken off.
std::vector<std::string> readmeKeys() {
    std::vector<std::string> keys;
    bool inSection = false;
    for (const std::string& line : linesOf("README.md")) {
        if (line.rfind('#', 0) == 0) {
            inSection = line == "### Keys";
            continue;
        }
        if (!inSection || line.rfind("| ", 0) != 0)
            continue;
        std::string key = line.substr(2, line.find(" |", 2) - 2);
        replaceAll(key, "*", "");
        if (key != "key" && key.find_first_not_of('-') != std::string::npos)
            keys.push_back(key);
    }
    return keys;
}

// The tag of each .TP entry of the manual page's section, as the reader sees it: ".BR 0 " \(en "
// 9" is "0 – 9".
std::vector<std::string> manualKeys(const std::string& relativePath, const std::string& section) {
    std::vector<std::string> keys;
    bool inSection = false;
    bool tagNext = false;
    for (const std::string& line : linesOf(relativePath)) {
        if (line.rfind(".SH", 0) == 0) {
            inSection = line == ".SH " + section;
            continue;
        }
        if (!inSection)
            continue;
        if (line.rfind(".TP", 0) == 0) {
            tagNext = true;
            continue;
        }
        if (!tagNext)
            continue;
        tagNext = false;
        std::string tag = line.substr(line.find(' ') + 1);
        replaceAll(tag, "\"", "");
        replaceAll(tag, "\\(en", "–");
        // .BR alternates bold and roman words with nothing between them.
        if (line.rfind(".BR ", 0) == 0) {
            std::istringstream words(line.substr(4));
            tag.clear();
            std::string word;
            while (words >> std::ws) {
                if (words.peek() == '"') {
                    words.get();
                    std::getline(words, word, '"');
                } else {
                    words >> word;
                }
                tag += word;
            }
            replaceAll(tag, "\\(en", "–");
        }
        keys.push_back(tag);
    }
    return keys;
}

std::vector<std::string> mappedKeys() {
    std::vector<std::string> keys;
    for (const forms::KeyBinding& binding : forms::keyBindings())
        keys.push_back(binding.documented);
    return keys;
}

TEST(KeysDocumented, ReadmeAndManualPagesListTheKeyMap) {
    const std::vector<std::string> mapped = mappedKeys();
    ASSERT_FALSE(mapped.empty());
    EXPECT_EQ(readmeKeys(), mapped) << "README.md, ### Keys";
    EXPECT_EQ(manualKeys("data/man/kadrelo.6.in", "KEYS"), mapped) << "data/man/kadrelo.6.in";
    EXPECT_EQ(manualKeys("data/man/ja/kadrelo.6.in", "キー操作"), mapped)
        << "data/man/ja/kadrelo.6.in";
}

} // namespace
