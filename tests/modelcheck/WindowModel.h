// What the main window should show and do, derived from the player's input alone: the game as
// the oracle (Oracle.h) plays it, plus what only the window has: the keyboard focus, the
// selected history line, and the dialogs each input should open, with the answer the player
// gives each one.
#pragma once

#include "tests/modelcheck/Oracle.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace formsmodel {

// The widgets that can hold the keyboard focus in the main window, in tab order.
enum class Focus { none, history, ok, clear, start };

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
    QuestionAnswer endGame;   // "このゲームを終了しますか？"
    QuestionAnswer playAgain; // "もう一度遊びますか？"
    Dismiss result = Dismiss::clickOk;
    Dismiss reveal = Dismiss::clickOk;
};

// A modal window the model expects, in the order they open, with the answer to give it and
// what the main window should show right after a result dialog is acknowledged.
struct ExpectedModal {
    enum class Kind { question, result };
    Kind kind = Kind::question;
    std::string title;
    std::string text;
    QuestionAnswer answer;
    Dismiss dismiss = Dismiss::clickOk;
    std::vector<std::string> historyAfter;
    std::string titleAfter;
    int rowAfter = -1;
    // Whether the main window takes input when the dialog opens.
    bool ownerEnabled = true;
};

using Modals = std::vector<ExpectedModal>;

struct WindowModel {
    oracle::Oracle game;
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

    bool okEnabled() const { return game.full(); }
    bool clearEnabled() const { return game.running(); }
    // From the win's OK to the play-again question the window takes no input.
    bool windowEnabled() const { return !game.locked(); }

    // The window's handlers, with the dialogs they open.
    void startClick(const Answers& answers, Modals& modals);
    void okClick(const Answers& answers, Modals& modals);
    void clearClick();
    // Returns whether the window closes.
    bool closeQuery(const Answers& answers, Modals& modals);
    void timerTick(const Answers& answers, Modals& modals);
    void dropTile(int digit, int slot);
    void dropSlot(int from, int to);
    void typeDigit(int digit);
    void eraseLastDigit();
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
    void ask(const std::string& text, const QuestionAnswer& answer, Modals& modals) const;
    void resultDialog(Dismiss dismiss, Modals& modals);
    void selectLine();
};

std::ostream& operator<<(std::ostream& os, Focus focus);
const char* dismissName(Dismiss dismiss);
std::string answerName(const QuestionAnswer& answer);

} // namespace formsmodel
