// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/GameTexts.h"

#include "tests/fakes/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace kadrelo {
namespace {

// Each verdict's words; which result earns which verdict is the rules' (VerdictTest).
TEST(VerdictWords, NameEachVerdict) {
    const std::array<std::pair<kadrelo::Verdict, const char*>, 5> words{{
        {kadrelo::Verdict::tooBad, "残念！"},
        {kadrelo::Verdict::notYet, "まだまだ！"},
        {kadrelo::Verdict::aLittleMore, "もう少し！"},
        {kadrelo::Verdict::soClose, "惜しい！"},
        {kadrelo::Verdict::wellDone, "お見事！"},
    }};
    for (const auto& [verdict, text] : words)
        EXPECT_EQ(texts::verdictWords(verdict), text);
    EXPECT_EQ(texts::verdictFor(ResultCode{2, 1}), "もう少し！");
    EXPECT_EQ(texts::verdictFor(ResultCode{3, 1}), std::nullopt);
}

// The result dialog's caption and label for what the game announces: the verdict and the code,
// the solved marker instead of a cracked code, the loss and the revealed secret, or nothing.
TEST(ResultDialogText, SaysWhatTheGameAnnounces) {
    fakes::ScriptedDraws draws{1, 2, 3, 4};
    Game game(draws);
    EXPECT_EQ(texts::resultDialogText(game), texts::ResultDialogText{});
    ASSERT_TRUE(game.start());
    for (int digit : {1, 2, 4, 3})
        ASSERT_EQ(game.typeDigit(digit), TypedDigit::placed);
    ASSERT_TRUE(game.submit());
    EXPECT_EQ(texts::resultDialogText(game), (texts::ResultDialogText{"惜しい！", "2H2B"}));
    ASSERT_TRUE(game.acknowledge());
    ASSERT_TRUE(game.revealSecret());
    EXPECT_EQ(texts::resultDialogText(game),
              (texts::ResultDialogText{"あなたの負け！", "正解は 1234 でした。"}));
    ASSERT_TRUE(game.acknowledge());
    ASSERT_TRUE(game.start());
    EXPECT_EQ(texts::resultDialogText(game), texts::ResultDialogText{});
    for (const char digit : game.secret()->text())
        ASSERT_EQ(game.typeDigit(digit - '0'), TypedDigit::placed);
    ASSERT_TRUE(game.submit());
    ASSERT_EQ(game.verdict(), Verdict::wellDone);
    EXPECT_EQ(texts::resultDialogText(game), (texts::ResultDialogText{"お見事！", "正解"}));
}

TEST(RevealLabel, NamesTheSecretWithItsLeadingZero) {
    EXPECT_EQ(texts::revealLabel(SecretCode({0, 1, 2, 3})), "正解は 0123 でした。");
    EXPECT_EQ(texts::revealLabel(SecretCode({5, 8, 0, 7})), "正解は 5807 でした。");
}

TEST(HistoryLine, IndentsGuessAndArrow) {
    EXPECT_EQ(texts::historyLine({"1234", ResultCode{0, 2}}), "  1234  -->  0H2B");
    EXPECT_EQ(texts::historyLine({"0592", ResultCode{4, 0}}), "  0592  -->  4H0B");
    // A give-up logs the slots as they are, and no code before the first scored guess.
    EXPECT_EQ(texts::historyLine({"9", ResultCode{1, 1}}), "  9  -->  1H1B");
    EXPECT_EQ(texts::historyLine({"", std::nullopt}), "    -->  ");
}

class TryTitle : public ::testing::TestWithParam<std::pair<int, std::string>> {};

TEST(TryName, IsTheTitleWithoutTheGame) {
    for (int tryNumber : {1, 2, 3, 4, 11, 21})
        EXPECT_EQ("Kadrelo - " + texts::tryName(tryNumber), texts::tryTitle(tryNumber));
    EXPECT_EQ(texts::tryName(3), "3rd Try");
}

TEST_P(TryTitle, NamesTheTry) {
    EXPECT_EQ(texts::tryTitle(GetParam().first), GetParam().second);
}

// Only 1, 2 and 3 take st, nd, rd; from 4 on every number takes th, 21 and 22 included.
INSTANTIATE_TEST_SUITE_P(Numbers, TryTitle,
                         ::testing::Values(std::pair{1, std::string("Kadrelo - 1st Try")},
                                           std::pair{2, std::string("Kadrelo - 2nd Try")},
                                           std::pair{3, std::string("Kadrelo - 3rd Try")},
                                           std::pair{4, std::string("Kadrelo - 4th Try")},
                                           std::pair{11, std::string("Kadrelo - 11th Try")},
                                           std::pair{12, std::string("Kadrelo - 12th Try")},
                                           std::pair{13, std::string("Kadrelo - 13th Try")},
                                           std::pair{21, std::string("Kadrelo - 21th Try")},
                                           std::pair{22, std::string("Kadrelo - 22th Try")},
                                           std::pair{23, std::string("Kadrelo - 23th Try")},
                                           std::pair{101, std::string("Kadrelo - 101th Try")}));

// The texts put together from others: each menu item repeats the name of what it does (the
// button's command, the game, the About box's title), the About box's line its version.
TEST(ComposedTexts, ReadAsTheWindowsShowThem) {
    const std::array<std::pair<std::string, const char*>, 4> cases{{
        {texts::startMenuItem(), "スタート(&S)"},
        {texts::exitMenuItem(), "Kadrelo の終了(&X)"},
        {texts::aboutMenuItem(), "バージョン情報(&A)..."},
        {texts::versionLine("1.2.3"), "Version 1.2.3"},
    }};
    for (const auto& [composed, expected] : cases)
        EXPECT_EQ(composed, expected);
}

// What assistive technology reads for the tiles and slots as a game goes on.
TEST(Descriptions, SayWhatEachTileAndSlotHolds) {
    fakes::ScriptedDraws draws{1, 2, 3, 4};
    Game game(draws);
    EXPECT_EQ(texts::tileDescription(game, 5), "タイル 5（使用不可）");
    EXPECT_EQ(texts::slotDescription(game, 0), "解答欄 1（空）");

    ASSERT_TRUE(game.start());
    ASSERT_EQ(game.typeDigit(5), TypedDigit::placed);
    ASSERT_TRUE(game.markTile(3));
    ASSERT_TRUE(game.markTile(7));
    ASSERT_TRUE(game.markTile(7));
    ASSERT_TRUE(game.markTile(5));
    const std::array<std::pair<int, const char*>, 4> tiles{{
        {0, "タイル 0（使用可）"},
        {3, "タイル 3（使用可、マーク 赤紫）"},
        {7, "タイル 7（使用可、マーク 黒）"},
        {5, "タイル 5（配置済み、マーク 赤紫）"},
    }};
    for (const auto& [digit, text] : tiles)
        EXPECT_EQ(texts::tileDescription(game, digit), text);
    EXPECT_EQ(texts::slotDescription(game, 0), "解答欄 1（5）");
    EXPECT_EQ(texts::slotDescription(game, 3), "解答欄 4（空）");

    // The cracked code: its tiles are placed, the others cannot be used; marks are not said.
    ASSERT_TRUE(game.clear());
    for (int digit : {1, 2, 3, 4})
        ASSERT_EQ(game.typeDigit(digit), TypedDigit::placed);
    ASSERT_TRUE(game.submit());
    ASSERT_TRUE(game.acknowledge());
    EXPECT_EQ(texts::tileDescription(game, 3), "タイル 3（配置済み）");
    EXPECT_EQ(texts::tileDescription(game, 7), "タイル 7（使用不可）");
    EXPECT_EQ(texts::slotDescription(game, 3), "解答欄 4（4）");
}

// A history line read aloud: the guess, then hits and blows as words; a line with no result is
// the guess alone.
TEST(HistorySpeech, ReadsTheGuessAndItsResult) {
    const std::array<std::pair<HistoryEntry, const char*>, 4> cases{{
        {{"5678", ResultCode{0, 0}}, "5678、0 ヒット 0 ブロー"},
        {{"0921", ResultCode{1, 2}}, "0921、1 ヒット 2 ブロー"},
        {{"1234", ResultCode{4, 0}}, "1234、4 ヒット 0 ブロー"},
        {{"56", std::nullopt}, "56"},
    }};
    for (const auto& [entry, expected] : cases)
        EXPECT_EQ(texts::historySpeech(entry), expected) << entry.guess;
}

// What the board says after each key and event of one game, in order.
TEST(BoardSpeech, SaysWhatEachKeyDid) {
    fakes::ScriptedDraws draws{1, 2, 3, 4};
    Game game(draws);
    const std::string noGame(texts::noGameSpeech);
    EXPECT_EQ(texts::digitSpeech(game, 5, game.typeDigit(5)), noGame);
    EXPECT_EQ(texts::nothingErasedSpeech(game), noGame);
    EXPECT_EQ(texts::boardSpeech(game), noGame);
    EXPECT_EQ(texts::missingSpeech(game), noGame);

    ASSERT_TRUE(game.start());
    EXPECT_EQ(texts::gameStartedSpeech(game), "新しいゲーム、1st Try");
    EXPECT_EQ(texts::nothingErasedSpeech(game), "解答欄は空です");
    EXPECT_EQ(texts::missingSpeech(game), "あと 4 つ、解答欄 1、2、3、4 が空です");
    const std::array<std::pair<int, const char*>, 6> keys{{
        {5, "解答欄 1 に 5"},
        {6, "解答欄 2 に 6"},
        {5, "5 は解答欄 1 にあります"},
        {0, "解答欄 3 に 0"},
        {8, "解答欄 4 に 8。4 つそろいました、Enter で判定"},
        {9, "解答欄はいっぱいです"},
    }};
    for (const auto& [digit, said] : keys) {
        if (digit == 0) {
            EXPECT_EQ(texts::missingSpeech(game), "あと 2 つ、解答欄 3、4 が空です");
        }
        EXPECT_EQ(texts::digitSpeech(game, digit, game.typeDigit(digit)), said) << digit;
    }
    EXPECT_EQ(texts::boardSpeech(game), "解答欄 5、6、0、8。使えるタイル 1、2、3、4、7、9");
    const std::optional<ErasedDigit> erased = game.eraseLastDigit();
    ASSERT_TRUE(erased);
    EXPECT_EQ(texts::erasedSpeech(*erased), "解答欄 4 の 8 を外しました");
    EXPECT_EQ(texts::boardSpeech(game), "解答欄 5、6、0、空。使えるタイル 1、2、3、4、7、8、9");

    ASSERT_EQ(game.typeDigit(7), TypedDigit::placed);
    ASSERT_TRUE(game.submit());
    ASSERT_TRUE(game.acknowledge());
    EXPECT_EQ(texts::acknowledgedSpeech(game), "5607、0 ヒット 0 ブロー、2nd Try");
    // The next guess typed straight away.
    EXPECT_EQ(texts::digitSpeech(game, 1, game.typeDigit(1)), "次の予想、解答欄 1 に 1");
    for (int digit : {2, 3, 4})
        ASSERT_EQ(game.typeDigit(digit), TypedDigit::placed);
    ASSERT_TRUE(game.submit());
    ASSERT_TRUE(game.acknowledge());
    // The cracked code: no next try is named, and the board is no game's any more.
    EXPECT_EQ(texts::acknowledgedSpeech(game), "1234、4 ヒット 0 ブロー");
    EXPECT_EQ(texts::boardSpeech(game), "解答欄 1、2、3、4。正解");
    EXPECT_EQ(texts::digitSpeech(game, 9, game.typeDigit(9)), noGame);
}

} // namespace
} // namespace kadrelo
