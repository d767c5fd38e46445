#include "rules/Game.h"
#include "rules/GameTexts.h"

#include "BoardSnapshot.h"
#include "tests/fakes/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <functional>

#include <ostream>
#include <string>
#include <vector>

namespace kadrelo {
namespace {

using fakes::ScriptedDraws;
using fakes::snapshot;

constexpr int slot1 = 11;

// Clears the board and drops the tiles for `digits` on the slots from the leftmost on.
::testing::AssertionResult enter(Game& game, const std::string& digits) {
    if (!game.clear())
        return ::testing::AssertionFailure() << "Clear refused before " << digits;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (!game.drop(slot1 + static_cast<int>(i), digits[i] - '0'))
            return ::testing::AssertionFailure() << "drop of " << digits[i] << " refused";
    }
    return ::testing::AssertionSuccess();
}

// The board a won game shows: the code in the slots and the tiles decorated.
fakes::BoardSnapshot decoratedWith(const std::string& code) {
    Board board;
    board.idleReset();
    board.clear();
    for (std::size_t i = 0; i < code.size(); ++i)
        board.dropOnSlot(slot1 + static_cast<int>(i), code[i] - '0');
    board.decorateWin();
    return snapshot(board);
}

TEST(GameIdle, StartsIdleAndIgnoresPlay) {
    ScriptedDraws draws{1, 2, 3, 4};
    Game game(draws);
    Board idle;
    idle.idleReset();

    EXPECT_EQ(game.caption(), "Kadrelo");
    EXPECT_FALSE(game.clearEnabled());
    EXPECT_FALSE(game.okEnabled());
    EXPECT_TRUE(game.lstHB().empty());
    EXPECT_EQ(game.lstHBIndex(), -1);
    EXPECT_FALSE(game.giveUpCondition());
    EXPECT_FALSE(game.solved());
    EXPECT_FALSE(game.timerEnabled());
    EXPECT_TRUE(game.windowEnabled());
    EXPECT_EQ(draws.reseeds(), 0);
    EXPECT_EQ(snapshot(game.board()), snapshot(idle));

    EXPECT_FALSE(game.clear());
    EXPECT_FALSE(game.drop(slot1, 7));
    game.mouseDownOnTile(3, true);
    EXPECT_FALSE(game.submit());
    EXPECT_FALSE(game.timerTick());
    EXPECT_EQ(snapshot(game.board()), snapshot(idle));
    EXPECT_EQ(draws.used(), 0u);
}

// A game against the secret 1234.
class GameOn1234 : public ::testing::Test {
protected:
    void SetUp() override { game.start(); }

    ScriptedDraws draws{1, 2, 3, 4};
    Game game{draws};
};

TEST_F(GameOn1234, StartDrawsASecretAndOpensTheFirstTry) {
    EXPECT_EQ(draws.reseeds(), 1);
    EXPECT_EQ(game.lstDmyAns().text(), "1234");
    EXPECT_EQ(game.caption(), "Kadrelo - 1st Try");
    EXPECT_TRUE(game.clearEnabled());
    EXPECT_FALSE(game.okEnabled());
    EXPECT_TRUE(game.lstHB().empty());
    EXPECT_EQ(game.lstHBIndex(), -1);
    EXPECT_EQ(game.ansLabel(), "");
    EXPECT_EQ(game.intTryCount(), 0);
    EXPECT_TRUE(game.giveUpCondition());
    EXPECT_FALSE(game.solved());
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        EXPECT_EQ(game.board().tile(digit).dragMode, DragMode::dmAutomatic);
        EXPECT_EQ(game.board().tile(digit).fontColor, clBlue);
    }
    EXPECT_TRUE(game.drop(slot1, 7));
}

TEST_F(GameOn1234, RightPressMarksATileOnlyDuringAGame) {
    game.mouseDownOnTile(3, false);
    EXPECT_EQ(game.board().tile(3).color, clYellow);
    game.mouseDownOnTile(3, true);
    EXPECT_EQ(game.board().tile(3).color, clFuchsia);

    ScriptedDraws idleDraws;
    Game idle(idleDraws);
    idle.mouseDownOnTile(3, true);
    EXPECT_EQ(idle.board().tile(3).color, clYellow);
}

