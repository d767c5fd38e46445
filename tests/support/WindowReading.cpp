// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/support/WindowReading.h"

#include <QString>

#include <array>
#include <cstdio>

namespace kadrelo {

namespace {

std::string hex(const Colour& colour) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.red & 0xff, colour.green & 0xff,
                  colour.blue & 0xff);
    return text.data();
}

} // namespace

std::string describe(const PanelLook& look) {
    return "{\"" + look.caption + "\" " + hex(look.colour) + "/" + hex(look.fontColour) + " " +
           std::to_string(look.fontPoints) + "pt " + (look.draggable ? "draggable" : "fixed") + "}";
}

void PrintTo(const PanelLook& look, std::ostream* os) {
    *os << describe(look);
}

} // namespace kadrelo

namespace guitest {

namespace {

std::string str(const QString& text) {
    return text.toStdString();
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text = "[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : ", ") + quoted(lines[i]);
    return text + "]";
}

// Adds "what is seen, expected what" when the two differ.
template <typename Value, typename Show>
void compare(std::vector<std::string>& lines, const std::string& what, const Value& seen,
             const Value& expected, Show show) {
    if (!(seen == expected))
        lines.push_back(what + " is " + show(seen) + ", expected " + show(expected));
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

} // namespace

kadrelo::Colour colourOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

kadrelo::PanelLook lookOf(const toolkit::Panel& panel) {
    return {str(panel.caption()), colourOf(panel.color()), colourOf(panel.fontColor()),
            panel.fontSize(), panel.dragMode() == toolkit::Panel::DragMode::Automatic};
}

std::vector<std::string> historyOf(const QListWidget& list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row)
        lines.push_back(str(list.item(row)->text()));
    return lines;
}

WindowLook lookOf(const GameWindows& windows) {
    WindowLook look;
    for (std::size_t digit = 0; digit < look.tileLooks.size(); ++digit) {
        const toolkit::Panel& tile = *windows.tile(static_cast<int>(digit));
        look.tileLooks[digit] = lookOf(tile);
        look.tileNames[digit] = str(tile.accessibleName());
    }
    for (std::size_t index = 0; index < look.slotLooks.size(); ++index) {
        const toolkit::Panel& slot = *windows.slot(static_cast<int>(index));
        look.slotLooks[index] = lookOf(slot);
        look.slotNames[index] = str(slot.accessibleName());
    }
    // The buttons' own states: the locked window greys them all out on top.
    look.okEnabled = windows.cmdOk()->isEnabledTo(windows.frmMain());
    look.clearEnabled = windows.cmdClear()->isEnabledTo(windows.frmMain());
    look.windowEnabled = windows.frmMain()->isEnabled();
    look.title = str(windows.frmMain()->windowTitle());
    look.history = historyOf(*windows.lstHB());
    look.currentRow = windows.lstHB()->currentRow();
    look.resultVerdict = str(windows.frmAns()->windowTitle());
    look.resultLabel = str(windows.lblAns()->text());
    return look;
}

std::vector<std::string> differences(const WindowLook& seen, const WindowLook& expected) {
    std::vector<std::string> lines;
    const auto look = [](const kadrelo::PanelLook& l) {
        return kadrelo::describe(l);
    };
    for (std::size_t digit = 0; digit < seen.tileLooks.size(); ++digit) {
        const std::string name = "pnl" + std::to_string(digit);
        compare(lines, name, seen.tileLooks[digit], expected.tileLooks[digit], look);
        compare(lines, name + "'s accessible name", seen.tileNames[digit],
                expected.tileNames[digit], quoted);
    }
    for (std::size_t index = 0; index < seen.slotLooks.size(); ++index) {
        const std::string name = "pnlAns" + std::to_string(index + 1);
        compare(lines, name, seen.slotLooks[index], expected.slotLooks[index], look);
        compare(lines, name + "'s accessible name", seen.slotNames[index],
                expected.slotNames[index], quoted);
    }
    compare(lines, "cmdOk offered", seen.okEnabled, expected.okEnabled, yesNo);
    compare(lines, "cmdClear offered", seen.clearEnabled, expected.clearEnabled, yesNo);
    compare(lines, "the window enabled", seen.windowEnabled, expected.windowEnabled, yesNo);
    compare(lines, "the title", seen.title, expected.title, quoted);
    compare(lines, "the history", seen.history, expected.history, joined);
    compare(lines, "the selected history line", seen.currentRow, expected.currentRow,
            [](int row) { return std::to_string(row); });
    compare(lines, "the result dialog's caption", seen.resultVerdict, expected.resultVerdict,
            quoted);
    compare(lines, "lblAns", seen.resultLabel, expected.resultLabel, quoted);
    return lines;
}

void PrintTo(const WindowLook& look, std::ostream* os) {
    *os << quoted(look.title) << " tiles";
    for (const kadrelo::PanelLook& tile : look.tileLooks)
        *os << ' ' << kadrelo::describe(tile);
    *os << " slots";
    for (const kadrelo::PanelLook& slot : look.slotLooks)
        *os << ' ' << kadrelo::describe(slot);
    *os << " OK " << look.okEnabled << " Clear " << look.clearEnabled << " enabled "
        << look.windowEnabled << " history " << joined(look.history) << " row " << look.currentRow
        << " result " << quoted(look.resultVerdict) << " / " << quoted(look.resultLabel);
}

} // namespace guitest
