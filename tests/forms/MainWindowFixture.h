// The game's windows as the program builds them (the main window, then the result dialog and
// the About box parented to it), shown on the offscreen screen with a secret the test chooses.
#pragma once

#include "forms/About.h"
#include "forms/Ans.h"
#include "forms/Main.h"
#include "tests/fakes/ScriptedDraws.h"
#include "tests/support/Input.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/Named.h"

#include <QAction>
#include <QColor>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>

namespace guitest {

// What one panel shows, read from the widget.
struct PanelLook {
    QString caption;
    QColor color;
    QColor fontColor;
    int fontSize = 0;
    bool draggable = false;

    bool operator==(const PanelLook&) const = default;
};

// Everything the main window shows, read from its widgets.
struct WindowLook {
    std::array<PanelLook, 10> tiles;
    std::array<PanelLook, 4> answers;
    bool okEnabled = false;
    bool clearEnabled = false;
    QString title;
    QStringList history;
    int currentRow = -1;

    bool operator==(const WindowLook&) const = default;
};

void PrintTo(const PanelLook& look, std::ostream* os);
void PrintTo(const WindowLook& look, std::ostream* os);

// The main window's controls, found by the object names it gives them.
toolkit::Panel* tileOf(const forms::TfrmMain& w, int digit);
toolkit::Panel* slotOf(const forms::TfrmMain& w, int number); // pnlAns1 .. pnlAns4
QPushButton* buttonOf(const forms::TfrmMain& w, const char* name);
QListWidget* listOf(const forms::TfrmMain& w);
QMenu* menuOf(const forms::TfrmMain& w, const char* name);
QAction* actionOf(const forms::TfrmMain& w, const char* name);
QTimer* timerOf(const forms::TfrmMain& w);

PanelLook lookOf(const toolkit::Panel* panel);
WindowLook lookOf(const forms::TfrmMain& frmMain);
QStringList historyOf(const forms::TfrmMain& frmMain);

inline const QColor yellow{0xff, 0xff, 0x00};
inline const QColor fuchsia{0xff, 0x00, 0xff};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor blue{0x00, 0x00, 0xff};
inline const QColor grey{0x80, 0x80, 0x80};
inline const QColor aqua{0x00, 0xff, 0xff};
inline const QColor red{0xff, 0x00, 0x00};
inline const QColor silver{0xc0, 0xc0, 0xc0};

inline QString u8(const char* text) {
    return QString::fromUtf8(text);
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    toolkit::Panel* tile(int digit) const { return tileOf(*frmMain, digit); }
    // pnlAns1 .. pnlAns4.
    toolkit::Panel* slot(int number) const { return slotOf(*frmMain, number); }
    QPushButton* cmdOk() const { return buttonOf(*frmMain, "cmdOk"); }
    QPushButton* cmdClear() const { return buttonOf(*frmMain, "cmdClear"); }
    QPushButton* cmdStart() const { return buttonOf(*frmMain, "cmdStart"); }
    QListWidget* lstHB() const { return listOf(*frmMain); }
    QTimer* timer1() const { return timerOf(*frmMain); }
    QString title() const { return frmMain->windowTitle(); }

    // Scripts the next secret's draws and presses Start while no unsolved game runs.
    void startGame(std::initializer_list<std::int32_t> secretDraws);
    // Drags the guess's tiles onto the slots, left to right.
    void place(const char* guess);
    // OK, with the result dialog acknowledged; returns what it showed.
    SeenModal submit();

    kadrelo::fakes::ScriptedDraws draws;
    std::unique_ptr<forms::TfrmMain> frmMain;
    forms::TfrmAns* frmAns = nullptr;
    forms::TfAbout* fAbout = nullptr;
    ModalAnswerer modals;
};

} // namespace guitest
