// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Every text the player sees or hears, UTF-8 throughout: the verdicts and the result dialog's
// label, the reveal, history lines, window titles, the two questions and their answers, the
// buttons and menus, the About box's lines, and what assistive technology reads for the history,
// each tile and each slot. The windows and the toolkit show these and type none of their own; the
// one line built elsewhere is the About box's version, which versionLine() writes from the
// version the build was made with. (The lines the test hooks print on standard error are not
// the game's, and stay in app/.)
#pragma once

#include "rules/Game.h"
#include "rules/Verdict.h"

#include <optional>
#include <string>
#include <string_view>

namespace kadrelo::texts {

// The game's name: the application's, the main window's title with no game, the questions'
// caption, and the About box's first line and the name of its picture.
inline constexpr std::string_view gameName = "Kadrelo";
inline constexpr std::string_view idleTitle = gameName;
inline constexpr std::string_view questionCaption = gameName;
inline constexpr std::string_view askEndGame = "このゲームを終了しますか？";
inline constexpr std::string_view askPlayAgain = "もう一度遊びますか？";
// The questions' answers, with the letters a Japanese desktop's question boxes take. They are the
// game's own rather than Qt's translations of its standard buttons, which come in a package of
// their own (13 MB).
inline constexpr std::string_view yesAnswer = "はい(&Y)";
inline constexpr std::string_view noAnswer = "いいえ(&N)";

// The main window's buttons; every dialog's one button reads OK too.
inline constexpr std::string_view startCaption = "スタート";
inline constexpr std::string_view okCaption = "OK";
inline constexpr std::string_view clearCaption = "クリア";
// What assistive technology reads for the history list.
inline constexpr std::string_view historyName = "履歴";

// The menus and their items; "&" marks the letter that picks one with the keyboard.
inline constexpr std::string_view gameMenu = "ゲーム(&G)";
inline constexpr std::string_view helpMenu = "ヘルプ(&H)";
// "スタート(&S)": the same command as the button.
std::string startMenuItem();
// "Kadrelo の終了(&X)"
std::string exitMenuItem();
// "バージョン情報(&A)...": it opens the About box, named as the box's title.
std::string aboutMenuItem();

// The About box: its title, and below the name and the version the maker's lines and page.
inline constexpr std::string_view aboutTitle = "バージョン情報";
inline constexpr std::string_view copyrightLine = "© 2026 Tallowfen";
inline constexpr std::string_view makerName = "デジタル工房Tallowfen";
inline constexpr std::string_view makerUrl = "https://tallowfen.github.io/kadrelo/";
// "Version 0.20" for the version "0.20".
std::string versionLine(std::string_view version);

// A verdict's words: "残念！", "まだまだ！", "もう少し！", "惜しい！", "お見事！".
std::string_view verdictWords(Verdict verdict);
// The words of a result's verdict; none for a code that has no verdict.
std::optional<std::string> verdictFor(const ResultCode& result);

// "正解は 0592 でした。"
std::string revealLabel(const SecretCode& secret);

// "  1234  -->  0H2B"; with no result yet the code is left out.
std::string historyLine(const HistoryEntry& entry);

// "1st Try", "2nd Try", "3rd Try", then "Nth Try" for every n of 4 or more (21th, 22th, ...).
std::string tryName(int tryNumber);
// "Kadrelo - 1st Try": the game's name and tryName().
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

// What a screen reader hears from the board, the control the keyboard plays on. Each text is
// said once, right after the key or the event it answers.
// A history line read aloud: "5678、0 ヒット 2 ブロー"; "56" for a line with no result.
std::string historySpeech(const HistoryEntry& entry);
// A new game: "新しいゲーム、1st Try".
std::string gameStartedSpeech(const Game& game);
// A result acknowledged: its history line read aloud and, while the game goes on, the next try:
// "5678、0 ヒット 0 ブロー、2nd Try".
std::string acknowledgedSpeech(const Game& game);
// A digit key: where it went ("解答欄 2 に 6", with "。4 つそろいました、Enter で判定" once the
// board is full), that it began the next guess ("次の予想、解答欄 1 に 6"), or why it was
// refused: no game, the tile already placed, or the board full.
std::string digitSpeech(const Game& game, int digit, TypedDigit typed);
// Backspace that took a digit back ("解答欄 4 の 8 を外しました"), and one that took nothing (no
// game, or every slot empty).
std::string erasedSpeech(const ErasedDigit& erased);
std::string nothingErasedSpeech(const Game& game);
// The whole board, on request and whenever a screen reader comes back to it:
// "解答欄 5、6、空、空。使えるタイル 0、1、2、3、4、9"; once the code is cracked,
// "解答欄 1、2、3、4。正解"; with no game, noGameSpeech.
std::string boardSpeech(const Game& game);
// Enter on a board that is not full: "あと 2 つ、解答欄 3、4 が空です".
std::string missingSpeech(const Game& game);
// Any board key while no game is in play.
inline constexpr std::string_view noGameSpeech = "ゲームは始まっていません。F2 でスタート";

} // namespace kadrelo::texts
