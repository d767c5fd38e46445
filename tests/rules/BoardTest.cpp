#include "rules/Board.h"

#include "BoardSnapshot.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <tuple>

namespace kadrelo {
namespace {

using fakes::snapshot;

constexpr int slot1 = 11;
constexpr int slot2 = 12;
constexpr int slot3 = 13;
constexpr int slot4 = 14;

std::string digitText(int digit) {
    return std::string(1, static_cast<char>('0' + digit));
}

::testing::AssertionResult isUsable(const Board& board, int digit) {
    const PanelState& tile = board.tile(digit);
    if (tile.caption == digitText(digit) && tile.fontColor == clBlue && tile.fontSize == 18 &&
        tile.dragMode == DragMode::dmAutomatic)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "tile " << digit << " is not usable: " << ::testing::PrintToString(tile);
}

::testing::AssertionResult isPlaced(const Board& board, int digit) {
    const PanelState& tile = board.tile(digit);
    if (tile.caption == digitText(digit) && tile.fontColor == clGray && tile.fontSize == 14 &&
        tile.dragMode == DragMode::dmManual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "tile " << digit << " is not placed: " << ::testing::PrintToString(tile);
}

// The slots hold exactly the placed tiles, each digit at most once, and OK is on exactly when
// all four slots hold one.
::testing::AssertionResult slotsMatchTiles(const Board& board) {
    std::set<int> inSlots;
    bool full = true;
    for (int index = 0; index < Board::slotCount; ++index) {
        const std::string& caption = board.slot(index).caption;
        if (caption.empty()) {
            full = false;
            continue;
        }
        if (caption.size() != 1 || caption[0] < '0' || caption[0] > '9')
            return ::testing::AssertionFailure()
                   << "slot " << index << " shows \"" << caption << '"';
        if (!inSlots.insert(caption[0] - '0').second)
            return ::testing::AssertionFailure() << "two slots show " << caption;
        if (board.slot(index).dragMode != DragMode::dmAutomatic)
            return ::testing::AssertionFailure() << "slot " << index << " is fixed";
    }
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        auto ok = inSlots.contains(digit) ? isPlaced(board, digit) : isUsable(board, digit);
        if (!ok)
            return ok << " while the slots show \"" << board.guessText() << '"';
        const Colour colour = board.tile(digit).color;
        if (colour != clYellow && colour != clFuchsia && colour != clBlack)
            return ::testing::AssertionFailure() << "tile " << digit << " has colour " << colour;
    }
    if (board.okEnabled() != full)
        return ::testing::AssertionFailure()
               << "OK is " << (board.okEnabled() ? "on" : "off") << " with the slots showing \""
               << board.guessText() << '"';
    return ::testing::AssertionSuccess();
}

TEST(Colours, AreStoredBlueGreenRed) {
    struct Channels {
        Colour colour;
        int red, green, blue;
    };
    const std::array<Channels, 8> table{{{clYellow, 255, 255, 0},
                                         {clFuchsia, 255, 0, 255},
                                         {clBlack, 0, 0, 0},
                                         {clBlue, 0, 0, 255},
                                         {clGray, 128, 128, 128},
                                         {clAqua, 0, 255, 255},
                                         {clRed, 255, 0, 0},
                                         {clSilver, 192, 192, 192}}};
    for (const Channels& c : table) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(redOf(c.colour), c.red);
        EXPECT_EQ(greenOf(c.colour), c.green);
        EXPECT_EQ(blueOf(c.colour), c.blue);
        EXPECT_EQ(c.colour >> 24, 0u);
    }
}

// A board in play, as a game's start leaves it.
class BoardInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        board.idleReset();
        board.clear();
    }

    // Drops the tiles for the digits of `digits` on the slots from the leftmost on.
    void place(const std::string& digits) {
        for (std::size_t i = 0; i < digits.size(); ++i)
            ASSERT_TRUE(board.dropOnSlot(slot1 + static_cast<int>(i), digits[i] - '0'))
                << digits << " at " << i;
    }

    Board board;
};

