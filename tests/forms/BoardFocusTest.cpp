// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The board as the keyboard's home: a digit or Backspace brings the focus to it wherever it
// was, Enter there scores a full board and only says what is missing on a short one, a button
// the player tabbed to still presses, and a screen reader is given what each key did (Heard).
// Keys refused in a phase stay refused, and no key acts twice.
#include "tests/forms/MainWindowFixture.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace guitest {
namespace {

using kadrelo::TypedDigit;

// The board holds the focus: pnlBoard, or where the focus speaks either of its twins.
bool boardHasFocus() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->objectName().startsWith(QLatin1String("pnlBoard"));
}

void type(forms::TfrmMain* w, const char* digits) {
    for (const char* digit = digits; *digit != '\0'; ++digit)
        keyClick(w, static_cast<Qt::Key>(Qt::Key_0 + (*digit - '0')));
}

class BoardFocusTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Starts a game with the secret 1234 and puts the focus on the named control.
    void startWithFocusOn(const char* name) {
        startGame({1, 2, 3, 4});
        ASSERT_TRUE(boardHasFocus()) << "a new game brings the focus to the board";
        EXPECT_EQ(voice.now(frmMain), qs(kadrelo::texts::gameStartedSpeech(game())));
        auto* focus = namedIn<QWidget>(frmMain, QString::fromLatin1(name));
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
    }
};

TEST_P(BoardFocusTest, ADigitBringsTheFocusToTheBoardAndSaysWhereItWent) {
    startWithFocusOn(GetParam());
    keyClick(frmMain, Qt::Key_6);
    // The board says what the game's texts say of each key.
    EXPECT_TRUE(boardHasFocus());
    EXPECT_EQ(voice.now(frmMain), qs(kadrelo::texts::digitSpeech(game(), 6, TypedDigit::placed)));
    keyClick(frmMain, Qt::Key_6);
    EXPECT_EQ(voice.now(frmMain), qs(kadrelo::texts::digitSpeech(game(), 6, TypedDigit::refused)));
    keyClick(frmMain, Qt::Key_Backspace);
    EXPECT_EQ(voice.now(frmMain), qs(kadrelo::texts::erasedSpeech({0, 6})));
    EXPECT_EQ(lookOf(*slot(0)).caption, "");
    EXPECT_TRUE(modals.seen().empty());
}

TEST_P(BoardFocusTest, EnterAfterFourDigitsScoresOnceWhereverTheFocusWas) {
    startWithFocusOn(GetParam());
    type(frmMain, "5678");
    EXPECT_TRUE(boardHasFocus());
    modals.expect(resultClickOk());
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.waitUntilAnswered(5000));
    ASSERT_EQ(modals.seen().size(), 1U);
    ASSERT_EQ(game().history().size(), 1U);
    EXPECT_EQ(game().history()[0].guess, "5678");
    EXPECT_TRUE(showsItsGame(window()));
    // The list shows the line as ever; assistive technology reads it as words.
    EXPECT_EQ(lstHB()->item(0)->data(Qt::AccessibleTextRole).toString(),
              qs(kadrelo::texts::historySpeech(game().history()[0])));
    EXPECT_EQ(voice.now(frmMain), qs(kadrelo::texts::acknowledgedSpeech(game())));
}

INSTANTIATE_TEST_SUITE_P(FocusBefore, BoardFocusTest,
                         ::testing::Values("lstHB", "cmdStart", "cmdClear"));

TEST_F(MainWindowTest, TheNextGuessIsTypedStraightAfterAResult) {
    // F2, 5 6 7 8, Enter, Enter, 1 2 4 3, Enter: the second result is 1243's, not 5678's again.
    startGame({1, 2, 3, 4});
    type(frmMain, "5678");
    modals.expect(ModalAnswerer::result(u8("Enter on the result"), [](QWidget* modal, SeenModal&) {
        QTest::keyClick(modal, Qt::Key_Return);
    }));
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.waitUntilAnswered(5000));
    ASSERT_TRUE(game().holdsScoredGuess());

    keyClick(frmMain, Qt::Key_1);
    EXPECT_EQ(slotsOfTheGame(), "1...");
    EXPECT_EQ(voice.now(frmMain),
              qs(kadrelo::texts::digitSpeech(game(), 1, kadrelo::TypedDigit::beganNextGuess)));
    EXPECT_TRUE(showsItsGame(window()));
    type(frmMain, "243");
    modals.expect(resultClickOk());
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.waitUntilAnswered(5000));
    ASSERT_EQ(game().history().size(), 2U);
    EXPECT_EQ(game().history()[1].guess, "1243");
    EXPECT_TRUE(showsItsGame(window()));
}

