// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The main window before any game, and the ways to start one.
#include "tests/forms/MainWindowFixture.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <ostream>

namespace guitest {
namespace {

TEST_F(MainWindowTest, FirstDisplayIsAnIdleBoard) {
    EXPECT_EQ(game().phase(), kadrelo::Phase::idle);
    EXPECT_EQ(game().secret(), std::nullopt);
    EXPECT_TRUE(showsItsGame(window()));
    // Start is always offered.
    EXPECT_TRUE(cmdStart()->isEnabled());
}

TEST_F(MainWindowTest, IdleBoardIgnoresDragsAndMarks) {
    const WindowLook before = lookOf(window());
    {
        PanelDrag drag(tile(7));
        drag.moveTo(slot(0));
        EXPECT_EQ(toolkit::Panel::dragged(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        drag.dropOn(slot(0));
    }
    dragAndDrop(slot(0), slot(1));
    QTest::mouseClick(tile(4), Qt::RightButton);
    EXPECT_EQ(lookOf(window()), before);
}

TEST_F(MainWindowTest, WindowHasAFixedSizeAndNoMinimiseOrMaximiseBox) {
    EXPECT_EQ(frmMain->minimumSize(), frmMain->maximumSize());
    EXPECT_EQ(frmMain->size(), frmMain->minimumSize());
    EXPECT_FALSE(frmMain->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(frmMain->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

struct StartWay {
    const char* name;
    std::function<void(GameWindows&)> press;
};

void PrintTo(const StartWay& c, std::ostream* os) {
    *os << c.name;
}

class StartTest : public MainWindowTest, public ::testing::WithParamInterface<StartWay> {};

TEST_P(StartTest, StartsAGameWithoutAsking) {
    draws.append({1, 2, 3, 4});
    GetParam().press(window());

    // Any question box would have been flagged and closed by the answerer.
    EXPECT_TRUE(modals.seen().empty());
    EXPECT_EQ(game().phase(), kadrelo::Phase::composing);
    EXPECT_EQ(game().triesTaken(), 0);
    EXPECT_EQ(slotsOfTheGame(), "....");
    EXPECT_TRUE(showsItsGame(window()));
    EXPECT_EQ(draws.used(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StartTest,
    ::testing::Values(
        StartWay{"StartButton",
                 [](GameWindows& w) {
                     QTest::mouseClick(w.cmdStart(), Qt::LeftButton);
                 }},
        StartWay{"F2",
                 [](GameWindows& w) {
                     keyClick(w.frmMain(), Qt::Key_F2);
                 }},
        // The history list has the focus at first; Enter goes on to the default button.
        StartWay{"EnterWithoutFocusedButton",
                 [](GameWindows& w) {
                     ASSERT_EQ(w.frmMain()->focusWidget(), w.lstHB());
                     keyClick(w.frmMain(), Qt::Key_Return);
                 }},
        StartWay{"GameMenu",
                 [](GameWindows& w) {
                     keyClick(w.frmMain(), Qt::Key_G, Qt::AltModifier);
                     ASSERT_TRUE(w.menu("mnuGame")->isVisible());
                     QTest::keyClick(w.menu("mnuGame"), Qt::Key_S);
                 }}),
    [](const ::testing::TestParamInfo<StartWay>& info) { return std::string(info.param.name); });

} // namespace
} // namespace guitest
