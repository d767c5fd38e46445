// What the main window should show and do, derived from the player's input alone: the board,
// the buttons, the title, the history, the keyboard focus, the celebration, and the dialogs
// every input should open (with the answer the player gives each one).
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace formsmodel {

constexpr int celebrationTicks = 20;
constexpr int firstSlotTag = 11;

enum class Mode {
    idle,      // no game: nothing can be dragged
    composing, // a game runs and the slots can be filled
    decorated, // the code was cracked: the win decoration, nothing can be dragged
};

// The widgets that can hold the keyboard focus in the main window, in tab order.
enum class Focus { none, history, ok, clear, start };

enum class Mark { yellow, fuchsia, black };

// One digit tile as it should look.
struct TileLook {
    Mark colour = Mark::yellow;
    bool greyFont = true; // else blue
    int size = 14;        // points
};

// How the player closes the result dialog.
enum class Dismiss { clickOk, enter, windowClose };

// How the player answers a Yes/No question: by a click on the button, or by a key (Enter for
// Yes, the default button; Esc for No).
struct QuestionAnswer {
    bool yes = true;
    bool byKey = false;
};

// Every answer a player is ready to give while one input is handled, and the draws of the
// secret if the input starts a game. Only what the window actually asks is used.
struct Answers {
    std::vector<std::int32_t> draws;
    QuestionAnswer endGame;   // "このゲームを終了しますか？"
    QuestionAnswer playAgain; // "もう一度遊びますか？"
    Dismiss result = Dismiss::clickOk;
    Dismiss reveal = Dismiss::clickOk;
    // How often the celebration's timer fires while a dialog waits for its answer (only while
    // the timer runs: the player takes a moment, the timer does not wait).
    int ticksUnderDialog = 0;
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
    // Whether the main window takes input when the dialog opens.
    bool ownerEnabled = true;
    // Timer ticks that come while the dialog is open, before the answer.
    int ticksFirst = 0;
};

using Modals = std::vector<ExpectedModal>;

// The digits the draws make: d1 to d4 first, then d2, d3 and d4 redrawn in turn while each
// repeats an earlier one. A draw past the end of the script is 0, 1, 2, ... in order.
std::int32_t drawAt(const std::vector<std::int32_t>& script, std::size_t k);

std::string ordinal(int n);
std::string tryTitle(int tryNumber);
std::string resultCode(const std::array<int, 4>& secret, const std::array<int, 4>& guess);
std::string verdictFor(const std::string& code);

struct Model {
    Mode mode = Mode::idle;
    std::array<int, 4> secret{};
    bool dealt = false;
    std::array<int, 4> slotDigits{-1, -1, -1, -1}; // -1: empty
    std::array<TileLook, 10> tiles{};
    std::string caption = "Kadrelo";
    std::string ansCaption = "Ans";
    std::string ansLabel = "lblAns";
    std::string lastCode;
    std::vector<std::string> history;
    int tryCount = 0;
    bool celebrating = false; // the celebration's timer runs
    int ticks = 0;            // ticks of it so far
    Focus focus = Focus::history;
    // Over the whole sequence (one draw source for every launch).
    int starts = 0;
    long drawsTaken = 0;
    int launches = 1;

    // A window as it first appears.
    static Model launched();

    bool running() const { return mode != Mode::idle; }
    bool labelSolved() const;
    bool giveUp() const { return running() && !labelSolved(); }
    bool allFilled() const;
    bool placed(int digit) const;
    bool okEnabled() const { return allFilled(); }
    bool clearEnabled() const { return running(); }
    // From the win decoration to the play-again question the window takes no input.
    bool windowEnabled() const { return !celebrating; }
    bool tileDraggable(int digit) const { return mode == Mode::composing && !placed(digit); }
    bool slotsDraggable() const { return mode == Mode::composing; }
    bool slotsRed() const { return ticks % 2 == 1; }
    std::string guessText() const;

    // The game's own steps, each followed by what the window's redraw does to the focus.
    void formCreate();
    void start(const std::vector<std::int32_t>& draws);
    bool clear();
    bool drop(int targetTag, int sourceTag);
    bool typeDigit(int digit);
    bool eraseLastDigit();
    void rightPressOnTile(int digit);
    bool submit();
    void acknowledge();
    bool tick();

    // The window's handlers, with the dialogs they open.
    void startClick(const Answers& answers, Modals& modals);
    void okClick(const Answers& answers, Modals& modals);
    void clearClick();
    // Returns whether the window closes.
    bool closeQuery(const Answers& answers, Modals& modals);
    void timerTick(const Answers& answers, Modals& modals);

    // The focus after a redraw: a disabled button passes it on along the tab order, a disabled
    // window drops it.
    void settleFocus();
    // The window gets the activation back (after a dialog): without a focus widget, the first
    // one in tab order takes it.
    void reactivate();
    void tab();

    // A fresh window in place of the closed one; the draw source is kept.
    void relaunch();

private:
    void makeUsable(int digit);
    ExpectedModal opening(ExpectedModal::Kind kind, const Answers& answers) const;
    void ask(const std::string& text, const QuestionAnswer& answer, const Answers& answers,
             Modals& modals);
    void resultDialog(Dismiss dismiss, const Answers& answers, Modals& modals);
    void reveal();
};

std::ostream& operator<<(std::ostream& os, Focus focus);
const char* dismissName(Dismiss dismiss);
std::string answerName(const QuestionAnswer& answer);

} // namespace formsmodel
