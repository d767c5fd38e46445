// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Writes the texts and colours the Python drivers of the real program look for (titles,
// questions, verdicts, accessible names, what a screen reader hears, the board's colours) as
// JSON, taken from the rules themselves: each text from GameTexts and each colour from
// BoardLook, for a Game brought to the state in question. The build runs it into its tree
// (kadrelo-facts.json); the harness reads the file (tests/harness/kadrelo_harness/facts.py), so
// no driver types a text or a colour of its own. It stops with a message, writing nothing, when
// a game does not reach the state a fact is read from.
//
//     write_facts OUTPUT.json

#include "rules/BoardLook.h"
#include "rules/GameTexts.h"
#include "tests/fakes/ScriptedDraws.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using kadrelo::Board;
using kadrelo::Colour;
using kadrelo::Game;
using kadrelo::Mark;
using kadrelo::Phase;
using kadrelo::ResultCode;
namespace texts = kadrelo::texts;

// The highest try whose title is written: far beyond any game a driver plays.
constexpr int lastTitledTry = 999;

// A JSON string (not named quoted: libstdc++ 14 brings std::quoted into argument-dependent
// lookup for std::string arguments): UTF-8 passes as it is; quotes, backslashes and control
// characters escaped.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (const auto byte = static_cast<unsigned char>(c); byte < 0x20) {
            constexpr std::string_view hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4U];
            out += hex[byte & 0xfU];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string listed(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items)
        out += (out.size() > 1 ? ", " : "") + item;
    return out + "]";
}

std::string strings(const std::vector<std::string>& items) {
    std::vector<std::string> quotedItems;
    quotedItems.reserve(items.size());
    for (const std::string& item : items)
        quotedItems.push_back(jsonString(item));
    return listed(quotedItems);
}

std::string rgb(const Colour& colour) {
    return listed(
        {std::to_string(colour.red), std::to_string(colour.green), std::to_string(colour.blue)});
}

// One JSON object, its members in the order of their names (std::map), so that the file
// changes only where a fact does.
std::string object(const std::map<std::string, std::string>& members, int indent) {
    const std::string inner(static_cast<std::size_t>(indent) + 2, ' ');
    std::string out = "{";
    bool first = true;
    for (const auto& [name, value] : members) {
        out += first ? "\n" : ",\n";
        out += inner;
        out += jsonString(name);
        out += ": ";
        out += value;
        first = false;
    }
    return out + "\n" + std::string(static_cast<std::size_t>(indent), ' ') + "}";
}

void require(bool holds, std::string_view what) {
    if (!holds)
        throw std::runtime_error("the game did not reach " + std::string(what));
}

// A game brought to the state in question, each from a fresh start.
struct States {
    // Where every game's secret comes from; a state that needs the secret reads it back from
    // its game.
    kadrelo::fakes::ScriptedDraws source{1, 2, 3, 4};

    Game idle() { return Game(source); }

    Game composing() {
        Game game(source);
        require(game.start() && game.phase() == Phase::composing, "a game composing a guess");
        return game;
    }

    // Composing, the digit's tile in the first slot.
    Game placed(int digit) {
        Game game = composing();
        require(game.typeDigit(digit) != kadrelo::TypedDigit::refused &&
                    game.board().isPlaced(digit),
                "a placed tile");
        return game;
    }

    // Composing, the digit's tile in the slot `index`.
    Game holding(int index, int digit) {
        Game game = composing();
        require(game.placeTile(digit, index) && game.board().slot(index) == digit,
                "a slot holding a digit");
        return game;
    }

    // `game` with the digit's tile marked as asked.
    static Game marked(Game game, int digit, Mark mark) {
        for (int steps = 0; steps < 3 && game.board().mark(digit) != mark; ++steps)
            game.markTile(digit);
        require(game.board().mark(digit) == mark, "a marked tile");
        return game;
    }

    // The code cracked at the first try, its result not yet acknowledged.
    Game cracked() {
        Game game = composing();
        for (const int digit : game.secret()->digits())
            game.typeDigit(digit);
        require(game.submit() && game.phase() == Phase::cracked, "a cracked code");
        return game;
    }

    // The cracked code acknowledged: the celebration after `ticks` blinks.
    Game celebrating(int ticks) {
        Game game = cracked();
        require(game.acknowledge() && game.phase() == Phase::celebrating, "the celebration");
        for (int tick = 0; tick < ticks; ++tick)
            game.tick();
        require(game.phase() == Phase::celebrating && game.celebrationTick() == ticks,
                "a blink of the celebration");
        return game;
    }

    // The game given up: the reveal.
    Game givenUp() {
        Game game = composing();
        require(game.revealSecret() && game.announcement() == kadrelo::Announcement::reveal,
                "the reveal of a game given up");
        return game;
    }

