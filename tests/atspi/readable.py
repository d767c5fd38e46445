#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Plays Kadrelo with real X input and reads every step back over AT-SPI, as a screen reader
would.

    /usr/bin/python3 readable.py path/to/kadrelo

The private X server, session bus and accessibility bus come from tests/harness; the game runs
with Qt's AT-SPI bridge on. Keys go in through XTEST, buttons are pressed through their AT-SPI
actions, and what the game shows is read from the accessibility tree only. Exit status 0 when
every check holds; otherwise 1 with the reason and a dump of the tree.
Needs: python3-pyatspi, python3-xlib, xvfb, dbus-daemon, at-spi2-core.
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, Player, XSession, facts, run, say, wait_for  # noqa: E402

# Roles and states are compared as pyatspi's constants: at-spi2-core words them differently
# from one release to the next. (Importing pyatspi does not connect to a bus yet.)
import pyatspi  # noqa: E402

# The whole run, set-up and tear-down included, ends within this many seconds.
DEADLINE_SECONDS = int(os.environ.get("KADRELO_ATSPI_DEADLINE", "100"))
# How long one expected change (a name, a state, a window) may take to show over AT-SPI.
STEP_SECONDS = 10


def log(text):
    say(f"atspi: {text}")


def wait(p, what, probe, seconds=STEP_SECONDS):
    return wait_for(what, probe, seconds, p.game, interval=0.1)


def focus_main(p):
    # With no window manager the focus does not come back by itself when a dialog closes.
    p.focus()
    wait(p, "the main window to become active",
         lambda: p.app.has(p.app.frame(), pyatspi.STATE_ACTIVE))


def open_menu(p, key, name):
    """Opens a menu of the menu bar with its Alt shortcut and waits until it is on screen."""
    focus_main(p)
    p.open_menu(key, name)


def score(guess, secret):
    hits = sum(1 for g, s in zip(guess, secret) if g == s)
    common = len(set(guess) & set(secret))
    return f"{hits}H{common - hits}B"


def check(condition, message):
    if not condition:
        raise Failure(message)


