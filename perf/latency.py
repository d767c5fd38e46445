#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Input latency, CPU per blink tick and idle cost of the game next to a bare Qt 6 Widgets
reference (perf/bare_interactions), each program in an X session of its own (tests/harness:
Xvfb, Openbox, a private bus; no accessibility bus while measuring). Called by scripts/bench.sh;
what each figure means: docs/PERFORMANCE.md.

    latency.py [options] GAME BARE PROBE

GAME is the game binary, BARE perf/bare_interactions, PROBE perf/latency_probe. Measured, the
latencies from the XTEST event to the first DAMAGE event the program's drawing raises (or, for
the dialog, the map of its window), as latency_probe sees them on the X server:

  key    a digit key -> the slot painted (bare: a label showing the digit)
  ok     a click on OK, full board -> the result dialog mapped, and painted (bare: a button
         opening a 154x87 modal dialog); the dialog is acknowledged with Enter between clicks
  drag   a drag of tile 5 onto slot 1 (a press, 4 moves 30 ms apart): the release -> the slot
         painted (bare: a drawn tile dragged onto a drawn slot)

and the on-CPU time (all threads) per tick of the win celebration (20 ticks of 200 ms; bare: a
200 ms timer repainting a widget 20 times), read by the probe when the drawing of tick 1 and
that of tick 19 have ended (18 ticks; the 20th also opens the game's play-again question); then
CPU time and wake-ups (context switches of every thread) while nobody touches either program;
last, the same CPU per tick for a third program, the bare reference with --board, whose timer
repaints fourteen squares where the game has its tiles and slots (each of the game's blinks
repaints all fourteen panels): the game's blink next to the same work done the plain way.

Each run starts both programs afresh, each on its own X server, and alternates them rep by rep
(game, bare, bare, game, ...), after one uncounted rep of each interaction. The game's secret is
fixed (KADRELO_SCRIPTED_DRAWS=1,2,3,4), so 1 2 3 4 wins. Where the game's controls are is read
once over AT-SPI in a session of its own, relative to the main window; the bare reference
prints where its controls are.

Options: --reps N (counted repetitions a run, default 40), --runs N (default 3), --idle S
(seconds of the idle window, default 4), --smoke (3 repetitions, 1 run, 1 s idle, the two
celebrations at once: to see that everything can be measured; the figures mean little).

Prints the table; exits 0 when everything was measured, 1 when something could not be (no
window, no damage seen, an interaction never painted), whatever the times.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "harness"))
from kadrelo_harness import Failure, XSession, run, say, wait_for  # noqa: E402

SCREEN = "1280x1024x24"
# Each wait ends as soon as what it waits for happens; these bounds only stop a hang, with room
# for a machine so busy that everything takes many times longer.
STEP = 90  # seconds a window or a title may take to appear
PAINT_TIMEOUT_MS = 60000  # an interaction not painted by then never will be
MOVES, PAUSE = 4, 0.03  # a drag: a press, four moves and a release, 30 ms apart
# The blinking's CPU is read at the ends of the bursts of drawing of ticks 1 and 19 (the 20th
# also opens the game's play-again question); drawing in the first 100 ms after the key that
# starts it (the result dialog closing) is not a tick. The probe also stops counting when it
# sees the blinking end (the game's question, the bare reference's new title): on a busy
# machine two ticks are drawn together now and then, and a blinking then shows fewer bursts.
FIRST_TICK, LAST_TICK, SKIP_MS = 1, 19, 100
BLINK_TIMEOUT_MS = 120000
GAME_TITLE, FIRST_TRY, QUESTION = "Kadrelo", "Kadrelo - 1st Try", "Kadrelo"
BARE_TITLE, BOARD_TITLE = "Bare interactions", "Bare board"
CLEAN = {"KADRELO_QUIT_AFTER_FIRST_PAINT": None, "QT_LOGGING_RULES": None}

INTERACTIONS = (("key", "digit key -> slot painted"),
                ("ok", "OK click -> result dialog mapped"),
                ("ok_paint", "OK click -> result dialog painted"),
                ("drag", "drag release -> slot painted"))
GOALS = {"key": 1.1, "ok": 1.1, "drag": 1.1, "tick": 1.2}


