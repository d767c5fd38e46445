// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The oracle: a second account of Kadrelo's rules, for the model tests. It says what one run of
// the program should hold after any sequence of the player's and the timer's acts, in the words
// of rules/Game.h (the same phases, moves and readings), so that the model tests read the game
// and the oracle with the same code. Its rules are written apart from rules/, which it never
// includes, and in plainer terms, so that a slip in the game and the same slip here would have to
// be made twice, differently.
//
// It knows nothing of windows, looks or texts: the window model adds the focus, the dialogs and
// the input on top of it, and what each state looks like and says is BoardLook's and GameTexts'
// (tabled by the rules' tests). Of the looks it keeps only the rule of play among them, which
// panels can be dragged. Every act returns whether the game takes it; an act it refuses changes
// nothing.
#pragma once

#include "tests/modelcheck/OracleBoard.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace oracle {

enum class Phase {
    idle,        // before the first start, and after "play again?" was answered No
    composing,   // a game is on: the player builds guesses and submits them
    cracked,     // the winning result is on show and waits for its OK
    celebrating, // the board blinks and the player is ignored
    celebrated,  // the blinking is over and "play again?" is on screen
};

// What the result dialog is about.
enum class Announcement { none, result, reveal };

// Hits are the guess's digits in their place, blows the secret's digits elsewhere.
struct ResultCode {
    int hits = 0;
    int blows = 0;

    bool isCracked() const { return hits == slotCount; }
    // "1H2B"
    std::string text() const;
    bool operator==(const ResultCode&) const = default;
};

// The four digits of a secret as they are written, leading zero kept: "0592".
struct SecretCode {
    std::string digits;

    const std::string& text() const { return digits; }
    bool operator==(const SecretCode&) const = default;
};

// One acknowledged guess: the slots' digits as they stood, and the result of the last scored
// guess (none if none was scored yet in this run of the program).
struct HistoryEntry {
    std::string guess;
    std::optional<ResultCode> result;

    bool operator==(const HistoryEntry&) const = default;
};

// The secret four draws make, and how many draws it took.
struct Deal {
    SecretCode secret;
    int drawsTaken = 0;
};

// The k-th draw of a start: the script's values, then 0, 1, 2, ... once it runs out.
std::int32_t drawOf(const std::vector<std::int32_t>& script, std::size_t k);
// d1 to d4 are drawn first (each draw modulo 10); then d2, d3 and d4 are drawn again, in that
// order, for as long as each repeats a digit before it.
Deal deal(const std::vector<std::int32_t>& script);
// The slots against the secret; an empty slot (-1) scores nothing.
ResultCode score(const SecretCode& secret, const std::array<int, slotCount>& guess);

class Game {
public:
    // Blinks of the win's celebration (200 ms each) before the play-again question.
    static constexpr int celebrationTicks = 20;

    // A program as it first appears: no game yet, no draws taken.
    Game() = default;
    // The program launched again after its window closed. The tests give every launch the same
    // draw source, so the draws it was asked for are kept.
    Game relaunched() const;

    // ----- The acts ------------------------------------------------------------------------
    // A new game whose secret these draws make. Refused only while the board blinks.
    bool start(const std::vector<std::int32_t>& draws);
    // OK: the guess is scored and the dialog shows the result.
    bool submit();
    // The dialog's OK: one line more in the history and one try more; after a win, the blinking.
    bool acknowledge();
    // A tile dropped on a slot; whatever the slot held goes back to its tile.
    bool placeTile(int digit, int slot);
    // A slot dropped on a slot (itself too): the two trade what they hold.
    bool exchangeSlots(int from, int to);
    // A right-click on a tile.
    bool markTile(int digit);
    // Keyboard play: the digit goes to the first empty slot; Backspace empties the last filled.
    // The first digit typed after a result was acknowledged, with the board as the result left
    // it, takes the old guess off the board first and starts the new one in the first slot.
    bool typeDigit(int digit);
    bool eraseLastDigit();
    bool clear();
    // The player gives the game up: the dialog shows the secret and waits for its OK.
    bool revealSecret();
    // One blink; true on the last one, when the play-again question is due.
    bool tick();
    // "Play again?" answered No: no game.
    void resetToIdle();

    // ----- What the game holds -------------------------------------------------------------
    Phase phase() const { return m_phase; }
    const Board& board() const { return m_board; }
    bool isRunning() const { return m_phase != Phase::idle; }
    bool isLocked() const { return m_phase == Phase::celebrating; }
    // Leaving now gives up a game in play: the player is asked first.
    bool mustConfirmGiveUp() const { return m_phase == Phase::composing; }
    bool isSolved() const;
    bool canSubmit() const { return m_board.isFull(); }
    // A left press drags a free tile while a guess is composed, and any slot then.
    bool isTileDraggable(int digit) const;
    bool isSlotDraggable() const { return m_phase == Phase::composing; }
    // None before the first game.
    const std::optional<SecretCode>& secret() const { return m_secret; }
    const std::vector<HistoryEntry>& history() const { return m_history; }
    int selectedHistoryLine() const { return m_selectedLine; }
    int triesTaken() const { return m_tries; }
    const std::optional<ResultCode>& lastResult() const { return m_lastResult; }
    Announcement announcement() const { return m_announcement; }
    int celebrationTick() const { return m_blinks; }
    // What the game asked of its draw source, in order: 'R' for a reseed, 'N' for a draw.
    const std::string& drawCalls() const { return m_drawCalls; }

private:
    Phase m_phase = Phase::idle;
    Board m_board;
    std::optional<SecretCode> m_secret;
    std::vector<HistoryEntry> m_history;
    int m_selectedLine = -1;
    int m_tries = 0;
    std::optional<ResultCode> m_lastResult;
    Announcement m_announcement = Announcement::none;
    bool m_awaitingOk = false;
    // The guess of the last acknowledged result is still on the board as it was scored.
    bool m_scoredGuessLeft = false;
    int m_blinks = 0;
    std::string m_drawCalls;
};

} // namespace oracle
