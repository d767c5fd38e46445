#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Input storm: the real program on a fresh X server (no window manager) with a private
session bus gets a seeded, bounded storm of random real input through XTEST: clicks (left,
right, double) anywhere on the board, drags between random points and above all from tiles to
slots, buttons, the history list, the background and off the window (some cut short by a
second button or by Esc), keys (digits, Backspace, Return, Escape, Tab, F2, space, Alt+H then
A), and answers to whatever dialog opens (Return or Escape at random). It never sends the
program's exit (Alt+G X, Alt+F4) and never clicks the menu bar during the storm. Every dialog
must take Return: one that stays open through three Returns over 3 s fails the run.

Where the tiles, slots, buttons and the list are is read once from the running program, by
their accessible names (AT-SPI).

Afterwards the program must still be alive and still answer: every open dialog is answered
with Return, and a celebration under way is waited out until its play-again question, which
is answered too; F2 (giving up a running game: Return to the question, Return to the reveal)
must give the first try's title; a mouse drag of tile 4 onto the fourth slot must put
4 there, the keys 1 2 3 must fill the first three slots, and OK must open the result dialog
of a win (the draws are fixed, so every secret is 1234); then Return, the board blinks, the
play-again question (Return: yes), and Game > Exit (Alt+G X) with Return to the question and
to the reveal must end the program with exit status 0. If the program dies or stops
answering, the seed and the last 50 events are printed.

    /usr/bin/python3 tests/storm/storm.py PATH-TO-KADRELO    (or: bash scripts/storm.sh)

    STORM_SEED           seed of the random input (default 1)
    STORM_SECONDS        length of the storm in seconds (default 90)
    STORM_STEP_SECONDS   how long one check afterwards may wait (default 30)
    STORM_STUCK_SECONDS  how long a dialog may stay open through Returns (default 3)
    STORM_KEEP=1         keeps the work folder (program output, the full event log)
