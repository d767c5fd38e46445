#include "rules/Game.h"

#include "rules/GameTexts.h"

namespace kadrelo {

Game::Game(DrawSource& draws) : m_draws(draws) {
    formCreate();
}

bool Game::solved() const {
    return m_clearEnabled && m_ansLabel == texts::solvedLabel;
}

void Game::formCreate() {
    m_board.idleReset();
    m_clearEnabled = false;
    m_lstHB.clear();
    m_lstHBIndex = -1;
    m_caption = texts::idleTitle;
    m_intBlinkCount = 0;
}

bool Game::giveUpCondition() const {
    return m_clearEnabled && m_ansLabel != texts::solvedLabel;
}

void Game::prepareReveal() {
    m_ansCaption = texts::lostVerdict;
    m_ansLabel = texts::revealLabel(m_lstDmyAns.text());
}

bool Game::start() {
    if (!m_windowEnabled)
        return false;
    m_board.unmark();
    m_board.clear();
    m_clearEnabled = true;
    m_lstHB.clear();
    m_lstHBIndex = -1;
    m_ansLabel.clear();
    m_lstDmyAns = SecretCode::make(m_draws);
    m_intTryCount = 0;
    m_caption = texts::tryTitle(1);
    return true;
}

bool Game::clear() {
    if (!m_clearEnabled || !m_windowEnabled)
        return false;
    m_board.clear();
    return true;
}

bool Game::drop(int targetTag, int sourceTag) {
    if (!m_windowEnabled)
        return false;
    return m_board.dropOnSlot(targetTag, sourceTag);
}

bool Game::typeDigit(int digit) {
    if (!m_windowEnabled)
        return false;
    return m_board.placeInFirstEmptySlot(digit);
}

bool Game::eraseLastDigit() {
    if (!m_windowEnabled)
        return false;
    return m_board.emptyLastFilledSlot();
}

void Game::mouseDownOnTile(int digit, bool rightButtonDown) {
    if (rightButtonDown && m_clearEnabled && m_windowEnabled)
        m_board.stepMark(digit);
}

bool Game::submit() {
    if (!m_board.okEnabled() || !m_windowEnabled)
        return false;
    m_strLastHB = score(m_lstDmyAns, m_board.guess()).text();
    // The new guess's line is added on acknowledgement, so this selects the previous one.
    m_lstHBIndex = static_cast<int>(m_lstHB.size()) - 1;
    if (m_strLastHB == texts::solvedCode) {
        m_ansCaption = texts::solvedVerdict;
        m_ansLabel = texts::solvedLabel;
    } else {
        if (auto verdict = texts::verdictFor(m_strLastHB))
            m_ansCaption = *verdict;
        m_ansLabel = m_strLastHB;
    }
    return true;
}

void Game::acknowledge() {
    m_lstHB.push_back(texts::historyLine(m_board.guessText(), m_strLastHB));
    m_lstHBIndex = static_cast<int>(m_lstHB.size()) - 1;
    ++m_intTryCount;
    if (m_ansLabel == texts::solvedLabel) {
        // The title keeps naming the try that cracked the code. From the decoration on the
        // window takes no input until the play-again question: an input in the moment before
        // the first blink could otherwise score the solved code again or start a game under
        // the celebration.
        m_board.decorateWin();
        m_timerEnabled = true;
        m_windowEnabled = false;
    } else {
        m_caption = texts::tryTitle(m_intTryCount + 1);
    }
}

bool Game::timerTick() {
    if (!m_timerEnabled)
        return false;
    m_board.blinkTick();
    m_windowEnabled = false;
    if (++m_intBlinkCount < blinkTicks)
        return false;
    m_intBlinkCount = 0;
    m_timerEnabled = false;
    m_windowEnabled = true;
    return true;
}

} // namespace kadrelo
