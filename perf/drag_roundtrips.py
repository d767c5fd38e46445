#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Counts what the game asks of the X server while tiles are dragged onto the slots.

    drag_roundtrips.py PATH-TO-KADRELO [DRAGS]

Starts the game in an X session of its own (tests/harness: Xvfb, Openbox, a private bus and
AT-SPI, which gives the board's rectangles), starts a game (F2), attaches strace to the game
(writev and recvmsg, every thread) and makes DRAGS drags (6 unless given) with XTEST, each a
press on a tile, four moves and a release on a slot (the harness's drag, 30 ms between
events). Then it prints, for the drags as a whole and per drag:

- requests: the writev calls (each sends one or more requests to the server);
- replies: the recvmsg calls that read something from the server (replies and events);
- translate: the TranslateCoordinates requests among what was sent (opcode 40), each one a
  round trip that blocks the program until the server answers.

The pointer events sent are 6 per drag (a press, four moves, a release). Prints one line per
figure, "name total per-drag"; exits 0 when it measured, 1 on failure, 77 when strace is
missing.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "harness"))

from kadrelo_harness import Failure, XSession, run, say, wait_for  # noqa: E402

MOVES_PER_DRAG = 4
# A TranslateCoordinates request: opcode 40, an unused byte, a length of 4 words (16 bytes),
# as strace -xx prints a buffer.
TRANSLATE = re.compile(r'\\x28\\x00\\x04\\x00')


RESULT = re.compile(r"= (-?\d+)")


def count(trace_path):
    requests = replies = translate = 0
    with open(trace_path, encoding="utf-8", errors="replace") as trace:
        for line in trace:
            if "writev(" in line:
                requests += 1
                translate += len(TRANSLATE.findall(line))
            elif "recvmsg" in line and "unfinished" not in line:
                result = RESULT.search(line.rsplit(")", 1)[-1])
                if result and int(result.group(1)) > 0:
                    replies += 1
    return requests, replies, translate


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 1
    binary = os.path.abspath(sys.argv[1])
    drags = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    if shutil.which("strace") is None:
        say("strace is not installed (Debian package strace)")
        return 77

    def body():
        with XSession(window_manager=True, accessibility=True) as session:
            game = session.start_program([binary], env={"KADRELO_SCRIPTED_DRAWS": "1,2,3,4"})
            main_window = session.wait_window("Kadrelo", game)
            x = session.x
            x.focus(main_window)
            x.key("F2")
            session.wait_window("Kadrelo - 1st Try", game)
            board = wait_for("the game's controls over AT-SPI", session.accessible(game).board,
                             20, game)
            tiles = [board.tiles[digit].center() for digit in range(10)]
            slots = [board.slots[index].center() for index in range(4)]
            trace_path = session.path("drag.strace")
            tracer = subprocess.Popen(
                ["strace", "-f", "-qq", "-xx", "-s", "64", "-e", "trace=writev,recvmsg",
                 "-o", trace_path, "-p", str(game.pid)],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                # strace has attached once it has written its first line or after a moment.
                time.sleep(1.0)
                before = count(trace_path) if os.path.exists(trace_path) else (0, 0, 0)
                for drag in range(drags):
                    x.drag(tiles[(drag % 9) + 1], slots[drag % 4], steps=MOVES_PER_DRAG)
                time.sleep(0.5)
            finally:
                tracer.send_signal(signal.SIGINT)
                tracer.wait(10)
            after = count(trace_path)
            wait_for("the game to answer", lambda: game.popen.poll() is None, 1, game)
            names = ("requests", "replies", "translate")
            print(f"drags {drags}, pointer events {drags * (MOVES_PER_DRAG + 2)}")
            for name, first, last in zip(names, before, after):
                total = last - first
                print(f"{name} {total} {total / drags:.1f}")

    return run(body, deadline=120)


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"drag_roundtrips: {failure}", file=sys.stderr)
        sys.exit(1)
