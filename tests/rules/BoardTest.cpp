// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The board's own rules: placing, exchanging and clearing digits, keyboard play and marks,
// whatever phase the game is in (GameTest covers when the game lets the player use them).
#include "rules/Board.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kadrelo {
namespace {

// The slots written as four characters, '.' for an empty one: "58.7".
std::string slotsOf(const Board& board) {
    std::string text;
    for (const std::optional<int>& slot : board.slotContents())
        text += slot ? static_cast<char>('0' + *slot) : '.';
    return text;
}

// A board whose slots read `slots` ("58.7"), built by placing the tiles.
Board boardWith(const std::string& slots) {
    Board board;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (slots[index] != '.') {
            EXPECT_TRUE(board.placeTile(slots[index] - '0', static_cast<int>(index))) << slots;
        }
    }
    return board;
}

std::array<Mark, Board::tileCount> marksOf(const Board& board) {
    std::array<Mark, Board::tileCount> marks{};
    for (int digit = 0; digit < Board::tileCount; ++digit)
        marks[static_cast<std::size_t>(digit)] = board.mark(digit);
    return marks;
}

// One move on a board that shows `before`, and what it must leave.
struct Move {
    const char* name;
    const char* before;
    std::function<bool(Board&)> move;
    bool taken;
    const char* after;
};

void PrintTo(const Move& m, std::ostream* os) {
    *os << m.name;
}

class BoardMove : public ::testing::TestWithParam<Move> {};

TEST_P(BoardMove, LeavesTheSlotsAsExpected) {
    const Move& m = GetParam();
    Board board = boardWith(m.before);
    board.stepMark(7);
    const auto marks = marksOf(board);

    EXPECT_EQ(m.move(board), m.taken);

    EXPECT_EQ(slotsOf(board), m.after);
    // A tile is placed exactly while its digit is in a slot, and OK needs all four.
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_EQ(board.isPlaced(digit),
                  std::string(m.after).find(static_cast<char>('0' + digit)) != std::string::npos)
            << digit;
    EXPECT_EQ(board.isFull(), std::string(m.after).find('.') == std::string::npos);
    // Moving digits never touches the marks.
    EXPECT_EQ(marksOf(board), marks);
}

auto place(int digit, int slot) {
    return [=](Board& b) {
        return b.placeTile(digit, slot);
    };
}
auto exchange(int from, int to) {
    return [=](Board& b) {
        return b.exchangeSlots(from, to);
    };
}
auto typeDigit(int digit) {
    return [=](Board& b) {
        return b.placeInFirstEmptySlot(digit);
    };
}
bool backspace(Board& b) {
    return b.emptyLastFilledSlot();
}

INSTANTIATE_TEST_SUITE_P(
    Drops, BoardMove,
    ::testing::Values(
        Move{"TileOnAnEmptySlotIsPlaced", "....", place(7, 0), true, "7..."},
        // The tile the slot held is freed.
        Move{"TileOnAFilledSlotFreesTheTileThere", "7...", place(3, 0), true, "3..."},
        Move{"SlotOnAnEmptySlotMovesItsDigit", "358.", exchange(0, 3), true, ".583"},
        Move{"EmptySlotOnAFilledSlotTakesItsDigit", "358.", exchange(3, 1), true, "3.85"},
        Move{"FourthDigitFillsTheBoard", "580.", place(7, 3), true, "5807"},
        Move{"ExchangingFullSlotsKeepsThemFull", "5807", exchange(3, 0), true, "7805"},
        Move{"FreeTileOnAFullSlotSwapsItIn", "7805", place(3, 1), true, "7305"},
        Move{"SlotOnItselfChangesNothing", "58..", exchange(1, 1), true, "58.."},
        Move{"FullSlotOnItselfChangesNothing", "5807", exchange(2, 2), true, "5807"}));

// A placed tile is fixed, whether over an empty slot, another slot or its own; and nothing
// that is not a tile or a slot can take part.
INSTANTIATE_TEST_SUITE_P(
    RefusedDrops, BoardMove,
    ::testing::Values(Move{"PlacedTileOnAnEmptySlot", "58..", place(5, 2), false, "58.."},
                      Move{"PlacedTileOnAnotherSlot", "58..", place(5, 1), false, "58.."},
                      Move{"PlacedTileOnItsOwnSlot", "58..", place(5, 0), false, "58.."},
                      Move{"NoSuchTileBelow", "58..", place(-1, 2), false, "58.."},
                      Move{"NoSuchTileAbove", "58..", place(10, 2), false, "58.."},
                      Move{"NoSuchSlotBelow", "58..", place(7, -1), false, "58.."},
                      Move{"NoSuchSlotAbove", "58..", place(7, 4), false, "58.."},
                      Move{"ExchangeFromNoSlot", "58..", exchange(-1, 0), false, "58.."},
                      Move{"ExchangeToNoSlot", "58..", exchange(0, 4), false, "58.."}));

