# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""A player at the real program: the moves a person makes on Kadrelo's windows, each waiting
on what the program shows (a title, a dialog, an accessible name), never on a fixed sleep.

    player = Player(session, step=20)                 # an XSession
    player.start(binary, draws="1,2,3,4")             # the main window, titled "Kadrelo"
    player.new_game()                                 # F2 -> "Kadrelo - 1st Try"
    player.type("5678")
    player.ok()                                       # a click on the board's OK
    result = player.wait_result()                     # the result dialog's X window
    player.acknowledge(result.title())                # Return, and it has closed
    player.give_up()                                  # F2, はい to the question
    player.acknowledge(facts.text("lossVerdict"))     # the reveal

Every title, question and name it waits for is the rules' own, read from kadrelo_harness.facts;
so are the constants drivers import from here (IDLE, FIRST_TRY, WIN, LOSS, ...), read when
first asked for.

What goes through the X server (keys, clicks, titles, dialogs found by title) works in any
XSession, with or without a window manager: with one a window is given the keyboard as a click
on its task bar entry would (_NET_ACTIVE_WINDOW), without one directly. What reads or presses
the controls by name (the board's rectangles for clicks and drags, the result's label, the
history, presses through accessible actions) needs the accessibility bus; it says so when the
session has none.
"""

import re

from . import facts
from .errors import Failure
from .runner import say, wait_for

MENU_KEYS = {"alt+g": "Game", "alt+h": "Help"}

# The texts drivers wait for, from the rules (facts): read on first use, so importing this
# module needs no facts file.
_TEXTS = {
    "IDLE": facts.idle_title,  # the main window's title with no game
    "FIRST_TRY": lambda: facts.try_title(1),
    "QUESTION": lambda: facts.text("questionCaption"),  # the caption of both questions
    "ASK_END": lambda: facts.text("askEndGame"),
    "ASK_AGAIN": lambda: facts.text("askPlayAgain"),
    "WIN": lambda: facts.verdict("4H0B"),
    "LOSS": lambda: facts.text("lossVerdict"),
    "ABOUT": lambda: facts.text("aboutTitle"),
    # The questions' buttons and the menu bar's menus, as AT-SPI names them (no "&").
    "YES": lambda: re.escape(facts.accessible("yesAnswer")),
    "NO": lambda: re.escape(facts.accessible("noAnswer")),
    "GAME_MENU": lambda: facts.accessible("gameMenu"),
    "HELP_MENU": lambda: facts.accessible("helpMenu"),
}


def __getattr__(name):
    """IDLE, FIRST_TRY, QUESTION, ASK_END, ASK_AGAIN, WIN, LOSS, ABOUT; YES and NO (patterns
    of the questions' buttons); GAME_MENU and HELP_MENU."""
    if name in _TEXTS:
        return _TEXTS[name]()
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


def _questions():
    return {facts.text("askEndGame"): "the question to end the game",
            facts.text("askPlayAgain"): "the play-again question"}


class Player:
    """Plays one program at a time in an XSession.

    step: seconds each awaited change may take. key_delay: seconds between typed keys.
    verbose: says each title reached and each dialog answered.
    """

    def __init__(self, session, step=20, key_delay=0.03, verbose=False):
        self.session, self.x = session, session.x
        self.step = step
        self.key_delay = key_delay
        self.verbose = verbose
        self.game = self.main = None
        self._app = self._board = None

    def note(self, text):
        if self.verbose:
            say(text)

    # -- the program --------------------------------------------------------------------------

    def start(self, binary, *args, draws=None, env=None, name="kadrelo", wrapper=(),
              seconds=None):
        """Starts binary (behind wrapper, valgrind say) and waits for its main window titled
        "Kadrelo", framed when a window manager runs. draws: KADRELO_SCRIPTED_DRAWS."""
        env = dict(env or {})
        if draws is not None:
            env["KADRELO_SCRIPTED_DRAWS"] = draws
        self._app = self._board = None
        self.game = self.session.start_program([*wrapper, binary, *args], name=name, env=env)
        self.main = self.session.wait_window(facts.idle_title(), self.game, seconds or self.step)
        if self.session.window_manager:
            wait_for("the window manager to frame the main window", self.main.framed,
                     seconds or self.step, self.game)
        return self.main

    def end(self):
        """Ends the program and everything it started."""
        self.game.end()

    # -- the X server's view ------------------------------------------------------------------

    def title(self):
        return self.main.title()

    def wait_title(self, title, seconds=None):
        wait_for(f"the title {title!r}", lambda: self.main.title() == title,
                 seconds or self.step, self.game)
        self.note(f"title: {title}")

    def windows(self):
        """(dialogs, menus): the program's visible windows besides the main window; menus
        are its pop-ups."""
        dialogs, menus = [], []
        for window in self.x.windows(pid=self.game.pid):
            if window == self.main:
                continue
            try:
                (menus if window.is_popup() else dialogs).append(window)
            except Exception:  # noqa: BLE001 - gone while it was looked at
                continue
        return dialogs, menus

    def dialogs(self):
        return self.windows()[0]

    def menus(self):
        return self.windows()[1]

    def wait_dialog(self, title=None, alone=False, seconds=None):
        """The program's dialog titled title (any dialog when title is None), alone on screen
        when alone is set; framed when a window manager runs."""
        def found():
            dialogs = self.dialogs()
            if alone and len(dialogs) != 1:
                return None
            named = [w for w in dialogs if title is None or w.title() == title]
            if title is not None and len(named) > 1:
                raise Failure(f"{len(named)} dialogs titled {title!r}")
            return named[0] if named else None

        what = "a dialog" if title is None else f"a dialog titled {title!r}"
        dialog = wait_for(f"{what}{' alone' if alone else ''}", found, seconds or self.step,
                          self.game)
        if self.session.window_manager:
            wait_for(f"the window manager to frame {dialog}", dialog.framed,
                     seconds or self.step, self.game)
        return dialog

    def wait_no_dialog(self, what="every dialog", seconds=None):
        wait_for(f"{what} to close", lambda: not self.dialogs(), seconds or self.step,
                 self.game)

    def wait_result(self, verdict=None, seconds=None):
        """The result dialog, alone: titled verdict, or with any title but the questions'
        and the About box's."""
        if verdict is not None:
            return self.wait_dialog(verdict, alone=True, seconds=seconds)
        dialog = self.wait_dialog(alone=True, seconds=seconds)
        if dialog.title() in (facts.text("questionCaption"), facts.text("aboutTitle")):
            raise Failure(f"a dialog titled {dialog.title()!r} opened, not a result")
        return dialog

    # -- input ---------------------------------------------------------------------------------

    def focus(self, window=None):
        """Gives window (the main window by default) the keyboard."""
        window = window or self.main
        if self.session.window_manager:
            self.x.activate(window)
        else:
            self.x.focus(window)

    def send(self, *keys, delay=None):
        """Types keys to whatever has the keyboard."""
        self.x.key(*keys, delay=self.key_delay if delay is None else delay)

    def keys(self, *keys, to=None, delay=None):
        """Types keys to window to (the main window by default), given the keyboard first."""
        self.focus(to)
        self.send(*keys, delay=delay)

    def type(self, digits):
        self.keys(*digits)

    def clear(self):
        """Esc: クリア empties the slots."""
        self.keys("Escape")

    def new_game(self):
        """F2 with no game running: the title of the first try."""
        self.keys("F2")
        self.wait_title(facts.try_title(1))

    def open_menu(self, key, name=None):
        """Opens a menu of the menu bar by its Alt shortcut and waits for its pop-up; with
        name (GAME_MENU, HELP_MENU), also until AT-SPI shows that menu's pop-up."""
        self.keys(key)
        wait_for(f"the {MENU_KEYS.get(key, key)} menu to open", self.menus, self.step,
                 self.game)
        if name is not None:
            app = self.app
            roles = app.pyatspi
            items = [item for item in app.find_one(app.frame(), roles.ROLE_MENU_BAR)
                     if item is not None and item.name.replace("&", "") == name]
            if len(items) != 1:
                raise Failure(f"no menu {name!r} in the menu bar")
            popup = app.find_one(items[0], roles.ROLE_POPUP_MENU)
            wait_for(f"the menu {name} to open on {key}", lambda: app.showing(popup),
                     self.step, self.game, interval=0.1)

    def quit(self, menu=None):
        """Game > Exit (Alt+G, X). During a game the question follows: answer_question."""
        self.open_menu("alt+g", menu)
        self.send("x")

    def about(self):
        """Help > About (Alt+H, A): the About box."""
        self.open_menu("alt+h")
        self.send("a")
        return self.wait_dialog(facts.text("aboutTitle"), alone=True)

    def answer(self, title, key="Return", seconds=None):
        """Answers the one open dialog, titled exactly title, with key; waits until it has
        gone or been renamed (the question to end a game is followed at once by the reveal,
        in another window or the same) or the program has ended."""
        dialog = self.wait_dialog(title, alone=True, seconds=seconds)
        self.note(f"dialog {title!r}: {key}")
        self.keys(key, to=dialog)
        wait_for(f"the dialog {title!r} to close after {key}",
                 lambda: (not self.game.alive() or dialog not in self.dialogs()
                          or dialog.title() != title), seconds or self.step)
        return dialog

    def acknowledge(self, verdict, key="Return"):
        """Acknowledges the result dialog titled verdict."""
        return self.answer(verdict, key)

    def wait_question(self, text=None, seconds=None):
        """The open question (a dialog titled "Kadrelo"); with text (ASK_END, ASK_AGAIN) the
        accessible alert that reads it (needs the accessibility bus)."""
        if text is None:
            return self.wait_dialog(facts.text("questionCaption"), alone=True, seconds=seconds)
        app = self.app

        def alert():
            alerts = [a for a in app.windows(app.pyatspi.ROLE_ALERT) if text in app.labels(a)]
            return alerts[0] if alerts else None

        return wait_for(_questions().get(text, f"the question {text!r}"), alert,
                        seconds or self.step, self.game, interval=0.2)

    def answer_question(self, yes=True, text=None, by="key", seconds=None):
        """Answers the open question: by key, Return (はい, the default) or Escape (いいえ) to
        its window, and waits until it has closed; by "action", its button pressed through
        AT-SPI, and returns the question's accessible at once."""
        if by == "key":
            if text is not None:
                self.wait_question(text, seconds)
            return self.answer(facts.text("questionCaption"), "Return" if yes else "Escape",
                               seconds)
        if by != "action":
            raise ValueError(f"answer by {by!r}")
        if text is None:
            question = wait_for("a question",
                                lambda: (self.app.windows(self.app.pyatspi.ROLE_ALERT)
                                         or [None])[0], seconds or self.step, self.game)
        else:
            question = self.wait_question(text, seconds)
        self.press(re.escape(facts.accessible("yesAnswer" if yes else "noAnswer")), question)
        return question

    def give_up(self, yes=True, by="key"):
        """F2 during a game, and the answer to the question to end it; after はい the reveal
        (LOSS) is open."""
        self.keys("F2")
        return self.answer_question(yes, by=by)

    def play_again(self, yes=True, text=None, by="key", seconds=None):
        """Answers the question that follows a won game's celebration."""
        return self.answer_question(yes, text, by, seconds)

    # -- the board, by its accessible names ----------------------------------------------------

    def application(self, seconds=None):
        """The program on the accessibility bus (controls.Application), found once."""
        if self._app is None:
            if not self.session.accessibility:
                raise Failure("this move reads the controls by name: the session needs the "
                              "accessibility bus")
            self._app = self.session.accessible(self.game, seconds or self.step)
        return self._app

    @property
    def app(self):
        return self.application()

    def board(self):
        """Where the main window's controls are (controls.Board), read once a program. Waited
        for: a program joins the accessibility bus before it publishes its window there, and a
        slow one (under valgrind, on a busy machine) some time before."""
        if self._board is None:
            self._board = wait_for("the main window's controls over AT-SPI", self.app.board,
                                   self.step, self.game)
        return self._board

    def ok(self, by="click"):
        """Presses the board's OK: a click on it, or its accessible action (by="action")."""
        if by == "click":
            self.x.click(*self.board().buttons[facts.text("okCaption")].center())
        elif by == "action":
            self.press(re.escape(facts.text("okCaption")))
        else:
            raise ValueError(f"OK by {by!r}")

    def drag(self, digit, slot, steps=4, pause=0.03):
        """Drags the tile of digit onto slot (1 to 4) with the mouse."""
        board = self.board()
        self.x.drag(board.tiles[digit].center(), board.slots[slot - 1].center(), steps=steps,
                    pause=pause)

    def mark(self, digit):
        """A right click on a tile: its mark steps once."""
        self.x.click(*self.board().tiles[digit].center(), 3)

    def button(self, pattern, window=None):
        """The push button whose accessible name matches pattern in window (an accessible;
        the main window by default)."""
        return self.app.find_one(window or self.app.frame(), self.app.pyatspi.ROLE_PUSH_BUTTON,
                                 pattern)

    def press(self, pattern, window=None):
        """Presses a push button through its accessible action, as a screen reader would."""
        self.app.press(self.button(pattern, window))

    def _read(self, what, prefix, read):
        """{number: reading} from the main window's labels whose names begin with prefix, each
        of which read (facts.read_tile, facts.read_slot) must know. (The board over the slots
        is a panel whose name says what the last key did: it is not a slot.)"""
        found = {}
        for accessible in self.app.find_all(self.app.frame(), role=self.app.pyatspi.ROLE_LABEL,
                                            name=re.escape(prefix) + ".*"):
            reading = read(accessible.name)
            if reading is None:
                raise Failure(f"a {what} is named {accessible.name!r}, a name no {what} has "
                              f"in {facts.path()}")
            if reading[0] in found:
                raise Failure(f"two {what}s for {reading[0]}")
            found[reading[0]] = reading[1]
        return found

    def tiles(self):
        """{0: state, ..., 9: state} from the tiles' names; a state is one of
        facts.TILE_STATES ("unusable", "usable", "placed", "usable.fuchsia", ...)."""
        return self._read("tile", facts.tile_prefix(), facts.read_tile)

    def slots(self):
        """[content of slot 1, ..., slot 4] from the slots' names: its digit ("5"), or None
        for an empty slot. Fails unless there are exactly the four slots."""
        read = self._read("slot", facts.slot_prefix(), facts.read_slot)
        if sorted(read) != [0, 1, 2, 3]:
            raise Failure(f"the main window has slots {sorted(read)}, not 0 to 3")
        return [None if read[index] is None else str(read[index]) for index in range(4)]

    def wait_slots(self, *contents):
        """Waits until the slots read contents, each a digit ("5") or None for an empty slot."""
        wanted = [None if content is None else str(content) for content in contents]
        return wait_for(f"the slots to read {' '.join(c or '_' for c in wanted)}",
                        lambda: self.slots() == wanted, self.step, self.game)

    def wait_names(self, *patterns):
        """Waits until the main window publishes a name matching each pattern."""
        wait_for(" and ".join(patterns), lambda: all(
            self.app.find_all(self.app.frame(), name=pattern) for pattern in patterns),
            self.step, self.game)

    def history(self):
        """The history list's lines, oldest first."""
        roles = self.app.pyatspi
        listbox = self.app.find_one(self.app.frame(), roles.ROLE_LIST,
                                    re.escape(facts.text("historyName")))
        return [item.name for item in self.app.find_all(listbox, role=roles.ROLE_LIST_ITEM)]

    def labels(self, title):
        """The labels of the program's window named title (a result, the reveal, a
        question), over AT-SPI."""
        roles = self.app.pyatspi
        windows = [w for role in (roles.ROLE_DIALOG, roles.ROLE_ALERT)
                   for w in self.app.windows(role) if w.name == title]
        if len(windows) != 1:
            raise Failure(f"{len(windows)} accessible windows named {title!r}")
        return self.app.labels(windows[0])

    def celebrating(self):
        """The board blinks after a win: the main window takes no input until the play-again
        question."""
        return not self.app.sensitive(self.app.frame())