    // One guess scored (a miss: the secret's first digit left out), its result announced and
    // not yet acknowledged.
    Game scored() {
        Game game = composing();
        const int first = game.secret()->digits()[0];
        for (int digit = 0; digit < Board::tileCount && !game.canSubmit(); ++digit) {
            if (digit != first)
                game.typeDigit(digit);
        }
        require(game.submit() && game.phase() == Phase::composing &&
                    game.announcement() == kadrelo::Announcement::result,
                "a guess scored");
        return game;
    }

    // One guess scored and acknowledged.
    Game acknowledged() {
        Game game = scored();
        require(game.acknowledge() && game.triesTaken() == 1, "a guess acknowledged");
        return game;
    }

    // Composing, the first `count` slots filled by typing other digits than `digit` (the
    // lowest), so that the digit typed next goes into the slot `count`.
    Game filled(int count, int digit) {
        Game game = composing();
        for (int filler = 0; filler < Board::tileCount && fillers(game) < count; ++filler) {
            if (filler != digit)
                game.typeDigit(filler);
        }
        require(fillers(game) == count && !game.board().isPlaced(digit), "a board filled so far");
        return game;
    }

    static int fillers(const Game& game) {
        const std::optional<int> last = game.board().lastFilledSlot();
        return last ? *last + 1 : 0;
    }
};

// Each result code a guess can earn ("0H0B" to "4H0B"; three hits leave no place for a blow).
std::vector<ResultCode> resultCodes() {
    std::vector<ResultCode> codes;
    for (int hits = 0; hits <= 4; ++hits) {
        for (int blows = 0; hits + blows <= 4; ++blows) {
            if (hits != 3 || blows != 1)
                codes.push_back({hits, blows});
        }
    }
    return codes;
}

std::string textFacts(States& states) {
    return object(
        {
            {"gameName", jsonString(texts::gameName)},
            {"idleTitle", jsonString(texts::idleTitle)},
            {"questionCaption", jsonString(texts::questionCaption)},
            {"askEndGame", jsonString(texts::askEndGame)},
            {"askPlayAgain", jsonString(texts::askPlayAgain)},
            {"yesAnswer", jsonString(texts::yesAnswer)},
            {"noAnswer", jsonString(texts::noAnswer)},
            {"startCaption", jsonString(texts::startCaption)},
            {"okCaption", jsonString(texts::okCaption)},
            {"clearCaption", jsonString(texts::clearCaption)},
            {"historyName", jsonString(texts::historyName)},
            {"gameMenu", jsonString(texts::gameMenu)},
            {"helpMenu", jsonString(texts::helpMenu)},
            {"startMenuItem", jsonString(texts::startMenuItem())},
            {"exitMenuItem", jsonString(texts::exitMenuItem())},
            {"aboutMenuItem", jsonString(texts::aboutMenuItem())},
            {"aboutTitle", jsonString(texts::aboutTitle)},
            {"lossVerdict", jsonString(texts::resultDialogText(states.givenUp()).verdict)},
            {"crackedLabel", jsonString(texts::resultDialogText(states.cracked()).label)},
            {"noGameSpeech", jsonString(texts::noGameSpeech)},
            {"gameStartedSpeech", jsonString(texts::gameStartedSpeech(states.composing()))},
        },
        2);
}

// The window's titles: with no game, and for each try, as a game shows them.
std::string titleFacts(States& states) {
    std::vector<std::string> tries;
    for (int tryNumber = 1; tryNumber <= lastTitledTry; ++tryNumber)
        tries.push_back(texts::tryTitle(tryNumber));
    require(texts::windowTitle(states.composing()) == tries[0] &&
                texts::windowTitle(states.acknowledged()) == tries[1],
            "the titles of its first tries");
    return object(
        {{"idle", jsonString(texts::windowTitle(states.idle()))}, {"tries", strings(tries)}}, 2);
}

std::string verdictFacts() {
    std::map<std::string, std::string> verdicts;
    for (const ResultCode& code : resultCodes()) {
        const std::optional<std::string> verdict = texts::verdictFor(code);
        require(verdict.has_value(), "a verdict for " + code.text());
        verdicts[code.text()] = jsonString(*verdict);
    }
    return object(verdicts, 2);
}

// `text` with the one `part` in it replaced by the placeholder.
std::string replacedOnce(std::string text, const std::string& part, std::string_view placeholder,
                         std::string_view what) {
    const std::size_t at = text.find(part);
    require(!part.empty() && at != std::string::npos &&
                text.find(part, at + part.size()) == std::string::npos,
            what);
    text.replace(at, part.size(), placeholder);
    return text;
}

