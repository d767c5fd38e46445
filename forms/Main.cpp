// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/Main.h"

#include "forms/About.h"
#include "forms/Ans.h"
#include "forms/AppIcon.h"
#include "forms/KeyMap.h"
#include "forms/Palette.h"
#include "forms/Text.h"
#include "rules/BoardLook.h"
#include "rules/GameTexts.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>

namespace forms {

namespace {

using kadrelo::Board;
using toolkit::Panel;

// Every question the game asks: under the game's name, answered はい or いいえ.
bool ask(QWidget* parent, std::string_view question) {
    namespace texts = kadrelo::texts;
    return toolkit::askYesNo(parent, toQString(texts::questionCaption), toQString(question),
                             toQString(texts::yesAnswer), toQString(texts::noAnswer));
}

} // namespace

TfrmMain::TfrmMain(kadrelo::DrawSource& draws, QWidget* parent)
    : toolkit::MainForm(394, 149, parent), m_game(draws) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(toQString(kadrelo::texts::idleTitle));
    setWindowIcon(appIcon());
    setFont(toolkit::uiFont());
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, toQColor(kadrelo::boardBackground));
    client()->setPalette(pal);

    createBoard();
    createButtons();
    createMenu();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kadrelo::Game::celebrationTickInterval);
    connect(m_timer, &QTimer::timeout, this, &TfrmMain::Timer1Timer);

    client()->setOnDragOver([this](QWidget* source) { return FormDragOver(source); });
    // The game is idle when the window first appears.
    FormCreate();
}

void TfrmMain::createBoard() {
    m_history = new QListWidget(client());
    m_history->setObjectName(QStringLiteral("lstHB"));
    m_history->setGeometry(262, 10, 122, 128);
    m_history->setAccessibleName(toQString(kadrelo::texts::historyName));

    // The board the keyboard plays on: two twins over the slots, drawing nothing and letting
    // the mouse through to the panels. They take the focus only when the window gives it.
    m_board = new toolkit::Announcer(client(), QStringLiteral("pnlBoard"), {8, 96, 185, 41});
    for (QWidget* twin : m_board->twins())
        twin->installEventFilter(this);

    // The board's look sizes every caption.
    const QFont digits = toolkit::digitFont(QFont::Bold);
    for (int index = 0; index < Board::slotCount; ++index) {
        auto* slot = new Panel(client());
        slot->setObjectName(QStringLiteral("pnlAns%1").arg(index + 1));
        slot->setGeometry(8 + 48 * index, 96, 41, 41);
        slot->setFont(digits);
        slot->setOnDragOver([this](QWidget* source) { return FormDragOver(source); });
        slot->setOnDragDrop([this, slot](QWidget* source) { pnlAns1DragDrop(slot, source); });
        m_slots[static_cast<std::size_t>(index)] = slot;
    }
    // Two rows of five: 1 to 5 above 6 to 9 and 0.
    for (int position = 0; position < Board::tileCount; ++position) {
        const int digit = (position + 1) % Board::tileCount;
        auto* tile = new Panel(client());
        tile->setObjectName(QStringLiteral("pnl%1").arg(digit));
        tile->setGeometry(13 + 35 * (position % 5), position < 5 ? 14 : 50, 35, 35);
        tile->setFont(digits);
        tile->setOnDragOver([this](QWidget* source) { return FormDragOver(source); });
        tile->setOnMouseDown(
            [this, tile](Qt::MouseButtons buttons) { pnl1MouseDown(tile, buttons); });
        m_tiles[static_cast<std::size_t>(digit)] = tile;
    }
}

void TfrmMain::createButtons() {
    auto makeButton = [this](const char* name, std::string_view caption, QRect geometry) {
        auto* button = new QPushButton(toQString(caption), client());
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        return button;
    };
    m_ok = makeButton("cmdOk", kadrelo::texts::okCaption, {200, 76, 57, 25});
    m_clear = makeButton("cmdClear", kadrelo::texts::clearCaption, {200, 108, 57, 25});
    m_start = makeButton("cmdStart", kadrelo::texts::startCaption, {200, 16, 57, 25});
    connect(m_ok, &QPushButton::clicked, this, &TfrmMain::cmdOkClick);
    connect(m_clear, &QPushButton::clicked, this, &TfrmMain::cmdClearClick);
    connect(m_start, &QPushButton::clicked, this, &TfrmMain::mnuStartClick);
    setDefaultButton(m_start);
    // Keyboard play works wherever the focus is among the window's controls.
    for (QWidget* focusable : {static_cast<QWidget*>(m_history), static_cast<QWidget*>(m_ok),
                               static_cast<QWidget*>(m_clear), static_cast<QWidget*>(m_start)})
        focusable->installEventFilter(this);
    setCancelButton(m_clear);
    // Tab runs through the history and the buttons only; the panels take no focus.
    // The board sits between the history and OK: Tab from the board reaches OK, as it does from
    // the history, and the board itself is reached by the keys that play on it.
    setTabOrder(m_history, m_board->twins()[0]);
    setTabOrder(m_board->twins()[0], m_board->twins()[1]);
    setTabOrder(m_board->twins()[1], m_ok);
    setTabOrder(m_ok, m_clear);
    setTabOrder(m_clear, m_start);
}

