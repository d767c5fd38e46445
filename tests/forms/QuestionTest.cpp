// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The Yes/No question box the game asks its questions in: the answers' texts it is given, the
// question icon, Yes as the default, and only Yes counts as yes.
#include "forms/Question.h"
#include "tests/support/Input.h"
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace guitest {
namespace {

// One way to answer the box. `name` labels the instance and the expected modal, `act` gives the
// answer on the box, and `yes` is what askYesNo must return.
struct Answer {
    const char* name;
    std::function<void(QWidget* box)> act;
    bool yes;
};

// Lets gtest print a parameter by its name instead of its raw bytes in failure messages.
void PrintTo(const Answer& c, std::ostream* os) {
    *os << c.name;
}

class AskYesNoTest : public ::testing::TestWithParam<Answer> {
protected:
    // The watcher is finished at every test's end, whether or not its box came.
    void TearDown() override { modals.finish(); }
    ModalAnswerer modals;
};

TEST_P(AskYesNoTest, AnswerComesBackAsTrueOnlyForYes) {
    QWidget owner;
    owner.show();
    // The owner must be on screen before the question opens, so the box has a shown parent window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    modals.expect({QString::fromLatin1(GetParam().name), SeenModal::Kind::Question,
                   QStringLiteral("Go on?"), [](QWidget* modal, SeenModal&) {
                       // The lambda reaches the answer through GetParam() instead of capturing it.
                       GetParam().act(modal);
                   }});

    // askYesNo blocks in the box's modal loop; the watcher acts from inside that loop, so the
    // return value is read only after `act` has run.
    EXPECT_EQ(forms::askYesNo(&owner, QStringLiteral("Caption"), QStringLiteral("Go on?"),
                              QStringLiteral("&Sure"), QStringLiteral("N&ever")),
              GetParam().yes);
    ASSERT_TRUE(modals.allAnswered());
    // Reading seen().back() is only sound after the assertion above has passed, hence ASSERT
    // rather than EXPECT there.
    const SeenModal& seen = modals.seen().back();
    EXPECT_EQ(seen.title, QStringLiteral("Caption"));
    EXPECT_EQ(seen.yesText, QStringLiteral("&Sure"));
    EXPECT_EQ(seen.noText, QStringLiteral("N&ever"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_TRUE(seen.yesIsDefault);
}

QAbstractButton* buttonOf(QWidget* box, QMessageBox::StandardButton which) {
    // The modal is taken as a QMessageBox, and button() finds its standard Yes or No button.
    return qobject_cast<QMessageBox*>(box)->button(which);
}

// The last argument names each instance from Answer::name, e.g.
// Ways/AskYesNoTest.AnswerComesBackAsTrueOnlyForYes/Esc.
INSTANTIATE_TEST_SUITE_P(
    Ways, AskYesNoTest,
    ::testing::Values(
        Answer{"ClickYes",
               [](QWidget* b) { QTest::mouseClick(buttonOf(b, QMessageBox::Yes), Qt::LeftButton); },
               true},
        Answer{"ClickNo",
               [](QWidget* b) { QTest::mouseClick(buttonOf(b, QMessageBox::No), Qt::LeftButton); },
               false},
        Answer{"Enter", [](QWidget* b) { keyClick(b, Qt::Key_Return); }, true},
        // Backing out of the question never counts as Yes.
        Answer{"Esc", [](QWidget* b) { keyClick(b, Qt::Key_Escape); }, false},
        Answer{"WindowManagerClose", [](QWidget* b) { b->windowHandle()->close(); }, false}),
    [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

} // namespace
} // namespace guitest
