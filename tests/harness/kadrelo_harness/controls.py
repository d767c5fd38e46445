# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""The program as assistive technology sees it (AT-SPI, pyatspi): its windows, and the main
window's controls found by the names and roles the game publishes, with where they are on the
screen. The layout lives only in the windows' code; drivers read it from here.

Roles and states are pyatspi's constants (pyatspi.ROLE_PUSH_BUTTON, pyatspi.STATE_SHOWING),
compared as such: their printed names are at-spi2-core's wording, which differs between its
releases (a push button is named "push button" in 2.46 and "button" in 2.56).

Names the main window publishes (forms/MainView.cpp) are the rules' texts, which drivers read
from facts: the tiles' and slots' descriptions, the push buttons スタート, OK and クリア, the
history list.
"""

import re

from . import facts
from .errors import Failure
from .runner import wait_for
from .geometry import Rect

# The main window's push buttons, by their captions' names among the facts.
BUTTONS = ("startCaption", "okCaption", "clearCaption")


def _pyatspi():
    import pyatspi

    return pyatspi


def role_text(role):
    """A role for a message: its constant's name (ROLE_PUSH_BUTTON), the same in every
    release."""
    return "object of any role" if role is None else str(role)


class Application:
    """One program's accessible application."""

    def __init__(self, accessible, program):
        self.pyatspi = _pyatspi()
        self.app = accessible
        self.program = program

    @classmethod
    def find(cls, program, seconds):
        pyatspi = _pyatspi()

        def lookup():
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == program.pid:
                    return app
            return None

        return cls(wait_for(f"{program.name} on the accessibility bus", lookup, seconds,
                            program), program)

    # -- reading ----------------------------------------------------------------------------

    @staticmethod
    def fresh(accessible):
        """Names and states are read from the program, never from a stale cache."""
        try:
            accessible.clearCache()
        except Exception:  # noqa: BLE001 - an object that has just gone
            pass
        return accessible

    def states(self, accessible):
        """The object's states now, as pyatspi's constants (pyatspi.STATE_ACTIVE, ...)."""
        self.fresh(accessible)
        return set(accessible.getState().getStates())

    def has(self, accessible, state):
        """Whether the object is in state (a constant such as pyatspi.STATE_FOCUSED) now."""
        return state in self.states(accessible)

    def sensitive(self, accessible):
        return self.has(accessible, self.pyatspi.STATE_SENSITIVE)

    def showing(self, accessible):
        return self.has(accessible, self.pyatspi.STATE_SHOWING)

    def walk(self, root):
        if root is None:
            return
        yield root
        for index in range(root.childCount):
            yield from self.walk(root.getChildAtIndex(index))

    def find_all(self, root, role=None, name=None):
        """Every object under root (itself included) with that role (a constant such as
        pyatspi.ROLE_LABEL) and a name that matches the regular expression name in full."""
        found = []
        for accessible in self.walk(self.fresh(root)):
            if role is not None and accessible.getRole() != role:
                continue
            if name is not None and not re.fullmatch(name, accessible.name or ""):
                continue
            found.append(accessible)
        return found

    def find_one(self, root, role, name=None):
        found = self.find_all(root, role, name)
        if len(found) != 1:
            raise Failure(f"expected one {role_text(role)} named {name!r}, found "
                          f"{[a.name for a in found]}")
        return found[0]

    def windows(self, role):
        """The application's top-level windows of a role (pyatspi.ROLE_FRAME, ROLE_DIALOG,
        ROLE_ALERT) on screen."""
        self.fresh(self.app)
        return [w for w in self.app if w is not None and w.getRole() == role
                and self.showing(w)]

    def frame(self):
        """The main window: the application's one top-level window of the frame role."""
        frames = [w for w in self.fresh(self.app)
                  if w is not None and w.getRole() == self.pyatspi.ROLE_FRAME]
        if len(frames) != 1:
            raise Failure(f"expected one frame, found {[w.name for w in frames]}")
        return self.fresh(frames[0])

    def labels(self, window):
        return [a.name for a in self.find_all(window, role=self.pyatspi.ROLE_LABEL)]

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return Rect(box.x, box.y, box.width, box.height)

    def board(self):
        """Where the main window's controls are now (Board)."""
        return Board(self)

    def press(self, button):
        """Presses a button through its accessible action, as a screen reader would."""
        action = button.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        if "Press" not in names:
            raise Failure(f"{button.name!r} offers no Press action, only {names}")
        if not action.doAction(names.index("Press")):
            raise Failure(f"the Press action of {button.name!r} was refused")

    def dump(self):
        """The accessible tree as text, for failure reports."""
        lines = []

        def visit(accessible, depth):
            if accessible is None:
                return
            try:
                now = self.states(accessible)
                shown = (self.pyatspi.STATE_SHOWING, self.pyatspi.STATE_SENSITIVE,
                         self.pyatspi.STATE_ACTIVE, self.pyatspi.STATE_FOCUSED)
                states = ",".join(self.pyatspi.stateToString(state) for state in shown
                                  if state in now)
                lines.append(f"{'  ' * depth}[{accessible.getRoleName()}] "
                             f"{accessible.name!r} {states}")
                for index in range(accessible.childCount):
                    visit(accessible.getChildAtIndex(index), depth + 1)
            except Exception as problem:  # noqa: BLE001 - a window closing under us
                lines.append(f"{'  ' * depth}(unreadable: {problem})")

        visit(self.app, 0)
        return "--- the accessible tree\n" + "\n".join(lines)