void TfrmMain::createMenu() {
    QMenu* mnuGame = menuBar()->addMenu(toQString(kadrelo::texts::gameMenu));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    QAction* mnuStart = mnuGame->addAction(toQString(kadrelo::texts::startMenuItem()));
    mnuStart->setObjectName(QStringLiteral("mnuStart"));
    mnuStart->setShortcut(startShortcut());
    mnuGame->addSeparator()->setObjectName(QStringLiteral("N2"));
    QAction* mnuExit = mnuGame->addAction(toQString(kadrelo::texts::exitMenuItem()));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    QMenu* mnuHelp = menuBar()->addMenu(toQString(kadrelo::texts::helpMenu));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    QAction* mnuAbout = mnuHelp->addAction(toQString(kadrelo::texts::aboutMenuItem()));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuStart, &QAction::triggered, this, &TfrmMain::mnuStartClick);
    connect(mnuExit, &QAction::triggered, this, &TfrmMain::mnuExitClick);
    connect(mnuAbout, &QAction::triggered, this, &TfrmMain::mnuAboutClick);
}

void TfrmMain::attachDialogs(TfrmAns* frmAns, TfAbout* fAbout) {
    m_frmAns = frmAns;
    m_fAbout = fAbout;
    connect(m_frmAns, &TfrmAns::acknowledged, this, &TfrmMain::frmAnsAcknowledged);
    render();
}

void TfrmMain::FormCreate() {
    m_game.resetToIdle();
    render();
}

int TfrmMain::digitOf(const QWidget* panel) const {
    const auto* found = std::find(m_tiles.begin(), m_tiles.end(), panel);
    return found == m_tiles.end() ? -1 : static_cast<int>(found - m_tiles.begin());
}

int TfrmMain::slotOf(const QWidget* panel) const {
    const auto* found = std::find(m_slots.begin(), m_slots.end(), panel);
    return found == m_slots.end() ? -1 : static_cast<int>(found - m_slots.begin());
}

bool TfrmMain::FormDragOver(QWidget* source) const {
    // Whatever panel is dragged is shown as welcome over the board; only a slot takes the drop.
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
    if (!ask(this, kadrelo::texts::askEndGame))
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
    say(kadrelo::texts::gameStartedSpeech(m_game));
}

