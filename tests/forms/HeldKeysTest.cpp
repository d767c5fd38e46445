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

// The result dialog, reached by the repeats of an Enter still held: whether they left it open is
// recorded, then its OK is clicked.
ModalAnswerer::Expectation resultThroughRepeatsOfEnter() {
    return ModalAnswerer::result(
        u8("repeats of Enter, then OK"), [](QWidget* modal, SeenModal& seen) {
            keyRepeats(modal, Qt::Key_Return, repeats);
            seen.stillOpenAfterTry = modal->isVisible();
            QTest::mouseClick(named<QPushButton>(modal, "cmdOk"), Qt::LeftButton);
        });
}

// A key held in the main window while no dialog is open.
struct HeldInWindow {
    const char* name;
    const char* typedFirst; // digits typed in a running game first; nullptr: the window is idle
    Qt::Key key;
    const char* title; // the title afterwards
    const char* board; // the slots afterwards, '.' for an empty one
};

void PrintTo(const HeldInWindow& c, std::ostream* os) {
    *os << c.name;
}

class HeldKeyInTheWindow : public MainWindowTest,
                           public ::testing::WithParamInterface<HeldInWindow> {
protected:
    QString slotsShown() const {
        QString shown;
        for (int number = 1; number <= 4; ++number) {
            const QString caption = slot(number)->caption();
            shown += caption.isEmpty() ? QStringLiteral(".") : caption;
        }
        return shown;
    }
};

TEST_P(HeldKeyInTheWindow, ActsOnceOrRepeatsAsItShould) {
    const HeldInWindow& c = GetParam();
    if (c.typedFirst != nullptr) {
        startGame({1, 2, 3, 4});
        for (const char* digit = c.typedFirst; *digit != '\0'; ++digit)
            keyClick(frmMain.get(), static_cast<Qt::Key>(Qt::Key_0 + (*digit - '0')));
    } else {
        draws.append({1, 2, 3, 4});
    }
    lstHB()->setFocus();

    // Any question a repeat raised would be unexpected, and fail the test.
    press(frmMain.get(), c.key);
    keyRepeats(frmMain.get(), c.key, repeats);
    release(frmMain.get(), c.key);
    QApplication::processEvents();

    EXPECT_TRUE(modals.seen().empty());
    EXPECT_EQ(title(), u8(c.title));
    EXPECT_EQ(slotsShown(), u8(c.board));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldKeyInTheWindow,
    ::testing::Values(
        // Once the first press has started a game, a repeat would offer to give it up.
        HeldInWindow{"F2StartsOneGame", nullptr, Qt::Key_F2, "Kadrelo - 1st Try", "...."},
        HeldInWindow{"EnterStartsOneGame", nullptr, Qt::Key_Return, "Kadrelo - 1st Try", "...."},
        // Taking back repeats, as in any text field: the press and its repeats empty the board.
        HeldInWindow{"BackspaceTakesBackOneDigitPerRepeat", "1234", Qt::Key_Backspace,
                     "Kadrelo - 1st Try", "...."}),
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

    modals.expect(resultThroughRepeatsOfEnter());
    press(frmMain.get(), Qt::Key_Return);
    ASSERT_TRUE(modals.allAnswered());
    // The key is still down when the dialog has gone: its repeats reach the main window.
    keyRepeats(frmMain.get(), Qt::Key_Return, repeats);
    release(frmMain.get(), Qt::Key_Return);
    QApplication::processEvents();

    ASSERT_EQ(modals.seen().size(), 1u);
    EXPECT_EQ(modals.seen().front().stillOpenAfterTry, true);
    EXPECT_EQ(historyOf(*frmMain), QStringList{u8("  5678  -->  0H0B")});
    EXPECT_EQ(title(), u8("Kadrelo - 2nd Try"));
}

// Enter held on the give-up question answers it once; its repeats leave the reveal that follows
// on screen, and then start no game over the new one.
TEST_F(MainWindowTest, HeldEnterAnswersTheQuestionOnceAndTheRevealStays) {
    startGame({1, 2, 3, 4});
    place("5678");
    draws.append({5, 6, 7, 8});

    // The answer is the key's first press, given from inside the question's loop.
    modals.expect({u8("Enter pressed"), SeenModal::Kind::Question, u8("このゲームを終了しますか？"),
                   [](QWidget* modal, SeenModal&) {
                       press(modal, Qt::Key_Return);
                   }});
    modals.expect(resultThroughRepeatsOfEnter());
    keyClick(frmMain.get(), Qt::Key_F2);
    ASSERT_TRUE(modals.allAnswered());
    keyRepeats(frmMain.get(), Qt::Key_Return, repeats);
    release(frmMain.get(), Qt::Key_Return);
    QApplication::processEvents();

    ASSERT_EQ(modals.seen().size(), 2u);
    EXPECT_EQ(modals.seen().back().title, u8("あなたの負け！"));
    EXPECT_EQ(modals.seen().back().stillOpenAfterTry, true);
    EXPECT_EQ(title(), u8("Kadrelo - 1st Try"));
    EXPECT_TRUE(historyOf(*frmMain).isEmpty());
    EXPECT_EQ(frmMain->game().secret()->text(), "5678");
}

} // namespace
} // namespace guitest
