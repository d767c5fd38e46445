// The player's marks on the tiles: right clicks during a game step yellow, fuchsia, black.
#include "tests/forms/MainWindowFixture.h"

#include <QTest>
#include <QWindow>
#include <array>

namespace guitest {
namespace {

void rightClick(toolkit::Panel* panel) {
    QTest::mouseClick(panel, Qt::RightButton);
}

TEST_F(MainWindowTest, RightClicksCycleATilesMarkDuringAGame) {
    startGame({1, 2, 3, 4});
    const std::array expected{fuchsia, black, yellow, fuchsia};
    for (const QColor& colour : expected) {
        rightClick(tile(5));
        EXPECT_EQ(tile(5)->color(), colour);
    }
    // A mark is a colour only: the tile can still be used.
    EXPECT_EQ(tile(5)->fontColor(), blue);
    EXPECT_TRUE(tile(5)->dragMode() == toolkit::Panel::DragMode::Automatic);
    EXPECT_EQ(tile(4)->color(), yellow);
}

TEST_F(MainWindowTest, RightDoubleClickIsTwoPresses) {
    startGame({1, 2, 3, 4});
    // Through the platform, so that Qt itself makes the second press a double click.
    QWindow* window = frmMain->windowHandle();
    const QPoint at = window->mapFromGlobal(tile(5)->mapToGlobal(tile(5)->rect().center()));
    QTest::mouseDClick(window, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(tile(5)->color(), black);
}

TEST_F(MainWindowTest, UsedTilesCanBeMarkedAndLeftClicksDoNotMark) {
    startGame({1, 2, 3, 4});
    dragAndDrop(tile(5), slot(1));
    rightClick(tile(5));
    QTest::mouseClick(tile(6), Qt::LeftButton);

    EXPECT_EQ(lookOf(tile(5)), (PanelLook{u8("5"), fuchsia, grey, 14, false}));
    EXPECT_EQ(tile(6)->color(), yellow);
}

TEST_F(MainWindowTest, ClearKeepsMarksAndStartRemovesThem) {
    startGame({1, 2, 3, 4});
    rightClick(tile(5));
    rightClick(tile(9));
    rightClick(tile(9));
    dragAndDrop(tile(5), slot(1));

    QTest::mouseClick(cmdClear(), Qt::LeftButton);
    EXPECT_EQ(lookOf(tile(5)), (PanelLook{u8("5"), fuchsia, blue, 18, true}));
    EXPECT_EQ(tile(9)->color(), black);

    // An unsolved game: Start asks first.
    modals.expect(ModalAnswerer::question(u8("このゲームを終了しますか？"), QMessageBox::Yes));
    modals.expect(ModalAnswerer::resultClickOk());
    startGame({5, 6, 7, 8});
    ASSERT_TRUE(modals.allAnswered());
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(tile(digit)->color(), yellow) << digit;
}

} // namespace
} // namespace guitest