// A result acknowledged while the game goes on: {history} for the line read aloud, {try} for
// the name of the next try.
std::string acknowledgedTemplate(States& states) {
    const Game game = states.acknowledged();
    require(!game.history().empty(), "a history line");
    const std::string said =
        replacedOnce(texts::acknowledgedSpeech(game), texts::historySpeech(game.history().back()),
                     "{history}", "an acknowledgement that reads the history line");
    return replacedOnce(said, texts::tryName(game.triesTaken() + 1), "{try}",
                        "an acknowledgement that names the next try");
}

// The result dialog's label for a guess that missed: {code} for its result code.
std::string resultLabelTemplate(States& states) {
    const Game game = states.scored();
    require(game.lastResult().has_value(), "a result");
    return replacedOnce(texts::resultDialogText(game).label, game.lastResult()->text(), "{code}",
                        "a result label that shows the code");
}

// Texts with a part that varies, as templates: {guess}, {secret} and {version} stand in for the
// guess's digits, the secret's and the version; {history}, {try} and {code} as said above.
std::string templateFacts(States& states) {
    std::map<std::string, std::string> speeches;
    for (const ResultCode& code : resultCodes())
        speeches[code.text()] = jsonString(texts::historySpeech({"{guess}", code}));

    const Game givenUp = states.givenUp();
    const std::string secret = givenUp.secret()->text();
    std::string reveal = texts::resultDialogText(givenUp).label;
    const std::size_t at = reveal.find(secret);
    require(at != std::string::npos, "a reveal that shows the secret");
    reveal.replace(at, secret.size(), "{secret}");
    return object({{"historySpeech", object(speeches, 4)},
                   {"acknowledgedSpeech", jsonString(acknowledgedTemplate(states))},
                   {"resultLabel", jsonString(resultLabelTemplate(states))},
                   {"revealLabel", jsonString(reveal)},
                   {"versionLine", jsonString(texts::versionLine("{version}"))}},
                  2);
}

// What a screen reader hears from the board after a key, each from the game in the state the key
// left it in: a digit placed in each slot (by index, then digit), the first digit of the next
// guess, a digit refused because it sits in a slot already, Backspace taking a digit back from a
// slot, Enter with the first slots filled (by how many), the board read out while empty and with
// one digit in its first slot; and each try's name as a speech ends with it.
std::string speechFacts(States& states) {
    std::vector<std::string> placed;
    std::vector<std::string> refused;
    std::vector<std::string> erased;
    std::vector<std::string> missing;
    for (int index = 0; index < Board::slotCount; ++index) {
        std::vector<std::string> placedHere;
        std::vector<std::string> refusedHere;
        std::vector<std::string> erasedHere;
        for (int digit = 0; digit < Board::tileCount; ++digit) {
            Game game = states.filled(index, digit);
            const kadrelo::TypedDigit typed = game.typeDigit(digit);
            require(typed == kadrelo::TypedDigit::placed && game.board().slot(index) == digit,
                    "a digit typed into its slot");
            placedHere.push_back(texts::digitSpeech(game, digit, typed));

            Game again = states.holding(index, digit);
            const kadrelo::TypedDigit typedAgain = again.typeDigit(digit);
            require(typedAgain == kadrelo::TypedDigit::refused, "a digit refused");
            refusedHere.push_back(texts::digitSpeech(again, digit, typedAgain));

            const std::optional<kadrelo::ErasedDigit> taken = game.eraseLastDigit();
            require(taken && taken->slot == index && taken->digit == digit,
                    "a digit taken back from its slot");
            erasedHere.push_back(texts::erasedSpeech(*taken));
        }
        placed.push_back(strings(placedHere));
        refused.push_back(strings(refusedHere));
        erased.push_back(strings(erasedHere));
        // Enter with the slots before this one filled.
        Game partial = states.filled(index, Board::tileCount - 1);
        require(!partial.canSubmit(), "a board short of digits");
        missing.push_back(jsonString(texts::missingSpeech(partial)));
    }

    std::vector<std::string> began;
    std::vector<std::string> firstOnly;
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        Game game = states.acknowledged();
        const kadrelo::TypedDigit typed = game.typeDigit(digit);
        require(typed == kadrelo::TypedDigit::beganNextGuess && game.board().slot(0) == digit,
                "the next guess begun by a digit");
        began.push_back(texts::digitSpeech(game, digit, typed));
        firstOnly.push_back(texts::boardSpeech(states.placed(digit)));
    }

    std::vector<std::string> tries;
    for (int tryNumber = 1; tryNumber <= lastTitledTry; ++tryNumber)
        tries.push_back(texts::tryName(tryNumber));

    return object(
        {
            {"digit.placed", listed(placed)},
            {"digit.began", strings(began)},
            {"digit.refused", listed(refused)},
            {"erased", listed(erased)},
            {"missing", listed(missing)},
            {"board.empty", jsonString(texts::boardSpeech(states.composing()))},
            {"board.first", strings(firstOnly)},
            {"tries", strings(tries)},
        },
        2);
}

