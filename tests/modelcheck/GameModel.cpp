#include "tests/modelcheck/GameModel.h"

#include "rules/BoardLook.h"
#include "rules/Game.h"
#include "rules/GameTexts.h"
#include "tests/fakes/ScriptedDraws.h"
#include "tests/modelcheck/Generators.h"
#include "tests/modelcheck/ModelRun.h"
#include "tests/modelcheck/Oracle.h"
#include "tests/modelcheck/PlayerView.h"
#include "tests/modelcheck/Readings.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>

namespace kadrelo::model {

namespace {

using modelcheck::quoted;
using modelcheck::Readings;
using oracle::Oracle;
using oracle::Stage;

// The program under test: the game and the draws it is given. One draw source serves every
// launch of a sequence, so its record of calls spans them all.
struct Session {
    Session() { relaunch(); }
    void relaunch() {
        game.reset();
        game = std::make_unique<Game>(draws);
    }

    fakes::ScriptedDraws draws;
    std::unique_ptr<Game> game;
};

// ---------------------------------------------------------------------------------------------
// Reading the game, and what the oracle expects to be read

Stage stageOf(Phase phase) {
    switch (phase) {
    case Phase::idle:
        return Stage::noGame;
    case Phase::composing:
        return Stage::guessing;
    case Phase::cracked:
        return Stage::cracked;
    case Phase::celebrating:
        return Stage::blinking;
    case Phase::celebrated:
        return Stage::askingAgain;
    }
    return Stage::noGame;
}

oracle::Topic topicOf(Announcement announcement) {
    switch (announcement) {
    case Announcement::none:
        return oracle::Topic::nothing;
    case Announcement::result:
        return oracle::Topic::result;
    case Announcement::reveal:
        return oracle::Topic::reveal;
    }
    return oracle::Topic::nothing;
}

int markIndex(Mark mark) {
    switch (mark) {
    case Mark::none:
        return 0;
    case Mark::fuchsia:
        return 1;
    case Mark::black:
        return 2;
    }
    return -1;
}

oracle::PanelLook lookOf(const PanelLook& look) {
    const auto rgb = [](Colour c) {
        return oracle::Rgb{c.red, c.green, c.blue};
    };
    return {look.caption, rgb(look.colour), rgb(look.fontColour), look.fontPoints, look.draggable};
}

// "[1 - 3 -]": the slots left to right, "-" for an empty one.
std::string slotsText(const std::array<int, oracle::slotCount>& slots) {
    std::string text = "[";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += slots[i] < 0 ? std::string("-") : std::to_string(slots[i]);
    }
    return text + "]";
}

// What the windows would draw, through BoardLook and GameTexts.
modelcheck::PlayerView viewOf(const Game& game, const fakes::ScriptedDraws& draws) {
    modelcheck::PlayerView view;
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        view.tiles[static_cast<std::size_t>(digit)] = lookOf(tileLook(game, digit));
        view.tileSpeech[static_cast<std::size_t>(digit)] = texts::tileDescription(game, digit);
    }
    for (int index = 0; index < Board::slotCount; ++index) {
        view.slotLooks[static_cast<std::size_t>(index)] = lookOf(slotLook(game, index));
        view.slotSpeech[static_cast<std::size_t>(index)] = texts::slotDescription(game, index);
    }
    view.okOffered = game.canSubmit();
    view.clearOffered = game.isRunning();
    view.locked = game.isLocked();
    view.title = texts::windowTitle(game);
    for (const HistoryEntry& entry : game.history())
        view.history.push_back(texts::historyLine(entry));
    const texts::ResultDialogText dialog = texts::resultDialogText(game);
    view.dialogCaption = dialog.verdict;
    view.dialogLabel = dialog.label;
    view.secret = game.secret() ? game.secret()->text() : std::string();
    view.drawCalls = draws.log();
    return view;
}

// The game's own state beyond what is drawn, by the same names on both sides.
struct GameState {
    Stage stage = Stage::noGame;
    bool running = false;
    bool solved = false;
    bool mustAsk = false;
    bool full = false;
    std::array<int, oracle::slotCount> slots{};
    std::array<int, oracle::slotCount> guessScored{};
    std::string guessText;
    std::string placed;
    std::string marks;
    std::vector<std::string> entries;
    int selectedLine = -1;
    int tries = 0;
    std::string lastResult;
    oracle::Topic topic = oracle::Topic::nothing;
    int tick = 0;

