// Composing a guess by dragging tiles and slots, and the drops and hovers that must do nothing.
#include "tests/forms/MainWindowFixture.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <ostream>

namespace guitest {
namespace {

class BoardDragTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        startGame({1, 2, 3, 4});
    }
    PanelLook slotLook(int number) const { return lookOf(slot(number)); }
};

TEST_F(BoardDragTest, TileOnAnEmptySlotIsPlacedAndUsedUp) {
    dragAndDrop(tile(7), slot(1));

    EXPECT_EQ(slot(1)->caption(), u8("7"));
    EXPECT_EQ(lookOf(tile(7)), (PanelLook{u8("7"), yellow, grey, 14, false}));
    EXPECT_FALSE(cmdOk()->isEnabled());

    // A used tile cannot be dragged again.
    dragAndDrop(tile(7), slot(2));
    EXPECT_EQ(slot(2)->caption(), QString());
}

TEST_F(BoardDragTest, TileOnAFilledSlotReplacesItsDigitAndFreesTheOldTile) {
    dragAndDrop(tile(7), slot(1));
    dragAndDrop(tile(3), slot(1));

    EXPECT_EQ(slot(1)->caption(), u8("3"));
    EXPECT_EQ(lookOf(tile(7)), (PanelLook{u8("7"), yellow, blue, 18, true}));
    EXPECT_EQ(lookOf(tile(3)), (PanelLook{u8("3"), yellow, grey, 14, false}));
}

TEST_F(BoardDragTest, SlotOnAnEmptySlotMovesTheDigit) {
    dragAndDrop(tile(7), slot(1));
    dragAndDrop(tile(8), slot(2));
    dragAndDrop(tile(9), slot(3));
    dragAndDrop(slot(1), slot(4));

    EXPECT_EQ(slot(1)->caption(), QString());
    EXPECT_EQ(slot(4)->caption(), u8("7"));
    EXPECT_TRUE(slot(1)->dragMode() == toolkit::Panel::DragMode::Automatic);
    EXPECT_FALSE(cmdOk()->isEnabled());
    EXPECT_FALSE(tile(7)->dragMode() == toolkit::Panel::DragMode::Automatic);
}

TEST_F(BoardDragTest, SlotDroppedBackOnItselfChangesNothing) {
    dragAndDrop(tile(7), slot(2));
    const WindowLook before = lookOf(*frmMain);

    dragAndDrop(slot(2), slot(2));

    EXPECT_EQ(lookOf(*frmMain), before);
}

TEST_F(BoardDragTest, FourthDigitEnablesOkAndAnExchangeKeepsIt) {
    place("5678");
    EXPECT_TRUE(cmdOk()->isEnabled());

    dragAndDrop(slot(1), slot(4));

    EXPECT_EQ(slot(1)->caption(), u8("8"));
    EXPECT_EQ(slot(4)->caption(), u8("5"));
    EXPECT_TRUE(cmdOk()->isEnabled());
}

TEST_F(BoardDragTest, ClearEmptiesTheSlotsAndFreesEveryTile) {
    place("5678");
    QTest::mouseClick(cmdClear(), Qt::LeftButton);

    const WindowLook look = lookOf(*frmMain);
    for (const PanelLook& answer : look.answers)
        EXPECT_EQ(answer, (PanelLook{QString(), aqua, blue, 22, true}));
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_TRUE(look.tiles[static_cast<std::size_t>(digit)].draggable) << digit;
    EXPECT_FALSE(look.okEnabled);
    EXPECT_TRUE(look.clearEnabled);
    EXPECT_EQ(look.title, u8("Kadrelo - 1st Try"));
}

// Where a drag ends without effect, and the cursor the drag shows over it.
struct DeadDrop {
    const char* name;
    std::function<QWidget*(forms::TfrmMain&)> target;
    // A point of the target to aim at; the middle when (-1, -1).
    QPoint local;
    Qt::CursorShape cursor;
};

void PrintTo(const DeadDrop& c, std::ostream* os) {
    *os << c.name;
}

class DeadDropTest : public BoardDragTest, public ::testing::WithParamInterface<DeadDrop> {};

TEST_P(DeadDropTest, TileDropChangesNothingAndCursorTellsIt) {
    dragAndDrop(tile(2), slot(1));
    dragAndDrop(tile(4), slot(3));
    const WindowLook before = lookOf(*frmMain);
    QWidget* target = GetParam().target(*frmMain);

    PanelDrag drag(tile(9));
    drag.moveTo(target, GetParam().local);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), GetParam().cursor);
    drag.dropOn(target, GetParam().local);

    EXPECT_EQ(lookOf(*frmMain), before);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(toolkit::Panel::dragged(), nullptr);
}

