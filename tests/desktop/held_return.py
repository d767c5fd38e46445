#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""A held key acts once, with the X server's own key repeat: Return held for 1.5 s on OK with a
full board scores the guess once and leaves its result open (the repeats do not acknowledge
it); held again on the result, it acknowledges it once and scores nothing more. The game ends
on its 2nd Try with one line of history and no other dialog.

    /usr/bin/python3 tests/desktop/held_return.py PATH-TO-KADRELO
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, Player, XSession, facts, run, say, wait_for  # noqa: E402

LIMIT = 20
HOLD = 1.5  # seconds: the repeat delay, then about 25 repeats a second


def body(binary):
    with XSession(window_manager=True, accessibility=True) as session:
        x = session.x
        player = Player(session, step=LIMIT)
        player.start(binary, draws="1,2,3,4")
        player.new_game()
        player.type("5678")
        app, ok = player.app, player.button(re.escape(facts.text("okCaption")))
        wait_for("OK to be offered", lambda: app.sensitive(ok), LIMIT, player.game)
        # The digits brought the focus to the board; Tab brings it to OK.
        player.keys("Tab")
        wait_for("OK to take the focus", lambda: app.has(ok, app.pyatspi.STATE_FOCUSED),
                 LIMIT, player.game)

        say(f"Return held {HOLD}s on OK")
        x.hold("Return", HOLD)
        # The secret is 1234: 5678 scores 0H0B.
        result = player.wait_dialog(facts.verdict("0H0B"))
        time.sleep(0.5)  # any late repeat would have acted by now
        shown = player.dialogs()
        if shown != [result]:
            raise Failure(f"after the hold on OK the windows are {shown}, not the result alone")
        if player.title() != facts.try_title(1):
            raise Failure(f"the hold on OK went on to {player.title()!r}")
        say(f"  the result {result.title()!r} is open, the game still on {player.title()!r}")

        say(f"Return held {HOLD}s on the result")
        player.focus(result)
        x.hold("Return", HOLD)
        player.wait_no_dialog("the result")
        time.sleep(0.5)
        shown = player.dialogs()
        if shown:
            raise Failure(f"the hold on the result opened {shown}")
        if player.title() != facts.try_title(2):
            raise Failure(f"the game is on {player.title()!r}, not on its 2nd Try")
        lines = player.history()
        # Assistive technology reads the line "  5678  -->  0H0B" as words.
        if lines != [facts.history_speech("5678", "0H0B")]:
            raise Failure(f"the history holds {lines}")
        say(f"  {player.title()!r}, history {lines}")
    print("PASS: each held Return acted once: one guess scored, one result acknowledged")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(run(lambda: body(os.path.abspath(sys.argv[1])), deadline=90))
