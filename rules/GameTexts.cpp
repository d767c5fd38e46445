// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/GameTexts.h"

#include "rules/BoardLook.h"

#include <array>

namespace kadrelo::texts {

std::optional<std::string> verdictFor(std::string_view resultCode) {
    struct Group {
        std::array<std::string_view, 4> codes;
        std::string_view verdict;
    };
    static constexpr std::array<Group, 4> groups{{
        {{"0H0B", "0H1B", "0H2B", "1H0B"}, "残念！"},
        {{"1H1B", "2H0B"}, "まだまだ！"},
        {{"0H3B", "0H4B", "1H2B", "2H1B"}, "もう少し！"},
        {{"1H3B", "2H2B", "3H0B"}, "惜しい！"},
    }};
    for (const Group& group : groups) {
        for (std::string_view code : group.codes) {
            if (!code.empty() && code == resultCode)
                return std::string(group.verdict);
        }
    }
    return std::nullopt;
}

std::optional<std::string> verdictFor(const ResultCode& result) {
    if (result.isCracked())
        return "お見事！";
    return verdictFor(result.text());
}

std::string revealLabel(const SecretCode& secret) {
    return "正解は " + secret.text() + " でした。";
}

std::string historyLine(const HistoryEntry& entry) {
    return "  " + entry.guess + "  -->  " + (entry.result ? entry.result->text() : std::string());
}

std::string tryTitle(int tryNumber) {
    std::string ordinal = std::to_string(tryNumber);
    switch (tryNumber) {
    case 1:
        ordinal += "st";
        break;
    case 2:
        ordinal += "nd";
        break;
    case 3:
        ordinal += "rd";
        break;
    default:
        ordinal += "th";
        break;
    }
    return std::string(gameName) + " - " + ordinal + " Try";
}

std::string startMenuItem() {
    return std::string(startCaption) + "(&S)";
}

std::string exitMenuItem() {
    return std::string(gameName) + " の終了(&X)";
}

std::string aboutMenuItem() {
    return std::string(aboutTitle) + "(&A)...";
}

std::string versionLine(std::string_view version) {
    return "Version " + std::string(version);
}

std::string windowTitle(const Game& game) {
    switch (game.phase()) {
    case Phase::idle:
        return std::string(idleTitle);
    case Phase::composing:
    case Phase::cracked:
        return tryTitle(game.triesTaken() + 1);
    case Phase::celebrating:
    case Phase::celebrated:
        // The try that cracked the code, acknowledged already, keeps the title.
        return tryTitle(game.triesTaken());
    }
    return std::string(idleTitle);
}

ResultDialogText resultDialogText(const Game& game) {
    switch (game.announcement()) {
    case Announcement::none:
        return {};
    case Announcement::result: {
        const ResultCode& result = *game.lastResult();
        // A cracked code is praised, never shown as its code.
        return {verdictFor(result).value_or(std::string()),
                result.isCracked() ? "正解" : result.text()};
    }
    case Announcement::reveal:
        return {"あなたの負け！", revealLabel(*game.secret())};
    }
    return {};
}

std::string tileDescription(const Game& game, int digit) {
    std::string status = "使用不可";
    if (tileLook(game, digit).draggable)
        status = "使用可";
    else if (game.isRunning() && game.board().isPlaced(digit))
        status = "配置済み";
    // The player's mark is said while a game is in play.
    if (game.mustConfirmGiveUp() && game.board().mark(digit) == Mark::fuchsia)
        status += "、マーク 赤紫";
    else if (game.mustConfirmGiveUp() && game.board().mark(digit) == Mark::black)
        status += "、マーク 黒";
    return "タイル " + std::to_string(digit) + "（" + status + "）";
}

std::string slotDescription(const Game& game, int index) {
    const std::optional<int> digit = game.board().slot(index);
    return "解答欄 " + std::to_string(index + 1) + "（" +
           (digit ? std::to_string(*digit) : std::string("空")) + "）";
}

} // namespace kadrelo::texts