    bool operator==(const GameState&) const = default;

    void addTo(Readings& r) const {
        r.add("the stage", oracle::stageName(stage));
        r.add("running", running);
        r.add("solved", solved);
        r.add("asks before a give-up", mustAsk);
        r.add("full", full);
        r.add("the slots", slotsText(slots));
        r.add("the guess scored", slotsText(guessScored));
        r.add("the guess text", quoted(guessText));
        r.add("the placed tiles", quoted(placed));
        r.add("the marks (0 none, 1 fuchsia, 2 black)", marks);
        r.add("the history entries", entries);
        r.add("the selected history line", selectedLine);
        r.add("tries taken", tries);
        r.add("the last result", quoted(lastResult));
        r.add("the dialog is about", oracle::topicName(topic));
        r.add("the celebration's tick", tick);
    }
};

using Reading = modelcheck::Reading<GameState>;
using modelcheck::differences;

Reading readGame(const Game& game, const fakes::ScriptedDraws& draws) {
    GameState state;
    const Board& board = game.board();
    state.stage = stageOf(game.phase());
    state.running = game.isRunning();
    state.solved = game.isSolved();
    state.mustAsk = game.mustConfirmGiveUp();
    state.full = board.isFull();
    for (int index = 0; index < Board::slotCount; ++index)
        state.slots[static_cast<std::size_t>(index)] = board.slot(index).value_or(oracle::noDigit);
    const Guess guess = board.guess();
    std::copy(guess.begin(), guess.end(), state.guessScored.begin());
    state.guessText = board.guessText();
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        if (board.isPlaced(digit))
            state.placed += static_cast<char>('0' + digit);
        state.marks += static_cast<char>('0' + markIndex(board.mark(digit)));
    }
    for (const HistoryEntry& entry : game.history())
        state.entries.push_back(entry.guess + " / " +
                                (entry.result ? entry.result->text() : "none"));
    state.selectedLine = game.selectedHistoryLine();
    state.tries = game.triesTaken();
    state.lastResult = game.lastResult() ? game.lastResult()->text() : "";
    state.topic = topicOf(game.announcement());
    state.tick = game.celebrationTick();
    return {state, viewOf(game, draws)};
}

Reading expectedReading(const Oracle& o) {
    GameState state;
    state.stage = o.stage();
    state.running = o.running();
    state.solved = o.solved();
    state.mustAsk = o.mustAsk();
    state.full = o.full();
    state.slots = o.slotDigits();
    state.guessScored = o.slotDigits();
    state.guessText = o.guessText();
    for (int digit = 0; digit < oracle::tileCount; ++digit) {
        if (o.placed(digit))
            state.placed += static_cast<char>('0' + digit);
        state.marks += static_cast<char>('0' + o.markOf(digit));
    }
    for (const oracle::Acknowledged& entry : o.history())
        state.entries.push_back(entry.guess + " / " + (entry.code.empty() ? "none" : entry.code));
    state.selectedLine = o.selectedLine();
    state.tries = o.tries();
    state.lastResult = o.lastCode();
    state.topic = o.topic();
    state.tick = o.blinks();
    return {state, modelcheck::expectedView(o)};
}

// What holds whatever the oracle says, read from the game alone: a second line of defence
// should the oracle and the game ever agree on a mistake.
std::vector<std::string> brokenInvariants(const Game& game) {
    std::vector<std::string> broken;
    if (const auto& secret = game.secret()) {
        const std::set<int> digits(secret->digits().begin(), secret->digits().end());
        if (digits.size() != 4 || *digits.begin() < 0 || *digits.rbegin() > 9)
            broken.push_back("the secret " + secret->text() + " is not four different digits");
    }
    std::set<int> onSlots;
    for (const std::optional<int>& slot : game.board().slotContents()) {
        if (slot && !onSlots.insert(*slot).second)
            broken.push_back("the digit " + std::to_string(*slot) + " is on two slots");
    }
    static const std::regex lineShape("  [0-9]{0,4}  -->  ([0-4]H[0-4]B)?");
    for (const HistoryEntry& entry : game.history()) {
        if (!std::regex_match(texts::historyLine(entry), lineShape))
            broken.push_back("the history line \"" + texts::historyLine(entry) + "\"");
    }
    const int lines = static_cast<int>(game.history().size());
    if (game.selectedHistoryLine() < -1 || game.selectedHistoryLine() >= lines)
        broken.push_back("the selected line " + std::to_string(game.selectedHistoryLine()) +
                         " of " + std::to_string(lines));
    if (game.celebrationTick() < 0 || game.celebrationTick() >= Game::celebrationTicks)
        broken.push_back("the celebration's tick is " + std::to_string(game.celebrationTick()));
    return broken;
}

