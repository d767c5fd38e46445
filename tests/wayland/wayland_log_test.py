#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""wayland_paint knows the game's first frame from the client's protocol log: a buffer
attached to a surface, and that surface committed after it. Each case is a few lines of a log
as a libwayland writes it ("@" before an object's id up to 1.22, "#" from 1.23 on, colours
when asked for) and whether it shows a first frame.

    /usr/bin/python3 tests/wayland/wayland_log_test.py
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wayland_paint import first_paint  # noqa: E402

ESC = "\x1b"

# (what, log lines, a first frame?)
CASES = [
    ("libwayland 1.21: attach, then commit",
     ["[1234567.890]  -> wl_surface@12.attach(wl_buffer@35, 0, 0)",
      "[1234567.891]  -> wl_surface@12.damage_buffer(0, 0, 240, 180)",
      "[1234567.892]  -> wl_surface@12.commit()"], True),
    ("libwayland 1.23: a queue's name, '#' for '@'",
     ["[1234567.890] {Default Queue}  -> wl_surface#12.attach(wl_buffer#35, 0, 0)",
      "[1234567.892] {Default Queue}  -> wl_surface#12.commit()"], True),
    ("libwayland 1.26: a clock time, the thread, colours",
     [f"[12:34:56.789012] TID#4242  -> {ESC}[1;34mwl_surface{ESC}[0m#{ESC}[32m12{ESC}[0m."
      f"{ESC}[1mattach{ESC}[0m(wl_buffer#35, 0, 0)",
      f"[12:34:56.789100] TID#4242  -> {ESC}[1;34mwl_surface{ESC}[0m#12.commit()"], True),
    ("a commit with no buffer attached (the surface's role set up)",
     ["[1.000]  -> wl_surface#12.commit()",
      "[1.001]  -> xdg_surface#13.get_toplevel(new id xdg_toplevel#14)"], False),
    ("a buffer attached but never committed",
     ["[1.000]  -> wl_surface#12.attach(wl_buffer#35, 0, 0)",
      "[1.001]  -> wl_surface#12.damage_buffer(0, 0, 240, 180)"], False),
    ("a commit before the attach only",
     ["[1.000]  -> wl_surface#12.commit()",
      "[1.001]  -> wl_surface#12.attach(wl_buffer#35, 0, 0)"], False),
    ("another surface committed after the attach",
     ["[1.000]  -> wl_surface#12.attach(wl_buffer#35, 0, 0)",
      "[1.001]  -> wl_surface#112.commit()",
      "[1.002]  -> wl_surface#1.commit()"], False),
    ("a surface with no buffer (attach of null), then commit",
     ["[1.000]  -> wl_surface#12.attach(nil, 0, 0)",
      "[1.001]  -> wl_surface#12.commit()"], False),
]


class FirstPaint(unittest.TestCase):
    def test_logs(self):
        for what, lines, painted in CASES:
            with self.subTest(what):
                self.assertIs(first_paint("\n".join(lines) + "\n"), painted)


if __name__ == "__main__":
    unittest.main()
