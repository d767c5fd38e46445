// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/KeyboardPlay.h"

#include "forms/KeyMap.h"
#include "rules/GameTexts.h"

#include <QKeyEvent>

#include <optional>
#include <utility>

namespace forms {

namespace texts = kadrelo::texts;

KeyboardPlay::KeyboardPlay(kadrelo::Game& game, Window window)
    : m_game(game), m_window(std::move(window)) {}

bool KeyboardPlay::play(const QKeyEvent& event, bool onBoard) {
    const KeyPress key = keyPressOf(event.key(), event.modifiers());
    switch (key.command) {
    case KeyCommand::typeDigit: {
        const kadrelo::TypedDigit typed = m_game.typeDigit(key.digit);
        m_window.render();
        m_window.say(texts::digitSpeech(m_game, key.digit, typed));
        return true;
    }
    case KeyCommand::eraseDigit: {
        const std::optional<kadrelo::ErasedDigit> erased = m_game.eraseLastDigit();
        m_window.render();
        m_window.say(erased ? texts::erasedSpeech(*erased) : texts::nothingErasedSpeech(m_game));
        return true;
    }
    case KeyCommand::enter:
        // Off the board, or with no game in play, Enter is the window's: a focused button, or
        // スタート.
        if (!onBoard || !m_game.mustConfirmGiveUp())
            return false;
        if (m_game.canSubmit())
            m_window.score();
        else
            m_window.say(texts::missingSpeech(m_game));
        return true;
    case KeyCommand::clearBoard:
        // クリア, as anywhere in the window, and said.
        if (!onBoard || !m_game.mustConfirmGiveUp())
            return false;
        m_window.clear();
        m_window.say(texts::boardSpeech(m_game));
        return true;
    case KeyCommand::readBoard:
        if (!onBoard)
            return false;
        m_window.say(texts::boardSpeech(m_game));
        return true;
    default:
        return false;
    }
}

} // namespace forms
