#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""wayland_paint knows the game's first frame from the client's protocol log: a buffer
attached to a surface, and that surface committed after it. Each case is a few lines of a log
as a libwayland writes it ("@" before an object's id in 1.21, "#" in 1.23 and later, in colour
when FORCE_COLOR asks 1.26 for it) and whether it shows a first frame.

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
    ("libwayland 1.26: the time of day",
     ["[05:24:40.587281] {Default Queue}  -> wl_surface#13.commit()",
      "[05:24:40.590996] {Default Queue}  -> wl_surface#13.attach(wl_buffer#14, 0, 0)",
      "[05:24:40.591004] {Default Queue}  -> wl_surface#13.commit()"], True),
    ("libwayland 1.26 in colour (FORCE_COLOR)",
     [f"[05:24:40.590996] {ESC}[36m{{Default Queue}}{ESC}[0m  -> {ESC}[34mwl_surface{ESC}[0m#"
      f"{ESC}[32m13{ESC}[0m.{ESC}[35mattach{ESC}[0m({ESC}[34mwl_buffer{ESC}[0m#14, 0, 0)",
      f"[05:24:40.591004] {ESC}[36m{{Default Queue}}{ESC}[0m  -> {ESC}[34mwl_surface{ESC}[0m#"
      f"{ESC}[32m13{ESC}[0m.{ESC}[35mcommit{ESC}[0m()"], True),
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
