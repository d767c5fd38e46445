// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/WindowModel.h"

#include <algorithm>
#include <array>

namespace formsmodel {

// Brings the window's own state back in line after the game changes. An empty history means no row
// is selected and the row is known. A disabled window holds no focus. Focus on a button that has
// just been disabled moves on: OK goes to Clear if Clear is enabled, else to Start, and Clear goes
// to Start.
void WindowModel::settle() {
    if (game.history().empty()) {
        selectedRow = -1;
        rowKnown = true;
    }
    if (!windowEnabled()) {
        focus = Focus::none;
        return;
    }
    if (focus == Focus::ok && !okEnabled())
        focus = clearEnabled() ? Focus::clear : Focus::start;
    if (focus == Focus::clear && !clearEnabled())
        focus = Focus::start;
}

void WindowModel::selectLine() {
    selectedRow = game.selectedHistoryLine();
    rowKnown = true;
}

// Only records the question, its generated answer and whether the owner was enabled when it was
// asked; the model itself is left unchanged.
void WindowModel::ask(Question question, const QuestionAnswer& answer, Modals& modals) const {
    ExpectedModal modal;
    modal.kind = ExpectedModal::Kind::question;
    modal.question = question;
    modal.answer = answer;
    modal.ownerEnabled = windowEnabled();
    modals.push_back(modal);
}

// Keeps two snapshots of the game: one while the dialog is open, and one after the
// acknowledgement, together with the row then selected. Focus is settled before the give-up check
// can put it on the board.
void WindowModel::resultDialog(Dismiss dismiss, Modals& modals) {
    ExpectedModal modal;
    modal.kind = ExpectedModal::Kind::result;
    modal.dismiss = dismiss;
    modal.ownerEnabled = windowEnabled();
    modal.whileOpen = game;
    // However the dialog is closed, its OK reaches the game.
    game.acknowledge();
    selectLine();
    settle();
    // The acknowledged line is said on the board while the game goes on.
    if (game.mustConfirmGiveUp())
        focus = Focus::board;
    modal.after = game;
    modal.rowAfter = selectedRow;
    modals.push_back(modal);
}

// Returns true without asking when no give-up must be confirmed. On No it returns false and leaves
// the game untouched. On Yes the secret is revealed and its result dialog is answered before
// returning true.
bool WindowModel::giveUpConfirmed(const Answers& answers, Modals& modals) {
    if (!game.mustConfirmGiveUp())
        return true;
    ask(Question::endGame, answers.endGame, modals);
    if (!answers.endGame.yes)
        return false;
    game.revealSecret();
    resultDialog(answers.reveal, modals);
    return true;
}

void WindowModel::startClick(const Answers& answers, Modals& modals) {
    if (!giveUpConfirmed(answers, modals))
        return;
    // Focus is set after settle, so the board keeps it whatever settle chose.
    game.start(answers.draws);
    settle();
    focus = Focus::board;
}

void WindowModel::okClick(const Answers& answers, Modals& modals) {
    // A refused submission changes nothing else: no row, no settle, no dialog.
    if (!game.submit())
        return;
    selectLine();
    settle();
    resultDialog(answers.result, modals);
}

void WindowModel::clearClick() {
    game.clear();
    settle();
}

bool WindowModel::closeQuery(const Answers& answers, Modals& modals) {
    return giveUpConfirmed(answers, modals);
}

// Settles on every tick. Only the tick that ends the celebration asks to play again. Yes goes
// through startClick, with its own give-up check; No returns the game to idle.
void WindowModel::timerTick(const Answers& answers, Modals& modals) {
    const bool over = game.tick();
    settle();
    if (!over)
        return;
    ask(Question::playAgain, answers.playAgain, modals);
    if (answers.playAgain.yes) {
        startClick(answers, modals);
    } else {
        game.resetToIdle();
        settle();
    }
}

void WindowModel::dropTile(int digit, int slot) {
    game.placeTile(digit, slot);
    settle();
}

void WindowModel::dropSlot(int from, int to) {
    game.exchangeSlots(from, to);
    settle();
}

void WindowModel::typeDigit(int digit) {
    game.typeDigit(digit);
    settle();
    focus = Focus::board;
}

void WindowModel::eraseLastDigit() {
    game.eraseLastDigit();
    settle();
    focus = Focus::board;
}

// Enter on the board submits only when the game allows it; otherwise it is ignored.
void WindowModel::boardEnter(const Answers& answers, Modals& modals) {
    if (game.canSubmit())
        okClick(answers, modals);
}

// Unlike the other board inputs, this leaves focus and the selected row as they are.
void WindowModel::rightPressOnTile(int digit) {
    game.markTile(digit);
}

// Every press is counted, but the row becomes unknown only when the history has lines to select.
void WindowModel::pressHistory() {
    focus = Focus::history;
    ++historyPresses;
    if (!game.history().empty())
        rowKnown = false;
}

void WindowModel::reactivate() {
    if (focus == Focus::none && windowEnabled())
        focus = Focus::history;
}

// For example, from OK with OK enabled and Clear disabled, at starts at 2, Clear at 3 is skipped
// and Start at 4 takes the focus. From no focus, at starts at 4 and wraps to the history. The
// history is always a stop, so the loop always finds one within five steps.
void WindowModel::tab() {
    if (!windowEnabled())
        return;
    static constexpr std::array<Focus, 5> order{Focus::history, Focus::board, Focus::ok,
                                                Focus::clear, Focus::start};
    // Tab stops at the history, Start and the enabled buttons, never at the board.
    const auto isStop = [this](Focus f) {
        return f == Focus::history || f == Focus::start || (f == Focus::ok && okEnabled()) ||
               (f == Focus::clear && clearEnabled());
    };
    // From no focus at all, the first in the order is the next one.
    const auto* const current = std::find(order.begin(), order.end(), focus);
    std::size_t at = current == order.end() ? order.size() - 1
                                            : static_cast<std::size_t>(current - order.begin());
    for (std::size_t step = 0; step < order.size(); ++step) {
        at = (at + 1) % order.size();
        if (isStop(order[at])) {
            focus = order[at];
            return;
        }
    }
}

void WindowModel::relaunch() {
    // Only the relaunched game, the launch count plus one and the history presses carry over;
    // focus, the row and everything else start from their defaults.
    WindowModel fresh;
    fresh.game = game.relaunched();
    fresh.launches = launches + 1;
    fresh.historyPresses = historyPresses;
    *this = fresh;
}

// Prints the focused control's name for failure messages; the return after the switch covers
// values outside the enumeration.
std::ostream& operator<<(std::ostream& os, Focus focus) {
    switch (focus) {
    case Focus::none:
        return os << "nothing";
    case Focus::history:
        return os << "lstHB";
    case Focus::board:
        return os << "pnlBoard";
    case Focus::ok:
        return os << "cmdOk";
    case Focus::clear:
        return os << "cmdClear";
    case Focus::start:
        return os << "cmdStart";
    }
    return os;
}

const char* dismissName(Dismiss dismiss) {
    switch (dismiss) {
    case Dismiss::clickOk:
        return "OK click";
    case Dismiss::enter:
        return "Enter";
    case Dismiss::windowClose:
        return "window close";
    }
    return "?";
}

// Yes is given by Enter or a click, No by Esc or a click, as byKey chooses.
std::string answerName(const QuestionAnswer& answer) {
    if (answer.yes)
        return answer.byKey ? "Yes by Enter" : "Yes by click";
    return answer.byKey ? "No by Esc" : "No by click";
}

} // namespace formsmodel
