# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""The game's texts and colours as the rules give them, for drivers that look for them in the
real program: read from kadrelo-facts.json, which the build writes from rules/
(tests/facts/WriteFacts.cpp, target kadrelo_facts). No driver types a title, a verdict, an
accessible name or a colour of its own; change one in rules/ and the drivers follow.

    from kadrelo_harness import facts

    facts.text("askEndGame")            # "このゲームを終了しますか？"; every key: facts.texts()
    facts.verdict("2H2B")               # the result dialog's title for that result code
    facts.idle_title()                  # the main window's title with no game
    facts.try_title(2)                  # "Kadrelo - 2nd Try"
    facts.try_number(title)             # 2 for that title, None for a title of no try
    facts.colour("tile.idle")           # (255, 255, 0); "board", "slot.idle", "tile.idle.text"
    facts.tile_name("usable", 5)        # what AT-SPI reads for tile 5 in that state
    facts.read_tile(name)               # (5, "usable"), or None for a name of no tile
    facts.slot_name(0, 7)               # slot 1 holding 7; facts.slot_name(0) when empty
    facts.read_slot(name)               # (0, 7) or (0, None), or None for a name of no slot
    facts.history_speech("5678", "0H0B")  # the history line as assistive technology reads it
    facts.acknowledged_speech("5678", "0H0B", 2)  # a result acknowledged, the next try named
    facts.result_label("0H0B")          # the result dialog's label for a guess that missed
    facts.speech("digit.placed", 0, 5)  # what the board says for 5 typed into slot 1
    facts.try_name(2)                   # "2nd Try"
    facts.reveal_label("1234")          # the reveal's label for that secret
    facts.pattern("revealLabel", secret="([0-9]{4})")  # a regular expression of a template
    facts.accessible("gameMenu")        # a text with a mnemonic, as AT-SPI names it: no "&"

Where the file is: KADRELO_FACTS, which ctest sets for every test registered with
kadrelo_add_tool_test; without it, the default build's (build/tests/facts/). It is read once,
on the first question. A key the file lacks is a Failure naming the key and the file.
"""

import json
import os
import re

from .errors import Failure

DEFAULT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "build",
                       "tests", "facts", "kadrelo-facts.json")
# The states a tile's accessible name tells apart (names."tile.<state>" in the file).
TILE_STATES = ("unusable", "usable", "placed", "usable.fuchsia", "usable.black",
               "placed.fuchsia", "placed.black")

_loaded = None


def path():
    """The facts file read: KADRELO_FACTS, else the default build's."""
    return os.path.abspath(os.environ.get("KADRELO_FACTS") or DEFAULT)


def _facts():
    global _loaded
    if _loaded is None:
        where = path()
        try:
            with open(where, encoding="utf-8") as file:
                _loaded = json.load(file)
        except OSError as error:
            raise Failure(f"the game's texts and colours are not readable at {where} ({error}); "
                          f"the build writes them (target kadrelo_facts), and ctest names the "
                          f"file in KADRELO_FACTS") from None
    return _loaded


def _get(section, key):
    table = _facts()[section]
    if key not in table:
        raise Failure(f"no {key!r} among the {section} in {path()}; there are {sorted(table)}")
    return table[key]


def texts():
    """{key: text}: every plain text the file holds (GameTexts' names)."""
    return dict(_facts()["texts"])


def text(key):
    """A text by its name in rules/GameTexts.h, e.g. "askEndGame", "aboutTitle"; and
    "lossVerdict" (the title of the reveal of a game given up), "crackedLabel" (the result
    dialog's label for a cracked code)."""
    return _get("texts", key)


def accessible(key):
    """text(key) as AT-SPI names a control that carries it: the mnemonic's "&" dropped."""
    return re.sub(r"&(.)", r"\1", text(key))


def verdict(code):
    """The result dialog's title for a result code, "0H0B" to "4H0B" (a cracked code's
    praise)."""
    return _get("verdicts", code)


def verdicts():
    """{result code: verdict} for every code a guess can earn."""
    return dict(_facts()["verdicts"])


def idle_title():
    """The main window's title with no game."""
    return _facts()["titles"]["idle"]


def try_title(number):
    """The main window's title while the try of that number (1 or more) is to be made."""
    tries = _facts()["titles"]["tries"]
    if not 1 <= number <= len(tries):
        raise Failure(f"no title for try {number} in {path()} (tries 1 to {len(tries)})")
    return tries[number - 1]


def try_number(title):
    """The try a main window's title names; None for the idle title or any other."""
    tries = _facts()["titles"]["tries"]
    return tries.index(title) + 1 if title in tries else None


