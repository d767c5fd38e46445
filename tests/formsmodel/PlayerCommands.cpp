/*
 * Drives random play against the real main window and a model of it, using RapidCheck's stateful
 * testing. Each generated command first advances a copy of the model, which lists the dialogs it
 * expects. It then sends the matching real input to the LiveWindow and compares what the widgets
 * show with the model. Inputs are small records that playInput interprets for the model and
 * sendInput turns into real mouse and key events, so both sides see the same step. Check functions
 * compare a snapshot read from the widgets with the model and collect every mismatch, while a
 * file-level coverage pointer counts what the sequences reached.
 */
#include "tests/formsmodel/PlayerCommands.h"

#include "tests/formsmodel/LiveWindow.h"
#include "tests/formsmodel/WindowModel.h"
#include "toolkit/Panel.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QTest>

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>

namespace formsmodel {

namespace {

// Set by checkRandomPlay for the length of one check and cleared afterwards; count and note do
// nothing while it is null.
Coverage* g_coverage = nullptr;

// ---------------------------------------------------------------------------------------------
// The player's inputs, as the model sees them

struct Input {
    // The kind decides which other fields matter: a click or right-click uses only at, a key only
    // key, and a drag uses at, to and an optional key.
    enum class Kind { click, rightClick, key, drag };
    Kind kind = Kind::click;
    int at = spot::start; // what is clicked, or where a drag starts
    int to = 0;           // where a drag ends
    int key = 0;          // the key, or the key pressed during a drag (0: none)
};

// Digit keys map to their character by their offset from Key_0, so Key_7 gives "7". Codes not
// listed fall back to "key" followed by the number.
std::string keyName(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::string(1, static_cast<char>('0' + (key - Qt::Key_0)));
    switch (key) {
    case Qt::Key_F2:
        return "F2";
    case Qt::Key_Return:
        return "Enter";
    case Qt::Key_Escape:
        return "Esc";
    case Qt::Key_Tab:
        return "Tab";
    case Qt::Key_Backspace:
        return "Backspace";
    default:
        return "key " + std::to_string(key);
    }
}

// Prints one input the way a failure names its step, e.g. a drag with Esc prints "drag <from> ->
// <to> (key Esc before the release)".
void showInput(std::ostream& os, const Input& in) {
    switch (in.kind) {
    case Input::Kind::click:
        os << "click " << spot::name(in.at);
        break;
    case Input::Kind::rightClick:
        os << "right-click " << spot::name(in.at);
        break;
    case Input::Kind::key:
        os << "key " << keyName(in.key);
        break;
    case Input::Kind::drag:
        os << "drag " << spot::name(in.at) << " -> " << spot::name(in.to);
        if (in.key != 0)
            os << " (key " << keyName(in.key) << " before the release)";
        break;
    }
}

// Whether the input could open a dialog, so that the answers are worth showing.
bool mayAsk(const Input& in) {
    // A right click never presses a button, so it never asks. A drag counts only when it ends on
    // the button it started on, which matches playDrag's rule for a click.
    switch (in.kind) {
    case Input::Kind::click:
        return spot::isButton(in.at);
    case Input::Kind::rightClick:
        return false;
    case Input::Kind::key:
        return in.key == Qt::Key_F2 || in.key == Qt::Key_Return;
    case Input::Kind::drag:
        return spot::isButton(in.at) && in.at == in.to;
    }
    return false;
}

// Appends the scripted draws and dialog replies in braces after the input, so a failing sequence
// shows which answers led to it.
void showAnswers(std::ostream& os, const Answers& a) {
    os << " {draws";
    for (std::int32_t d : a.draws)
        os << " " << d;
    os << "; end the game? " << answerName(a.endGame) << "; play again? " << answerName(a.playAgain)
       << "; result by " << dismissName(a.result) << "; reveal by " << dismissName(a.reveal)
       << "; timer ticks under a dialog: " << a.ticksUnderDialog << "}";
}

// Start counts as always enabled, while OK and Clear follow the model's own rules. This decides
// whether a click or Enter reaches them.
bool buttonEnabled(const Model& m, int s) {
    return s == spot::start || (s == spot::ok && m.okEnabled()) ||
           (s == spot::clear && m.clearEnabled());
}

// What a click on an enabled button does.
void pressButton(Model& m, int s, const Answers& a, Modals& modals) {
    // Clear takes no answers because the model opens no dialog for it; Start and OK pass the
    // answers and add the dialogs they expect to modals.
    if (s == spot::start)
        m.startClick(a, modals);
    else if (s == spot::ok)
        m.okClick(a, modals);
    else if (s == spot::clear)
        m.clearClick();
}

// Repeats the windowEnabled guard because playPanelDrag calls it directly for a key pressed over a
// fixed panel.
void playKey(Model& m, int key, const Answers& a, Modals& modals) {
    if (!m.windowEnabled())
        return;
    // Digit keys type their digit, e.g. Key_3 calls typeDigit(3).
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        m.typeDigit(key - Qt::Key_0);
        return;
    }
    switch (key) {
    case Qt::Key_F2:
        m.startClick(a, modals);
        break;
    case Qt::Key_Return: {
        // The focused button takes Enter, otherwise Start (the default button).
        int button = spot::start;
        // A focus on the history falls through to Start. If the focused button is disabled, e.g.
        // OK with an unfilled slot, Enter goes to Start instead.
        if (m.focus == Focus::ok)
            button = spot::ok;
        else if (m.focus == Focus::clear)
            button = spot::clear;
        if (!buttonEnabled(m, button))
            button = spot::start;
        pressButton(m, button, a, modals);
        break;
    }
    // Esc does nothing while Clear is disabled.
    case Qt::Key_Escape:
        if (m.clearEnabled())
            m.clearClick();
        break;
    case Qt::Key_Tab:
        m.tab();
        break;
    case Qt::Key_Backspace:
        m.eraseLastDigit();
        break;
    default:
        break;
    }
}

// Any spot other than OK or Clear maps to Start, so callers pass only button spots.
Focus focusOfButton(int s) {
    return s == spot::ok ? Focus::ok : s == spot::clear ? Focus::clear : Focus::start;
}

// Clicks on slots and the background, left clicks on tiles, and clicks on disabled buttons leave
// the model unchanged.
void playClick(Model& m, const Input& in, const Answers& a, Modals& modals) {
    const bool right = in.kind == Input::Kind::rightClick;
    if (spot::isTile(in.at)) {
        // A left click on a tile is a press and a release without a drag.
        if (right)
            m.rightPressOnTile(in.at);
    } else if (in.at == spot::history) {
        // Either mouse button moves the focus to the history list.
        m.focus = Focus::history;
    } else if (spot::isButton(in.at) && buttonEnabled(m, in.at)) {
        // Any press gives a button the focus; only the left button clicks it.
        m.focus = focusOfButton(in.at);
        if (!right)
            pressButton(m, in.at, a, modals);
    }
}

// A tile asks whether that tile is draggable, while a drag from a slot asks whether the slots are.
// A drop changes the model only on a slot and without Esc, e.g. tile 3 released over the
// background leaves everything as it was.
void playPanelDrag(Model& m, const Input& in, const Answers& a, Modals& modals) {
    const bool draggable = spot::isTile(in.at) ? m.tileDraggable(in.at) : m.slotsDraggable();
    if (!draggable) {
        // A fixed panel does not drag: the key reaches the window as usual.
        if (in.key != 0)
            playKey(m, in.key, a, modals);
        return;
    }
    // During a drag Esc cancels it and every other key is swallowed.
    if (in.key != Qt::Key_Escape && spot::isSlot(in.to))
        m.drop(in.to, in.at);
}

// A drag that starts on a disabled button or on the background changes nothing; one from the
// history only moves the focus.
void playDrag(Model& m, const Input& in, const Answers& a, Modals& modals) {
    if (spot::isPanel(in.at)) {
        playPanelDrag(m, in, a, modals);
    } else if (spot::isButton(in.at) && buttonEnabled(m, in.at)) {
        // The press gives the button focus even when the release lands elsewhere and so does not
        // click it.
        m.focus = focusOfButton(in.at);
        // Released over the button it left and came back to: a click.
        if (in.to == in.at)
            pressButton(m, in.at, a, modals);
    } else if (in.at == spot::history) {
        m.focus = Focus::history;
    }
}

// The single entry point for one input on the model. Compose routes its scripted inputs through it
// too, so a disabled window swallows those as well.
void playInput(Model& m, const Input& in, const Answers& a, Modals& modals) {
    // A disabled window takes no input at all.
    if (!m.windowEnabled())
        return;
    if (in.kind == Input::Kind::key)
        playKey(m, in.key, a, modals);
    else if (in.kind == Input::Kind::drag)
        playDrag(m, in, a, modals);
    else
        playClick(m, in, a, modals);
}

// The real counterpart of playInput; the two must stay in step, since every step compares the
// window after sendInput with the model after playInput. The drag's key is passed so LiveWindow
// can press it before the release.
void sendInput(LiveWindow& w, const Input& in) {
    switch (in.kind) {
    case Input::Kind::click:
        w.click(in.at, Qt::LeftButton);
        break;
    case Input::Kind::rightClick:
        w.click(in.at, Qt::RightButton);
        break;
    case Input::Kind::key:
        w.key(in.key);
        break;
    case Input::Kind::drag:
        w.drag(in.at, in.to, in.key);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// What the window shows, read from the widgets

struct PanelView {
    std::string caption;
    QColor colour;
    QColor font;
    // Font size in points, printed with "pt" by text().
    int size = 0;
    // True only for the toolkit's automatic drag mode.
    bool draggable = false;
    // The defaulted equality compares every field, colours included, so one differing field makes
    // the whole panel differ.
    bool operator==(const PanelView&) const = default;
};

// A snapshot of everything the checks compare. Comparing two snapshots is how run detects that
// input changed a disabled window.
struct WindowView {
    std::array<PanelView, 10> tiles;
    std::array<PanelView, 4> slotViews;
    // The own flags come from isEnabledTo the main window and ignore whether the window itself is
    // disabled; the shown flags are the effective state. The same pair exists for Clear.
    bool okOwn = false;
    bool okShown = false;
    bool clearOwn = false;
    bool clearShown = false;
    bool enabled = false;
    bool visible = false;
    bool timerActive = false;
    std::string title;
    std::vector<std::string> history;
    // Starts at -1, the value a list widget reports when no row is current.
    int currentRow = -1;
    // Kept as text so it can be compared with the model's Focus printed through operator<<, and so
    // an unknown widget can be named.
    std::string focus;
    // The game's hidden answer as text, read from the game object rather than from a widget.
    std::string secret;
    // Both come from LiveWindow's scripted draw source and are checked against the model's starts
    // and drawsTaken.
    int reseeds = 0;
    long draws = 0;
    bool operator==(const WindowView&) const = default;
};

PanelView viewOf(const toolkit::Panel* panel) {
    return {panel->caption().toStdString(), panel->color(), panel->fontColor(), panel->fontSize(),
            panel->dragMode() == toolkit::Panel::DragMode::Automatic};
}

// Writes the focused widget the way the model's Focus value prints. A widget outside the five
// known ones is named by its objectName, so a failure shows where the focus went.
std::string focusName(const forms::TfrmMain& f) {
    const QWidget* w = f.focusWidget();
    std::ostringstream os;
    if (w == nullptr)
        os << Focus::none;
    else if (w == f.lstHB)
        os << Focus::history;
    else if (w == f.cmdOk)
        os << Focus::ok;
    else if (w == f.cmdClear)
        os << Focus::clear;
    else if (w == f.cmdStart)
        os << Focus::start;
    else
        os << "other widget " << w->objectName().toStdString();
    return os.str();
}

// Tiles are read from pnl and slots from pnlAns by index, filling the fixed-size arrays of 10 and
// 4.
WindowView viewOf(const LiveWindow& w) {
    const forms::TfrmMain& f = *w.main();
    WindowView v;
    for (std::size_t i = 0; i < v.tiles.size(); ++i)
        v.tiles[i] = viewOf(f.pnl[i]);
    for (std::size_t i = 0; i < v.slotViews.size(); ++i)
        v.slotViews[i] = viewOf(f.pnlAns[i]);
    // isEnabledTo the main window reports the button's own state as if the main window were
    // enabled, which separates it from isEnabled below.
    v.okOwn = f.cmdOk->isEnabledTo(w.main());
    v.okShown = f.cmdOk->isEnabled();
    v.clearOwn = f.cmdClear->isEnabledTo(w.main());
    v.clearShown = f.cmdClear->isEnabled();
    v.enabled = f.isEnabled();
    v.visible = f.isVisible();
    v.timerActive = f.Timer1->isActive();
    v.title = f.windowTitle().toStdString();
    for (int row = 0; row < f.lstHB->count(); ++row)
        v.history.push_back(f.lstHB->item(row)->text().toStdString());
    v.currentRow = f.lstHB->currentRow();
    v.focus = focusName(f);
    // Read straight from the game object, so checkSecretAndSlots can compare it with the model's
    // digits.
    v.secret = f.game().lstDmyAns().text();
    v.reseeds = w.draws.reseeds();
    v.draws = w.draws.taken();
    return v;
}

// Formats a panel for failure messages as caption, background colour and font colour as #rrggbb
// names, size, and drag mode.
std::string text(const PanelView& p) {
    std::ostringstream os;
    os << "{\"" << p.caption << "\" " << p.colour.name().toStdString() << "/"
       << p.font.name().toStdString() << " " << p.size << "pt"
       << (p.draggable ? " draggable" : " fixed") << "}";
    return os.str();
}

// For example, {"a", "b"} gives ["a", "b"] and an empty list gives [].
std::string joined(const std::vector<std::string>& lines) {
    std::string t = "[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        t += (i == 0 ? "\"" : ", \"") + lines[i] + "\"";
    return t + "]";
}

// A negative digit means an empty slot and gives the empty caption; 0 to 9 give a single
// character.
std::string digitText(int digit) {
    return digit < 0 ? std::string() : std::string(1, static_cast<char>('0' + digit));
}

// The colours the checks expect, as RGB values compared by QColor equality with the panels'
// colours.
const QColor yellow{0xff, 0xff, 0x00};
const QColor fuchsia{0xff, 0x00, 0xff};
const QColor black{0x00, 0x00, 0x00};
const QColor blue{0x00, 0x00, 0xff};
const QColor grey{0x80, 0x80, 0x80};
const QColor aqua{0x00, 0xff, 0xff};
const QColor red{0xff, 0x00, 0x00};
const QColor silver{0xc0, 0xc0, 0xc0};

// Any mark other than yellow and fuchsia shows as black.
QColor colourOf(Mark mark) {
    return mark == Mark::yellow ? yellow : mark == Mark::fuchsia ? fuchsia : black;
}

// Collects every broken rule of a step as one line, so a failure reports all the mismatches
// instead of only the first.
class Problems {
public:
    void expect(bool condition, const std::string& what) {
        if (!condition)
            m_lines.push_back(what);
    }
    // T must be printable with <<. The line reads, for example, "the title is X, expected Y".
    template <typename T>
    void expectEqual(const T& actual, const T& expected, const std::string& what) {
        if (!(actual == expected)) {
            std::ostringstream os;
            os << what << " is " << actual << ", expected " << expected;
            m_lines.push_back(os.str());
        }
    }
    void add(const std::vector<std::string>& lines) {
        m_lines.insert(m_lines.end(), lines.begin(), lines.end());
    }
    bool empty() const { return m_lines.empty(); }
    // Each line starts on a new line with a dash, so the list follows the step's name in RC_FAIL's
    // message.
    std::string text() const {
        std::string t;
        for (const std::string& line : m_lines)
            t += "\n  - " + line;
        return t;
    }

private:
    std::vector<std::string> m_lines;
};

// The model itself: no digit twice on the slots, a secret of four different digits, the one
// the game holds.
void checkSecretAndSlots(const Model& m, const WindowView& v, Problems& p) {
    std::set<int> onSlots;
    for (int digit : m.slotDigits) {
        // Negative entries are empty slots and are skipped, so several empty slots never count as
        // a repeat.
        if (digit >= 0)
            p.expect(onSlots.insert(digit).second, "the model holds a digit twice on the slots");
    }
    // Before a deal the model has no secret to compare.
    if (!m.dealt)
        return;
    const std::set<int> secretDigits(m.secret.begin(), m.secret.end());
    // A set of four elements rules out repeats, and its first and last elements bound every digit
    // to 0 to 9.
    p.expect(secretDigits.size() == 4 && *secretDigits.begin() >= 0 && *secretDigits.rbegin() <= 9,
             "the model's secret is not four different digits");
    std::string secret;
    for (int digit : m.secret)
        secret += digitText(digit);
    // The game's text must be the model's digits joined together, e.g. {1,0,7,3} gives "1073".
    p.expectEqual(v.secret, secret, std::string("the secret"));
}

// Slots and tiles as the model has them; the slots' captions never repeat.
void checkPanels(const Model& m, const WindowView& v, Problems& p) {
    // Collects the captions the window actually shows. They are reused below to tell placed tiles
    // from free ones.
    std::set<std::string> slotCaptions;
    for (std::size_t i = 0; i < 4; ++i) {
        // The colours follow the blink's phase; the slots are fixed unless composing.
        const PanelView expected{digitText(m.slotDigits[i]), m.slotsRed() ? red : aqua,
                                 m.slotsRed() ? silver : blue, 22, m.slotsDraggable()};
        // The slots always expect size 22 and switch both colours together with slotsRed.
        if (!(v.slotViews[i] == expected))
            p.expect(false, "slot " + std::to_string(i + 1) + " is " + text(v.slotViews[i]) +
                                ", expected " + text(expected));
        // Empty captions may repeat; only shown digits must be unique.
        if (!v.slotViews[i].caption.empty())
            p.expect(slotCaptions.insert(v.slotViews[i].caption).second,
                     "the slots show \"" + v.slotViews[i].caption + "\" twice");
    }
    // Each tile's caption is its own digit; its colour, font, size and drag mode come from the
    // model's TileLook and tileDraggable.
    for (int digit = 0; digit < 10; ++digit) {
        const TileLook& look = m.tiles[static_cast<std::size_t>(digit)];
        const PanelView expected{digitText(digit), colourOf(look.colour),
                                 look.greyFont ? grey : blue, look.size, m.tileDraggable(digit)};
        const PanelView& actual = v.tiles[static_cast<std::size_t>(digit)];
        if (!(actual == expected))
            p.expect(false, "tile " + std::to_string(digit) + " is " + text(actual) +
                                ", expected " + text(expected));
    }
    // Outside composing, the tiles are checked only against the model's looks above.
    if (m.mode != Mode::composing)
        return;
    // While composing, the slots' captions are exactly the placed tiles: grey, small (large on
    // an odd tick of a blinking that goes on over a new game) and fixed; every other tile is
    // blue and draggable. (The win decoration repaints every tile.)
    const int placedSize = m.ticks % 2 == 1 ? 18 : 14;
    for (int digit = 0; digit < 10; ++digit) {
        const PanelView& tile = v.tiles[static_cast<std::size_t>(digit)];
        // A tile counts as placed when its digit is a slot caption in the window, not in the
        // model, so this check ties the two views together.
        if (slotCaptions.contains(digitText(digit)))
            p.expect(tile.font == grey && tile.size == placedSize && !tile.draggable,
                     "tile " + std::to_string(digit) + " is on a slot but shows " + text(tile));
        else
            p.expect(tile.font == blue && tile.draggable,
                     "tile " + std::to_string(digit) + " is free but shows " + text(tile));
    }
}

// OK when all four slots are filled, Clear while a game runs; neither takes a click while the
// window is disabled.
void checkButtons(const Model& m, const WindowView& v, Problems& p) {
    // The own and effective states are checked separately, so a wrong enabled rule and a window
    // that fails to disable its buttons show up as different lines.
    p.expectEqual(v.okOwn, m.okEnabled(), std::string("cmdOk's own enabled state"));
    p.expectEqual(v.okShown, m.okEnabled() && m.windowEnabled(), std::string("cmdOk enabled"));
    p.expectEqual(v.clearOwn, m.clearEnabled(), std::string("cmdClear's own enabled state"));
    p.expectEqual(v.clearShown, m.clearEnabled() && m.windowEnabled(),
                  std::string("cmdClear enabled"));
    // Reads the window rather than the model, so OK's own state is tied to what the slots really
    // show.
    const bool filled = std::all_of(v.slotViews.begin(), v.slotViews.end(),
                                    [](const PanelView& slot) { return !slot.caption.empty(); });
    if (m.mode == Mode::composing)
        p.expect(v.okOwn == filled, "while composing, OK is not enabled exactly on four digits");
    p.expect(v.clearOwn == m.running(), "Clear is not enabled exactly while a game runs");
}

// The title must always equal the model's caption. When idle it must also be the fixed idle title,
// and when giveUp holds it must be tryTitle of the next try.
void checkTitleAndHistory(const Model& m, const WindowView& v, Problems& p) {
    p.expectEqual(v.title, m.caption, std::string("the title"));
    if (!m.running())
        p.expectEqual(v.title, std::string("Kadrelo"), std::string("the idle title"));
    else if (m.giveUp())
        p.expectEqual(v.title, tryTitle(m.tryCount + 1), std::string("the title during a game"));
    if (v.history != m.history)
        p.expect(false, "the history is " + joined(v.history) + ", expected " + joined(m.history));
    // A history line is two spaces, up to four digits, the arrow, and optionally a digit 0 to 4,
    // "H", a digit 0 to 4 and "B", e.g. "  1073  -->  2H1B".
    static const std::regex historyLine("  [0-9]{0,4}  -->  ([0-4]H[0-4]B)?");
    for (const std::string& line : v.history)
        p.expect(std::regex_match(line, historyLine), "the history line \"" + line + "\"");
    // While a game runs, there is exactly one history line per try counted by the model.
    if (m.running())
        p.expectEqual(static_cast<int>(v.history.size()), m.tryCount,
                      std::string("the number of history lines (dialogs acknowledged)"));
}

// The window is disabled exactly while the celebration's timer runs, from the win to the 20th
// tick; the timer never fires by itself here.
void checkCelebration(const Model& m, const LiveWindow& w, const WindowView& v, Problems& p) {
    // Ties three things together: the model's enabled state, the window's enabled state, and
    // whether Timer1 is running against the model's celebrating flag.
    p.expectEqual(v.enabled, m.windowEnabled(), std::string("the window's enabled state"));
    p.expectEqual(v.enabled, !v.timerActive,
                  std::string("the window's enabled state while the timer runs"));
    p.expectEqual(v.timerActive, m.celebrating, std::string("Timer1 running"));
    // The interval must stay at LiveWindow's quiet value and the real timer must never have timed
    // out, so ticks come only from TimerTick steps.
    p.expectEqual(w.main()->Timer1->interval(), LiveWindow::quietTimerInterval,
                  std::string("Timer1's interval"));
    p.expectEqual(w.realTimerTimeouts, 0, std::string("timeouts of the real Timer1"));
}

// Keyboard focus, dialogs, the drag, the draws.
void checkSurroundings(const Model& m, const LiveWindow& w, const WindowView& v, Problems& p) {
    std::ostringstream focus;
    // Printed with the same operator<< that focusName uses, so equal focuses give equal text.
    focus << m.focus;
    p.expectEqual(v.focus, focus.str(), std::string("the focus widget"));
    // Every dialog the step opened must be closed by its end, and the main window must be active
    // again.
    p.expect(QApplication::activeModalWidget() == nullptr, "a modal window is still open");
    if (const QWidget* active = QApplication::activeWindow(); active != w.main()) {
        p.expect(false, "the active window is " +
                            (active != nullptr ? "\"" + active->windowTitle().toStdString() + "\""
                                               : std::string("none")) +
                            ", not the main window");
    }
    p.expect(v.visible, "the main window is not visible");
    // No drag, override cursor or held mouse button may survive a step; otherwise the next input
    // would start in the middle of a gesture.
    p.expect(toolkit::Panel::dragged() == nullptr, "a panel is still being dragged");
    p.expect(QGuiApplication::overrideCursor() == nullptr, "the drag cursor is still set");
    p.expect(QTestPrivate::qtestMouseButtons == Qt::NoButton, "a mouse button is still held");
    // Compares LiveWindow's reseed and draw counters with the model's starts and drawsTaken.
    p.expectEqual(v.reseeds, m.starts, std::string("the games started (reseeds)"));
    p.expectEqual(v.draws, m.drawsTaken, std::string("the draws taken"));
}

// Every rule the window must keep, checked against the model and on the widgets themselves.
void checkWindow(const Model& m, const LiveWindow& w, Problems& p) {
    // One snapshot serves every check, so all of them judge the same state.
    const WindowView v = viewOf(w);
    checkSecretAndSlots(m, v, p);
    checkPanels(m, v, p);
    checkButtons(m, v, p);
    checkTitleAndHistory(m, v, p);
    checkCelebration(m, w, v, p);
    checkSurroundings(m, w, v, p);
}

// Takes a pointer to a Coverage counter, e.g. count(&Coverage::sequences), and does nothing
// outside checkRandomPlay.
void count(long Coverage::*field) {
    if (g_coverage != nullptr)
        ++(g_coverage->*field);
}

// ---------------------------------------------------------------------------------------------
// Commands

using Command = rc::state::Command<Model, LiveWindow>;

// Weighted 5:2:1 toward small values 0 to 19, since inRange excludes its upper bound, then any
// non-negative int32, then a few fixed values near the top of the range.
rc::Gen<std::int32_t> drawValue() {
    constexpr std::int32_t maxDraw = std::numeric_limits<std::int32_t>::max();
    return rc::gen::weightedOneOf<std::int32_t>({
        {5, rc::gen::inRange<std::int32_t>(0, 20)}, // small draws repeat digits often
        {2, rc::gen::inRange<std::int32_t>(0, maxDraw)},
        {1, rc::gen::element(std::int32_t{maxDraw}, std::int32_t{maxDraw - 7},
                             std::int32_t{1000000000})},
    });
}

// Yes or no with the given weights; byKey is true one time in three.
rc::Gen<QuestionAnswer> questionAnswer(int yesWeight, int noWeight) {
    return rc::gen::apply(
        [](bool yes, bool byKey) {
            return QuestionAnswer{yes, byKey};
        },
        rc::gen::weightedOneOf<bool>(
            {{yesWeight, rc::gen::just(true)}, {noWeight, rc::gen::just(false)}}),
        rc::gen::weightedOneOf<bool>({{1, rc::gen::just(true)}, {2, rc::gen::just(false)}}));
}

// Dismisses by clicking OK half the time, and by Enter or by closing the dialog's window a quarter
// of the time each.
rc::Gen<Dismiss> dismissal() {
    return rc::gen::weightedOneOf<Dismiss>({{2, rc::gen::just(Dismiss::clickOk)},
                                            {1, rc::gen::just(Dismiss::enter)},
                                            {1, rc::gen::just(Dismiss::windowClose)}});
}

// Called from command constructors, where dereferencing a generator draws a value. The list of
// draws holds 0 to 8 values.
Answers generateAnswers() {
    Answers a;
    const auto length = *rc::gen::inRange<std::size_t>(0, 9);
    a.draws = *rc::gen::container<std::vector<std::int32_t>>(length, drawValue());
    a.endGame = *questionAnswer(1, 1);
    a.playAgain = *questionAnswer(1, 1);
    a.result = *dismissal();
    a.reveal = *dismissal();
    // Zero three times in four, otherwise 1 to 3.
    a.ticksUnderDialog =
        *rc::gen::weightedOneOf<int>({{3, rc::gen::just(0)}, {1, rc::gen::inRange(1, 4)}});
    return a;
}

// Picks a tile 0 to 9, one of the four slot tags from firstSlotTag, or one of the named spots,
// weighted 4:3:3.
rc::Gen<int> anySpot() {
    return rc::gen::weightedOneOf<int>(
        {{4, rc::gen::inRange(0, 10)},
         {3, rc::gen::inRange(firstSlotTag, firstSlotTag + 4)},
         {3,
          rc::gen::element(spot::background, spot::start, spot::ok, spot::clear, spot::history)}});
}

// Weighted toward digits and Enter; Key_9 + 1 makes Key_9 itself possible.
rc::Gen<int> anyKey() {
    return rc::gen::weightedOneOf<int>({{2, rc::gen::just<int>(Qt::Key_F2)},
                                        {3, rc::gen::just<int>(Qt::Key_Return)},
                                        {1, rc::gen::just<int>(Qt::Key_Escape)},
                                        {2, rc::gen::just<int>(Qt::Key_Tab)},
                                        {5, rc::gen::inRange<int>(Qt::Key_0, Qt::Key_9 + 1)},
                                        {2, rc::gen::just<int>(Qt::Key_Backspace)}});
}

// Most drags carry no key; the rest press Esc, a digit or Backspace before the release.
rc::Gen<int> keyDuringDrag() {
    return rc::gen::weightedOneOf<int>({{10, rc::gen::just(0)},
                                        {1, rc::gen::just<int>(Qt::Key_Escape)},
                                        {1, rc::gen::inRange<int>(Qt::Key_0, Qt::Key_9 + 1)},
                                        {1, rc::gen::just<int>(Qt::Key_Backspace)}});
}

// Chooses an input from the model's state at generation time: anything at all while the window is
// disabled, otherwise inputs weighted toward useful play.
Input generateInput(const Model& m) {
    Input in;
    if (!m.windowEnabled()) {
        // Anything at all while the board blinks: none of it may change a thing.
        in.kind = *rc::gen::element(Input::Kind::click, Input::Kind::rightClick, Input::Kind::key,
                                    Input::Kind::drag);
        in.at = *anySpot();
        in.to = *anySpot();
        in.key = *anyKey();
        // Only a drag from a panel carries a key, as in the enabled case below, since playDrag
        // hands the key on only for panels.
        if (in.kind == Input::Kind::drag && !spot::isPanel(in.at))
            in.key = 0;
        return in;
    }
    // Weights 6:2:7:6 for click, right-click, key and drag.
    in.kind = *rc::gen::weightedOneOf<Input::Kind>({{6, rc::gen::just(Input::Kind::click)},
                                                    {2, rc::gen::just(Input::Kind::rightClick)},
                                                    {7, rc::gen::just(Input::Kind::key)},
                                                    {6, rc::gen::just(Input::Kind::drag)}});
    switch (in.kind) {
    case Input::Kind::click:
        // Clicks favour OK and Start, the buttons that move a game forward.
        in.at = *rc::gen::weightedOneOf<int>({{4, rc::gen::just(spot::start)},
                                              {5, rc::gen::just(spot::ok)},
                                              {1, rc::gen::just(spot::clear)},
                                              {2, anySpot()}});
        break;
    case Input::Kind::rightClick:
        in.at = *rc::gen::weightedOneOf<int>({{5, rc::gen::inRange(0, 10)}, {1, anySpot()}});
        break;
    case Input::Kind::key:
        in.key = *anyKey();
        break;
    case Input::Kind::drag:
        // Drags mostly start on a tile and mostly end on a slot, so most of them place a digit.
        in.at = *rc::gen::weightedOneOf<int>({{5, rc::gen::inRange(0, 10)},
                                              {3, rc::gen::inRange(firstSlotTag, firstSlotTag + 4)},
                                              {2, anySpot()}});
        in.to = *rc::gen::weightedOneOf<int>(
            {{6, rc::gen::inRange(firstSlotTag, firstSlotTag + 4)}, {2, anySpot()}});
        in.key = spot::isPanel(in.at) ? *keyDuringDrag() : 0;
        break;
    }
    return in;
}

// One step: the model's view of it, the real input, then the comparison.
struct Step : Command {
    // The scripted draws and dialog replies for this step. They stay default-constructed unless a
    // subclass generates them.
    Answers answers;

    // The model's step; it lists the dialogs it opens, in order.
    virtual void play(Model& m, Modals& modals) const = 0;
    // The real input.
    virtual void act(LiveWindow& w) const = 0;
    // After the input and its dialogs, before the main window is compared with the model.
    virtual void finish(const Model& /*before*/, LiveWindow& /*w*/, Problems& /*p*/) const {}
    // Input of the player (not the timer's), which a disabled window must ignore.
    virtual bool isPlayerInput() const { return true; }

    // Shared by apply and run, so the model's next state and the dialogs it expects come from the
    // same code.
    void advance(Model& m, Modals& modals) const {
        play(m, modals);
        // The main window is active again once its dialogs are gone.
        if (!modals.empty())
            m.reactivate();
    }

    // RapidCheck's model update. The expected dialogs are dropped here because only run needs
    // them.
    void apply(Model& m) const override {
        Modals modals;
        advance(m, modals);
    }

    // Advances its own copy of the model, because RapidCheck calls apply separately. The draws and
    // the answerer are armed before the real input, so the dialogs it opens are answered from the
    // modals list. disarm then adds its own problem lines, and finish runs before activation is
    // given back.
    void run(const Model& before, LiveWindow& w) const override {
        Model after = before;
        Modals modals;
        advance(after, modals);
        // Uses the state before the step, since the step itself may change whether the window is
        // enabled.
        const bool blocked = !before.windowEnabled() && isPlayerInput();
        // Taken before the real input, for the disabled-window comparison below.
        const WindowView viewBefore = viewOf(w);

        w.draws.load(answers.draws);
        w.answerer.arm(modals, w.main());
        act(w);
        Problems p;
        p.add(w.answerer.disarm());
        finish(before, w, p);
        w.giveActivationBack();

        if (blocked) {
            // Nothing reaches a disabled window.
            count(&Coverage::blockedInputs);
            // A disabled window with no ticks yet is the moment just after the win.
            if (before.ticks == 0)
                count(&Coverage::inputsRightAfterWin);
            p.expect(viewOf(w) == viewBefore, "input changed the disabled window");
        }
        checkWindow(after, w, p);
        // Coverage is noted before a failure ends the run.
        note(before, after, modals);
        if (!p.empty()) {
            std::ostringstream os;
            show(os);
            // The message names the step as show prints it, followed by the problem lines.
            RC_FAIL("after \"" + os.str() + "\":" + p.text());
        }
    }

    // Called only from note, after its null check. It compares each expected dialog's title and
    // text with the game's fixed strings: a result dialog adds to givenUp or to resultsAnswered, a
    // result with one particular text also adds to wins, and one particular question adds to
    // celebrationsEnded.
    static void noteModals(const Modals& modals) {
        for (const ExpectedModal& modal : modals) {
            if (modal.kind == ExpectedModal::Kind::result && modal.title == "あなたの負け！")
                ++g_coverage->givenUp;
            else if (modal.kind == ExpectedModal::Kind::result)
                ++g_coverage->resultsAnswered;
            if (modal.kind == ExpectedModal::Kind::result && modal.text == "正解")
                ++g_coverage->wins;
            if (modal.kind == ExpectedModal::Kind::question && modal.text == "もう一度遊びますか？")
                ++g_coverage->celebrationsEnded;
        }
    }

    // A rise in the model's launches means the window was closed and launched again. maxTry keeps
    // the highest try number reached while a game runs.
    static void note(const Model& before, const Model& after, const Modals& modals) {
        if (g_coverage == nullptr)
            return;
        ++g_coverage->steps;
        noteModals(modals);
        if (after.launches > before.launches)
            ++g_coverage->closes;
        if (after.running())
            g_coverage->maxTry = std::max(g_coverage->maxTry, after.tryCount + 1);
    }
};

// A click, right-click, key or drag; while the board blinks, anything at all.
struct PlayerInput final : Step {
    // Chosen once, from the model the command was generated from.
    Input input;

    // Answers are generated only when the input may open a dialog, which keeps the printed step
    // short.
    explicit PlayerInput(const Model& m) : input(generateInput(m)) {
        if (mayAsk(input))
            answers = generateAnswers();
    }

    void play(Model& m, Modals& modals) const override { playInput(m, input, answers, modals); }
    void act(LiveWindow& w) const override { sendInput(w, input); }
    void show(std::ostream& os) const override {
        showInput(os, input);
        if (mayAsk(input))
            showAnswers(os, answers);
    }
};

// A player with a guess in mind: Clear, then four tiles onto the slots, by drags or by keys.
struct Compose final : Step {
    // digits holds the four tiles to place, indexed by slot.
    std::array<int, 4> digits{};
    std::array<int, 4> order{0, 1, 2, 3}; // the slots in the order the drags fill them
    bool byKeys = false;

    // kind runs 0 to 5. Half the time it uses the secret itself if there is a deal, two in six
    // four random different digits, and one in six the secret's digits shuffled. Without a deal it
    // always uses the random four.
    explicit Compose(const Model& m) {
        const int kind = *rc::gen::inRange(0, 6);
        std::array<int, 10> pool{};
        std::iota(pool.begin(), pool.end(), 0);
        // A partial Fisher-Yates shuffle: the first four entries of pool become four different
        // random digits.
        for (std::size_t i = 0; i < 4; ++i)
            std::swap(pool[i], pool[*rc::gen::inRange<std::size_t>(i, pool.size())]);
        if (kind < 3 && m.dealt) {
            digits = m.secret; // the code itself
        } else if (kind < 5 || !m.dealt) {
            std::copy_n(pool.begin(), 4, digits.begin());
        } else {
            digits = m.secret; // the right digits, maybe in other places
            // Shuffles the secret's digits among the slots, possibly leaving some of them in
            // place.
            for (std::size_t i = 0; i < 3; ++i)
                std::swap(digits[i], digits[*rc::gen::inRange<std::size_t>(i, 4)]);
        }
        for (std::size_t i = 0; i < 3; ++i)
            std::swap(order[i], order[*rc::gen::inRange<std::size_t>(i, 4)]);
        byKeys =
            *rc::gen::weightedOneOf<bool>({{1, rc::gen::just(true)}, {2, rc::gen::just(false)}});
    }

    // A Clear click, then either the four digit keys in slot order or one drag per slot in the
    // order given by order. For example, digits {5,2,8,0} with order starting at 2 first drags
    // tile 8 onto slot 3.
    std::vector<Input> inputs() const {
        std::vector<Input> list{Input{Input::Kind::click, spot::clear, 0, 0}};
        if (byKeys) {
            for (int digit : digits)
                list.push_back(Input{Input::Kind::key, 0, 0, Qt::Key_0 + digit});
        } else {
            for (int index : order) {
                list.push_back(Input{Input::Kind::drag, digits[static_cast<std::size_t>(index)],
                                     firstSlotTag + index, 0});
            }
        }
        return list;
    }

    // If Clear is disabled, its click does nothing on either side, and the later inputs meet the
    // slots as they stand.
    void play(Model& m, Modals& modals) const override {
        for (const Input& in : inputs())
            playInput(m, in, answers, modals);
    }
    void act(LiveWindow& w) const override {
        for (const Input& in : inputs())
            sendInput(w, in);
    }
    void show(std::ostream& os) const override {
        os << "compose: click Clear, then";
        if (byKeys) {
            os << " keys";
            for (int digit : digits)
                os << " " << digit;
        } else {
            for (int index : order)
                os << " drag tile " << digits[static_cast<std::size_t>(index)] << " -> slot "
                   << index + 1 << ";";
        }
    }
};

// An attempt to close the main window (frmMain->close()); a closed window ends the program,
// which the player launches again.
struct CloseAttempt final : Step {
    // Answers are always generated, since closing may ask questions.
    CloseAttempt() { answers = generateAnswers(); }

    // The window manager's close reaches a disabled window too, so this may come while the
    // board blinks.

    void play(Model& m, Modals& modals) const override {
        // closeQuery decides, possibly through dialogs, whether the close goes ahead. An accepted
        // close relaunches the model, as the player starting the program again.
        if (m.closeQuery(answers, modals))
            m.relaunch();
    }
    // Stores close()'s result for finish to compare.
    void act(LiveWindow& w) const override { w.lastCloseAccepted = w.main()->close(); }
    bool isPlayerInput() const override { return false; }
    // Replays closeQuery on a fresh copy of the model from before the step, to learn whether the
    // close should succeed and which history the closed window must show. w.relaunch must follow
    // here, because run next compares the window with the relaunched model.
    void finish(const Model& before, LiveWindow& w, Problems& p) const override {
        Model closing = before;
        Modals modals;
        const bool closes = closing.closeQuery(answers, modals);
        p.expectEqual(w.lastCloseAccepted, closes, std::string("close()'s result"));
        p.expectEqual(w.main()->isVisible(), !closes, std::string("the window's visibility"));
        if (!closes)
            return;
        // The closed window still shows the abandoned game, the reveal's line included.
        const std::vector<std::string> history = viewOf(w).history;
        if (history != closing.history)
            p.expect(false, "the closed window's history is " + joined(history) + ", expected " +
                                joined(closing.history));
        w.relaunch();
    }
    void show(std::ostream& os) const override {
        os << "close the window";
        showAnswers(os, answers);
    }
};

// One tick of the celebration's timer; the 20th asks whether to play again.
struct TimerTick final : Step {
    TimerTick() { answers = generateAnswers(); }

    // RapidCheck discards this command whenever the model is not celebrating, e.g. once the
    // winning step is gone from a sequence.
    void checkPreconditions(const Model& m) const override { RC_PRE(m.celebrating); }

    void play(Model& m, Modals& modals) const override { m.timerTick(answers, modals); }
    // Fires one step of the timer by hand, since the real timer is kept from firing.
    void act(LiveWindow& w) const override { w.tick(); }
    bool isPlayerInput() const override { return false; }
    void show(std::ostream& os) const override {
        os << "timer tick";
        showAnswers(os, answers);
    }
};

using CommandPtr = std::shared_ptr<const Command>;

// Builds the command inside gen::exec, so its constructor may draw values by dereferencing
// generators. m is captured by copy and handed to commands that take a model.
template <typename C> rc::Gen<CommandPtr> make(const Model& m) {
    return rc::gen::exec([m]() -> CommandPtr {
        if constexpr (std::is_constructible_v<C, const Model&>)
            return std::make_shared<C>(m);
        else
            return std::make_shared<C>();
    });
}

rc::Gen<CommandPtr> nextCommand(const Model& m) {
    // While the window is disabled, timer ticks dominate 30:3:1, so the celebration usually runs
    // on to its end.
    if (!m.windowEnabled())
        return rc::gen::weightedOneOf<CommandPtr>(
            {{30, make<TimerTick>(m)}, {3, make<PlayerInput>(m)}, {1, make<CloseAttempt>(m)}});
    // Compose weighs 4 while a game runs and 1 otherwise.
    const std::size_t compose = m.running() ? 4 : 1;
    if (m.celebrating)
        return rc::gen::weightedOneOf<CommandPtr>({{12, make<PlayerInput>(m)},
                                                   {compose, make<Compose>(m)},
                                                   {1, make<CloseAttempt>(m)},
                                                   {6, make<TimerTick>(m)}});
    return rc::gen::weightedOneOf<CommandPtr>(
        {{12, make<PlayerInput>(m)}, {compose, make<Compose>(m)}, {1, make<CloseAttempt>(m)}});
}

} // namespace

// Runs the whole property with the given parameters and fills coverage while it runs. It returns
// whether every sequence passed, with RapidCheck's message in report.
bool checkRandomPlay(const rc::detail::TestParams& params, std::string& report,
                     Coverage& coverage) {
    g_coverage = &coverage;
    const auto property = [] {
        count(&Coverage::sequences);
        LiveWindow window;
        Problems p;
        // The freshly launched window must already match the model before any command runs.
        checkWindow(Model::launched(), window, p);
        if (!p.empty())
            RC_FAIL("the first window:" + p.text());
        // Generates and runs command sequences from a launched model, against this window.
        rc::state::check(Model::launched(), window, &nextCommand);
    };
    rc::detail::TestMetadata metadata;
    metadata.id = "FormsModel/RandomPlayOnTheWindows";
    metadata.description = "random play on the real windows keeps to the model";
    const auto result = rc::detail::checkTestable(property, metadata, params);
    // Cleared so that no later counting can reach the caller's Coverage.
    g_coverage = nullptr;

    std::ostringstream os;
    rc::detail::printResultMessage(result, os);
    report = os.str();
    // report holds RapidCheck's result message whether the check passed or failed.
    return result.is<rc::detail::SuccessResult>();
}

rc::detail::TestParams paramsWithDefaults(const std::string& defaults) {
    // RapidCheck reads RC_PARAMS once, on first use; the defaults go first so that whatever the
    // caller set wins.
    const char* fromCaller = std::getenv("RC_PARAMS");
    // For example, defaults "max_success=50" with RC_PARAMS set to "seed=1" gives "max_success=50
    // seed=1".
    const std::string merged = defaults + " " + (fromCaller != nullptr ? fromCaller : "");
    setenv("RC_PARAMS", merged.c_str(), 1);
    return rc::detail::configuration().testParams;
}

} // namespace formsmodel
