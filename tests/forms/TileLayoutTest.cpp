// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Where the tiles stand, as the player sees them in the window: two rows of five, 1 to 5 above
// 6 to 9 and 0, each tile of the lower row under the tile of the upper row in its column.
#include "tests/forms/MainWindowFixture.h"

#include <QRect>

#include <array>

namespace guitest {
namespace {

QRect placeInWindow(const forms::TfrmMain& w, const QWidget* widget) {
    return {widget->mapTo(&w, QPoint(0, 0)), widget->size()};
}

TEST_F(MainWindowTest, TilesStandInTwoRowsOfFiveOneToFiveAboveSixToZero) {
    constexpr std::array<std::array<int, 5>, 2> rows{{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 0}}};
    std::array<std::array<QRect, 5>, 2> at;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < 5; ++column) {
            const toolkit::Panel* panel = tile(rows[row][column]);
            EXPECT_TRUE(panel->isVisible()) << "tile " << rows[row][column];
            at[row][column] = placeInWindow(*frmMain, panel);
        }
    }

    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 1; column < 5; ++column) {
            const int digit = rows[row][column];
            const int before = rows[row][column - 1];
            EXPECT_EQ(at[row][column].top(), at[row][0].top())
                << "tile " << digit << " is out of the row of tile " << rows[row][0];
            EXPECT_GT(at[row][column].left(), at[row][column - 1].right())
                << "tile " << digit << " does not stand right of tile " << before;
        }
    }
    EXPECT_GT(at[1][0].top(), at[0][0].bottom()) << "the row of 6 is not below the row of 1";
    for (std::size_t column = 0; column < 5; ++column)
        EXPECT_EQ(at[1][column].left(), at[0][column].left())
            << "tile " << rows[1][column] << " is not under tile " << rows[0][column];
}

} // namespace
} // namespace guitest
