#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Instructions per digit key and per blink tick of the game and of the bare reference
(perf/bare_interactions), each running under callgrind in an X session of its own
(tests/harness: Xvfb, Openbox, a private bus). Where the latency bench's times come from.

    grind_interactions.py GAME BARE OUT-DIR [KEYS]

Keys: after three unmeasured ones, KEYS times (10 unless given) Esc and then the digit 5, with
the counters dumped (callgrind_control --dump) right before and right after each 5: each such
dump holds one key, from the X event to the repaint it caused. The game first starts a game
(F2); the key 5 fills its first slot, the bare one's label.

Blinking: the game wins (1 2 3 4, Enter, Enter on the result); the bare program gets its tile
dragged onto its slot (so that the slot shows a digit, as in the latency bench) and the key B;
the counters are zeroed 0.7 s later and dumped 2.6 s after that, and the instructions divided by
the ticks in between, as callgrind counted them: the calls of the function named with --tick,
by default the timeout signal of Qt's QTimer, which drives the blinking of both programs (each
connects its tick handler to a QTimer, and nothing else of theirs runs on one). The dump is
read for that function, so no name of either program's code is written here.

Run by scripts/bench.sh (its part grind). Prints Ir per key (mean, min, max) and Ir per tick
for each program; the dumps stay in OUT-DIR for callgrind_annotate (PROGRAM.PID.N, one a dump).
Needs valgrind.
"""

import argparse
import glob
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import latency  # noqa: E402
from kadrelo_harness import Failure, XSession, require, run, say, wait_for  # noqa: E402

SLOW = 120  # seconds a window may take to appear under callgrind
# What counts the ticks unless --tick names another function: the signal of every QTimer's
# timeout, as callgrind names it.
TICK = "QTimer::timeout(QTimer::QPrivateSignal)"


def control(*args):
    subprocess.run(["callgrind_control", *args], check=True, capture_output=True)


def total(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        found = re.search(r"^(?:summary|totals): ([0-9]+)", text.read(), re.M)
    if found is None:
        raise Failure(f"no totals in {path}")
    return int(found.group(1))


def calls(path, function):
    """How many times function was called in the callgrind dump at path, from any caller: the
    sum of the calls= lines that follow a cfn= naming it. Names are compressed in the file: the
    first mention of a function is "(ID) NAME", later ones "(ID)", for fn= and cfn= alike."""
    names, count, callee = {}, 0, None
    with open(path, encoding="utf-8", errors="replace") as text:
        for line in text:
            key, _, value = line.rstrip("\n").partition("=")
            if key in ("fn", "cfn"):
                named = re.fullmatch(r"\(([0-9]+)\)(?: (.*))?", value)
                if named is None:
                    name = value
                else:
                    if named.group(2) is not None:
                        names[named.group(1)] = named.group(2)
                    name = names.get(named.group(1))
                callee = name if key == "cfn" else None
            elif key == "calls" and callee == function:
                count += int(value.split()[0])
    return count


def session_run(which, binary, out, keys, tick):
    """The program under callgrind: (Ir of each key, Ir per tick)."""
    with XSession(screen=latency.SCREEN, window_manager=True) as session:
        x = session.x
        program = session.start_program(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}.%p", binary],
            name=f"{which}-callgrind", env=dict(latency.CLEAN, KADRELO_SCRIPTED_DRAWS="1,2,3,4"),
            stdout_path=session.path("stdout"))
        title = latency.GAME_TITLE if which == "game" else latency.BARE_TITLE
        main = session.wait_window(title, program, SLOW)
        wait_for("the window manager to frame the main window", main.framed, SLOW, program)
        time.sleep(2)  # what is left of the start-up under callgrind
        x.activate(main)
        if which == "game":
            x.key("F2")
            wait_for("the first try", lambda: main.title() == latency.FIRST_TRY, SLOW, program)
        for _ in range(3):
            x.key("Escape", "5", delay=0.3)
            time.sleep(0.3)
        pid = str(program.pid)
        for index in range(keys):
            x.key("Escape")
            time.sleep(0.4)
            control("--dump", f"before-key{index}", pid)
            x.key("5")
            time.sleep(0.4)
            control("--dump", f"key{index}", pid)
        if which == "game":
            x.key("Escape", "1", "2", "3", "4", "Return", delay=0.3)
            dialog = wait_for("the result dialog", lambda: [
                w for w in x.windows(pid=program.pid) if w != main and w.framed()], SLOW,
                program)[0]
            x.activate(dialog)
            time.sleep(0.5)
            x.key("Return")
        else:
            # As in the latency bench, the slot shows a digit when it blinks: a drag puts it.
            with open(session.path("stdout"), encoding="ascii") as text:
                rects = {words[0]: [int(w) for w in words[1:]] for words in
                         (line.split() for line in text) if len(words) == 5}
            origin = main.rect()
            x.drag(*((origin.x + rx + rw // 2, origin.y + ry + rh // 2)
                     for rx, ry, rw, rh in (rects["tile"], rects["slot"])), pause=0.3)
            time.sleep(0.5)
            x.key("b")
        time.sleep(0.7)
        control("--zero", pid)
        time.sleep(2.6)
        control("--dump", "blink", pid)
        time.sleep(1)
    dumps = {}
    for path in glob.glob(f"{out}.*.*"):
        with open(path, encoding="utf-8", errors="replace") as text:
            trigger = re.search(r"^desc: Trigger: dump (.*)$", text.read(4096), re.M)
        if trigger:
            dumps[trigger.group(1)] = path
    per_key = [total(dumps[f"key{index}"]) for index in range(keys)]
    ticks = calls(dumps["blink"], tick)
    if ticks == 0:
        raise Failure(f"no call of {tick} in {dumps['blink']}")
    return per_key, total(dumps["blink"]) / ticks, ticks, dumps


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("game")
    parser.add_argument("bare")
    parser.add_argument("folder", metavar="out-dir")
    parser.add_argument("keys", nargs="?", type=int, default=10)
    parser.add_argument("--tick", default=TICK,
                        help=f"the function whose calls count the ticks (default: {TICK})")
    options = parser.parse_args()
    game, bare, folder = (os.path.abspath(path) for path in
                          (options.game, options.bare, options.folder))
    keys = options.keys
    if keys < 1:
        parser.error("KEYS must be at least 1")

    def body():
        require("valgrind", "callgrind_control", "callgrind_annotate")
        os.makedirs(folder, exist_ok=True)
        for which, binary in (("game", game), ("bare", bare)):
            for old in glob.glob(os.path.join(folder, f"{which}.*")):
                os.remove(old)
            per_key, per_tick, ticks, dumps = session_run(
                which, binary, os.path.join(folder, which), keys, options.tick)
            say(f"{which}: Ir per key {statistics.mean(per_key):,.0f} (min {min(per_key):,}, "
                f"max {max(per_key):,}, {keys} keys); Ir per blink tick {per_tick:,.0f} "
                f"({ticks} ticks); dumps: {dumps[f'key{keys - 1}']}, {dumps['blink']}")

    return run(body, deadline=900)


if __name__ == "__main__":
    sys.exit(main())
