// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/Game.h"

namespace kadrelo {

Game::Game(DrawSource& draws) : m_draws(draws) {
    resetToIdle();
}

bool Game::isSolved() const {
    return m_phase == Phase::cracked || m_phase == Phase::celebrating ||
           m_phase == Phase::celebrated;
}

bool Game::canDragTile(int digit) const {
    return composing() && Board::isDigit(digit) && !m_board.isPlaced(digit);
}

std::optional<Verdict> Game::verdict() const {
    return m_lastResult ? verdictOf(*m_lastResult) : std::nullopt;
}

void Game::resetToIdle() {
    m_phase = Phase::idle;
    m_board.clear();
    m_board.unmark();
    m_history.clear();
    m_selectedHistoryLine = -1;
    m_holdsScoredGuess = false;
    m_celebrationTick = 0;
}

bool Game::start() {
    if (isLocked())
        return false;
    m_board.unmark();
    m_board.clear();
    m_phase = Phase::composing;
    m_history.clear();
    m_selectedHistoryLine = -1;
    m_announcement = Announcement::none;
    m_awaitingAcknowledgement = false;
    m_holdsScoredGuess = false;
    m_secret = SecretCode::make(m_draws);
    m_triesTaken = 0;
    return true;
}

bool Game::revealSecret() {
    if (!mustConfirmGiveUp())
        return false;
    m_announcement = Announcement::reveal;
    m_awaitingAcknowledgement = true;
    return true;
}

bool Game::clear() {
    if (!composing())
        return false;
    m_board.clear();
    m_holdsScoredGuess = false;
    return true;
}

bool Game::placeTile(int digit, int slot) {
    if (!canDragTile(digit) || !m_board.placeTile(digit, slot))
        return false;
    m_holdsScoredGuess = false;
    return true;
}

bool Game::exchangeSlots(int from, int to) {
    if (!canDragSlot(from) || !canDragSlot(to) || !m_board.exchangeSlots(from, to))
        return false;
    // A slot dropped on itself leaves the guess as it was.
    if (from != to)
        m_holdsScoredGuess = false;
    return true;
}

TypedDigit Game::typeDigit(int digit) {
    if (!composing() || !Board::isDigit(digit))
        return TypedDigit::refused;
    if (m_holdsScoredGuess) {
        // Typing after a result starts the next guess: the old one stays in the history.
        m_board.clear();
        m_holdsScoredGuess = false;
        m_board.placeInFirstEmptySlot(digit);
        return TypedDigit::beganNextGuess;
    }
    return m_board.placeInFirstEmptySlot(digit) ? TypedDigit::placed : TypedDigit::refused;
}

std::optional<ErasedDigit> Game::eraseLastDigit() {
    if (!composing())
        return std::nullopt;
    const std::optional<int> last = m_board.lastFilledSlot();
    if (!last)
        return std::nullopt;
    const ErasedDigit erased{*last, *m_board.slot(*last)};
    m_board.emptyLastFilledSlot();
    m_holdsScoredGuess = false;
    return erased;
}

bool Game::markTile(int digit) {
    if (!composing() || !Board::isDigit(digit))
        return false;
    m_board.stepMark(digit);
    return true;
}

bool Game::submit() {
    if (!composing() || !m_board.isFull())
        return false;
    m_lastResult = score(*m_secret, m_board.guess());
    // The new guess's line is added on acknowledgement, so this selects the one before it.
    m_selectedHistoryLine = static_cast<int>(m_history.size()) - 1;
    m_announcement = Announcement::result;
    m_awaitingAcknowledgement = true;
    if (m_lastResult->isCracked())
        m_phase = Phase::cracked;
    return true;
}

bool Game::acknowledge() {
    if (!m_awaitingAcknowledgement)
        return false;
    m_awaitingAcknowledgement = false;
    m_history.push_back({m_board.guessText(), m_lastResult});
    m_selectedHistoryLine = static_cast<int>(m_history.size()) - 1;
    ++m_triesTaken;
    // After a result the guess stays on the board, for OK to score again or for the player to
    // change; after a reveal the game is over and a new one follows.
    m_holdsScoredGuess = m_announcement == Announcement::result && m_phase == Phase::composing;
    if (m_phase == Phase::cracked) {
        m_phase = Phase::celebrating;
        m_celebrationTick = 0;
    }
    return true;
}

bool Game::tick() {
    if (m_phase != Phase::celebrating)
        return false;
    if (++m_celebrationTick < celebrationTicks)
        return false;
    m_celebrationTick = 0;
    m_phase = Phase::celebrated;
    return true;
}

} // namespace kadrelo