// ---------------------------------------------------------------------------------------------
// Playing an act on the oracle and on the game

// A command plays its acts through this: on the oracle alone while RapidCheck works out the
// next state, and on the game too while it runs, comparing what each returns.
class Both {
public:
    Both(Oracle& expected, Session* live) : m_expected(expected), m_live(live) {}

    const Oracle& expected() const { return m_expected; }

    template <typename OnOracle, typename OnGame>
    bool act(const std::string& what, OnOracle onOracle, OnGame onGame) {
        const bool taken = onOracle(m_expected);
        if (m_live != nullptr && onGame(*m_live->game) != taken)
            RC_FAIL(what + (taken ? " was refused; the oracle takes it"
                                  : " was taken; the oracle refuses it"));
        return taken;
    }

    void loadDraws(const std::vector<std::int32_t>& script) {
        if (m_live != nullptr)
            m_live->draws.load(script);
    }

    void relaunch() {
        m_expected = m_expected.relaunched();
        if (m_live != nullptr) {
            modelcheck::note("relaunches");
            m_live->relaunch();
        }
    }

    // Everything the game holds and shows, against the oracle, at a point where the player
    // can see it.
    void compare(const std::string& when) const {
        if (m_live == nullptr)
            return;
        std::vector<std::string> problems =
            differences(readGame(*m_live->game, m_live->draws), expectedReading(m_expected));
        const std::vector<std::string> broken = brokenInvariants(*m_live->game);
        problems.insert(problems.end(), broken.begin(), broken.end());
        if (!problems.empty())
            RC_FAIL(when + ":" + modelcheck::listed(problems));
    }

    // Counts what the game (not the oracle working out the next state) went through.
    void note(const std::string& event) const {
        if (m_live != nullptr)
            modelcheck::note(event);
    }

private:
    Oracle& m_expected;
    Session* m_live;
};

// ---------------------------------------------------------------------------------------------
// The player's and the timer's commands

using GameCommand = rc::state::Command<Oracle, Session>;

std::string yesNo(bool yes) {
    return yes ? "Yes" : "No";
}

// The draws a new game takes, and the answer to "end this game?" should Start ask it.
struct StartChoice {
    std::vector<std::int32_t> script = *modelcheck::drawScript();
    bool endGame =
        *rc::gen::weightedOneOf<bool>({{3, rc::gen::just(true)}, {1, rc::gen::just(false)}});

    void show(std::ostream& os) const {
        os << "draws [";
        for (std::size_t i = 0; i < script.size(); ++i)
            os << (i == 0 ? "" : " ") << script[i];
        os << "], end the game: " << yesNo(endGame);
    }
};

// Before a game in play is left: the question, and on Yes the reveal and its OK. Returns whether
// the player goes on.
bool giveUpConfirmed(Both& both, bool endGame) {
    if (!both.expected().mustAsk())
        return true;
    if (!endGame)
        return false;
    both.act(
        "revealSecret()", [](Oracle& o) { return o.giveUp(); },
        [](Game& g) { return g.revealSecret(); });
    both.compare("the reveal");
    both.act(
        "acknowledge() of the reveal", [](Oracle& o) { return o.acknowledge(); },
        [](Game& g) { return g.acknowledge(); });
    both.note("games given up");
    return true;
}

void playStart(Both& both, const StartChoice& choice) {
    if (!giveUpConfirmed(both, choice.endGame))
        return;
    both.loadDraws(choice.script);
    both.act(
        "start()", [&](Oracle& o) { return o.start(choice.script); },
        [](Game& g) { return g.start(); });
}

// A step of the player's or the timer's, compared whole with the oracle afterwards.
struct Step : GameCommand {
    void apply(Oracle& model) const override {
        Both both(model, nullptr);
        play(both);
    }

