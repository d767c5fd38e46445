#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""The README's play command as a player runs it: `bash scripts/play.sh` on a fresh X server,
from the source tree. It must install nothing more (the test command has), build the game in
build-play/ and show its window, which quits as soon as it has painted
(KADRELO_QUIT_AFTER_FIRST_PAINT, which quits only after a paint). The command must then end
with status 0 and leave the game in build-play/; a failed build, a window that never paints
(the command would run on) or any other status fails.

    /usr/bin/python3 tests/play/play_command.py SOURCE_DIR
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, XSession, run, say  # noqa: E402

BUILD_LIMIT = 1500  # seconds: the game's build on a busy 2-core machine, with time to spare


def play(source):
    with XSession() as session:
        command = session.start_program(
            ["bash", os.path.join(source, "scripts", "play.sh")], name="play",
            env={"KADRELO_QUIT_AFTER_FIRST_PAINT": "1"}, cwd=source)
        status = command.wait(BUILD_LIMIT)
        log = open(session.path("play.log"), encoding="utf-8", errors="replace").read()
        if status is None:
            raise Failure(f"the play command was still running after {BUILD_LIMIT}s")
        if status != 0:
            raise Failure(f"the play command ended with status {status}:\n{log[-3000:]}")
        if "Linking CXX executable app/kadrelo" not in log:
            say("the game was already built in build-play/")
    binary = os.path.join(source, "build-play", "app", "kadrelo")
    if not os.access(binary, os.X_OK):
        raise Failure(f"the play command ended with status 0 but left no game at {binary}")
    print("PASS: the play command built the game and showed its window, which quit once painted")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(run(lambda: play(os.path.abspath(sys.argv[1])),
                 deadline=BUILD_LIMIT + 60))
