// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/support/GameWindows.h"

#include "tests/support/Input.h"
#include "tests/support/Named.h"

#include <QTest>

#include <stdexcept>
#include <string>

namespace guitest {

namespace {

// Where the slot at the index stands among the panels: after the tiles.
std::size_t slotAt(int index) {
    return static_cast<std::size_t>(kadrelo::Board::tileCount) + static_cast<std::size_t>(index);
}

} // namespace

GameWindows::GameWindows(kadrelo::DrawSource& draws)
    : m_frmMain(std::make_unique<forms::TfrmMain>(draws)),
      m_frmAns(new forms::TfrmAns(m_frmMain.get())), m_fAbout(new forms::TfAbout(m_frmMain.get())) {
    m_frmMain->attachDialogs(m_frmAns, m_fAbout);
    const QWidget* w = m_frmMain.get();
    for (int digit = 0; digit < kadrelo::Board::tileCount; ++digit)
        m_panels.at(static_cast<std::size_t>(digit)) =
            namedIn<toolkit::Panel>(w, QStringLiteral("pnl%1").arg(digit));
    for (int index = 0; index < kadrelo::Board::slotCount; ++index)
        m_panels.at(slotAt(index)) =
            namedIn<toolkit::Panel>(w, QStringLiteral("pnlAns%1").arg(index + 1));
    // The result dialog has a cmdOk of its own.
    const std::array<const char*, 3> buttons{"cmdOk", "cmdClear", "cmdStart"};
    for (std::size_t button = 0; button < buttons.size(); ++button)
        m_buttons.at(button) = namedIn<QPushButton>(w, QString::fromLatin1(buttons.at(button)));
    m_history = namedIn<QListWidget>(w, QStringLiteral("lstHB"));
    m_timer = named<QTimer>(w, QStringLiteral("Timer1"));
    m_lblAns = named<QLabel>(m_frmAns, QStringLiteral("lblAns"));
}

GameWindows::~GameWindows() {
    releaseHeldButtons(board());
}

bool GameWindows::show() {
    m_frmMain->show();
    return QTest::qWaitForWindowExposed(m_frmMain.get());
}

toolkit::Panel* GameWindows::tile(int digit) const {
    if (!kadrelo::Board::isDigit(digit))
        throw std::out_of_range("no tile " + std::to_string(digit));
    return m_panels.at(static_cast<std::size_t>(digit));
}

toolkit::Panel* GameWindows::slot(int index) const {
    if (!kadrelo::Board::isSlot(index))
        throw std::out_of_range("no slot " + std::to_string(index));
    return m_panels.at(slotAt(index));
}

QWidget* GameWindows::board() const {
    return m_panels.front()->parentWidget();
}

QMenu* GameWindows::menu(const char* name) const {
    return named<QMenu>(m_frmMain.get(), QString::fromLatin1(name));
}

QAction* GameWindows::action(const char* name) const {
    return named<QAction>(m_frmMain.get(), QString::fromLatin1(name));
}

} // namespace guitest
