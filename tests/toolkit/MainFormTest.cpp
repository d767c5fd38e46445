// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The main form's keys (Enter for the default or focused button, Esc for the cancel button)
// and its closes, which a form decides in its own closeEvent().
#include "toolkit/MainForm.h"
#include "tests/support/Input.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace guitest {
namespace {

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<toolkit::MainForm>(200, 100);
        edit = new QLineEdit(form->client());
        edit->setGeometry(10, 10, 80, 24);
        defaultButton = new QPushButton(QStringLiteral("D"), form->client());
        defaultButton->setGeometry(10, 40, 50, 24);
        cancelButton = new QPushButton(QStringLiteral("C"), form->client());
        cancelButton->setGeometry(70, 40, 50, 24);
        otherButton = new QPushButton(QStringLiteral("O"), form->client());
        otherButton->setGeometry(130, 40, 50, 24);
        form->setDefaultButton(defaultButton);
        form->setCancelButton(cancelButton);
        for (QPushButton* b : {defaultButton, cancelButton, otherButton})
            QObject::connect(b, &QPushButton::clicked, [this, b] { pressed += b->text(); });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        edit->setFocus();
    }

    std::unique_ptr<toolkit::MainForm> form;
    QLineEdit* edit = nullptr;
    QPushButton* defaultButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* otherButton = nullptr;
    QString pressed;
};

struct KeyCase {
    const char* name;
    std::function<void(QWidget* edit, QPushButton* def, QPushButton* cancel, QPushButton* other)>
        arrange;
    Qt::Key key;
    const char* pressed;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class MainFormKeyTest : public MainFormTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MainFormKeyTest, KeyPressesTheRightButton) {
    GetParam().arrange(edit, defaultButton, cancelButton, otherButton);
    keyClick(form.get(), GetParam().key);
    EXPECT_EQ(pressed, QString::fromLatin1(GetParam().pressed));
}

using B = QPushButton*;

INSTANTIATE_TEST_SUITE_P(
    Cases, MainFormKeyTest,
    ::testing::Values(
        KeyCase{"EnterInAnEditPressesTheDefault", [](QWidget*, B, B, B) {}, Qt::Key_Return, "D"},
        KeyCase{"KeypadEnterToo", [](QWidget*, B, B, B) {}, Qt::Key_Enter, "D"},
        KeyCase{"EnterOnAFocusedButtonPressesIt",
                [](QWidget*, B, B, B other) { other->setFocus(); }, Qt::Key_Return, "O"},
        KeyCase{"EnterWithTheDefaultDisabledDoesNothing",
                [](QWidget*, B def, B, B) { def->setEnabled(false); }, Qt::Key_Return, ""},
        KeyCase{"EnterWithTheDefaultHiddenDoesNothing", [](QWidget*, B def, B, B) { def->hide(); },
                Qt::Key_Return, ""},
        KeyCase{"EscPressesTheCancelButton", [](QWidget*, B, B, B) {}, Qt::Key_Escape, "C"},
        KeyCase{"EscOnAnotherFocusedButtonStillCancels",
                [](QWidget*, B, B, B other) { other->setFocus(); }, Qt::Key_Escape, "C"},
        KeyCase{"EscWithTheCancelButtonDisabledDoesNothing",
                [](QWidget*, B, B cancel, B) { cancel->setEnabled(false); }, Qt::Key_Escape, ""}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A form that asks before it closes, as the game's main window asks before a game is abandoned.
class AskingForm : public toolkit::MainForm {
public:
    using MainForm::MainForm;
    std::function<bool()> mayClose;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (!mayClose()) {
            event->ignore();
            return;
        }
        MainForm::closeEvent(event);
    }
};

// Whether the window closes is the form's own closeEvent's to decide, when the program closes
// it and when the window manager does.
TEST(MainFormClose, TheFormsOwnCloseEventDecidesWhetherTheWindowCloses) {
    AskingForm form(200, 100);
    int asked = 0;
    bool answer = false;
    form.mayClose = [&] {
        ++asked;
        return answer;
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    answer = true;
    form.windowHandle()->close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(asked, 2);
}

TEST_F(MainFormTest, ClientAreaHasTheGivenSizeAndTheWindowCannotBeResized) {
    EXPECT_EQ(form->client()->size(), QSize(200, 100));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    form->resize(form->width() + 50, form->height() + 50);
    QApplication::processEvents();
    EXPECT_EQ(form->size(), form->minimumSize());
}

// A dialog the window owns is a window of its own: locking the main window (as the celebration
// does) must not lock a dialog that is open over it, or nobody could answer it.
TEST_F(MainFormTest, LockingTheWindowLeavesADialogItOwnsAnswerable) {
    auto* dialog = new QDialog(form.get());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    form->setEnabled(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    form->setEnabled(true);
    EXPECT_TRUE(dialog->isEnabled());
}

} // namespace
} // namespace guitest
