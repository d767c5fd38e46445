// OK, the result dialog and the history: what each guess shows and records.
#include "tests/forms/MainWindowFixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <array>

#include <functional>
#include <ostream>
#include <utility>

namespace guitest {
namespace {

class ScoringTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        startGame({1, 2, 3, 4});
    }
};

struct GuessCase {
    const char* guess;
    const char* verdict;
    const char* label;
    const char* titleAfter;
};

TEST_F(ScoringTest, EachGuessShowsItsVerdictThenJoinsTheHistory) {
    const auto cases = std::to_array<GuessCase>({
        {"5678", "残念！", "0H0B", "Kadrelo - 2nd Try"},
        {"2156", "残念！", "0H2B", "Kadrelo - 3rd Try"},
        {"1256", "まだまだ！", "2H0B", "Kadrelo - 4th Try"},
        {"1243", "惜しい！", "2H2B", "Kadrelo - 5th Try"},
    });
    QStringList history;
    for (const GuessCase& c : cases) {
        SCOPED_TRACE(c.guess);
        QTest::mouseClick(cmdClear(), Qt::LeftButton);
        place(c.guess);
        // While the dialog is up, the guess is not in the history yet.
        int linesWhileOpen = -1;
        QString titleWhileOpen;
        modals.expect(
            ModalAnswerer::result(u8("OK on the result"), [&](QWidget* modal, SeenModal&) {
                linesWhileOpen = lstHB()->count();
                titleWhileOpen = frmMain->windowTitle();
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdOk")),
                                  Qt::LeftButton);
            }));
        const QString titleBefore = title();
        QTest::mouseClick(cmdOk(), Qt::LeftButton);
        ASSERT_TRUE(modals.allAnswered());

        const SeenModal& seen = modals.seen().back();
        EXPECT_EQ(seen.title, u8(c.verdict));
        EXPECT_EQ(seen.text, u8(c.label));
        EXPECT_EQ(linesWhileOpen, history.size());
        EXPECT_EQ(titleWhileOpen, titleBefore);
        history << u8("  ") + u8(c.guess) + u8("  -->  ") + u8(c.label);
        EXPECT_EQ(historyOf(*frmMain), history);
        EXPECT_EQ(lstHB()->currentRow(), history.size() - 1);
        ASSERT_NE(lstHB()->currentItem(), nullptr);
        EXPECT_TRUE(lstHB()->currentItem()->isSelected());
        EXPECT_EQ(title(), u8(c.titleAfter));
        EXPECT_FALSE(frmAns->isVisible());
    }
}

TEST_F(ScoringTest, SameGuessTwiceCountsTwice) {
    place("5678");
    submit();
    submit();
    const QString line = u8("  5678  -->  0H0B");
    EXPECT_EQ(historyOf(*frmMain), QStringList({line, line}));
    EXPECT_EQ(lstHB()->currentRow(), 1);
    EXPECT_EQ(title(), u8("Kadrelo - 3rd Try"));
}

// A line the player clicks to look at stays selected while the next guess is composed: only OK
// and the result dialog's OK move the selection.
TEST_F(ScoringTest, AHistoryLineThePlayerPicksStaysSelectedUntilOk) {
    place("5678");
    submit();
    QTest::mouseClick(cmdClear(), Qt::LeftButton);
    place("1562");
    submit();
    QListWidget* list = lstHB();
    ASSERT_EQ(list->count(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(list->currentRow(), 0);

    const std::array<std::pair<const char*, std::function<void()>>, 5> touches{{
        {"a drop",
         [this] {
             dragAndDrop(slot(1), slot(2));
         }},
        {"Clear",
         [this] {
             QTest::mouseClick(cmdClear(), Qt::LeftButton);
         }},
        {"a digit key",
         [this] {
             keyClick(frmMain.get(), Qt::Key_7);
         }},
        {"Backspace",
         [this] {
             keyClick(frmMain.get(), Qt::Key_Backspace);
         }},
        {"a right-click",
         [this] {
             QTest::mouseClick(tile(3), Qt::RightButton);
         }},
    }};
    for (const auto& [name, touch] : touches) {
        touch();
        EXPECT_EQ(list->currentRow(), 0) << "after " << name;
        ASSERT_NE(list->currentItem(), nullptr) << "after " << name;
        EXPECT_TRUE(list->currentItem()->isSelected()) << "after " << name;
    }
    EXPECT_EQ(historyOf(*frmMain).size(), 2);

    // OK selects the last line while the dialog is open, and its OK the new one.
    place("9870");
    int rowWhileOpen = -2;
    modals.expect(ModalAnswerer::result(u8("OK on the result"), [&](QWidget* modal, SeenModal&) {
        rowWhileOpen = list->currentRow();
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    }));
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    ASSERT_TRUE(modals.allAnswered());
    EXPECT_EQ(rowWhileOpen, 1);
    EXPECT_EQ(list->currentRow(), 2);
}

// The ways a player can dismiss the result dialog; every one counts as its OK.
struct Dismissal {
    const char* name;
    std::function<void(QWidget* modal)> act;
};

void PrintTo(const Dismissal& c, std::ostream* os) {
    *os << c.name;
}

class DismissalTest : public ScoringTest, public ::testing::WithParamInterface<Dismissal> {};

TEST_P(DismissalTest, AcknowledgesTheGuessAndTheGameGoesOn) {
    place("5678");
    modals.expect(ModalAnswerer::result(u8(GetParam().name),
                                        [](QWidget* modal, SeenModal&) { GetParam().act(modal); }));
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_FALSE(frmAns->isVisible());
    EXPECT_EQ(historyOf(*frmMain), QStringList{u8("  5678  -->  0H0B")});
    EXPECT_EQ(title(), u8("Kadrelo - 2nd Try"));
    EXPECT_TRUE(cmdOk()->isEnabled());
    EXPECT_TRUE(cmdClear()->isEnabled());
    EXPECT_TRUE(frmMain->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DismissalTest,
    ::testing::Values(Dismissal{"ClickOk",
                                [](QWidget* modal) {
                                    QTest::mouseClick(
                                        modal->findChild<QPushButton*>(QStringLiteral("cmdOk")),
                                        Qt::LeftButton);
                                }},
                      Dismissal{"Enter",
                                [](QWidget* modal) {
                                    keyClick(modal, Qt::Key_Return);
                                }},
                      Dismissal{"KeypadEnter",
                                [](QWidget* modal) {
                                    keyClick(modal, Qt::Key_Enter);
                                }},
                      Dismissal{"WidgetClose",
                                [](QWidget* modal) {
                                    modal->close();
                                }},
                      Dismissal{"WindowManagerClose",
                                [](QWidget* modal) {
                                    modal->windowHandle()->close();
                                }}),
    [](const ::testing::TestParamInfo<Dismissal>& info) { return std::string(info.param.name); });

TEST_F(ScoringTest, EscLeavesTheResultDialogOpen) {
    place("5678");
    modals.expect(ModalAnswerer::result(u8("Esc, then OK"), [this](QWidget* modal,
                                                                   SeenModal& seen) {
        keyClick(modal, Qt::Key_Escape);
        QApplication::processEvents();
        seen.stillOpenAfterTry = modal->isVisible() && QApplication::activeModalWidget() == modal &&
                                 lstHB()->count() == 0;
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    }));
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_EQ(modals.seen().back().stillOpenAfterTry, true);
    EXPECT_EQ(historyOf(*frmMain), QStringList{u8("  5678  -->  0H0B")});
}

} // namespace
} // namespace guitest
