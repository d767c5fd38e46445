// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Draws a game on the main window: each tile and slot by its look and its name, OK and クリア,
// the history, the title, what the board says to a screen reader that comes back to it, the
// window's lock while the board blinks, and the result dialog's texts. It keeps what it last
// drew, so a drawing touches only what changed: a blink recolours a few panels, a drop two or
// three.
#pragma once

#include "forms/MainLayout.h"
#include "rules/BoardLook.h"
#include "rules/Game.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace forms {

class TfrmAns;

class MainView {
public:
    MainView(QWidget& window, const MainControls& controls);

    // The result dialog shows what the game holds, also while it is not on screen.
    void setResultDialog(TfrmAns* frmAns) { m_frmAns = frmAns; }

    // Brings every control in line with the game.
    void render(const kadrelo::Game& game);
    // Selects the history line the game selects. Only OK and the result's acknowledgement do
    // this; every other drawing leaves a line the player clicked to look at where it is.
    void selectHistoryLine(const kadrelo::Game& game) const;

private:
    struct RenderedPanel {
        kadrelo::PanelLook look;
        std::string description;
        bool operator==(const RenderedPanel&) const = default;
    };
    static void renderPanel(toolkit::Panel* panel, std::optional<RenderedPanel>& rendered,
                            RenderedPanel wanted);
    void renderHistory(const kadrelo::Game& game);
    void renderResultDialog(const kadrelo::Game& game);

    QWidget& m_window;
    const MainControls& m_controls;
    TfrmAns* m_frmAns = nullptr;

    std::array<std::optional<RenderedPanel>, kadrelo::Board::tileCount> m_tiles{};
    std::array<std::optional<RenderedPanel>, kadrelo::Board::slotCount> m_slots{};
    // The history only grows or is emptied: the lines shown and the last of them tell whether
    // the list still matches it.
    std::size_t m_historyLines = 0;
    std::optional<kadrelo::HistoryEntry> m_lastHistoryEntry;
    std::optional<std::string> m_title;
    std::optional<std::string> m_verdict;
    std::optional<std::string> m_resultLabel;
};

} // namespace forms
