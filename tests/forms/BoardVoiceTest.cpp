// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The board never speaks stale: whatever changes it, a drag, クリア, a new game, the end of a game
// or a give-up, a screen reader that comes back to the board hears the board as it now is, and
// after a reveal nothing speaks a result that is not the current one.
#include "tests/forms/MainWindowFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <ostream>
#include <vector>

namespace guitest {
namespace {

class BoardVoiceTest : public MainWindowTest {
public:
    using MainWindowTest::cmdClear;
    using MainWindowTest::slot;
    using MainWindowTest::tile;

protected:
    // The board's widgets: pnlBoard, and where the focus speaks its twin pnlBoard2.
    std::vector<QWidget*> boards() const {
        std::vector<QWidget*> found;
        for (QWidget* widget : frmMain->findChildren<QWidget*>())
            if (widget->objectName().startsWith(QLatin1String("pnlBoard")))
                found.push_back(widget);
        return found;
    }
    // What the board says: what a screen reader hears now, or once a dialog over the window has
    // gone.
    QString heard() const { return voice.now(frmMain); }
    // What a screen reader hears on coming back to the board: every widget of it, once the
    // keyboard has gone elsewhere (here the history).
    void expectTheBoardAsItIs() {
        // The window has the keyboard again, as a window manager gives it back after a dialog.
        frmMain->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == frmMain; }));
        lstHB()->setFocus();
        const QString now = qs(kadrelo::texts::boardSpeech(game()));
        const std::vector<QWidget*> board = boards();
        ASSERT_EQ(board.size(), toolkit::Announcer::speaksByFocus ? 2U : 1U);
        for (const QWidget* widget : board)
            EXPECT_EQ(widget->accessibleName(), now) << widget->objectName().toStdString();
    }
};

// A change the player makes with the mouse, after a key left words on the board.
struct MouseChange {
    const char* name;
    std::function<void(BoardVoiceTest&)> change;
};

void PrintTo(const MouseChange& c, std::ostream* os) {
    *os << c.name;
}

class MouseChangeTest : public BoardVoiceTest, public ::testing::WithParamInterface<MouseChange> {};

TEST_P(MouseChangeTest, LeavesTheBoardDescribedAsItNowIs) {
    startGame({1, 2, 3, 4});
    keyClick(frmMain, Qt::Key_5);
    ASSERT_EQ(heard(), qs(kadrelo::texts::digitSpeech(game(), 5, kadrelo::TypedDigit::placed)));
    voice.clear();

    GetParam().change(*this);

    // The board keeps the keyboard where the mouse does not take it. Where the focus speaks,
    // the twin with the focus is named after the board now; where announcements do, the mouse
    // announces nothing, and the board takes its name when the focus leaves it.
    if constexpr (toolkit::Announcer::speaksByFocus) {
        if (frmMain->focusWidget()->objectName().startsWith(QLatin1String("pnlBoard"))) {
            EXPECT_EQ(heard(), qs(kadrelo::texts::boardSpeech(game())));
        }
    } else {
        EXPECT_TRUE(voice.announcements().empty())
            << voice.announcements().front().text.toStdString();
    }
    expectTheBoardAsItIs();
    EXPECT_TRUE(showsItsGame(window()));
}

INSTANTIATE_TEST_SUITE_P(Changes, MouseChangeTest,
                         ::testing::Values(MouseChange{"TileDragged",
                                                       [](BoardVoiceTest& t) {
                                                           dragAndDrop(t.tile(6), t.slot(2));
                                                       }},
                                           MouseChange{"SlotDragged",
                                                       [](BoardVoiceTest& t) {
                                                           dragAndDrop(t.slot(0), t.slot(3));
                                                       }},
                                           MouseChange{"ClearClicked",
                                                       [](BoardVoiceTest& t) {
                                                           QTest::mouseClick(t.cmdClear(),
                                                                             Qt::LeftButton);
                                                       }}),
                         [](const ::testing::TestParamInfo<MouseChange>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(BoardVoiceTest, AGameEndedByNoToPlayingAgainIsNoGame) {
    startGame({1, 2, 3, 4});
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
        keyClick(frmMain, key);
    modals.expect(resultClickOk());
    modals.expect(ModalAnswerer::question(qs(kadrelo::texts::askPlayAgain), QMessageBox::No));
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.waitUntilAnswered(15000));
    ASSERT_EQ(game().phase(), kadrelo::Phase::idle);
    expectTheBoardAsItIs();
    for (const QWidget* widget : boards())
        EXPECT_EQ(widget->accessibleName(), qs(kadrelo::texts::noGameSpeech));
}

TEST_F(BoardVoiceTest, AGiveUpSaysTheNewGameNotTheOldResult) {
    startGame({1, 2, 3, 4});
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8})
        keyClick(frmMain, key);
    modals.expect(resultClickOk());
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.waitUntilAnswered(5000));
    ASSERT_EQ(heard(), qs(kadrelo::texts::acknowledgedSpeech(game())));
    const QString oldResult = qs(kadrelo::texts::historySpeech(game().history().back()));

    voice.clear();
    modals.expect(ModalAnswerer::question(qs(kadrelo::texts::askEndGame), QMessageBox::Yes));
    modals.expect(resultClickOk());
    startGame({5, 6, 7, 8});
    ASSERT_TRUE(modals.allAnswered());

    // The only words after the reveal are the new game's.
    EXPECT_EQ(heard(), qs(kadrelo::texts::gameStartedSpeech(game())));
    for (const QWidget* widget : boards())
        EXPECT_FALSE(widget->accessibleName().contains(oldResult));
    for (const Heard::Announcement& said : voice.announcements())
        EXPECT_FALSE(said.text.contains(oldResult)) << said.text.toStdString();
    expectTheBoardAsItIs();
}

} // namespace
} // namespace guitest