TEST_F(GameOn1234, SubmitNeedsEverySlotFilled) {
    ASSERT_TRUE(enter(game, "567"));
    EXPECT_FALSE(game.submit());
    EXPECT_EQ(game.strLastHB(), "");
    EXPECT_EQ(game.ansLabel(), "");
    EXPECT_EQ(game.lstHBIndex(), -1);
}

struct SubmitCase {
    std::string guess;
    std::string code;
    std::string caption;
    std::string label;
};

void PrintTo(const SubmitCase& c, std::ostream* os) {
    *os << c.guess << " -> " << c.code;
}

class Submit : public GameOn1234, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(Submit, FillsTheResultDialog) {
    const SubmitCase& c = GetParam();
    ASSERT_TRUE(enter(game, c.guess));
    ASSERT_TRUE(game.submit());
    EXPECT_EQ(game.strLastHB(), c.code);
    EXPECT_EQ(game.ansCaption(), c.caption);
    EXPECT_EQ(game.ansLabel(), c.label);
    EXPECT_EQ(game.lstHBIndex(), -1);
    EXPECT_EQ(game.solved(), c.code == "4H0B");
    EXPECT_EQ(game.giveUpCondition(), c.code != "4H0B");
}

INSTANTIATE_TEST_SUITE_P(Verdicts, Submit,
                         ::testing::Values(SubmitCase{"5678", "0H0B", "残念！", "0H0B"},
                                           SubmitCase{"1562", "1H1B", "まだまだ！", "1H1B"},
                                           SubmitCase{"4321", "0H4B", "もう少し！", "0H4B"},
                                           SubmitCase{"1243", "2H2B", "惜しい！", "2H2B"},
                                           // The solved label never shows the code.
                                           SubmitCase{"1234", "4H0B", "お見事！", "正解"}));

TEST_F(GameOn1234, EachAcknowledgedGuessAddsALineAndMovesTheTitle) {
    const std::vector<std::string> guesses{"5678", "1562", "4321"};
    const std::vector<std::string> lines{"  5678  -->  0H0B", "  1562  -->  1H1B",
                                         "  4321  -->  0H4B"};
    const std::vector<std::string> titles{"Kadrelo - 2nd Try", "Kadrelo - 3rd Try",
                                          "Kadrelo - 4th Try"};
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        SCOPED_TRACE(guesses[i]);
        ASSERT_TRUE(enter(game, guesses[i]));
        ASSERT_TRUE(game.submit());
        // Scoring selects the last line so far; the new line is added on acknowledgement.
        EXPECT_EQ(game.lstHBIndex(), static_cast<int>(i) - 1);
        game.acknowledge();
        EXPECT_EQ(game.lstHB(), std::vector<std::string>(lines.begin(), lines.begin() + i + 1));
        EXPECT_EQ(game.lstHBIndex(), static_cast<int>(i));
        EXPECT_EQ(game.intTryCount(), static_cast<int>(i) + 1);
        EXPECT_EQ(game.caption(), titles[i]);
    }
}

TEST_F(GameOn1234, SameGuessTwiceCountsTwice) {
    ASSERT_TRUE(enter(game, "5678"));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game.submit());
        game.acknowledge();
    }
    EXPECT_EQ(game.lstHB(), (std::vector<std::string>{"  5678  -->  0H0B", "  5678  -->  0H0B"}));
    EXPECT_EQ(game.intTryCount(), 2);
    EXPECT_EQ(game.caption(), "Kadrelo - 3rd Try");
}

TEST_F(GameOn1234, GivingUpRevealsTheSecretAndLogsTheSlotsAsTheyAre) {
    ASSERT_TRUE(enter(game, "5678"));
    ASSERT_TRUE(game.submit());
    game.acknowledge();
    ASSERT_TRUE(enter(game, "9"));

    ASSERT_TRUE(game.giveUpCondition());
    game.prepareReveal();
    EXPECT_EQ(game.ansCaption(), "あなたの負け！");
    EXPECT_EQ(game.ansLabel(), "正解は 1234 でした。");
    game.acknowledge();

    // The line carries the slots' captions and the code of the last scored guess.
    EXPECT_EQ(game.lstHB(), (std::vector<std::string>{"  5678  -->  0H0B", "  9  -->  0H0B"}));
    EXPECT_EQ(game.lstHBIndex(), 1);
    EXPECT_EQ(game.intTryCount(), 2);
    EXPECT_FALSE(game.timerEnabled());
}

