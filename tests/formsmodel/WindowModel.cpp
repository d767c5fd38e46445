/*
 * Plays the main window forward from the player's input alone, so the test can compare the result
 * with the real widgets. The game steps (start, drop, typeDigit, eraseLastDigit, submit,
 * acknowledge, tick) change the board, tiles and title, and each ends with settleFocus. The
 * handlers (startClick, okClick, closeQuery, timerTick) chain those steps with the dialogs they
 * open, and push one ExpectedModal per dialog onto the caller's Modals in opening order. While the
 * celebration runs, each dialog first runs the ticks that pass before its answer. starts,
 * drawsTaken and launches count over a whole sequence and survive relaunch.
 */
#include "tests/formsmodel/WindowModel.h"

#include <algorithm>

namespace formsmodel {

namespace {

// resultCode gives this when all four guess digits sit in place: 4 hits, and with common equal to
// hits, 0 blows. submit matches against this exact text.
const std::string solvedCode = "4H0B";
const std::string solvedLabel = "正解";
const std::string askEndGame = "このゲームを終了しますか？";
const std::string askPlayAgain = "もう一度遊びますか？";

// -1 marks an empty slot and yields no text, so guessText of a partly filled board is just its
// digits joined: {3,-1,7,-1} gives "37".
std::string digitText(int digit) {
    return digit < 0 ? std::string() : std::string(1, static_cast<char>('0' + digit));
}

} // namespace

// A draw past the script is its distance from the end. Script {5} gives 5, then 0, 1, 2, and so
// on. Even an empty script therefore yields four different digits after a few draws.
std::int32_t drawAt(const std::vector<std::int32_t>& script, std::size_t k) {
    if (k < script.size())
        return script[k];
    return static_cast<std::int32_t>(k - script.size());
}

// Only 1, 2 and 3 get their own suffixes; any other number takes "th", so 4 gives "4th".
std::string ordinal(int n) {
    switch (n) {
    case 1:
        return "1st";
    case 2:
        return "2nd";
    case 3:
        return "3rd";
    default:
        return std::to_string(n) + "th";
    }
}

std::string tryTitle(int tryNumber) {
    return "Kadrelo - " + ordinal(tryNumber) + " Try";
}

// hits counts positions that match. common counts guess digits found anywhere in the secret, so
// blows are common minus hits. Secret 1234 against guess 1243 gives 2 hits and common 4, which is
// "2H2B".
std::string resultCode(const std::array<int, 4>& secret, const std::array<int, 4>& guess) {
    int hits = 0;
    int common = 0;
    for (std::size_t i = 0; i < guess.size(); ++i) {
        hits += guess[i] == secret[i] ? 1 : 0;
        common += std::find(secret.begin(), secret.end(), guess[i]) != secret.end() ? 1 : 0;
    }
    return std::to_string(hits) + "H" + std::to_string(common - hits) + "B";
}

// There are fourteen rows, one for each hits-and-blows pair with hits plus blows at most 4, except
// 3H1B. With four digits, three in place force the fourth. A code outside the table returns the
// marked text, which is what the comparison then sees.
std::string verdictFor(const std::string& code) {
    struct Row {
        const char* code;
        const char* verdict;
    };
    static const std::array<Row, 14> table{{
        {"0H0B", "残念！"},
        {"0H1B", "残念！"},
        {"0H2B", "残念！"},
        {"1H0B", "残念！"},
        {"1H1B", "まだまだ！"},
        {"2H0B", "まだまだ！"},
        {"0H3B", "もう少し！"},
        {"0H4B", "もう少し！"},
        {"1H2B", "もう少し！"},
        {"2H1B", "もう少し！"},
        {"1H3B", "惜しい！"},
        {"2H2B", "惜しい！"},
        {"3H0B", "惜しい！"},
        {"4H0B", "お見事！"},
    }};
    for (const Row& row : table) {
        if (code == row.code)
            return row.verdict;
    }
    return "(no verdict for " + code + ")";
}

// The list box holds the focus as the window first appears, which formCreate's settleFocus leaves
// untouched.
Model Model::launched() {
    Model model;
    model.formCreate();
    model.focus = Focus::history;
    return model;
}

bool Model::labelSolved() const {
    return ansLabel == solvedLabel;
}

// This is also okEnabled: OK is on only while all four slots hold a digit.
bool Model::allFilled() const {
    return std::all_of(slotDigits.begin(), slotDigits.end(), [](int digit) { return digit >= 0; });
}

bool Model::placed(int digit) const {
    return std::find(slotDigits.begin(), slotDigits.end(), digit) != slotDigits.end();
}

std::string Model::guessText() const {
    std::string text;
    for (int digit : slotDigits)
        text += digitText(digit);
    return text;
}

// Only the font changes back. A colour mark set by right presses survives a tile being placed and
// taken back.
void Model::makeUsable(int digit) {
    TileLook& tile = tiles[static_cast<std::size_t>(digit)];
    tile.greyFont = false;
    tile.size = 18;
}

// Leaves the secret, dealt, tryCount and the dialog texts as they are. When timerTick calls it,
// tick has already cleared celebrating, so the window is enabled for settleFocus.
void Model::formCreate() {
    mode = Mode::idle;
    slotDigits.fill(-1);
    for (TileLook& tile : tiles)
        tile = TileLook{Mark::yellow, true, 14};
    history.clear();
    caption = "Kadrelo";
    ticks = 0;
    settleFocus();
}

// Every draw is taken mod 10. Draws {3,3,5,5} give 3,3,5,5 first. d[1] repeats 3, and draw 4 lies
// past the script, giving 0. d[2]=5 stands. d[3] repeats 5 and is redrawn as 1. The secret is
// 3051, and six draws are added to drawsTaken.
void Model::start(const std::vector<std::int32_t>& draws) {
    std::size_t k = 0;
    auto draw = [&] {
        return static_cast<int>(drawAt(draws, k++) % 10);
    };
    std::array<int, 4> d{};
    for (int& digit : d)
        digit = draw();
    // Each digit from the second on is redrawn until it differs from every digit before it, so the
    // secret's four digits are distinct.
    for (std::size_t i = 1; i < d.size(); ++i) {
        auto* const end = d.begin() + static_cast<std::ptrdiff_t>(i);
        while (std::find(d.begin(), end, d[i]) != end)
            d[i] = draw();
    }
    secret = d;
    dealt = true;
    ++starts;
    drawsTaken += static_cast<long>(k);

    mode = Mode::composing;
    slotDigits.fill(-1);
    for (TileLook& tile : tiles)
        tile = TileLook{Mark::yellow, false, 18};
    history.clear();
    ansLabel.clear();
    tryCount = 0;
    caption = tryTitle(1);
    settleFocus();
}

// Any running game, decorated included, goes back to composing with empty slots and every tile
// usable. Colour marks stay as they are.
bool Model::clear() {
    if (!running())
        return false;
    mode = Mode::composing;
    slotDigits.fill(-1);
    for (int digit = 0; digit < 10; ++digit)
        makeUsable(digit);
    settleFocus();
    return true;
}

// Only a slot tag, 11 to 14, takes a drop, and only while composing. A tile not yet placed fills
// the slot, and the digit it pushes out gets its tile back. A slot source swaps contents, empty
// ones included, so slots {2,-1,-1,-1} and drop(12, 11) give {-1,2,-1,-1}.
bool Model::drop(int targetTag, int sourceTag) {
    const bool targetIsSlot = targetTag >= firstSlotTag && targetTag < firstSlotTag + 4;
    const bool sourceIsTile = sourceTag >= 0 && sourceTag < 10;
    const bool sourceIsSlot = sourceTag >= firstSlotTag && sourceTag < firstSlotTag + 4;
    if (!targetIsSlot || mode != Mode::composing)
        return false;
    int& target = slotDigits[static_cast<std::size_t>(targetTag - firstSlotTag)];
    if (sourceIsTile) {
        if (placed(sourceTag))
            return false;
        const int previous = target;
        target = sourceTag;
        TileLook& tile = tiles[static_cast<std::size_t>(sourceTag)];
        tile.greyFont = true;
        tile.size = 14;
        if (previous >= 0)
            makeUsable(previous);
    } else if (sourceIsSlot) {
        std::swap(target, slotDigits[static_cast<std::size_t>(sourceTag - firstSlotTag)]);
    } else {
        return false;
    }
    settleFocus();
    return true;
}

// Uses the leftmost empty slot and hands the digit to drop as a tile tag. A placed digit or a
// board that is not composing is refused there. Full slots return false without calling drop.
// Slots {4,-1,7,-1} send key 1 to tag 12.
bool Model::typeDigit(int digit) {
    for (std::size_t index = 0; index < slotDigits.size(); ++index) {
        if (slotDigits[index] < 0)
            return drop(firstSlotTag + static_cast<int>(index), digit);
    }
    return false;
}

// Empties the rightmost filled slot, which need not be the last one filled: {1,-1,3,-1} becomes
// {1,-1,-1,-1}.
bool Model::eraseLastDigit() {
    const auto last =
        std::find_if(slotDigits.rbegin(), slotDigits.rend(), [](int d) { return d >= 0; });
    if (last == slotDigits.rend() || mode != Mode::composing)
        return false;
    makeUsable(*last);
    *last = -1;
    settleFocus();
    return true;
}

// Cycles yellow, fuchsia, black, yellow in any mode but idle, whether or not the tile is on a
// slot.
void Model::rightPressOnTile(int digit) {
    if (!running())
        return;
    Mark& mark = tiles[static_cast<std::size_t>(digit)].colour;
    mark = mark == Mark::yellow    ? Mark::fuchsia
           : mark == Mark::fuchsia ? Mark::black
                                   : Mark::yellow;
}

// Only computes the code and the dialog's texts. History, tryCount and the title change in
// acknowledge, once the dialog is dismissed.
bool Model::submit() {
    if (!allFilled())
        return false;
    lastCode = resultCode(secret, slotDigits);
    if (lastCode == solvedCode) {
        ansCaption = "お見事！";
        ansLabel = solvedLabel;
    } else {
        ansCaption = verdictFor(lastCode);
        ansLabel = lastCode;
    }
    return true;
}

// Adds a line such as "  1243  -->  2H2B". tryCount becomes the number of tries made. A win sets
// celebrating, which disables the window, so settleFocus drops the focus.
void Model::acknowledge() {
    history.push_back("  " + guessText() + "  -->  " + lastCode);
    ++tryCount;
    if (labelSolved()) {
        // The title keeps naming the try that cracked the code.
        mode = Mode::decorated;
        for (int digit = 0; digit < 10; ++digit) {
            tiles[static_cast<std::size_t>(digit)] = digit % 2 == 1
                                                         ? TileLook{Mark::yellow, true, 14}
                                                         : TileLook{Mark::fuchsia, false, 18};
        }
        celebrating = true;
    } else {
        caption = tryTitle(tryCount + 1);
    }
    settleFocus();
}

// Each tick swaps every tile's size between 14 and 18 and turns yellow to fuchsia and any other
// mark to yellow. The 20th tick returns true once, resets ticks and ends the celebration. 20 is
// even, so sizes and slot colours end where they began.
bool Model::tick() {
    for (TileLook& tile : tiles) {
        tile.colour = tile.colour == Mark::yellow ? Mark::fuchsia : Mark::yellow;
        tile.size = tile.size == 14 ? 18 : 14;
    }
    if (++ticks < celebrationTicks) {
        settleFocus();
        return false;
    }
    ticks = 0;
    celebrating = false;
    settleFocus();
    return true;
}

// ownerEnabled is read before any tick runs. The ticks are capped to stop before the last one:
// with ticks at 15 and 10 wanted, the cap is min(10, 20-1-15) = 4, which leaves ticks at 19.
ExpectedModal Model::opening(ExpectedModal::Kind kind, const Answers& answers) const {
    ExpectedModal modal;
    modal.kind = kind;
    modal.ownerEnabled = windowEnabled();
    // The timer goes on under a dialog: the board blinks and the main window is disabled, while
    // the dialog still takes its answer. (The ticks stop short of the last one, whose
    // play-again question would open over the dialog.)
    if (celebrating)
        modal.ticksFirst = std::min(answers.ticksUnderDialog, celebrationTicks - 1 - ticks);
    return modal;
}

// The question is pushed before its ticks run. The answer is applied by the caller, which reads it
// from answers.
void Model::ask(const std::string& text, const QuestionAnswer& answer, const Answers& answers,
                Modals& modals) {
    ExpectedModal modal = opening(ExpectedModal::Kind::question, answers);
    modal.title = "Kadrelo";
    modal.text = text;
    modal.answer = answer;
    modals.push_back(modal);
    for (int i = 0; i < modal.ticksFirst; ++i)
        tick();
}

// Sets only the dialog's texts. resultDialog then acknowledges exactly as it does for a guess.
void Model::reveal() {
    ansCaption = "あなたの負け！";
    ansLabel = "正解は " + digitText(secret[0]) + digitText(secret[1]) + digitText(secret[2]) +
               digitText(secret[3]) + " でした。";
}

// The ticks come before acknowledge because the answer comes after them. historyAfter and
// titleAfter are taken after acknowledge, so they hold what the window should show once the dialog
// is dismissed.
void Model::resultDialog(Dismiss dismiss, const Answers& answers, Modals& modals) {
    ExpectedModal modal = opening(ExpectedModal::Kind::result, answers);
    modal.title = ansCaption;
    modal.text = ansLabel;
    modal.dismiss = dismiss;
    for (int i = 0; i < modal.ticksFirst; ++i)
        tick();
    acknowledge();
    modal.historyAfter = history;
    modal.titleAfter = caption;
    modals.push_back(modal);
}

// After a win the label holds the solved text, so giveUp is false and Start deals at once. A No
// keeps the running game and does not deal.
void Model::startClick(const Answers& answers, Modals& modals) {
    if (giveUp()) {
        ask(askEndGame, answers.endGame, answers, modals);
        if (!answers.endGame.yes)
            return;
        reveal();
        resultDialog(answers.reveal, answers, modals);
    }
    start(answers.draws);
}

void Model::okClick(const Answers& answers, Modals& modals) {
    if (submit())
        resultDialog(answers.result, answers, modals);
}

void Model::clearClick() {
    clear();
}

// Returns false only when the player answers No. An idle or solved window closes without a
// question.
bool Model::closeQuery(const Answers& answers, Modals& modals) {
    if (!giveUp())
        return true;
    ask(askEndGame, answers.endGame, answers, modals);
    if (!answers.endGame.yes)
        return false;
    reveal();
    resultDialog(answers.reveal, answers, modals);
    return true;
}

// Does nothing unless the celebration runs, and asks only on the tick that ends it. A Yes goes
// through startClick, which deals at once because the label is still solved. A No leaves an idle
// board.
void Model::timerTick(const Answers& answers, Modals& modals) {
    if (!celebrating || !tick())
        return;
    ask(askPlayAgain, answers.playAgain, answers, modals);
    if (answers.playAgain.yes)
        startClick(answers, modals);
    else
        formCreate();
}

// Losing OK passes the focus to Clear when Clear is on, else to Start. Losing Clear passes it to
// Start. Focus on OK after Clear is pressed therefore moves to Clear.
void Model::settleFocus() {
    if (!windowEnabled()) {
        focus = Focus::none;
        return;
    }
    if (focus == Focus::ok && !okEnabled())
        focus = clearEnabled() ? Focus::clear : Focus::start;
    if (focus == Focus::clear && !clearEnabled())
        focus = Focus::start;
}

// Only a missing focus is filled; a focus that survived the dialog stays.
void Model::reactivate() {
    if (focus == Focus::none && windowEnabled())
        focus = Focus::history;
}

// Cycles history, OK, Clear, Start and skips disabled buttons. From no focus the search starts at
// Start, so the first step lands on history. With focus on history, OK off and a game running, the
// next focus is Clear.
void Model::tab() {
    if (!windowEnabled())
        return;
    static constexpr std::array<Focus, 4> order{Focus::history, Focus::ok, Focus::clear,
                                                Focus::start};
    auto enabled = [this](Focus f) {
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

// starts and drawsTaken carry over because one draw source serves every launch of the sequence.
// launches goes up by one.
void Model::relaunch() {
    Model fresh = launched();
    fresh.starts = starts;
    fresh.drawsTaken = drawsTaken;
    fresh.launches = launches + 1;
    *this = fresh;
}

// Prints the widget names used in the window, so reports name the widget that holds the focus.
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
