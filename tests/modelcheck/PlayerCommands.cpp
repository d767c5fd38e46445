// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/PlayerCommands.h"

#include "rules/GameTexts.h"
#include "tests/modelcheck/GameReading.h"
#include "tests/modelcheck/Generators.h"
#include "tests/modelcheck/LiveWindow.h"
#include "tests/modelcheck/ModelRun.h"
#include "tests/modelcheck/Readings.h"
#include "tests/modelcheck/WindowModel.h"
#include "tests/support/Input.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/Named.h"
#include "tests/support/ShowsItsGame.h"
#include "tests/support/WindowReading.h"
#include "toolkit/Panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <sstream>
#include <string_view>

namespace formsmodel {

namespace {

namespace texts = kadrelo::texts;
using guitest::SeenModal;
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
        // The board takes Enter in a game; the focused button takes it, otherwise Start (the
        // default button).
        if (m.focus == Focus::board && m.game.mustConfirmGiveUp()) {
            m.boardEnter(a, modals);
            break;
        }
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
    const bool draggable =
        spot::isTile(in.at) ? m.game.isTileDraggable(in.at) : m.game.isSlotDraggable();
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
// What the window shows and holds, and what the model expects

std::string focusName(const LiveWindow& w) {
    const guitest::GameWindows& c = w.windows();
    const QWidget* focused = w.main()->focusWidget();
    std::ostringstream os;
    if (focused == nullptr)
        os << Focus::none;
    else if (focused == c.lstHB())
        os << Focus::history;
    else if (focused->objectName().startsWith(QLatin1String("pnlBoard")))
        os << Focus::board;
    else if (focused == c.cmdOk())
        os << Focus::ok;
    else if (focused == c.cmdClear())
        os << Focus::clear;
    else if (focused == c.cmdStart())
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

WindowState readState(const LiveWindow& w) {
    const guitest::GameWindows& c = w.windows();
    WindowState state;
    state.okShown = c.cmdOk()->isEnabled();
    state.clearShown = c.cmdClear()->isEnabled();
    state.timerRunning = c.timer1()->isActive();
    state.timerInterval = c.timer1()->interval();
    state.realTimeouts = w.realTimerTimeouts;
    state.visible = w.main()->isVisible();
    state.focus = focusName(w);
    state.selectedRow = c.lstHB()->currentRow();
    return state;
}

// The window the model expects, with the history line it expects selected.
WindowState expectedState(const WindowModel& m, int selectedRow) {
    WindowState state;
    state.okShown = m.okEnabled() && m.windowEnabled();
    state.clearShown = m.clearEnabled() && m.windowEnabled();
    // The celebration blinks on the timer while the window is locked; the test ticks it.
    state.timerRunning = m.game.isLocked();
    state.timerInterval = LiveWindow::quietTimerInterval;
    state.realTimeouts = 0;
    state.visible = true;
    std::ostringstream focus;
    focus << m.focus;
    state.focus = focus.str();
    state.selectedRow = selectedRow;
    return state;
}

modelcheck::GameReading readGame(const LiveWindow& w) {
    return modelcheck::readGame(w.windows().game(), w.draws);
}

// All of the window at one moment: what only it has, what it shows, and its game.
struct WindowReading {
    WindowState state;
    guitest::WindowLook look;
    modelcheck::GameReading game;

    bool operator==(const WindowReading&) const = default;
};

WindowReading readWindow(const LiveWindow& w) {
    return {readState(w), guitest::lookOf(w.windows()), readGame(w)};
}

std::vector<std::string> differences(const WindowReading& seen, const WindowReading& before) {
    std::vector<std::string> lines = modelcheck::differencesByName(seen.state, before.state);
    for (const std::vector<std::string>& more :
         {guitest::differences(seen.look, before.look),
          modelcheck::differencesByName(seen.game, before.game)})
        lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The game under test against the oracle, each difference after what the moment is called, and
// what must hold of the game whatever the oracle says.
std::vector<std::string> gameProblems(const LiveWindow& w, const oracle::Game& expected,
                                      const std::string& when) {
    std::vector<std::string> lines =
        modelcheck::differencesByName(readGame(w), modelcheck::readGame(expected));
    const std::vector<std::string> broken = modelcheck::brokenInvariants(w.windows().game());
    lines.insert(lines.end(), broken.begin(), broken.end());
    for (std::string& line : lines)
        line.insert(0, when);
    return lines;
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

// What only the window has against the window model; what it shows against its game, as the
// widget tests check it; the game against the oracle; and the surroundings.
void checkWindow(const WindowModel& m, const LiveWindow& w, int selectedRow, Problems& p) {
    p.add(modelcheck::differencesByName(readState(w), expectedState(m, selectedRow)));
    p.add(guitest::differencesFromItsGame(w.windows()));
    p.add(gameProblems(w, m.game, ""));
    checkSurroundings(w, p);
}

// ---------------------------------------------------------------------------------------------
// The dialogs, as the answerer expects them

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string describe(const ExpectedModal& e) {
    if (e.kind == ExpectedModal::Kind::question)
        return std::string("question \"") +
               (e.question == Question::endGame ? "end the game?" : "play again?") + "\" (" +
               answerName(e.answer) + ")";
    return std::string("result dialog (") + dismissName(e.dismiss) + ")";
}

void answerQuestion(QMessageBox* box, const ExpectedModal& e, guitest::ModalAnswerer& answerer) {
    QAbstractButton* button = box->button(e.answer.yes ? QMessageBox::Yes : QMessageBox::No);
    if (button == nullptr)
        answerer.addProblem(describe(e) + ": the box has no such button");
    else if (e.answer.byKey)
        guitest::keyClick(box, e.answer.yes ? Qt::Key_Return : Qt::Key_Escape);
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

void dismissResult(QWidget* modal, Dismiss dismiss) {
    switch (dismiss) {
    case Dismiss::clickOk:
        QTest::mouseClick(guitest::named<QPushButton>(modal, QStringLiteral("cmdOk")),
                          Qt::LeftButton);
        break;
    case Dismiss::enter:
        guitest::keyClick(modal, Qt::Key_Return);
        break;
    case Dismiss::windowClose:
        modal->windowHandle()->close();
        break;
    }
}

// The windows against their game, and the game against the oracle, at a moment named by `when`.
void compareAt(LiveWindow& w, const oracle::Game& expected, const std::string& when) {
    for (std::string line : guitest::differencesFromItsGame(w.windows()))
        w.answerer.addProblem(line.insert(0, when));
    for (const std::string& line : gameProblems(w, expected, when))
        w.answerer.addProblem(line);
}

// While the result dialog is open it (and the main window) shows what its game holds, and the
// game is where the oracle is; right after it, the same with the guess acknowledged.
void answerResult(QWidget* modal, const ExpectedModal& e, LiveWindow& w) {
    const std::string what = describe(e);
    compareAt(w, e.whileOpen, what + " open: ");
    dismissResult(modal, e.dismiss);
    // The acknowledgement has reached the main window by now.
    const std::string after = what + ", right after it: ";
    compareAt(w, e.after, after);
    guitest::ModalAnswerer& answerer = w.answerer;
    const int row = w.windows().lstHB()->currentRow();
    if (row != e.rowAfter)
        answerer.addProblem(after + "history line " + std::to_string(row) +
                            " is selected, expected " + std::to_string(e.rowAfter));
}

guitest::ModalAnswerer::Expectation expectationOf(const ExpectedModal& e, LiveWindow& w) {
    const auto act = [e, &w](QWidget* modal, const SeenModal& seen) {
        if (seen.ownerEnabled != e.ownerEnabled)
            w.answerer.addProblem(describe(e) + (e.ownerEnabled
                                                     ? ": opened over a disabled main window"
                                                     : ": opened over an enabled window"));
        if (e.kind == ExpectedModal::Kind::question)
            answerQuestion(qobject_cast<QMessageBox*>(modal), e, w.answerer);
        else
            answerResult(modal, e, w);
    };
    if (e.kind == ExpectedModal::Kind::result)
        return guitest::ModalAnswerer::result(qs(describe(e)), act);
    const std::string_view text =
        e.question == Question::endGame ? texts::askEndGame : texts::askPlayAgain;
    guitest::ModalAnswerer::Expectation question{qs(describe(e)), SeenModal::Kind::Question,
                                                 qs(text), act};
    question.title = qs(texts::questionCaption);
    return question;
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
    return rc::gen::inRange(spot::firstSlot, spot::firstSlot + kadrelo::Board::slotCount);
}

rc::Gen<int> anyTile() {
    return rc::gen::inRange(0, kadrelo::Board::tileCount);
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
        const WindowReading seenBefore = readWindow(w);
        const int rowBefore = w.windows().lstHB()->currentRow();

        w.draws.load(answers.draws);
        for (const ExpectedModal& modal : modals)
            w.answerer.expect(expectationOf(modal, w));
        act(w);
        Problems p;
        p.add(w.answerer.takeProblems());
        finish(before, w, p);
        w.giveActivationBack();

        if (blocked) {
            // Nothing reaches the locked window.
            modelcheck::note("inputs while locked");
            if (before.game.celebrationTick() == 0)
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
        return w.windows().lstHB()->currentRow();
    }

    static void noteModals(const Modals& modals) {
        for (const ExpectedModal& modal : modals) {
            if (modal.kind == ExpectedModal::Kind::question) {
                if (modal.question == Question::playAgain)
                    modelcheck::note("celebrations ended");
                continue;
            }
            const oracle::Game& open = modal.whileOpen;
            if (open.announcement() == oracle::Announcement::reveal) {
                modelcheck::note("games given up");
                continue;
            }
            modelcheck::note("results answered");
            if (open.lastResult() && open.lastResult()->isCracked())
                modelcheck::note("wins");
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
        if (after.game.isRunning())
            coverage->reach(after.game.triesTaken() + 1);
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
    std::array<int, kadrelo::Board::slotCount> digits;
    std::array<int, kadrelo::Board::slotCount> order =
        *modelcheck::fillOrder(); // the slots drags fill
    bool byKeys =
        *rc::gen::weightedOneOf<bool>({{1, rc::gen::just(true)}, {2, rc::gen::just(false)}});

    explicit Compose(const WindowModel& m)
        : digits(*modelcheck::guessInMind(m.game.secret() ? m.game.secret()->text() : "")) {}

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
        p.add(guitest::differencesFromItsGame(w.windows()));
        p.add(gameProblems(w, closing.game, "the closed window's game: "));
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

    void checkPreconditions(const WindowModel& m) const override { RC_PRE(m.game.isLocked()); }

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
    const std::size_t compose = m.game.isRunning() ? 4 : 1;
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
