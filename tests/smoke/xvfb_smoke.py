#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""The real program on a fresh X server with a private session bus: its main window appears,
named exactly "Kadrelo", and the player quits as from the menu (Alt+G opens the Game menu, X
chooses "Kadrelo の終了"). With no game running nothing is asked, so the program must end by
itself with exit status 0.

    /usr/bin/python3 tests/smoke/xvfb_smoke.py PATH-TO-KADRELO
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, Player, XSession, run, say  # noqa: E402

LIMIT = 20  # seconds for each wait


def smoke(binary):
    with XSession() as session:
        player = Player(session, step=LIMIT)
        main = player.start(binary)
        say(f"{main} on {session.display}")
        # Game > Exit: Alt+G, then X; there is no window manager, the player focuses the window.
        player.quit()
        status = player.game.wait(LIMIT)
        if status is None:
            raise Failure(f"the program was still running {LIMIT}s after Game > Exit")
        if status != 0:
            raise Failure(f"the program exited with status {status}")
    print("PASS: the window appeared and Game > Exit ended the program with status 0")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(run(lambda: smoke(os.path.abspath(sys.argv[1])), deadline=60))
