// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// OK, the result dialog and the history: what each guess shows and records.
#include "tests/forms/MainWindowFixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <array>
#include <functional>
#include <ostream>
#include <utility>

namespace guitest {
namespace {

// Every scoring test runs against the secret drawn from 1, 2, 3, 4, started before the test body.
class ScoringTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        startGame({1, 2, 3, 4});
    }

    // The game took the one guess, with its result, and goes on to the next try.
    void expectOneGuessTaken(const char* guess) const {
        // ASSERT, so front() is never read on an empty history.
        ASSERT_EQ(game().history().size(), 1u);
        EXPECT_EQ(game().history().front().guess, guess);
        // The history entry is compared with lastResult() instead of a fixed verdict, so the test
        // does not restate the scoring rules.
        EXPECT_EQ(game().history().front().result, game().lastResult());
        EXPECT_EQ(game().triesTaken(), 1);
        EXPECT_EQ(game().phase(), kadrelo::Phase::composing);
    }
};

TEST_F(ScoringTest, EachGuessShowsItsVerdictThenJoinsTheHistory) {
    // Guesses against 1234 that share none of its digits, then two, then all four.
    const std::array guesses{"5678", "2156", "1256", "1243"};
    // `taken` counts the guesses before this round. In the round of "1256" the list holds 2 lines
    // while the dialog is open and the history 3 entries afterwards.
    for (std::size_t taken = 0; taken < guesses.size(); ++taken) {
        const char* guess = guesses[taken];
        SCOPED_TRACE(guess);
        // The slots still hold the previous guess, so they are emptied before the next one is
        // dragged in.
        QTest::mouseClick(cmdClear(), Qt::LeftButton);
        place(guess);
        // While the dialog is up, the guess is not in the history yet.
        int linesWhileOpen = -1;
        QString titleWhileOpen;
        modals.expect(resultDialog(u8("OK on the result"), [&](QWidget* modal, SeenModal&) {
            linesWhileOpen = lstHB()->count();
            titleWhileOpen = frmMain->windowTitle();
            QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
        }));
        // Read just before OK, so that the title while the dialog is open can be compared with it.
        const QString titleBefore = frmMain->windowTitle();
        QTest::mouseClick(cmdOk(), Qt::LeftButton);
        ASSERT_TRUE(modals.allAnswered());

        // The announcement comes from resultDialog's wrapper, recorded while the dialog was open.
        EXPECT_EQ(announced.back(), kadrelo::Announcement::result);
        EXPECT_EQ(linesWhileOpen, static_cast<int>(taken));
        EXPECT_EQ(titleWhileOpen, titleBefore);
        ASSERT_EQ(game().history().size(), taken + 1);
        EXPECT_EQ(game().history().back().guess, guess);
        EXPECT_EQ(game().history().back().result, game().lastResult());
        EXPECT_EQ(game().triesTaken(), static_cast<int>(taken + 1));
        // The new line is the last one, at row `taken`, and it is both current and selected.
        EXPECT_EQ(lstHB()->currentRow(), static_cast<int>(taken));
        ASSERT_NE(lstHB()->currentItem(), nullptr);
        EXPECT_TRUE(lstHB()->currentItem()->isSelected());
        EXPECT_TRUE(showsItsGame(window()));
        EXPECT_FALSE(frmAns->isVisible());
    }
}

TEST_F(ScoringTest, SameGuessTwiceCountsTwice) {
    place("5678");
    // The board still holds 5678 after the first OK, so the second OK scores the same guess again
    // and both entries must be equal.
    submit();
    submit();
    ASSERT_EQ(game().history().size(), 2u);
    EXPECT_EQ(game().history()[0], game().history()[1]);
    EXPECT_EQ(game().history()[1].guess, "5678");
    EXPECT_EQ(game().triesTaken(), 2);
    EXPECT_EQ(lstHB()->currentRow(), 1);
    EXPECT_TRUE(showsItsGame(window()));
}

