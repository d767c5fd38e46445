#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""The real game on Qt's Wayland platform under a headless compositor (weston, pixman): it
starts, paints its first frame, and a screenshot of the compositor's output shows the board in
its colours: the board's background holding ten tiles in two rows of five, four square slots
in a row below them and the white history list to the right. The board's, the tiles' and the
slots' colours are those the rules give a game not started (kadrelo_harness.facts: green,
yellow and cyan today); the list's white is Qt's. Then the game and the compositor are ended
by their process ids.

There is no seat on the headless compositor, so no input is sent; play is covered on the
offscreen and X11 platforms.

    /usr/bin/python3 tests/wayland/wayland_paint.py PATH-TO-KADRELO
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import (Failure, WaylandSession, facts, require, run, say,  # noqa: E402
                             wait_for)

LIMIT = 30
WHITE = (255, 255, 255)  # Qt's base colour of a list, which the game leaves as it is
# A buffer attached to a surface and committed: with WAYLAND_DEBUG the client logs each request
# it sends ("-> "), an object as its interface and id. libwayland joins the two with "@" in 1.21
# (Debian 12) and with "#" in 1.23 and later; either is read. 1.26 colours the log when
# FORCE_COLOR is set: the colours are left aside.
ATTACH = re.compile(r"-> wl_surface[@#](\d+)\.attach\(wl_buffer[@#]\d+")
COMMIT = r"-> wl_surface[@#]{surface}\.commit\(\)"
COLOURS = re.compile(r"\x1b\[[0-9;]*m")


def first_paint(log_text):
    """True once some surface has had a buffer attached and then been committed."""
    log_text = COLOURS.sub("", log_text)
    for match in ATTACH.finditer(log_text):
        if re.search(COMMIT.format(surface=match.group(1)), log_text[match.end():]):
            return True
    return False


class Picture:
    """A screenshot's pixels (via ImageMagick's PPM output)."""

    def __init__(self, path):
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                             check=True, timeout=LIMIT).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not header:
            raise Failure(f"convert made no 8-bit PPM of {path}")
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.rgb = ppm[header.end():]

    def components(self, colour, within=None):
        """The 4-connected areas of exactly that colour, as (pixel count, x0, y0, x1, y1),
        largest first; within=(x0, y0, x1, y1) limits the search."""
        x0, y0, x1, y1 = within or (0, 0, self.width - 1, self.height - 1)
        target = bytes(colour)
        pixels = set()
        for y in range(y0, y1 + 1):
            row = self.rgb[(y * self.width + x0) * 3:(y * self.width + x1 + 1) * 3]
            start = row.find(target)
            while start != -1:
                if start % 3 == 0:
                    pixels.add((x0 + start // 3, y))
                start = row.find(target, start + 1)
        found = []
        while pixels:
            stack = [pixels.pop()]
            count, bx0, by0, bx1, by1 = 0, self.width, self.height, -1, -1
            while stack:
                x, y = stack.pop()
                count += 1
                bx0, by0, bx1, by1 = min(bx0, x), min(by0, y), max(bx1, x), max(by1, y)
                for neighbour in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if neighbour in pixels:
                        pixels.remove(neighbour)
                        stack.append(neighbour)
            found.append((count, bx0, by0, bx1, by1))
        return sorted(found, reverse=True)


def distinct(values, tolerance=2):
    """How many values there are, counting those within tolerance of each other as one."""
    groups = []
    for value in sorted(values):
        if not groups or value - groups[-1] > tolerance:
            groups.append(value)
    return len(groups)


def board_problems(picture):
    """What is wrong with the board in the picture; empty when it is drawn right."""
    board_colour = facts.colour("board")
    greens = picture.components(board_colour)
    if not greens:
        return [f"no board colour {board_colour} anywhere"]
    _, gx0, gy0, gx1, gy1 = greens[0]
    board = (gx0, gy0, gx1, gy1)

    def parts(colour):
        # A digit drawn on a tile encloses bits of its colour: only areas of at least a
        # quarter of the largest count as a control.
        areas = picture.components(colour, board)
        return [a for a in areas if a[0] * 4 >= areas[0][0]] if areas else []

    tile_colour, slot_colour = facts.colour("tile.idle"), facts.colour("slot.idle")
    tiles, slots, lists = parts(tile_colour), parts(slot_colour), parts(WHITE)
    problems = []
    if len(tiles) != 10:
        problems.append(f"{len(tiles)} tiles of {tile_colour} on the board, not 10")
    elif (distinct(t[2] for t in tiles), distinct(t[1] for t in tiles)) != (2, 5):
        problems.append(f"the tiles are not two rows of five: {tiles}")
    if len(slots) != 4:
        problems.append(f"{len(slots)} slots of {slot_colour} on the board, not 4")
    else:
        if distinct(s[2] for s in slots) != 1:
            problems.append(f"the slots are not one row: {slots}")
        if tiles and min(s[2] for s in slots) <= max(t[4] for t in tiles):
            problems.append("the slots are not below the tiles")
        if any(abs((s[3] - s[1]) - (s[4] - s[2])) > 2 for s in slots):
            problems.append(f"the slots are not square: {slots}")
    if not lists:
        problems.append("no white history list on the board")
    elif tiles and lists[0][1] <= max(t[3] for t in tiles):
        problems.append("the history list is not right of the tiles")
    return problems


def paint(binary):
    require("weston", "weston-screenshooter", "convert")
    with WaylandSession() as session:
        say(f"weston on {session.socket}")
        game = session.start_program([binary], name="kadrelo",
                                     env={"WAYLAND_DEBUG": "client"})
        wait_for("the game's first frame (a buffer attached and committed)",
                 lambda: first_paint(game.output()), LIMIT, game)
        say("first frame committed")
        shots = 0
        # The compositor may show the frame a moment after the commit: the board is looked
        # for in fresh screenshots until it is there, and judged on the last one.
        shot = session.path("screen.png")
        end = time.monotonic() + LIMIT
        while True:
            session.screenshot(shot)
            shots += 1
            problems = board_problems(Picture(shot))
            if not problems or time.monotonic() > end or not game.alive():
                break
            time.sleep(0.2)
        if problems:
            kept = os.path.abspath("wayland-screen.png")
            os.replace(shot, kept)
            raise Failure(f"the screenshot ({kept}) does not show the board: "
                          + "; ".join(problems))
        if not game.alive():
            raise Failure(f"the game ended (status {game.returncode}) after painting")
        say(f"the board is drawn (screenshot {shots}): {facts.colour('board')}, 10 tiles of "
            f"{facts.colour('tile.idle')} in two rows, 4 slots of {facts.colour('slot.idle')} "
            f"below them, the white list right of them")
        game.end()
        session.weston.end()
        if game.alive() or session.weston.alive():
            raise Failure("the game or weston did not end")
    print("PASS: the game painted its board on Wayland and was ended with the compositor")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(run(lambda: paint(os.path.abspath(sys.argv[1])), deadline=100))