// Enter on the board with Shift, Ctrl, Alt or from the keypad is Enter: one result on a full
// board, the empty slots said on a short one, and never the question whether to give up.
struct ModifiedEnter {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const ModifiedEnter& c, std::ostream* os) {
    *os << c.name;
}

class ModifiedEnterTest : public MainWindowTest,
                          public ::testing::WithParamInterface<ModifiedEnter> {};

TEST_P(ModifiedEnterTest, ScoresAFullBoardOnce) {
    const ModifiedEnter& c = GetParam();
    startGame({1, 2, 3, 4});
    type(frmMain, "5678");
    modals.expect(resultClickOk());
    keyClick(frmMain, c.key, c.modifiers);
    ASSERT_TRUE(modals.waitUntilAnswered(5000));
    ASSERT_EQ(modals.seen().size(), 1U) << "one result, no question";
    EXPECT_EQ(game().history().size(), 1U);
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_P(ModifiedEnterTest, OnAShortBoardOnlySaysWhatIsMissing) {
    const ModifiedEnter& c = GetParam();
    startGame({1, 2, 3, 4});
    type(frmMain, "56");
    keyClick(frmMain, c.key, c.modifiers);
    EXPECT_TRUE(modals.seen().empty());
    EXPECT_EQ(slotsOfTheGame(), "56..");
    EXPECT_EQ(voice.now(frmMain), qs(kadrelo::texts::missingSpeech(game())));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ModifiedEnterTest,
    ::testing::Values(ModifiedEnter{"Shift", Qt::Key_Return, Qt::ShiftModifier},
                      ModifiedEnter{"Ctrl", Qt::Key_Return, Qt::ControlModifier},
                      ModifiedEnter{"Alt", Qt::Key_Return, Qt::AltModifier},
                      ModifiedEnter{"Keypad", Qt::Key_Enter, Qt::KeypadModifier},
                      ModifiedEnter{"ShiftKeypad", Qt::Key_Enter,
                                    Qt::ShiftModifier | Qt::KeypadModifier}),
    [](const ::testing::TestParamInfo<ModifiedEnter>& info) {
        return std::string(info.param.name);
    });

// Esc and Space on the board do what they do alone whatever modifier is held: クリア said, and
// the board read; a digit with Ctrl or Alt does nothing at all.
struct ModifiedBoardKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* after; // the slots afterwards, '.' for an empty one
    bool readsTheBoard;
};

void PrintTo(const ModifiedBoardKey& c, std::ostream* os) {
    *os << c.name;
}

class ModifiedBoardKeyTest : public MainWindowTest,
                             public ::testing::WithParamInterface<ModifiedBoardKey> {};

TEST_P(ModifiedBoardKeyTest, DoesOneThingOrNothing) {
    const ModifiedBoardKey& c = GetParam();
    startGame({1, 2, 3, 4});
    type(frmMain, "5678");
    const QString before = voice.now(frmMain);
    keyClick(frmMain, c.key, c.modifiers);
    EXPECT_EQ(slotsOfTheGame(), c.after);
    EXPECT_TRUE(modals.seen().empty());
    EXPECT_TRUE(boardHasFocus());
    EXPECT_EQ(voice.now(frmMain),
              c.readsTheBoard ? qs(kadrelo::texts::boardSpeech(game())) : before);
    EXPECT_TRUE(showsItsGame(window()));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ModifiedBoardKeyTest,
    ::testing::Values(
        ModifiedBoardKey{"ShiftEsc", Qt::Key_Escape, Qt::ShiftModifier, "....", true},
        ModifiedBoardKey{"CtrlEsc", Qt::Key_Escape, Qt::ControlModifier, "....", true},
        ModifiedBoardKey{"ShiftSpace", Qt::Key_Space, Qt::ShiftModifier, "5678", true},
        ModifiedBoardKey{"CtrlSpace", Qt::Key_Space, Qt::ControlModifier, "5678", true},
        ModifiedBoardKey{"Ctrl9", Qt::Key_9, Qt::ControlModifier, "5678", false},
        ModifiedBoardKey{"Alt9", Qt::Key_9, Qt::AltModifier, "5678", false}),
    [](const ::testing::TestParamInfo<ModifiedBoardKey>& info) {
        return std::string(info.param.name);
    });

class ShortBoardTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShortBoardTest, EnterSaysWhatIsMissingAndChangesNothing) {
    startGame({1, 2, 3, 4});
    type(frmMain, GetParam());
    ASSERT_TRUE(boardHasFocus());
    const WindowLook before = lookOf(window());
    keyClick(frmMain, Qt::Key_Return);
    keyClick(frmMain, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(lookOf(window()), before);
    EXPECT_TRUE(modals.seen().empty()) << "no result and no question";
    const auto missing = static_cast<int>(4 - std::string(GetParam()).size());
    EXPECT_EQ(voice.now(frmMain), qs(kadrelo::texts::missingSpeech(game())));
    EXPECT_EQ(std::count(game().board().slotContents().begin(), game().board().slotContents().end(),
                         std::nullopt),
              missing);
}

INSTANTIATE_TEST_SUITE_P(Digits, ShortBoardTest, ::testing::Values("", "5", "56", "567"));

struct TabbedCase {
    int tabs;    // from the board: 1 reaches OK, 2 クリア
    Qt::Key key; // what presses the button
    bool scores; // OK scores; クリア empties the board
};

class TabbedButtonTest : public MainWindowTest, public ::testing::WithParamInterface<TabbedCase> {};

TEST_P(TabbedButtonTest, StillPressesOnEnterOrSpace) {
    const TabbedCase& c = GetParam();
    startGame({1, 2, 3, 4});
    type(frmMain, "5678");
    for (int tab = 0; tab < c.tabs; ++tab)
        keyClick(frmMain, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), c.tabs == 1 ? cmdOk() : cmdClear());
    if (c.scores)
        modals.expect(resultClickOk());
    keyClick(frmMain, c.key);
    ASSERT_TRUE(modals.waitUntilAnswered(5000));
    EXPECT_EQ(modals.seen().size(), c.scores ? 1U : 0U);
    EXPECT_EQ(historyOf(*lstHB()).size(), c.scores ? 1U : 0U);
    EXPECT_EQ(lookOf(*slot(0)).caption, c.scores ? "5" : "");
}

INSTANTIATE_TEST_SUITE_P(Buttons, TabbedButtonTest,
                         ::testing::Values(TabbedCase{1, Qt::Key_Return, true},
                                           TabbedCase{1, Qt::Key_Space, true},
                                           TabbedCase{2, Qt::Key_Return, false},
                                           TabbedCase{2, Qt::Key_Space, false}));

using BoardRefusalTest = MainWindowTest;

TEST_F(BoardRefusalTest, IdleDigitsAreRefusedAndSaidSo) {
    const WindowLook before = lookOf(window());
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_Space}) {
        keyClick(frmMain, key);
        EXPECT_EQ(lookOf(window()), before);
        EXPECT_EQ(voice.now(frmMain), qs(kadrelo::texts::noGameSpeech));
    }
    EXPECT_TRUE(modals.seen().empty());
}

TEST_F(BoardRefusalTest, AFullBoardRefusesADigitAndScoresOnce) {
    startGame({1, 2, 3, 4});
    type(frmMain, "5678");
    const WindowLook full = lookOf(window());
    keyClick(frmMain, Qt::Key_9);
    EXPECT_EQ(lookOf(window()), full);
    EXPECT_EQ(voice.now(frmMain), qs(kadrelo::texts::digitSpeech(game(), 9, TypedDigit::refused)));
    // Keys sent while the result is open reach the dialog, not the board.
    modals.expect(
        ModalAnswerer::result(QStringLiteral("digits, then OK"), [](QWidget* modal, SeenModal&) {
            for (const Qt::Key key : {Qt::Key_1, Qt::Key_Backspace})
                QTest::keyClick(modal, key);
            QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
        }));
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.waitUntilAnswered(5000));
    ASSERT_EQ(modals.seen().size(), 1U);
    EXPECT_EQ(historyOf(*lstHB()), std::vector<std::string>{"  5678  -->  0H0B"});
    EXPECT_EQ(lookOf(*slot(3)).caption, "8");
}

TEST_F(BoardRefusalTest, TheCelebrationTakesNoKey) {
    startGame({1, 2, 3, 4});
    type(frmMain, "1234");
    modals.expect(resultClickOk());
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.waitUntilAnswered(5000));
    ASSERT_TRUE(timer1()->isActive());
    const WindowLook blinking = lookOf(window());
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(frmMain, key);
    EXPECT_EQ(lookOf(window()).history, blinking.history);
    EXPECT_EQ(lookOf(window()).title, blinking.title);
    EXPECT_EQ(modals.seen().size(), 1U);
    modals.expect(ModalAnswerer::question(qs(kadrelo::texts::askPlayAgain), QMessageBox::No));
    ASSERT_TRUE(modals.waitUntilAnswered(10000));
    EXPECT_EQ(lookOf(window()).title, "Kadrelo");
}

} // namespace
} // namespace guitest
