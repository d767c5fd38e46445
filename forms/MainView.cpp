// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "forms/MainView.h"

#include "forms/Ans.h"
#include "forms/Palette.h"
#include "forms/Text.h"
#include "rules/GameTexts.h"

#include <utility>
#include <vector>

namespace forms {

namespace texts = kadrelo::texts;
using kadrelo::Board;
using toolkit::Panel;

MainView::MainView(QWidget& window, const MainControls& controls)
    : m_window(window), m_controls(controls) {}

void MainView::renderPanel(Panel* panel, std::optional<RenderedPanel>& rendered,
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

void MainView::render(const kadrelo::Game& game) {
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        const auto at = static_cast<std::size_t>(digit);
        renderPanel(m_controls.tiles[at], m_tiles[at],
                    {kadrelo::tileLook(game, digit), texts::tileDescription(game, digit)});
    }
    for (int index = 0; index < Board::slotCount; ++index) {
        const auto at = static_cast<std::size_t>(index);
        renderPanel(m_controls.answerSlots[at], m_slots[at],
                    {kadrelo::slotLook(game, index), texts::slotDescription(game, index)});
    }
    m_controls.cmdOk->setEnabled(game.canSubmit());
    m_controls.cmdClear->setEnabled(game.isRunning());
    // Whoever comes back to the board hears it as it is now.
    m_controls.board->describe(toQString(texts::boardSpeech(game)));
    renderHistory(game);
    renderResultDialog(game);
    if (std::string title = texts::windowTitle(game); title != m_title) {
        m_window.setWindowTitle(toQString(title));
        m_title = std::move(title);
    }
    // From the win's decoration to the play-again question the window takes no input.
    m_window.setEnabled(!game.isLocked());
}

void MainView::renderHistory(const kadrelo::Game& game) {
    const std::vector<kadrelo::HistoryEntry>& entries = game.history();
    QListWidget* list = m_controls.lstHB;
    // The history only grows, or is emptied for a new game: the list still shows its first lines
    // when it holds no more lines than the game and the last line shown is still there.
    const std::size_t shown = m_historyLines;
    const bool prefixMatches =
        shown <= entries.size() && (shown == 0 || entries[shown - 1] == m_lastHistoryEntry);
    if (prefixMatches && shown == entries.size())
        return;
    std::size_t row = shown;
    if (!prefixMatches) {
        list->clear();
        row = 0;
    }
    for (; row < entries.size(); ++row) {
        auto* item = new QListWidgetItem(toQString(texts::historyLine(entries[row])), list);
        item->setSizeHint(QSize(0, 12));
        // A screen reader reads the line as words, the list shows it as it always has.
        item->setData(Qt::AccessibleTextRole, toQString(texts::historySpeech(entries[row])));
    }
    m_historyLines = entries.size();
    if (entries.empty())
        m_lastHistoryEntry.reset();
    else
        m_lastHistoryEntry = entries.back();
}

void MainView::renderResultDialog(const kadrelo::Game& game) {
    if (m_frmAns == nullptr)
        return;
    texts::ResultDialogText result = texts::resultDialogText(game);
    if (result.verdict == m_verdict && result.label == m_resultLabel)
        return;
    m_frmAns->setResult(toQString(result.verdict), toQString(result.label));
    m_verdict = std::move(result.verdict);
    m_resultLabel = std::move(result.label);
}

void MainView::selectHistoryLine(const kadrelo::Game& game) const {
    QListWidget* list = m_controls.lstHB;
    list->setCurrentRow(game.selectedHistoryLine());
    if (QListWidgetItem* current = list->currentItem())
        list->scrollToItem(current);
}

} // namespace forms