void TfrmMain::cmdOkClick() {
    if (!m_game.submit())
        return;
    render();
    selectHistoryLine();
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

bool TfrmMain::playKey(const QKeyEvent* event, bool onBoard) {
    namespace texts = kadrelo::texts;
    const KeyPress key = keyPressOf(event->key(), event->modifiers());
    switch (key.command) {
    case KeyCommand::typeDigit: {
        const kadrelo::TypedDigit typed = m_game.typeDigit(key.digit);
        render();
        say(texts::digitSpeech(m_game, key.digit, typed));
        return true;
    }
    case KeyCommand::eraseDigit: {
        const std::optional<kadrelo::ErasedDigit> erased = m_game.eraseLastDigit();
        render();
        say(erased ? texts::erasedSpeech(*erased) : texts::nothingErasedSpeech(m_game));
        return true;
    }
    case KeyCommand::enter:
        // Off the board, or with no game in play, Enter is the window's: a focused button, or
        // スタート.
        if (!onBoard || !m_game.mustConfirmGiveUp())
            return false;
        if (m_game.canSubmit())
            cmdOkClick();
        else
            say(texts::missingSpeech(m_game));
        return true;
    case KeyCommand::clearBoard:
        // クリア, as anywhere in the window, and said.
        if (!onBoard || !m_game.mustConfirmGiveUp())
            return false;
        cmdClearClick();
        say(texts::boardSpeech(m_game));
        return true;
    case KeyCommand::readBoard:
        if (!onBoard)
            return false;
        say(texts::boardSpeech(m_game));
        return true;
    default:
        return false;
    }
}

void TfrmMain::say(const std::string& text) {
    m_board->say(toQString(text));
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (!playKey(event, false))
        toolkit::MainForm::keyPressEvent(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        playKey(static_cast<const QKeyEvent*>(event), m_board->isTwin(watched)))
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
    selectHistoryLine();
    // A result is heard when this window has the focus again. A win locks the window, and its
    // question speaks for it; a reveal ends the game, and what follows (a new game, or the end)
    // speaks for itself.
    if (result && m_game.mustConfirmGiveUp())
        say(kadrelo::texts::acknowledgedSpeech(m_game));
}

void TfrmMain::Timer1Timer() {
    const bool over = m_game.tick();
    render();
    if (!over)
        return;
    if (ask(this, kadrelo::texts::askPlayAgain)) {
        mnuStartClick();
    } else {
        FormCreate();
    }
}

void TfrmMain::renderPanel(Panel* panel, std::optional<RenderedPanel>& rendered,
                           RenderedPanel wanted) {
    if (rendered == wanted)
        return;
    const kadrelo::PanelLook& look = wanted.look;
    panel->setCaption(toQString(look.caption));
    panel->setColor(toQColor(look.colour));
    panel->setFontColor(toQColor(look.fontColour));
    panel->setFontSize(look.fontPoints);
    panel->setDragMode(look.draggable ? Panel::DragMode::Automatic : Panel::DragMode::Manual);
    // Assistive technology hears what the panel holds and whether it can be used; it is told
    // only when that changes.
    if (!rendered || rendered->description != wanted.description)
        panel->setAccessibleName(toQString(wanted.description));
    rendered = std::move(wanted);
}

void TfrmMain::render() {
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        const auto at = static_cast<std::size_t>(digit);
        renderPanel(
            m_tiles[at], m_renderedTiles[at],
            {kadrelo::tileLook(m_game, digit), kadrelo::texts::tileDescription(m_game, digit)});
    }
    for (int index = 0; index < Board::slotCount; ++index) {
        const auto at = static_cast<std::size_t>(index);
        renderPanel(
            m_slots[at], m_renderedSlots[at],
            {kadrelo::slotLook(m_game, index), kadrelo::texts::slotDescription(m_game, index)});
    }
    m_ok->setEnabled(m_game.canSubmit());
    m_clear->setEnabled(m_game.isRunning());
    // Whoever comes back to the board hears it as it is now.
    m_board->describe(toQString(kadrelo::texts::boardSpeech(m_game)));
    renderHistory();
    // The result dialog shows what the game holds, also while it is not on screen.
    if (m_frmAns != nullptr) {
        kadrelo::texts::ResultDialogText result = kadrelo::texts::resultDialogText(m_game);
        if (result.verdict != m_renderedVerdict || result.label != m_renderedResultLabel) {
            m_frmAns->setResult(toQString(result.verdict), toQString(result.label));
            m_renderedVerdict = std::move(result.verdict);
            m_renderedResultLabel = std::move(result.label);
        }
    }
    if (std::string title = kadrelo::texts::windowTitle(m_game); title != m_renderedTitle) {
        setWindowTitle(toQString(title));
        m_renderedTitle = std::move(title);
    }
    // The celebration blinks on the timer, with the window locked, from the win's decoration
    // to the play-again question.
    if (m_game.isLocked() && !m_timer->isActive())
        m_timer->start();
    else if (!m_game.isLocked() && m_timer->isActive())
        m_timer->stop();
    setEnabled(!m_game.isLocked());
}

void TfrmMain::renderHistory() {
    const std::vector<kadrelo::HistoryEntry>& entries = m_game.history();
    // The history only grows, or is emptied for a new game: the list still shows its first lines
    // when it holds no more lines than the game and the last line shown is still there.
    const std::size_t shown = m_renderedHistoryLines;
    const bool prefixMatches =
        shown <= entries.size() && (shown == 0 || entries[shown - 1] == m_renderedLastHistoryEntry);
    if (prefixMatches && shown == entries.size())
        return;
    std::size_t row = shown;
    if (!prefixMatches) {
        m_history->clear();
        row = 0;
    }
    for (; row < entries.size(); ++row) {
        auto* item =
            new QListWidgetItem(toQString(kadrelo::texts::historyLine(entries[row])), m_history);
        item->setSizeHint(QSize(0, 12));
        // A screen reader reads the line as words, the list shows it as it always has.
        item->setData(Qt::AccessibleTextRole,
                      toQString(kadrelo::texts::historySpeech(entries[row])));
    }
    m_renderedHistoryLines = entries.size();
    if (entries.empty())
        m_renderedLastHistoryEntry.reset();
    else
        m_renderedLastHistoryEntry = entries.back();
}

void TfrmMain::selectHistoryLine() {
    // Only OK and the result dialog's OK move the selection; every other redraw leaves the line
    // the player may have clicked to look at where it is.
    m_history->setCurrentRow(m_game.selectedHistoryLine());
    if (QListWidgetItem* current = m_history->currentItem())
        m_history->scrollToItem(current);
}

} // namespace forms
