// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Every key of the main window and what it does: the one place a key is bound. The README's
// keys table and the manual pages' key lists name these keys as `documented` says, and a test
// holds them to it, so a key added, dropped or moved here and not there (or the other way round)
// fails it.
#pragma once

#include <QKeySequence>
#include <Qt>

#include <string>
#include <vector>

namespace forms {

enum class KeyCommand {
    none,
    // F2, anywhere in the window: スタート, as the menu item's shortcut.
    startGame,
    // Enter, with any modifier: on the board during a game it scores four digits or says which
    // slots are empty; elsewhere the focused button or else スタート takes it.
    enter,
    // Esc, with any modifier: クリア while a game runs; on the board it also reads the board.
    clearBoard,
    // Tab: Qt's own focus chain through the history and the buttons.
    moveFocus,
    // Alt and a menu's letter: Qt opens the menu.
    openMenu,
    // 0 to 9, from the main keys or the keypad, with no Ctrl or Alt: that digit's tile into the
    // first empty slot.
    typeDigit,
    // Backspace: the last filled slot emptied.
    eraseDigit,
    // Space, with any modifier: on the board it reads the board; a button takes it itself.
    readBoard,
};

// A key as the documents name it, and its command.
struct KeyBinding {
    std::string documented;
    KeyCommand command;
};

// The window's keys, in the order the documents list them.
const std::vector<KeyBinding>& keyBindings();

// A key pressed in the main window: its command, and for typeDigit the digit.
struct KeyPress {
    KeyCommand command = KeyCommand::none;
    int digit = -1;
};
KeyPress keyPressOf(int key, Qt::KeyboardModifiers modifiers);

// The menu item スタート's shortcut.
QKeySequence startShortcut();

} // namespace forms