TEST_F(GameOn1234, WinDecoratesTheBoardAndStartsTheCelebration) {
    ASSERT_TRUE(enter(game, "5678"));
    ASSERT_TRUE(game.submit());
    game.acknowledge();
    ASSERT_TRUE(enter(game, "1234"));
    ASSERT_TRUE(game.submit());
    EXPECT_FALSE(game.giveUpCondition());
    game.acknowledge();

    EXPECT_EQ(game.lstHB().back(), "  1234  -->  4H0B");
    EXPECT_EQ(game.lstHBIndex(), 1);
    EXPECT_EQ(game.intTryCount(), 2);
    // The title still names the try that cracked the code.
    EXPECT_EQ(game.caption(), "Kadrelo - 2nd Try");
    EXPECT_TRUE(game.timerEnabled());
    EXPECT_FALSE(game.windowEnabled());
    EXPECT_TRUE(game.solved());
    EXPECT_FALSE(game.giveUpCondition());
    EXPECT_EQ(snapshot(game.board()), decoratedWith("1234"));
}

// A game won and acknowledged: the celebration's timer runs.
class Celebration : public GameOn1234 {
protected:
    void SetUp() override {
        GameOn1234::SetUp();
        ASSERT_TRUE(enter(game, "1234"));
        ASSERT_TRUE(game.submit());
        game.acknowledge();
        ASSERT_TRUE(game.timerEnabled());
    }
};

TEST_F(Celebration, TwentyTicksThenThePlayAgainQuestion) {
    const auto decorated = snapshot(game.board());
    for (int tick = 1; tick < Game::blinkTicks; ++tick) {
        SCOPED_TRACE(tick);
        ASSERT_FALSE(game.timerTick());
        EXPECT_FALSE(game.windowEnabled());
        EXPECT_TRUE(game.timerEnabled());
        EXPECT_EQ(game.intBlinkCount(), tick);
        EXPECT_EQ(snapshot(game.board()) == decorated, tick % 2 == 0);
    }
    EXPECT_TRUE(game.timerTick());
    EXPECT_FALSE(game.timerEnabled());
    EXPECT_TRUE(game.windowEnabled());
    EXPECT_EQ(game.intBlinkCount(), 0);
    EXPECT_EQ(snapshot(game.board()), decorated);

    // The timer is off: a late tick does nothing.
    EXPECT_FALSE(game.timerTick());
    EXPECT_EQ(snapshot(game.board()), decorated);
    EXPECT_EQ(game.intBlinkCount(), 0);
}

// Everything a player could see of a game, taken at once.
struct GameView {
    fakes::BoardSnapshot board;
    std::string caption, ansCaption, ansLabel, secret, lastCode;
    std::vector<std::string> history;
    int selected = 0, tries = 0, blinks = 0;
    bool timer = false, window = false;

    explicit GameView(const Game& game)
        : board(snapshot(game.board())), caption(game.caption()), ansCaption(game.ansCaption()),
          ansLabel(game.ansLabel()), secret(game.lstDmyAns().text()), lastCode(game.strLastHB()),
          history(game.lstHB()), selected(game.lstHBIndex()), tries(game.intTryCount()),
          blinks(game.intBlinkCount()), timer(game.timerEnabled()), window(game.windowEnabled()) {}
    bool operator==(const GameView&) const = default;
};

// From the win decoration to the play-again question the window takes no input: whatever the
// player tries in that time, in the moment before the first blink too, changes nothing.
TEST_F(Celebration, NoPlayerInputIsTakenFromTheDecorationToTheQuestion) {
    struct Attempt {
        const char* name;
        std::function<bool(Game&)> act; // returns whether the game says it acted
    };
    const std::vector<Attempt> attempts{
        {"Start",
         [](Game& g) {
             return g.start();
         }},
        {"OK",
         [](Game& g) {
             return g.submit();
         }},
        {"Clear",
         [](Game& g) {
             return g.clear();
         }},
        {"drop of a tile",
         [](Game& g) {
             return g.drop(slot1, 9);
         }},
        {"drop of a slot",
         [](Game& g) {
             return g.drop(slot1 + 1, slot1);
         }},
        {"digit key",
         [](Game& g) {
             return g.typeDigit(9);
         }},
        {"Backspace",
         [](Game& g) {
             return g.eraseLastDigit();
         }},
        {"right press",
         [](Game& g) {
             g.mouseDownOnTile(3, true);
             return false;
         }},
    };
    draws.append({9, 8, 7, 6});
    EXPECT_FALSE(game.windowEnabled()) << "the window still takes input before the first tick";
    for (int tick = 0; tick < Game::blinkTicks; ++tick) {
        for (const Attempt& attempt : attempts) {
            SCOPED_TRACE(std::string(attempt.name) + " after " + std::to_string(tick) + " ticks");
            const GameView before(game);
            EXPECT_FALSE(attempt.act(game));
            EXPECT_TRUE(GameView(game) == before);
        }
        game.timerTick();
    }
    // The question is due: the window takes input again, and the answer Yes starts a game.
    EXPECT_TRUE(game.windowEnabled());
    EXPECT_EQ(draws.reseeds(), 1);
    EXPECT_TRUE(game.start());
    EXPECT_EQ(game.lstDmyAns().text(), "9876");
    EXPECT_EQ(game.caption(), "Kadrelo - 1st Try");
}

