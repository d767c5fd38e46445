// Every text the game derives from its state: verdicts, labels, the reveal, history lines,
// window titles and the two questions. UTF-8 throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kadrelo::texts {

inline constexpr std::string_view solvedCode = "4H0B";
// The result dialog's label once the code is cracked; the only mark of a solved game.
inline constexpr std::string_view solvedLabel = "正解";
inline constexpr std::string_view solvedVerdict = "お見事！";
inline constexpr std::string_view lostVerdict = "あなたの負け！";
inline constexpr std::string_view idleTitle = "Kadrelo";
inline constexpr std::string_view questionCaption = "Kadrelo";
inline constexpr std::string_view askEndGame = "このゲームを終了しますか？";
inline constexpr std::string_view askPlayAgain = "もう一度遊びますか？";

// The verdict for a result code other than "4H0B"; nothing for a code outside the table, which
// leaves the dialog's previous caption in place.
std::optional<std::string> verdictFor(std::string_view resultCode);

// "正解は 0592 でした。"
std::string revealLabel(std::string_view secretText);

// "  1234  -->  0H2B"
std::string historyLine(std::string_view guessText, std::string_view resultCode);

// "Kadrelo - 1st Try", "2nd", "3rd", then "Nth" for every n of 4 or more (21th, 22th, ...).
std::string tryTitle(int tryNumber);

} // namespace kadrelo::texts