TEST_F(BoardInPlay, IdleResetEmptiesAndFixesEverything) {
    place("5807");
    board.stepMark(5);
    board.stepMark(6);
    board.stepMark(6);
    ASSERT_TRUE(board.okEnabled());

    board.idleReset();

    for (int index = 0; index < Board::slotCount; ++index) {
        EXPECT_EQ(board.slot(index).caption, "");
        EXPECT_EQ(board.slot(index).dragMode, DragMode::dmManual);
    }
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        const PanelState& tile = board.tile(digit);
        SCOPED_TRACE(digit);
        EXPECT_EQ(tile.dragMode, DragMode::dmManual);
        EXPECT_EQ(tile.color, clYellow);
        EXPECT_EQ(tile.fontColor, clGray);
        EXPECT_EQ(tile.fontSize, 14);
        EXPECT_EQ(tile.caption, digitText(digit));
    }
    EXPECT_FALSE(board.okEnabled());
}

TEST(BoardIdle, NothingCanBeDropped) {
    Board board;
    board.idleReset();
    const auto idle = snapshot(board);
    for (int target = -1; target <= 15; ++target) {
        for (int source = -1; source <= 15; ++source) {
            EXPECT_FALSE(board.dropOnSlot(target, source)) << source << " on " << target;
        }
    }
    EXPECT_EQ(snapshot(board), idle);
}

TEST_F(BoardInPlay, ClearFreesEverySlotAndTileButKeepsTheMarks) {
    place("5807");
    board.stepMark(5);
    board.stepMark(1);
    board.stepMark(1);

    board.clear();

    for (int index = 0; index < Board::slotCount; ++index) {
        EXPECT_EQ(board.slot(index).caption, "");
        EXPECT_EQ(board.slot(index).dragMode, DragMode::dmAutomatic);
    }
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_TRUE(isUsable(board, digit));
    EXPECT_EQ(board.tile(5).color, clFuchsia);
    EXPECT_EQ(board.tile(1).color, clBlack);
    EXPECT_EQ(board.tile(8).color, clYellow);
    EXPECT_FALSE(board.okEnabled());
    EXPECT_EQ(board.guess(), (Guess{-1, -1, -1, -1}));
}

// Clear also wakes an idle board: the tiles fixed by the idle reset become draggable.
TEST(BoardIdle, ClearMakesTheTilesUsable) {
    Board board;
    board.idleReset();
    board.clear();
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_TRUE(isUsable(board, digit));
    EXPECT_TRUE(board.dropOnSlot(slot1, 4));
}

TEST_F(BoardInPlay, UnmarkTakesEveryMarkOff) {
    board.stepMark(2);
    board.stepMark(3);
    board.stepMark(3);
    board.idleReset(); // grey, small tiles as between two games

    board.unmark();

    for (int digit = 0; digit < Board::tileCount; ++digit) {
        SCOPED_TRACE(digit);
        EXPECT_EQ(board.tile(digit).color, clYellow);
        EXPECT_EQ(board.tile(digit).fontColor, clBlue);
        EXPECT_EQ(board.tile(digit).fontSize, 18);
    }
}

TEST_F(BoardInPlay, TileDroppedOnEmptySlotIsPlaced) {
    EXPECT_TRUE(board.dropOnSlot(slot1, 7));
    EXPECT_EQ(board.slot(0).caption, "7");
    EXPECT_TRUE(isPlaced(board, 7));
    EXPECT_FALSE(board.okEnabled());
    EXPECT_TRUE(slotsMatchTiles(board));
}

TEST_F(BoardInPlay, TileDroppedOnFilledSlotReleasesTheTileThere) {
    ASSERT_TRUE(board.dropOnSlot(slot1, 7));
    EXPECT_TRUE(board.dropOnSlot(slot1, 3));
    EXPECT_EQ(board.slot(0).caption, "3");
    EXPECT_TRUE(isPlaced(board, 3));
    EXPECT_TRUE(isUsable(board, 7));
    EXPECT_TRUE(slotsMatchTiles(board));
}

TEST_F(BoardInPlay, SlotDroppedOnEmptySlotMovesItsDigit) {
    place("358");
    EXPECT_TRUE(board.dropOnSlot(slot4, slot1));
    EXPECT_EQ(board.guess(), (Guess{-1, 5, 8, 3}));
    EXPECT_TRUE(isPlaced(board, 3));
    EXPECT_FALSE(board.okEnabled());
    EXPECT_TRUE(slotsMatchTiles(board));
}

