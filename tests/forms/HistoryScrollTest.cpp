// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The history keeps its selected line in sight: OK brings the line back into view when the
// player has scrolled the list away from it, though the selection itself does not move.
#include "tests/forms/MainWindowFixture.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace guitest {
namespace {

// Where a player clicks on the scroll bar's arrow that scrolls up a line.
QPoint lineUpArrowOf(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar)
        .center();
}

bool inView(const QListWidget* list, const QListWidgetItem* item) {
    return list->viewport()->rect().contains(list->visualItemRect(item));
}

TEST_F(MainWindowTest, OkScrollsTheSelectedHistoryLineBackIntoView) {
    startGame({1, 2, 3, 4});
    place("5678");
    // More guesses than the list has rows; the last one is selected and in view.
    constexpr int guesses = 16;
    for (int guess = 0; guess < guesses; ++guess)
        submit();
    QListWidget* list = lstHB();
    ASSERT_EQ(list->count(), guesses);
    ASSERT_EQ(list->currentRow(), guesses - 1);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(inView(list, list->currentItem()));

    // The player scrolls back to the first lines with the scroll bar's arrow, which leaves the
    // selection where it is.
    for (int click = 0; click < 100 && bar->value() > bar->minimum(); ++click)
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, lineUpArrowOf(bar));
    ASSERT_EQ(bar->value(), bar->minimum());
    ASSERT_EQ(list->currentRow(), guesses - 1);
    ASSERT_FALSE(inView(list, list->currentItem()));

    // OK selects the line already selected, the last one, and shows it while the result is up.
    int rowWhileOpen = -2;
    bool inViewWhileOpen = false;
    modals.expect(resultDialog(u8("OK on the result"), [&](QWidget* modal, SeenModal&) {
        rowWhileOpen = list->currentRow();
        inViewWhileOpen = list->currentItem() != nullptr && inView(list, list->currentItem());
        QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
    }));
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    ASSERT_TRUE(modals.allAnswered());

    EXPECT_EQ(rowWhileOpen, guesses - 1);
    EXPECT_TRUE(inViewWhileOpen) << "the selected line stayed out of view while the result showed";
    // The result's OK selects the new line, in view too.
    EXPECT_EQ(list->currentRow(), guesses);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_TRUE(inView(list, list->currentItem()));
}

} // namespace
} // namespace guitest