def cpu_ns(pid):
    """On-CPU time of every thread of process pid, in ns (its process CPU-time clock)."""
    try:
        return time.clock_gettime_ns(((~pid) << 3) | 2)
    except OSError:
        raise Failure(f"process {pid} has ended") from None


def wakeups(pid):
    """Context switches of every thread of process pid so far: each wake-up ends in one."""
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/status", encoding="ascii") as status:
                for line in status:
                    if line.startswith(("voluntary_ctxt_switches:",
                                        "nonvoluntary_ctxt_switches:")):
                        total += int(line.split()[1])
    except FileNotFoundError:
        raise Failure(f"process {pid} has ended") from None
    return total


class Probe:
    """latency_probe on a session's display; one command, one answer."""

    def __init__(self, path, session):
        self.process = subprocess.Popen(
            [path], env=dict(session.env, DISPLAY=session.display), stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, text=True)
        self.command = None

    def send(self, command):
        self.command = command
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def answer(self):
        answer = self.process.stdout.readline().strip()
        if not answer:
            raise Failure(f"latency_probe ended (status {self.process.poll()}) at "
                          f"{self.command!r}")
        if answer.startswith("fail"):
            raise Failure(f"latency_probe: {self.command}: {answer[5:]}")
        return answer

    def ask(self, command):
        self.send(command)
        return self.answer()

    def keys(self, *names, pause=PAUSE):
        for name in names:
            self.ask(f"key {name} down")
            self.ask(f"key {name} up")
            time.sleep(pause)

    def close(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
            self.process.wait(5)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


class Subject:
    """One program in its session: its main window, its controls (window-relative X Y W H) and
    the probe that works it. A digit key paints key_target; a drag goes from drag_source to
    drag_target."""

    title = None
    key_target = drag_source = drag_target = None

    def __init__(self, session, probe_path):
        self.session, self.x = session, session.x
        self.probe = None
        self.probe_path = probe_path
        self.program = self.main = None
        self.rects = {}

    def open(self, argv, env, stdout_path=None):
        self.program = self.session.start_program(argv, env=dict(CLEAN, **env),
                                                  stdout_path=stdout_path)
        self.main = self.session.wait_window(self.title, self.program, STEP)
        wait_for("the window manager to frame the main window", self.main.framed, STEP,
                 self.program)
        self.probe = Probe(self.probe_path, self.session)
        try:
            self.probe.ask(f"watch {self.main.id}")
            self.focus()
        except BaseException:
            self.close()
            raise

    def close(self):
        if self.probe is not None:
            self.probe.close()
            self.probe = None

    def focus(self):
        self.x.activate(self.main)

    def on_screen(self, name):
        """The centre of a control, on the screen."""
        origin = self.main.rect()
        x, y = centre(self.rects[name])
        return origin.x + x, origin.y + y

    def paint(self, inp, target):
        x, y, w, h = self.rects[target]
        return float(self.probe.ask(f"paint {inp} {x} {y} {w} {h} {PAINT_TIMEOUT_MS}").split()[1])

    def key_rep(self):
        """Esc empties the board; then a digit key, timed until the target is painted."""
        self.probe.keys("Escape")
        return self.paint("key:5", self.key_target)

    def drag_rep(self, clear=True):
        """Esc empties the board (unless clear is False); a press and four moves; the release,
        timed until the target is painted."""
        if clear:
            self.probe.keys("Escape")
        (x0, y0), (x1, y1) = self.on_screen(self.drag_source), self.on_screen(self.drag_target)
        self.probe.ask(f"move {x0} {y0}")
        self.probe.ask("button 1 down")
        for step in range(1, MOVES + 1):
            time.sleep(PAUSE)
            x, y = x0 + (x1 - x0) * step // MOVES, y0 + (y1 - y0) * step // MOVES
            self.probe.ask(f"move {x} {y}")
        time.sleep(PAUSE)
        return self.paint("release:1", self.drag_target)

    def click_for_dialog(self, button):
        """A click on button; (ms to the dialog's map, ms to its first paint or None)."""
        x, y = self.on_screen(button)
        self.probe.ask(f"move {x} {y}")
        self.probe.ask("button 1 down")
        time.sleep(0.02)
        words = self.probe.ask(f"map release:1 {PAINT_TIMEOUT_MS}").split()
        return float(words[1]), (None if words[2] == "-" else float(words[2]))

    def dialog(self, title=None):
        def found():
            dialogs = [w for w in self.x.windows(pid=self.program.pid) if w != self.main
                       and not w.is_popup() and (title is None or w.title() == title)]
            return dialogs[0] if len(dialogs) == 1 and dialogs[0].framed() else None

        return wait_for(f"a dialog{'' if title is None else ' titled ' + repr(title)} of "
                        f"{self.program.name}", found, STEP, self.program)

    def answer(self, dialog, key):
        """Gives the dialog the keyboard and answers it with key; returns when it has gone."""
        self.x.activate(dialog)
        sent = time.monotonic()
        self.probe.keys(key, pause=0)
        wait_for(f"the dialog {dialog} to close", lambda: dialog not in self.x.windows(
            pid=self.program.pid), STEP, self.program)
        return sent

    def cpu(self):
        return cpu_ns(self.program.pid)

    def wakeups(self):
        return wakeups(self.program.pid)


class Game(Subject):
    title = GAME_TITLE
    key_target, drag_source, drag_target = "slot", "tile", "slot"

    def __init__(self, session, probe_path, binary, layout, env=None):
        super().__init__(session, probe_path)
        self.open([binary], dict(env or {}, KADRELO_SCRIPTED_DRAWS="1,2,3,4"))
        self.rects = dict(layout)
        try:
            self.probe.keys("F2")
            wait_for("the first try", lambda: self.main.title() == FIRST_TRY, STEP, self.program)
        except BaseException:
            self.close()
            raise

    def ok_rep(self):
        self.probe.keys("Escape", "5", "6", "7", "8")
        times = self.click_for_dialog("ok")
        self.answer(self.dialog(), "Return")
        self.focus()
        return times

    def start_blinking(self):
        """Wins (1 2 3 4, Enter) and gives the result dialog the keyboard; returns the input
        that starts the celebration, Enter on that dialog."""
        self.probe.keys("Escape", "1", "2", "3", "4", "Return")
        self.x.activate(self.dialog())
        return "key:Return"

    def end_blinking(self):
        """Answers the play-again question with No: the game is idle again."""
        self.answer(self.dialog(QUESTION), "Escape")
        wait_for("the idle title", lambda: self.main.title() == GAME_TITLE, STEP, self.program)


class Bare(Subject):
    """The bare reference; with board, its fourteen squares where the game has its tiles and
    slots, only to blink."""

    title = BARE_TITLE
    key_target, drag_source, drag_target = "label", "tile", "slot"

    def __init__(self, session, probe_path, binary, board=False):
        super().__init__(session, probe_path)
        out = session.path("bare-board.out" if board else "bare.out")
        if board:
            self.title = BOARD_TITLE
        self.open([binary, "--board"] if board else [binary], {}, stdout_path=out)

        def layout():
            with open(out, encoding="ascii") as text:
                lines = text.read().splitlines()
            return lines if "ready" in lines else None

        try:
            lines = wait_for("the bare reference's layout", layout, STEP, self.program)
        except BaseException:
            self.close()
            raise
        for line in lines:
            words = line.split()
            if len(words) == 5:
                self.rects[words[0]] = tuple(int(w) for w in words[1:])

    def ok_rep(self):
        times = self.click_for_dialog("open")
        self.answer(self.dialog(), "Return")
        self.focus()
        return times

    def start_blinking(self):
        return "key:b"

    def end_blinking(self):
        pass


def game_layout(binary):
    """Where the game's slot 1, tile 5 and OK are in its main window, read over AT-SPI."""
    with XSession(screen=SCREEN, window_manager=True, accessibility=True) as session:
        program = session.start_program([binary], env=CLEAN)
        main = session.wait_window(GAME_TITLE, program, STEP)
        wait_for("the window manager to frame the main window", main.framed, STEP, program)
        application = session.accessible(program, STEP)
        # On the bus before its window is published there, the more so on a busy machine.
        board = wait_for("the game's controls over AT-SPI", application.board, STEP, program)
        origin = main.rect()

        def relative(rect):
            return rect.x - origin.x, rect.y - origin.y, rect.width, rect.height

        return {"slot": relative(board.slots[0]), "tile": relative(board.tiles[5]),
                "ok": relative(board.buttons["OK"])}


def blink_cpu(subjects, smoke):
    """Starts each subject's blinking (all at once when given several) and returns, for each,
    (on-CPU ms per tick, ms between ticks) from the end of tick 1's drawing to that of tick 19,
    as latency_probe sees them. A blinking seen in fewer bursts (ticks drawn together) fails a
    measuring run, whose figure would be wrong; a smoke run only needs to see it blink, end and
    be measured, and takes the figure per burst."""
    inputs = [subject.start_blinking() for subject in subjects]
    for subject, inp in zip(subjects, inputs):
        subject.probe.send(f"ticks {inp} {subject.program.pid} {SKIP_MS} {FIRST_TICK} "
                           f"{LAST_TICK} {BLINK_TIMEOUT_MS}")
    answers = [subject.probe.answer().split() for subject in subjects]
    for subject in subjects:
        subject.end_blinking()
    for subject, answer in zip(subjects, answers):
        bursts = int(answer[3])
        if bursts < LAST_TICK:
            if not smoke:
                raise Failure(f"{subject.program.name}'s blinking ended after {bursts} bursts of "
                              f"drawing, not {LAST_TICK}: ticks were drawn together (a busy "
                              f"machine?)")
            say(f"{subject.program.name}: the blinking showed {bursts} bursts of drawing, some "
                f"ticks drawn together")
    return [(float(answer[1]), float(answer[2])) for answer in answers]


def one_run(number, options, layout, figures):
    with XSession(screen=SCREEN, window_manager=True) as game_session, \
            XSession(screen=SCREEN, window_manager=True) as bare_session, \
            XSession(screen=SCREEN, window_manager=True) as board_session:
        game = bare = board = None
        try:
            game = Game(game_session, options.probe, options.game, layout)
            bare = Bare(bare_session, options.probe, options.bare)
            board = Bare(board_session, options.probe, options.bare, board=True)
            pair = {"game": game, "bare": bare}
            for kind in ("key", "drag", "ok"):
                found = {"game": [], "bare": [], "game_paint": [], "bare_paint": []}
                for rep in range(options.reps + 1):
                    for who in (("game", "bare") if rep % 2 == 0 else ("bare", "game")):
                        value = getattr(pair[who], f"{kind}_rep")()
                        if rep == 0:
                            continue  # the first of each is not counted
                        if kind == "ok":
                            found[who].append(value[0])
                            if value[1] is not None:
                                found[f"{who}_paint"].append(value[1])
                        else:
                            found[who].append(value)
                for who in ("game", "bare"):
                    figures[who][kind].append(statistics.median(found[who]))
                    if kind == "ok":
                        painted = found[f"{who}_paint"]
                        if len(painted) < len(found[who]):
                            raise Failure(f"the {who}'s dialog was seen painted after only "
                                          f"{len(painted)} of {len(found[who])} clicks")
                        figures[who]["ok_paint"].append(statistics.median(painted))
                say(f"run {number}: {kind}: game {figures['game'][kind][-1]:.2f} ms, "
                    f"bare {figures['bare'][kind][-1]:.2f} ms (medians of {options.reps})")
            ticks = (blink_cpu([game, bare], True) if options.smoke else
                     blink_cpu([game], False) + blink_cpu([bare], False))
            for who, (cpu, _interval) in zip(("game", "bare"), ticks):
                figures[who]["tick"].append(cpu)
            time.sleep(1.0)  # what the question's closing left to do is done
            before = [(s.cpu(), s.wakeups()) for s in (game, bare)]
            time.sleep(options.idle)
            after = [(s.cpu(), s.wakeups()) for s in (game, bare)]
            for who, (c0, w0), (c1, w1) in zip(("game", "bare"), before, after):
                figures[who]["idle_cpu"].append((c1 - c0) / 1e6)
                figures[who]["idle_wakeups"].append(w1 - w0)
            say(f"run {number}: idle {options.idle:g} s: game "
                f"{figures['game']['idle_cpu'][-1]:.3f} ms, "
                f"{figures['game']['idle_wakeups'][-1]} wake-ups; bare "
                f"{figures['bare']['idle_cpu'][-1]:.3f} ms, "
                f"{figures['bare']['idle_wakeups'][-1]} wake-ups")
            # After the idle window, which stays where it was before this third program came.
            ticks += blink_cpu([board], options.smoke)
            figures["bare"]["tick_board"].append(ticks[2][0])
            say(f"run {number}: CPU per blink tick: game {ticks[0][0]:.3f} ms, bare "
                f"{ticks[1][0]:.3f} ms, bare board {ticks[2][0]:.3f} ms (ticks "
                f"{', '.join(f'{tick[1]:.0f}' for tick in ticks)} ms apart)")
        finally:
            for subject in (game, bare, board):
                if subject is not None:
                    subject.close()


def span(values, decimals):
    if not values:
        return "n/a"
    middle = statistics.median(values)
    return (f"{middle:.{decimals}f} ({min(values):.{decimals}f}-{max(values):.{decimals}f})"
            if len(values) > 1 else f"{middle:.{decimals}f}")


def table(figures, options):
    rows = [(label + ", ms", kind, 2) for kind, label in INTERACTIONS]
    rows += [("CPU per blink tick, ms", "tick", 3),
             ("CPU per blink tick, bare 14 squares, ms", "tick_board", 3),
             (f"idle CPU ms / {options.idle:g} s", "idle_cpu", 1),
             (f"idle wake-ups / {options.idle:g} s", "idle_wakeups", 0)]
    print()
    print(f"Latency and CPU, game next to the bare reference: the median over runs of each "
          f"run's median ({options.reps} repetitions a run, {options.runs} run"
          f"{'s' if options.runs > 1 else ''}), min-max over runs")
    line = "{:<36} {:>22} {:>22} {:>9} {:>6} {:>4}"
    print(line.format("interaction", "game", "bare", "game/bare", "goal", "met"))
    for label, kind, decimals in rows:
        # The game's blink next to the bare program repainting as many widgets as it does.
        game = figures["game"]["tick" if kind == "tick_board" else kind]
        bare = figures["bare"][kind]
        ratio, goal, met = "n/a", "", ""
        if game and bare and statistics.median(bare) > 0:
            ratio = f"{statistics.median(game) / statistics.median(bare):.2f}"
        if kind in GOALS:
            goal = f"<={GOALS[kind]}"
            met = "n/a" if ratio == "n/a" else ("yes" if float(ratio) <= GOALS[kind] else "no")
        elif kind.startswith("idle"):
            goal = "0"
            met = "yes" if game and max(game) == 0 else "no"
        print(line.format(label, span(game, decimals), span(bare, decimals), ratio, goal, met))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("game")
    parser.add_argument("bare")
    parser.add_argument("probe")
    parser.add_argument("--reps", type=int, default=40)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--idle", type=float, default=4.0)
    parser.add_argument("--smoke", action="store_true")
    options = parser.parse_args()
    if options.smoke:
        options.reps, options.runs, options.idle = 3, 1, 1.0
    for name in ("game", "bare", "probe"):
        path = os.path.abspath(getattr(options, name))
        if not os.access(path, os.X_OK):
            raise Failure(f"not an executable: {path}")
        setattr(options, name, path)
    if options.reps < 1 or options.runs < 1:
        raise Failure("--reps and --runs must be at least 1")

    print(f"game:  {options.game}\nbare:  {options.bare}\nprobe: {options.probe}")
    layout = game_layout(options.game)
    say(f"the game's controls in its window: {layout}")
    kinds = [kind for kind, _ in INTERACTIONS] + ["tick", "tick_board", "idle_cpu",
                                                   "idle_wakeups"]
    figures = {who: {kind: [] for kind in kinds} for who in ("game", "bare")}
    for number in range(1, options.runs + 1):
        one_run(number, options, layout, figures)
    table(figures, options)


if __name__ == "__main__":
    sys.exit(run(main, deadline=3600))
