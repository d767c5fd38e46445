// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// What each tile and slot shows in every phase of a game: colours, font colours and sizes,
// whether it can be dragged, and the win's decoration and blinking.
#include "rules/BoardLook.h"

#include "tests/fakes/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <ios>
#include <ostream>
#include <random>
#include <string>

namespace kadrelo {

void PrintTo(const Colour& c, std::ostream* os) {
    *os << "rgb(" << c.red << ',' << c.green << ',' << c.blue << ')';
}

void PrintTo(const PanelLook& look, std::ostream* os) {
    *os << "{\"" << look.caption << "\" ";
    PrintTo(look.colour, os);
    *os << " font ";
    PrintTo(look.fontColour, os);
    *os << ' ' << look.fontPoints << "pt" << (look.draggable ? " draggable}" : " fixed}");
}

namespace {

using fakes::ScriptedDraws;

// The board's colours, as a player sees them.
const Colour yellow{255, 255, 0};
const Colour fuchsia{255, 0, 255};
const Colour black{0, 0, 0};
const Colour blue{0, 0, 255};
const Colour grey{128, 128, 128};
const Colour aqua{0, 255, 255};
const Colour red{255, 0, 0};
const Colour silver{192, 192, 192};

std::string digitText(int digit) {
    return std::string(1, static_cast<char>('0' + digit));
}

PanelLook usableTile(int digit, Colour mark = yellow) {
    return {digitText(digit), mark, blue, 18, true};
}
PanelLook placedTile(int digit, Colour mark = yellow) {
    return {digitText(digit), mark, grey, 14, false};
}
PanelLook idleTile(int digit) {
    return {digitText(digit), yellow, grey, 14, false};
}
PanelLook slot(const std::string& caption, bool draggable) {
    return {caption, aqua, blue, 22, draggable};
}

TEST(BoardLook, TheWindowIsGreenBehindTheBoard) {
    EXPECT_EQ(boardBackground, (Colour{0, 128, 0}));
}

TEST(BoardLook, IdleBoardIsYellowGreySmallAndFixed) {
    ScriptedDraws draws;
    Game game(draws);
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_EQ(tileLook(game, digit), idleTile(digit)) << digit;
    for (int index = 0; index < Board::slotCount; ++index)
        EXPECT_EQ(slotLook(game, index), slot("", false)) << index;
}

// A game against 1234 with 5 and 8 placed and two tiles marked.
class BoardInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.placeTile(5, 0));
        ASSERT_TRUE(game.placeTile(8, 2));
        ASSERT_TRUE(game.markTile(3));
        ASSERT_TRUE(game.markTile(8));
        ASSERT_TRUE(game.markTile(8));
    }

    ScriptedDraws draws{1, 2, 3, 4};
    Game game{draws};
};

TEST_F(BoardInPlay, FreeTilesAreLargeBlueAndDraggablePlacedOnesSmallGreyAndFixed) {
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        const Colour mark = digit == 3 ? fuchsia : digit == 8 ? black : yellow;
        const bool placed = digit == 5 || digit == 8;
        EXPECT_EQ(tileLook(game, digit), placed ? placedTile(digit, mark) : usableTile(digit, mark))
            << digit;
    }
    EXPECT_EQ(slotLook(game, 0), slot("5", true));
    EXPECT_EQ(slotLook(game, 1), slot("", true));
    EXPECT_EQ(slotLook(game, 2), slot("8", true));
}

TEST_F(BoardInPlay, ClearFreesTheTilesAndKeepsTheMarks) {
    ASSERT_TRUE(game.clear());
    EXPECT_EQ(tileLook(game, 5), usableTile(5));
    EXPECT_EQ(tileLook(game, 8), usableTile(8, black));
    EXPECT_EQ(tileLook(game, 3), usableTile(3, fuchsia));
    EXPECT_EQ(slotLook(game, 0), slot("", true));
}

TEST_F(BoardInPlay, ANewGameTakesTheMarksOff) {
    draws.append({5, 6, 7, 8});
    ASSERT_TRUE(game.start());
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_EQ(tileLook(game, digit), usableTile(digit)) << digit;
}

TEST_F(BoardInPlay, TheIdleResetFixesEverythingAndTakesTheMarksOff) {
    game.resetToIdle();
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_EQ(tileLook(game, digit), idleTile(digit)) << digit;
    for (int index = 0; index < Board::slotCount; ++index)
        EXPECT_EQ(slotLook(game, index), slot("", false)) << index;
}

