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
    const WindowLook before = lookOf(*frmMain);
    keyClick(frmMain.get(), Qt::Key_Escape);
    EXPECT_EQ(lookOf(*frmMain), before);
}

TEST_F(MainWindowTest, EscDuringAGamePressesClear) {
    startGame({1, 2, 3, 4});
    place("5678");
    keyClick(frmMain.get(), Qt::Key_Escape);

    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(slot(number)->caption(), QString()) << number;
    EXPECT_TRUE(tile(5)->dragMode() == toolkit::Panel::DragMode::Automatic);
    EXPECT_FALSE(cmdOk()->isEnabled());
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButtonOtherwiseStart) {
    startGame({1, 2, 3, 4});
    place("5678");

    cmdOk()->setFocus();
    modals.expect(ModalAnswerer::resultClickOk());
    keyClick(frmMain.get(), Qt::Key_Return);
    ASSERT_TRUE(modals.allAnswered());
    EXPECT_EQ(historyOf(*frmMain), QStringList{u8("  5678  -->  0H0B")});

    cmdClear()->setFocus();
    keyClick(frmMain.get(), Qt::Key_Return);
    EXPECT_EQ(slot(1)->caption(), QString());
    EXPECT_EQ(modals.seen().size(), 1u);

    // With the focus back on the history, Enter is Start, which asks about the running game.
    lstHB()->setFocus();
    modals.expect(ModalAnswerer::question(u8("このゲームを終了しますか？"), QMessageBox::No));
    keyClick(frmMain.get(), Qt::Key_Return);
    ASSERT_TRUE(modals.allAnswered());
    EXPECT_EQ(title(), u8("Kadrelo - 2nd Try"));
}

TEST_F(MainWindowTest, TabVisitsHistoryOkClearStartAndNeverAPanel) {
    startGame({1, 2, 3, 4});
    place("5678");
    lstHB()->setFocus();

    const std::array<const QWidget*, 4> expected{cmdOk(), cmdClear(), cmdStart(), lstHB()};
    for (const QWidget* next : expected) {
        keyClick(frmMain.get(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << (QApplication::focusWidget() != nullptr
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("none"));
    }

    // A disabled OK is passed over.
    QTest::mouseClick(cmdClear(), Qt::LeftButton);
    lstHB()->setFocus();
    keyClick(frmMain.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cmdClear());

    // Clicking a panel leaves the focus where it was.
    QTest::mouseClick(tile(3), Qt::LeftButton);
    QTest::mouseClick(slot(1), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), cmdClear());
}

TEST_F(MainWindowTest, AboutBoxClosesOnEnterButNotOnEsc) {
    modals.expect(ModalAnswerer::about(u8("Esc, then Enter"), [](QWidget* modal, SeenModal& seen) {
        keyClick(modal, Qt::Key_Escape);
        QApplication::processEvents();
        seen.stillOpenAfterTry = modal->isVisible();
        keyClick(modal, Qt::Key_Return);
    }));
    actionOf(*frmMain, "mnuAbout")->trigger();
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_EQ(modals.seen().back().stillOpenAfterTry, true);
    EXPECT_EQ(modals.seen().back().title, u8("バージョン情報"));
    EXPECT_FALSE(fAbout->isVisible());
    EXPECT_EQ(fAbout->result(), QDialog::Accepted);
}

TEST_F(MainWindowTest, AboutBoxOpensFromTheHelpMenuByKeyboard) {
    modals.expect(ModalAnswerer::about(
        u8("Enter"), [](QWidget* modal, SeenModal&) { keyClick(modal, Qt::Key_Return); }));
    keyClick(frmMain.get(), Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(menuOf(*frmMain, "mnuHelp")->isVisible());
    QTest::keyClick(menuOf(*frmMain, "mnuHelp"), Qt::Key_A);
    ASSERT_TRUE(modals.allAnswered());
    EXPECT_FALSE(fAbout->isVisible());
}

TEST_F(MainWindowTest, AboutBoxLinksToAWebAddress) {
    const QString shown =
        QTextDocumentFragment::fromHtml(named<QLabel>(fAbout, u8("lblURL"))->text()).toPlainText();
    const QUrl url(shown, QUrl::StrictMode);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), u8("https"));
    EXPECT_FALSE(url.host().isEmpty());
}

} // namespace
} // namespace guitest