TEST_F(BoardInPlay, EmptySlotDroppedOnFilledSlotTakesItsDigit) {
    place("358");
    EXPECT_TRUE(board.dropOnSlot(slot2, slot4));
    EXPECT_EQ(board.guess(), (Guess{3, -1, 8, 5}));
    EXPECT_FALSE(board.okEnabled());
    EXPECT_TRUE(slotsMatchTiles(board));
}

TEST_F(BoardInPlay, FourthSlotEnablesOkAndExchangesKeepIt) {
    place("580");
    EXPECT_FALSE(board.okEnabled());
    ASSERT_TRUE(board.dropOnSlot(slot4, 7));
    EXPECT_TRUE(board.okEnabled());
    EXPECT_EQ(board.guessText(), "5807");
    EXPECT_EQ(board.guess(), (Guess{5, 8, 0, 7}));

    EXPECT_TRUE(board.dropOnSlot(slot1, slot4));
    EXPECT_EQ(board.guessText(), "7805");
    EXPECT_TRUE(board.okEnabled());

    // A free tile over a full slot swaps digits and OK stays on.
    EXPECT_TRUE(board.dropOnSlot(slot2, 3));
    EXPECT_EQ(board.guessText(), "7305");
    EXPECT_TRUE(board.okEnabled());
    EXPECT_TRUE(isUsable(board, 8));
    EXPECT_TRUE(slotsMatchTiles(board));
}

TEST_F(BoardInPlay, SlotDroppedOnItselfChangesNothing) {
    for (const std::string digits : {"58", "5807"}) {
        SCOPED_TRACE(digits);
        board.clear();
        place(digits);
        const auto before = snapshot(board);
        for (int tag = slot1; tag <= slot4; ++tag) {
            board.dropOnSlot(tag, tag);
            EXPECT_EQ(snapshot(board), before) << "slot " << tag;
        }
    }
}

// With 5 and 8 in the first two slots, none of these drops may be taken.
class RefusedDrop : public BoardInPlay,
                    public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(RefusedDrop, ChangesNothing) {
    place("58");
    const auto [target, source] = GetParam();
    const auto before = snapshot(board);
    EXPECT_FALSE(board.dropOnSlot(target, source));
    EXPECT_EQ(snapshot(board), before);
}

INSTANTIATE_TEST_SUITE_P(TileOnTile, RefusedDrop,
                         ::testing::Values(std::tuple{3, 7}, std::tuple{7, 7}, std::tuple{5, 7},
                                           std::tuple{3, slot1}));
INSTANTIATE_TEST_SUITE_P(UnknownTarget, RefusedDrop,
                         ::testing::Values(std::tuple{-1, 7}, std::tuple{10, 7}, std::tuple{15, 7},
                                           std::tuple{-1, slot1}));
INSTANTIATE_TEST_SUITE_P(UnknownSource, RefusedDrop,
                         ::testing::Values(std::tuple{slot3, -1}, std::tuple{slot3, 10},
                                           std::tuple{slot3, 15}, std::tuple{slot1, -1}));
// A placed tile is fixed, whether over an empty slot, another slot or its own.
INSTANTIATE_TEST_SUITE_P(PlacedTile, RefusedDrop,
                         ::testing::Values(std::tuple{slot3, 5}, std::tuple{slot2, 5},
                                           std::tuple{slot1, 5}));

// Random drops between every tag there is, with a Clear or a mark now and then: after each step
// the slots still hold exactly the placed tiles.
TEST_F(BoardInPlay, RandomDropsKeepSlotsAndTilesInStep) {
    std::mt19937 random(20240615);
    std::uniform_int_distribution<int> anyTag(-1, 15);
    std::uniform_int_distribution<int> action(0, 19);
    int fullBoards = 0;
    int releases = 0;

    for (int step = 0; step < 20000; ++step) {
        const auto before = snapshot(board);
        std::string what;
        const int roll = action(random);
        if (roll == 0) {
            what = "clear";
            board.clear();
        } else if (roll <= 3) {
            const int tag = anyTag(random);
            what = "mark " + std::to_string(tag);
            board.stepMark(tag);
        } else {
            const int target = anyTag(random);
            const int source = anyTag(random);
            what = "drop " + std::to_string(source) + " on " + std::to_string(target);
            const bool draggable =
                Board::isSlotTag(source) ||
                (Board::isTileTag(source) &&
                 before.tiles[static_cast<std::size_t>(source)].dragMode == DragMode::dmAutomatic);
            const bool taken = board.dropOnSlot(target, source);
            ASSERT_EQ(taken, Board::isSlotTag(target) && draggable)
                << "step " << step << ": " << what;
            if (!taken) {
                ASSERT_EQ(snapshot(board), before) << "step " << step << ": " << what;
            }
            if (taken && Board::isTileTag(source) &&
                !before.slots[static_cast<std::size_t>(target - slot1)].caption.empty())
                ++releases;
        }
        ASSERT_TRUE(slotsMatchTiles(board)) << "after step " << step << ": " << what;
        fullBoards += board.okEnabled() ? 1 : 0;
    }
    // The walk has to reach full boards and tiles replacing tiles to prove anything.
    EXPECT_GT(fullBoards, 100);
    EXPECT_GT(releases, 100);
}

