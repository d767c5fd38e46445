/*
 * Checks the game's logic against a model through RapidCheck's stateful testing. Model holds what
 * board, title, history, secret and celebration should be. Session holds the real Game, fed by
 * ScriptedDraws, which serves a loaded script and then 0, 1, 2, and counts draws and reseeds. Each
 * command's apply moves the model alone. Its run moves a copy of the model and the game side by
 * side, compares their results and then the whole state through checkGame. nextCommand picks
 * commands by whether the window is enabled, and checkRandomPlay runs the property and sums
 * coverage through a pointer set for the run.
 */
#include "tests/model/GameModel.h"

#include "rules/Board.h"
#include "rules/Colour.h"
#include "rules/GameTexts.h"
#include "rules/PanelState.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <ostream>
#include <sstream>
#include <utility>

namespace kadrelo::model {

namespace {

// The celebration's length in ticks; the game's blink count must stay below it.
constexpr int blinkTicks = 20;
constexpr int usableSize = 18;
constexpr int placedSize = 14;
constexpr int slotSize = 22;
// Slots carry tags 11 to 14 and tiles carry their digit, 0 to 9.
constexpr int firstSlotTag = 11;

// The coverage of the run in progress; RapidCheck runs one case at a time.
Coverage* g_coverage = nullptr;

// Does nothing while g_coverage is null, outside checkRandomPlay.
void count(long Coverage::*field) {
    if (g_coverage != nullptr)
        ++(g_coverage->*field);
}

// Records the try number the title names, tryCount+1, and only while a game runs.
void noteTry(const Model& model) {
    if (g_coverage != nullptr && model.running())
        g_coverage->maxTry = std::max(g_coverage->maxTry, model.tryCount + 1);
}

std::string digitText(int digit) {
    return digit < 0 ? std::string() : std::string(1, static_cast<char>('0' + digit));
}

const char* dragText(DragMode mode) {
    return mode == DragMode::dmAutomatic ? "dmAutomatic" : "dmManual";
}

Colour colourOf(Mark mark) {
    switch (mark) {
    case Mark::yellow:
        return clYellow;
    case Mark::fuchsia:
        return clFuchsia;
    case Mark::black:
        return clBlack;
    }
    return clYellow;
}

// RC_FAIL ends the command and reports the moment given in when, with both values.
template <typename T>
void expectEqual(const T& actual, const T& expected, const std::string& what,
                 const std::string& when) {
    if (!(actual == expected)) {
        std::ostringstream os;
        os << when << ": " << what << " is " << rc::toString(actual) << ", expected "
           << rc::toString(expected);
        RC_FAIL(os.str());
    }
}

// Texts are shown as they are (RapidCheck's own display escapes every byte of the Japanese ones).
void expectEqual(const std::string& actual, const std::string& expected, const std::string& what,
                 const std::string& when) {
    if (actual != expected)
        RC_FAIL(when + ": " + what + " is \"" + actual + "\", expected \"" + expected + "\"");
}

void expectTrue(bool condition, const std::string& what, const std::string& when) {
    if (!condition)
        RC_FAIL(when + ": " + what);
}

// The same counting as the window model: common counts guess digits present anywhere in the
// secret, and blows are common minus hits.
std::string resultCode(const std::array<int, 4>& secret, const std::array<int, 4>& guess) {
    // Hits: same digit, same place. Blows: a digit of the code somewhere else.
    int hits = 0;
    int common = 0;
    for (std::size_t i = 0; i < guess.size(); ++i) {
        hits += guess[i] == secret[i] ? 1 : 0;
        common += std::count(secret.begin(), secret.end(), guess[i]) > 0 ? 1 : 0;
    }
    return std::to_string(hits) + "H" + std::to_string(common - hits) + "B";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The draws

std::int32_t scriptedDraw(const std::vector<std::int32_t>& script, std::size_t k) {
    // Past the script, draw k is k minus its length, so every script, even an empty one, goes on
    // forever.
    if (k < script.size())
        return script[k];
    return static_cast<std::int32_t>(k - script.size());
}

// Restarts the position and the reseed flag for each start. The totals m_draws and m_reseeds run
// across loads, so they match the model's sums over a launch.
void ScriptedDraws::load(std::vector<std::int32_t> script) {
    m_script = std::move(script);
    m_position = 0;
    m_reseededSinceLoad = false;
}

void ScriptedDraws::reseed() {
    ++m_reseeds;
    m_reseededSinceLoad = true;
}

// A draw before the first reseed since load marks drewBeforeReseed, which checkGame requires to
// stay false.
std::int32_t ScriptedDraws::next() {
    if (!m_reseededSinceLoad)
        m_drewBeforeReseed = true;
    ++m_draws;
    return scriptedDraw(m_script, m_position++);
}

Session::Session() {
    relaunch();
}

// The game is built on *draws, so it is destroyed before the draws are replaced. The new draws
// start with zero counters, as Model{} does.
void Session::relaunch() {
    game.reset();
    draws = std::make_unique<ScriptedDraws>();
    game = std::make_unique<Game>(*draws);
}

// ---------------------------------------------------------------------------------------------
// The model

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

bool Model::labelSolved() const {
    return ansLabel == texts::solvedLabel;
}

bool Model::allFilled() const {
    return std::all_of(slots.begin(), slots.end(), [](int digit) { return digit >= 0; });
}

bool Model::placed(int digit) const {
    return std::find(slots.begin(), slots.end(), digit) != slots.end();
}

std::string Model::guessText() const {
    std::string text;
    for (int digit : slots)
        text += digitText(digit);
    return text;
}

// Leaves secret, tryCount and the dialog texts. Marks go back to yellow.
void Model::formCreate() {
    mode = BoardMode::idle;
    slots.fill(-1);
    marks.fill(Mark::yellow);
    history.clear();
    caption = "Kadrelo";
    ticks = 0;
}

// The label spells out the secret's four digits; the caption is the losing verdict.
void Model::prepareReveal() {
    std::string code;
    for (int digit : secret)
        code += digitText(digit);
    ansCaption = texts::lostVerdict;
    ansLabel = "正解は " + code + " でした。";
}

// Refused while the celebration locks the window. Draws {3,3,5,5} give 3,3,5,5, then d[1] and d[3]
// are redrawn past the script as 0 and 1. That makes 3051 from six draws. reseeds counts each
// start.
bool Model::start(const std::vector<std::int32_t>& script) {
    if (!windowEnabled())
        return false;
    // Draw d1 to d4 first; then redraw d2, d3 and d4 in turn while each repeats an earlier digit.
    std::size_t k = 0;
    auto draw = [&] {
        return static_cast<int>(scriptedDraw(script, k++) % 10);
    };
    std::array<int, 4> d{};
    for (int& digit : d)
        digit = draw();
    for (std::size_t i = 1; i < d.size(); ++i) {
        while (std::find(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(i), d[i]) !=
               d.begin() + static_cast<std::ptrdiff_t>(i))
            d[i] = draw();
    }
    secret = d;
    dealt = true;
    ++reseeds;
    draws += static_cast<long>(k);

    mode = BoardMode::composing;
    slots.fill(-1);
    marks.fill(Mark::yellow);
    history.clear();
    ansLabel.clear();
    tryCount = 0;
    caption = "Kadrelo - 1st Try";
    return true;
}

// Unlike start, keeps the marks. After a finished celebration a decorated board goes back to
// composing here.
bool Model::clear() {
    if (!running() || !windowEnabled())
        return false;
    mode = BoardMode::composing;
    slots.fill(-1);
    return true;
}

bool Model::drop(int targetTag, int sourceTag) {
    // Only a slot takes a drop, and only a panel that can be dragged arrives: a tile not on the
    // board or any slot, while a guess is being composed.
    const bool targetIsSlot = targetTag >= firstSlotTag && targetTag < firstSlotTag + 4;
    const bool sourceIsTile = sourceTag >= 0 && sourceTag < 10;
    const bool sourceIsSlot = sourceTag >= firstSlotTag && sourceTag < firstSlotTag + 4;
    // The window must be enabled too, so a drop during the celebration changes nothing.
    if (!targetIsSlot || mode != BoardMode::composing || !windowEnabled())
        return false;
    auto& target = slots[static_cast<std::size_t>(targetTag - firstSlotTag)];
    if (sourceIsTile && !placed(sourceTag)) {
        target = sourceTag; // the tile the slot held goes back to the tiles
        return true;
    }
    // A slot source swaps even with an empty slot, which moves a digit from one slot to another.
    if (sourceIsSlot) {
        std::swap(target, slots[static_cast<std::size_t>(sourceTag - firstSlotTag)]);
        return true;
    }
    return false;
}

// The range check comes first: without it a key such as 12 would reach drop as a slot tag and swap
// two slots.
bool Model::typeDigit(int digit) {
    // A digit key puts its tile on the first empty slot, as dropping it there would.
    if (digit < 0 || digit >= 10)
        return false;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (slots[index] < 0)
            return drop(firstSlotTag + static_cast<int>(index), digit);
    }
    return false;
}

// Slots {1,-1,3,-1} become {1,-1,-1,-1}, since the reverse search stops at the rightmost filled
// slot.
bool Model::eraseLastDigit() {
    // Backspace empties the rightmost filled slot, while the slots can be composed.
    const auto last = std::find_if(slots.rbegin(), slots.rend(), [](int d) { return d >= 0; });
    if (last == slots.rend() || mode != BoardMode::composing || !windowEnabled())
        return false;
    *last = -1;
    return true;
}

// Only the right button changes a mark, and only while a game runs and the window takes input.
// Digits outside 0 to 9 are ignored.
void Model::mouseDownOnTile(int digit, bool rightButtonDown) {
    if (!rightButtonDown || !running() || !windowEnabled() || digit < 0 || digit >= 10)
        return;
    Mark& mark = marks[static_cast<std::size_t>(digit)];
    mark = mark == Mark::yellow    ? Mark::fuchsia
           : mark == Mark::fuchsia ? Mark::black
                                   : Mark::yellow;
}

// When verdictFor finds no row, ansCaption keeps its earlier text. OkClick checks that a verdict
// exists for every result.
bool Model::submit() {
    if (!allFilled() || !windowEnabled())
        return false;
    lastCode = resultCode(secret, slots);
    if (lastCode == texts::solvedCode) {
        ansCaption = texts::solvedVerdict;
        ansLabel = texts::solvedLabel;
    } else {
        if (auto verdict = texts::verdictFor(lastCode))
            ansCaption = *verdict;
        ansLabel = lastCode;
    }
    return true;
}

// The history line joins the guess and the code, for example "  1243  -->  2H2B".
void Model::acknowledge() {
    history.push_back("  " + guessText() + "  -->  " + lastCode);
    ++tryCount;
    if (labelSolved()) {
        // The cracked code: odd digits yellow and small, even ones fuchsia and large; the title
        // keeps naming the try that cracked it.
        mode = BoardMode::decorated;
        for (int digit = 0; digit < 10; ++digit)
            marks[static_cast<std::size_t>(digit)] = digit % 2 == 1 ? Mark::yellow : Mark::fuchsia;
        celebrating = true;
    } else {
        caption = "Kadrelo - " + ordinal(tryCount + 1) + " Try";
    }
}

// Only marks toggle here. Sizes and slot colours follow from ticks in the checks. Returns true on
// the 20th tick alone.
bool Model::timerTick() {
    if (!celebrating)
        return false;
    for (Mark& mark : marks)
        mark = mark == Mark::yellow ? Mark::fuchsia : Mark::yellow;
    if (++ticks < blinkTicks)
        return false;
    ticks = 0;
    celebrating = false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Checks

namespace {

// How many times each digit is on a slot; a slot holds nothing but a digit.
std::array<int, 10> digitsOnSlots(const Board& board, const std::string& when) {
    // A slot's caption must be empty or one digit. Each digit's count lets the caller catch a
    // digit shown on two slots.
    std::array<int, 10> onSlots{};
    for (int index = 0; index < Board::slotCount; ++index) {
        const std::string& caption = board.slot(index).caption;
        if (caption.empty())
            continue;
        expectTrue(caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9',
                   "slot " + std::to_string(index) + " holds \"" + caption + "\"", when);
        ++onSlots[static_cast<std::size_t>(caption[0] - '0')];
    }
    return onSlots;
}

// While a guess is composed the placed tiles are exactly the digits on the slots (grey, small
// and fixed), every other tile is usable, and OK is on exactly when every slot is filled.
void checkComposing(const Game& game, const std::array<int, 10>& onSlots, const std::string& when) {
    // placed != looksPlaced catches a placed tile that looks free and a free tile that looks
    // placed. The second test catches a free tile that fails to look usable.
    for (int digit = 0; digit < 10; ++digit) {
        const PanelState& tile = game.board().tile(digit);
        const bool placed = onSlots[static_cast<std::size_t>(digit)] == 1;
        const bool looksPlaced = tile.fontColor == clGray && tile.fontSize == placedSize &&
                                 tile.dragMode == DragMode::dmManual;
        const bool looksUsable = tile.fontColor == clBlue && tile.fontSize == usableSize &&
                                 tile.dragMode == DragMode::dmAutomatic;
        if (placed != looksPlaced || !(placed || looksUsable))
            RC_FAIL(when + ": tile " + std::to_string(digit) +
                    (placed ? " is on a slot but does not look placed"
                            : " is free but does not look usable"));
    }
    // Adds up how many slots hold a digit, to match against OK being on only when all four do.
    const int filled = std::accumulate(onSlots.begin(), onSlots.end(), 0);
    expectTrue(game.okEnabled() == (filled == Board::slotCount),
               std::string("OK is ") + (game.okEnabled() ? "on" : "off") + " with " +
                   std::to_string(filled) + " slots filled",
               when);
    // While composing, the title names the next try, tryCount+1.
    expectEqual(game.caption(), "Kadrelo - " + ordinal(game.intTryCount() + 1) + " Try",
                std::string("the title"), when);
}

// Every game deals four different digits.
void checkSecret(const SecretCode& secret, const std::string& when) {
    // Each digit must lie in 0 to 9 and must not occur among the digits before it.
    const auto& digits = secret.digits();
    for (std::size_t i = 0; i < digits.size(); ++i) {
        expectTrue(digits[i] >= 0 && digits[i] <= 9,
                   "the secret " + secret.text() + " has a digit out of 0-9", when);
        expectTrue(std::find(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(i),
                             digits[i]) == digits.begin() + static_cast<std::ptrdiff_t>(i),
                   "the secret " + secret.text() + " repeats a digit", when);
    }
}

// The rules that hold whatever the player did, read from the game alone.
void checkGameRules(const Game& game, const Model& model, const std::string& when) {
    // Reads the game alone, so these rules hold even where the model and the game would agree on a
    // wrong state.
    const std::array<int, 10> onSlots = digitsOnSlots(game.board(), when);
    expectTrue(std::all_of(onSlots.begin(), onSlots.end(), [](int n) { return n <= 1; }),
               "a digit is on two slots", when);

    // A guess is being composed: a game runs, unsolved, with no celebration going on.
    if (game.clearEnabled() && !game.solved() && !game.timerEnabled())
        checkComposing(game, onSlots, when);
    // Clear is on exactly while a game runs, so with Clear off the title must be the bare one.
    if (!game.clearEnabled())
        expectEqual(game.caption(), std::string("Kadrelo"), std::string("the idle title"), when);

    // The window takes no input while the celebration's timer runs, from the decoration on.
    expectEqual(game.windowEnabled(), !game.timerEnabled(), std::string("windowEnabled"), when);
    // The count runs from 0 to 19. On the 20th tick timerTick resets it to 0.
    expectTrue(game.intBlinkCount() >= 0 && game.intBlinkCount() < blinkTicks,
               "the blink count is " + std::to_string(game.intBlinkCount()), when);

    // The selected history line is the last one.
    expectEqual(game.lstHBIndex(), static_cast<int>(game.lstHB().size()) - 1,
                std::string("the selected history line"), when);

    // Before any start the game's secret is not yet dealt, so it is checked only after one.
    if (model.dealt)
        checkSecret(game.lstDmyAns(), when);
}

// The slots as the player sees them. An odd number of blinks has swapped their colours.
void checkSlots(const Model& model, const Board& board, const std::string& when) {
    // Slots blink between two colour pairs: aqua on blue after an even number of ticks, red on
    // silver after an odd one.
    const bool swapped = model.ticks % 2 == 1;
    expectEqual(board.guessText(), model.guessText(), std::string("the guess text"), when);
    expectEqual(board.guess(), model.slots, std::string("the guess"), when);
    for (int index = 0; index < Board::slotCount; ++index) {
        const PanelState& slot = board.slot(index);
        const std::string name = "slot " + std::to_string(index);
        const int digit = model.slots[static_cast<std::size_t>(index)];
        expectEqual(slot.caption, digitText(digit), name + " caption", when);
        expectEqual(slot.tag, firstSlotTag + index, name + " tag", when);
        expectEqual(slot.color, swapped ? clRed : clAqua, name + " colour", when);
        expectEqual(slot.fontColor, swapped ? clSilver : clBlue, name + " font colour", when);
        expectEqual(slot.fontSize, slotSize, name + " font size", when);
        // Drag modes are compared by name, so a failure prints readable text.
        expectEqual(std::string(dragText(slot.dragMode)),
                    std::string(model.mode == BoardMode::composing ? "dmAutomatic" : "dmManual"),
                    name + " drag mode", when);
        // Looking a slot up by its tag must give the very panel the board holds.
        expectTrue(board.panel(firstSlotTag + index) == &slot, name + " is not found by its tag",
                   when);
    }
}

// The tiles as the player sees them. An odd number of blinks has swapped their sizes.
void checkTiles(const Model& model, const Board& board, const std::string& when) {
    // An idle board shows every tile small, grey and fixed. Composing shows placed tiles small and
    // grey, and free ones draggable. Decorated shows odd digits small and grey. An odd tick count
    // flips the size alone: digit 2, decorated, after 3 ticks is 14 points.
    const bool swapped = model.ticks % 2 == 1;
    for (int digit = 0; digit < 10; ++digit) {
        const PanelState& tile = board.tile(digit);
        const std::string name = "tile " + std::to_string(digit);
        bool small = true;
        bool grey = true;
        bool draggable = false;
        if (model.mode == BoardMode::composing) {
            small = grey = model.placed(digit);
            draggable = !model.placed(digit);
        } else if (model.mode == BoardMode::decorated) {
            small = grey = digit % 2 == 1;
        }
        if (swapped)
            small = !small;
        expectEqual(tile.caption, digitText(digit), name + " caption", when);
        expectEqual(tile.tag, digit, name + " tag", when);
        expectEqual(tile.color, colourOf(model.marks[static_cast<std::size_t>(digit)]),
                    name + " colour", when);
        expectEqual(tile.fontColor, grey ? clGray : clBlue, name + " font colour", when);
        expectEqual(tile.fontSize, small ? placedSize : usableSize, name + " font size", when);
        expectEqual(std::string(dragText(tile.dragMode)),
                    std::string(draggable ? "dmAutomatic" : "dmManual"), name + " drag mode", when);
        expectTrue(board.panel(digit) == &tile, name + " is not found by its tag", when);
    }
    // Tags -1, 10 and 15 lie just outside the tile and slot ranges and must find no panel.
    for (int tag : {-1, 10, 15})
        expectTrue(board.panel(tag) == nullptr, "tag " + std::to_string(tag) + " finds a panel",
                   when);
}

} // namespace

// checkGameRules reads the game alone. The lines after it compare the game field by field with the
// model, then the draw counters, slots and tiles.
void checkGame(const Model& model, const Session& session, const std::string& when) {
    const Game& game = *session.game;
    const Board& board = game.board();
    checkGameRules(game, model, when);

    expectEqual(game.clearEnabled(), model.running(), std::string("clearEnabled"), when);
    expectEqual(game.solved(), model.solved(), std::string("solved"), when);
    expectEqual(game.giveUpCondition(), model.giveUpCondition(), std::string("giveUpCondition"),
                when);
    expectEqual(game.okEnabled(), model.allFilled(), std::string("okEnabled"), when);
    expectEqual(game.caption(), model.caption, std::string("the title"), when);
    expectEqual(game.lstHB(), model.history, std::string("the history"), when);
    expectEqual(game.ansCaption(), model.ansCaption, std::string("the dialog's caption"), when);
    expectEqual(game.ansLabel(), model.ansLabel, std::string("the dialog's label"), when);
    expectEqual(game.intTryCount(), model.tryCount, std::string("intTryCount"), when);
    expectEqual(game.strLastHB(), model.lastCode, std::string("strLastHB"), when);
    expectEqual(game.timerEnabled(), model.celebrating, std::string("timerEnabled"), when);
    expectEqual(game.intBlinkCount(), model.ticks, std::string("intBlinkCount"), when);
    expectEqual(game.windowEnabled(), model.windowEnabled(), std::string("windowEnabled"), when);
    if (model.dealt)
        expectEqual(game.lstDmyAns().digits(), model.secret, std::string("the secret"), when);

    expectEqual(session.draws->reseeds(), model.reseeds, std::string("reseeds"), when);
    expectEqual(session.draws->draws(), model.draws, std::string("draws taken"), when);
    // Each start must reseed before it draws.
    expectTrue(!session.draws->drewBeforeReseed(), "a start drew before it reseeded", when);

    checkSlots(model, board, when);
    checkTiles(model, board, when);
}

// ---------------------------------------------------------------------------------------------
// The player's and the timer's commands

namespace {

using GameCommand = rc::state::Command<Model, Session>;

std::string yesNo(bool yes) {
    return yes ? "Yes" : "No";
}

// inRange excludes its upper end, so small draws run 0 to 9 and repeat digits often. The third
// choice tries values next to the int32 maximum.
rc::Gen<std::int32_t> drawValue() {
    constexpr std::int32_t maxDraw = std::numeric_limits<std::int32_t>::max();
    return rc::gen::weightedOneOf<std::int32_t>({
        {4, rc::gen::inRange<std::int32_t>(0, 10)}, // small draws repeat digits often
        {3, rc::gen::inRange<std::int32_t>(0, maxDraw)},
        {1, rc::gen::element<std::int32_t>(std::int32_t{maxDraw}, maxDraw - 7, 1000000000)},
    });
}

// A click on Start, as the player answers the questions it may raise.
struct StartChoice {
    std::vector<std::int32_t> script; // the draws of the new game
    bool endGame = true;              // the answer to "end this game?"

    // The script has 0 to 8 draws. An empty one deals 0, 1, 2, 3. endGame is Yes three times in
    // four.
    static StartChoice generate() {
        StartChoice choice;
        const auto length = *rc::gen::inRange<std::size_t>(0, 9);
        choice.script = *rc::gen::container<std::vector<std::int32_t>>(length, drawValue());
        choice.endGame =
            *rc::gen::weightedOneOf<bool>({{3, rc::gen::just(true)}, {1, rc::gen::just(false)}});
        return choice;
    }

    void show(std::ostream& os) const {
        os << "draws [";
        for (std::size_t i = 0; i < script.size(); ++i)
            os << (i == 0 ? "" : " ") << script[i];
        os << "], end the game: " << yesNo(endGame);
    }

    // The Start button's handler: ask before abandoning an unsolved game, reveal its code on Yes,
    // then deal a new one.
    void play(Model& model, Session* session) const {
        // The model's question decides, and the game must agree. A No ends the click without
        // dealing. A Yes checks the reveal, acknowledges in both, then starts.
        const bool ask = model.giveUpCondition();
        if (session != nullptr)
            expectEqual(session->game->giveUpCondition(), ask, std::string("giveUpCondition"),
                        "Start");
        if (ask) {
            if (!endGame)
                return;
            model.prepareReveal();
            if (session != nullptr) {
                count(&Coverage::givenUp);
                session->game->prepareReveal();
                checkGame(model, *session, "the reveal");
            }
            model.acknowledge();
            if (session != nullptr)
                session->game->acknowledge();
        }
        const bool started = model.start(script);
        if (session != nullptr) {
            // The script is loaded before the game starts, so the game draws the same values the
            // model did.
            session->draws->load(script);
            expectEqual(session->game->start(), started, std::string("start's result"), "Start");
            checkGame(model, *session, started ? "the new game" : "a refused start");
        }
    }
};

// A player's input. It may come at any time, also while the window is locked, when it must
// change nothing.
struct GameStep : GameCommand {
    // apply moves the model alone. run works on a copy of before, which is const, and counts an
    // input as locked when the window was disabled.
    void apply(Model& model) const override { play(model, nullptr); }
    void run(const Model& before, Session& session) const override {
        Model model = before;
        count(&Coverage::steps);
        if (!before.windowEnabled())
            count(&Coverage::lockedInputs);
        play(model, &session);
        noteTry(model);
        std::ostringstream os;
        show(os);
        checkGame(model, session, "after " + os.str());
    }
    virtual void play(Model& model, Session* session) const = 0;
};

struct StartClick final : GameStep {
    StartChoice choice = StartChoice::generate();

    void play(Model& model, Session* session) const override { choice.play(model, session); }
    void show(std::ostream& os) const override {
        os << "Start (";
        choice.show(os);
        os << ")";
    }
};

// Closing the window: on an unsolved game the player is asked first; a Yes shows the code and
// ends the program, which the player then launches again.
struct CloseClick final : GameStep {
    // A fresh Model{} matches the relaunched session, whose draw counters start again at zero.
    bool endGame = *rc::gen::arbitrary<bool>();

    void play(Model& model, Session* session) const override {
        const bool ask = model.giveUpCondition();
        if (ask && !endGame)
            return;
        if (ask) {
            model.prepareReveal();
            if (session != nullptr) {
                count(&Coverage::givenUp);
                session->game->prepareReveal();
                checkGame(model, *session, "the reveal on closing");
                session->game->acknowledge();
            }
        }
        model = Model{};
        if (session != nullptr) {
            count(&Coverage::relaunches);
            session->relaunch();
            checkGame(model, *session, "the new launch");
        }
    }
    void show(std::ostream& os) const override {
        os << "Close the window (end the game: " << yesNo(endGame) << ")";
    }
};

struct Drop final : GameStep {
    // Six in seven drops hit a slot. The rest take any tag from -1 to 15.
    int target = *rc::gen::weightedOneOf<int>(
        {{6, rc::gen::inRange(firstSlotTag, firstSlotTag + 4)}, {1, rc::gen::inRange(-1, 16)}});
    int source =
        *rc::gen::weightedOneOf<int>({{4, rc::gen::inRange(0, 10)},
                                      {2, rc::gen::inRange(firstSlotTag, firstSlotTag + 4)},
                                      {1, rc::gen::inRange(-1, 16)}});

    void play(Model& model, Session* session) const override {
        const bool taken = model.drop(target, source);
        if (session != nullptr)
            expectEqual(session->game->drop(target, source), taken, std::string("drop's result"),
                        "Drop");
    }
    void show(std::ostream& os) const override { os << "Drop " << source << " on " << target; }
};

struct MouseDown final : GameStep {
    // Mostly a real tile, sometimes a tag outside 0 to 9, which must change nothing.
    int digit =
        *rc::gen::weightedOneOf<int>({{5, rc::gen::inRange(0, 10)}, {1, rc::gen::inRange(-1, 16)}});
    bool right =
        *rc::gen::weightedOneOf<bool>({{3, rc::gen::just(true)}, {1, rc::gen::just(false)}});

    void play(Model& model, Session* session) const override {
        model.mouseDownOnTile(digit, right);
        if (session != nullptr)
            session->game->mouseDownOnTile(digit, right);
    }
    void show(std::ostream& os) const override {
        os << "Mouse down on tile " << digit << (right ? " (right button)" : " (left button)");
    }
};

struct TypeDigit final : GameStep {
    int digit =
        *rc::gen::weightedOneOf<int>({{6, rc::gen::inRange(0, 10)}, {1, rc::gen::inRange(-1, 16)}});

    void play(Model& model, Session* session) const override {
        const bool placed = model.typeDigit(digit);
        if (session != nullptr)
            expectEqual(session->game->typeDigit(digit), placed, std::string("typeDigit's result"),
                        "Key");
    }
    void show(std::ostream& os) const override { os << "Key " << digit; }
};

struct EraseLastDigit final : GameStep {
    void play(Model& model, Session* session) const override {
        const bool erased = model.eraseLastDigit();
        if (session != nullptr)
            expectEqual(session->game->eraseLastDigit(), erased,
                        std::string("eraseLastDigit's result"), "Backspace");
    }
    void show(std::ostream& os) const override { os << "Backspace"; }
};

struct ClearClick final : GameStep {
    void play(Model& model, Session* session) const override {
        const bool acted = model.clear();
        if (session != nullptr)
            expectEqual(session->game->clear(), acted, std::string("clear's result"), "Clear");
    }
    void show(std::ostream& os) const override { os << "Clear"; }
};

// OK, then the result dialog's OK.
struct OkClick final : GameStep {
    // The state is checked while the result dialog shows, before acknowledge. Each acknowledged
    // result counts as cracked or missed.
    void play(Model& model, Session* session) const override {
        const bool acted = model.submit();
        if (session != nullptr) {
            expectEqual(session->game->submit(), acted, std::string("submit's result"), "OK");
            if (acted) {
                expectTrue(model.labelSolved() || texts::verdictFor(model.lastCode).has_value(),
                           "no verdict for the result " + model.lastCode, "OK");
                checkGame(model, *session, "the result dialog");
            }
        }
        if (!acted)
            return;
        model.acknowledge();
        if (session != nullptr) {
            count(model.labelSolved() ? &Coverage::cracked : &Coverage::missed);
            session->game->acknowledge();
        }
    }
    void show(std::ostream& os) const override { os << "OK, and OK on the result dialog"; }
};

// A player who has worked the code out (or thinks so): Clear, then four tiles onto the slots.
struct Compose final : GameStep {
    std::array<int, 4> digits{};
    std::array<int, 4> order{0, 1, 2, 3}; // the slots in the order they are filled

    // kind 0 to 2 copies the secret, 3 and 4 take four distinct digits by a partial Fisher-Yates
    // shuffle of the pool, and 5 permutes the secret. The slots are filled in a shuffled order.
    explicit Compose(const Model& model) {
        const int kind = *rc::gen::inRange(0, 6);
        std::array<int, 10> pool{};
        std::iota(pool.begin(), pool.end(), 0);
        for (std::size_t i = 0; i < 4; ++i)
            std::swap(pool[i], pool[*rc::gen::inRange<std::size_t>(i, pool.size())]);
        if (kind < 3)
            digits = model.secret; // the code itself
        else if (kind < 5)
            std::copy_n(pool.begin(), 4, digits.begin());
        else {
            digits = model.secret; // the right digits, maybe in the wrong places
            for (std::size_t i = 0; i < 3; ++i)
                std::swap(digits[i], digits[*rc::gen::inRange<std::size_t>(i, 4)]);
        }
        for (std::size_t i = 0; i < 3; ++i)
            std::swap(order[i], order[*rc::gen::inRange<std::size_t>(i, 4)]);
    }

    void play(Model& model, Session* session) const override {
        const bool acted = model.clear();
        if (session != nullptr)
            expectEqual(session->game->clear(), acted, std::string("clear's result"), "Compose");
        // Each drop is compared and checked on its own, so a failure names the tile.
        for (int index : order) {
            const int digit = digits[static_cast<std::size_t>(index)];
            const bool taken = model.drop(firstSlotTag + index, digit);
            if (session != nullptr) {
                expectEqual(session->game->drop(firstSlotTag + index, digit), taken,
                            std::string("drop's result"), "Compose");
                checkGame(model, *session, "Compose, tile " + std::to_string(digit));
            }
        }
    }
    void show(std::ostream& os) const override {
        os << "Clear, then tiles";
        for (int index : order)
            os << " " << digits[static_cast<std::size_t>(index)] << "->" << firstSlotTag + index;
    }
};

// One tick of the celebration's timer; on the last one the player answers "play again?".
struct TimerTick final : GameCommand {
    // A TimerTick is not a GameStep, so it never counts as a locked input.
    bool playAgain = *rc::gen::arbitrary<bool>();
    StartChoice choice = StartChoice::generate();

    void apply(Model& model) const override { play(model, nullptr); }
    void run(const Model& before, Session& session) const override {
        Model model = before;
        count(&Coverage::steps);
        play(model, &session);
        noteTry(model);
        std::ostringstream os;
        show(os);
        checkGame(model, session, "after " + os.str());
    }
    void play(Model& model, Session* session) const {
        // Only the tick that ends the celebration raises the question. After a win the label is
        // solved, so the StartChoice deals without asking.
        const bool question = model.timerTick();
        if (session != nullptr) {
            expectEqual(session->game->timerTick(), question, std::string("timerTick's result"),
                        "Timer tick");
            checkGame(model, *session, "the tick");
        }
        if (!question)
            return;
        if (session != nullptr)
            count(&Coverage::celebrationsFinished);
        if (playAgain) {
            choice.play(model, session);
        } else {
            model.formCreate();
            if (session != nullptr)
                session->game->formCreate();
        }
    }
    void show(std::ostream& os) const override {
        os << "Timer tick (play again: " << yesNo(playAgain);
        if (playAgain) {
            os << "; ";
            choice.show(os);
        }
        os << ")";
    }
};

// While locked, eight of the fifteen entries are TimerTick. When enabled, two of twenty-two are,
// and those do nothing unless a celebration runs. Closing is offered only when enabled.
rc::Gen<std::shared_ptr<const GameCommand>> nextCommand(const Model& model) {
    if (!model.windowEnabled())
        // Mostly the timer; now and then a player who tries something while the board blinks.
        return rc::state::gen::execOneOfWithArgs<
            TimerTick, TimerTick, TimerTick, TimerTick, TimerTick, TimerTick, TimerTick, TimerTick,
            StartClick, OkClick, ClearClick, Drop, TypeDigit, EraseLastDigit, MouseDown>()(model);
    // Repeated types weigh the choice towards the commands a game is mostly made of.
    return rc::state::gen::execOneOfWithArgs<
        StartClick, CloseClick, Drop, Drop, Drop, Drop, TypeDigit, TypeDigit, TypeDigit,
        EraseLastDigit, MouseDown, MouseDown, ClearClick, Compose, Compose, Compose, OkClick,
        OkClick, OkClick, OkClick, TimerTick, TimerTick>()(model);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Running it

bool checkRandomPlay(const rc::detail::TestParams& params, std::string& report,
                     Coverage& coverage) {
    // Each case builds a fresh Session and first checks it against Model{}, before any command
    // runs.
    g_coverage = &coverage;
    const auto property = [] {
        count(&Coverage::sequences);
        Session session;
        checkGame(Model{}, session, "the first launch");
        rc::state::check(Model{}, session, &nextCommand);
    };
    rc::detail::TestMetadata metadata;
    metadata.id = "GameModel/RandomPlay";
    metadata.description = "random play keeps the rules of the game";
    // The result message goes into report. Success is the only result that returns true.
    const auto result = rc::detail::checkTestable(property, metadata, params);
    g_coverage = nullptr;

    std::ostringstream os;
    rc::detail::printResultMessage(result, os);
    report = os.str();
    return result.is<rc::detail::SuccessResult>();
}

rc::detail::TestParams paramsWithDefaults(const std::string& defaults) {
    // RapidCheck reads RC_PARAMS once, on first use; the defaults go in front, so that whatever
    // the caller set there wins.
    const char* fromCaller = std::getenv("RC_PARAMS");
    // With no RC_PARAMS set, the merged text is the defaults followed by a space.
    const std::string merged = defaults + " " + (fromCaller != nullptr ? fromCaller : "");
    setenv("RC_PARAMS", merged.c_str(), 1);
    return rc::detail::configuration().testParams;
}

} // namespace kadrelo::model
