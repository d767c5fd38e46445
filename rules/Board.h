// The board where a guess is composed: ten digit tiles (tags 0 to 9, tag = digit) and four
// answer slots (tags 11 to 14). It holds every colour, font and drag mode the panels show.
#pragma once

#include "rules/PanelState.h"
#include "rules/ResultCode.h"

#include <array>
#include <string>

namespace kadrelo {

class Board {
public:
    static constexpr int tileCount = 10;
    static constexpr int slotCount = 4;
    static constexpr int firstSlotTag = 11;
    // Font sizes in points: a usable tile's, a placed or idle tile's, and the slots' fixed one.
    static constexpr int usableFontSize = 18;
    static constexpr int placedFontSize = 14;
    static constexpr int slotFontSize = 22;

    // The board as designed, before the window's idle reset: every panel draggable.
    Board();

    static bool isTileTag(int tag) { return tag >= 0 && tag < tileCount; }
    static bool isSlotTag(int tag) { return tag >= firstSlotTag && tag < firstSlotTag + slotCount; }

    const PanelState& tile(int digit) const;
    const PanelState& slot(int index) const; // 0 is the leftmost slot
    // The panel with this tag, or nullptr when no panel has it.
    const PanelState* panel(int tag) const;

    // OK may be pressed: every slot holds a digit (kept up to date by drops and Clear).
    bool okEnabled() const { return m_okEnabled; }
    Guess guess() const;
    // The slots' captions joined, left to right; empty slots add nothing.
    std::string guessText() const;

    // No game: slots empty and fixed; tiles yellow, grey, small and fixed.
    void idleReset();
    // Every slot empty and draggable, every tile usable again; marks stay; OK off.
    void clear();
    // The start of a game takes the player's marks off: yellow, blue, large.
    void unmark();

    // A drag may be shown as accepted over the board when it carries a panel.
    static bool acceptsDrag(int sourceTag) { return isTileTag(sourceTag) || isSlotTag(sourceTag); }
    // The panel with sourceTag is dropped on the slot with slotTag: a tile is placed (releasing
    // the tile the slot held), a slot exchanges captions with the target. Only a draggable panel
    // can arrive; anything else, or a target that is not a slot, changes nothing.
    // Returns whether the drop was taken.
    bool dropOnSlot(int slotTag, int sourceTag);

    // Keyboard play: the tile with this digit goes to the first empty slot, exactly as if it
    // were dropped there. Returns whether it was placed.
    bool placeInFirstEmptySlot(int digit);
    // Keyboard play: the rightmost filled slot is emptied and its tile released. Only while
    // the slots can be composed (they are draggable). Returns whether a slot was emptied.
    bool emptyLastFilledSlot();

    // One step of the player's marking cycle yellow -> fuchsia -> black -> yellow; a tile of
    // any other colour keeps it.
    void stepMark(int digit);

    // The cracked code: alternating tiles, nothing draggable.
    void decorateWin();
    // One blink of the celebration: slots and tiles swap colours, tiles swap sizes.
    void blinkTick();

private:
    PanelState& tileAt(int digit) { return m_tiles[static_cast<std::size_t>(digit)]; }
    PanelState& slotAt(int index) { return m_slots[static_cast<std::size_t>(index)]; }
    PanelState* panelAt(int tag);
    void makeUsable(int digit);
    void applyOkRule();

    std::array<PanelState, tileCount> m_tiles;
    std::array<PanelState, slotCount> m_slots;
    bool m_okEnabled = false;
};

} // namespace kadrelo
