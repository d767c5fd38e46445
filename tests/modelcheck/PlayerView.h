// What the player sees of a game, whether read off kadrelo::Game through its looks and texts or
// off the real windows: the board, the offered buttons, the title, the history, the result
// dialog, and the draws the game asked for. Each model test fills one from what it tests; the
// oracle says what it should be.
#pragma once

#include "tests/modelcheck/Oracle.h"
#include "tests/modelcheck/Readings.h"

#include <array>
#include <string>
#include <vector>

namespace modelcheck {

struct PlayerView {
    std::array<oracle::PanelLook, oracle::tileCount> tiles;
    std::array<std::string, oracle::tileCount> tileSpeech;
    std::array<oracle::PanelLook, oracle::slotCount> slotLooks;
    std::array<std::string, oracle::slotCount> slotSpeech;
    bool okOffered = false;
    bool clearOffered = false;
    // From the win's OK to the play-again question nothing the player does is taken.
    bool locked = false;
    std::string title;
    std::vector<std::string> history;
    std::string dialogCaption;
    std::string dialogLabel;
    // "" before the first game.
    std::string secret;
    // The draw source's calls in order: 'R' a reseed, 'N' a draw.
    std::string drawCalls;

    bool operator==(const PlayerView&) const = default;
};

PlayerView expectedView(const oracle::Oracle& game);

// Every value of the view, by name.
void addTo(Readings& readings, const PlayerView& view);

// What is read off the thing under test (or expected of it) at one moment: its own State, which
// names its values in addTo(Readings&), and the view. Two readings are compared as values; only
// when they differ are they written out by name, to say how.
template <typename State> struct Reading {
    State state;
    PlayerView view;

    bool operator==(const Reading&) const = default;

    Readings byName() const {
        Readings r;
        state.addTo(r);
        addTo(r, view);
        return r;
    }
};

template <typename State>
std::vector<std::string> differences(const Reading<State>& seen, const Reading<State>& expected) {
    if (seen == expected)
        return {};
    return differences(seen.byName(), expected.byName());
}

} // namespace modelcheck
