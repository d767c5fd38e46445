// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/GameTexts.h"

#include <array>
#include <vector>

namespace kadrelo::texts {

std::string_view verdictWords(Verdict verdict) {
    switch (verdict) {
    case Verdict::tooBad:
        return "残念！";
    case Verdict::notYet:
        return "まだまだ！";
    case Verdict::aLittleMore:
        return "もう少し！";
    case Verdict::soClose:
        return "惜しい！";
    case Verdict::wellDone:
        return "お見事！";
    }
    return {};
}

std::optional<std::string> verdictFor(const ResultCode& result) {
    const std::optional<Verdict> verdict = verdictOf(result);
    if (!verdict)
        return std::nullopt;
    return std::string(verdictWords(*verdict));
}

std::string revealLabel(const SecretCode& secret) {
    return "正解は " + secret.text() + " でした。";
}

std::string historyLine(const HistoryEntry& entry) {
    return "  " + entry.guess + "  -->  " + (entry.result ? entry.result->text() : std::string());
}

std::string tryName(int tryNumber) {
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
    return ordinal + " Try";
}

std::string tryTitle(int tryNumber) {
    return std::string(gameName) + " - " + tryName(tryNumber);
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
    if (game.canDragTile(digit))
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

namespace {

// "3、4": numbers joined as they are read out.
std::string listed(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : "、") + item;
    return joined;
}

} // namespace

std::string historySpeech(const HistoryEntry& entry) {
    if (!entry.result)
        return entry.guess;
    return entry.guess + "、" + std::to_string(entry.result->hits) + " ヒット " +
           std::to_string(entry.result->blows) + " ブロー";
}

std::string gameStartedSpeech(const Game& game) {
    return "新しいゲーム、" + tryName(game.triesTaken() + 1);
}

std::string acknowledgedSpeech(const Game& game) {
    std::string said =
        game.history().empty() ? std::string() : historySpeech(game.history().back());
    if (game.mustConfirmGiveUp())
        said += "、" + tryName(game.triesTaken() + 1);
    return said;
}

std::string digitSpeech(const Game& game, int digit, TypedDigit typed) {
    if (!game.mustConfirmGiveUp())
        return std::string(noGameSpeech);
    const Board& board = game.board();
    for (int index = 0; index < Board::slotCount; ++index) {
        if (board.slot(index) != digit)
            continue;
        const std::string slot = "解答欄 " + std::to_string(index + 1);
        switch (typed) {
        case TypedDigit::refused:
            return std::to_string(digit) + " は" + slot + " にあります";
        case TypedDigit::beganNextGuess:
            return "次の予想、" + slot + " に " + std::to_string(digit);
        case TypedDigit::placed:
            return slot + " に " + std::to_string(digit) +
                   (board.isFull() ? "。4 つそろいました、Enter で判定" : "");
        }
    }
    return "解答欄はいっぱいです";
}

std::string erasedSpeech(const ErasedDigit& erased) {
    return "解答欄 " + std::to_string(erased.slot + 1) + " の " + std::to_string(erased.digit) +
           " を外しました";
}

std::string nothingErasedSpeech(const Game& game) {
    return game.mustConfirmGiveUp() ? "解答欄は空です" : std::string(noGameSpeech);
}

std::string boardSpeech(const Game& game) {
    if (!game.isRunning())
        return std::string(noGameSpeech);
    std::vector<std::string> slots;
    for (int index = 0; index < Board::slotCount; ++index) {
        const std::optional<int> digit = game.board().slot(index);
        slots.push_back(digit ? std::to_string(*digit) : "空");
    }
    if (game.isSolved())
        return "解答欄 " + listed(slots) + "。正解";
    std::vector<std::string> free;
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        if (!game.board().isPlaced(digit))
            free.push_back(std::to_string(digit));
    }
    return "解答欄 " + listed(slots) + "。使えるタイル " + listed(free);
}

std::string missingSpeech(const Game& game) {
    if (!game.mustConfirmGiveUp())
        return std::string(noGameSpeech);
    std::vector<std::string> empty;
    for (int index = 0; index < Board::slotCount; ++index) {
        if (!game.board().slot(index))
            empty.push_back(std::to_string(index + 1));
    }
    return "あと " + std::to_string(empty.size()) + " つ、解答欄 " + listed(empty) + " が空です";
}

} // namespace kadrelo::texts
