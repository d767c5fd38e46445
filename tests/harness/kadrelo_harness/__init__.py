# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Drives the real Kadrelo program in a private desktop session.

    sys.path.insert(0, "<repository>/tests/harness")
    from kadrelo_harness import XSession, Failure, facts, run, say, wait_for

    def body():
        with XSession(accessibility=True) as session:
            game = session.start_program([binary])
            main = session.wait_window(facts.idle_title(), game)
            board = session.accessible(game).board()   # controls found by name
            session.x.focus(main)
            session.x.key("F2")
            session.x.click(*board.buttons["OK"].center())

    sys.exit(run(body, deadline=120))

sessions   XSession (Xvfb, private bus, optional Openbox and AT-SPI), WaylandSession (weston)
xwindows   the X server's view: the program's windows, XTEST input, screenshots
controls   the AT-SPI view: windows, states, the main window's controls and their rectangles
processes  every started process ends with its whole session, on every way out
runner     run() (exit status, signals, deadline), wait_for() (waits on conditions), say()
player     Player: the moves of a person at the game (F2, digits, OK, dialogs, questions, menus)
facts      the game's texts and colours as the rules give them (kadrelo-facts.json, from the build)
"""

from . import facts
from .errors import Failure, Interrupted, Skip
from .player import Player
from .runner import require, require_modules, run, say, wait_for
from .sessions import WaylandSession, XSession

__all__ = ["Failure", "Interrupted", "Player", "Skip", "WaylandSession", "XSession", "facts",
           "require", "require_modules", "run", "say", "wait_for"]
