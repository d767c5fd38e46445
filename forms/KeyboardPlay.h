// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Keyboard play: a key pressed in the main window, read by the key map (KeyMap.h), made into a
// move of the game, with the words a screen reader hears about it. Digit keys and Backspace
// compose a guess wherever the focus is among the window's controls and bring the keyboard to
// the board; on the board Enter scores a full board or says what is missing, Esc clears it and
// Space reads it. Every other key is left to the window.
#pragma once

#include "rules/Game.h"

#include <functional>
#include <string>

class QKeyEvent;

namespace forms {

class KeyboardPlay {
public:
    // What a key asks of the window it is played in.
    struct Window {
        // OK and クリア, through their handlers.
        std::function<void()> score;
        std::function<void()> clear;
        // Draws the game after a move.
        std::function<void()> render;
        // Says a text on the board, which takes the keyboard.
        std::function<void(const std::string&)> say;
    };

    KeyboardPlay(kadrelo::Game& game, Window window);

    // `onBoard` when the board has the keyboard. True when the key was taken.
    bool play(const QKeyEvent& event, bool onBoard);

private:
    kadrelo::Game& m_game;
    Window m_window;
};

} // namespace forms
