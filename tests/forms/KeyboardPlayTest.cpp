// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Keyboard play: digit keys put tiles into the slots and Backspace takes the last one back,
// wherever the keyboard focus is among the window's controls; the keypad's digits count as
// digits, a digit held with Ctrl or Alt does not.
#include "tests/forms/MainWindowFixture.h"

#include <QApplication>
#include <QTest>

#include <ostream>
#include <vector>

namespace guitest {
namespace {

struct KeyboardCase {
    const char* focus;      // the control holding the focus when the keys come
    const char* typedFirst; // digits typed before the focus is put there
    std::vector<Qt::Key> keys;
    const char* after; // the game's slots afterwards, '.' for an empty one
};

void PrintTo(const KeyboardCase& c, std::ostream* os) {
    *os << c.focus;
}

class KeyboardPlayTest : public MainWindowTest,
                         public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(KeyboardPlayTest, DigitsAndBackspaceComposeTheGuess) {
    const KeyboardCase& c = GetParam();
    startGame({1, 2, 3, 4});
    for (const char* digit = c.typedFirst; *digit != '\0'; ++digit)
        keyClick(frmMain, static_cast<Qt::Key>(Qt::Key_0 + (*digit - '0')));
    auto* focus = namedIn<QWidget>(frmMain, QString::fromLatin1(c.focus));
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus);

    for (const Qt::Key key : c.keys)
        keyClick(frmMain, key);

    EXPECT_EQ(slotsOfTheGame(), c.after);
    // The tiles and OK follow.
    EXPECT_TRUE(showsItsGame(window()));
    EXPECT_TRUE(modals.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Focus, KeyboardPlayTest,
    ::testing::Values(
        KeyboardCase{"lstHB", "", {Qt::Key_5, Qt::Key_8, Qt::Key_Backspace, Qt::Key_0}, "50.."},
        KeyboardCase{"cmdStart", "", {Qt::Key_5, Qt::Key_8, Qt::Key_Backspace, Qt::Key_0}, "50.."},
        KeyboardCase{"cmdClear", "", {Qt::Key_5, Qt::Key_8, Qt::Key_Backspace, Qt::Key_0}, "50.."},
        // OK only holds the focus while it is enabled: with all four slots filled.
        KeyboardCase{"cmdOk", "1234", {Qt::Key_Backspace, Qt::Key_9}, "1239"},
        // A used tile's digit, and a digit on a full board, do nothing.
        KeyboardCase{"lstHB", "12", {Qt::Key_1, Qt::Key_3, Qt::Key_4, Qt::Key_5}, "1234"}),
    [](const ::testing::TestParamInfo<KeyboardCase>& info) {
        return std::string(info.param.focus) + (info.index == 4 ? "UsedAndFull" : "");
    });

struct ModifiedDigit {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* after; // the game's slots afterwards, '.' for an empty one
};

void PrintTo(const ModifiedDigit& c, std::ostream* os) {
    *os << c.name;
}

class ModifiedDigitTest : public MainWindowTest,
                          public ::testing::WithParamInterface<ModifiedDigit> {};

TEST_P(ModifiedDigitTest, KeypadDigitsPlaceTheirTileCtrlAndAltDigitsNothing) {
    const ModifiedDigit& c = GetParam();
    startGame({1, 2, 3, 4});
    // A guess under way, so a digit that counts goes to the second slot.
    keyClick(frmMain, Qt::Key_2);
    ASSERT_EQ(slotsOfTheGame(), "2...");

    keyClick(frmMain, c.key, c.modifiers);

    EXPECT_EQ(slotsOfTheGame(), c.after);
    EXPECT_TRUE(showsItsGame(window()));
    EXPECT_TRUE(modals.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ModifiedDigitTest,
    ::testing::Values(
        ModifiedDigit{"Plain5", Qt::Key_5, Qt::NoModifier, "25.."},
        ModifiedDigit{"Keypad5", Qt::Key_5, Qt::KeypadModifier, "25.."},
        ModifiedDigit{"Keypad0", Qt::Key_0, Qt::KeypadModifier, "20.."},
        ModifiedDigit{"Ctrl5", Qt::Key_5, Qt::ControlModifier, "2..."},
        ModifiedDigit{"Alt5", Qt::Key_5, Qt::AltModifier, "2..."},
        ModifiedDigit{"CtrlKeypad5", Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, "2..."},
        ModifiedDigit{"AltKeypad5", Qt::Key_5, Qt::AltModifier | Qt::KeypadModifier, "2..."}),
    [](const ::testing::TestParamInfo<ModifiedDigit>& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace guitest
