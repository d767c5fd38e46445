// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// What a screen reader is given with the game's dialogs: each result dialog hands over the label
// it shows, its own for this guess and never the last one's, where the build speaks by the focus
// as the dialog's description, where it speaks by announcements as an announcement once the
// dialog has the keyboard (Heard); a question box hands over its question where announcements
// speak, as its description, and leaves it to its label where the focus speaks (Orca 43 reads the
// label, and would read a description a second time).
#include "tests/forms/MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <vector>

namespace guitest {
namespace {

class DialogVoiceTest : public MainWindowTest {
protected:
    void type(const char* digits) {
        for (const char* digit = digits; *digit != '\0'; ++digit)
            keyClick(frmMain, static_cast<Qt::Key>(Qt::Key_0 + (*digit - '0')));
    }

    // The result dialog, checked for what it gives a screen reader and acknowledged; `shown`
    // collects the labels it showed.
    ModalAnswerer::Expectation resultHeard(std::vector<QString>& shown) {
        return resultDialog(u8("the result dialog, heard"), [this, &shown](QWidget* modal,
                                                                           SeenModal&) {
            const QString label = named<QLabel>(modal, QStringLiteral("lblAns"))->text();
            shown.push_back(label);
            ASSERT_TRUE(QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }));
            if constexpr (toolkit::Announcer::speaksByFocus) {
                EXPECT_EQ(modal->accessibleDescription(), label);
            } else {
                std::vector<QString> fromTheDialog;
                for (const Heard::Announcement& said : voice.announcements())
                    if (said.object == modal)
                        fromTheDialog.push_back(said.text);
                EXPECT_EQ(fromTheDialog, std::vector<QString>{label});
                EXPECT_TRUE(modal->accessibleDescription().isEmpty());
            }
            voice.clear();
            QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
        });
    }

    // A question with this text, checked for what it gives a screen reader and answered.
    ModalAnswerer::Expectation questionHeard(const QString& text,
                                             QMessageBox::StandardButton answer) {
        return {u8("the question, heard"), SeenModal::Kind::Question, text,
                [text, answer](QWidget* modal, SeenModal&) {
                    EXPECT_EQ(modal->accessibleDescription(),
                              toolkit::Announcer::speaksByFocus ? QString() : text);
                    QTest::mouseClick(qobject_cast<QMessageBox*>(modal)->button(answer),
                                      Qt::LeftButton);
                }};
    }
};

TEST_F(DialogVoiceTest, EveryResultHandsOverTheLabelItShows) {
    std::vector<QString> shown;
    startGame({1, 2, 3, 4});
    voice.clear();
    // Two misses in a row, a give-up and its reveal, then a win.
    for (const char* guess : {"5678", "1567"}) {
        type(guess);
        modals.expect(resultHeard(shown));
        keyClick(frmMain, Qt::Key_Return);
        ASSERT_TRUE(modals.waitUntilAnswered(5000)) << guess;
    }
    modals.expect(questionHeard(qs(kadrelo::texts::askEndGame), QMessageBox::Yes));
    modals.expect(resultHeard(shown));
    startGame({1, 2, 3, 4});
    ASSERT_TRUE(modals.waitUntilAnswered(5000));
    type("1234");
    modals.expect(resultHeard(shown));
    modals.expect(questionHeard(qs(kadrelo::texts::askPlayAgain), QMessageBox::No));
    keyClick(frmMain, Qt::Key_Return);
    ASSERT_TRUE(modals.waitUntilAnswered(15000));

    EXPECT_EQ(shown, (std::vector<QString>{u8("0H0B"), u8("1H0B"), u8("正解は 1234 でした。"),
                                           u8("正解")}));
}

} // namespace
} // namespace guitest
