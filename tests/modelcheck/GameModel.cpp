// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/GameModel.h"

#include "rules/Game.h"
#include "tests/fakes/ScriptedDraws.h"
#include "tests/modelcheck/GameReading.h"
#include "tests/modelcheck/Generators.h"
#include "tests/modelcheck/ModelRun.h"
#include "tests/modelcheck/OracleGame.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

namespace kadrelo::model {

namespace {

using modelcheck::GameReading;
using modelcheck::readGame;

// The program under test: the game and the draws it is given. One draw source serves every
// launch of a sequence, so its record of calls spans them all.
struct Session {
    Session() { relaunch(); }
    void relaunch() {
        game.reset();
        game = std::make_unique<Game>(draws);
    }
    GameReading read() const { return readGame(*game, draws); }

    fakes::ScriptedDraws draws;
    std::unique_ptr<Game> game;
};

// ---------------------------------------------------------------------------------------------
// Playing an act on the oracle and on the game

// A command plays its acts through this: on the oracle alone while RapidCheck works out the
// next state, and on the game too while it runs, comparing what each returns. The two take the
// same calls, so an act is written once, for either.
class Both {
public:
    Both(oracle::Game& expected, Session* live) : m_expected(expected), m_live(live) {}

    const oracle::Game& expected() const { return m_expected; }

    template <typename Act> bool act(const std::string& what, Act act) {
        const bool taken = act(m_expected);
        if (m_live != nullptr)
            agree(what, act(*m_live->game), taken);
        return taken;
    }

    // The oracle is told the draws a start makes its secret from; the game takes them from its
    // draw source.
    bool start(const std::vector<std::int32_t>& script) {
        const bool taken = m_expected.start(script);
        if (m_live != nullptr) {
            m_live->draws.load(script);
            agree("start()", m_live->game->start(), taken);
        }
        return taken;
    }

    void relaunch() {
        m_expected = m_expected.relaunched();
        if (m_live != nullptr) {
            modelcheck::note("relaunches");
            m_live->relaunch();
        }
    }

    // Everything the game holds, against the oracle, at a point where the player can see it.
    void compare(const std::string& when) const {
        if (m_live == nullptr)
            return;
        std::vector<std::string> problems =
            modelcheck::differencesByName(m_live->read(), readGame(m_expected));
        const std::vector<std::string> broken = modelcheck::brokenInvariants(*m_live->game);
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
    static void agree(const std::string& what, bool gameTook, bool oracleTook) {
        if (gameTook != oracleTook)
            RC_FAIL(what + (oracleTook ? " was refused; the oracle takes it"
                                       : " was taken; the oracle refuses it"));
    }

    oracle::Game& m_expected;
    Session* m_live;
};

// ---------------------------------------------------------------------------------------------
// The player's and the timer's commands

using GameCommand = rc::state::Command<oracle::Game, Session>;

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
    if (!both.expected().mustConfirmGiveUp())
        return true;
    if (!endGame)
        return false;
    both.act("revealSecret()", [](auto& game) { return game.revealSecret(); });
    both.compare("the reveal");
    both.act("acknowledge() of the reveal", [](auto& game) { return game.acknowledge(); });
    both.note("games given up");
    return true;
}

void playStart(Both& both, const StartChoice& choice) {
    if (!giveUpConfirmed(both, choice.endGame))
        return;
    both.start(choice.script);
}

// A step of the player's or the timer's, compared whole with the oracle afterwards.
// Whether a move was taken, as the oracle answers it: the game says more (what a digit did, what
// Backspace took), which the readings after the move compare.
bool taken(bool took) {
    return took;
}
bool taken(TypedDigit typed) {
    return typed != TypedDigit::refused;
}
bool taken(const std::optional<ErasedDigit>& erased) {
    return erased.has_value();
}

struct Step : GameCommand {
    void apply(oracle::Game& model) const override {
        Both both(model, nullptr);
        play(both);
    }

