// The main window before any game, and the ways to start one.
#include "tests/forms/MainWindowFixture.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <ostream>

namespace guitest {
namespace {

const PanelLook idleSlot{QString(), aqua, blue, 22, false};

PanelLook idleTile(int digit) {
    return {QString::number(digit), yellow, grey, 14, false};
}
PanelLook usableTile(int digit) {
    return {QString::number(digit), yellow, blue, 18, true};
}

TEST_F(MainWindowTest, FirstDisplayIsAnIdleBoard) {
    const WindowLook look = lookOf(*frmMain);
    EXPECT_EQ(look.title, u8("Kadrelo"));
    EXPECT_FALSE(look.okEnabled);
    EXPECT_FALSE(look.clearEnabled);
    EXPECT_TRUE(cmdStart()->isEnabled());
    EXPECT_TRUE(look.history.isEmpty());
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(look.tiles[static_cast<std::size_t>(digit)], idleTile(digit)) << digit;
    for (const PanelLook& answer : look.answers)
        EXPECT_EQ(answer, idleSlot);
}

TEST_F(MainWindowTest, IdleBoardIgnoresDragsAndMarks) {
    const WindowLook before = lookOf(*frmMain);
    {
        PanelDrag drag(tile(7));
        drag.moveTo(slot(1));
        EXPECT_EQ(toolkit::Panel::dragged(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        drag.dropOn(slot(1));
    }
    dragAndDrop(slot(1), slot(2));
    QTest::mouseClick(tile(4), Qt::RightButton);
    EXPECT_EQ(lookOf(*frmMain), before);
}

TEST_F(MainWindowTest, WindowHasAFixedSizeAndNoMinimiseOrMaximiseBox) {
    EXPECT_EQ(frmMain->minimumSize(), frmMain->maximumSize());
    EXPECT_EQ(frmMain->size(), frmMain->minimumSize());
    EXPECT_FALSE(frmMain->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(frmMain->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

struct StartWay {
    const char* name;
    std::function<void(forms::TfrmMain&)> press;
};

void PrintTo(const StartWay& c, std::ostream* os) {
    *os << c.name;
}

class StartTest : public MainWindowTest, public ::testing::WithParamInterface<StartWay> {};

TEST_P(StartTest, StartsAGameWithoutAsking) {
    draws.append({1, 2, 3, 4});
    GetParam().press(*frmMain);

    // Any question box would have been flagged and closed by the answerer.
    EXPECT_TRUE(modals.seen().empty());
    const WindowLook look = lookOf(*frmMain);
    EXPECT_EQ(look.title, u8("Kadrelo - 1st Try"));
    EXPECT_TRUE(look.clearEnabled);
    EXPECT_FALSE(look.okEnabled);
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(look.tiles[static_cast<std::size_t>(digit)], usableTile(digit)) << digit;
    for (const PanelLook& answer : look.answers)
        EXPECT_EQ(answer, (PanelLook{QString(), aqua, blue, 22, true}));
    EXPECT_EQ(draws.used(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StartTest,
    ::testing::Values(
        StartWay{"StartButton",
                 [](forms::TfrmMain& w) {
                     QTest::mouseClick(buttonOf(w, "cmdStart"), Qt::LeftButton);
                 }},
        StartWay{"F2",
                 [](forms::TfrmMain& w) {
                     keyClick(&w, Qt::Key_F2);
                 }},
        // The history list has the focus at first; Enter goes on to the default button.
        StartWay{"EnterWithoutFocusedButton",
                 [](forms::TfrmMain& w) {
                     ASSERT_EQ(w.focusWidget(), listOf(w));
                     keyClick(&w, Qt::Key_Return);
                 }},
        StartWay{"GameMenu",
                 [](forms::TfrmMain& w) {
                     keyClick(&w, Qt::Key_G, Qt::AltModifier);
                     ASSERT_TRUE(menuOf(w, "mnuGame")->isVisible());
                     QTest::keyClick(menuOf(w, "mnuGame"), Qt::Key_S);
                 }}),
    [](const ::testing::TestParamInfo<StartWay>& info) { return std::string(info.param.name); });

} // namespace
} // namespace guitest
