#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Makes the screenshots in docs/screenshots/ by playing the real game on a virtual X server with
a window manager (Openbox, so title bars are drawn):
  main-idle.png     the main window before a game
  about.png         the About box (Alt+H, A)
  main-playing.png  a game with two guesses in the history, a half-composed guess and two
                    marked tiles (right-click: once fuchsia, twice black)
  result.png        the result dialog over the main window
  question.png      the はい/いいえ question (Start during a game)
  reveal.png        the "あなたの負け！" dialog that shows the code after giving up
  main-hidpi.png    the main window at QT_SCALE_FACTOR=2
Each PNG is cropped to the frames of the windows it shows. Where the tiles and OK are is read
from the running game by their accessible names.

    /usr/bin/python3 scripts/screenshots.py PATH-TO-KADRELO OUTPUT-FOLDER
(scripts/screenshots.sh builds the game and installs the packages first.)
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "harness"))
from kadrelo_harness import Failure, Player, XSession, facts, run, say  # noqa: E402

LIMIT = 20


class Shots:
    def __init__(self, session, binary, out):
        self.x, self.binary, self.out = session.x, binary, out
        self.player = Player(session, step=LIMIT, key_delay=0.08)

    def start_game(self, x, y, env=None):
        self.player.start(self.binary, "-geometry", f"+{x}+{y}", env=env)

    def shoot(self, name, *windows):
        box = windows[0].frame_rect()
        for window in windows[1:]:
            box = box.union(window.frame_rect())
        self.x.stable_image(box)
        box = self.x.screenshot(os.path.join(self.out, f"{name}.png"), box)
        say(f"{name}.png ({box.width}x{box.height})")

    def rest_pointer(self):
        """The pointer goes off the windows, so no control is shown hovered."""
        self.x.move(0, 0)

    def result(self, digits):
        """Plays one guess on an emptied board (Esc presses クリア), up to its result dialog.
        The guess stays on the board until the next クリア."""
        p = self.player
        p.clear()
        p.type(digits)
        p.ok()
        self.rest_pointer()
        dialog = p.wait_result()
        if dialog.title() == facts.verdict("4H0B"):
            raise Failure(f"{digits} cracked the code by chance; run the script again")
        say(f"guess {digits}: {dialog.title()}")
        return dialog


def shoot_all(binary, out):
    with XSession(window_manager=True, accessibility=True) as session:
        s = Shots(session, binary, out)
        p = s.player
        say(f"Xvfb on {session.display}")
        # The result dialog opens in the middle of the screen; with the main window here it
        # overlaps the main window's lower right corner.
        s.start_game(130, 150)
        s.shoot("main-idle", p.main)

        about = p.about()
        if about.title() != facts.text("aboutTitle"):
            raise Failure(f"the About box is titled {about.title()!r}, not "
                          f"{facts.text('aboutTitle')}")
        s.shoot("about", about)
        p.acknowledge(facts.text("aboutTitle"))

        p.new_game()
        for digits in ("1234", "5678"):
            p.acknowledge(s.result(digits).title())
        p.clear()
        p.type("90")
        for digit in (3, 4, 4):  # tile 3 marked once (fuchsia), tile 4 twice (black)
            p.mark(digit)
            s.rest_pointer()
        p.wait_names(*(re.escape(name) for name in (
            facts.slot_name(0, 9), facts.slot_name(1, 0), facts.tile_name("usable.fuchsia", 3),
            facts.tile_name("usable.black", 4))))
        s.shoot("main-playing", p.main)

        p.type("12")
        p.ok()
        s.rest_pointer()
        result = p.wait_result()
        if result.title() == facts.verdict("4H0B"):
            raise Failure("cracked the code by chance; run again")
        s.shoot("result", p.main, result)
        p.acknowledge(result.title())

        p.keys("F2")
        s.shoot("question", p.wait_question())
        p.answer_question(yes=True)  # はい is the default
        s.shoot("reveal", p.wait_dialog(facts.text("lossVerdict")))
        p.acknowledge(facts.text("lossVerdict"))
        p.wait_no_dialog("the reveal")
        p.end()

        s.start_game(40, 40, env={"QT_SCALE_FACTOR": "2"})
        p.keys("F2", "4", "7")
        p.wait_names(re.escape(facts.slot_name(0, 4)), re.escape(facts.slot_name(1, 7)))
        s.shoot("main-hidpi", p.main)
        p.end()
    say(f"done: {out}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(run(lambda: shoot_all(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])),
                 deadline=300))
