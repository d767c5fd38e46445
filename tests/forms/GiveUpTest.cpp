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

const QString askEndGame = u8("このゲームを終了しますか？");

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
        dragAndDrop(tile(9), slot(2));
        QTest::mouseClick(tile(3), Qt::RightButton);
    }
};

// The ways of leaving a game in play; each asks first, and No keeps everything as it was.
struct Leaving {
    const char* name;
    std::function<void(forms::TfrmMain&)> leave;
};

void PrintTo(const Leaving& c, std::ostream* os) {
    *os << c.name;
}

// F2 goes to the active window. A window manager makes the board active again once the result
// dialog has closed; the offscreen platform leaves no window active, so the test does it.
void pressF2OnTheBoard(forms::TfrmMain& w) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
    keyClick(&w, Qt::Key_F2);
}

class NoKeepsTheGame : public GiveUpTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(NoKeepsTheGame, BoardHistoryTitleAndSecretStayAsTheyWere) {
    playSomeOf({1, 2, 3, 4});
    const WindowLook before = lookOf(*frmMain);

    modals.expect(ModalAnswerer::question(askEndGame, QMessageBox::No));
    GetParam().leave(*frmMain);
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_EQ(lookOf(*frmMain), before);
    EXPECT_EQ(frmMain->game().secret()->text(), "1234");
    EXPECT_EQ(draws.used(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Ways, NoKeepsTheGame,
                         ::testing::Values(Leaving{"StartButton",
                                                   [](forms::TfrmMain& w) {
                                                       QTest::mouseClick(buttonOf(w, "cmdStart"),
                                                                         Qt::LeftButton);
                                                   }},
                                           Leaving{"F2", pressF2OnTheBoard},
                                           Leaving{"CloseBox",
                                                   [](forms::TfrmMain& w) {
                                                       EXPECT_FALSE(w.close());
                                                   }},
                                           Leaving{"ExitMenu",
                                                   [](forms::TfrmMain& w) {
                                                       actionOf(w, "mnuExit")->trigger();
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
    EXPECT_EQ(question.title, u8("Kadrelo"));
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_TRUE(question.yesIsDefault);
    EXPECT_TRUE(question.yesText.contains(u8("はい"))) << question.yesText.toStdString();
    EXPECT_TRUE(question.noText.contains(u8("いいえ"))) << question.noText.toStdString();
    EXPECT_TRUE(question.ownerEnabled);
}

struct Reveal {
    const char* name;
    std::vector<std::int32_t> draws;
    const char* label;
};

void PrintTo(const Reveal& c, std::ostream* os) {
    *os << c.name;
}

class RevealTest : public GiveUpTest, public ::testing::WithParamInterface<Reveal> {};

TEST_P(RevealTest, YesOnStartRevealsTheSecretThenStartsAFreshGame) {
    const Reveal& reveal = GetParam();
    playSomeOf(reveal.draws);

    modals.expect(ModalAnswerer::question(askEndGame, QMessageBox::Yes));
    modals.expect(ModalAnswerer::resultClickOk());
    startGame({5, 6, 7, 8});
    ASSERT_TRUE(modals.allAnswered());

    ASSERT_EQ(modals.seen().size(), 3u); // the first guess's result, the question, the reveal
    EXPECT_EQ(modals.seen()[2].title, u8("あなたの負け！"));
    EXPECT_EQ(modals.seen()[2].text, u8(reveal.label));
    const WindowLook look = lookOf(*frmMain);
    EXPECT_EQ(look.title, u8("Kadrelo - 1st Try"));
    EXPECT_TRUE(look.history.isEmpty());
    EXPECT_TRUE(look.clearEnabled);
    EXPECT_FALSE(look.okEnabled);
    for (const PanelLook& answer : look.answers)
        EXPECT_EQ(answer.caption, QString());
    EXPECT_EQ(draws.used(), reveal.draws.size() + 4);
}

INSTANTIATE_TEST_SUITE_P(
    Secrets, RevealTest,
    ::testing::Values(Reveal{"Plain", {1, 2, 3, 4}, "正解は 1234 でした。"},
                      Reveal{"LeadingZero", {0, 5, 9, 2}, "正解は 0592 でした。"},
                      // Draws count modulo 10; the repeated 7 is drawn again.
                      Reveal{"Redrawn", {17, 27, 8, 40, 3}, "正解は 7380 でした。"}),
    [](const ::testing::TestParamInfo<Reveal>& info) { return std::string(info.param.name); });

TEST_F(GiveUpTest, YesToTheQuestionOnCloseRevealsThenCloses) {
    playSomeOf({0, 5, 9, 2});
    bool openWhileRevealing = false;
    modals.expect(ModalAnswerer::question(askEndGame, QMessageBox::Yes));
    modals.expect(ModalAnswerer::result(u8("OK on the reveal"), [&](QWidget* modal, SeenModal&) {
        openWhileRevealing = frmMain->isVisible();
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    }));
    EXPECT_TRUE(frmMain->close());
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_EQ(modals.seen().back().title, u8("あなたの負け！"));
    EXPECT_EQ(modals.seen().back().text, u8("正解は 0592 でした。"));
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
