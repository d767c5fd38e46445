#include "tests/modelcheck/WindowModel.h"

#include <algorithm>
#include <array>

namespace formsmodel {

namespace {

const std::string questionTitle = "Kadrelo";
const std::string askEndGame = "このゲームを終了しますか？";
const std::string askPlayAgain = "もう一度遊びますか？";

} // namespace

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
    selectedRow = game.selectedLine();
    rowKnown = true;
}

void WindowModel::ask(const std::string& text, const QuestionAnswer& answer, Modals& modals) const {
    ExpectedModal modal;
    modal.kind = ExpectedModal::Kind::question;
    modal.title = questionTitle;
    modal.text = text;
    modal.answer = answer;
    modal.ownerEnabled = windowEnabled();
    modals.push_back(modal);
}

void WindowModel::resultDialog(Dismiss dismiss, Modals& modals) {
    ExpectedModal modal;
    modal.kind = ExpectedModal::Kind::result;
    modal.title = game.dialogCaption();
    modal.text = game.dialogLabel();
    modal.dismiss = dismiss;
    modal.ownerEnabled = windowEnabled();
    // However the dialog is closed, its OK reaches the game.
    game.acknowledge();
    selectLine();
    settle();
    for (std::size_t line = 0; line < game.history().size(); ++line)
        modal.historyAfter.push_back(game.historyLine(line));
    modal.titleAfter = game.title();
    modal.rowAfter = selectedRow;
    modals.push_back(modal);
}

bool WindowModel::giveUpConfirmed(const Answers& answers, Modals& modals) {
    if (!game.mustAsk())
        return true;
    ask(askEndGame, answers.endGame, modals);
    if (!answers.endGame.yes)
        return false;
    game.giveUp();
    resultDialog(answers.reveal, modals);
    return true;
}

void WindowModel::startClick(const Answers& answers, Modals& modals) {
    if (!giveUpConfirmed(answers, modals))
        return;
    game.start(answers.draws);
    settle();
}

void WindowModel::okClick(const Answers& answers, Modals& modals) {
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

void WindowModel::timerTick(const Answers& answers, Modals& modals) {
    const bool over = game.tick();
    settle();
    if (!over)
        return;
    ask(askPlayAgain, answers.playAgain, modals);
    if (answers.playAgain.yes) {
        startClick(answers, modals);
    } else {
        game.backToIdle();
        settle();
    }
}

void WindowModel::dropTile(int digit, int slot) {
    game.put(digit, slot);
    settle();
}

void WindowModel::dropSlot(int from, int to) {
    game.swapSlots(from, to);
    settle();
}

void WindowModel::typeDigit(int digit) {
    game.type(digit);
    settle();
}

void WindowModel::eraseLastDigit() {
    game.backspace();
    settle();
}

void WindowModel::rightPressOnTile(int digit) {
    game.mark(digit);
}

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

void WindowModel::tab() {
    if (!windowEnabled())
        return;
    static constexpr std::array<Focus, 4> order{Focus::history, Focus::ok, Focus::clear,
                                                Focus::start};
    const auto enabled = [this](Focus f) {
        return f == Focus::history || f == Focus::start || (f == Focus::ok && okEnabled()) ||
               (f == Focus::clear && clearEnabled());
    };
    // From no focus at all, the first in the order is the next one.
    const auto* const current = std::find(order.begin(), order.end(), focus);
    std::size_t at = current == order.end() ? order.size() - 1
                                            : static_cast<std::size_t>(current - order.begin());
    for (std::size_t step = 0; step < order.size(); ++step) {
        at = (at + 1) % order.size();
        if (enabled(order[at])) {
            focus = order[at];
            return;
        }
    }
}

void WindowModel::relaunch() {
    WindowModel fresh;
    fresh.game = game.relaunched();
    fresh.launches = launches + 1;
    fresh.historyPresses = historyPresses;
    *this = fresh;
}

std::ostream& operator<<(std::ostream& os, Focus focus) {
    switch (focus) {
    case Focus::none:
        return os << "nothing";
    case Focus::history:
        return os << "lstHB";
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

std::string answerName(const QuestionAnswer& answer) {
    if (answer.yes)
        return answer.byKey ? "Yes by Enter" : "Yes by click";
    return answer.byKey ? "No by Esc" : "No by click";
}

} // namespace formsmodel
