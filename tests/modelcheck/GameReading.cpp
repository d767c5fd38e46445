// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/GameReading.h"

#include "rules/BoardLook.h"
#include "rules/GameTexts.h"

#include <array>
#include <regex>
#include <set>
#include <utility>

namespace modelcheck {

namespace {

// The names below serve kadrelo's enumerations and the oracle's alike: they have the same
// enumerators; one left out here reads as "?".
template <typename Enum, std::size_t count>
std::string nameIn(const std::array<std::pair<Enum, const char*>, count>& names, Enum value) {
    for (const auto& [named, name] : names) {
        if (named == value)
            return name;
    }
    return "?";
}

template <typename Phase> std::string phaseName(Phase phase) {
    return nameIn<Phase, 5>({{{Phase::idle, "idle"},
                              {Phase::composing, "composing"},
                              {Phase::cracked, "cracked"},
                              {Phase::celebrating, "celebrating"},
                              {Phase::celebrated, "celebrated"}}},
                            phase);
}

template <typename Announcement> std::string announcementName(Announcement announcement) {
    return nameIn<Announcement, 3>({{{Announcement::none, "none"},
                                     {Announcement::result, "the result"},
                                     {Announcement::reveal, "the reveal"}}},
                                   announcement);
}

// '-' no mark, 'f' fuchsia, 'b' black.
template <typename Mark> char markLetter(Mark mark) {
    return nameIn<Mark, 3>({{{Mark::none, "-"}, {Mark::fuchsia, "f"}, {Mark::black, "b"}}}, mark)
        .front();
}

template <typename Guess> std::string slotsText(const Guess& slots) {
    // Appended piece by piece: g++ 12 at -O3 takes "x" + std::string&& for an overlapping copy
    // (a false -Wrestrict).
    std::string text = "[";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += slots[i] < 0 ? std::string("-") : std::to_string(slots[i]);
    }
    text += ']';
    return text;
}

template <typename Result> std::string resultText(const std::optional<Result>& result) {
    return result ? result->text() : std::string("none");
}

// One reading for both games.
template <typename Game> GameReading read(const Game& game) {
    GameReading r;
    const auto& board = game.board();
    r.phase = phaseName(game.phase());
    r.isRunning = game.isRunning();
    r.isSolved = game.isSolved();
    r.mustConfirmGiveUp = game.mustConfirmGiveUp();
    r.isLocked = game.isLocked();
    r.canSubmit = game.canSubmit();
    std::array<int, kadrelo::Board::slotCount> digits{};
    for (int index = 0; index < kadrelo::Board::slotCount; ++index)
        digits.at(static_cast<std::size_t>(index)) = board.slot(index).value_or(-1);
    r.inSlots = slotsText(digits);
    r.guess = slotsText(board.guess());
    r.guessText = board.guessText();
    for (int digit = 0; digit < kadrelo::Board::tileCount; ++digit) {
        if (board.isPlaced(digit))
            r.placed += static_cast<char>('0' + digit);
        r.marks += markLetter(board.mark(digit));
    }
    r.secret = game.secret() ? game.secret()->text() : std::string("none");
    for (const auto& entry : game.history())
        r.history.push_back(entry.guess + " / " + resultText(entry.result));
    r.selectedHistoryLine = game.selectedHistoryLine();
    r.triesTaken = game.triesTaken();
    r.lastResult = resultText(game.lastResult());
    r.announcement = announcementName(game.announcement());
    r.celebrationTick = game.celebrationTick();
    return r;
}

// "0123456789 1234": the digits of the tiles that drag, then the numbers of the slots.
template <typename TileDrags, typename SlotDrags>
std::string draggableText(TileDrags tileDrags, SlotDrags slotDrags) {
    std::string text;
    for (int digit = 0; digit < kadrelo::Board::tileCount; ++digit) {
        if (tileDrags(digit))
            text += static_cast<char>('0' + digit);
    }
    text += ' ';
    for (int index = 0; index < kadrelo::Board::slotCount; ++index) {
        if (slotDrags(index))
            text += static_cast<char>('1' + index);
    }
    return text;
}

} // namespace

void GameReading::addTo(Readings& r) const {
    r.add("the phase", phase);
    r.add("running", isRunning);
    r.add("solved", isSolved);
    r.add("asks before a give-up", mustConfirmGiveUp);
    r.add("locked", isLocked);
    r.add("OK offered", canSubmit);
    r.add("the slots", inSlots);
    r.add("the guess scored", guess);
    r.add("the guess text", quoted(guessText));
    r.add("the placed tiles", quoted(placed));
    r.add("the marks", quoted(marks));
    r.add("the panels that drag", quoted(draggable));
    r.add("the secret", secret);
    r.add("the history entries", history);
    r.add("the selected history line", selectedHistoryLine);
    r.add("tries taken", triesTaken);
    r.add("the last result", lastResult);
    r.add("the result dialog tells", announcement);
    r.add("the celebration's tick", celebrationTick);
    r.add("the draw source's calls", quoted(drawCalls));
}

GameReading readGame(const kadrelo::Game& game, const kadrelo::fakes::ScriptedDraws& draws) {
    GameReading r = read(game);
    r.draggable =
        draggableText([&game](int digit) { return kadrelo::tileLook(game, digit).draggable; },
                      [&game](int index) { return kadrelo::slotLook(game, index).draggable; });
    r.drawCalls = draws.log();
    return r;
}

GameReading readGame(const oracle::Game& game) {
    GameReading r = read(game);
    r.draggable = draggableText([&game](int digit) { return game.isTileDraggable(digit); },
                                [&game](int /*index*/) { return game.isSlotDraggable(); });
    r.drawCalls = game.drawCalls();
    return r;
}

std::vector<std::string> brokenInvariants(const kadrelo::Game& game) {
    std::vector<std::string> broken;
    if (const auto& secret = game.secret()) {
        const std::set<int> digits(secret->digits().begin(), secret->digits().end());
        if (digits.size() != 4 || *digits.begin() < 0 || *digits.rbegin() > 9)
            broken.push_back("the secret " + secret->text() + " is not four different digits");
    }
    std::set<int> onSlots;
    int filled = 0;
    for (const std::optional<int>& slot : game.board().slotContents()) {
        if (!slot)
            continue;
        ++filled;
        if (!onSlots.insert(*slot).second)
            broken.push_back("the digit " + std::to_string(*slot) + " is on two slots");
    }
    if (game.canSubmit() != (filled == kadrelo::Board::slotCount))
        broken.push_back(std::string("OK is ") + (game.canSubmit() ? "" : "not ") +
                         "offered with " + std::to_string(filled) + " slots filled");
    static const std::regex lineShape("  [0-9]{0,4}  -->  ([0-4]H[0-4]B)?");
    for (const kadrelo::HistoryEntry& entry : game.history()) {
        if (!std::regex_match(kadrelo::texts::historyLine(entry), lineShape))
            broken.push_back("the history line \"" + kadrelo::texts::historyLine(entry) + "\"");
    }
    const int lines = static_cast<int>(game.history().size());
    if (game.selectedHistoryLine() < -1 || game.selectedHistoryLine() >= lines)
        broken.push_back("the selected line " + std::to_string(game.selectedHistoryLine()) +
                         " of " + std::to_string(lines));
    if (game.celebrationTick() < 0 || game.celebrationTick() >= kadrelo::Game::celebrationTicks)
        broken.push_back("the celebration's tick is " + std::to_string(game.celebrationTick()));
    return broken;
}

} // namespace modelcheck
