# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Rectangles on the screen, in the root window's coordinates."""


class Rect:
    """A rectangle on the screen."""

    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = int(x), int(y), int(width), int(height)

    def center(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def contains(self, x, y):
        return self.x <= x < self.x + self.width and self.y <= y < self.y + self.height

    def union(self, other):
        x0, y0 = min(self.x, other.x), min(self.y, other.y)
        x1 = max(self.x + self.width, other.x + other.width)
        y1 = max(self.y + self.height, other.y + other.height)
        return Rect(x0, y0, x1 - x0, y1 - y0)

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"