TEST_F(BoardInPlay, MarksCycleYellowFuchsiaBlack) {
    const std::array<Colour, 8> cycle{clYellow,  clFuchsia, clBlack,  clYellow,
                                      clFuchsia, clBlack,   clYellow, clFuchsia};
    place("4");
    for (int digit : {3, 4}) { // a usable tile and a placed one
        ASSERT_EQ(board.tile(digit).color, cycle[0]);
        for (std::size_t presses = 1; presses < cycle.size(); ++presses) {
            // Only the colour of that one tile changes.
            auto expected = snapshot(board);
            expected.tiles[static_cast<std::size_t>(digit)].color = cycle[presses];
            board.stepMark(digit);
            EXPECT_EQ(snapshot(board), expected) << "tile " << digit << ", press " << presses;
        }
    }
}

TEST_F(BoardInPlay, MarkOnATagThatIsNoTileDoesNothing) {
    place("58");
    board.stepMark(5);
    const auto before = snapshot(board);
    for (int tag : {-1, 10, slot1, slot2, slot4, 15})
        board.stepMark(tag);
    EXPECT_EQ(snapshot(board), before);
}

// Keyboard play: a digit key does what a drop of that tile on the first empty slot does, and
// Backspace takes the rightmost digit back.
TEST_F(BoardInPlay, DigitKeysFillTheFirstEmptySlotAsADropWould) {
    for (int digit : {5, 8, 0}) {
        Board dropped = board;
        const int firstEmpty = slot1 + static_cast<int>(board.guessText().size());
        ASSERT_TRUE(dropped.dropOnSlot(firstEmpty, digit));
        ASSERT_TRUE(board.placeInFirstEmptySlot(digit)) << digit;
        EXPECT_EQ(snapshot(board), snapshot(dropped)) << digit;
    }
    EXPECT_EQ(board.guessText(), "580");
    EXPECT_FALSE(board.okEnabled());
    EXPECT_TRUE(board.placeInFirstEmptySlot(7));
    EXPECT_TRUE(board.okEnabled());
    EXPECT_TRUE(slotsMatchTiles(board));
}

TEST_F(BoardInPlay, DigitKeyGoesToAGapLeftBetweenFilledSlots) {
    ASSERT_TRUE(board.dropOnSlot(slot1, 1));
    ASSERT_TRUE(board.dropOnSlot(slot3, 3));
    ASSERT_TRUE(board.placeInFirstEmptySlot(2));
    EXPECT_EQ(board.slot(1).caption, "2");
    EXPECT_TRUE(slotsMatchTiles(board));
}

TEST_F(BoardInPlay, DigitKeyForAPlacedTileAFullBoardOrNoTileDoesNothing) {
    place("58");
    const auto before = snapshot(board);
    for (int key : {5, 8, -1, 10, 11, 14}) {
        EXPECT_FALSE(board.placeInFirstEmptySlot(key)) << key;
        EXPECT_EQ(snapshot(board), before) << key;
    }
    ASSERT_TRUE(board.placeInFirstEmptySlot(0));
    ASSERT_TRUE(board.placeInFirstEmptySlot(7));
    const auto full = snapshot(board);
    EXPECT_FALSE(board.placeInFirstEmptySlot(3));
    EXPECT_EQ(snapshot(board), full);
}