// A line the player clicks to look at stays selected while the next guess is composed: only OK
// and the result dialog's OK move the selection.
TEST_F(ScoringTest, AHistoryLineThePlayerPicksStaysSelectedUntilOk) {
    place("5678");
    submit();
    QTest::mouseClick(cmdClear(), Qt::LeftButton);
    place("1562");
    submit();
    QListWidget* list = lstHB();
    ASSERT_EQ(list->count(), 2);
    // The press lands on the viewport at the centre of the first line, so the list handles it as a
    // player's click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(list->currentRow(), 0);

    // Inputs of composing that must leave the picked line alone; each name shows in the failure
    // message of its step.
    const std::array<std::pair<const char*, std::function<void()>>, 5> touches{{
        {"a drop",
         [this] {
             dragAndDrop(slot(0), slot(1));
         }},
        {"Clear",
         [this] {
             QTest::mouseClick(cmdClear(), Qt::LeftButton);
         }},
        {"a digit key",
         [this] {
             keyClick(frmMain, Qt::Key_7);
         }},
        {"Backspace",
         [this] {
             keyClick(frmMain, Qt::Key_Backspace);
         }},
        {"a right-click",
         [this] {
             QTest::mouseClick(tile(3), Qt::RightButton);
         }},
    }};
    // The touches run in order on the board the previous ones left behind.
    for (const auto& [name, touch] : touches) {
        touch();
        EXPECT_EQ(list->currentRow(), 0) << "after " << name;
        ASSERT_NE(list->currentItem(), nullptr) << "after " << name;
        EXPECT_TRUE(list->currentItem()->isSelected()) << "after " << name;
    }
    // None of them added a history line.
    EXPECT_EQ(list->count(), 2);

    // OK selects the last line while the dialog is open, and its OK the new one.
    place("9870");
    // -2 differs from both a row and the -1 of no current row, so an unchanged value shows the act
    // never ran.
    int rowWhileOpen = -2;
    modals.expect(resultDialog(u8("OK on the result"), [&](QWidget* modal, SeenModal&) {
        rowWhileOpen = list->currentRow();
        QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
    }));
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    ASSERT_TRUE(modals.allAnswered());
    // While the dialog was open, row 1, the last of the two old lines, was selected; after its OK,
    // row 2, the new third line.
    EXPECT_EQ(rowWhileOpen, 1);
    EXPECT_EQ(list->currentRow(), 2);
}

// The ways a player can dismiss the result dialog; every one counts as its OK.
struct Dismissal {
    const char* name;
    std::function<void(QWidget* modal)> act;
};

void PrintTo(const Dismissal& c, std::ostream* os) {
    *os << c.name;
}

// Each instance starts from ScoringTest's running game and takes one way of dismissing.
class DismissalTest : public ScoringTest, public ::testing::WithParamInterface<Dismissal> {};

TEST_P(DismissalTest, AcknowledgesTheGuessAndTheGameGoesOn) {
    place("5678");
    // The dismissal's name doubles as the expectation's description.
    modals.expect(resultDialog(u8(GetParam().name),
                               [](QWidget* modal, SeenModal&) { GetParam().act(modal); }));
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_FALSE(frmAns->isVisible());
    expectOneGuessTaken("5678");
    // OK and Clear are offered again, in a window that takes input.
    EXPECT_TRUE(game().canSubmit());
    // An unlocked game means the window takes input again.
    EXPECT_FALSE(game().isLocked());
    EXPECT_TRUE(showsItsGame(window()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DismissalTest,
    ::testing::Values(Dismissal{"ClickOk",
                                [](QWidget* modal) {
                                    QTest::mouseClick(
                                        named<QPushButton>(modal, QStringLiteral("cmdOk")),
                                        Qt::LeftButton);
                                }},
                      Dismissal{"Enter",
                                [](QWidget* modal) {
                                    keyClick(modal, Qt::Key_Return);
                                }},
                      Dismissal{"KeypadEnter",
                                [](QWidget* modal) {
                                    // Key_Enter is the keypad's Enter, a different key from
                                    // Return.
                                    keyClick(modal, Qt::Key_Enter);
                                }},
                      Dismissal{"WidgetClose",
                                [](QWidget* modal) {
                                    // QWidget::close() goes through the widget's own close
                                    // handling.
                                    modal->close();
                                }},
                      Dismissal{"WindowManagerClose",
                                [](QWidget* modal) {
                                    // Closing the QWindow is a close request like a window
                                    // manager's, which the widget gets as a close event.
                                    modal->windowHandle()->close();
                                }}),
    [](const ::testing::TestParamInfo<Dismissal>& info) { return std::string(info.param.name); });

TEST_F(ScoringTest, EscLeavesTheResultDialogOpen) {
    place("5678");
    modals.expect(resultDialog(u8("Esc, then OK"), [this](QWidget* modal, SeenModal& seen) {
        keyClick(modal, Qt::Key_Escape);
        // Any close that Esc caused is processed before the check, so a dialog closed by Esc would
        // already be hidden.
        QApplication::processEvents();
        // Open means visible, still the active modal, and the guess not yet in the history. The
        // flag is written into the `seen` record, which is read back after the loop.
        seen.stillOpenAfterTry = modal->isVisible() && QApplication::activeModalWidget() == modal &&
                                 lstHB()->count() == 0;
        QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
    }));
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    ASSERT_TRUE(modals.allAnswered());

    // Compared with true, so a record whose act never set the flag also fails.
    EXPECT_EQ(modals.seen().back().stillOpenAfterTry, true);
    expectOneGuessTaken("5678");
    EXPECT_TRUE(showsItsGame(window()));
}

} // namespace
} // namespace guitest