TEST_P(DeadDropTest, SlotDropChangesNothing) {
    dragAndDrop(tile(2), slot(1));
    const WindowLook before = lookOf(*frmMain);

    dragAndDrop(slot(1), GetParam().target(*frmMain));

    EXPECT_EQ(lookOf(*frmMain), before);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DeadDropTest,
    ::testing::Values(DeadDrop{"UsableTile",
                               [](forms::TfrmMain& w) { return tileOf(w, 5); },
                               {-1, -1},
                               Qt::DragMoveCursor},
                      DeadDrop{"UsedTile",
                               [](forms::TfrmMain& w) { return tileOf(w, 4); },
                               {-1, -1},
                               Qt::DragMoveCursor},
                      // Between the two rows of tiles.
                      DeadDrop{"Background",
                               [](forms::TfrmMain& w) { return w.client(); },
                               {100, 88},
                               Qt::DragMoveCursor},
                      DeadDrop{"StartButton",
                               [](forms::TfrmMain& w) { return buttonOf(w, "cmdStart"); },
                               {-1, -1},
                               Qt::ForbiddenCursor},
                      DeadDrop{"ClearButton",
                               [](forms::TfrmMain& w) { return buttonOf(w, "cmdClear"); },
                               {-1, -1},
                               Qt::ForbiddenCursor},
                      DeadDrop{"HistoryList",
                               [](forms::TfrmMain& w) { return listOf(w); },
                               {-1, -1},
                               Qt::ForbiddenCursor},
                      DeadDrop{"MenuBar",
                               [](forms::TfrmMain& w) { return w.menuWidget(); },
                               {5, 5},
                               Qt::ForbiddenCursor}),
    [](const ::testing::TestParamInfo<DeadDrop>& info) { return std::string(info.param.name); });

TEST_F(BoardDragTest, CursorFollowsTheDragFromPanelToButtonAndBack) {
    PanelDrag drag(tile(6));
    drag.moveTo(slot(1));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    drag.moveTo(cmdOk());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    drag.dropOn(slot(2));

    EXPECT_EQ(slot(2)->caption(), u8("6"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BoardDragTest, EscDuringADragCancelsItWithoutPressingClear) {
    dragAndDrop(tile(1), slot(1));
    const WindowLook before = lookOf(*frmMain);

    PanelDrag drag(tile(6));
    drag.moveTo(slot(2));
    keyClick(frmMain.get(), Qt::Key_Escape);
    EXPECT_EQ(toolkit::Panel::dragged(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    drag.dropOn(slot(2));

    EXPECT_EQ(lookOf(*frmMain), before);
}

TEST_F(BoardDragTest, KeysDuringADragDoNothing) {
    dragAndDrop(tile(1), slot(1));
    const WindowLook before = lookOf(*frmMain);

    PanelDrag drag(tile(6));
    drag.moveTo(slot(2));
    // F2 and Enter would start a new game (and ask first); the drag swallows them.
    keyClick(frmMain.get(), Qt::Key_F2);
    keyClick(frmMain.get(), Qt::Key_Return);
    EXPECT_EQ(lookOf(*frmMain), before);
    drag.dropOn(slot(2));

    EXPECT_TRUE(modals.seen().empty());
    EXPECT_EQ(slot(2)->caption(), u8("6"));
}

TEST_F(BoardDragTest, RightButtonDuringADragCancelsIt) {
    PanelDrag drag(tile(6));
    drag.moveTo(slot(2));
    const QPoint over = tile(6)->mapFromGlobal(slot(2)->mapToGlobal(slot(2)->rect().center()));
    pressMouse(tile(6), Qt::RightButton, over);
    releaseMouse(tile(6), Qt::RightButton, over);
    EXPECT_EQ(toolkit::Panel::dragged(), nullptr);
    drag.dropOn(slot(2));

    EXPECT_EQ(slot(2)->caption(), QString());
    EXPECT_TRUE(tile(6)->dragMode() == toolkit::Panel::DragMode::Automatic);
    // The press that cancelled the drag is not a mark.
    EXPECT_EQ(tile(6)->color(), yellow);
}

} // namespace
} // namespace guitest
