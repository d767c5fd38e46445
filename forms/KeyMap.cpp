// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/KeyMap.h"

#include "rules/GameTexts.h"

#include <string_view>

namespace forms {

namespace {

// "G" for "ゲーム(&G)": the letter after the "&" that picks a menu with Alt.
std::string mnemonicOf(std::string_view caption) {
    const std::size_t amp = caption.find('&');
    return amp == std::string_view::npos || amp + 1 >= caption.size()
               ? std::string()
               : std::string(1, caption[amp + 1]);
}

} // namespace

const std::vector<KeyBinding>& keyBindings() {
    namespace texts = kadrelo::texts;
    static const std::vector<KeyBinding> bindings{
        {"F2", KeyCommand::startGame},
        {"Enter", KeyCommand::enter},
        {"Esc", KeyCommand::clearBoard},
        {"Tab", KeyCommand::moveFocus},
        {"Alt+" + mnemonicOf(texts::gameMenu) + ", Alt+" + mnemonicOf(texts::helpMenu),
         KeyCommand::openMenu},
        {"0 – 9", KeyCommand::typeDigit},
        {"Backspace", KeyCommand::eraseDigit},
        {"Space", KeyCommand::readBoard},
    };
    return bindings;
}

KeyPress keyPressOf(int key, Qt::KeyboardModifiers modifiers) {
    // Shift, Ctrl and Alt do not change what Enter, Esc and Space do: held by mistake they must
    // not send the key to another control (Shift+Enter to スタート's give-up question).
    switch (key) {
    case Qt::Key_F2:
        return {modifiers == Qt::NoModifier ? KeyCommand::startGame : KeyCommand::none};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {KeyCommand::enter};
    case Qt::Key_Escape:
        return {KeyCommand::clearBoard};
    case Qt::Key_Space:
        return {KeyCommand::readBoard};
    default:
        break;
    }
    // The keypad's digits are digits; Ctrl or Alt with a digit is some other program's shortcut.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return {};
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return {KeyCommand::typeDigit, key - Qt::Key_0};
    if (key == Qt::Key_Backspace)
        return {KeyCommand::eraseDigit};
    return {};
}

QKeySequence startShortcut() {
    return QKeySequence(Qt::Key_F2);
}

} // namespace forms
