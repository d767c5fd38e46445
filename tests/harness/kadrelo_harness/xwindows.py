# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""The harness's own X client (python3-xlib): the program's windows as the X server sees them,
real input through XTEST, and screenshots.

Everything here asks the X server, never the program, so it stays quick however slowly the
program runs (under valgrind, say). Coordinates are the root window's.
"""

import struct
import time
import zlib

from Xlib import X, XK, display, error
from Xlib.ext import xtest

from .errors import Failure
from .geometry import Rect

# Names accepted in key combinations besides X keysym names ("Return", "F2", "a", "5").
MODIFIERS = {"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L", "super": "Super_L"}


class Window:
    """A top-level window of some client."""

    def __init__(self, xdisplay, xwindow):
        self._d = xdisplay
        self.xwindow = xwindow
        self.id = xwindow.id

    def __eq__(self, other):
        return isinstance(other, Window) and other.id == self.id

    def __hash__(self):
        return self.id

    def _property(self, name, kind=X.AnyPropertyType):
        prop = self.xwindow.get_full_property(self._d.atom(name), kind)
        return None if prop is None else prop.value

    def title(self):
        value = self._property("_NET_WM_NAME") or self._property("WM_NAME") or b""
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def wm_class(self):
        """(instance, class) from WM_CLASS."""
        value = self._property("WM_CLASS") or b""
        parts = value.decode("latin-1").split("\0") if isinstance(value, bytes) else []
        return tuple(parts[:2]) if len(parts) >= 2 else ("", "")

    def pid(self):
        value = self._property("_NET_WM_PID", X.AnyPropertyType)
        return int(value[0]) if value is not None and len(value) else None

    def types(self):
        value = self._property("_NET_WM_WINDOW_TYPE")
        return [self._d.atom_name(atom) for atom in value] if value is not None else []

    def is_menu(self):
        return any("MENU" in kind for kind in self.types())

    def is_popup(self):
        """A menu, or another window the window manager never sees (override-redirect): Qt
        types only the first window it makes for a menu; the pop-up of a menu opened again
        is a plain override-redirect window."""
        return self.is_menu() or bool(self.xwindow.get_attributes().override_redirect)

    def has_icon(self):
        value = self._property("_NET_WM_ICON")
        return value is not None and len(value) > 2

    def rect(self):
        """Where the window's client area is on the screen."""
        geometry = self.xwindow.get_geometry()
        origin = self.xwindow.translate_coords(self._d.root, 0, 0)
        return Rect(-origin.x, -origin.y, geometry.width, geometry.height)

    def frame_rect(self):
        """The client area with the window manager's frame around it (_NET_FRAME_EXTENTS)."""
        inner = self.rect()
        extents = self._property("_NET_FRAME_EXTENTS")
        left, right, top, bottom = (list(extents) if extents is not None else [0, 0, 0, 0])
        return Rect(inner.x - left, inner.y - top, inner.width + left + right,
                    inner.height + top + bottom)

    def framed(self):
        return self._property("_NET_FRAME_EXTENTS") is not None

    def __repr__(self):
        try:
            return f"window {self.id:#x} {self.title()!r}"
        except error.XError:
            return f"window {self.id:#x} (gone)"