    void run(const Oracle& before, Session& session) const override {
        Oracle model = before;
        Both both(model, &session);
        const Reading seenBefore = readGame(*session.game, session.draws);
        play(both);
        std::ostringstream os;
        show(os);
        if (modelcheck::Coverage* coverage = modelcheck::counting()) {
            coverage->countStep();
            if (model.running())
                coverage->reach(model.tries() + 1);
        }
        if (before.locked() && changesNothingWhenLocked()) {
            modelcheck::note("inputs while locked");
            if (before.blinks() == 0)
                modelcheck::note("of them before the first blink");
            const std::vector<std::string> changed =
                differences(readGame(*session.game, session.draws), seenBefore);
            if (!changed.empty())
                RC_FAIL(os.str() + " changed the locked game:" + modelcheck::listed(changed));
        }
        both.compare("after " + os.str());
    }

    virtual void play(Both& both) const = 0;
    // A player's input, which the locked window never takes.
    virtual bool changesNothingWhenLocked() const { return true; }
};

struct StartClick final : Step {
    StartChoice choice;

    void play(Both& both) const override { playStart(both, choice); }
    void show(std::ostream& os) const override {
        os << "Start (";
        choice.show(os);
        os << ")";
    }
};

// Closing the window: a game in play is given up first (or kept, on No); a closed window ends
// the program, which the player launches again. The window manager's close reaches the locked
// window too.
struct CloseWindow final : Step {
    bool endGame = *rc::gen::arbitrary<bool>();

    void play(Both& both) const override {
        if (giveUpConfirmed(both, endGame))
            both.relaunch();
    }
    bool changesNothingWhenLocked() const override { return false; }
    void show(std::ostream& os) const override {
        os << "Close the window (end the game: " << yesNo(endGame) << ")";
    }
};

rc::Gen<int> mostlyIn(int from, int to) {
    return rc::gen::weightedOneOf<int>(
        {{6, rc::gen::inRange(from, to)}, {1, rc::gen::inRange(from - 2, to + 2)}});
}

struct PlaceTile final : Step {
    int digit = *mostlyIn(0, 10);
    int slot = *mostlyIn(0, 4);

    void play(Both& both) const override {
        both.act(
            "placeTile()", [this](Oracle& o) { return o.put(digit, slot); },
            [this](Game& g) { return g.placeTile(digit, slot); });
    }
    void show(std::ostream& os) const override {
        os << "Tile " << digit << " dropped on slot index " << slot;
    }
};

struct ExchangeSlots final : Step {
    int from = *mostlyIn(0, 4);
    int to = *mostlyIn(0, 4);

    void play(Both& both) const override {
        both.act(
            "exchangeSlots()", [this](Oracle& o) { return o.swapSlots(from, to); },
            [this](Game& g) { return g.exchangeSlots(from, to); });
    }
    void show(std::ostream& os) const override {
        os << "Slot index " << from << " dropped on slot index " << to;
    }
};

struct MarkTile final : Step {
    int digit = *mostlyIn(0, 10);

    void play(Both& both) const override {
        both.act(
            "markTile()", [this](Oracle& o) { return o.mark(digit); },
            [this](Game& g) { return g.markTile(digit); });
    }
    void show(std::ostream& os) const override { os << "Right-click on tile " << digit; }
};

struct TypeDigit final : Step {
    int digit = *mostlyIn(0, 10);

    void play(Both& both) const override {
        both.act(
            "typeDigit()", [this](Oracle& o) { return o.type(digit); },
            [this](Game& g) { return g.typeDigit(digit); });
    }
    void show(std::ostream& os) const override { os << "Key " << digit; }
};

struct EraseLastDigit final : Step {
    void play(Both& both) const override {
        both.act(
            "eraseLastDigit()", [](Oracle& o) { return o.backspace(); },
            [](Game& g) { return g.eraseLastDigit(); });
    }
    void show(std::ostream& os) const override { os << "Backspace"; }
};

struct ClearClick final : Step {
    void play(Both& both) const override {
        both.act(
            "clear()", [](Oracle& o) { return o.clear(); }, [](Game& g) { return g.clear(); });
    }
    void show(std::ostream& os) const override { os << "Clear"; }
};

