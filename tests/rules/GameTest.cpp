// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// One game from start to finish: starting, composing, scoring, acknowledging, giving up, the
// celebration, and which of the player's moves each phase takes.
#include "rules/Game.h"
#include "rules/GameTexts.h"

#include "tests/fakes/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kadrelo {
namespace {

using fakes::ScriptedDraws;

// Clears the board and types `digits` into the slots from the leftmost on.
::testing::AssertionResult enter(Game& game, const std::string& digits) {
    if (!game.clear())
        return ::testing::AssertionFailure() << "Clear refused before " << digits;
    for (const char digit : digits) {
        if (game.typeDigit(digit - '0') == TypedDigit::refused)
            return ::testing::AssertionFailure() << "the digit " << digit << " was refused";
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> historyLines(const Game& game) {
    std::vector<std::string> lines;
    for (const HistoryEntry& entry : game.history())
        lines.push_back(texts::historyLine(entry));
    return lines;
}

// Everything a player could see of a game, taken at once.
struct GameView {
    Phase phase;
    Board::Slots slots;
    std::vector<Mark> marks;
    std::string title, secret;
    Announcement announcement;
    std::optional<ResultCode> lastResult;
    std::vector<std::string> history;
    int selected, tries, tick;
    bool canSubmit;

    explicit GameView(const Game& game)
        : phase(game.phase()), slots(game.board().slotContents()), title(texts::windowTitle(game)),
          secret(game.secret() ? game.secret()->text() : std::string()),
          announcement(game.announcement()), lastResult(game.lastResult()),
          history(historyLines(game)), selected(game.selectedHistoryLine()),
          tries(game.triesTaken()), tick(game.celebrationTick()), canSubmit(game.canSubmit()) {
        for (int digit = 0; digit < Board::tileCount; ++digit)
            marks.push_back(game.board().mark(digit));
    }
    bool operator==(const GameView&) const = default;
};

// A move of the player's, returning whether the game took it.
struct PlayersMove {
    const char* name;
    std::function<bool(Game&)> move;
};

const std::vector<PlayersMove>& everyMove() {
    static const std::vector<PlayersMove> moves{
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
        {"a tile placed",
         [](Game& g) {
             return g.placeTile(9, 0);
         }},
        {"two slots exchanged",
         [](Game& g) {
             return g.exchangeSlots(1, 0);
         }},
        {"a digit key",
         [](Game& g) {
             return g.typeDigit(9) != TypedDigit::refused;
         }},
        {"Backspace",
         [](Game& g) {
             return g.eraseLastDigit().has_value();
         }},
        {"a mark",
         [](Game& g) {
             return g.markTile(3);
         }},
        {"the give-up",
         [](Game& g) {
             return g.revealSecret();
         }},
    };
    return moves;
}

TEST(GameIdle, StartsIdleAndTakesNothingButStart) {
    ScriptedDraws draws{1, 2, 3, 4};
    Game game(draws);

    EXPECT_EQ(game.phase(), Phase::idle);
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo");
    EXPECT_FALSE(game.isRunning());
    EXPECT_FALSE(game.canSubmit());
    EXPECT_FALSE(game.mustConfirmGiveUp());
    EXPECT_FALSE(game.isSolved());
    EXPECT_FALSE(game.isLocked());
    EXPECT_TRUE(game.history().empty());
    EXPECT_EQ(game.selectedHistoryLine(), -1);
    EXPECT_FALSE(game.secret().has_value());
    EXPECT_EQ(draws.reseeds(), 0);

    for (const PlayersMove& m : everyMove()) {
        if (std::string(m.name) == "Start")
            continue;
        const GameView before(game);
        EXPECT_FALSE(m.move(game)) << m.name;
        EXPECT_TRUE(GameView(game) == before) << m.name;
    }
    EXPECT_FALSE(game.acknowledge());
    EXPECT_FALSE(game.tick());
    EXPECT_EQ(draws.used(), 0u);
}

// A game against the secret 1234.
class GameOn1234 : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.start()); }

    void scoreAndAcknowledge(const std::string& guess) {
        ASSERT_TRUE(enter(game, guess));
        ASSERT_TRUE(game.submit());
        ASSERT_TRUE(game.acknowledge());
    }

    ScriptedDraws draws{1, 2, 3, 4};
    Game game{draws};
};

