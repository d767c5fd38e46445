#include "rules/Board.h"

namespace kadrelo {

namespace {

std::string digitText(int digit) {
    return std::string(1, static_cast<char>('0' + digit));
}

// A caption read as a digit; -1 for the empty caption or anything that is not a number.
int captionDigit(const std::string& caption) {
    if (caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9')
        return caption[0] - '0';
    return -1;
}

} // namespace

Board::Board() {
    for (int digit = 0; digit < tileCount; ++digit) {
        PanelState& tile = tileAt(digit);
        tile.tag = digit;
        tile.caption = digitText(digit);
        tile.color = clYellow;
        tile.fontColor = clBlue;
        tile.fontSize = usableFontSize;
        tile.dragMode = DragMode::dmAutomatic;
    }
    for (int index = 0; index < slotCount; ++index) {
        PanelState& slot = slotAt(index);
        slot.tag = firstSlotTag + index;
        slot.caption.clear();
        slot.color = clAqua;
        slot.fontColor = clBlue;
        slot.fontSize = slotFontSize;
        slot.dragMode = DragMode::dmAutomatic;
    }
}

const PanelState& Board::tile(int digit) const {
    return m_tiles.at(static_cast<std::size_t>(digit));
}

const PanelState& Board::slot(int index) const {
    return m_slots.at(static_cast<std::size_t>(index));
}

const PanelState* Board::panel(int tag) const {
    return const_cast<Board*>(this)->panelAt(tag);
}

PanelState* Board::panelAt(int tag) {
    if (isTileTag(tag))
        return &tileAt(tag);
    if (isSlotTag(tag))
        return &slotAt(tag - firstSlotTag);
    return nullptr;
}

Guess Board::guess() const {
    Guess guess{};
    for (int index = 0; index < slotCount; ++index)
        guess[static_cast<std::size_t>(index)] = captionDigit(slot(index).caption);
    return guess;
}

std::string Board::guessText() const {
    std::string text;
    for (const PanelState& slot : m_slots)
        text += slot.caption;
    return text;
}

void Board::idleReset() {
    for (PanelState& slot : m_slots) {
        slot.caption.clear();
        slot.dragMode = DragMode::dmManual;
    }
    for (PanelState& tile : m_tiles) {
        tile.dragMode = DragMode::dmManual;
        tile.color = clYellow;
        tile.fontColor = clGray;
        tile.fontSize = placedFontSize;
    }
    m_okEnabled = false;
}

void Board::makeUsable(int digit) {
    PanelState& tile = tileAt(digit);
    tile.caption = digitText(digit);
    tile.fontColor = clBlue;
    tile.fontSize = usableFontSize;
    tile.dragMode = DragMode::dmAutomatic;
}

void Board::clear() {
    for (PanelState& slot : m_slots) {
        slot.caption.clear();
        slot.dragMode = DragMode::dmAutomatic;
    }
    for (int digit = 0; digit < tileCount; ++digit)
        makeUsable(digit);
    m_okEnabled = false;
}

void Board::unmark() {
    for (PanelState& tile : m_tiles) {
        tile.color = clYellow;
        tile.fontColor = clBlue;
        tile.fontSize = usableFontSize;
    }
}

bool Board::dropOnSlot(int slotTag, int sourceTag) {
    PanelState* target = isSlotTag(slotTag) ? panelAt(slotTag) : nullptr;
    PanelState* source = panelAt(sourceTag);
    if (target == nullptr || source == nullptr || source->dragMode != DragMode::dmAutomatic)
        return false;

    const int previous = captionDigit(target->caption);
    if (isTileTag(sourceTag)) {
        target->caption = source->caption;
        source->fontColor = clGray;
        source->fontSize = placedFontSize;
        source->dragMode = DragMode::dmManual;
        if (previous >= 0 && previous != sourceTag)
            makeUsable(previous);
    } else {
        std::swap(target->caption, source->caption);
    }
    applyOkRule();
    return true;
}

bool Board::placeInFirstEmptySlot(int digit) {
    if (!isTileTag(digit))
        return false;
    for (int index = 0; index < slotCount; ++index) {
        if (slot(index).caption.empty())
            return dropOnSlot(firstSlotTag + index, digit);
    }
    return false;
}

bool Board::emptyLastFilledSlot() {
    for (int index = slotCount - 1; index >= 0; --index) {
        PanelState& slot = slotAt(index);
        if (slot.caption.empty())
            continue;
        if (slot.dragMode != DragMode::dmAutomatic)
            return false;
        const int digit = captionDigit(slot.caption);
        slot.caption.clear();
        if (digit >= 0)
            makeUsable(digit);
        applyOkRule();
        return true;
    }
    return false;
}

void Board::applyOkRule() {
    m_okEnabled = true;
    for (const PanelState& slot : m_slots) {
        if (slot.caption.empty()) {
            m_okEnabled = false;
            return;
        }
    }
}

void Board::stepMark(int digit) {
    if (!isTileTag(digit))
        return;
    Colour& color = tileAt(digit).color;
    if (color == clYellow)
        color = clFuchsia;
    else if (color == clFuchsia)
        color = clBlack;
    else if (color == clBlack)
        color = clYellow;
}

void Board::decorateWin() {
    // pnl1 .. pnl9, then pnl0: odd positions in that order yellow and small, even ones fuchsia.
    for (int position = 0; position < tileCount; ++position) {
        PanelState& tile = tileAt((position + 1) % tileCount);
        const bool first = position % 2 == 0;
        tile.color = first ? clYellow : clFuchsia;
        tile.fontColor = first ? clGray : clBlue;
        tile.fontSize = first ? placedFontSize : usableFontSize;
        tile.dragMode = DragMode::dmManual;
    }
    for (PanelState& slot : m_slots)
        slot.dragMode = DragMode::dmManual;
}

void Board::blinkTick() {
    for (PanelState& slot : m_slots) {
        slot.color = slot.color == clAqua ? clRed : clAqua;
        slot.fontColor = slot.fontColor == clBlue ? clSilver : clBlue;
    }
    for (PanelState& tile : m_tiles) {
        tile.color = tile.color == clYellow ? clFuchsia : clYellow;
        tile.fontSize = tile.fontSize == placedFontSize ? usableFontSize : placedFontSize;
    }
}

} // namespace kadrelo
