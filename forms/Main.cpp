// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/Main.h"

#include "forms/About.h"
#include "forms/Ans.h"
#include "forms/AppIcon.h"
#include "forms/Fonts.h"
#include "forms/Palette.h"
#include "forms/Question.h"
#include "forms/Text.h"
#include "rules/BoardLook.h"
#include "rules/GameTexts.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace forms {

namespace {

namespace texts = kadrelo::texts;
using toolkit::Panel;

} // namespace

TfrmMain::TfrmMain(kadrelo::DrawSource& draws, QWidget* parent)
    : toolkit::MainForm(394, 149, parent), m_game(draws), m_controls(layOutMainWindow(*this)),
      m_view(*this, m_controls),
      m_keyboard(m_game,
                 {[this] { cmdOkClick(); }, [this] { cmdClearClick(); }, [this] { render(); },
                  [this](const std::string& text) {
                      say(text);
                  }}) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(toQString(texts::idleTitle));
    setWindowIcon(appIcon());
    setFont(uiFont());
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, toQColor(kadrelo::boardBackground));
    client()->setPalette(pal);

    client()->setOnDragOver([this](QWidget* source) { return FormDragOver(source); });
    for (Panel* slot : m_controls.answerSlots) {
        slot->setOnDragOver([this](QWidget* source) { return FormDragOver(source); });
        connect(slot, &Panel::dropped, this,
                [this, slot](QWidget* source) { pnlAns1DragDrop(slot, source); });
    }
    for (Panel* tile : m_controls.tiles) {
        tile->setOnDragOver([this](QWidget* source) { return FormDragOver(source); });
        connect(tile, &Panel::mouseDown, this,
                [this, tile](Qt::MouseButtons buttons) { pnl1MouseDown(tile, buttons); });
    }
    connect(m_controls.cmdOk, &QPushButton::clicked, this, &TfrmMain::cmdOkClick);
    connect(m_controls.cmdClear, &QPushButton::clicked, this, &TfrmMain::cmdClearClick);
    connect(m_controls.cmdStart, &QPushButton::clicked, this, &TfrmMain::mnuStartClick);
    connect(m_controls.mnuStart, &QAction::triggered, this, &TfrmMain::mnuStartClick);
    connect(m_controls.mnuExit, &QAction::triggered, this, &TfrmMain::mnuExitClick);
    connect(m_controls.mnuAbout, &QAction::triggered, this, &TfrmMain::mnuAboutClick);
    connect(m_controls.Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    // Keyboard play works wherever the focus is among the window's controls.
    for (QWidget* focusable :
         {static_cast<QWidget*>(m_controls.lstHB), static_cast<QWidget*>(m_controls.cmdOk),
          static_cast<QWidget*>(m_controls.cmdClear), static_cast<QWidget*>(m_controls.cmdStart)})
        focusable->installEventFilter(this);
    for (QWidget* board : m_controls.board->widgets())
        board->installEventFilter(this);
    // The game is idle when the window first appears.
    FormCreate();
}

void TfrmMain::attachDialogs(TfrmAns* frmAns, TfAbout* fAbout) {
    m_frmAns = frmAns;
    m_fAbout = fAbout;
    m_view.setResultDialog(frmAns);
    connect(m_frmAns, &TfrmAns::acknowledged, this, &TfrmMain::frmAnsAcknowledged);
    render();
}

void TfrmMain::render() {
    m_view.render(m_game);
    // The celebration blinks on the timer from the win's decoration to the play-again question.
    QTimer* timer = m_controls.Timer1;
    if (m_game.isLocked() && !timer->isActive())
        timer->start();
    else if (!m_game.isLocked() && timer->isActive())
        timer->stop();
}

void TfrmMain::say(const std::string& text) const {
    m_controls.board->say(toQString(text));
}

int TfrmMain::digitOf(const QWidget* panel) const {
    const auto& tiles = m_controls.tiles;
    const auto* found = std::find(tiles.begin(), tiles.end(), panel);
    return found == tiles.end() ? -1 : static_cast<int>(found - tiles.begin());
}

int TfrmMain::slotOf(const QWidget* panel) const {
    const auto& answers = m_controls.answerSlots;
    const auto* found = std::find(answers.begin(), answers.end(), panel);
    return found == answers.end() ? -1 : static_cast<int>(found - answers.begin());
}

void TfrmMain::FormCreate() {
    m_game.resetToIdle();
    render();
}

bool TfrmMain::FormDragOver(QWidget* source) const {
    // Whatever panel is dragged is shown as welcome over the board; the game decides what a drop
    // on a slot does.
    return qobject_cast<const Panel*>(source) != nullptr;
}

void TfrmMain::pnlAns1DragDrop(Panel* target, QWidget* source) {
    const int slot = slotOf(target);
    if (const int digit = digitOf(source); digit >= 0)
        m_game.placeTile(digit, slot);
    else if (const int from = slotOf(source); from >= 0)
        m_game.exchangeSlots(from, slot);
    render();
}

void TfrmMain::pnl1MouseDown(Panel* tile, Qt::MouseButtons buttons) {
    // Every press that finds the right button down steps the mark once.
    if (buttons.testFlag(Qt::RightButton))
        m_game.markTile(digitOf(tile));
    render();
}

void TfrmMain::cmdClearClick() {
    m_game.clear();
    render();
}

bool TfrmMain::giveUpConfirmed() {
    if (!m_game.mustConfirmGiveUp())
        return true;
    if (!ask(this, texts::askEndGame))
        return false;
    m_game.revealSecret();
    showAns();
    return true;
}

void TfrmMain::mnuStartClick() {
    if (!giveUpConfirmed())
        return;
    if (!m_game.start())
        return;
    render();
    say(texts::gameStartedSpeech(m_game));
}

void TfrmMain::cmdOkClick() {
    if (!m_game.submit())
        return;
    render();
    m_view.selectHistoryLine(m_game);
    showAns();
}

bool TfrmMain::FormCloseQuery() {
    return giveUpConfirmed();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    toolkit::MainForm::closeEvent(event);
}

void TfrmMain::mnuExitClick() {
    close();
}

void TfrmMain::mnuAboutClick() {
    if (m_fAbout != nullptr)
        m_fAbout->showModal();
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (!m_keyboard.play(*event, false))
        toolkit::MainForm::keyPressEvent(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        m_keyboard.play(*static_cast<const QKeyEvent*>(event), m_controls.board->isSpot(watched)))
        return true;
    return toolkit::MainForm::eventFilter(watched, event);
}

void TfrmMain::showAns() {
    if (m_frmAns == nullptr) {
        frmAnsAcknowledged();
        return;
    }
    render();
    m_frmAns->showModal();
}

void TfrmMain::frmAnsAcknowledged() {
    const bool result = m_game.announcement() == kadrelo::Announcement::result;
    m_game.acknowledge();
    render();
    m_view.selectHistoryLine(m_game);
    // A result is heard when this window has the focus again. A win locks the window, and its
    // question speaks for it; a reveal ends the game, and what follows (a new game, or the end)
    // speaks for itself.
    if (result && m_game.mustConfirmGiveUp())
        say(texts::acknowledgedSpeech(m_game));
}

void TfrmMain::Timer1Timer() {
    const bool over = m_game.tick();
    render();
    if (!over)
        return;
    if (ask(this, texts::askPlayAgain))
        mnuStartClick();
    else
        FormCreate();
}

} // namespace forms
