// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// An Announcer that speaks by announcements (Qt 6.8 and later; this file is built only there): a
// text said is announced from the spot, once, and the focus moves only when it is elsewhere;
// words said while another window has the keyboard wait for this one; the spot is named after
// what it shows whenever a screen reader comes to it; a dialog's text is announced each time the
// dialog has the keyboard, and a message box's text is its description.
#include "tests/support/Heard.h"
#include "toolkit/Announcer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace guitest {
namespace {

static_assert(!toolkit::Announcer::speaksByFocus, "this build speaks by the focus");

// Counts the focus coming to and leaving a widget.
class FocusMoves : public QObject {
public:
    int in = 0;
    int out = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            ++in;
        else if (event->type() == QEvent::FocusOut)
            ++out;
        return QObject::eventFilter(watched, event);
    }
};

bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

class AnnouncementTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        other = new QPushButton(QStringLiteral("other"), window.get());
        other->setGeometry(120, 10, 60, 25);
        board = new toolkit::Announcer(window.get(), QStringLiteral("pnlBoard"), {10, 10, 100, 40});
        ASSERT_EQ(board->widgets().size(), 1U);
        spot = board->widgets().front();
        spot->installEventFilter(&moves);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(activate(window.get()));
        other->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), other);
    }

    // The texts announced so far, and whether each came from the spot, assertive.
    std::vector<QString> announcedFromTheSpot() const {
        std::vector<QString> texts;
        for (const Heard::Announcement& said : heard.announcements()) {
            EXPECT_EQ(said.object, spot) << said.text.toStdString();
            EXPECT_TRUE(said.assertive) << said.text.toStdString();
            texts.push_back(said.text);
        }
        return texts;
    }

    Heard heard;
    std::unique_ptr<QWidget> window;
    QPushButton* other = nullptr;
    toolkit::Announcer* board = nullptr;
    QWidget* spot = nullptr;
    FocusMoves moves;
};

TEST_F(AnnouncementTest, ATextSaidOnTheSpotIsAnnouncedOnceWithoutAMoveOfTheFocus) {
    board->say(QStringLiteral("first"));
    ASSERT_EQ(QApplication::focusWidget(), spot);
    QTest::qWait(0);
    heard.clear();
    moves.in = moves.out = 0;

    board->say(QStringLiteral("second"));
    board->say(QStringLiteral("second"));

    EXPECT_EQ(announcedFromTheSpot(),
              (std::vector<QString>{QStringLiteral("second"), QStringLiteral("second")}));
    EXPECT_EQ(QApplication::focusWidget(), spot);
    EXPECT_EQ(moves.in, 0);
    EXPECT_EQ(moves.out, 0);
}

TEST_F(AnnouncementTest, ATextSaidFromElsewhereBringsTheKeyboardToTheSpotOnce) {
    board->describe(QStringLiteral("the board now"));
    board->say(QStringLiteral("a key's words"));

    EXPECT_EQ(QApplication::focusWidget(), spot);
    EXPECT_EQ(moves.in, 1);
    // The focus arrives on the board as it is; the key's words are announced, not its name.
    EXPECT_EQ(spot->accessibleName(), QStringLiteral("the board now"));
    EXPECT_EQ(announcedFromTheSpot(), std::vector<QString>{QStringLiteral("a key's words")});
}

TEST_F(AnnouncementTest, TheSpotIsNamedAfterWhatItShowsWheneverAScreenReaderComesToIt) {
    board->describe(QStringLiteral("empty"));
    EXPECT_EQ(spot->accessibleName(), QStringLiteral("empty"));

    board->say(QStringLiteral("5 placed"));
    // Once a screen reader has been told of the focus, a changed name on the spot would be read
    // out on top of the key's words: the name waits for the focus to leave.
    QTest::qWait(0);
    board->describe(QStringLiteral("5"));
    EXPECT_EQ(spot->accessibleName(), QStringLiteral("empty"));
    board->describe(QStringLiteral("5 6"));
    other->setFocus();
    EXPECT_EQ(spot->accessibleName(), QStringLiteral("5 6"));
    EXPECT_EQ(heard.announcements().size(), 1U);
}

TEST_F(AnnouncementTest, ANameChangedAsTheFocusComesIsTheOneAScreenReaderReads) {
    board->describe(QStringLiteral("the last game"));
    // The focus comes back, and before the application waits for events again the game moves on
    // (a new game right after a dialog): a screen reader has not read the spot yet.
    spot->setFocus();
    board->describe(QStringLiteral("a new game"));
    EXPECT_EQ(spot->accessibleName(), QStringLiteral("a new game"));
}

TEST_F(AnnouncementTest, WordsSaidWhileAnotherWindowHasTheKeyboardWaitForThisOne) {
    board->say(QStringLiteral("before"));
    heard.clear();
    QDialog dialog(window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(activate(&dialog));

    board->say(QStringLiteral("an old key"));
    board->say(QStringLiteral("the result acknowledged"));
    EXPECT_TRUE(heard.announcements().empty());

    dialog.hide();
    ASSERT_TRUE(activate(window.get()));
    // Only the latest words: those of an earlier key are not heard late.
    EXPECT_EQ(announcedFromTheSpot(),
              std::vector<QString>{QStringLiteral("the result acknowledged")});
    // The window coming back another time says nothing more.
    dialog.show();
    ASSERT_TRUE(activate(&dialog));
    dialog.hide();
    ASSERT_TRUE(activate(window.get()));
    EXPECT_EQ(heard.announcements().size(), 1U);
}

TEST_F(AnnouncementTest, ADialogsTextIsAnnouncedEachTimeItHasTheKeyboard) {
    QDialog dialog(window.get());
    toolkit::sayWithDialog(&dialog, QStringLiteral("0H0B"));
    EXPECT_TRUE(heard.announcements().empty()) << "nothing before the dialog opens";
    // Where announcements speak, the text is not the dialog's description as well, which Orca
    // would read a second time.
    EXPECT_TRUE(dialog.accessibleDescription().isEmpty());

    for (const QString& text : {QStringLiteral("0H0B"), QStringLiteral("1H2B")}) {
        heard.clear();
        toolkit::sayWithDialog(&dialog, text);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_TRUE(activate(&dialog));
        ASSERT_EQ(heard.announcements().size(), 1U) << text.toStdString();
        EXPECT_EQ(heard.announcements().front().text, text);
        EXPECT_EQ(heard.announcements().front().object, &dialog);
        dialog.hide();
        ASSERT_TRUE(activate(window.get()));
    }
    // Once it is gone, a window system that activates it late has it say nothing.
    heard.clear();
    QEvent lateActivation(QEvent::WindowActivate);
    QApplication::sendEvent(&dialog, &lateActivation);
    EXPECT_TRUE(heard.announcements().empty());
}

TEST_F(AnnouncementTest, AMessageBoxsTextIsItsDescription) {
    QDialog box(window.get());
    toolkit::sayWithMessageBox(&box, QStringLiteral("もう一度遊びますか？"));
    EXPECT_EQ(box.accessibleDescription(), QStringLiteral("もう一度遊びますか？"));
}

} // namespace
} // namespace guitest
