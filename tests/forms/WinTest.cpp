// Cracking the code: the verdict, the winning board, the celebration and the play-again question.
#include "tests/forms/MainWindowFixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <array>

#include <ostream>
#include <vector>

namespace guitest {
namespace {

const QString askPlayAgain = u8("もう一度遊びますか？");
// 20 ticks of 200 ms, with room for a slow machine.
constexpr int celebrationLimitMs = 4000 + 6000;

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

    EXPECT_EQ(won.title, u8("お見事！"));
    EXPECT_EQ(won.text, u8("正解"));
    const WindowLook look = lookOf(*frmMain);
    EXPECT_EQ(look.history, QStringList({u8("  5678  -->  0H0B"), u8("  1234  -->  4H0B")}));
    EXPECT_EQ(look.currentRow, 1);
    // The title keeps naming the try that cracked the code.
    EXPECT_EQ(look.title, u8("Kadrelo - 2nd Try"));
    // Tiles in board order 1..9, 0 alternate small yellow and large fuchsia.
    const std::array order{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int position = 0; position < 10; ++position) {
        const int digit = order[position];
        const PanelLook expected =
            position % 2 == 0 ? PanelLook{QString::number(digit), yellow, grey, 14, false}
                              : PanelLook{QString::number(digit), fuchsia, blue, 18, false};
        EXPECT_EQ(look.tiles[static_cast<std::size_t>(digit)], expected) << digit;
    }
    for (const PanelLook& answer : look.answers)
        EXPECT_FALSE(answer.draggable);
    EXPECT_TRUE(timer1()->isActive());
    EXPECT_EQ(timer1()->interval(), 200);

    // Nothing on the board can be dragged any more.
    dragAndDrop(slot(1), slot(2));
    EXPECT_EQ(slot(1)->caption(), u8("1"));
    EXPECT_EQ(slot(2)->caption(), u8("2"));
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
    QObject::connect(timer1(), &QTimer::timeout, frmMain.get(), [&] { ++ticks; });
    winOnSecondTry();
    ASSERT_EQ(ticks, 0) << "the test came too late: the board has blinked already";
    draws.append({5, 6, 7, 8});
    const WindowLook won = lookOf(*frmMain);
    EXPECT_FALSE(frmMain->isEnabled());

    QTest::mouseClick(cmdStart(), Qt::LeftButton);
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    keyClick(frmMain.get(), Qt::Key_Escape);
    keyClick(frmMain.get(), Qt::Key_Return);
    keyClick(frmMain.get(), Qt::Key_Backspace);
    dragAndDrop(slot(1), slot(2));
    QTest::mouseClick(tile(3), Qt::RightButton);
    EXPECT_EQ(ticks, 0) << "the inputs were not all sent before the first blink";

