// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/OracleGame.h"

#include <algorithm>

namespace oracle {

namespace {

bool isDigit(int digit) {
    return digit >= 0 && digit < tileCount;
}

bool isSlot(int index) {
    return index >= 0 && index < slotCount;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The pieces of the rules

std::string ResultCode::text() const {
    return std::to_string(hits) + "H" + std::to_string(blows) + "B";
}

std::int32_t drawOf(const std::vector<std::int32_t>& script, std::size_t k) {
    if (k >= script.size())
        return static_cast<std::int32_t>(k - script.size());
    return script[k];
}

Deal deal(const std::vector<std::int32_t>& script) {
    std::size_t taken = 0;
    const auto draw = [&] {
        return static_cast<char>('0' + drawOf(script, taken++) % 10);
    };
    std::string digits;
    for (int position = 0; position < slotCount; ++position)
        digits += draw();
    // The first digit stays; each later one is drawn again while an earlier one has it.
    for (std::size_t i = 1; i < digits.size(); ++i) {
        while (digits.find(digits[i]) < i)
            digits[i] = draw();
    }
    return {SecretCode{digits}, static_cast<int>(taken)};
}

ResultCode score(const SecretCode& secret, const std::array<int, slotCount>& guess) {
    // A guess never holds a digit twice, so every guessed digit the secret has is either a hit
    // or a blow.
    int hits = 0;
    int shared = 0;
    for (std::size_t i = 0; i < guess.size(); ++i) {
        if (guess[i] == noDigit)
            continue;
        const char digit = static_cast<char>('0' + guess[i]);
        if (secret.digits.find(digit) != std::string::npos)
            ++shared;
        if (i < secret.digits.size() && secret.digits[i] == digit)
            ++hits;
    }
    return {hits, shared - hits};
}

// ---------------------------------------------------------------------------------------------
// The acts

Game Game::relaunched() const {
    Game fresh;
    fresh.m_drawCalls = m_drawCalls;
    return fresh;
}

bool Game::start(const std::vector<std::int32_t>& draws) {
    if (isLocked())
        return false;
    const Deal made = deal(draws);
    m_drawCalls += 'R';
    m_drawCalls.append(static_cast<std::size_t>(made.drawsTaken), 'N');
    m_secret = made.secret;
    m_phase = Phase::composing;
    m_board = Board();
    m_history.clear();
    m_selectedLine = -1;
    m_tries = 0;
    // The dialog has nothing to say about the new game yet.
    m_announcement = Announcement::none;
    m_awaitingOk = false;
    m_scoredGuessLeft = false;
    return true;
}

bool Game::submit() {
    if (m_phase != Phase::composing || !canSubmit())
        return false;
    m_lastResult = score(*m_secret, m_board.m_slots);
    // The line of this guess comes with its OK; until then the one before it is selected.
    m_selectedLine = static_cast<int>(m_history.size()) - 1;
    m_announcement = Announcement::result;
    m_awaitingOk = true;
    if (m_lastResult->isCracked())
        m_phase = Phase::cracked;
    return true;
}

bool Game::acknowledge() {
    if (!m_awaitingOk)
        return false;
    m_awaitingOk = false;
    ++m_tries;
    m_history.push_back({m_board.guessText(), m_lastResult});
    m_selectedLine = static_cast<int>(m_history.size()) - 1;
    // The win's OK sets the board blinking; the blinks count from 0, as always outside them.
    if (m_phase == Phase::cracked)
        m_phase = Phase::celebrating;
    // A missed guess stays on the board; a revealed game's slots are no guess.
    m_scoredGuessLeft = m_phase == Phase::composing && m_announcement == Announcement::result;
    return true;
}

bool Game::placeTile(int digit, int slot) {
    if (m_phase != Phase::composing || !isDigit(digit) || !isSlot(slot) || m_board.isPlaced(digit))
        return false;
    m_board.m_slots.at(static_cast<std::size_t>(slot)) = digit;
    m_scoredGuessLeft = false;
    return true;
}

bool Game::exchangeSlots(int from, int to) {
    if (m_phase != Phase::composing || !isSlot(from) || !isSlot(to))
        return false;
    std::swap(m_board.m_slots.at(static_cast<std::size_t>(from)),
              m_board.m_slots.at(static_cast<std::size_t>(to)));
    if (from != to)
        m_scoredGuessLeft = false;
    return true;
}

bool Game::markTile(int digit) {
    if (m_phase != Phase::composing || !isDigit(digit))
        return false;
    int& clicks = m_board.m_rightClicks.at(static_cast<std::size_t>(digit));
    clicks = (clicks + 1) % 3;
    return true;
}

bool Game::typeDigit(int digit) {
    if (m_scoredGuessLeft && m_phase == Phase::composing && isDigit(digit)) {
        m_board.m_slots.fill(noDigit);
        return placeTile(digit, 0);
    }
    const auto& slots = m_board.m_slots;
    const auto* const empty = std::find(slots.begin(), slots.end(), noDigit);
    return empty != slots.end() && placeTile(digit, static_cast<int>(empty - slots.begin()));
}

bool Game::eraseLastDigit() {
    if (m_phase != Phase::composing)
        return false;
    for (int index = slotCount - 1; index >= 0; --index) {
        int& slot = m_board.m_slots.at(static_cast<std::size_t>(index));
        if (slot != noDigit) {
            slot = noDigit;
            m_scoredGuessLeft = false;
            return true;
        }
    }
    return false;
}

bool Game::clear() {
    if (m_phase != Phase::composing)
        return false;
    m_board.m_slots.fill(noDigit);
    m_scoredGuessLeft = false;
    return true;
}

bool Game::revealSecret() {
    if (!mustConfirmGiveUp())
        return false;
    m_announcement = Announcement::reveal;
    m_awaitingOk = true;
    return true;
}

bool Game::tick() {
    if (m_phase != Phase::celebrating)
        return false;
    ++m_blinks;
    if (m_blinks < celebrationTicks)
        return false;
    m_blinks = 0;
    m_phase = Phase::celebrated;
    return true;
}

void Game::resetToIdle() {
    // The secret, the try count, the last result and what the dialog says are left as they are.
    m_phase = Phase::idle;
    m_board = Board();
    m_history.clear();
    m_selectedLine = -1;
    m_blinks = 0;
    m_scoredGuessLeft = false;
}

// ---------------------------------------------------------------------------------------------
// What the game holds

bool Game::isTileDraggable(int digit) const {
    return isSlotDraggable() && isDigit(digit) && !m_board.isPlaced(digit);
}

bool Game::isSolved() const {
    // From the winning result on, until the next start or the idle reset.
    return m_phase != Phase::idle && m_phase != Phase::composing;
}

} // namespace oracle
