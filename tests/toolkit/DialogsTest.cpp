// The modal form (Esc, the window manager's close, centring) and the Yes/No question.
#include "tests/support/Input.h"
#include "tests/support/ModalAnswerer.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ModalForm.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace guitest {
namespace {

// Any modal that is not a question box or a game dialog counts as "other".
ModalAnswerer::Expectation otherModal(const char* description, ModalAnswerer::Act act) {
    return {QString::fromLatin1(description), SeenModal::Kind::Other, QString(), std::move(act)};
}

class ModalFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner = std::make_unique<QWidget>();
        owner->resize(100, 100);
        owner->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.get()));
        form = new toolkit::ModalForm(150, 90, false, owner.get());
        ok = new QPushButton(QStringLiteral("OK"), form);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, form, &QDialog::accept);
    }
    void TearDown() override { modals.finish(); }

    std::unique_ptr<QWidget> owner;
    toolkit::ModalForm* form = nullptr;
    QPushButton* ok = nullptr;
    ModalAnswerer modals;
};

TEST_F(ModalFormTest, EscWithoutACancelButtonKeepsItOpen) {
    modals.expect(otherModal("Esc, then Enter", [](QWidget* modal, SeenModal& seen) {
        keyClick(modal, Qt::Key_Escape);
        QApplication::processEvents();
        seen.stillOpenAfterTry = modal->isVisible();
        keyClick(modal, Qt::Key_Return);
    }));
    EXPECT_EQ(form->showModal(), QDialog::Accepted);
    ASSERT_TRUE(modals.allAnswered());
    EXPECT_EQ(modals.seen().back().stillOpenAfterTry, true);
}

TEST_F(ModalFormTest, EscPressesAnEnabledCancelButton) {
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), form);
    int cancelled = 0;
    QObject::connect(cancel, &QPushButton::clicked, [&] {
        ++cancelled;
        form->done(7);
    });
    form->setCancelButton(cancel);
    modals.expect(
        otherModal("Esc", [](QWidget* modal, SeenModal&) { keyClick(modal, Qt::Key_Escape); }));
    EXPECT_EQ(form->showModal(), 7);
    EXPECT_EQ(cancelled, 1);

    cancel->setEnabled(false);
    modals.expect(otherModal("Esc, then Enter", [](QWidget* modal, SeenModal& seen) {
        keyClick(modal, Qt::Key_Escape);
        QApplication::processEvents();
        seen.stillOpenAfterTry = modal->isVisible();
        keyClick(modal, Qt::Key_Return);
    }));
    EXPECT_EQ(form->showModal(), QDialog::Accepted);
    EXPECT_EQ(modals.seen().back().stillOpenAfterTry, true);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ModalFormTest, WindowManagerCloseGoesToTheCloseHandler) {
    int requests = 0;
    form->setOnCloseRequest([&] {
        ++requests;
        form->done(5);
    });
    modals.expect(otherModal("window manager close",
                             [](QWidget* modal, SeenModal&) { modal->windowHandle()->close(); }));
    EXPECT_EQ(form->showModal(), 5);
    EXPECT_EQ(requests, 1);
}

TEST_F(ModalFormTest, WindowManagerCloseWithoutAHandlerRejects) {
    modals.expect(otherModal("window manager close",
                             [](QWidget* modal, SeenModal&) { modal->windowHandle()->close(); }));
    EXPECT_EQ(form->showModal(), QDialog::Rejected);
}

// Centred frame and all, on its first showing too, when the window system has not told the
// form its frame yet.
TEST_F(ModalFormTest, ShowsCentredOnTheScreenWithItsFixedSize) {
    QRect shown;
    modals.expect(otherModal("look, then Enter", [&](QWidget* modal, SeenModal&) {
        shown = modal->frameGeometry();
        keyClick(modal, Qt::Key_Return);
    }));
    form->showModal();
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((shown.center() - centre).manhattanLength(), 1);
    EXPECT_EQ(form->size(), QSize(150, 90));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
}

struct Answer {
    const char* name;
    std::function<void(QWidget* box)> act;
    bool yes;
};

void PrintTo(const Answer& c, std::ostream* os) {
    *os << c.name;
}

class AskYesNoTest : public ::testing::TestWithParam<Answer> {
protected:
    void TearDown() override { modals.finish(); }
    ModalAnswerer modals;
};

TEST_P(AskYesNoTest, AnswerComesBackAsTrueOnlyForYes) {
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    modals.expect({QString::fromLatin1(GetParam().name), SeenModal::Kind::Question,
                   QStringLiteral("Go on?"), [](QWidget* modal, SeenModal&) {
                       GetParam().act(modal);
                   }});

    EXPECT_EQ(toolkit::askYesNo(&owner, QStringLiteral("Caption"), QStringLiteral("Go on?")),
              GetParam().yes);
    ASSERT_TRUE(modals.allAnswered());
    const SeenModal& seen = modals.seen().back();
    EXPECT_EQ(seen.title, QStringLiteral("Caption"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_TRUE(seen.yesIsDefault);
}

QAbstractButton* buttonOf(QWidget* box, QMessageBox::StandardButton which) {
    return qobject_cast<QMessageBox*>(box)->button(which);
}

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
