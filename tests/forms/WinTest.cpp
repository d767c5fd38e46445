// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Cracking the code: the verdict, the winning board, the celebration and the play-again question.
#include "tests/forms/MainWindowFixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <ostream>
#include <vector>

namespace guitest {
namespace {

const QString askPlayAgain = qs(kadrelo::texts::askPlayAgain);
constexpr int blinkMs = static_cast<int>(kadrelo::Game::celebrationTickInterval.count());
// The whole celebration's blinks, with room for a slow machine.
constexpr int celebrationLimitMs = kadrelo::Game::celebrationTicks * blinkMs + 6000;

class WinTest : public MainWindowTest {
protected:
    // Secret 1234, one miss, then the code: the celebration starts.
    void winOnSecondTry() {
        startGame({1, 2, 3, 4});
        place("5678");
        submit();
        QTest::mouseClick(cmdClear(), Qt::LeftButton);
        place("1234");
        won = submit();
    }
    SeenModal won;
};

TEST_F(WinTest, WinningGuessShowsPraiseNotTheCodeAndDecoratesTheBoard) {
    winOnSecondTry();

    // The result dialog showed what the game announced (checked as it was answered): the result
    // of the winning guess.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced.back(), kadrelo::Announcement::result);
    ASSERT_TRUE(game().lastResult().has_value());
    EXPECT_TRUE(game().lastResult()->isCracked());
    EXPECT_EQ(game().phase(), kadrelo::Phase::celebrating);
    ASSERT_EQ(game().history().size(), 2u);
    EXPECT_EQ(game().history()[0].guess, "5678");
    EXPECT_EQ(game().history()[1].guess, "1234");
    EXPECT_EQ(game().triesTaken(), 2);
    EXPECT_EQ(lstHB()->currentRow(), 1);
    // The decorated board, the title on the winning try, the window locked.
    EXPECT_TRUE(showsItsGame(window()));
    EXPECT_TRUE(timer1()->isActive());
    EXPECT_EQ(timer1()->interval(), blinkMs);

    // Nothing on the board can be dragged any more.
    dragAndDrop(slot(0), slot(1));
    EXPECT_EQ(slotsOfTheGame(), "1234");
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_F(WinTest, ClosingAfterAWinAsksNothing) {
    winOnSecondTry();
    EXPECT_TRUE(frmMain->close());
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_EQ(modals.seen().size(), 2u); // the two results only
}

// From the moment the win is acknowledged the window takes no input, not only from the first
// blink 200 ms later: a quick click on Start or OK, a key or a drag right after the dialog's OK
// must neither start a game under the celebration nor score the solved code again.
TEST_F(WinTest, NothingReactsRightAfterTheWinIsAcknowledged) {
    int ticks = 0;
    QObject::connect(timer1(), &QTimer::timeout, frmMain, [&] { ++ticks; });
    winOnSecondTry();
    ASSERT_EQ(ticks, 0) << "the test came too late: the board has blinked already";
    draws.append({5, 6, 7, 8});
    const WindowLook won = lookOf(window());
    EXPECT_FALSE(frmMain->isEnabled());

    QTest::mouseClick(cmdStart(), Qt::LeftButton);
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    keyClick(frmMain, Qt::Key_Escape);
    keyClick(frmMain, Qt::Key_Return);
    keyClick(frmMain, Qt::Key_Backspace);
    dragAndDrop(slot(0), slot(1));
    QTest::mouseClick(tile(3), Qt::RightButton);
    EXPECT_EQ(ticks, 0) << "the inputs were not all sent before the first blink";

    EXPECT_EQ(lookOf(window()), won);
    EXPECT_EQ(draws.used(), 4u);
    EXPECT_EQ(modals.seen().size(), 2u); // the two results, and nothing since
    EXPECT_TRUE(timer1()->isActive());
}

// The one case on the real timer: twenty blinks, 200 ms apart, with the window locked
// throughout; then exactly one question, and the timer stops.
TEST_F(WinTest, TheTimerBlinksTwentyTimesWithTheWindowLockedThenAsksOnce) {
    struct Tick {
        bool windowEnabled;
        int celebrationTick;
        // The window showed its game at the blink.
        bool shown;
    };
    std::vector<Tick> ticks;
    QElapsedTimer clock;
    QObject::connect(timer1(), &QTimer::timeout, frmMain, [&] {
        ticks.push_back({frmMain->isEnabled(), game().celebrationTick(),
                         differencesFromItsGame(window()).empty()});
    });
    winOnSecondTry();
    clock.start();
    auto question = ModalAnswerer::question(askPlayAgain, QMessageBox::No);
    question.timeoutMs = celebrationLimitMs;
    modals.expect(question);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !ticks.empty(); }, 1000)) << "no blink within 1 s";
    EXPECT_EQ(ticks[0].celebrationTick, 1);
    EXPECT_TRUE(ticks[0].shown);
    ASSERT_TRUE(modals.waitUntilAnswered(celebrationLimitMs));

