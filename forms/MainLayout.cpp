// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/MainLayout.h"

#include "forms/Fonts.h"
#include "forms/KeyMap.h"
#include "forms/Text.h"
#include "rules/Game.h"
#include "rules/GameTexts.h"

#include <QMenu>
#include <QMenuBar>

#include <cstddef>

namespace forms {

namespace {

namespace texts = kadrelo::texts;
using kadrelo::Board;

QPushButton* makeButton(QWidget* parent, const char* name, std::string_view caption,
                        const QRect& geometry) {
    auto* button = new QPushButton(toQString(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

void layOutBoard(QWidget* client, MainControls& c) {
    c.lstHB = new QListWidget(client);
    c.lstHB->setObjectName(QStringLiteral("lstHB"));
    c.lstHB->setGeometry(262, 10, 122, 128);
    c.lstHB->setAccessibleName(toQString(texts::historyName));

    c.board = new toolkit::Announcer(client, QStringLiteral("pnlBoard"), {8, 96, 185, 41});

    // The board's look sizes every caption.
    const QFont digits = digitFont(QFont::Bold);
    for (int index = 0; index < Board::slotCount; ++index) {
        auto* slot = new toolkit::Panel(client);
        slot->setObjectName(QStringLiteral("pnlAns%1").arg(index + 1));
        slot->setGeometry(8 + 48 * index, 96, 41, 41);
        slot->setFont(digits);
        c.answerSlots[static_cast<std::size_t>(index)] = slot;
    }
    // Two rows of five: 1 to 5 above 6 to 9 and 0.
    for (int position = 0; position < Board::tileCount; ++position) {
        const int digit = (position + 1) % Board::tileCount;
        auto* tile = new toolkit::Panel(client);
        tile->setObjectName(QStringLiteral("pnl%1").arg(digit));
        tile->setGeometry(13 + 35 * (position % 5), position < 5 ? 14 : 50, 35, 35);
        tile->setFont(digits);
        c.tiles[static_cast<std::size_t>(digit)] = tile;
    }
}

void layOutButtons(toolkit::MainForm& form, MainControls& c) {
    QWidget* client = form.client();
    c.cmdOk = makeButton(client, "cmdOk", texts::okCaption, {200, 76, 57, 25});
    c.cmdClear = makeButton(client, "cmdClear", texts::clearCaption, {200, 108, 57, 25});
    c.cmdStart = makeButton(client, "cmdStart", texts::startCaption, {200, 16, 57, 25});
    form.setDefaultButton(c.cmdStart);
    form.setCancelButton(c.cmdClear);
    // Tab runs through the history and the buttons only; the panels take no focus. The board
    // sits between the history and OK: Tab from the board reaches OK, as it does from the
    // history, and the board itself is reached by the keys that play on it.
    QWidget* previous = c.lstHB;
    for (QWidget* board : c.board->widgets()) {
        QWidget::setTabOrder(previous, board);
        previous = board;
    }
    QWidget::setTabOrder(previous, c.cmdOk);
    QWidget::setTabOrder(c.cmdOk, c.cmdClear);
    QWidget::setTabOrder(c.cmdClear, c.cmdStart);
}

void layOutMenu(QMenuBar* bar, MainControls& c) {
    QMenu* mnuGame = bar->addMenu(toQString(texts::gameMenu));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    c.mnuStart = mnuGame->addAction(toQString(texts::startMenuItem()));
    c.mnuStart->setObjectName(QStringLiteral("mnuStart"));
    c.mnuStart->setShortcut(startShortcut());
    mnuGame->addSeparator()->setObjectName(QStringLiteral("N2"));
    c.mnuExit = mnuGame->addAction(toQString(texts::exitMenuItem()));
    c.mnuExit->setObjectName(QStringLiteral("mnuExit"));
    QMenu* mnuHelp = bar->addMenu(toQString(texts::helpMenu));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    c.mnuAbout = mnuHelp->addAction(toQString(texts::aboutMenuItem()));
    c.mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

} // namespace

MainControls layOutMainWindow(toolkit::MainForm& form) {
    MainControls controls;
    layOutBoard(form.client(), controls);
    layOutButtons(form, controls);
    layOutMenu(form.menuBar(), controls);
    controls.Timer1 = new QTimer(&form);
    controls.Timer1->setObjectName(QStringLiteral("Timer1"));
    controls.Timer1->setInterval(kadrelo::Game::celebrationTickInterval);
    return controls;
}

} // namespace forms
