// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A key held down acts once: the repeats the keyboard sends while it stays down start, score,
// answer or acknowledge nothing more, in the main window and in every dialog over it.
// Backspace is the exception and takes back one digit per repeat.
#include "tests/forms/MainWindowFixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <ostream>

namespace guitest {
namespace {

constexpr int repeats = 5;

void press(QWidget* anyWidgetOfWindow, Qt::Key key) {
    QTest::keyPress(anyWidgetOfWindow->window()->windowHandle(), key);
}

void release(QWidget* anyWidgetOfWindow, Qt::Key key) {
    QTest::keyRelease(anyWidgetOfWindow->window()->windowHandle(), key);
}

// A key held in the main window while no dialog is open.
struct HeldInWindow {
    const char* name;
    const char* typedFirst; // digits typed in a running game first; nullptr: the window is idle
    Qt::Key key;
    const char* slotsAfter; // the game's slots afterwards, '.' for an empty one
};

void PrintTo(const HeldInWindow& c, std::ostream* os) {
    *os << c.name;
}

// The answer to the result dialog reached by the repeats of an Enter still held: whether they
// left it open is recorded, then its OK is clicked.
void repeatsOfEnterThenOk(QWidget* modal, SeenModal& seen) {
    keyRepeats(modal, Qt::Key_Return, repeats);
    seen.stillOpenAfterTry = modal->isVisible();
    QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
}

class HeldKeyInTheWindow : public MainWindowTest,
                           public ::testing::WithParamInterface<HeldInWindow> {};

TEST_P(HeldKeyInTheWindow, ActsOnceOrRepeatsAsItShould) {
    const HeldInWindow& c = GetParam();
    if (c.typedFirst != nullptr) {
        startGame({1, 2, 3, 4});
        for (const char* digit = c.typedFirst; *digit != '\0'; ++digit)
            keyClick(frmMain, static_cast<Qt::Key>(Qt::Key_0 + (*digit - '0')));
    } else {
        draws.append({1, 2, 3, 4});
    }
    lstHB()->setFocus();

    // Any question a repeat raised would be unexpected, and fail the test.
    press(frmMain, c.key);
    keyRepeats(frmMain, c.key, repeats);
    release(frmMain, c.key);
    QApplication::processEvents();

    EXPECT_TRUE(modals.seen().empty());
    // One game, on its first try.
    EXPECT_EQ(game().phase(), kadrelo::Phase::composing);
    EXPECT_EQ(game().triesTaken(), 0);
    EXPECT_EQ(draws.used(), 4u);
    EXPECT_EQ(slotsOfTheGame(), c.slotsAfter);
    EXPECT_TRUE(showsItsGame(window()));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldKeyInTheWindow,
    ::testing::Values(
        // Once the first press has started a game, a repeat would offer to give it up.
        HeldInWindow{"F2StartsOneGame", nullptr, Qt::Key_F2, "...."},
        HeldInWindow{"EnterStartsOneGame", nullptr, Qt::Key_Return, "...."},
        // Taking back repeats, as in any text field: the press and its repeats empty the board.
        HeldInWindow{"BackspaceTakesBackOneDigitPerRepeat", "1234", Qt::Key_Backspace, "...."}),
    [](const ::testing::TestParamInfo<HeldInWindow>& info) {
        return std::string(info.param.name);
    });

// Enter held on OK with a full board: the press scores the guess, and the repeats, which now
// reach the result dialog, do not acknowledge it.
TEST_F(MainWindowTest, HeldEnterScoresOnceAndLeavesTheResultOpen) {
    startGame({1, 2, 3, 4});
    place("5678");
    cmdOk()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), cmdOk());

    modals.expect(resultDialog(u8("repeats of Enter, then OK"), repeatsOfEnterThenOk));
    press(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.allAnswered());
    // The key is still down when the dialog has gone: its repeats reach the main window.
    keyRepeats(frmMain, Qt::Key_Return, repeats);
    release(frmMain, Qt::Key_Return);
    QApplication::processEvents();

    ASSERT_EQ(modals.seen().size(), 1u);
    EXPECT_EQ(modals.seen().front().stillOpenAfterTry, true);
    ASSERT_EQ(game().history().size(), 1u);
    EXPECT_EQ(game().history().front().guess, "5678");
    EXPECT_EQ(game().triesTaken(), 1);
    EXPECT_TRUE(showsItsGame(window()));
}

// Enter held on the give-up question answers it once; its repeats leave the reveal that follows
// on screen, and then start no game over the new one.
TEST_F(MainWindowTest, HeldEnterAnswersTheQuestionOnceAndTheRevealStays) {
    startGame({1, 2, 3, 4});
    place("5678");
    draws.append({5, 6, 7, 8});

    // The answer is the key's first press, given from inside the question's loop.
    modals.expect({u8("Enter pressed"), SeenModal::Kind::Question, qs(kadrelo::texts::askEndGame),
                   [](QWidget* modal, SeenModal&) {
                       press(modal, Qt::Key_Return);
                   }});
    modals.expect(resultDialog(u8("repeats of Enter, then OK"), repeatsOfEnterThenOk));
    keyClick(frmMain, Qt::Key_F2);
    ASSERT_TRUE(modals.allAnswered());
    keyRepeats(frmMain, Qt::Key_Return, repeats);
    release(frmMain, Qt::Key_Return);
    QApplication::processEvents();

    ASSERT_EQ(modals.seen().size(), 2u);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front(), kadrelo::Announcement::reveal);
    EXPECT_EQ(modals.seen().back().stillOpenAfterTry, true);
    // The new game, and only it, on its first try.
    EXPECT_EQ(game().secret(), kadrelo::SecretCode({5, 6, 7, 8}));
    EXPECT_EQ(game().triesTaken(), 0);
    EXPECT_TRUE(game().history().empty());
    EXPECT_EQ(draws.used(), 8u);
    EXPECT_TRUE(showsItsGame(window()));
}

} // namespace
} // namespace guitest
