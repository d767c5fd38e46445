// Every text the game shows: the verdicts and the result dialog's label, the reveal, history
// lines, window titles, the two questions, and what assistive technology reads for each tile
// and slot. UTF-8 throughout.
#pragma once

#include "rules/Game.h"

#include <optional>
#include <string>
#include <string_view>

namespace kadrelo::texts {

inline constexpr std::string_view idleTitle = "Kadrelo";
inline constexpr std::string_view questionCaption = "Kadrelo";
inline constexpr std::string_view askEndGame = "このゲームを終了しますか？";
inline constexpr std::string_view askPlayAgain = "もう一度遊びますか？";

// The verdict for a result: "お見事！" for a cracked code, otherwise from the table.
std::optional<std::string> verdictFor(const ResultCode& result);
// The table of verdicts for the thirteen codes short of "4H0B"; nothing for any other text.
std::optional<std::string> verdictFor(std::string_view resultCode);

// "正解は 0592 でした。"
std::string revealLabel(const SecretCode& secret);

// "  1234  -->  0H2B"; with no result yet the code is left out.
std::string historyLine(const HistoryEntry& entry);

// "Kadrelo - 1st Try", "2nd", "3rd", then "Nth" for every n of 4 or more (21th, 22th, ...).
std::string tryTitle(int tryNumber);
// The main window's title: "Kadrelo" with no game, else the try about to be made, or during
// the celebration the try that cracked the code.
std::string windowTitle(const Game& game);

// The result dialog's caption and label.
struct ResultDialogText {
    std::string verdict;
    std::string label;

    bool operator==(const ResultDialogText&) const = default;
};
// What the result dialog says about the game: the verdict and the result code ("正解" once the
// code is cracked), or the loss and the revealed secret; empty before anything is announced.
ResultDialogText resultDialogText(const Game& game);

// What assistive technology reads for a tile and a slot: "タイル 3（使用可、マーク 赤紫）",
// "解答欄 1（空）".
std::string tileDescription(const Game& game, int digit);
std::string slotDescription(const Game& game, int index);

} // namespace kadrelo::texts
