// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The player's marks on the tiles: right clicks during a game step a tile's mark none, fuchsia,
// black and round again.
#include "tests/forms/MainWindowFixture.h"

#include <QTest>
#include <QWindow>

#include <array>

namespace guitest {
namespace {

using kadrelo::Mark;

void rightClick(toolkit::Panel* panel) {
    QTest::mouseClick(panel, Qt::RightButton);
}

TEST_F(MainWindowTest, RightClicksCycleATilesMarkDuringAGame) {
    startGame({1, 2, 3, 4});
    const std::array expected{Mark::fuchsia, Mark::black, Mark::none, Mark::fuchsia};
    for (const Mark mark : expected) {
        rightClick(tile(5));
        EXPECT_EQ(game().board().mark(5), mark);
        EXPECT_TRUE(showsItsGame(window()));
    }
    // A mark is a note only: the tile can still be used.
    EXPECT_FALSE(game().board().isPlaced(5));
    EXPECT_TRUE(kadrelo::tileLook(game(), 5).draggable);
    EXPECT_EQ(game().board().mark(4), Mark::none);
}

TEST_F(MainWindowTest, RightDoubleClickIsTwoPresses) {
    startGame({1, 2, 3, 4});
    // Through the platform, so that Qt itself makes the second press a double click.
    QWindow* handle = frmMain->windowHandle();
    const QPoint at = handle->mapFromGlobal(tile(5)->mapToGlobal(tile(5)->rect().center()));
    QTest::mouseDClick(handle, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(game().board().mark(5), Mark::black);
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_F(MainWindowTest, UsedTilesCanBeMarkedAndLeftClicksDoNotMark) {
    startGame({1, 2, 3, 4});
    dragAndDrop(tile(5), slot(0));
    rightClick(tile(5));
    QTest::mouseClick(tile(6), Qt::LeftButton);

    EXPECT_TRUE(game().board().isPlaced(5));
    EXPECT_EQ(game().board().mark(5), Mark::fuchsia);
    EXPECT_EQ(game().board().mark(6), Mark::none);
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_F(MainWindowTest, ClearKeepsMarksAndStartRemovesThem) {
    startGame({1, 2, 3, 4});
    rightClick(tile(5));
    rightClick(tile(9));
    rightClick(tile(9));
    dragAndDrop(tile(5), slot(0));

    QTest::mouseClick(cmdClear(), Qt::LeftButton);
    EXPECT_FALSE(game().board().isPlaced(5));
    EXPECT_EQ(game().board().mark(5), Mark::fuchsia);
    EXPECT_EQ(game().board().mark(9), Mark::black);
    EXPECT_TRUE(showsItsGame(window()));

    // An unsolved game: Start asks first.
    modals.expect(ModalAnswerer::question(qs(kadrelo::texts::askEndGame), QMessageBox::Yes));
    modals.expect(resultClickOk());
    startGame({5, 6, 7, 8});
    ASSERT_TRUE(modals.allAnswered());
    for (int digit = 0; digit < kadrelo::Board::tileCount; ++digit)
        EXPECT_EQ(game().board().mark(digit), Mark::none) << digit;
    EXPECT_TRUE(showsItsGame(window()));
}

} // namespace
} // namespace guitest
