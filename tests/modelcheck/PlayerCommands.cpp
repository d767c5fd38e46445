#include "tests/modelcheck/PlayerCommands.h"

#include "tests/modelcheck/LiveWindow.h"
#include "tests/modelcheck/WindowModel.h"
#include "tests/modelcheck/Generators.h"
#include "tests/modelcheck/ModelRun.h"
#include "tests/modelcheck/PlayerView.h"
#include "tests/modelcheck/Readings.h"
#include "tests/support/Input.h"
#include "toolkit/Panel.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QTest>

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace formsmodel {

namespace {

using modelcheck::quoted;
using modelcheck::Readings;

// ---------------------------------------------------------------------------------------------
// The player's inputs, as the model sees them

struct Input {
    enum class Kind { click, rightClick, key, drag };
    Kind kind = Kind::click;
    int at = spot::start; // what is clicked, or where a drag starts
    int to = 0;           // where a drag ends
    int key = 0;          // the key, or the key pressed during a drag (0: none)
};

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

void showAnswers(std::ostream& os, const Answers& a) {
    os << " {draws";
    for (std::int32_t d : a.draws)
        os << " " << d;
    os << "; end the game? " << answerName(a.endGame) << "; play again? " << answerName(a.playAgain)
       << "; result by " << dismissName(a.result) << "; reveal by " << dismissName(a.reveal) << "}";
}

bool buttonEnabled(const WindowModel& m, int s) {
    return s == spot::start || (s == spot::ok && m.okEnabled()) ||
           (s == spot::clear && m.clearEnabled());
}

// What a click on an enabled button does.
void pressButton(WindowModel& m, int s, const Answers& a, Modals& modals) {
    if (s == spot::start)
        m.startClick(a, modals);
    else if (s == spot::ok)
        m.okClick(a, modals);
    else if (s == spot::clear)
        m.clearClick();
}

void playKey(WindowModel& m, int key, const Answers& a, Modals& modals) {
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
        if (m.focus == Focus::ok)
            button = spot::ok;
        else if (m.focus == Focus::clear)
            button = spot::clear;
        if (!buttonEnabled(m, button))
            button = spot::start;
        pressButton(m, button, a, modals);
        break;
    }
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

Focus focusOfButton(int s) {
    return s == spot::ok ? Focus::ok : s == spot::clear ? Focus::clear : Focus::start;
}

void playClick(WindowModel& m, const Input& in, const Answers& a, Modals& modals) {
    const bool right = in.kind == Input::Kind::rightClick;
    if (spot::isTile(in.at)) {
        // A left click on a tile is a press and a release without a drag.
        if (right)
            m.rightPressOnTile(in.at);
    } else if (in.at == spot::history) {
        m.pressHistory();
    } else if (spot::isButton(in.at) && buttonEnabled(m, in.at)) {
        // Any press gives a button the focus; only the left button clicks it.
        m.focus = focusOfButton(in.at);
        if (!right)
            pressButton(m, in.at, a, modals);
    }
}

void playPanelDrag(WindowModel& m, const Input& in, const Answers& a, Modals& modals) {
    const bool draggable = spot::isTile(in.at) ? m.game.tile(in.at).draggable
                                               : m.game.slot(spot::slotIndex(in.at)).draggable;
    if (!draggable) {
        // A fixed panel does not drag: the key reaches the window as usual.
        if (in.key != 0)
            playKey(m, in.key, a, modals);
        return;
    }
    // During a drag Esc cancels it and every other key is swallowed. Only a slot takes a drop.
    if (in.key == Qt::Key_Escape || !spot::isSlot(in.to))
        return;
    if (spot::isTile(in.at))
        m.dropTile(in.at, spot::slotIndex(in.to));
    else
        m.dropSlot(spot::slotIndex(in.at), spot::slotIndex(in.to));
}

void playDrag(WindowModel& m, const Input& in, const Answers& a, Modals& modals) {
    if (spot::isPanel(in.at)) {
        playPanelDrag(m, in, a, modals);
    } else if (spot::isButton(in.at) && buttonEnabled(m, in.at)) {
        m.focus = focusOfButton(in.at);
        // Released over the button it left and came back to: a click.
        if (in.to == in.at)
            pressButton(m, in.at, a, modals);
    } else if (in.at == spot::history) {
        m.pressHistory();
    }
}

void playInput(WindowModel& m, const Input& in, const Answers& a, Modals& modals) {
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
// What the window shows, read from the widgets, and what the model expects

oracle::Rgb rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

oracle::PanelLook lookOf(const toolkit::Panel& panel) {
    return {panel.caption().toStdString(), rgbOf(panel.color()), rgbOf(panel.fontColor()),
            panel.fontSize(), panel.dragMode() == toolkit::Panel::DragMode::Automatic};
}

modelcheck::PlayerView viewOf(const LiveWindow& w) {
    const MainWidgets& c = w.widgets();
    const forms::TfrmMain& frmMain = *w.main();
    modelcheck::PlayerView view;
    for (std::size_t digit = 0; digit < c.tiles.size(); ++digit) {
        view.tiles[digit] = lookOf(*c.tiles[digit]);
        view.tileSpeech[digit] = c.tiles[digit]->accessibleName().toStdString();
    }
    for (std::size_t index = 0; index < c.slotPanels.size(); ++index) {
        view.slotLooks[index] = lookOf(*c.slotPanels[index]);
        view.slotSpeech[index] = c.slotPanels[index]->accessibleName().toStdString();
    }
    // The buttons' own states: the locked window greys them all out on top.
    view.okOffered = c.ok->isEnabledTo(&frmMain);
    view.clearOffered = c.clear->isEnabledTo(&frmMain);
    view.locked = !frmMain.isEnabled();
    view.title = frmMain.windowTitle().toStdString();
    view.history = historyOf(*c.history);
    // The result dialog, shown or not, says what the game holds.
    view.dialogCaption = c.frmAns->windowTitle().toStdString();
    view.dialogLabel = c.lblAns->text().toStdString();
    const auto& secret = frmMain.game().secret();
    view.secret = secret ? secret->text() : std::string();
    view.drawCalls = w.draws.log();
    return view;
}

std::string focusName(const LiveWindow& w) {
    const MainWidgets& c = w.widgets();
    const QWidget* focused = w.main()->focusWidget();
    std::ostringstream os;
    if (focused == nullptr)
        os << Focus::none;
    else if (focused == c.history)
        os << Focus::history;
    else if (focused == c.ok)
        os << Focus::ok;
    else if (focused == c.clear)
        os << Focus::clear;
    else if (focused == c.start)
        os << Focus::start;
    else
        os << "other widget " << focused->objectName().toStdString();
    return os.str();
}

// What only the window has, by the same names on both sides.
struct WindowState {
    bool okShown = false;
    bool clearShown = false;
    bool timerRunning = false;
    int timerInterval = 0;
    int realTimeouts = 0;
    bool visible = false;
    std::string focus;
    int selectedRow = -1;

    bool operator==(const WindowState&) const = default;

    void addTo(Readings& r) const {
        r.add("cmdOk enabled as shown", okShown);
        r.add("cmdClear enabled as shown", clearShown);
        r.add("Timer1 running", timerRunning);
        r.add("Timer1's interval", timerInterval);
        r.add("timeouts of the real Timer1", realTimeouts);
        r.add("the main window visible", visible);
        r.add("the focus widget", focus);
        r.add("the selected history line", selectedRow);
    }
};

using Reading = modelcheck::Reading<WindowState>;
using modelcheck::differences;

Reading readWindow(const LiveWindow& w) {
    const MainWidgets& c = w.widgets();
    WindowState state;
    state.okShown = c.ok->isEnabled();
    state.clearShown = c.clear->isEnabled();
    state.timerRunning = c.timer->isActive();
    state.timerInterval = c.timer->interval();
    state.realTimeouts = w.realTimerTimeouts;
    state.visible = w.main()->isVisible();
    state.focus = focusName(w);
    state.selectedRow = c.history->currentRow();
    return {state, viewOf(w)};
}

// The window the model expects, with the history line it expects selected.
Reading expectedWindow(const WindowModel& m, int selectedRow) {
    WindowState state;
    state.okShown = m.okEnabled() && m.windowEnabled();
    state.clearShown = m.clearEnabled() && m.windowEnabled();
    // The celebration blinks on the timer while the window is locked; the test ticks it.
    state.timerRunning = m.game.locked();
    state.timerInterval = LiveWindow::quietTimerInterval;
    state.realTimeouts = 0;
    state.visible = true;
    std::ostringstream focus;
    focus << m.focus;
    state.focus = focus.str();
    state.selectedRow = selectedRow;
    return {state, modelcheck::expectedView(m.game)};
}

class Problems {
public:
    void expect(bool condition, const std::string& what) {
        if (!condition)
            m_lines.push_back(what);
    }
    void add(const std::vector<std::string>& lines) {
        m_lines.insert(m_lines.end(), lines.begin(), lines.end());
    }
    bool empty() const { return m_lines.empty(); }
    std::string text() const { return modelcheck::listed(m_lines); }

private:
    std::vector<std::string> m_lines;
};

// What the widgets must keep whatever the model says: a second line of defence should the
// model and the window ever agree on a mistake.
void checkWidgetsAlone(const LiveWindow& w, Problems& p) {
    const MainWidgets& c = w.widgets();
    std::set<QString> onSlots;
    bool allFilled = true;
    for (const toolkit::Panel* slot : c.slotPanels) {
        allFilled = allFilled && !slot->caption().isEmpty();
        if (!slot->caption().isEmpty())
            p.expect(onSlots.insert(slot->caption()).second,
                     "the slots show \"" + slot->caption().toStdString() + "\" twice");
    }
    p.expect(c.ok->isEnabledTo(w.main()) == allFilled, "OK is not enabled exactly on four digits");
    p.expect(w.main()->isEnabled() != c.timer->isActive(),
             "the window is not locked exactly while Timer1 runs");
    static const std::regex lineShape("  [0-9]{0,4}  -->  ([0-4]H[0-4]B)?");
    for (const std::string& line : historyOf(*c.history))
        p.expect(std::regex_match(line, lineShape), "the history line \"" + line + "\"");
    if (const auto& secret = w.main()->game().secret()) {
        const std::set<int> digits(secret->digits().begin(), secret->digits().end());
        p.expect(digits.size() == 4 && *digits.begin() >= 0 && *digits.rbegin() <= 9,
                 "the secret " + secret->text() + " is not four different digits");
    }
    const int row = c.history->currentRow();
    p.expect(row >= -1 && row < c.history->count(), "history line " + std::to_string(row) +
                                                        " is selected of " +
                                                        std::to_string(c.history->count()));
}

// No dialog left open, no drag left going, the main window active.
void checkSurroundings(const LiveWindow& w, Problems& p) {
    p.expect(QApplication::activeModalWidget() == nullptr, "a modal window is still open");
    if (const QWidget* active = QApplication::activeWindow(); active != w.main()) {
        // Appended piece by piece: g++ 12 at -O3 takes "\"" + std::string&& for an overlapping
        // copy (a false -Wrestrict).
        std::string name = "none";
        if (active != nullptr) {
            name = "\"";
            name += active->windowTitle().toStdString();
            name += '"';
        }
        p.expect(false, "the active window is " + name + ", not the main window");
    }
    p.expect(toolkit::Panel::dragged() == nullptr, "a panel is still being dragged");
    p.expect(QGuiApplication::overrideCursor() == nullptr, "the drag cursor is still set");
    p.expect(guitest::heldButtons() == Qt::NoButton, "a mouse button is still held");
}

void checkWindow(const WindowModel& m, const LiveWindow& w, int selectedRow, Problems& p) {
    p.add(differences(readWindow(w), expectedWindow(m, selectedRow)));
    checkWidgetsAlone(w, p);
    checkSurroundings(w, p);
}

// ---------------------------------------------------------------------------------------------
// Commands

using Command = rc::state::Command<WindowModel, LiveWindow>;

rc::Gen<QuestionAnswer> questionAnswer() {
    return rc::gen::apply(
        [](bool yes, bool byKey) {
            return QuestionAnswer{yes, byKey};
        },
        rc::gen::arbitrary<bool>(),
        rc::gen::weightedOneOf<bool>({{1, rc::gen::just(true)}, {2, rc::gen::just(false)}}));
}

rc::Gen<Dismiss> dismissal() {
    return rc::gen::weightedOneOf<Dismiss>({{2, rc::gen::just(Dismiss::clickOk)},
                                            {1, rc::gen::just(Dismiss::enter)},
                                            {1, rc::gen::just(Dismiss::windowClose)}});
}

Answers generateAnswers() {
    Answers a;
    a.draws = *modelcheck::drawScript();
    a.endGame = *questionAnswer();
    a.playAgain = *questionAnswer();
    a.result = *dismissal();
    a.reveal = *dismissal();
    return a;
}

rc::Gen<int> anySlot() {
    return rc::gen::inRange(spot::firstSlot, spot::firstSlot + oracle::slotCount);
}

rc::Gen<int> anyTile() {
    return rc::gen::inRange(0, oracle::tileCount);
}

rc::Gen<int> anySpot() {
    return rc::gen::weightedOneOf<int>(
        {{4, anyTile()},
         {3, anySlot()},
         {3,
          rc::gen::element(spot::background, spot::start, spot::ok, spot::clear, spot::history)}});
}

rc::Gen<int> anyKey() {
    return rc::gen::weightedOneOf<int>({{2, rc::gen::just<int>(Qt::Key_F2)},
                                        {3, rc::gen::just<int>(Qt::Key_Return)},
                                        {1, rc::gen::just<int>(Qt::Key_Escape)},
                                        {2, rc::gen::just<int>(Qt::Key_Tab)},
                                        {5, rc::gen::inRange<int>(Qt::Key_0, Qt::Key_9 + 1)},
                                        {2, rc::gen::just<int>(Qt::Key_Backspace)}});
}

rc::Gen<int> keyDuringDrag() {
    return rc::gen::weightedOneOf<int>({{10, rc::gen::just(0)},
                                        {1, rc::gen::just<int>(Qt::Key_Escape)},
                                        {1, rc::gen::inRange<int>(Qt::Key_0, Qt::Key_9 + 1)},
                                        {1, rc::gen::just<int>(Qt::Key_Backspace)}});
}

Input generateInput(const WindowModel& m) {
    Input in;
    if (!m.windowEnabled()) {
        // Anything at all while the board blinks: none of it may change a thing.
        in.kind = *rc::gen::element(Input::Kind::click, Input::Kind::rightClick, Input::Kind::key,
                                    Input::Kind::drag);
        in.at = *anySpot();
        in.to = *anySpot();
        in.key = *anyKey();
        if (in.kind == Input::Kind::drag && !spot::isPanel(in.at))
            in.key = 0;
        return in;
    }
    in.kind = *rc::gen::weightedOneOf<Input::Kind>({{6, rc::gen::just(Input::Kind::click)},
                                                    {2, rc::gen::just(Input::Kind::rightClick)},
                                                    {7, rc::gen::just(Input::Kind::key)},
                                                    {6, rc::gen::just(Input::Kind::drag)}});
    switch (in.kind) {
    case Input::Kind::click:
        in.at = *rc::gen::weightedOneOf<int>({{4, rc::gen::just(spot::start)},
                                              {5, rc::gen::just(spot::ok)},
                                              {1, rc::gen::just(spot::clear)},
                                              {2, anySpot()}});
        break;
    case Input::Kind::rightClick:
        // Now and then the same few tiles, so that marks go round their whole cycle.
        in.at = *rc::gen::weightedOneOf<int>(
            {{3, anyTile()}, {2, rc::gen::element(1, 2)}, {1, anySpot()}});
        break;
    case Input::Kind::key:
        in.key = *anyKey();
        break;
    case Input::Kind::drag:
        in.at = *rc::gen::weightedOneOf<int>({{5, anyTile()}, {3, anySlot()}, {2, anySpot()}});
        in.to = *rc::gen::weightedOneOf<int>({{6, anySlot()}, {2, anySpot()}});
        in.key = spot::isPanel(in.at) ? *keyDuringDrag() : 0;
        break;
    }
    return in;
}

// One step: the model's view of it, the real input, then the comparison.
struct Step : Command {
    Answers answers;

    // The model's step; it lists the dialogs it opens, in order.
    virtual void play(WindowModel& m, Modals& modals) const = 0;
    // The real input.
    virtual void act(LiveWindow& w) const = 0;
    // After the input and its dialogs, before the main window is compared with the model.
    virtual void finish(const WindowModel& /*before*/, LiveWindow& /*w*/, Problems& /*p*/) const {}
    // Input of the player (not the timer's, nor the window manager's), which the locked window
    // must ignore.
    virtual bool isPlayerInput() const { return true; }

    void advance(WindowModel& m, Modals& modals) const {
        play(m, modals);
        // The main window is active again once its dialogs are gone.
        if (!modals.empty())
            m.reactivate();
    }

    void apply(WindowModel& m) const override {
        Modals modals;
        advance(m, modals);
    }

    void run(const WindowModel& before, LiveWindow& w) const override {
        WindowModel after = before;
        Modals modals;
        advance(after, modals);
        const bool blocked = !before.windowEnabled() && isPlayerInput();
        const Reading seenBefore = readWindow(w);
        const int rowBefore = w.widgets().history->currentRow();

        w.draws.load(answers.draws);
        w.answerer.arm(modals, w.main(), &w.widgets());
        act(w);
        Problems p;
        p.add(w.answerer.disarm());
        finish(before, w, p);
        w.giveActivationBack();

        if (blocked) {
            // Nothing reaches the locked window.
            modelcheck::note("inputs while locked");
            if (before.game.blinks() == 0)
                modelcheck::note("of them between a win and its first tick");
            const std::vector<std::string> changed = differences(readWindow(w), seenBefore);
            if (!changed.empty())
                p.expect(false, "input changed the locked window:" + modelcheck::listed(changed));
        }
        checkWindow(after, w, expectedRow(before, after, rowBefore, w), p);
        note(before, after, modals);
        if (!p.empty()) {
            std::ostringstream os;
            show(os);
            RC_FAIL("after \"" + os.str() + "\":" + p.text());
        }
    }

    // The model follows the selected line until the player presses in the list; from then on
    // other input must leave it where it is, and a press may put it on any line.
    static int expectedRow(const WindowModel& before, const WindowModel& after, int rowBefore,
                           const LiveWindow& w) {
        if (after.rowKnown)
            return after.selectedRow;
        if (after.historyPresses == before.historyPresses)
            return rowBefore;
        return w.widgets().history->currentRow();
    }

    static void noteModals(const Modals& modals) {
        for (const ExpectedModal& modal : modals) {
            if (modal.kind == ExpectedModal::Kind::result && modal.title == "あなたの負け！")
                modelcheck::note("games given up");
            else if (modal.kind == ExpectedModal::Kind::result)
                modelcheck::note("results answered");
            if (modal.kind == ExpectedModal::Kind::result && modal.text == "正解")
                modelcheck::note("wins");
            if (modal.kind == ExpectedModal::Kind::question && modal.text == "もう一度遊びますか？")
                modelcheck::note("celebrations ended");
        }
    }

    static void note(const WindowModel& before, const WindowModel& after, const Modals& modals) {
        modelcheck::Coverage* coverage = modelcheck::counting();
        if (coverage == nullptr)
            return;
        coverage->countStep();
        noteModals(modals);
        if (after.launches > before.launches)
            modelcheck::note("windows closed");
        if (after.game.running())
            coverage->reach(after.game.tries() + 1);
    }
};

// A click, right-click, key or drag; while the board blinks, anything at all.
struct PlayerInput final : Step {
    Input input;

    explicit PlayerInput(const WindowModel& m) : input(generateInput(m)) {
        if (mayAsk(input))
            answers = generateAnswers();
    }

    void play(WindowModel& m, Modals& modals) const override {
        playInput(m, input, answers, modals);
    }
    void act(LiveWindow& w) const override { sendInput(w, input); }
    void show(std::ostream& os) const override {
        showInput(os, input);
        if (mayAsk(input))
            showAnswers(os, answers);
    }
};

// A player with a guess in mind: Clear, then four tiles onto the slots, by drags or by keys.
struct Compose final : Step {
    std::array<int, oracle::slotCount> digits;
    std::array<int, oracle::slotCount> order = *modelcheck::fillOrder(); // the slots drags fill
    bool byKeys =
        *rc::gen::weightedOneOf<bool>({{1, rc::gen::just(true)}, {2, rc::gen::just(false)}});

    explicit Compose(const WindowModel& m) : digits(*modelcheck::guessInMind(m.game.secret())) {}

    std::vector<Input> inputs() const {
        std::vector<Input> list{Input{Input::Kind::click, spot::clear, 0, 0}};
        if (byKeys) {
            for (int digit : digits)
                list.push_back(Input{Input::Kind::key, 0, 0, Qt::Key_0 + digit});
        } else {
            for (int index : order) {
                list.push_back(Input{Input::Kind::drag, digits[static_cast<std::size_t>(index)],
                                     spot::firstSlot + index, 0});
            }
        }
        return list;
    }

    void play(WindowModel& m, Modals& modals) const override {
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
// which the player launches again. The window manager's close reaches the locked window too.
struct CloseAttempt final : Step {
    CloseAttempt() { answers = generateAnswers(); }

    void play(WindowModel& m, Modals& modals) const override {
        if (m.closeQuery(answers, modals))
            m.relaunch();
    }
    void act(LiveWindow& w) const override { w.lastCloseAccepted = w.main()->close(); }
    bool isPlayerInput() const override { return false; }
    void finish(const WindowModel& before, LiveWindow& w, Problems& p) const override {
        WindowModel closing = before;
        Modals modals;
        const bool closes = closing.closeQuery(answers, modals);
        p.expect(w.lastCloseAccepted == closes,
                 std::string("close() returned ") + (w.lastCloseAccepted ? "true" : "false"));
        p.expect(w.main()->isVisible() != closes,
                 std::string("the window is ") + (closes ? "still visible" : "hidden"));
        if (!closes)
            return;
        // The closed window still shows the abandoned game, the reveal's line included.
        std::vector<std::string> expected;
        for (std::size_t line = 0; line < closing.game.history().size(); ++line)
            expected.push_back(closing.game.historyLine(line));
        const std::vector<std::string> history = historyOf(*w.widgets().history);
        if (history != expected) {
            Readings seen;
            Readings wanted;
            seen.add("the closed window's history", history);
            wanted.add("the closed window's history", expected);
            p.add(differences(seen, wanted));
        }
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

    void checkPreconditions(const WindowModel& m) const override { RC_PRE(m.game.locked()); }

    void play(WindowModel& m, Modals& modals) const override { m.timerTick(answers, modals); }
    void act(LiveWindow& w) const override { w.tick(); }
    bool isPlayerInput() const override { return false; }
    void show(std::ostream& os) const override {
        os << "timer tick";
        showAnswers(os, answers);
    }
};

using CommandPtr = std::shared_ptr<const Command>;

rc::Gen<CommandPtr> nextCommand(const WindowModel& m) {
    using rc::state::gen::execOneOfWithArgs;
    if (!m.windowEnabled())
        return rc::gen::weightedOneOf<CommandPtr>({{30, execOneOfWithArgs<TimerTick>()(m)},
                                                   {3, execOneOfWithArgs<PlayerInput>()(m)},
                                                   {1, execOneOfWithArgs<CloseAttempt>()(m)}});
    const std::size_t compose = m.game.running() ? 4 : 1;
    return rc::gen::weightedOneOf<CommandPtr>({{12, execOneOfWithArgs<PlayerInput>()(m)},
                                               {compose, execOneOfWithArgs<Compose>()(m)},
                                               {1, execOneOfWithArgs<CloseAttempt>()(m)}});
}

} // namespace

modelcheck::Coverage windowCoverage() {
    return modelcheck::Coverage({"results answered", "wins", "celebrations ended", "games given up",
                                 "windows closed", "inputs while locked",
                                 "of them between a win and its first tick"},
                                "try reached");
}

bool checkRandomPlay(const std::string& defaults, modelcheck::Coverage& coverage) {
    const modelcheck::Counting counting(coverage);
    return modelcheck::checkWithDefaults(
        defaults, "random play on the real windows keeps to the model", [] {
            if (modelcheck::Coverage* coverage = modelcheck::counting())
                coverage->beginSequence();
            LiveWindow window;
            Problems p;
            checkWindow(WindowModel{}, window, -1, p);
            if (!p.empty())
                RC_FAIL("the first window:" + p.text());
            rc::state::check(WindowModel{}, window, &nextCommand);
        });
}

} // namespace formsmodel