// OK, then the result dialog's OK.
struct OkClick final : Step {
    void play(Both& both) const override {
        if (!both.act(
                "submit()", [](Oracle& o) { return o.submit(); },
                [](Game& g) { return g.submit(); }))
            return;
        both.compare("the result dialog");
        const bool won = both.expected().stage() == Stage::cracked;
        both.act(
            "acknowledge()", [](Oracle& o) { return o.acknowledge(); },
            [](Game& g) { return g.acknowledge(); });
        both.note(won ? "codes cracked" : "guesses missed");
    }
    void show(std::ostream& os) const override { os << "OK, and OK on the result dialog"; }
};

// A player with a guess in mind: Clear, then four tiles onto the slots.
struct Compose final : Step {
    std::array<int, oracle::slotCount> digits;
    std::array<int, oracle::slotCount> order = *modelcheck::fillOrder();

    explicit Compose(const Oracle& model) : digits(*modelcheck::guessInMind(model.secret())) {}

    void play(Both& both) const override {
        both.act(
            "clear()", [](Oracle& o) { return o.clear(); }, [](Game& g) { return g.clear(); });
        for (int index : order) {
            const int digit = digits[static_cast<std::size_t>(index)];
            both.act(
                "placeTile()", [&](Oracle& o) { return o.put(digit, index); },
                [&](Game& g) { return g.placeTile(digit, index); });
            both.compare("compose, tile " + std::to_string(digit) + " on slot index " +
                         std::to_string(index));
        }
    }
    void show(std::ostream& os) const override {
        os << "Clear, then tiles";
        for (int index : order)
            os << " " << digits[static_cast<std::size_t>(index)] << "->" << index;
    }
};

// One tick of the celebration's timer; after the last one the player answers "play again?".
struct TimerTick final : Step {
    bool playAgain = *rc::gen::arbitrary<bool>();
    StartChoice choice;

    void play(Both& both) const override {
        const bool over = both.act(
            "tick()", [](Oracle& o) { return o.tick(); }, [](Game& g) { return g.tick(); });
        if (!over)
            return;
        both.compare("the play-again question");
        both.note("celebrations finished");
        if (playAgain)
            playStart(both, choice);
        else
            both.act(
                "resetToIdle()",
                [](Oracle& o) {
                    o.backToIdle();
                    return true;
                },
                [](Game& g) {
                    g.resetToIdle();
                    return true;
                });
    }
    bool changesNothingWhenLocked() const override { return false; }
    void show(std::ostream& os) const override {
        os << "Timer tick (play again: " << yesNo(playAgain);
        if (playAgain) {
            os << "; ";
            choice.show(os);
        }
        os << ")";
    }
};

rc::Gen<std::shared_ptr<const GameCommand>> nextCommand(const Oracle& model) {
    using rc::state::gen::execOneOfWithArgs;
    if (model.locked())
        // Mostly the timer; now and then a player who tries anything at all while it blinks.
        return rc::gen::weightedOneOf<std::shared_ptr<const GameCommand>>({
            {24, execOneOfWithArgs<TimerTick>()(model)},
            {1, execOneOfWithArgs<CloseWindow>()(model)},
            {8, execOneOfWithArgs<StartClick, OkClick, ClearClick, PlaceTile, ExchangeSlots,
                                  MarkTile, TypeDigit, EraseLastDigit, Compose>()(model)},
        });
    // Repeated types weigh the choice towards what a game is mostly made of.
    return execOneOfWithArgs<StartClick, CloseWindow, PlaceTile, PlaceTile, PlaceTile,
                             ExchangeSlots, TypeDigit, TypeDigit, TypeDigit, EraseLastDigit,
                             MarkTile, MarkTile, ClearClick, Compose, Compose, Compose, OkClick,
                             OkClick, OkClick, OkClick, TimerTick, TimerTick>()(model);
}

} // namespace

modelcheck::Coverage gameCoverage() {
    return modelcheck::Coverage({"guesses missed", "codes cracked", "celebrations finished",
                                 "games given up", "relaunches", "inputs while locked",
                                 "of them before the first blink"},
                                "try reached");
}

bool checkRandomPlay(const std::string& defaults, modelcheck::Coverage& coverage) {
    const modelcheck::Counting counting(coverage);
    return modelcheck::checkWithDefaults(defaults, "random play keeps to the oracle", [] {
        if (modelcheck::Coverage* coverage = modelcheck::counting())
            coverage->beginSequence();
        Session session;
        Oracle launched;
        Both(launched, &session).compare("the first launch");
        rc::state::check(launched, session, &nextCommand);
    });
}

} // namespace kadrelo::model