TEST_F(GameOn1234, StartAgainBeginsAFreshGame) {
    ASSERT_TRUE(enter(game, "5678"));
    ASSERT_TRUE(game.submit());
    game.acknowledge();
    game.mouseDownOnTile(2, true);
    game.mouseDownOnTile(9, true);
    game.mouseDownOnTile(9, true);
    ASSERT_TRUE(enter(game, "987"));

    draws.append({0, 5, 9, 2});
    game.start();

    EXPECT_EQ(draws.reseeds(), 2);
    EXPECT_EQ(game.lstDmyAns().text(), "0592");
    EXPECT_TRUE(game.lstHB().empty());
    EXPECT_EQ(game.lstHBIndex(), -1);
    EXPECT_EQ(game.intTryCount(), 0);
    EXPECT_EQ(game.ansLabel(), "");
    EXPECT_EQ(game.caption(), "Kadrelo - 1st Try");
    EXPECT_FALSE(game.okEnabled());
    EXPECT_EQ(game.board().guessText(), "");
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        const PanelState& tile = game.board().tile(digit);
        SCOPED_TRACE(digit);
        EXPECT_EQ(tile.color, clYellow);
        EXPECT_EQ(tile.fontColor, clBlue);
        EXPECT_EQ(tile.fontSize, 18);
        EXPECT_EQ(tile.dragMode, DragMode::dmAutomatic);
    }
}

// A whole game against 5807, cracked on the third try.
TEST(GamePlayed, CrackedOnTheThirdTry) {
    ScriptedDraws draws{5, 8, 0, 7};
    Game game(draws);
    game.start();
    ASSERT_EQ(game.lstDmyAns().text(), "5807");

    struct Try {
        std::string guess, code, caption, titleAfter;
    };
    const std::vector<Try> tries{
        {"1234", "0H0B", "残念！", "Kadrelo - 2nd Try"},
        {"5870", "2H2B", "惜しい！", "Kadrelo - 3rd Try"},
        {"5807", "4H0B", "お見事！", "Kadrelo - 3rd Try"},
    };
    for (const Try& t : tries) {
        SCOPED_TRACE(t.guess);
        ASSERT_TRUE(enter(game, t.guess));
        ASSERT_TRUE(game.okEnabled());
        ASSERT_TRUE(game.submit());
        EXPECT_EQ(game.strLastHB(), t.code);
        EXPECT_EQ(game.ansCaption(), t.caption);
        game.acknowledge();
        EXPECT_EQ(game.caption(), t.titleAfter);
    }
    EXPECT_EQ(game.lstHB(), (std::vector<std::string>{"  1234  -->  0H0B", "  5870  -->  2H2B",
                                                      "  5807  -->  4H0B"}));
    EXPECT_EQ(game.intTryCount(), 3);
    EXPECT_EQ(game.ansLabel(), "正解");
    EXPECT_EQ(snapshot(game.board()), decoratedWith("5807"));

    int ticks = 1;
    while (!game.timerTick())
        ASSERT_LT(++ticks, 100);
    EXPECT_EQ(ticks, Game::blinkTicks);
    EXPECT_EQ(game.caption(), "Kadrelo - 3rd Try");
    EXPECT_FALSE(game.giveUpCondition());
    EXPECT_EQ(draws.reseeds(), 1);
    EXPECT_EQ(draws.left(), 0u);
}

} // namespace
} // namespace kadrelo
