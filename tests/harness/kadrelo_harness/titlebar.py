# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Whether a window manager shows a window's title whole, judged from the pixels it draws.

Reading _NET_WM_NAME back says only what the program asked for; a window manager that keeps an
icon and three buttons on a narrow dialog cuts the title to its first characters and "…". So
the title is first drawn on a wide window of the harness's own, where it has all the room it
needs: the columns where its title bar differs from the same bar with an empty title are the
title's picture. A window shows its title whole when that picture is found in its own bar.

    pictures = TitlePictures(session.x)
    picture = pictures.of("あなたの負け！")       # before the program's dialogs are up
    ...
    if not shows_title(session.x, dialog, picture): ...

Both windows must be active when they are read, as a window manager draws inactive titles in
other colours.
"""

import time

from Xlib import X, Xatom

from .errors import Failure
from .geometry import Rect


def _bar_rect(window):
    """The window manager's title bar over window's client area, in root coordinates."""
    extents = window._property("_NET_FRAME_EXTENTS")
    if extents is None or extents[2] <= 0:
        raise Failure(f"{window} has no title bar (no window manager frames it)")
    left, right, top, _bottom = list(extents)
    inner = window.rect()
    return Rect(inner.x - left, inner.y - top, inner.width + left + right, top)


def _grab(xdisplay, rect):
    """(width, height, rows): rect's pixels, each row the X server's 32-bit pixels as bytes."""
    rect = xdisplay.clip(rect)
    xdisplay.stable_image(rect)
    data = xdisplay.root.get_image(rect.x, rect.y, rect.width, rect.height, X.ZPixmap,
                                   0xFFFFFFFF).data
    stride = rect.width * 4
    rows = [bytes(data[row * stride:(row + 1) * stride]) for row in range(rect.height)]
    return rect.width, rect.height, rows


# How far a channel must differ from the empty bar to be the title's ink, and how far the ink
# may differ where it is looked for: the bar behind the text is drawn anew for each width, a
# level or two apart from place to place, while a glyph cut away misses its ink entirely.
INK = 48
TOLERANCE = 24


class Picture:
    """A title as the window manager draws it: its ink pixels, (x, y, (blue, green, red)),
    relative to the top left of the title's box."""

    def __init__(self, title, ink):
        self.title = title
        self.ink = ink
        self.width = max(x for x, _, _ in ink) + 1
        self.height = max(y for _, y, _ in ink) + 1


class TitlePictures:
    """Draws titles on a wide window of the harness's own and keeps their pictures."""

    WIDTH = 700

    def __init__(self, xdisplay):
        self.x = xdisplay
        self.cache = {}

    def of(self, title):
        if title not in self.cache:
            self.cache[title] = self._draw(title)
        return self.cache[title]

    def _draw(self, title):
        from .xwindows import Window

        d = self.x.d
        xwindow = self.x.root.create_window(100, 100, self.WIDTH, 60, 0, X.CopyFromParent,
                                            X.InputOutput, X.CopyFromParent,
                                            background_pixel=d.screen().white_pixel)
        window = Window(self.x, xwindow)
        try:
            xwindow.set_wm_class("kadrelo-harness-title", "KadreloHarness")
            self._name(xwindow, title)
            self._map_framed(xwindow)
            self.x.activate(window)
            bar = _bar_rect(window)
            width, height, named = _grab(self.x, bar)
            self._name(xwindow, " ")  # Openbox names an empty title "Unnamed Window"
            d.sync()
            time.sleep(0.2)
            _, _, empty = _grab(self.x, bar)
        finally:
            xwindow.destroy()
            d.sync()
        # The title's picture: the pixels where the two bars differ clearly.
        ink = []
        for y in range(height):
            for x in range(width):
                named_pixel = named[y][x * 4:x * 4 + 3]
                if max(abs(a - b) for a, b in zip(named_pixel, empty[y][x * 4:x * 4 + 3])) > INK:
                    ink.append((x, y, tuple(named_pixel)))
        if not ink:
            raise Failure(f"the window manager drew no title {title!r} on a {self.WIDTH}-px "
                          "window")
        left = min(x for x, _, _ in ink)
        top = min(y for _, y, _ in ink)
        picture = Picture(title, [(x - left, y - top, pixel) for x, y, pixel in ink])
        if picture.width > self.WIDTH // 2:
            raise Failure(f"the title {title!r} took {picture.width} px: more than the title "
                          "alone changed in the bar")
        return picture

    def _map_framed(self, xwindow):
        """Maps the window and waits until the window manager has framed it. A window mapped
        while Openbox is still starting up can stay unmanaged: it is mapped again then."""
        for _attempt in range(5):
            xwindow.map()
            self.x.d.sync()
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                if xwindow.get_full_property(self.x.atom("_NET_FRAME_EXTENTS"),
                                             X.AnyPropertyType) is not None:
                    return
                time.sleep(0.05)
            xwindow.unmap()
            self.x.d.sync()
        raise Failure("the window manager did not frame the harness's window")

    def _name(self, xwindow, title):
        utf8 = self.x.atom("UTF8_STRING")
        xwindow.change_property(self.x.atom("_NET_WM_NAME"), utf8, 8, title.encode("utf-8"))
        xwindow.change_property(Xatom.WM_NAME, Xatom.STRING, 8,
                                title.encode("latin-1", "replace"))


def shows_title(xdisplay, window, picture):
    """Whether window's title bar holds the title's picture whole: every ink pixel of it, at
    one place."""
    width, height, rows = _grab(xdisplay, _bar_rect(window))

    def matches(left, top):
        for x, y, pixel in picture.ink:
            offset = (left + x) * 4
            shown = rows[top + y][offset:offset + 3]
            if max(abs(a - b) for a, b in zip(shown, pixel)) > TOLERANCE:
                return False
        return True

    return any(matches(left, top)
               for top in range(height - picture.height + 1)
               for left in range(width - picture.width + 1))