class Board:
    """The main window's controls, each with its rectangle on the screen, read once.

    tiles: {digit: Rect}; slots: [Rect of slot 1, ..., slot 4]; buttons: {caption: Rect};
    history: the list's Rect; client: the window below its menu bar; frame: the whole window.
    """

    def __init__(self, application):
        app = application
        frame = app.frame()
        self.frame = app.extents(frame)
        self.tiles, slots = {}, {}
        prefixes = "|".join(re.escape(p) for p in (facts.tile_prefix(), facts.slot_prefix()))
        roles = app.pyatspi
        for accessible in app.find_all(frame, role=roles.ROLE_LABEL, name=f"({prefixes}).*"):
            tile, slot = facts.read_tile(accessible.name), facts.read_slot(accessible.name)
            if tile and tile[0] not in self.tiles:
                self.tiles[tile[0]] = app.extents(accessible)
            elif slot and slot[0] not in slots:
                slots[slot[0]] = app.extents(accessible)
            else:
                raise Failure(f"an unexpected or repeated control {accessible.name!r}")
        if sorted(self.tiles) != list(range(10)) or sorted(slots) != [0, 1, 2, 3]:
            raise Failure(f"tiles {sorted(self.tiles)} and slots {sorted(slots)} (from 0) found")
        self.slots = [slots[index] for index in (0, 1, 2, 3)]
        captions = [facts.text(key) for key in BUTTONS]
        self.buttons = {name: app.extents(app.find_one(frame, roles.ROLE_PUSH_BUTTON,
                                                       re.escape(name)))
                        for name in captions}
        self.history = app.extents(app.find_one(frame, roles.ROLE_LIST,
                                                re.escape(facts.text("historyName"))))
        menubar = app.extents(app.find_one(frame, roles.ROLE_MENU_BAR))
        top = menubar.y + menubar.height
        self.client = Rect(self.frame.x, top, self.frame.width,
                           self.frame.y + self.frame.height - top)
        self.controls = (list(self.tiles.values()) + self.slots + list(self.buttons.values())
                         + [self.history])
        for rect in self.controls:
            if not (self.client.contains(rect.x, rect.y)
                    and self.client.contains(rect.x + rect.width - 1, rect.y + rect.height - 1)):
                raise Failure(f"a control at {rect} lies outside the window's client area "
                              f"{self.client}")

    def __repr__(self):
        return (f"client {self.client}, tile 1 {self.tiles[1]}, slot 1 {self.slots[0]}, "
                f"OK {self.buttons['OK']}, history {self.history}")
