// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The keyboard on the main window (Esc, Enter, Tab), the Help menu and the About box.
#include "tests/forms/MainWindowFixture.h"

#include <QApplication>
#include <QTest>
#include <QTextDocumentFragment>
#include <QUrl>
#include <array>

namespace guitest {
namespace {

TEST_F(MainWindowTest, EscWithoutAGameDoesNothing) {
    const WindowLook before = lookOf(window());
    keyClick(frmMain, Qt::Key_Escape);
    EXPECT_EQ(lookOf(window()), before);
}

TEST_F(MainWindowTest, EscDuringAGamePressesClear) {
    startGame({1, 2, 3, 4});
    place("5678");
    keyClick(frmMain, Qt::Key_Escape);

    EXPECT_EQ(slotsOfTheGame(), "....");
    EXPECT_FALSE(game().board().isPlaced(5));
    EXPECT_EQ(game().phase(), kadrelo::Phase::composing);
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButtonOtherwiseStart) {
    startGame({1, 2, 3, 4});
    place("5678");

    cmdOk()->setFocus();
    modals.expect(resultClickOk());
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.allAnswered());
    ASSERT_EQ(game().history().size(), 1u);
    EXPECT_EQ(game().history().front().guess, "5678");

    cmdClear()->setFocus();
    keyClick(frmMain, Qt::Key_Return);
    EXPECT_EQ(slotsOfTheGame(), "....");
    EXPECT_EQ(modals.seen().size(), 1u);

    // With the focus back on the history, Enter is Start, which asks about the running game.
    lstHB()->setFocus();
    modals.expect(ModalAnswerer::question(qs(kadrelo::texts::askEndGame), QMessageBox::No));
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.allAnswered());
    // No keeps the game on its second try.
    EXPECT_EQ(game().phase(), kadrelo::Phase::composing);
    EXPECT_EQ(game().triesTaken(), 1);
    EXPECT_TRUE(showsItsGame(window()));
}

TEST_F(MainWindowTest, TabVisitsHistoryOkClearStartAndNeverAPanel) {
    startGame({1, 2, 3, 4});
    place("5678");
    lstHB()->setFocus();

    const std::array<const QWidget*, 4> expected{cmdOk(), cmdClear(), cmdStart(), lstHB()};
    for (const QWidget* next : expected) {
        keyClick(frmMain, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << (QApplication::focusWidget() != nullptr
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("none"));
    }

    // A disabled OK is passed over.
    QTest::mouseClick(cmdClear(), Qt::LeftButton);
    lstHB()->setFocus();
    keyClick(frmMain, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cmdClear());

    // Clicking a panel leaves the focus where it was.
    QTest::mouseClick(tile(3), Qt::LeftButton);
    QTest::mouseClick(slot(0), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), cmdClear());
}

TEST_F(MainWindowTest, AboutBoxClosesOnEnterButNotOnEsc) {
    modals.expect(ModalAnswerer::about(u8("Esc, then Enter"), [](QWidget* modal, SeenModal& seen) {
        keyClick(modal, Qt::Key_Escape);
        QApplication::processEvents();
        seen.stillOpenAfterTry = modal->isVisible();
        keyClick(modal, Qt::Key_Return);
    }));
    window().action("mnuAbout")->trigger();
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_EQ(modals.seen().back().stillOpenAfterTry, true);
    EXPECT_EQ(modals.seen().back().title, qs(kadrelo::texts::aboutTitle));
    EXPECT_FALSE(fAbout->isVisible());
    EXPECT_EQ(fAbout->result(), QDialog::Accepted);
}

TEST_F(MainWindowTest, AboutBoxOpensFromTheHelpMenuByKeyboard) {
    modals.expect(ModalAnswerer::about(
        u8("Enter"), [](QWidget* modal, SeenModal&) { keyClick(modal, Qt::Key_Return); }));
    keyClick(frmMain, Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(window().menu("mnuHelp")->isVisible());
    QTest::keyClick(window().menu("mnuHelp"), Qt::Key_A);
    ASSERT_TRUE(modals.allAnswered());
    EXPECT_FALSE(fAbout->isVisible());
}

TEST_F(MainWindowTest, AboutBoxLinksToAWebAddress) {
    const QString shown =
        QTextDocumentFragment::fromHtml(named<QLabel>(fAbout, QStringLiteral("lblURL"))->text())
            .toPlainText();
    const QUrl url(shown, QUrl::StrictMode);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), u8("https"));
    EXPECT_FALSE(url.host().isEmpty());
}

} // namespace
} // namespace guitest
