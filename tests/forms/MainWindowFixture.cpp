// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/forms/MainWindowFixture.h"

#include <QGuiApplication>
#include <QTest>

namespace guitest {

// SetUp builds the windows around the fixture's `draws`, so any script a test appends later is
// what the game's starts read. The three form pointers are cached for the tests. The windows must
// show before any input is sent.
void MainWindowTest::SetUp() {
    windows = std::make_unique<GameWindows>(draws);
    frmMain = windows->frmMain();
    frmAns = windows->frmAns();
    fAbout = windows->fAbout();
    ASSERT_TRUE(windows->show());
}

void MainWindowTest::TearDown() {
    // The modal watcher is finished first, while the windows it watched still exist; only then are
    // the windows destroyed.
    modals.finish();
    windows.reset();
    // A drag that is over gives the cursor back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Override cursors stack, and one restore removes only one level, so the loop pops them all
    // after a failure and the next test starts with none.
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

std::string MainWindowTest::slotsOfTheGame() const {
    std::string shown;
    for (const std::optional<int>& digit : game().board().slotContents())
        shown += digit ? static_cast<char>('0' + *digit) : '.';
    return shown;
}

void MainWindowTest::startGame(std::initializer_list<std::int32_t> secretDraws) {
    // The draws are queued before the click, because pressing Start is what makes the game take
    // them.
    draws.append(secretDraws);
    QTest::mouseClick(cmdStart(), Qt::LeftButton);
}

// `guess` needs at least slotCount digit characters; character i goes to slot i, e.g. "1243" drags
// tile 1 to slot 0 and tile 3 to slot 3.
void MainWindowTest::place(const char* guess) {
    for (int index = 0; index < kadrelo::Board::slotCount; ++index)
        dragAndDrop(tile(guess[index] - '0'), slot(index));
}

ModalAnswerer::Expectation MainWindowTest::resultDialog(const QString& description,
                                                        const ModalAnswerer::Act& act) {
    // The check runs before `act`, while the dialog is still up. The announcement is recorded
    // before `act` dismisses it.
    return ModalAnswerer::result(description, [this, act](QWidget* modal, SeenModal& seen) {
        // The dialog on screen is the one the check reads.
        EXPECT_TRUE(showsItsGame(window()));
        announced.push_back(game().announcement());
        act(modal, seen);
    });
}

ModalAnswerer::Expectation MainWindowTest::resultClickOk() {
    return resultDialog(u8("OK on the result dialog"), [](QWidget* modal, SeenModal&) {
        QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
    });
}

SeenModal MainWindowTest::submit() {
    // The count before the click lets the check demand exactly one new dialog from this OK.
    const std::size_t before = modals.seen().size();
    modals.expect(resultClickOk());
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    EXPECT_TRUE(modals.allAnswered());
    if (modals.seen().size() != before + 1) {
        ADD_FAILURE() << "OK showed no result dialog";
        // The test is failed but goes on with an empty record instead of reading a dialog that
        // never came.
        return {};
    }
    return modals.seen().back();
}

} // namespace guitest