// Random moves of every kind, with numbers in and out of range: after each one, what the
// board shows still matches the slots.
TEST_F(BoardInPlay, RandomMovesKeepTilesAndSlotsInStep) {
    std::mt19937 random(20240615);
    std::uniform_int_distribution<int> anyNumber(-1, 15);
    std::uniform_int_distribution<int> action(0, 19);
    int fullBoards = 0;
    for (int step = 0; step < 20000; ++step) {
        const int roll = action(random);
        const int a = anyNumber(random);
        const int b = anyNumber(random);
        if (roll == 0)
            game.clear();
        else if (roll <= 3)
            game.markTile(a);
        else if (roll <= 10)
            game.placeTile(a, b);
        else if (roll <= 14)
            game.exchangeSlots(a, b);
        else if (roll <= 17)
            game.typeDigit(a);
        else
            game.eraseLastDigit();

        std::string inSlots;
        for (int index = 0; index < Board::slotCount; ++index) {
            const PanelLook look = slotLook(game, index);
            ASSERT_LE(look.caption.size(), 1u) << "step " << step;
            if (!look.caption.empty()) {
                ASSERT_EQ(inSlots.find(look.caption), std::string::npos)
                    << "step " << step << ": a digit is in two slots";
            }
            inSlots += look.caption;
        }
        for (int digit = 0; digit < Board::tileCount; ++digit) {
            const PanelLook look = tileLook(game, digit);
            const bool placed = inSlots.find(digitText(digit)) != std::string::npos;
            ASSERT_EQ(look.draggable, !placed) << "step " << step << ", tile " << digit;
            ASSERT_EQ(look.fontColour, placed ? grey : blue) << "step " << step;
            ASSERT_EQ(look.fontPoints, placed ? 14 : 18) << "step " << step;
            ASSERT_TRUE(look.colour == yellow || look.colour == fuchsia || look.colour == black);
        }
        ASSERT_EQ(game.canSubmit(), inSlots.size() == 4) << "step " << step;
        fullBoards += game.canSubmit() ? 1 : 0;
    }
    // The walk has to reach full boards to prove anything.
    EXPECT_GT(fullBoards, 100);
}

// The code 5807 cracked and acknowledged: the celebration.
class WonBoard : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.markTile(3));
        for (int index = 0; index < 4; ++index)
            ASSERT_EQ(game.typeDigit("5807"[index] - '0'), TypedDigit::placed);
        ASSERT_TRUE(game.submit());
        ASSERT_TRUE(game.acknowledge());
        ASSERT_EQ(game.phase(), Phase::celebrating);
    }

    // Along the board 1, 2, ..., 9, 0 the tiles alternate: small yellow with grey digits, then
    // large fuchsia with blue ones; nothing can be dragged. A blink swaps colours and sizes.
    static PanelLook decorated(int digit, bool blinked) {
        const bool first = digit % 2 == 1;
        const bool yellowOne = first != blinked;
        return {digitText(digit), yellowOne ? yellow : fuchsia, first ? grey : blue,
                yellowOne ? 14 : 18, false};
    }

    ScriptedDraws draws{5, 8, 0, 7};
    Game game{draws};
};

TEST_F(WonBoard, TheDecorationAlternatesTheTilesAndFixesTheBoard) {
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_EQ(tileLook(game, digit), decorated(digit, false)) << digit;
    for (int index = 0; index < Board::slotCount; ++index)
        EXPECT_EQ(slotLook(game, index), slot(digitText("5807"[index] - '0'), false)) << index;
}

TEST_F(WonBoard, EachBlinkSwapsColoursAndSizesAndTheLastShowsTheDecoration) {
    for (int tick = 1; tick <= 20; ++tick) {
        game.tick();
        const bool blinked = tick % 2 == 1 && tick < 20;
        for (int digit = 0; digit < Board::tileCount; ++digit)
            EXPECT_EQ(tileLook(game, digit), decorated(digit, blinked))
                << "tile " << digit << " after " << tick << " ticks";
        for (int index = 0; index < Board::slotCount; ++index) {
            const PanelLook look = slotLook(game, index);
            EXPECT_EQ(look.colour, blinked ? red : aqua) << "after " << tick << " ticks";
            EXPECT_EQ(look.fontColour, blinked ? silver : blue) << "after " << tick << " ticks";
            EXPECT_EQ(look.fontPoints, 22);
            EXPECT_EQ(look.caption, digitText("5807"[index] - '0'));
            EXPECT_FALSE(look.draggable);
        }
    }
    EXPECT_EQ(game.phase(), Phase::celebrated);
}

} // namespace
} // namespace kadrelo