def play(p):
    app = p.app
    name, idle = facts.text("gameName"), facts.idle_title()
    start, ok, clear = (facts.text(key) for key in ("startCaption", "okCaption", "clearCaption"))
    # -- The application and its main window -------------------------------------------------
    check((app.app.name or "").lower() == name.lower(),
          f"the application on the accessibility bus is named {app.app.name!r}")
    wait(p, "the main window", lambda: app.windows(pyatspi.ROLE_FRAME))
    check(app.frame().name == idle, f"the idle window is named {app.frame().name!r}")
    windows = [w for w in p.x.windows(pid=p.game.pid) if w.title() == idle]
    check(windows == [p.main], f"expected one window titled {idle}, found {windows}")
    log(f"main window {p.main.id:#x} named {app.frame().name!r}")
    # The window carries the game's icon for title bars and task switchers.
    check(p.main.has_icon(), "the main window has no icon (_NET_WM_ICON)")

    # -- Idle: what is exposed --------------------------------------------------------------
    tiles = p.tiles()
    check(sorted(tiles) == list(range(10)), f"tiles found for digits {sorted(tiles)}")
    check(set(tiles.values()) == {"unusable"}, f"idle tiles read {tiles}")
    check(p.slots() == [None] * 4, f"idle slots read {p.slots()}")
    prefixes = "|".join(re.escape(prefix) for prefix in (facts.tile_prefix(), facts.slot_prefix()))
    panels = app.find_all(app.frame(), role=pyatspi.ROLE_LABEL, name=f"({prefixes}).*")
    check(len(panels) == 14, f"{len(panels)} labels are named as tiles or slots")
    for button, sensitive in ((start, True), (ok, False), (clear, False)):
        check(app.sensitive(p.button(re.escape(button))) == sensitive,
              f"idle: button {button} sensitive={not sensitive}, expected {sensitive}")
    history = facts.text("historyName")
    check(app.find_one(app.frame(), pyatspi.ROLE_LIST).name == history,
          f"the history list is not named {history}")
    check(p.history() == [], f"idle history is {p.history()}")
    menubar = app.find_one(app.frame(), pyatspi.ROLE_MENU_BAR)
    top_items = [item.name.replace("&", "") for item in menubar
                 if item is not None and item.getRole() == pyatspi.ROLE_MENU_ITEM]
    check(top_items == [facts.accessible("gameMenu"), facts.accessible("helpMenu")],
          f"menu bar items {top_items}")
    entries = {a.name.replace("&", "") for a in app.find_all(menubar, role=pyatspi.ROLE_MENU_ITEM)}
    for entry in (facts.accessible(key)
                  for key in ("startMenuItem", "exitMenuItem", "aboutMenuItem")):
        check(entry in entries, f"menu entry {entry!r} missing from {sorted(entries)}")
    log("idle window reads right: 10 tiles, 4 empty slots, buttons, history, menus")

    # -- The About box from the Help menu (Alt+H, A) ----------------------------------------
    open_menu(p, "alt+h", facts.accessible("helpMenu"))
    p.send("a")
    about = wait(p, "the About box", lambda: app.windows(pyatspi.ROLE_DIALOG))
    check(len(about) == 1, f"dialogs on screen: {[d.name for d in about]}")
    about = about[0]
    check(about.name == facts.text("aboutTitle"), f"the About box is named {about.name!r}")
    labels = app.labels(about)
    check(name in labels, f"the About box's labels {labels} do not name {name}")
    version = facts.pattern("versionLine", version=r"[0-9]+\.[0-9]+")
    check(any(re.fullmatch(version, text) for text in labels),
          f"the About box's labels {labels} show no version")
    images = [a.name for a in app.find_all(about, role=pyatspi.ROLE_IMAGE)]
    check(images == [name], f"the About box shows no icon named {name} (images: {images})")
    wait(p, "the About box to take the focus", lambda: app.has(about, pyatspi.STATE_ACTIVE))
    p.send("Return")
    wait(p, "the About box to close", lambda: not app.windows(pyatspi.ROLE_DIALOG))
    log(f"About box {about.name!r} with {labels} opened and closed")

    # -- F2 starts a game ---------------------------------------------------------------------
    focus_main(p)
    p.send("F2")
    first_try = facts.try_title(1)
    wait(p, f"the title {first_try!r}", lambda: app.frame().name == first_try)
    wait(p, "every tile to read usable",
         lambda: set(p.tiles().values()) == {"usable"})
    check(p.slots() == [None] * 4, f"new game slots read {p.slots()}")
    ok_button = re.escape(ok)
    check(not app.sensitive(p.button(ok_button)), "OK is sensitive with no digit placed")
    log(f"F2 started the game: {first_try!r}, every tile usable")

    # -- Digits from the keyboard ---------------------------------------------------------------
    p.send("5")
    wait(p, "slot 1 to read 5", lambda: p.slots() == ["5", None, None, None])
    check(p.tiles()[5] == "placed", f"tile 5 reads {p.tiles()[5]}")
    check(not app.sensitive(p.button(ok_button)), "OK is sensitive with one digit placed")
    p.send("9")
    wait(p, "slot 2 to read 9", lambda: p.slots() == ["5", "9", None, None])
    p.send("Escape")  # Esc presses クリア
    wait(p, "Esc (クリア) to empty the slots", lambda: p.slots() == [None] * 4)
    wait(p, "every tile to read usable after クリア",
         lambda: set(p.tiles().values()) == {"usable"})
    p.send("5", "6", "7", "8")
    wait(p, "the slots to read 5 6 7 8", lambda: p.slots() == ["5", "6", "7", "8"])
    tiles = p.tiles()
    for digit in range(10):
        expected = "placed" if digit in (5, 6, 7, 8) else "usable"
        check(tiles[digit] == expected, f"tile {digit} reads {tiles[digit]}, not {expected}")
    wait(p, "OK to become sensitive", lambda: app.sensitive(p.button(ok_button)))
    check(app.sensitive(p.button(re.escape(clear))),
          "クリア is insensitive with four digits placed")
    p.send("BackSpace")
    wait(p, "Backspace to empty slot 4", lambda: p.slots() == ["5", "6", "7", None])
    check(p.tiles()[8] == "usable", f"tile 8 reads {p.tiles()[8]} once taken back")
    check(not app.sensitive(p.button(ok_button)), "OK stays sensitive with slot 4 emptied")
    p.send("8")
    wait(p, "the slots to read 5 6 7 8 again", lambda: p.slots() == ["5", "6", "7", "8"])
    wait(p, "OK to become sensitive again", lambda: app.sensitive(p.button(ok_button)))
    log("keys 5 9, Esc, 5 6 7 8, Backspace, 8 read back from the slots and tiles")

    # -- OK through its accessible action: the result dialog ------------------------------------
    p.ok(by="action")
    dialogs = wait(p, "the result dialog", lambda: app.windows(pyatspi.ROLE_DIALOG))
    check(len(dialogs) == 1, f"dialogs on screen: {[d.name for d in dialogs]}")
    result = dialogs[0]
    verdict = result.name
    check(verdict and verdict != "Ans", f"the result dialog is named {verdict!r}")
    labels = app.labels(result)
    check(len(labels) == 1, f"the result dialog's labels: {labels}")
    code = labels[0]
    cracked = code == facts.text("crackedLabel")
    check(cracked or re.fullmatch(r"[0-4]H[0-4]B", code), f"the result reads {code!r}")
    if not cracked:
        hits, blows = int(code[0]), int(code[2])
        check(hits + blows <= 4 and (hits, blows) not in ((3, 1), (4, 0)),
              f"{code} cannot be the score of four different digits")
    else:
        code = "4H0B"
    check(verdict == facts.verdict(code),
          f"the result {code} is titled {verdict!r}, not {facts.verdict(code)!r}")
    check(len(app.find_all(result, role=pyatspi.ROLE_PUSH_BUTTON, name=ok_button)) == 1,
          "the result dialog has no OK button")
    log(f"result dialog {verdict!r} reads {code!r}")
    wait(p, "the result dialog to take the focus", lambda: app.has(result, pyatspi.STATE_ACTIVE))
    p.send("Return")
    wait(p, "the result dialog to close", lambda: not app.windows(pyatspi.ROLE_DIALOG))
    history = wait(p, "one history line", lambda: p.history())
    check(len(history) == 1, f"history after one guess: {history}")
    # The list shows "  5678  -->  1H2B"; assistive technology reads it as words.
    check(history[0] == facts.history_speech("5678", code),
          f"the history line reads {history[0]!r}, not the result {code!r} in words")
    log(f"history reads {history[0]!r}")

    if cracked:
        # Cracked at the first try (1 in 5040): the game asks whether to play again.
        p.play_again(yes=False, by="action", seconds=20)
        wait(p, "the idle title", lambda: app.frame().name == idle)
        focus_main(p)
        p.quit(facts.accessible("gameMenu"))
        return None

    second_try = facts.try_title(2)
    check(app.frame().name == second_try, f"after one guess the title is {app.frame().name!r}")

    # -- Quitting from the menu during a game: the question, then the reveal --------------------
    def ask_to_quit():
        focus_main(p)
        p.quit(facts.accessible("gameMenu"))
        alerts = wait(p, "the question", lambda: app.windows(pyatspi.ROLE_ALERT))
        check(len(alerts) == 1, f"alerts on screen: {[a.name for a in alerts]}")
        question = alerts[0]
        texts = app.labels(question)
        check(facts.text("askEndGame") in texts, f"the question reads {texts}")
        return question

    question = ask_to_quit()
    p.press(re.escape(facts.accessible("noAnswer")), question)
    wait(p, "the question to close", lambda: not app.windows(pyatspi.ROLE_ALERT))
    check(p.game.alive(), "the game exited although the answer was いいえ")
    check(app.frame().name == second_try, f"after いいえ the title is {app.frame().name!r}")
    log("answered いいえ: the game goes on")

    question = ask_to_quit()
    p.press(re.escape(facts.accessible("yesAnswer")), question)
    reveal = wait(p, "the reveal dialog", lambda: app.windows(pyatspi.ROLE_DIALOG))[0]
    check(reveal.name == facts.text("lossVerdict"), f"the reveal dialog is named {reveal.name!r}")
    labels = app.labels(reveal)
    match = re.fullmatch(facts.pattern("revealLabel", secret="([0-9]{4})"),
                         labels[0] if len(labels) == 1 else "")
    check(match, f"the reveal reads {labels}")
    secret = match.group(1)
    check(len(set(secret)) == 4, f"the revealed code {secret} repeats a digit")
    check(score("5678", secret) == code, f"5678 against the revealed {secret} scores "
          f"{score('5678', secret)}, the game said {code}")
    log(f"answered はい: {reveal.name!r} reads {labels[0]!r}, consistent with {code}")
    wait(p, "the reveal dialog to take the focus", lambda: app.has(reveal, pyatspi.STATE_ACTIVE))
    p.send("Return")
    return secret


def readable(binary):
    with XSession(accessibility=True) as session:
        p = Player(session, step=STEP_SECONDS, key_delay=0.06)
        p.start(binary, seconds=20)
        log(f"started {binary} (pid {p.game.pid}) on {session.display}")
        session.diagnostics.append(p.application(20).dump)
        play(p)
        returncode = p.game.wait(STEP_SECONDS)
        if returncode is None:
            raise Failure("the game did not exit after quitting from the menu")
        check(returncode == 0, f"the game exited with {returncode}")
        log("the game exited with 0")
    log("PASS")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    binary = os.path.abspath(sys.argv[1])
    if not os.access(binary, os.X_OK):
        sys.exit(f"atspi: FAIL: {binary} is not an executable")
    sys.exit(run(lambda: readable(binary), deadline=DEADLINE_SECONDS))