    void run(const oracle::Game& before, Session& session) const override {
        oracle::Game model = before;
        Both both(model, &session);
        const GameReading seenBefore = session.read();
        play(both);
        std::ostringstream os;
        show(os);
        if (modelcheck::Coverage* coverage = modelcheck::counting()) {
            coverage->countStep();
            if (model.isRunning())
                coverage->reach(model.triesTaken() + 1);
        }
        if (before.isLocked() && changesNothingWhenLocked()) {
            modelcheck::note("inputs while locked");
            if (before.celebrationTick() == 0)
                modelcheck::note("of them before the first blink");
            const std::vector<std::string> changed =
                modelcheck::differencesByName(session.read(), seenBefore);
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
        both.act("placeTile()", [this](auto& game) { return game.placeTile(digit, slot); });
    }
    void show(std::ostream& os) const override {
        os << "Tile " << digit << " dropped on slot index " << slot;
    }
};

struct ExchangeSlots final : Step {
    int from = *mostlyIn(0, 4);
    int to = *mostlyIn(0, 4);

    void play(Both& both) const override {
        both.act("exchangeSlots()", [this](auto& game) { return game.exchangeSlots(from, to); });
    }
    void show(std::ostream& os) const override {
        os << "Slot index " << from << " dropped on slot index " << to;
    }
};

struct MarkTile final : Step {
    int digit = *mostlyIn(0, 10);

    void play(Both& both) const override {
        both.act("markTile()", [this](auto& game) { return game.markTile(digit); });
    }
    void show(std::ostream& os) const override { os << "Right-click on tile " << digit; }
};

struct TypeDigit final : Step {
    int digit = *mostlyIn(0, 10);

    void play(Both& both) const override {
        both.act("typeDigit()", [this](auto& game) { return taken(game.typeDigit(digit)); });
    }
    void show(std::ostream& os) const override { os << "Key " << digit; }
};

struct EraseLastDigit final : Step {
    void play(Both& both) const override {
        both.act("eraseLastDigit()", [](auto& game) { return taken(game.eraseLastDigit()); });
    }
    void show(std::ostream& os) const override { os << "Backspace"; }
};

struct ClearClick final : Step {
    void play(Both& both) const override {
        both.act("clear()", [](auto& game) { return game.clear(); });
    }
    void show(std::ostream& os) const override { os << "Clear"; }
};

// OK, then the result dialog's OK.
struct OkClick final : Step {
    void play(Both& both) const override {
        if (!both.act("submit()", [](auto& game) { return game.submit(); }))
            return;
        both.compare("the result dialog");
        const bool won = both.expected().phase() == oracle::Phase::cracked;
        both.act("acknowledge()", [](auto& game) { return game.acknowledge(); });
        both.note(won ? "codes cracked" : "guesses missed");
    }
    void show(std::ostream& os) const override { os << "OK, and OK on the result dialog"; }
};

// A player with a guess in mind: Clear, then four tiles onto the slots.
struct Compose final : Step {
    std::array<int, oracle::slotCount> digits;
    std::array<int, oracle::slotCount> order = *modelcheck::fillOrder();

    explicit Compose(const oracle::Game& model)
        : digits(*modelcheck::guessInMind(model.secret() ? model.secret()->text() : "")) {}

    void play(Both& both) const override {
        both.act("clear()", [](auto& game) { return game.clear(); });
        for (int index : order) {
            const int digit = digits[static_cast<std::size_t>(index)];
            both.act("placeTile()", [&](auto& game) { return game.placeTile(digit, index); });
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
        const bool over = both.act("tick()", [](auto& game) { return game.tick(); });
        if (!over)
            return;
        both.compare("the play-again question");
        both.note("celebrations finished");
        if (playAgain)
            playStart(both, choice);
        else
            both.act("resetToIdle()", [](auto& game) {
                game.resetToIdle();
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

rc::Gen<std::shared_ptr<const GameCommand>> nextCommand(const oracle::Game& model) {
    using rc::state::gen::execOneOfWithArgs;
    if (model.isLocked())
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
        oracle::Game launched;
        Both(launched, &session).compare("the first launch");
        rc::state::check(launched, session, &nextCommand);
    });
}

} // namespace kadrelo::model