class XDisplay:
    """A connection to the session's X server."""

    def __init__(self, name):
        try:
            self.d = display.Display(name)
        except (error.DisplayError, OSError) as problem:
            raise Failure(f"cannot open the X display {name}: {problem}") from None
        if not self.d.has_extension("XTEST"):
            raise Failure(f"the X server {name} has no XTEST extension")
        self.root = self.d.screen().root
        # Errors of requests without a reply (focusing a window that has just gone) arrive
        # later; they are kept here instead of being printed.
        self.errors = []
        self.d.set_error_handler(lambda problem, _request: self.errors.append(problem))
        self._atoms = {}
        self._names = {}

    def close(self):
        try:
            self.d.close()
        except Exception:  # noqa: BLE001 - the server may be gone already
            pass

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.d.intern_atom(name)
        return self._atoms[name]

    def atom_name(self, atom):
        if atom not in self._names:
            self._names[atom] = self.d.get_atom_name(atom)
        return self._names[atom]

    # -- windows ----------------------------------------------------------------------------

    def window_manager_running(self):
        prop = self.root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"),
                                           X.AnyPropertyType)
        return prop is not None and len(prop.value) > 0

    def windows(self, pid=None, wm_class=None):
        """The visible (mapped, viewable) top-level windows of clients, filtered by the
        _NET_WM_PID and by the WM_CLASS instance name. Under a window manager a client's
        window sits inside the manager's frame, so the tree is searched for WM_CLASS."""
        found = []

        def visit(xwindow, depth):
            try:
                children = xwindow.query_tree().children
            except error.XError:
                return
            for child in children:
                try:
                    if child.get_attributes().map_state != X.IsViewable:
                        continue
                    window = Window(self, child)
                    if child.get_full_property(self.atom("WM_CLASS"), X.AnyPropertyType):
                        if pid is not None and window.pid() != pid:
                            continue
                        if wm_class is not None and window.wm_class()[0] != wm_class:
                            continue
                        found.append(window)
                    elif depth < 2:
                        visit(child, depth + 1)
                except error.XError:
                    continue  # a window that went while it was looked at

        visit(self.root, 0)
        return found

    def focused_id(self):
        """The id of the window that has the keyboard, or 0 when the server names none (its
        answer is then None or PointerRoot, a number, not a window)."""
        focus = self.d.get_input_focus().focus
        return getattr(focus, "id", 0)

    def focus(self, window, seconds=5.0):
        """Gives window the keyboard and waits until the server says it has it. Fails at
        once when the window is gone or unmapped."""
        end = time.monotonic() + seconds
        while True:
            del self.errors[:]
            try:
                window.xwindow.set_input_focus(X.RevertToParent, X.CurrentTime)
                self.d.sync()
                if self.errors:
                    raise Failure(f"could not focus {window}: {self.errors[-1]}")
                if self.focused_id() == window.id:
                    return
            except error.XError as problem:
                raise Failure(f"could not focus {window}: {problem}") from None
            if time.monotonic() >= end:
                raise Failure(f"{window} did not take the focus within {seconds:g}s")
            time.sleep(0.02)

    def activate(self, window, seconds=5.0):
        """Asks the window manager to raise and focus window (_NET_ACTIVE_WINDOW), as a click
        on its task bar entry would, and waits until it has the keyboard."""
        from Xlib.protocol import event

        message = event.ClientMessage(
            window=window.xwindow, client_type=self.atom("_NET_ACTIVE_WINDOW"),
            data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask
                             | X.SubstructureNotifyMask)
        self.d.sync()
        end = time.monotonic() + seconds
        while self.focused_id() != window.id:
            if time.monotonic() >= end:
                raise Failure(f"the window manager did not activate {window}")
            time.sleep(0.02)

    def stable_image(self, rect, seconds=3.0):
        """Waits until the pixels in rect stop changing (two reads 100 ms apart agree), so a
        screenshot does not catch a repaint half done."""
        rect = self.clip(rect)
        end = time.monotonic() + seconds
        last = None
        while time.monotonic() < end:
            data = self.root.get_image(rect.x, rect.y, rect.width, rect.height, X.ZPixmap,
                                       0xFFFFFFFF).data
            if data == last:
                return
            last = data
            time.sleep(0.1)
        raise Failure(f"the screen at {rect} kept changing for {seconds:g}s")

    # -- input ------------------------------------------------------------------------------

    def _keycode(self, name):
        keysym = XK.string_to_keysym(MODIFIERS.get(name.lower(), name))
        keycode = self.d.keysym_to_keycode(keysym) if keysym else 0
        if not keycode:
            raise Failure(f"no key for {name!r} on this X server")
        return keycode

    def key(self, *combinations, delay=0.03):
        """Types key combinations such as "F2", "5", "alt+h", one after another."""
        for index, combination in enumerate(combinations):
            codes = [self._keycode(part) for part in combination.split("+")]
            for code in codes:
                xtest.fake_input(self.d, X.KeyPress, code)
            for code in reversed(codes):
                xtest.fake_input(self.d, X.KeyRelease, code)
            self.d.sync()
            if delay and index + 1 < len(combinations):
                time.sleep(delay)

    def hold(self, name, seconds):
        """Holds a key down for seconds: the X server repeats it meanwhile, as for a finger
        that rests on it (after its repeat delay, about 25 times a second)."""
        code = self._keycode(name)
        xtest.fake_input(self.d, X.KeyPress, code)
        self.d.sync()
        try:
            time.sleep(seconds)
        finally:
            xtest.fake_input(self.d, X.KeyRelease, code)
            self.d.sync()

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        self.d.sync()

    def button(self, number, down):
        xtest.fake_input(self.d, X.ButtonPress if down else X.ButtonRelease, number)
        self.d.sync()

    def click(self, x, y, number=1, count=1, delay=0.06, hold=0.02):
        """Moves to (x, y) and clicks count times; the button is held for hold seconds, as a
        finger does (a window manager that grabs the press needs that moment too)."""
        self.move(x, y)
        for index in range(count):
            if index:
                time.sleep(delay)
            self.button(number, True)
            time.sleep(hold)
            self.button(number, False)

    def drag(self, start, end, steps=4, pause=0.03, number=1):
        """Presses at start, moves in steps to end and releases there."""
        self.move(*start)
        self.button(number, True)
        for step in range(1, steps + 1):
            time.sleep(pause)
            self.move(start[0] + (end[0] - start[0]) * step // steps,
                      start[1] + (end[1] - start[1]) * step // steps)
        time.sleep(pause)
        self.button(number, False)

    # -- pictures ---------------------------------------------------------------------------

    def screen_rect(self):
        geometry = self.root.get_geometry()
        return Rect(0, 0, geometry.width, geometry.height)

    def clip(self, rect):
        """The part of rect that is on the screen."""
        screen = self.screen_rect()
        x0, y0 = max(rect.x, 0), max(rect.y, 0)
        x1 = min(rect.x + rect.width, screen.width)
        y1 = min(rect.y + rect.height, screen.height)
        if x1 <= x0 or y1 <= y0:
            raise Failure(f"nothing of {rect} is on the screen")
        return Rect(x0, y0, x1 - x0, y1 - y0)

    def screenshot(self, path, rect=None):
        """Saves the screen, or the part of it in rect that is on the screen, as a PNG."""
        rect = self.clip(rect or self.screen_rect())
        image = self.root.get_image(rect.x, rect.y, rect.width, rect.height, X.ZPixmap,
                                    0xFFFFFFFF)
        if self.d.screen().root_depth != 24 or len(image.data) != rect.width * rect.height * 4:
            raise Failure("screenshots need a 24-bit screen of 32-bit pixels")
        write_png(path, rect.width, rect.height, bgrx_to_rgb(image.data))
        return rect


def bgrx_to_rgb(data):
    """The X server's little-endian 32-bit pixels (blue, green, red, pad) as RGB bytes."""
    rgb = bytearray(len(data) // 4 * 3)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    return rgb


def write_png(path, width, height, rgb):
    """A plain 8-bit RGB PNG, rows unfiltered."""
    stride = width * 3
    raw = b"".join(b"\0" + bytes(rgb[row * stride:(row + 1) * stride]) for row in range(height))

    def chunk(kind, payload):
        body = kind + payload
        return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))
