// A second account of Kadrelo's rules, for the model tests: what one program run of the game
// should hold and show after any sequence of the player's and the timer's acts. It is written
// apart from rules/ on purpose and in plainer terms (digits as ints, texts as strings), so that
// a slip in the game and the same slip here would have to be made twice, differently.
//
// It knows nothing of windows: the window model adds the focus, the dialogs and the input on top
// of it. Every act returns whether the game takes it; an act it refuses changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace oracle {

inline constexpr int noDigit = -1;
inline constexpr int slotCount = 4;
inline constexpr int tileCount = 10;
// Blinks of the win's celebration (200 ms each) before the play-again question.
inline constexpr int celebrationBlinks = 20;

enum class Stage {
    noGame,      // before the first start, and after "play again?" was answered No
    guessing,    // a game is on: the player builds guesses and submits them
    cracked,     // the winning result is on show and waits for its OK
    blinking,    // the celebration: the board blinks and the player is ignored
    askingAgain, // the blinking is over and "play again?" is on screen
};

const char* stageName(Stage stage);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// A tile or slot as the player sees it.
struct PanelLook {
    std::string caption;
    Rgb colour;
    Rgb fontColour;
    int points = 0;
    bool draggable = false;

    bool operator==(const PanelLook&) const = default;
};

// "#ff00ff"
std::string describe(const Rgb& colour);
// {"7" #ffff00/#808080 14pt fixed}
std::string describe(const PanelLook& look);

// What the result dialog is about.
enum class Topic { nothing, result, reveal };

const char* topicName(Topic topic);

// One acknowledged guess: the slots' digits as they stood, and the code of the last scored
// guess ("" if none was scored yet in this program run).
struct Acknowledged {
    std::string guess;
    std::string code;

    bool operator==(const Acknowledged&) const = default;
};

// The secret four draws make, and how many draws it took.
struct Deal {
    std::string secret;
    int drawsTaken = 0;
};

// The k-th draw of a start: the script's values, then 0, 1, 2, ... once it runs out.
std::int32_t drawOf(const std::vector<std::int32_t>& script, std::size_t k);
// d1 to d4 are drawn first (each draw modulo 10); then d2, d3 and d4 are drawn again, in that
// order, for as long as each repeats a digit before it.
Deal deal(const std::vector<std::int32_t>& script);
// "1H2B": hits are digits in their place, blows digits of the secret elsewhere.
std::string resultCode(const std::string& secret, const std::array<int, slotCount>& guess);
// The verdict the result dialog's caption shows for a code; "" for a code no guess can score.
std::string verdict(const std::string& code);
// "Kadrelo - 1st Try", "2nd", "3rd", and "th" for everything after (even 21th).
std::string tryTitle(int tryNumber);

class Oracle {
public:
    // A program as it first appears: no game yet, no draws taken.
    Oracle() = default;
    // The program launched again after its window closed. The tests give every launch the same
    // draw source, so the draws it was asked for are kept.
    Oracle relaunched() const;

    // ----- The acts ------------------------------------------------------------------------
    // A new game from these draws. Refused only while the board blinks.
    bool start(const std::vector<std::int32_t>& draws);
    // The player gives the game up: the dialog shows the secret and waits for its OK.
    bool giveUp();
    bool clear();
    // A tile dropped on a slot; whatever the slot held goes back to its tile.
    bool put(int digit, int slot);
    // A slot dropped on a slot (itself too): the two trade what they hold.
    bool swapSlots(int from, int to);
    // Keyboard play: the digit goes to the first empty slot; Backspace empties the last filled.
    bool type(int digit);
    bool backspace();
    // A right-click on a tile: yellow -> fuchsia -> black -> yellow.
    bool mark(int digit);
    // OK: the guess is scored and the dialog shows the result.
    bool submit();
    // The dialog's OK: one line more in the history and one try more; after a win, the blinking.
    bool acknowledge();
    // One blink; true on the last one, when the play-again question is due.
    bool tick();
    // "Play again?" answered No (and the program's first appearance): no game.
    void backToIdle();

    // ----- What the game holds -------------------------------------------------------------
    Stage stage() const { return m_stage; }
    bool running() const { return m_stage != Stage::noGame; }
    bool locked() const { return m_stage == Stage::blinking; }
    // Leaving now gives up a game in play: the player is asked first.
    bool mustAsk() const { return m_stage == Stage::guessing; }
    bool solved() const;
    bool full() const;
    bool placed(int digit) const;
    const std::array<int, slotCount>& slotDigits() const { return m_slots; }
    // Right-clicks on the tile modulo 3: 0 yellow, 1 fuchsia, 2 black.
    int markOf(int digit) const;
    // The filled slots' digits, left to right.
    std::string guessText() const;
    // "" before the first game.
    const std::string& secret() const { return m_secret; }
    const std::vector<Acknowledged>& history() const { return m_history; }
    // "  1234  -->  0H2B"
    std::string historyLine(std::size_t line) const;
    int selectedLine() const { return m_selectedLine; }
    int tries() const { return m_tries; }
    const std::string& lastCode() const { return m_lastCode; }
    Topic topic() const { return m_topic; }
    const std::string& dialogCaption() const { return m_dialogCaption; }
    const std::string& dialogLabel() const { return m_dialogLabel; }
    bool awaitingOk() const { return m_awaitingOk; }
    int blinks() const { return m_blinks; }
    // What the game asked of its draw source, in order: 'R' for a reseed, 'N' for a draw.
    const std::string& drawCalls() const { return m_drawCalls; }

    // ----- What the player sees ------------------------------------------------------------
    std::string title() const;
    PanelLook tile(int digit) const;
    PanelLook slot(int index) const;
    // What a screen reader says for a tile and a slot.
    std::string tileSpeech(int digit) const;
    std::string slotSpeech(int index) const;

private:
    void emptySlots();
    bool inCelebration() const;

    Stage m_stage = Stage::noGame;
    std::array<int, slotCount> m_slots{noDigit, noDigit, noDigit, noDigit};
    std::array<int, tileCount> m_marks{};
    std::string m_secret;
    std::vector<Acknowledged> m_history;
    int m_selectedLine = -1;
    int m_tries = 0;
    std::string m_lastCode;
    Topic m_topic = Topic::nothing;
    std::string m_dialogCaption;
    std::string m_dialogLabel;
    bool m_awaitingOk = false;
    int m_blinks = 0;
    std::string m_drawCalls;
};

} // namespace oracle