// What assistive technology reads for each tile (by digit) and slot (by index) in each state.
std::string nameFacts(States& states) {
    const auto tiles = [](const std::function<Game(int)>& state) {
        std::vector<std::string> names;
        names.reserve(Board::tileCount);
        for (int digit = 0; digit < Board::tileCount; ++digit)
            names.push_back(texts::tileDescription(state(digit), digit));
        return strings(names);
    };
    std::vector<std::string> emptySlots;
    std::vector<std::string> holding;
    for (int index = 0; index < Board::slotCount; ++index) {
        emptySlots.push_back(texts::slotDescription(states.composing(), index));
        std::vector<std::string> digits;
        digits.reserve(Board::tileCount);
        for (int digit = 0; digit < Board::tileCount; ++digit)
            digits.push_back(texts::slotDescription(states.holding(index, digit), index));
        holding.push_back(strings(digits));
    }
    return object(
        {
            {"tile.unusable", tiles([&](int) { return states.idle(); })},
            {"tile.usable", tiles([&](int) { return states.composing(); })},
            {"tile.placed", tiles([&](int digit) { return states.placed(digit); })},
            {"tile.usable.fuchsia", tiles([&](int digit) {
                 return States::marked(states.composing(), digit, Mark::fuchsia);
             })},
            {"tile.usable.black", tiles([&](int digit) {
                 return States::marked(states.composing(), digit, Mark::black);
             })},
            {"tile.placed.fuchsia", tiles([&](int digit) {
                 return States::marked(states.placed(digit), digit, Mark::fuchsia);
             })},
            {"tile.placed.black", tiles([&](int digit) {
                 return States::marked(states.placed(digit), digit, Mark::black);
             })},
            {"slot.empty", strings(emptySlots)},
            {"slot.holding", listed(holding)},
        },
        2);
}

// The board's colours. A state whose tiles (or slots) differ in colour is named by the tile's
// parity ("odd" for 1, 3, ..., 9); every other state has one colour for all of them, and the
// program stops if the rules ever give it several.
std::string colourFacts(States& states) {
    std::map<std::string, std::string> colours{{"board", rgb(kadrelo::boardBackground)}};
    const auto add = [&](const std::string& name, const kadrelo::PanelLook& look) {
        for (const auto& [suffix, colour] : {std::pair{std::string(), look.colour},
                                             std::pair{std::string(".text"), look.fontColour}}) {
            const std::string key = name + suffix;
            const std::string value = rgb(colour);
            require(colours.emplace(key, value).second || colours[key] == value,
                    "one colour for every " + key);
        }
    };
    const auto allTiles = [&](const std::string& name, const Game& game) {
        for (int digit = 0; digit < Board::tileCount; ++digit)
            add(name, kadrelo::tileLook(game, digit));
    };
    const auto allSlots = [&](const std::string& name, const Game& game) {
        for (int index = 0; index < Board::slotCount; ++index)
            add(name, kadrelo::slotLook(game, index));
    };
    const auto byParity = [&](const std::string& name, const Game& game) {
        for (int digit = 0; digit < Board::tileCount; ++digit)
            add(name + (digit % 2 == 1 ? ".odd" : ".even"), kadrelo::tileLook(game, digit));
    };

    allTiles("tile.idle", states.idle());
    allSlots("slot.idle", states.idle());
    allTiles("tile.composing", states.composing());
    allSlots("slot.composing", states.composing());
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        add("tile.placed", kadrelo::tileLook(states.placed(digit), digit));
        add("tile.marked.fuchsia",
            kadrelo::tileLook(States::marked(states.composing(), digit, Mark::fuchsia), digit));
        add("tile.marked.black",
            kadrelo::tileLook(States::marked(states.composing(), digit, Mark::black), digit));
    }
    byParity("tile.celebrating", states.celebrating(0));
    allSlots("slot.celebrating", states.celebrating(0));
    byParity("tile.blinking", states.celebrating(1));
    allSlots("slot.blinking", states.celebrating(1));
    return object(colours, 2);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_facts OUTPUT.json\n";
        return 2;
    }
    const std::string output = argv[1];
    try {
        States states;
        const std::string facts = object(
            {
                {"texts", textFacts(states)},
                {"titles", titleFacts(states)},
                {"verdicts", verdictFacts()},
                {"templates", templateFacts(states)},
                {"speeches", speechFacts(states)},
                {"names", nameFacts(states)},
                {"colours", colourFacts(states)},
            },
            0);
        std::ofstream file(output, std::ios::binary | std::ios::trunc);
        file << facts << '\n';
        file.close();
        if (!file) {
            std::cerr << "write_facts: cannot write " << output << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "write_facts: " << error.what() << '\n';
        std::remove(output.c_str());
        return 1;
    }
    return 0;
}
