// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// One game of Kadrelo from start to finish, as plain state: where the game stands (its phase),
// the board, the secret, the history, the tries taken, the last result and the celebration's
// tick, with how many blinks the celebration has and how far apart. The windows call these
// operations from their handlers and then draw what they read back: GameTexts says what the
// texts are, BoardLook how the board looks. Nothing here knows Qt.
#pragma once

#include "rules/Board.h"
#include "rules/DrawSource.h"
#include "rules/ResultCode.h"
#include "rules/SecretCode.h"
#include "rules/Verdict.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kadrelo {

enum class Phase {
    idle,        // no game: the board is fixed and only Start does anything
    composing,   // a game runs: the player composes guesses and submits them
    cracked,     // the last guess cracked the code; its result waits to be acknowledged
    celebrating, // the cracked code blinks, and the window takes no input
    celebrated,  // the blinking is over; the player is asked whether to play again
};

// One line of the history: the slots as they were when a result was acknowledged, and the
// result of the last scored guess. After a give-up the slots may hold fewer than four digits,
// and before the first guess of the program's run there is no result at all.
struct HistoryEntry {
    std::string guess;
    std::optional<ResultCode> result;

    bool operator==(const HistoryEntry&) const = default;
};

// What a typed digit did.
enum class TypedDigit {
    refused,        // no game in play, the tile already placed, or the board full
    placed,         // into the first empty slot
    beganNextGuess, // the board still held the guess just scored: it was emptied first (as by
                    // Clear), and the digit went into the first slot
};

// What Backspace took back: the digit, and the slot it sat in (0 is the leftmost).
struct ErasedDigit {
    int slot = 0;
    int digit = 0;

    bool operator==(const ErasedDigit&) const = default;
};

// What the result dialog tells the player.
enum class Announcement {
    none,   // nothing yet in this game
    result, // the last scored guess's result
    reveal, // the secret of a game given up
};

class Game {
public:
    // The win celebration: this many blinks, one every celebrationTickInterval, before the
    // play-again question. The window's timer calls tick() at that interval.
    static constexpr int celebrationTicks = 20;
    static constexpr std::chrono::milliseconds celebrationTickInterval{200};

    // The game starts idle, as the main window is when it first appears.
    explicit Game(DrawSource& draws);

    Phase phase() const { return m_phase; }
    // A game is on (from its start until the idle reset): Clear is offered.
    bool isRunning() const { return m_phase != Phase::idle; }
    // The running game's code has been cracked.
    bool isSolved() const;
    // Leaving now would abandon a game in play: ask first and, on Yes, reveal its secret.
    bool mustConfirmGiveUp() const { return m_phase == Phase::composing; }
    // The celebration runs: the window takes no input at all, and every operation of the
    // player's below is refused.
    bool isLocked() const { return m_phase == Phase::celebrating; }
    // OK is offered: every slot holds a digit.
    bool canSubmit() const { return m_board.isFull(); }
    // Who may move: while a guess is composed, a tile that is not in a slot, and any slot (onto
    // another slot, or itself). The board draws and names its panels from these; a drop asks
    // them too.
    bool canDragTile(int digit) const;
    bool canDragSlot(int index) const { return composing() && Board::isSlot(index); }
    // The board still holds the guess whose result was just acknowledged, untouched since: the
    // next digit typed begins a new guess rather than being refused by a full board.
    bool holdsScoredGuess() const { return m_holdsScoredGuess; }

    const Board& board() const { return m_board; }
    // The secret of the running or the last game; none before the first game.
    const std::optional<SecretCode>& secret() const { return m_secret; }
    const std::vector<HistoryEntry>& history() const { return m_history; }
    // The history line OK and the result's acknowledgement select; -1 for none.
    int selectedHistoryLine() const { return m_selectedHistoryLine; }
    // Guesses acknowledged in this game; the title names the try after them.
    int triesTaken() const { return m_triesTaken; }
    // The latest scored guess's result, of this game or an earlier one, and its verdict.
    const std::optional<ResultCode>& lastResult() const { return m_lastResult; }
    std::optional<Verdict> verdict() const;
    Announcement announcement() const { return m_announcement; }
    // Blinks of the running celebration so far.
    int celebrationTick() const { return m_celebrationTick; }

    // No game: slots empty, marks off, no history. The secret, the last result and what the
    // result dialog says stay as they were.
    void resetToIdle();
    // A new game: marks off, slots empty, history emptied, a new secret, the first try.
    // Refused while the window is locked.
    bool start();
    // Giving up the game in play: the result dialog is to reveal its secret.
    bool revealSecret();

    // The player's moves while a guess is composed; each returns whether it was taken.
    bool clear();
    bool placeTile(int digit, int slot);
    bool exchangeSlots(int from, int to);
    // Keyboard play: a digit key places that tile in the first empty slot (on a board that
    // still holds the guess just scored, after emptying it), Backspace takes the last digit back.
    TypedDigit typeDigit(int digit);
    std::optional<ErasedDigit> eraseLastDigit();
    // A right-click on a tile steps its mark.
    bool markTile(int digit);

    // OK: scores the slots against the secret and announces the result; a cracked code ends the
    // composing. Only with every slot filled.
    bool submit();
    // The result dialog's OK: a history line, one more try, and for a cracked code the start of
    // the celebration. Only while something is announced and not yet acknowledged.
    bool acknowledge();
    // One blink of the celebration. Returns true on the last one, when the play-again question
    // is due and the window takes input again.
    bool tick();

private:
    bool composing() const { return m_phase == Phase::composing; }

    DrawSource& m_draws;
    Phase m_phase = Phase::idle;
    Board m_board;
    std::optional<SecretCode> m_secret;
    std::vector<HistoryEntry> m_history;
    int m_selectedHistoryLine = -1;
    int m_triesTaken = 0;
    std::optional<ResultCode> m_lastResult;
    Announcement m_announcement = Announcement::none;
    bool m_awaitingAcknowledgement = false;
    bool m_holdsScoredGuess = false;
    int m_celebrationTick = 0;
};

} // namespace kadrelo