TEST_F(BoardInPlay, BackspaceEmptiesTheLastFilledSlotAndReleasesItsTile) {
    ASSERT_TRUE(board.dropOnSlot(slot1, 4));
    ASSERT_TRUE(board.dropOnSlot(slot3, 9));
    ASSERT_TRUE(board.emptyLastFilledSlot());
    EXPECT_EQ(board.guessText(), "4");
    EXPECT_TRUE(board.slot(2).caption.empty());
    EXPECT_TRUE(isUsable(board, 9));
    EXPECT_TRUE(slotsMatchTiles(board));
    ASSERT_TRUE(board.emptyLastFilledSlot());
    EXPECT_TRUE(isUsable(board, 4));
    EXPECT_FALSE(board.emptyLastFilledSlot());
    EXPECT_TRUE(slotsMatchTiles(board));
}

TEST_F(BoardInPlay, BackspaceOnAFullBoardTurnsOkOff) {
    place("5807");
    ASSERT_TRUE(board.okEnabled());
    ASSERT_TRUE(board.emptyLastFilledSlot());
    EXPECT_FALSE(board.okEnabled());
    EXPECT_TRUE(isUsable(board, 7));
}

TEST(BoardIdle, KeysDoNothing) {
    Board board;
    board.idleReset();
    const auto idle = snapshot(board);
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_FALSE(board.placeInFirstEmptySlot(digit)) << digit;
    EXPECT_FALSE(board.emptyLastFilledSlot());
    EXPECT_EQ(snapshot(board), idle);
}

class WonBoard : public BoardInPlay {
protected:
    void SetUp() override {
        BoardInPlay::SetUp();
        place("5807");
        board.stepMark(3);
        board.stepMark(6);
        board.stepMark(6);
        board.decorateWin();
    }
};

TEST_F(WonBoard, AlternatesTheTilesAndFixesTheBoard) {
    // pnl1, pnl3, ..., pnl9 yellow and small; pnl2, pnl4, ..., pnl0 fuchsia and large.
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        const bool odd = digit % 2 == 1;
        const PanelState& tile = board.tile(digit);
        SCOPED_TRACE(digit);
        EXPECT_EQ(tile.color, odd ? clYellow : clFuchsia);
        EXPECT_EQ(tile.fontColor, odd ? clGray : clBlue);
        EXPECT_EQ(tile.fontSize, odd ? 14 : 18);
        EXPECT_EQ(tile.dragMode, DragMode::dmManual);
        EXPECT_EQ(tile.caption, digitText(digit));
    }
    for (int index = 0; index < Board::slotCount; ++index)
        EXPECT_EQ(board.slot(index).dragMode, DragMode::dmManual);
    EXPECT_EQ(board.guessText(), "5807");

    const auto decorated = snapshot(board);
    EXPECT_FALSE(board.dropOnSlot(slot1, slot2));
    EXPECT_FALSE(board.dropOnSlot(slot1, 1));
    EXPECT_EQ(snapshot(board), decorated);
}

TEST_F(WonBoard, BlinkSwapsColoursAndSizesAndTwoBlinksRestore) {
    const auto decorated = snapshot(board);
    board.blinkTick();

    for (int index = 0; index < Board::slotCount; ++index) {
        const PanelState& slot = board.slot(index);
        const PanelState& was = decorated.slots[static_cast<std::size_t>(index)];
        SCOPED_TRACE(index);
        EXPECT_EQ(was.color, clAqua);
        EXPECT_EQ(was.fontColor, clBlue);
        EXPECT_EQ(slot.color, clRed);
        EXPECT_EQ(slot.fontColor, clSilver);
        EXPECT_EQ(slot.caption, was.caption);
    }
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        const bool odd = digit % 2 == 1;
        const PanelState& tile = board.tile(digit);
        SCOPED_TRACE(digit);
        EXPECT_EQ(tile.color, odd ? clFuchsia : clYellow);
        EXPECT_EQ(tile.fontSize, odd ? 18 : 14);
        EXPECT_EQ(tile.fontColor, odd ? clGray : clBlue);
    }

    board.blinkTick();
    EXPECT_EQ(snapshot(board), decorated);
}

TEST_F(WonBoard, KeysDoNothingDuringTheCelebration) {
    const auto won = snapshot(board);
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_FALSE(board.placeInFirstEmptySlot(digit)) << digit;
    EXPECT_FALSE(board.emptyLastFilledSlot());
    EXPECT_EQ(snapshot(board), won);
}

} // namespace
} // namespace kadrelo