    EXPECT_EQ(lookOf(*frmMain), won);
    EXPECT_EQ(draws.used(), 4u);
    EXPECT_EQ(modals.seen().size(), 2u); // the two results, and nothing since
    EXPECT_TRUE(timer1()->isActive());
}

// The one case on the real timer: twenty blinks, 200 ms apart, with the window locked
// throughout; then exactly one question, and the timer stops.
TEST_F(WinTest, TheTimerBlinksTwentyTimesWithTheWindowLockedThenAsksOnce) {
    struct Tick {
        bool windowEnabled;
        QColor slotColour;
        QColor slotFontColour;
    };
    std::vector<Tick> ticks;
    QElapsedTimer clock;
    QObject::connect(timer1(), &QTimer::timeout, frmMain.get(), [&] {
        ticks.push_back({frmMain->isEnabled(), slot(1)->color(), slot(1)->fontColor()});
    });
    winOnSecondTry();
    clock.start();
    auto question = ModalAnswerer::question(askPlayAgain, QMessageBox::No);
    question.timeoutMs = celebrationLimitMs;
    modals.expect(question);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !ticks.empty(); }, 1000)) << "no blink within 1 s";
    EXPECT_EQ(ticks[0].slotColour, red);
    EXPECT_EQ(ticks[0].slotFontColour, silver);
    ASSERT_TRUE(modals.waitUntilAnswered(celebrationLimitMs));

    ASSERT_EQ(ticks.size(), 20u);
    // Twenty intervals of 200 ms; Qt may fire a coarse timer a little early, never much.
    EXPECT_GE(clock.elapsed(), 20 * 200 * 9 / 10);
    for (std::size_t tick = 0; tick + 1 < ticks.size(); ++tick)
        EXPECT_FALSE(ticks[tick].windowEnabled) << "tick " << tick + 1;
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

    for (int tick = 1; tick < 20; ++tick) {
        frmMain->Timer1Timer();
        const bool blinked = tick % 2 == 1;
        EXPECT_EQ(slot(1)->color(), blinked ? red : aqua) << "tick " << tick;
        EXPECT_EQ(slot(1)->fontColor(), blinked ? silver : blue) << "tick " << tick;
        EXPECT_EQ(tile(1)->color(), blinked ? fuchsia : yellow) << "tick " << tick;
        EXPECT_FALSE(frmMain->isEnabled()) << "tick " << tick;
        EXPECT_EQ(modals.seen().size(), 2u) << "a dialog came at tick " << tick;
    }
    // Start, by click or key, does nothing while the board blinks.
    QTest::mouseClick(cmdStart(), Qt::LeftButton);
    keyClick(frmMain.get(), Qt::Key_F2);
    keyClick(frmMain.get(), Qt::Key_Return);
    EXPECT_EQ(title(), u8("Kadrelo - 2nd Try"));
    EXPECT_EQ(draws.used(), 4u);

    // The twentieth blink ends it with the question.
    modals.expect(ModalAnswerer::question(askPlayAgain, GetParam().answer));
    frmMain->Timer1Timer();
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_TRUE(frmMain->isEnabled());
    EXPECT_FALSE(timer1()->isActive());
    // The two results and exactly one question; the window took input again when it was asked.
    ASSERT_EQ(modals.seen().size(), 3u);
    EXPECT_TRUE(modals.seen()[2].ownerEnabled);
    EXPECT_EQ(modals.seen()[2].title, u8("Kadrelo"));
    EXPECT_EQ(modals.seen()[2].icon, QMessageBox::Question);
    EXPECT_TRUE(modals.seen()[2].yesIsDefault);

    const WindowLook look = lookOf(*frmMain);
    EXPECT_TRUE(look.history.isEmpty());
    // The result dialog shows what the game holds: the idle board keeps the solved label, a new
    // game has none yet.
    EXPECT_EQ(named<QLabel>(frmAns, u8("lblAns"))->text(),
              GetParam().answer == QMessageBox::No ? u8("正解") : QString());
    if (GetParam().answer == QMessageBox::No) {
        EXPECT_EQ(look.title, u8("Kadrelo"));
        EXPECT_FALSE(look.clearEnabled);
        for (int digit = 0; digit < 10; ++digit) {
            EXPECT_EQ(look.tiles[static_cast<std::size_t>(digit)],
                      (PanelLook{QString::number(digit), yellow, grey, 14, false}));
        }
        for (const PanelLook& answer : look.answers)
            EXPECT_EQ(answer, (PanelLook{QString(), aqua, blue, 22, false}));
        EXPECT_EQ(draws.used(), 4u);
    } else {
        EXPECT_EQ(look.title, u8("Kadrelo - 1st Try"));
        EXPECT_TRUE(look.clearEnabled);
        for (int digit = 0; digit < 10; ++digit) {
            EXPECT_EQ(look.tiles[static_cast<std::size_t>(digit)],
                      (PanelLook{QString::number(digit), yellow, blue, 18, true}));
        }
        for (const PanelLook& answer : look.answers)
            EXPECT_EQ(answer, (PanelLook{QString(), aqua, blue, 22, true}));
        // The new secret is 5678: one digit off scores three hits.
        place("5679");
        const SeenModal next = submit();
        EXPECT_EQ(next.text, u8("3H0B"));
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
