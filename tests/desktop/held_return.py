#!/usr/bin/python3
"""A held key acts once, with the X server's own key repeat: Return held for 1.5 s on OK with a
full board scores the guess once and leaves its result open (the repeats do not acknowledge
it); held again on the result, it acknowledges it once and scores nothing more. The game ends
on its 2nd Try with one line of history and no other dialog.

    /usr/bin/python3 tests/desktop/held_return.py PATH-TO-KADRELO
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, XSession, run, say, wait_for  # noqa: E402

LIMIT = 20
HOLD = 1.5  # seconds: the repeat delay, then about 25 repeats a second


def dialogs(session, game, main):
    return [w for w in session.x.windows(pid=game.pid) if w != main and not w.is_menu()]


def body(binary):
    with XSession(window_manager=True, accessibility=True) as session:
        x = session.x
        game = session.start_program([binary], env={"KADRELO_SCRIPTED_DRAWS": "1,2,3,4"})
        main = session.wait_window("Kadrelo", game, LIMIT)
        x.activate(main)
        x.key("F2", "5", "6", "7", "8")
        session.wait_window("Kadrelo - 1st Try", game, LIMIT)
        app = session.accessible(game)
        ok = app.find_one(app.frame(), "push button", "OK")
        wait_for("OK to be offered", lambda: app.sensitive(ok), LIMIT, game)
        # The digits brought the focus to the board; Tab brings it to OK.
        x.key("Tab")
        wait_for("OK to take the focus", lambda: "focused" in app.states(ok), LIMIT, game)

        say(f"Return held {HOLD}s on OK")
        x.hold("Return", HOLD)
        result = session.wait_window("残念！", game, LIMIT)
        time.sleep(0.5)  # any late repeat would have acted by now
        shown = dialogs(session, game, main)
        if shown != [result]:
            raise Failure(f"after the hold on OK the windows are {shown}, not the result alone")
        if main.title() != "Kadrelo - 1st Try":
            raise Failure(f"the hold on OK went on to {main.title()!r}")
        say(f"  the result {result.title()!r} is open, the game still on {main.title()!r}")

        say(f"Return held {HOLD}s on the result")
        x.activate(result)
        x.hold("Return", HOLD)
        wait_for("the result to close", lambda: not dialogs(session, game, main), LIMIT, game)
        time.sleep(0.5)
        shown = dialogs(session, game, main)
        if shown:
            raise Failure(f"the hold on the result opened {shown}")
        if main.title() != "Kadrelo - 2nd Try":
            raise Failure(f"the game is on {main.title()!r}, not on its 2nd Try")
        history = app.find_one(app.frame(), "list", "履歴")
        lines = [item.name for item in app.find_all(history, role="list item")]
        # Assistive technology reads the line "  5678  -->  0H0B" as words.
        if lines != ["5678、0 ヒット 0 ブロー"]:
            raise Failure(f"the history holds {lines}")
        say(f"  {main.title()!r}, history {lines}")
    print("PASS: each held Return acted once: one guess scored, one result acknowledged")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(run(lambda: body(os.path.abspath(sys.argv[1])), deadline=90))
