// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// What the main window should do, derived from the player's input alone: the game as the
// oracle (OracleGame.h) plays it, plus what only the window has: the keyboard focus, the
// selected history line, and the dialogs each input should open, with the answer the player
// gives each one and the game while it is open and after it.
#pragma once

#include "tests/modelcheck/OracleGame.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace formsmodel {

// The widgets that can hold the keyboard focus in the main window, in tab order. The board is
// the keyboard's home in a game (either of its twins, pnlBoard and pnlBoard2): the keys that
// play, a new game and an acknowledged result bring the focus to it, and Tab passes it by.
enum class Focus { none, history, board, ok, clear, start };

// How the player closes the result dialog.
enum class Dismiss { clickOk, enter, windowClose };

// How the player answers a Yes/No question: by a click on the button, or by a key (Enter for
// Yes, the default button; Esc for No).
struct QuestionAnswer {
    bool yes = true;
    bool byKey = false;
};

// Every answer a player is ready to give while one input is handled, and the draws of the
// secret should the input start a game. Only what the window actually asks is used.
struct Answers {
    std::vector<std::int32_t> draws;
    QuestionAnswer endGame;   // to "end this game?"
    QuestionAnswer playAgain; // to "play again?"
    Dismiss result = Dismiss::clickOk;
    Dismiss reveal = Dismiss::clickOk;
};

// The two questions the main window asks.
enum class Question { endGame, playAgain };

// A modal window the model expects, in the order they open, with the answer to give it; for a
// result dialog, the game while it is open and right after it is acknowledged, and the history
// line the window then selects.
struct ExpectedModal {
    enum class Kind { question, result };
    Kind kind = Kind::question;
    Question question = Question::endGame;
    QuestionAnswer answer;
    Dismiss dismiss = Dismiss::clickOk;
    oracle::Game whileOpen;
    oracle::Game after;
    int rowAfter = -1;
    // Whether the main window takes input when the dialog opens.
    bool ownerEnabled = true;
};

using Modals = std::vector<ExpectedModal>;

struct WindowModel {
    oracle::Game game;
    Focus focus = Focus::history;
    // The history line the list shows selected. Only OK and the result dialog's OK select one,
    // and an emptied list has none; a press in the list selects the line under the mouse, which
    // the model does not follow: from then on it only knows that other input leaves the line
    // where it is.
    int selectedRow = -1;
    bool rowKnown = true;
    // Presses in the history list so far.
    int historyPresses = 0;
    int launches = 1;

    bool okEnabled() const { return game.canSubmit(); }
    bool clearEnabled() const { return game.isRunning(); }
    // From the win's OK to the play-again question the window takes no input.
    bool windowEnabled() const { return !game.isLocked(); }

    // The window's handlers, with the dialogs they open.
    void startClick(const Answers& answers, Modals& modals);
    void okClick(const Answers& answers, Modals& modals);
    void clearClick();
    // Returns whether the window closes.
    bool closeQuery(const Answers& answers, Modals& modals);
    void timerTick(const Answers& answers, Modals& modals);
    void dropTile(int digit, int slot);
    void dropSlot(int from, int to);
    // The keys that play on the board, wherever the focus is; they bring the focus to the board.
    void typeDigit(int digit);
    void eraseLastDigit();
    // Enter on the board: a full board is scored; a short one, or none in play, changes nothing.
    void boardEnter(const Answers& answers, Modals& modals);
    void rightPressOnTile(int digit);
    // A press in the history list: it takes the focus and may select the line under the mouse.
    void pressHistory();

    // The window gets the activation back (after a dialog): without a focus widget, the first
    // one in tab order takes it.
    void reactivate();
    void tab();

    // A fresh window in place of the closed one; the draw source is kept.
    void relaunch();

private:
    // After every redraw: a disabled button passes the focus on along the tab order, a disabled
    // window drops it, and an emptied history has no line selected.
    void settle();
    bool giveUpConfirmed(const Answers& answers, Modals& modals);
    void ask(Question question, const QuestionAnswer& answer, Modals& modals) const;
    void resultDialog(Dismiss dismiss, Modals& modals);
    void selectLine();
};

std::ostream& operator<<(std::ostream& os, Focus focus);
const char* dismissName(Dismiss dismiss);
std::string answerName(const QuestionAnswer& answer);

} // namespace formsmodel
