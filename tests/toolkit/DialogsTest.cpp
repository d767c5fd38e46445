// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The modal form: Esc, the window manager's close, centring.
#include "tests/support/Input.h"
#include "tests/support/ModalAnswerer.h"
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

// A form that answers the window manager's close itself, as the result dialog does, or leaves
// it to ModalForm when it is given nothing to do.
class FormWithItsOwnReject : public toolkit::ModalForm {
public:
    using ModalForm::ModalForm;
    std::function<void()> onReject;

    void reject() override {
        if (onReject)
            onReject();
        else
            ModalForm::reject();
    }
};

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
        form = new FormWithItsOwnReject(150, 90, toolkit::ModalForm::Border::fixed, owner.get());
        ok = new QPushButton(QStringLiteral("OK"), form->client());
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, form, &QDialog::accept);
    }
    void TearDown() override { modals.finish(); }

    std::unique_ptr<QWidget> owner;
    FormWithItsOwnReject* form = nullptr;
    QPushButton* ok = nullptr;
    ModalAnswerer modals;
};

// Esc presses an enabled cancel button and does nothing without one, whatever the form's own
// reject() would do; the window manager's close goes to the form's reject(), which rejects the
// form unless the form answers it itself.
struct Dismissal {
    const char* name;
    enum class Cancel { none, enabled, disabled } cancel;
    bool ownReject;          // the form answers a rejection itself
    bool windowManagerClose; // else Esc
    int result;              // what showModal() returns
    bool stillOpen;          // the attempt left the form open (Enter then accepts it)
    int cancelled;           // presses of the cancel button
    int ownRejects;          // calls of the form's own answer to a rejection
};

void PrintTo(const Dismissal& c, std::ostream* os) {
    *os << c.name;
}

class ModalFormDismissal : public ModalFormTest, public ::testing::WithParamInterface<Dismissal> {};

TEST_P(ModalFormDismissal, EndsTheFormOnlyWhereItShould) {
    const Dismissal& c = GetParam();
    int cancelled = 0;
    int ownRejects = 0;
    if (c.cancel != Dismissal::Cancel::none) {
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), form);
        QObject::connect(cancel, &QPushButton::clicked, [&] {
            ++cancelled;
            form->done(7);
        });
        cancel->setEnabled(c.cancel == Dismissal::Cancel::enabled);
        form->setCancelButton(cancel);
    }
    if (c.ownReject) {
        form->onReject = [&] {
            ++ownRejects;
            form->done(5);
        };
    }
    const bool byWindowManager = c.windowManagerClose;
    modals.expect(otherModal(c.name, [byWindowManager](QWidget* modal, SeenModal& seen) {
        if (byWindowManager)
            modal->windowHandle()->close();
        else
            keyClick(modal, Qt::Key_Escape);
        QApplication::processEvents();
        seen.stillOpenAfterTry = modal->isVisible();
        if (modal->isVisible())
            keyClick(modal, Qt::Key_Return);
    }));

    EXPECT_EQ(form->showModal(), c.result);
    ASSERT_TRUE(modals.allAnswered());
    EXPECT_EQ(modals.seen().back().stillOpenAfterTry, c.stillOpen);
    EXPECT_EQ(cancelled, c.cancelled);
    EXPECT_EQ(ownRejects, c.ownRejects);
}

using Cancel = Dismissal::Cancel;

INSTANTIATE_TEST_SUITE_P(
    Ways, ModalFormDismissal,
    ::testing::Values(Dismissal{"EscWithoutACancelButton", Cancel::none, false, false,
                                QDialog::Accepted, true, 0, 0},
                      Dismissal{"EscWithAnEnabledCancelButton", Cancel::enabled, false, false, 7,
                                false, 1, 0},
                      Dismissal{"EscWithADisabledCancelButton", Cancel::disabled, false, false,
                                QDialog::Accepted, true, 0, 0},
                      Dismissal{"EscOnAFormWithItsOwnReject", Cancel::none, true, false,
                                QDialog::Accepted, true, 0, 0},
                      Dismissal{"WindowManagerCloseOnAFormWithItsOwnReject", Cancel::none, true,
                                true, 5, false, 0, 1},
                      Dismissal{"WindowManagerCloseRejects", Cancel::none, false, true,
                                QDialog::Rejected, false, 0, 0}),
    [](const ::testing::TestParamInfo<Dismissal>& info) { return std::string(info.param.name); });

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
    // Narrower than a window manager needs for the title: widened, the client area centred.
    EXPECT_EQ(form->size(), QSize(toolkit::ModalForm::minimumTitledWidth, 90));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->client()->geometry(),
              QRect((toolkit::ModalForm::minimumTitledWidth - 150) / 2, 0, 150, 90));
}

} // namespace
} // namespace guitest