def colour(key):
    """(red, green, blue) by name: "board", and "tile.<state>" or "slot.<state>" for the
    states idle, composing, celebrating and blinking (a blink's swapped look), "tile.placed"
    and "tile.marked.fuchsia" or ".black"; the celebration's tiles by parity,
    "tile.celebrating.odd" (1, 3, ..., 9) and ".even". A ".text" suffix asks for the colour of
    the digit drawn on it."""
    return tuple(_get("colours", key))


def tile_name(state, digit):
    """What assistive technology reads for the tile of digit in state (TILE_STATES)."""
    return _get("names", f"tile.{state}")[digit]


def slot_name(index, digit=None):
    """What assistive technology reads for the slot at index (0 to 3), holding digit or empty
    (None)."""
    names = _facts()["names"]
    return names["slot.empty"][index] if digit is None else names["slot.holding"][index][digit]


def read_tile(name):
    """(digit, state) for a tile's accessible name; None for a name no tile has."""
    for state in TILE_STATES:
        names = _get("names", f"tile.{state}")
        if name in names:
            return names.index(name), state
    return None


def read_slot(name):
    """(index, digit or None) for a slot's accessible name; None for a name no slot has."""
    names = _facts()["names"]
    if name in names["slot.empty"]:
        return names["slot.empty"].index(name), None
    for index, holding in enumerate(names["slot.holding"]):
        if name in holding:
            return index, holding.index(name)
    return None


def tile_prefix():
    """What every tile's name begins with (the word for a tile and a space)."""
    return os.path.commonprefix([n for s in TILE_STATES for n in _get("names", f"tile.{s}")])


def slot_prefix():
    """What every slot's name begins with."""
    names = _facts()["names"]
    return os.path.commonprefix(names["slot.empty"] + [n for h in names["slot.holding"]
                                                       for n in h])


def history_speech(guess, code):
    """A history line as assistive technology reads it: the guess and its result code."""
    speeches = _get("templates", "historySpeech")
    if code not in speeches:
        raise Failure(f"no history line for the result {code!r} in {path()}")
    return speeches[code].replace("{guess}", guess)


def acknowledged_speech(guess, code, try_number):
    """What a screen reader hears when the result of guess is acknowledged and the game goes on
    with the try of that number: the history line, then the try's name."""
    return (_get("templates", "acknowledgedSpeech")
            .replace("{history}", history_speech(guess, code))
            .replace("{try}", try_name(try_number)))


def result_label(code):
    """The result dialog's label for a guess that missed, by its result code."""
    return _get("templates", "resultLabel").replace("{code}", code)


def try_name(number):
    """The name of the try of that number (1 or more), as titles and speech end with it."""
    names = _get("speeches", "tries")
    if not 1 <= number <= len(names):
        raise Failure(f"no name for try {number} in {path()} (tries 1 to {len(names)})")
    return names[number - 1]


SPEECHES = {
    "digit.placed": "slot index, digit: the digit typed into that slot",
    "digit.began": "digit: the first digit of the next guess, on a board holding the last one",
    "digit.refused": "slot index, digit: the digit typed again while it sits in that slot",
    "erased": "slot index, digit: Backspace taking the digit back from that slot",
    "missing": "slots filled: Enter on a board whose first slots (so many) are filled",
    "board.empty": "the board read out (Space, Esc) while no slot is filled",
    "board.first": "digit: the board read out with that digit alone in the first slot",
}


def speech(key, *index):
    """What a screen reader hears from the board after a key, in the states of SPEECHES:
    speech("digit.placed", 0, 5) for 5 typed into slot 1, speech("board.empty")."""
    value = _get("speeches", key)
    for position in index:
        if not isinstance(value, list) or not 0 <= position < len(value):
            raise Failure(f"no speech {key!r} at {index} in {path()} ({SPEECHES.get(key)})")
        value = value[position]
    if not isinstance(value, str):
        raise Failure(f"the speech {key!r} takes more than {index} ({SPEECHES.get(key)})")
    return value


def reveal_label(secret):
    """The reveal's label for a secret of four digits, "1234"."""
    return _get("templates", "revealLabel").replace("{secret}", secret)


def version_line(version):
    """The About box's line for a version, "0.20"."""
    return _get("templates", "versionLine").replace("{version}", version)


def pattern(key, **parts):
    """A regular expression for the text of a template ("revealLabel", "versionLine"): its
    words as they are, each {part} replaced by the expression given for it, e.g.
    pattern("revealLabel", secret="([0-9]{4})")."""
    template = _get("templates", key)
    pieces = re.split(r"(\{\w+\})", template)
    return "".join(parts[piece[1:-1]] if i % 2 else re.escape(piece)
                   for i, piece in enumerate(pieces))
