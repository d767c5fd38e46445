// A model of one Kadrelo session, played against kadrelo::Game by RapidCheck: every click,
// drag, timer tick and answer a player can give, with the state each one should leave behind.
#pragma once

#include "rules/DrawSource.h"
#include "rules/Game.h"

#include <rapidcheck/detail/TestParams.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kadrelo::model {

// The k-th draw of a start: the scripted values first, then 0, 1, 2, ... so that the redraws of
// a repeated digit always come to an end.
std::int32_t scriptedDraw(const std::vector<std::int32_t>& script, std::size_t k);

// The draw source the game under test gets: each start takes its draws from the script the
// player's command carries, and every call is counted.
class ScriptedDraws final : public DrawSource {
public:
    void load(std::vector<std::int32_t> script);
    void reseed() override;
    std::int32_t next() override;

    int reseeds() const { return m_reseeds; }
    long draws() const { return m_draws; }
    // A draw was taken after a script was loaded but before the start reseeded the source.
    bool drewBeforeReseed() const { return m_drewBeforeReseed; }

private:
    std::vector<std::int32_t> m_script;
    std::size_t m_position = 0;
    bool m_reseededSinceLoad = false;
    bool m_drewBeforeReseed = false;
    int m_reseeds = 0;
    long m_draws = 0;
};

// The program under test: the game and its draws. Closing the window ends the program; the model
// then launches a new one.
struct Session {
    Session();
    void relaunch();

    std::unique_ptr<ScriptedDraws> draws;
    std::unique_ptr<Game> game;
};

enum class BoardMode {
    idle,      // no game: nothing can be dragged
    composing, // a game runs and the player composes a guess
    decorated, // the code has been cracked: the win decoration, nothing can be dragged
};

enum class Mark { yellow, fuchsia, black };

// What the game should be, derived from the player's actions alone.
struct Model {
    BoardMode mode = BoardMode::idle;
    std::array<int, 4> secret{};
    bool dealt = false;                       // a game has been started since the launch
    std::array<int, 4> slots{-1, -1, -1, -1}; // -1: an empty slot
    std::array<Mark, 10> marks{};             // every tile's colour
    std::string caption = "Kadrelo";
    std::string ansCaption = "Ans";
    std::string ansLabel = "lblAns";
    std::vector<std::string> history;
    std::string lastCode;
    int tryCount = 0;
    bool celebrating = false; // the celebration's timer runs
    int ticks = 0;            // ticks of the running celebration
    int reseeds = 0;
    long draws = 0;

    bool running() const { return mode != BoardMode::idle; }
    bool labelSolved() const;
    bool solved() const { return running() && labelSolved(); }
    bool giveUpCondition() const { return running() && !labelSolved(); }
    // From the win decoration to the play-again question the window takes no input.
    bool windowEnabled() const { return !celebrating; }
    bool allFilled() const;
    bool placed(int digit) const;
    std::string guessText() const;

    void formCreate();
    void prepareReveal();
    bool start(const std::vector<std::int32_t>& script);
    bool clear();
    bool drop(int targetTag, int sourceTag);
    bool typeDigit(int digit);
    bool eraseLastDigit();
    void mouseDownOnTile(int digit, bool rightButtonDown);
    // Returns whether OK acted (every slot filled); the result code goes to lastCode.
    bool submit();
    void acknowledge();
    bool timerTick();
};

// "1st", "2nd", "3rd", then "th" for every number from 4 on (the game writes 21th, 22th, ...).
std::string ordinal(int n);

// Compares every observable part of the game with the model, and checks the rules that hold
// whatever the model says. Fails the running RapidCheck case on the first difference.
void checkGame(const Model& model, const Session& session, const std::string& when);

// How much of the game the random play reached.
struct Coverage {
    long sequences = 0;
    long steps = 0;
    long missed = 0;  // guesses scored that did not crack the code
    long cracked = 0; // guesses that cracked it
    long celebrationsFinished = 0;
    long givenUp = 0;
    long relaunches = 0;
    long lockedInputs = 0; // player's inputs while the celebration locked the window
    int maxTry = 0;        // the highest try a title named
};

// Runs the random play with these parameters. Returns whether every sequence kept the rules;
// report gets RapidCheck's message (the seed and the shrunk steps on a failure).
bool checkRandomPlay(const rc::detail::TestParams& params, std::string& report, Coverage& coverage);

// RapidCheck's parameters: RC_PARAMS as the caller set it, over the given defaults
// ("seed=1 max_success=2000 ..."). Call it before anything else in RapidCheck runs.
rc::detail::TestParams paramsWithDefaults(const std::string& defaults);

} // namespace kadrelo::model