"""

import collections
import os
import random
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, Player, XSession, facts, run, say  # noqa: E402


def number_from_env(name, default):
    text = os.environ.get(name, str(default))
    if not text.isdigit():
        raise SystemExit(f"{name} must be a number, not {text!r}")
    return int(text)


class Storm:
    def __init__(self, player, seed, seconds, step, stuck_seconds):
        self.player, self.x, self.game, self.main = player, player.x, player.game, player.main
        self.board = player.board()
        self.rng = random.Random(seed)
        self.seed, self.seconds, self.step, self.stuck_seconds = seed, seconds, step, stuck_seconds
        self.counts = collections.Counter()
        self.answered = collections.Counter()  # dialogs answered during the storm, by title
        self.recent = collections.deque(maxlen=50)
        self.log = open(player.session.path("events.log"), "a", encoding="utf-8")
        self.input_log = open(player.session.path("input.log"), "a", encoding="utf-8")
        self.started = time.monotonic()
        self.dialogs, self.menus = [], []
        self.stuck = None  # (window, title, since, returns) of the dialog Return went to

    # -- the event log --------------------------------------------------------------------------

    def record(self, kind, text):
        self.counts[kind] += 1
        line = (f"#{sum(self.counts.values())} t={time.monotonic() - self.started:.1f}s "
                f"{kind} {text}")
        self.recent.append(line)
        self.log.write(line + "\n")

    def count_text(self):
        kinds = " ".join(f"{kind}={n}" for kind, n in sorted(self.counts.items()))
        return f"events sent: {sum(self.counts.values())} ({kinds})"

    def report(self):
        """What a failure report needs besides the program's output."""
        lines = [f"seed {self.seed}, {self.seconds} s storm; {self.count_text()}",
                 f"to repeat: STORM_SEED={self.seed} STORM_SECONDS={self.seconds} "
                 f"bash scripts/storm.sh {self.game.argv[0]}"]
        if not self.game.alive():
            lines.append(f"the program's exit status: {self.game.returncode}")
        lines.append(f"--- the last {len(self.recent)} events")
        lines.extend(self.recent)
        if self.game.alive():
            lines.append("--- the program's windows")
            for window in self.x.windows(pid=self.game.pid):
                lines.append(f"{window} {window.types()}")
        return "\n".join(lines)

    def send(self, action, *args):
        """Sends input; a window that has just gone only makes a line in input.log."""
        try:
            action(*args)
        except Failure as problem:
            self.input_log.write(f"{problem}\n")

    def alive(self):
        if not self.game.alive():
            raise Failure("the program died during the storm")

    # -- the program's windows --------------------------------------------------------------

    def scan(self):
        self.dialogs, self.menus = self.player.windows()

    def title_of(self, window):
        try:
            return window.title()
        except Exception:  # noqa: BLE001
            return None

    # -- points ---------------------------------------------------------------------------------

    def inside(self, rect, margin):
        """A point in rect, at least margin pixels in from its edges."""
        return (rect.x + margin + self.rng.randrange(max(rect.width - 2 * margin, 1)),
                rect.y + margin + self.rng.randrange(max(rect.height - 2 * margin, 1)))

    def tile_point(self, digit):
        return self.inside(self.board.tiles[digit], 7)

    def slot_point(self, index):
        return self.inside(self.board.slots[index], 7)

    def button_point(self, name):
        return self.inside(self.board.buttons[name], 3)

    def list_point(self):
        return self.inside(self.board.history, 2)

    def any_point(self):
        return self.inside(self.board.client, 0)

    def background_point(self):
        """The green board between the controls."""
        while True:
            x, y = self.any_point()
            if not any(rect.contains(x, y) for rect in self.board.controls):
                return x, y

    def outside_point(self):
        """The bare root window, off the main window."""
        screen, frame = self.x.screen_rect(), self.board.frame
        while True:
            x, y = self.inside(screen, 0)
            if not frame.contains(x, y):
                return x, y

    def pick(self, choices):
        """choices: (weight, function returning (label, point)); one drawn by weight."""
        draw = self.rng.randrange(sum(weight for weight, _ in choices))
        for weight, make in choices:
            if draw < weight:
                return make()
            draw -= weight
        raise AssertionError("weights")

    def tile(self):
        digit = self.rng.randrange(10)
        return f"tile{digit}", self.tile_point(digit)

    def slot(self):
        index = self.rng.randrange(4)
        return f"slot{index + 1}", self.slot_point(index)

    def button(self):
        name = self.rng.choice(list(self.board.buttons))  # スタート, OK, クリア
        return name, self.button_point(name)

    # -- events ---------------------------------------------------------------------------------

    def click(self):
        at, (x, y) = self.pick([(8, lambda: ("point", self.any_point())), (4, self.button),
                                (4, self.tile), (2, self.slot),
                                (2, lambda: ("list", self.list_point()))])
        kind = self.rng.randrange(10)
        if kind < 5:
            self.record("click", f"left {at}({x},{y})")
            self.send(self.x.click, x, y, 1)
        elif kind < 8:
            self.record("click", f"right {at}({x},{y})")
            self.send(self.x.click, x, y, 3)
        else:
            self.record("click", f"double {at}({x},{y})")
            self.send(self.x.click, x, y, 1, 2)

    def drag(self):
        src, (sx, sy) = self.pick([(6, self.tile), (2, self.slot),
                                   (2, lambda: ("point", self.any_point()))])
        dst, (tx, ty) = self.pick([
            (9, self.slot), (2, self.tile), (2, self.button),
            (2, lambda: ("list", self.list_point())),
            (2, lambda: ("background", self.background_point())),
            (1, lambda: ("outside", self.outside_point())),
            (2, lambda: ("point", self.any_point()))])
        steps = 1 + self.rng.randrange(5)
        ending = self.rng.randrange(12)
        how = {0: ", cut short by a right press", 1: ", cut short by Esc"}.get(ending, "")
        self.record("drag", f"{src}({sx},{sy}) -> {dst}({tx},{ty}) in {steps} moves{how}")
        x = self.x
        x.move(sx, sy)
        x.button(1, True)
        for i in range(1, steps + 1):
            time.sleep(self.rng.randrange(4) / 100)
            x.move(sx + (tx - sx) * i // steps + self.rng.randrange(7) - 3,
                   sy + (ty - sy) * i // steps + self.rng.randrange(7) - 3)
        x.move(tx, ty)
        if ending == 0:
            x.button(3, True)
            x.button(3, False)
        elif ending == 1:
            x.key("Escape")
        x.button(1, False)

    KEYS = ("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "BackSpace", "Return", "Escape",
            "Tab", "F2", "space", "alt+h")

    def key(self):
        # Digits and Backspace come most often: they change the board.
        if self.rng.randrange(10) < 5:
            key = self.KEYS[self.rng.randrange(11)]
        else:
            key = self.rng.choice(self.KEYS)
        target, where = self.main, "main"
        if self.dialogs and self.rng.randrange(2) == 0:
            target, where = self.dialogs[0], "dialog"
        keys = ("alt+h", "a") if key == "alt+h" else (key,)
        self.record("key", f"{' '.join(keys)} to {where}")
        self.send(self.keys_to, target, keys, 0.04)

    def keys_to(self, window, keys, delay=0.03):
        self.x.focus(window, seconds=0.5)
        self.x.key(*keys, delay=delay)

    def burst(self):
        """Up to four digits typed at once, mostly followed by a click on OK, so that guesses
        get submitted. Now and then Esc (Clear) first and then 1 2 3 4 in some order; the
        secret is always 1234, so games are won too (and the storm goes on while the board
        blinks)."""
        if self.rng.randrange(4) == 0:
            pool = ["1", "2", "3", "4"]
            if self.rng.randrange(3) != 0:
                self.rng.shuffle(pool)
            keys = ["Escape"] + pool
        else:
            keys = [str(self.rng.randrange(10)) for _ in range(1 + self.rng.randrange(4))]
        self.record("burst", f"keys {' '.join(keys)} to main")
        self.send(self.keys_to, self.main, keys)
        if self.rng.randrange(10) < 7:
            x, y = self.button_point(facts.text("okCaption"))
            self.record("click", f"left OK({x},{y})")
            self.send(self.x.click, x, y, 1)

    def answer_dialog(self):
        dialog = self.dialogs[0]
        title = self.title_of(dialog)
        key = "Return" if self.rng.randrange(3) < 2 else "Escape"
        self.record("answer", f"{key} to {title!r}")
        self.answered[f"{title} {key}"] += 1
        if key == "Return":
            if self.stuck and self.stuck[0] == dialog:
                window, name, since, returns = self.stuck
                self.stuck = (window, name, since, returns + 1)
            else:
                self.stuck = (dialog, title, time.monotonic(), 1)
        if self.rng.randrange(4) != 0:
            self.send(self.keys_to, dialog, (key,))
            return
        # Now and then the player acts again at once, as with a quick second Enter: the next
        # input reaches the main window right after the dialog has closed.
        then = self.rng.randrange(5)
        text = {0: "key Return", 1: "key space", 2: "click OK", 3: "key F2"}.get(then,
                                                                                "key alt+h a")
        self.record("answer", f"then at once: {text}")
        self.answered["then at once"] += 1

        def twice():
            self.keys_to(dialog, (key,))
            time.sleep(0.05)
            if then == 2:
                self.x.focus(self.main, seconds=0.5)
                self.x.click(*self.button_point(facts.text("okCaption")))
            else:
                keys = {0: ("Return",), 1: ("space",), 3: ("F2",)}.get(then, ("alt+h", "a"))
                self.keys_to(self.main, keys, 0.04)

        self.send(twice)

    def watch_stuck(self):
        """Every dialog takes Return (its default button). One still open, under the same
        name, after Return has gone to it three times over STORM_STUCK_SECONDS does not
        answer: a disabled dialog, a lost keyboard. Forgotten once it is closed or renamed."""
        if self.stuck is None:
            return
        window, name, since, returns = self.stuck
        if window not in self.dialogs or self.title_of(window) != name:
            self.stuck = None
            return
        held = time.monotonic() - since
        if returns >= 3 and held >= self.stuck_seconds:
            raise Failure(f"the dialog {name!r} ({window.id:#x}) is still open after "
                          f"{returns} Returns over {held:.1f}s")

    def close_menu(self):
        if self.rng.randrange(2) == 0:
            self.record("menu", "Escape to the open menu")
            self.send(self.x.key, "Escape")
        else:
            # Its only entries (About; the Game menu is never opened) are harmless: take one.
            self.record("menu", "a to the open menu")
            self.send(self.x.key, "a")

    def storm(self):
        end = time.monotonic() + self.seconds
        while time.monotonic() < end:
            self.alive()
            self.scan()
            self.watch_stuck()
            if self.menus and self.rng.randrange(2) == 0:
                self.close_menu()
            elif self.dialogs and self.rng.randrange(10) < 6:
                self.answer_dialog()
            else:
                kind = self.rng.randrange(20)
                if kind < 6:
                    self.click()
                elif kind < 12:
                    self.drag()
                elif kind < 18:
                    self.key()
                else:
                    self.burst()
            # A quick player's pace; the X server has every event before the next is sent.
            time.sleep(0.02 + self.rng.randrange(60) / 1000)
        self.alive()
        say(f"storm over: {self.count_text()}")
        say("dialogs answered: " + ", ".join(f"{title} x{n}"
                                             for title, n in self.answered.most_common()))

    # -- afterwards -----------------------------------------------------------------------------

    def settle(self):
        """Answers whatever is open with Return, and waits out a celebration until its
        play-again question (answered Return: yes), until the main window takes input with
        nothing open over it."""
        end = time.monotonic() + self.step * 4
        calm_since = None
        while True:
            if time.monotonic() > end:
                raise Failure(f"dialogs kept opening for {self.step * 4}s")
            if not self.game.alive():
                raise Failure("the program ended while its dialogs were answered")
            self.scan()
            if self.menus:
                self.record("check", "Escape to an open menu")
                self.send(self.x.key, "Escape")
                calm_since = None
            elif self.dialogs:
                self.record("check", f"Return to {self.title_of(self.dialogs[0])!r}")
                self.send(self.keys_to, self.dialogs[0], ("Return",))
                calm_since = None
            elif self.player.celebrating():
                say("the board blinks: waiting for the play-again question")
                self.player.wait_question(facts.text("askPlayAgain"))
                calm_since = None
                continue
            elif calm_since is None:
                calm_since = time.monotonic()
            elif time.monotonic() - calm_since >= 0.5:
                # Nothing open and the window takes input, also half a second later: no
                # input sent during the storm is still on its way.
                break
            time.sleep(0.1)
        title = self.main.title()
        say(f"settled: title {title!r}, no dialog open")
        return title

    def answer(self, title, key="Return"):
        """Answers the one dialog named exactly title with key, once it is open, and waits
        until it has gone (its window may come back at once for the next dialog, renamed)."""
        self.record("check", f"{key} to {title!r}")
        return self.player.answer(title, key)

    def afterwards(self):
        x, player = self.x, self.player
        # No button stays held; the pointer rests on the board.
        x.move(*self.background_point())
        x.button(1, False)
        x.button(3, False)

        # 1. Settle: no dialog, no celebration.
        title = self.settle()

        # 2. F2 starts a fresh game; a running one is given up first (question, reveal).
        self.record("check", f"F2 (title {title!r})")
        player.keys("F2")
        question, loss = facts.text("questionCaption"), facts.text("lossVerdict")
        first_try, win = facts.try_title(1), facts.verdict("4H0B")
        if facts.try_number(title):
            self.answer(question)
            self.answer(loss)
        elif title != facts.idle_title():
            raise Failure(f"unexpected title {title!r}")
        player.wait_title(first_try)
        time.sleep(0.5)
        self.scan()
        if self.dialogs:
            raise Failure(f"a dialog is open after the new game started: {self.dialogs}")

        # 3. A real drag: tile 4 onto the fourth slot (empty in a new game); then 1 2 3 fill
        #    the first three slots, so the guess is 1234 only if the drop landed on the fourth.
        self.record("check", "drag tile 4 -> slot 4")
        player.focus()
        player.drag(4, 4, steps=3, pause=0.1)
        player.wait_slots(None, None, None, "4")
        self.record("check", "keys 1 2 3")
        player.keys("1", "2", "3", delay=0.08)
        player.wait_slots("1", "2", "3", "4")
        self.record("check", "click OK")
        player.ok()
        self.answer(win)
        player.wait_title(first_try)
        # The board blinks, then: play again? Yes starts a new game.
        player.wait_question(facts.text("askPlayAgain"))
        self.answer(question)
        player.wait_title(first_try)

        # 4. Game > Exit during that game: the question, the reveal, then the program ends.
        self.record("check", "alt+g")
        self.record("check", "x")
        player.quit()
        self.answer(question)
        self.answer(loss)
        status = self.game.wait(self.step)
        if status is None:
            raise Failure(f"the program was still running {self.step}s after Game > Exit")
        if status != 0:
            raise Failure(f"the program exited with status {status}")


def storm(binary):
    seed = number_from_env("STORM_SEED", 1)
    seconds = number_from_env("STORM_SECONDS", 90)
    step = number_from_env("STORM_STEP_SECONDS", 30)
    stuck = number_from_env("STORM_STUCK_SECONDS", 3)
    say(f"storm: seed {seed}, {seconds} s, binary {binary}")
    with XSession(accessibility=True, keep=os.environ.get("STORM_KEEP") == "1") as session:
        # The About box's link opens a web page: a stand-in xdg-open only notes the address.
        opened = session.path("opened-urls")
        stand_in = session.path("bin")
        os.mkdir(stand_in)
        with open(os.path.join(stand_in, "xdg-open"), "w", encoding="utf-8") as script:
            script.write(f'#!/bin/sh\necho "$*" >>"{opened}"\n')
        os.chmod(os.path.join(stand_in, "xdg-open"), 0o755)
        player = Player(session, step=step, verbose=True)
        main = player.start(binary, draws="1,2,3,4", env={
            "PATH": stand_in + os.pathsep + os.environ.get("PATH", ""),
            "BROWSER": os.path.join(stand_in, "xdg-open")})
        say(f"main window {main} on {session.display}: {player.board()}")
        s = Storm(player, seed, seconds, step, stuck)
        session.diagnostics.append(s.report)
        player.focus()
        s.storm()
        s.afterwards()
        if os.path.exists(opened):
            with open(opened, encoding="utf-8") as urls:
                say(f"web pages asked for: {' '.join(sorted(set(urls.read().split())))}")
        print(f"PASS: seed {seed}, {seconds} s storm, {s.count_text()}; the program answered "
              f"and exited with status 0")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    # Ends the run (and everything it started) before ctest's limit for the short storm would.
    deadline = (number_from_env("STORM_SECONDS", 90)
                + 8 * number_from_env("STORM_STEP_SECONDS", 30))
    sys.exit(run(lambda: storm(os.path.abspath(sys.argv[1])), deadline=deadline))