    ASSERT_EQ(ticks.size(), static_cast<std::size_t>(kadrelo::Game::celebrationTicks));
    // Twenty intervals of 200 ms; Qt may fire a coarse timer a little early, never much.
    EXPECT_GE(clock.elapsed(), kadrelo::Game::celebrationTicks * blinkMs * 9 / 10);
    for (std::size_t tick = 0; tick + 1 < ticks.size(); ++tick) {
        EXPECT_FALSE(ticks[tick].windowEnabled) << "tick " << tick + 1;
        EXPECT_TRUE(ticks[tick].shown) << "tick " << tick + 1;
    }
    // Stopped: no further blink, no second question.
    EXPECT_FALSE(timer1()->isActive());
    EXPECT_TRUE(frmMain->isEnabled());
    ASSERT_EQ(modals.seen().size(), 3u);
}

struct Celebration {
    const char* name;
    QMessageBox::StandardButton answer;
};

void PrintTo(const Celebration& c, std::ostream* os) {
    *os << c.name;
}

// The rest of the celebration blink by blink: the timer is held back and the test ticks it.
class CelebrationTest : public WinTest, public ::testing::WithParamInterface<Celebration> {
protected:
    void holdTheTimer() { timer1()->setInterval(24 * 60 * 60 * 1000); }
};

TEST_P(CelebrationTest, BlinksWithTheWindowLockedThenAsksWhetherToPlayAgain) {
    winOnSecondTry();
    holdTheTimer();
    draws.append({5, 6, 7, 8});

    for (int tick = 1; tick < kadrelo::Game::celebrationTicks; ++tick) {
        frmMain->Timer1Timer();
        EXPECT_EQ(game().celebrationTick(), tick);
        EXPECT_TRUE(game().isLocked()) << "tick " << tick;
        EXPECT_TRUE(showsItsGame(window())) << "tick " << tick;
        EXPECT_EQ(modals.seen().size(), 2u) << "a dialog came at tick " << tick;
    }
    // Start, by click or key, does nothing while the board blinks.
    QTest::mouseClick(cmdStart(), Qt::LeftButton);
    keyClick(frmMain, Qt::Key_F2);
    keyClick(frmMain, Qt::Key_Return);
    EXPECT_EQ(game().phase(), kadrelo::Phase::celebrating);
    EXPECT_EQ(game().triesTaken(), 2);
    EXPECT_EQ(draws.used(), 4u);

    // The last blink ends it with the question.
    modals.expect(ModalAnswerer::question(askPlayAgain, GetParam().answer));
    frmMain->Timer1Timer();
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_TRUE(frmMain->isEnabled());
    EXPECT_FALSE(timer1()->isActive());
    // The two results and exactly one question; the window took input again when it was asked.
    ASSERT_EQ(modals.seen().size(), 3u);
    EXPECT_TRUE(modals.seen()[2].ownerEnabled);
    EXPECT_EQ(modals.seen()[2].title, qs(kadrelo::texts::questionCaption));
    EXPECT_EQ(modals.seen()[2].icon, QMessageBox::Question);
    EXPECT_TRUE(modals.seen()[2].yesIsDefault);

    EXPECT_TRUE(game().history().empty());
    // The result dialog shows what the game holds (showsItsGame): the idle board keeps the
    // solved result, a new game has none yet.
    EXPECT_TRUE(showsItsGame(window()));
    if (GetParam().answer == QMessageBox::No) {
        EXPECT_EQ(game().phase(), kadrelo::Phase::idle);
        EXPECT_EQ(game().announcement(), kadrelo::Announcement::result);
        EXPECT_EQ(draws.used(), 4u);
    } else {
        EXPECT_EQ(game().phase(), kadrelo::Phase::composing);
        EXPECT_EQ(game().announcement(), kadrelo::Announcement::none);
        EXPECT_EQ(game().triesTaken(), 0);
        EXPECT_EQ(game().secret(), kadrelo::SecretCode({5, 6, 7, 8}));
        // The new game takes guesses.
        place("5679");
        submit();
        ASSERT_EQ(game().history().size(), 1u);
        EXPECT_EQ(game().history().front().guess, "5679");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CelebrationTest,
                         ::testing::Values(Celebration{"No", QMessageBox::No},
                                           Celebration{"Yes", QMessageBox::Yes}),
                         [](const ::testing::TestParamInfo<Celebration>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace guitest
