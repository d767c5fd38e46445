#!/usr/bin/python3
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
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "harness"))
from kadrelo_harness import Failure, XSession, run, say, wait_for  # noqa: E402

LIMIT = 20


class Shots:
    def __init__(self, session, binary, out):
        self.session, self.x, self.binary, self.out = session, session.x, binary, out
        self.game = self.main = None

    def start_game(self, x, y, env=None):
        self.game = self.session.start_program([self.binary, "-geometry", f"+{x}+{y}"],
                                               name="kadrelo", env=env)
        self.main = self.session.wait_window("Kadrelo", self.game, LIMIT)
        wait_for("Openbox to frame the main window", self.main.framed, LIMIT, self.game)

    def stop_game(self):
        self.game.end()

    def other_windows(self):
        """The game's windows on screen other than the main window (menus left out)."""
        return [w for w in self.x.windows(pid=self.game.pid)
                if w != self.main and not w.is_menu()]

    def wait_dialog(self, what):
        dialog = wait_for(what, lambda: (self.other_windows() or [None])[0], LIMIT, self.game)
        wait_for(f"Openbox to frame {what}", dialog.framed, LIMIT, self.game)
        return dialog

    def wait_no_dialog(self):
        wait_for("the dialog to close", lambda: not self.other_windows(), LIMIT, self.game)

    def shoot(self, name, *windows):
        box = windows[0].frame_rect()
        for window in windows[1:]:
            box = box.union(window.frame_rect())
        self.x.stable_image(box)
        box = self.x.screenshot(os.path.join(self.out, f"{name}.png"), box)
        say(f"{name}.png ({box.width}x{box.height})")

    def wait_names(self, app, *names):
        """Waits until the main window publishes every accessible name given."""
        wait_for(" and ".join(names), lambda: all(
            app.find_all(app.frame(), name=name) for name in names), LIMIT, self.game)

    def focus_main(self):
        self.x.activate(self.main)

    def keys(self, *keys):
        self.x.key(*keys, delay=0.08)

    def click(self, number, rect):
        self.x.click(*rect.center(), number)
        self.x.move(0, 0)

    def guess(self, digits, board):
        """Plays one guess on an emptied board (Esc presses クリア): OK, then acknowledges the
        result with Return. The guess stays on the board until the next クリア."""
        self.focus_main()
        self.keys("Escape", *digits)
        self.click(1, board.buttons["OK"])
        dialog = self.wait_dialog(f"the result of {digits}")
        title = dialog.title()
        if title == "お見事！":
            raise Failure(f"{digits} cracked the code by chance; run the script again")
        say(f"guess {digits}: {title}")
        self.keys("Return")
        self.wait_no_dialog()


def shoot_all(binary, out):
    with XSession(window_manager=True, accessibility=True) as session:
        s = Shots(session, binary, out)
        say(f"Xvfb on {session.display}")
        # The result dialog opens in the middle of the screen; with the main window here it
        # overlaps the main window's lower right corner.
        s.start_game(130, 150)
        app = session.accessible(s.game)
        board = app.board()
        s.shoot("main-idle", s.main)

        s.focus_main()
        s.keys("alt+h")
        wait_for("the Help menu to open",
                 lambda: any(w.is_menu() for w in session.x.windows(pid=s.game.pid)), LIMIT)
        s.keys("a")
        about = s.wait_dialog("the About box")
        if about.title() != "バージョン情報":
            raise Failure(f"the About box is titled {about.title()!r}, not バージョン情報")
        s.shoot("about", about)
        s.keys("Return")
        s.wait_no_dialog()

        s.focus_main()
        s.keys("F2")
        wait_for("a game to start", lambda: s.main.title() == "Kadrelo - 1st Try", LIMIT)
        s.guess("1234", board)
        s.guess("5678", board)
        s.focus_main()
        s.keys("Escape", "9", "0")
        s.click(3, board.tiles[3])
        s.click(3, board.tiles[4])
        s.click(3, board.tiles[4])
        s.wait_names(app, "解答欄 1（9）", "解答欄 2（0）", "タイル 3（.*マーク 赤紫）",
                     "タイル 4（.*マーク 黒）")
        s.shoot("main-playing", s.main)

        s.focus_main()
        s.keys("1", "2")
        s.click(1, board.buttons["OK"])
        result = s.wait_dialog("the result dialog")
        if result.title() == "お見事！":
            raise Failure("cracked the code by chance; run again")
        s.shoot("result", s.main, result)
        s.keys("Return")
        s.wait_no_dialog()

        s.focus_main()
        s.keys("F2")
        question = s.wait_dialog("the question")
        s.shoot("question", question)
        s.keys("Return")  # はい is the default
        reveal = wait_for("the reveal dialog", lambda: [
            w for w in s.other_windows() if w.title() == "あなたの負け！"], LIMIT, s.game)[0]
        wait_for("Openbox to frame the reveal", reveal.framed, LIMIT, s.game)
        s.shoot("reveal", reveal)
        s.keys("Return")
        s.wait_no_dialog()
        s.stop_game()

        s.start_game(40, 40, env={"QT_SCALE_FACTOR": "2"})
        s.focus_main()
        s.keys("F2", "4", "7")
        s.wait_names(session.accessible(s.game), "解答欄 1（4）", "解答欄 2（7）")
        s.shoot("main-hidpi", s.main)
        s.stop_game()
    say(f"done: {out}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(run(lambda: shoot_all(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])),
                 deadline=300))