TEST_F(GameOn1234, StartDrawsASecretAndOpensTheFirstTry) {
    EXPECT_EQ(draws.reseeds(), 1);
    EXPECT_EQ(game.secret()->text(), "1234");
    EXPECT_EQ(game.phase(), Phase::composing);
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo - 1st Try");
    EXPECT_TRUE(game.isRunning());
    EXPECT_FALSE(game.canSubmit());
    EXPECT_TRUE(game.history().empty());
    EXPECT_EQ(game.selectedHistoryLine(), -1);
    EXPECT_EQ(game.announcement(), Announcement::none);
    EXPECT_EQ(game.triesTaken(), 0);
    EXPECT_TRUE(game.mustConfirmGiveUp());
    EXPECT_FALSE(game.isSolved());
    EXPECT_TRUE(game.placeTile(7, 0));
}

TEST_F(GameOn1234, SubmitNeedsEverySlotFilled) {
    ASSERT_TRUE(enter(game, "567"));
    EXPECT_FALSE(game.canSubmit());
    EXPECT_FALSE(game.submit());
    EXPECT_FALSE(game.lastResult().has_value());
    EXPECT_EQ(game.announcement(), Announcement::none);
    EXPECT_FALSE(game.acknowledge());
}

struct SubmitCase {
    std::string guess;
    std::string code;
    Verdict verdict;
};

void PrintTo(const SubmitCase& c, std::ostream* os) {
    *os << c.guess << " -> " << c.code;
}

class Submit : public GameOn1234, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(Submit, AnnouncesTheResult) {
    const SubmitCase& c = GetParam();
    ASSERT_TRUE(enter(game, c.guess));
    ASSERT_TRUE(game.submit());
    EXPECT_EQ(game.lastResult()->text(), c.code);
    EXPECT_EQ(game.announcement(), Announcement::result);
    EXPECT_EQ(game.verdict(), c.verdict);
    EXPECT_EQ(game.selectedHistoryLine(), -1);
    // A cracked code is solved from the moment it is scored.
    EXPECT_EQ(game.isSolved(), c.code == "4H0B");
    EXPECT_EQ(game.mustConfirmGiveUp(), c.code != "4H0B");
    // The title names the try being made until the result is acknowledged.
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo - 1st Try");
}

INSTANTIATE_TEST_SUITE_P(Verdicts, Submit,
                         ::testing::Values(SubmitCase{"5678", "0H0B", Verdict::tooBad},
                                           SubmitCase{"1562", "1H1B", Verdict::notYet},
                                           SubmitCase{"4321", "0H4B", Verdict::aLittleMore},
                                           SubmitCase{"1243", "2H2B", Verdict::soClose},
                                           SubmitCase{"1234", "4H0B", Verdict::wellDone}));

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
        EXPECT_EQ(game.selectedHistoryLine(), static_cast<int>(i) - 1);
        ASSERT_TRUE(game.acknowledge());
        EXPECT_EQ(historyLines(game),
                  std::vector<std::string>(lines.begin(), lines.begin() + i + 1));
        EXPECT_EQ(game.selectedHistoryLine(), static_cast<int>(i));
        EXPECT_EQ(game.triesTaken(), static_cast<int>(i) + 1);
        EXPECT_EQ(texts::windowTitle(game), titles[i]);
        // A result is acknowledged once.
        EXPECT_FALSE(game.acknowledge());
    }
}

TEST_F(GameOn1234, SameGuessTwiceCountsTwice) {
    ASSERT_TRUE(enter(game, "5678"));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game.submit());
        ASSERT_TRUE(game.acknowledge());
    }
    EXPECT_EQ(historyLines(game),
              (std::vector<std::string>{"  5678  -->  0H0B", "  5678  -->  0H0B"}));
    EXPECT_EQ(game.triesTaken(), 2);
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo - 3rd Try");
}

// After a result the board keeps the guess for OK to score again; the first digit typed then
// begins the next guess. Whatever the player does to the board first (Backspace, Clear, a drop)
// makes the board theirs again, and digits go where they always go.
struct AfterAResult {
    const char* name;
    std::function<bool(Game&)> first; // what the player does before typing 9
    const char* slots;                // the slots after 9, '.' for an empty one
    TypedDigit typed;
};

void PrintTo(const AfterAResult& c, std::ostream* os) {
    *os << c.name;
}

