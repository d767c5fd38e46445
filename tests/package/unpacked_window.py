#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Starts a game binary unpacked from the package on a private X session and waits for its
window titled "Kadrelo"; the game must still be running then, and when a window class is
given (the launcher entry's StartupWMClass) the window's WM_CLASS must contain it. Then the
game is ended.

    /usr/bin/python3 tests/package/unpacked_window.py PATH-TO-KADRELO [WM-CLASS]

KADRELO_CHECK_WAIT (default 30): seconds the window may take to appear.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, Player, XSession, run  # noqa: E402

WAIT = int(os.environ.get("KADRELO_CHECK_WAIT", "30"))


def check(binary, wm_class):
    with XSession() as session:
        player = Player(session, step=WAIT)
        window = player.start(binary)
        if not player.game.alive():
            raise Failure("the game exited right after showing its window")
        print(f"check-package: {window}")
        if wm_class:
            classes = window.wm_class()
            if wm_class not in classes:
                raise Failure(f"StartupWMClass={wm_class} but the window has WM_CLASS {classes}")
            print(f"check-package: WM_CLASS {classes}")
        player.end()
    print("check-package: the game ran and was ended")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    sys.exit(run(lambda: check(os.path.abspath(sys.argv[1]), (sys.argv[2:] or [""])[0]),
                 deadline=WAIT + 30, name="check-package"))
