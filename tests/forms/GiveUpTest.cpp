// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Abandoning an unsolved game, by Start (its button or F2) or by closing the window, and the
// question it asks.
#include "tests/forms/MainWindowFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <ostream>
#include <vector>

namespace guitest {
namespace {

const QString askEndGame = qs(kadrelo::texts::askEndGame);

class GiveUpTest : public MainWindowTest {
protected:
    // A game under way: one guess made, another composed.
    void playSomeOf(const std::vector<std::int32_t>& secretDraws) {
        for (std::int32_t draw : secretDraws)
            draws.append({draw});
        QTest::mouseClick(cmdStart(), Qt::LeftButton);
        place("5678");
        submit();
        QTest::mouseClick(cmdClear(), Qt::LeftButton);
        dragAndDrop(tile(9), slot(1));
        QTest::mouseClick(tile(3), Qt::RightButton);
    }
};

// The ways of leaving a game in play; each asks first, and No keeps everything as it was.
struct Leaving {
    const char* name;
    std::function<void(GameWindows&)> leave;
};

void PrintTo(const Leaving& c, std::ostream* os) {
    *os << c.name;
}

// F2 goes to the active window. A window manager makes the board active again once the result
// dialog has closed; the offscreen platform leaves no window active, so the test does it.
void pressF2OnTheBoard(GameWindows& w) {
    forms::TfrmMain* frmMain = w.frmMain();
    frmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([frmMain] { return QApplication::activeWindow() == frmMain; }));
    keyClick(frmMain, Qt::Key_F2);
}

class NoKeepsTheGame : public GiveUpTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(NoKeepsTheGame, BoardHistoryTitleAndSecretStayAsTheyWere) {
    playSomeOf({1, 2, 3, 4});
    const WindowLook before = lookOf(window());
    const std::optional<kadrelo::SecretCode> secret = game().secret();

    modals.expect(ModalAnswerer::question(askEndGame, QMessageBox::No));
    GetParam().leave(window());
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_EQ(lookOf(window()), before);
    EXPECT_EQ(game().secret(), secret);
    EXPECT_EQ(game().phase(), kadrelo::Phase::composing);
    EXPECT_EQ(draws.used(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Ways, NoKeepsTheGame,
                         ::testing::Values(Leaving{"StartButton",
                                                   [](GameWindows& w) {
                                                       QTest::mouseClick(w.cmdStart(),
                                                                         Qt::LeftButton);
                                                   }},
                                           Leaving{"F2", pressF2OnTheBoard},
                                           Leaving{"CloseBox",
                                                   [](GameWindows& w) {
                                                       EXPECT_FALSE(w.frmMain()->close());
                                                   }},
                                           Leaving{"ExitMenu",
                                                   [](GameWindows& w) {
                                                       w.action("mnuExit")->trigger();
                                                   }}),
                         [](const ::testing::TestParamInfo<Leaving>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GiveUpTest, QuestionBoxIsAJapaneseYesNoQuestionWithYesAsDefault) {
    playSomeOf({1, 2, 3, 4});
    modals.expect(ModalAnswerer::question(askEndGame, QMessageBox::No));
    QTest::mouseClick(cmdStart(), Qt::LeftButton);
    ASSERT_TRUE(modals.allAnswered());

    const SeenModal& question = modals.seen().back();
    EXPECT_EQ(question.title, qs(kadrelo::texts::questionCaption));
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_TRUE(question.yesIsDefault);
    EXPECT_EQ(question.yesText, qs(kadrelo::texts::yesAnswer));
    EXPECT_EQ(question.noText, qs(kadrelo::texts::noAnswer));
    EXPECT_TRUE(question.ownerEnabled);
}

// Secrets the reveal has to show whole: a plain one, one with a leading zero, and one whose
// draws repeated a digit and were drawn again.
struct Reveal {
    const char* name;
    std::vector<std::int32_t> draws;
};

void PrintTo(const Reveal& c, std::ostream* os) {
    *os << c.name;
}

class RevealTest : public GiveUpTest, public ::testing::WithParamInterface<Reveal> {};

TEST_P(RevealTest, YesOnStartRevealsTheSecretThenStartsAFreshGame) {
    const Reveal& reveal = GetParam();
    playSomeOf(reveal.draws);
    const kadrelo::SecretCode givenUp = *game().secret();

    modals.expect(ModalAnswerer::question(askEndGame, QMessageBox::Yes));
    modals.expect(resultClickOk());
    startGame({5, 6, 7, 8});
    ASSERT_TRUE(modals.allAnswered());

    ASSERT_EQ(modals.seen().size(), 3u); // the first guess's result, the question, the reveal
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[1], kadrelo::Announcement::reveal);
    EXPECT_EQ(modals.seen()[2].text, qs(kadrelo::texts::revealLabel(givenUp)));
    EXPECT_EQ(game().phase(), kadrelo::Phase::composing);
    EXPECT_EQ(game().triesTaken(), 0);
    EXPECT_TRUE(game().history().empty());
    EXPECT_EQ(slotsOfTheGame(), "....");
    EXPECT_TRUE(showsItsGame(window()));
    EXPECT_EQ(draws.used(), reveal.draws.size() + 4);
}

INSTANTIATE_TEST_SUITE_P(Secrets, RevealTest,
                         ::testing::Values(Reveal{"Plain", {1, 2, 3, 4}},
                                           Reveal{"LeadingZero", {0, 5, 9, 2}},
                                           // Draws count modulo 10; the repeated 7 is drawn again.
                                           Reveal{"Redrawn", {17, 27, 8, 40, 3}}),
                         [](const ::testing::TestParamInfo<Reveal>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GiveUpTest, YesToTheQuestionOnCloseRevealsThenCloses) {
    playSomeOf({0, 5, 9, 2});
    bool openWhileRevealing = false;
    modals.expect(ModalAnswerer::question(askEndGame, QMessageBox::Yes));
    modals.expect(resultDialog(u8("OK on the reveal"), [&](QWidget* modal, SeenModal&) {
        openWhileRevealing = frmMain->isVisible();
        QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
    }));
    EXPECT_TRUE(frmMain->close());
    ASSERT_TRUE(modals.allAnswered());

    ASSERT_EQ(announced.size(), 2u); // the first guess's result, then the reveal
    EXPECT_EQ(announced.back(), kadrelo::Announcement::reveal);
    EXPECT_EQ(modals.seen().back().text, qs(kadrelo::texts::revealLabel(*game().secret())));
    EXPECT_TRUE(openWhileRevealing);
    EXPECT_FALSE(frmMain->isVisible());
}

TEST_F(GiveUpTest, ClosingWithoutAGameAsksNothing) {
    EXPECT_TRUE(frmMain->close());
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_TRUE(modals.seen().empty());
}

} // namespace
} // namespace guitest