std::string slotsOf(const Game& game) {
    std::string slots;
    for (const std::optional<int>& digit : game.board().slotContents())
        slots += digit ? static_cast<char>('0' + *digit) : '.';
    return slots;
}

class TypingAfterAResult : public GameOn1234, public ::testing::WithParamInterface<AfterAResult> {};

TEST_P(TypingAfterAResult, BeginsTheNextGuessUnlessTheBoardWasTouched) {
    const AfterAResult& c = GetParam();
    ASSERT_TRUE(game.markTile(9));
    scoreAndAcknowledge("5678");
    ASSERT_TRUE(game.holdsScoredGuess());
    if (c.first) {
        ASSERT_TRUE(c.first(game));
    }

    EXPECT_EQ(game.typeDigit(9), c.typed);
    EXPECT_EQ(slotsOf(game), c.slots);
    EXPECT_FALSE(game.holdsScoredGuess());
    // The scored guess stays in the history, the marks on their tiles.
    EXPECT_EQ(historyLines(game), std::vector<std::string>{"  5678  -->  0H0B"});
    EXPECT_EQ(game.board().mark(9), Mark::fuchsia);
    EXPECT_EQ(game.triesTaken(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    FirstMoves, TypingAfterAResult,
    ::testing::Values(
        AfterAResult{"Nothing", nullptr, "9...", TypedDigit::beganNextGuess},
        AfterAResult{"AMark", [](Game& g) { return g.markTile(3); }, "9...",
                     TypedDigit::beganNextGuess},
        AfterAResult{"ASlotOnItself", [](Game& g) { return g.exchangeSlots(2, 2); }, "9...",
                     TypedDigit::beganNextGuess},
        AfterAResult{"Backspace", [](Game& g) { return g.eraseLastDigit().has_value(); }, "5679",
                     TypedDigit::placed},
        AfterAResult{"Clear", [](Game& g) { return g.clear(); }, "9...", TypedDigit::placed},
        AfterAResult{"ATileDropped", [](Game& g) { return g.placeTile(0, 1); }, "5078",
                     TypedDigit::refused},
        AfterAResult{"TwoSlotsExchanged", [](Game& g) { return g.exchangeSlots(0, 3); }, "8675",
                     TypedDigit::refused}),
    [](const ::testing::TestParamInfo<AfterAResult>& info) {
        return std::string(info.param.name);
    });

TEST_F(GameOn1234, OnlyAnAcknowledgedResultLeavesTheGuessForTheNextOne) {
    ASSERT_TRUE(enter(game, "5678"));
    EXPECT_FALSE(game.holdsScoredGuess()) << "composed, not scored";
    ASSERT_TRUE(game.submit());
    EXPECT_FALSE(game.holdsScoredGuess()) << "the result is still on screen";
    ASSERT_TRUE(game.acknowledge());
    EXPECT_TRUE(game.holdsScoredGuess());
    // Scored again unchanged, it is still the scored guess.
    ASSERT_TRUE(game.submit());
    ASSERT_TRUE(game.acknowledge());
    EXPECT_TRUE(game.holdsScoredGuess());
    // A reveal ends the game: its board is no guess to go on from.
    ASSERT_TRUE(game.revealSecret());
    ASSERT_TRUE(game.acknowledge());
    EXPECT_FALSE(game.holdsScoredGuess());
    EXPECT_EQ(game.typeDigit(9), TypedDigit::refused);
    // Nor is a cracked code's, nor a new game's empty board.
    ASSERT_TRUE(game.start());
    EXPECT_FALSE(game.holdsScoredGuess());
    scoreAndAcknowledge(game.secret()->text());
    ASSERT_EQ(game.phase(), Phase::celebrating);
    EXPECT_FALSE(game.holdsScoredGuess());
}

TEST_F(GameOn1234, BackspaceSaysWhatItTookBack) {
    ASSERT_TRUE(enter(game, "50"));
    EXPECT_EQ(game.eraseLastDigit(), (ErasedDigit{1, 0}));
    EXPECT_EQ(game.eraseLastDigit(), (ErasedDigit{0, 5}));
    EXPECT_EQ(game.eraseLastDigit(), std::nullopt);
    // A gap is passed over: the rightmost filled slot goes.
    ASSERT_TRUE(game.placeTile(7, 2));
    EXPECT_EQ(game.eraseLastDigit(), (ErasedDigit{2, 7}));
}

TEST_F(GameOn1234, GivingUpRevealsTheSecretAndLogsTheSlotsAsTheyAre) {
    scoreAndAcknowledge("5678");
    ASSERT_TRUE(enter(game, "9"));

    ASSERT_TRUE(game.mustConfirmGiveUp());
    ASSERT_TRUE(game.revealSecret());
    EXPECT_EQ(game.announcement(), Announcement::reveal);
    EXPECT_EQ(game.secret()->text(), "1234");
    ASSERT_TRUE(game.acknowledge());

    // The line carries the slots' digits and the code of the last scored guess.
    EXPECT_EQ(historyLines(game),
              (std::vector<std::string>{"  5678  -->  0H0B", "  9  -->  0H0B"}));
    EXPECT_EQ(game.selectedHistoryLine(), 1);
    EXPECT_EQ(game.triesTaken(), 2);
    EXPECT_FALSE(game.isLocked());
}

// The last result outlives its game: a give-up before the first guess of a new game writes it.
TEST_F(GameOn1234, GivingUpBeforeAnyGuessOfTheRunLeavesTheCodeOut) {
    ASSERT_TRUE(enter(game, "70"));
    ASSERT_TRUE(game.revealSecret());
    ASSERT_TRUE(game.acknowledge());
    EXPECT_EQ(historyLines(game), std::vector<std::string>{"  70  -->  "});

    scoreAndAcknowledge("5678");
    draws.append({9, 8, 7, 6});
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.revealSecret());
    ASSERT_TRUE(game.acknowledge());
    EXPECT_EQ(historyLines(game), std::vector<std::string>{"    -->  0H0B"});
}

TEST_F(GameOn1234, AWinStartsTheCelebrationAndLocksTheWindow) {
    scoreAndAcknowledge("5678");
    ASSERT_TRUE(enter(game, "1234"));
    ASSERT_TRUE(game.submit());
    EXPECT_EQ(game.phase(), Phase::cracked);
    EXPECT_FALSE(game.mustConfirmGiveUp());
    EXPECT_FALSE(game.isLocked());
    ASSERT_TRUE(game.acknowledge());

    EXPECT_EQ(historyLines(game).back(), "  1234  -->  4H0B");
    EXPECT_EQ(game.selectedHistoryLine(), 1);
    EXPECT_EQ(game.triesTaken(), 2);
    // The title still names the try that cracked the code.
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo - 2nd Try");
    EXPECT_EQ(game.phase(), Phase::celebrating);
    EXPECT_TRUE(game.isLocked());
    EXPECT_TRUE(game.isSolved());
    EXPECT_TRUE(game.isRunning());
    EXPECT_FALSE(game.mustConfirmGiveUp());
    EXPECT_EQ(game.board().guessText(), "1234");
}

// A game won and acknowledged: the celebration runs.
class Celebration : public GameOn1234 {
protected:
    void SetUp() override {
        GameOn1234::SetUp();
        scoreAndAcknowledge("1234");
        ASSERT_EQ(game.phase(), Phase::celebrating);
    }
};

TEST_F(Celebration, TwentyBlinksThenThePlayAgainQuestion) {
    // Twenty blinks of 200 ms: four seconds, as the game was designed.
    for (int tick = 1; tick < 20; ++tick) {
        ASSERT_FALSE(game.tick()) << tick;
        EXPECT_TRUE(game.isLocked());
        EXPECT_EQ(game.celebrationTick(), tick);
    }
    EXPECT_TRUE(game.tick());
    EXPECT_EQ(game.phase(), Phase::celebrated);
    EXPECT_FALSE(game.isLocked());
    EXPECT_TRUE(game.isSolved());
    EXPECT_EQ(game.celebrationTick(), 0);
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo - 1st Try");

    // The celebration is over: a late tick does nothing.
    const GameView after(game);
    EXPECT_FALSE(game.tick());
    EXPECT_TRUE(GameView(game) == after);
}

// From the win decoration to the play-again question the window takes no input: whatever the
// player tries in that time, in the moment before the first blink too, changes nothing.
TEST_F(Celebration, NoPlayerInputIsTakenFromTheDecorationToTheQuestion) {
    draws.append({9, 8, 7, 6});
    for (int tick = 0; tick < 20; ++tick) {
        for (const PlayersMove& m : everyMove()) {
            SCOPED_TRACE(std::string(m.name) + " after " + std::to_string(tick) + " ticks");
            const GameView before(game);
            EXPECT_FALSE(m.move(game));
            EXPECT_TRUE(GameView(game) == before);
        }
        EXPECT_FALSE(game.acknowledge());
        game.tick();
    }
    // The question is due: the window takes input again, and the answer Yes starts a game.
    EXPECT_FALSE(game.isLocked());
    EXPECT_EQ(draws.reseeds(), 1);
    EXPECT_TRUE(game.start());
    EXPECT_EQ(game.secret()->text(), "9876");
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo - 1st Try");
}

// The answer No: an idle board; the result dialog still says what it said.
TEST_F(Celebration, NoToPlayingAgainLeavesAnIdleBoard) {
    while (!game.tick()) {
    }
    game.resetToIdle();
    EXPECT_EQ(game.phase(), Phase::idle);
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo");
    EXPECT_TRUE(game.history().empty());
    EXPECT_EQ(game.board().guessText(), "");
    EXPECT_EQ(game.announcement(), Announcement::result);
    EXPECT_EQ(game.verdict(), Verdict::wellDone);
    EXPECT_EQ(game.secret()->text(), "1234");
    // Start then begins a new game without a question.
    EXPECT_FALSE(game.mustConfirmGiveUp());
}

TEST_F(GameOn1234, StartAgainBeginsAFreshGame) {
    scoreAndAcknowledge("5678");
    ASSERT_TRUE(game.markTile(2));
    ASSERT_TRUE(game.markTile(9));
    ASSERT_TRUE(game.markTile(9));
    ASSERT_TRUE(enter(game, "987"));

    draws.append({0, 5, 9, 2});
    ASSERT_TRUE(game.start());

    EXPECT_EQ(draws.reseeds(), 2);
    EXPECT_EQ(game.secret()->text(), "0592");
    EXPECT_TRUE(game.history().empty());
    EXPECT_EQ(game.selectedHistoryLine(), -1);
    EXPECT_EQ(game.triesTaken(), 0);
    EXPECT_EQ(game.announcement(), Announcement::none);
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo - 1st Try");
    EXPECT_FALSE(game.canSubmit());
    EXPECT_EQ(game.board().guessText(), "");
    for (int digit = 0; digit < Board::tileCount; ++digit)
        EXPECT_EQ(game.board().mark(digit), Mark::none) << digit;
}

// A whole game against 5807, cracked on the third try.
TEST(GamePlayed, CrackedOnTheThirdTry) {
    ScriptedDraws draws{5, 8, 0, 7};
    Game game(draws);
    ASSERT_TRUE(game.start());
    ASSERT_EQ(game.secret()->text(), "5807");

    struct Try {
        std::string guess, code;
        Verdict verdict;
        std::string titleAfter;
    };
    const std::vector<Try> tries{
        {"1234", "0H0B", Verdict::tooBad, "Kadrelo - 2nd Try"},
        {"5870", "2H2B", Verdict::soClose, "Kadrelo - 3rd Try"},
        {"5807", "4H0B", Verdict::wellDone, "Kadrelo - 3rd Try"},
    };
    for (const Try& t : tries) {
        SCOPED_TRACE(t.guess);
        ASSERT_TRUE(enter(game, t.guess));
        ASSERT_TRUE(game.canSubmit());
        ASSERT_TRUE(game.submit());
        EXPECT_EQ(game.lastResult()->text(), t.code);
        EXPECT_EQ(game.verdict(), t.verdict);
        ASSERT_TRUE(game.acknowledge());
        EXPECT_EQ(texts::windowTitle(game), t.titleAfter);
    }
    EXPECT_EQ(
        historyLines(game),
        (std::vector<std::string>{"  1234  -->  0H0B", "  5870  -->  2H2B", "  5807  -->  4H0B"}));
    EXPECT_EQ(game.triesTaken(), 3);
    EXPECT_TRUE(game.isSolved());

    int ticks = 1;
    while (!game.tick())
        ASSERT_LT(++ticks, 100);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(texts::windowTitle(game), "Kadrelo - 3rd Try");
    EXPECT_FALSE(game.mustConfirmGiveUp());
    EXPECT_EQ(draws.reseeds(), 1);
    EXPECT_EQ(draws.left(), 0u);
}

} // namespace
} // namespace kadrelo
