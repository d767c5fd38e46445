/*
 * Builds what the oracle says the player should see and names each value of it for comparison.
 * expectedView copies every tile, slot, button, lock, title, history line, dialog text, secret and
 * draw-call record out of the oracle's game. addTo writes each of those values into a Readings
 * under a fixed name, so a view read off the thing under test can be diffed against this one by
 * name.
 */
#include "tests/modelcheck/PlayerView.h"

namespace modelcheck {

PlayerView expectedView(const oracle::Oracle& game) {
    PlayerView view;
    for (int digit = 0; digit < oracle::tileCount; ++digit) {
        view.tiles[static_cast<std::size_t>(digit)] = game.tile(digit);
        view.tileSpeech[static_cast<std::size_t>(digit)] = game.tileSpeech(digit);
    }
    for (int index = 0; index < oracle::slotCount; ++index) {
        view.slotLooks[static_cast<std::size_t>(index)] = game.slot(index);
        view.slotSpeech[static_cast<std::size_t>(index)] = game.slotSpeech(index);
    }
    // OK is expected only when the game is full, and Clear only while it is running.
    view.okOffered = game.full();
    view.clearOffered = game.running();
    view.locked = game.locked();
    view.title = game.title();
    for (std::size_t line = 0; line < game.history().size(); ++line)
        view.history.push_back(game.historyLine(line));
    view.dialogCaption = game.dialogCaption();
    view.dialogLabel = game.dialogLabel();
    view.secret = game.secret();
    view.drawCalls = game.drawCalls();
    return view;
}

void addTo(Readings& r, const PlayerView& view) {
    for (std::size_t digit = 0; digit < view.tiles.size(); ++digit) {
        const std::string name = "tile " + std::to_string(digit);
        r.add(name, describe(view.tiles[digit]));
        r.add(name + " read out", quoted(view.tileSpeech[digit]));
    }
    for (std::size_t index = 0; index < view.slotLooks.size(); ++index) {
        // Slots are named from 1 but tiles by their digit from 0, so index 0 reads as "slot 1"
        // next to "tile 0".
        const std::string name = "slot " + std::to_string(index + 1);
        r.add(name, describe(view.slotLooks[index]));
        r.add(name + " read out", quoted(view.slotSpeech[index]));
    }
    r.add("OK offered", view.okOffered);
    r.add("Clear offered", view.clearOffered);
    r.add("locked", view.locked);
    r.add("the title", quoted(view.title));
    r.add("the history", view.history);
    r.add("the dialog's caption", quoted(view.dialogCaption));
    r.add("the dialog's label", quoted(view.dialogLabel));
    r.add("the secret", quoted(view.secret));
    r.add("the draw source's calls", quoted(view.drawCalls));
}

} // namespace modelcheck
