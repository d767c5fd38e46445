// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Composing a guess by dragging tiles and slots, and the drops and hovers that must do nothing.
#include "tests/forms/MainWindowFixture.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <optional>
#include <ostream>

namespace guitest {
namespace {

class BoardDragTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        startGame({1, 2, 3, 4});
    }
    std::optional<int> inSlot(int index) const { return game().board().slot(index); }
    bool placed(int digit) const { return game().board().isPlaced(digit); }
};

TEST_F(BoardDragTest, TileOnAnEmptySlotIsPlacedAndUsedUp) {
    dragAndDrop(tile(7), slot(0));

    EXPECT_EQ(inSlot(0), 7);
    EXPECT_TRUE(placed(7));
    EXPECT_FALSE(game().canSubmit());
    EXPECT_TRUE(showsItsGame(window()));

    // A used tile cannot be dragged again.
    dragAndDrop(tile(7), slot(1));
    EXPECT_EQ(inSlot(1), std::nullopt);
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_F(BoardDragTest, TileOnAFilledSlotReplacesItsDigitAndFreesTheOldTile) {
    dragAndDrop(tile(7), slot(0));
    dragAndDrop(tile(3), slot(0));

    EXPECT_EQ(inSlot(0), 3);
    EXPECT_FALSE(placed(7));
    EXPECT_TRUE(placed(3));
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_F(BoardDragTest, SlotOnAnEmptySlotMovesTheDigit) {
    dragAndDrop(tile(7), slot(0));
    dragAndDrop(tile(8), slot(1));
    dragAndDrop(tile(9), slot(2));
    dragAndDrop(slot(0), slot(3));

    EXPECT_EQ(inSlot(0), std::nullopt);
    EXPECT_EQ(inSlot(3), 7);
    EXPECT_TRUE(placed(7));
    EXPECT_FALSE(game().canSubmit());
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_F(BoardDragTest, SlotDroppedBackOnItselfChangesNothing) {
    dragAndDrop(tile(7), slot(1));
    const WindowLook before = lookOf(window());

    dragAndDrop(slot(1), slot(1));

    EXPECT_EQ(lookOf(window()), before);
}

TEST_F(BoardDragTest, FourthDigitEnablesOkAndAnExchangeKeepsIt) {
    place("5678");
    EXPECT_TRUE(game().canSubmit());
    EXPECT_TRUE(showsItsGame(window()));

    dragAndDrop(slot(0), slot(3));

    EXPECT_EQ(slotsOfTheGame(), "8675");
    EXPECT_TRUE(game().canSubmit());
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_F(BoardDragTest, ClearEmptiesTheSlotsAndFreesEveryTile) {
    place("5678");
    QTest::mouseClick(cmdClear(), Qt::LeftButton);

    EXPECT_EQ(slotsOfTheGame(), "....");
    for (int digit = 0; digit < kadrelo::Board::tileCount; ++digit)
        EXPECT_FALSE(placed(digit)) << digit;
    EXPECT_EQ(game().phase(), kadrelo::Phase::composing);
    EXPECT_EQ(game().triesTaken(), 0);
    EXPECT_TRUE(showsItsGame(window()));
}

// Where a drag ends without effect, and the cursor the drag shows over it.
struct DeadDrop {
    const char* name;
    std::function<QWidget*(const GameWindows&)> target;
    // A point of the target to aim at; the middle when (-1, -1).
    QPoint local;
    Qt::CursorShape cursor;
};

void PrintTo(const DeadDrop& c, std::ostream* os) {
    *os << c.name;
}

class DeadDropTest : public BoardDragTest, public ::testing::WithParamInterface<DeadDrop> {};

TEST_P(DeadDropTest, TileDropChangesNothingAndCursorTellsIt) {
    dragAndDrop(tile(2), slot(0));
    dragAndDrop(tile(4), slot(2));
    const WindowLook before = lookOf(window());
    QWidget* target = GetParam().target(window());

    PanelDrag drag(tile(9));
    drag.moveTo(target, GetParam().local);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), GetParam().cursor);
    drag.dropOn(target, GetParam().local);

    EXPECT_EQ(lookOf(window()), before);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(toolkit::Panel::dragged(), nullptr);
}

TEST_P(DeadDropTest, SlotDropChangesNothing) {
    dragAndDrop(tile(2), slot(0));
    const WindowLook before = lookOf(window());

    dragAndDrop(slot(0), GetParam().target(window()));

    EXPECT_EQ(lookOf(window()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DeadDropTest,
    ::testing::Values(DeadDrop{"UsableTile",
                               [](const GameWindows& w) { return w.tile(5); },
                               {-1, -1},
                               Qt::DragMoveCursor},
                      DeadDrop{"UsedTile",
                               [](const GameWindows& w) { return w.tile(4); },
                               {-1, -1},
                               Qt::DragMoveCursor},
                      // Between the two rows of tiles.
                      DeadDrop{"Background",
                               [](const GameWindows& w) { return w.board(); },
                               {100, 88},
                               Qt::DragMoveCursor},
                      DeadDrop{"StartButton",
                               [](const GameWindows& w) { return w.cmdStart(); },
                               {-1, -1},
                               Qt::ForbiddenCursor},
                      DeadDrop{"ClearButton",
                               [](const GameWindows& w) { return w.cmdClear(); },
                               {-1, -1},
                               Qt::ForbiddenCursor},
                      DeadDrop{"HistoryList",
                               [](const GameWindows& w) { return w.lstHB(); },
                               {-1, -1},
                               Qt::ForbiddenCursor},
                      DeadDrop{"MenuBar",
                               [](const GameWindows& w) { return w.frmMain()->menuWidget(); },
                               {5, 5},
                               Qt::ForbiddenCursor}),
    [](const ::testing::TestParamInfo<DeadDrop>& info) { return std::string(info.param.name); });

TEST_F(BoardDragTest, CursorFollowsTheDragFromPanelToButtonAndBack) {
    PanelDrag drag(tile(6));
    drag.moveTo(slot(0));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    drag.moveTo(cmdOk());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    drag.dropOn(slot(1));

    EXPECT_EQ(inSlot(1), 6);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BoardDragTest, EscDuringADragCancelsItWithoutPressingClear) {
    dragAndDrop(tile(1), slot(0));
    const WindowLook before = lookOf(window());

    PanelDrag drag(tile(6));
    drag.moveTo(slot(1));
    keyClick(frmMain, Qt::Key_Escape);
    EXPECT_EQ(toolkit::Panel::dragged(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    drag.dropOn(slot(1));

    EXPECT_EQ(lookOf(window()), before);
}

TEST_F(BoardDragTest, KeysDuringADragDoNothing) {
    dragAndDrop(tile(1), slot(0));
    const WindowLook before = lookOf(window());

    PanelDrag drag(tile(6));
    drag.moveTo(slot(1));
    // F2 and Enter would start a new game (and ask first); the drag swallows them.
    keyClick(frmMain, Qt::Key_F2);
    keyClick(frmMain, Qt::Key_Return);
    EXPECT_EQ(lookOf(window()), before);
    drag.dropOn(slot(1));

    EXPECT_TRUE(modals.seen().empty());
    EXPECT_EQ(inSlot(1), 6);
}

TEST_F(BoardDragTest, RightButtonDuringADragCancelsIt) {
    PanelDrag drag(tile(6));
    drag.moveTo(slot(1));
    const QPoint over = tile(6)->mapFromGlobal(slot(1)->mapToGlobal(slot(1)->rect().center()));
    pressMouse(tile(6), Qt::RightButton, over);
    releaseMouse(tile(6), Qt::RightButton, over);
    EXPECT_EQ(toolkit::Panel::dragged(), nullptr);
    drag.dropOn(slot(1));

    EXPECT_EQ(inSlot(1), std::nullopt);
    EXPECT_FALSE(placed(6));
    // The press that cancelled the drag is not a mark.
    EXPECT_EQ(game().board().mark(6), kadrelo::Mark::none);
    EXPECT_TRUE(showsItsGame(window()));
}

} // namespace
} // namespace guitest