// Keyboard play: a digit key does what dropping its tile on the first empty slot does, and
// Backspace takes the rightmost digit back.
INSTANTIATE_TEST_SUITE_P(
    Keys, BoardMove,
    ::testing::Values(Move{"DigitGoesToTheFirstSlot", "....", typeDigit(5), true, "5..."},
                      Move{"DigitFillsAGapBetweenDigits", "1.3.", typeDigit(2), true, "123."},
                      Move{"DigitFillsTheBoard", "580.", typeDigit(7), true, "5807"},
                      Move{"DigitOfAPlacedTile", "58..", typeDigit(5), false, "58.."},
                      Move{"DigitOnAFullBoard", "5807", typeDigit(3), false, "5807"},
                      Move{"NoSuchDigitBelow", "58..", typeDigit(-1), false, "58.."},
                      Move{"NoSuchDigitAbove", "58..", typeDigit(10), false, "58.."},
                      Move{"BackspaceTakesTheRightmostDigit", "4.9.", backspace, true, "4..."},
                      Move{"BackspaceOnAFullBoard", "5807", backspace, true, "580."},
                      Move{"BackspaceTakesTheLastDigit", "4...", backspace, true, "...."},
                      Move{"BackspaceOnEmptySlots", "....", backspace, false, "...."}));

TEST(Board, DigitKeyDoesExactlyWhatADropOnTheFirstEmptySlotDoes) {
    Board typed = boardWith("1.3.");
    Board dropped = typed;
    ASSERT_TRUE(typed.placeInFirstEmptySlot(2));
    ASSERT_TRUE(dropped.placeTile(2, 1));
    EXPECT_EQ(slotsOf(typed), slotsOf(dropped));
    EXPECT_EQ(typed.guessText(), "123");
    EXPECT_EQ(typed.guess(), (Guess{1, 2, 3, -1}));
}

TEST(Board, ClearFreesEverySlotAndTileButKeepsTheMarks) {
    Board board = boardWith("5807");
    board.stepMark(5);
    board.stepMark(1);
    board.stepMark(1);

    board.clear();

    EXPECT_EQ(slotsOf(board), "....");
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_FALSE(board.isPlaced(digit)) << digit;
    EXPECT_EQ(board.mark(5), Mark::fuchsia);
    EXPECT_EQ(board.mark(1), Mark::black);
    EXPECT_EQ(board.mark(8), Mark::none);
    EXPECT_FALSE(board.isFull());
    EXPECT_EQ(board.guess(), (Guess{-1, -1, -1, -1}));
    // Every tile can be placed again.
    EXPECT_TRUE(board.placeTile(5, 0));
}

TEST(Board, UnmarkTakesEveryMarkOffAndKeepsTheSlots) {
    Board board = boardWith("58..");
    board.stepMark(2);
    board.stepMark(3);
    board.stepMark(3);

    board.unmark();

    EXPECT_EQ(marksOf(board), (std::array<Mark, Board::tileCount>{}));
    EXPECT_EQ(slotsOf(board), "58..");
}

TEST(Board, MarksCycleNoneFuchsiaBlackOnFreeAndPlacedTiles) {
    const std::array<Mark, 7> cycle{Mark::none,    Mark::fuchsia, Mark::black, Mark::none,
                                    Mark::fuchsia, Mark::black,   Mark::none};
    Board board = boardWith("4...");
    for (int digit : {3, 4}) { // a free tile and a placed one
        for (std::size_t presses = 1; presses < cycle.size(); ++presses) {
            // Only the mark of that one tile changes.
            auto expected = marksOf(board);
            expected[static_cast<std::size_t>(digit)] = cycle[presses];
            board.stepMark(digit);
            EXPECT_EQ(marksOf(board), expected) << "tile " << digit << ", press " << presses;
        }
    }
    EXPECT_EQ(slotsOf(board), "4...");
}

TEST(Board, MarkOnSomethingThatIsNoTileDoesNothing) {
    Board board = boardWith("58..");
    board.stepMark(5);
    const auto marks = marksOf(board);
    for (int digit : {-1, 10, 11, 15})
        board.stepMark(digit);
    EXPECT_EQ(marksOf(board), marks);
    EXPECT_EQ(board.mark(-1), Mark::none);
}

} // namespace
} // namespace kadrelo
