#!/usr/bin/python3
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
from kadrelo_harness import Failure, XSession, run, say, wait_for  # noqa: E402

# The whole run, set-up and tear-down included, ends within this many seconds.
DEADLINE_SECONDS = int(os.environ.get("KADRELO_ATSPI_DEADLINE", "100"))
# How long one expected change (a name, a state, a window) may take to show over AT-SPI.
STEP_SECONDS = 10


def log(text):
    say(f"atspi: {text}")


class Session:
    """The running game as seen over AT-SPI, with helpers to wait for what it shows."""

    def __init__(self, session, game, main):
        self.x = session.x
        self.game = game
        self.main = main
        self.a = session.accessible(game, 20)
        self.app = self.a.app
        self.pyatspi = self.a.pyatspi

    # -- reading -------------------------------------------------------------------------------

    def states(self, accessible):
        return self.a.states(accessible)

    def find_all(self, root, role=None, name=None):
        return self.a.find_all(root, role, name)

    def find_one(self, root, role, name=None):
        return self.a.find_one(root, role, name)

    def windows(self, role):
        return self.a.windows(role)

    def wait(self, what, probe, seconds=STEP_SECONDS):
        return wait_for(what, probe, seconds, self.game, interval=0.1)

    def frame(self):
        return self.a.frame()

    def names(self, pattern):
        return sorted(a.name for a in self.find_all(self.frame(), name=pattern))

    def tile_states(self):
        """{digit: status} read from the tiles' names "タイル N（status）"."""
        tiles = {}
        for accessible in self.find_all(self.frame(), name=r"タイル .*"):
            match = re.fullmatch(r"タイル ([0-9])（(.+)）", accessible.name)
            if not match:
                raise Failure(f"a tile is named {accessible.name!r}")
            if match.group(1) in tiles:
                raise Failure(f"two tiles for digit {match.group(1)}")
            tiles[match.group(1)] = match.group(2)
        return tiles

    def slot_contents(self):
        """[content of slot 1, ..., slot 4] read from "解答欄 N（content）"."""
        slots = {}
        for accessible in self.find_all(self.frame(), name=r"解答欄 .*"):
            match = re.fullmatch(r"解答欄 ([1-9])（(.+)）", accessible.name)
            if not match:
                raise Failure(f"a slot is named {accessible.name!r}")
            slots[int(match.group(1))] = match.group(2)
        return [slots.get(number) for number in range(1, 1 + max(len(slots), 4))]

    def button(self, name):
        return self.find_one(self.frame(), "push button", re.escape(name))

    def sensitive(self, accessible):
        return self.a.sensitive(accessible)

    def history(self):
        listbox = self.find_one(self.frame(), "list")
        return [item.name for item in self.find_all(listbox, role="list item")]

    def dump(self):
        return self.a.dump()

    # -- acting --------------------------------------------------------------------------------

    def focus_main(self):
        # With no window manager the focus does not come back by itself when a dialog closes.
        self.x.focus(self.main)
        self.wait("the main window to become active", lambda: "active" in self.states(self.frame()))

    def keys(self, *keys):
        self.x.key(*keys, delay=0.06)

    def open_menu(self, key, title):
        """Opens a menu of the menu bar with its Alt shortcut and waits until it is on screen."""
        self.focus_main()
        self.keys(key)
        menubar = self.find_one(self.frame(), "menu bar")
        items = [item for item in menubar if item is not None
                 and item.name.replace("&", "") == title]
        if len(items) != 1:
            raise Failure(f"no menu {title!r} in the menu bar")
        popup = self.find_one(items[0], "popup menu")
        self.wait(f"the menu {title} to open on {key}", lambda: "showing" in self.states(popup))

    def press(self, button):
        self.a.press(button)


def score(guess, secret):
    hits = sum(1 for g, s in zip(guess, secret) if g == s)
    common = len(set(guess) & set(secret))
    return f"{hits}H{common - hits}B"


def check(condition, message):
    if not condition:
        raise Failure(message)


def play(s):
    # -- The application and its main window -------------------------------------------------
    check((s.app.name or "").lower() == "kadrelo",
          f"the application on the accessibility bus is named {s.app.name!r}")
    s.wait("the main window", lambda: s.windows("frame"))
    check(s.frame().name == "Kadrelo", f"the idle window is named {s.frame().name!r}")
    windows = [w for w in s.x.windows(pid=s.game.pid) if w.title() == "Kadrelo"]
    check(windows == [s.main], f"expected one window titled Kadrelo, found {windows}")
    log(f"main window {s.main.id:#x} named {s.frame().name!r}")
    # The window carries the game's icon for title bars and task switchers.
    check(s.main.has_icon(), "the main window has no icon (_NET_WM_ICON)")

    # -- Idle: what is exposed --------------------------------------------------------------
    tiles = s.tile_states()
    check(sorted(tiles) == list("0123456789"), f"tiles found for digits {sorted(tiles)}")
    check(set(tiles.values()) == {"使用不可"}, f"idle tiles read {tiles}")
    check(s.slot_contents() == ["空"] * 4, f"idle slots read {s.slot_contents()}")
    panels = s.find_all(s.frame(), name=r"(タイル|解答欄) .*")
    check(len(panels) == 14, f"{len(panels)} objects are named as tiles or slots")
    for name, sensitive in (("スタート", True), ("OK", False), ("クリア", False)):
        check(s.sensitive(s.button(name)) == sensitive,
              f"idle: button {name} sensitive={not sensitive}, expected {sensitive}")
    check(s.find_one(s.frame(), "list").name == "履歴", "the history list is not named 履歴")
    check(s.history() == [], f"idle history is {s.history()}")
    menubar = s.find_one(s.frame(), "menu bar")
    top_items = [item.name.replace("&", "") for item in menubar
                 if item is not None and item.getRoleName() == "menu item"]
    check(top_items == ["ゲーム(G)", "ヘルプ(H)"], f"menu bar items {top_items}")
    entries = {a.name.replace("&", "") for a in s.find_all(menubar, role="menu item")}
    for entry in ("スタート(S)", "Kadrelo の終了(X)", "バージョン情報(A)..."):
        check(entry in entries, f"menu entry {entry!r} missing from {sorted(entries)}")
    log("idle window reads right: 10 tiles, 4 empty slots, buttons, history, menus")

    # -- The About box from the Help menu (Alt+H, A) ----------------------------------------
    s.open_menu("alt+h", "ヘルプ(H)")
    s.keys("a")
    about = s.wait("the About box", lambda: s.windows("dialog"))
    check(len(about) == 1, f"dialogs on screen: {[d.name for d in about]}")
    about = about[0]
    check(about.name == "バージョン情報", f"the About box is named {about.name!r}")
    labels = [a.name for a in s.find_all(about, role="label")]
    check("Kadrelo" in labels, f"the About box's labels {labels} do not name Kadrelo")
    check(any(re.fullmatch(r"Version [0-9]+\.[0-9]+", text) for text in labels),
          f"the About box's labels {labels} show no version")
    images = [a.name for a in s.find_all(about, role="image")]
    check(images == ["Kadrelo"], f"the About box shows no icon named Kadrelo (images: {images})")
    s.wait("the About box to take the focus", lambda: "active" in s.states(about))
    s.keys("Return")
    s.wait("the About box to close", lambda: not s.windows("dialog"))
    log(f"About box {about.name!r} with {labels} opened and closed")

    # -- F2 starts a game ---------------------------------------------------------------------
    s.focus_main()
    s.keys("F2")
    s.wait("the title 'Kadrelo - 1st Try'", lambda: s.frame().name == "Kadrelo - 1st Try")
    s.wait("every tile to read 使用可",
           lambda: set(s.tile_states().values()) == {"使用可"})
    check(s.slot_contents() == ["空"] * 4, f"new game slots read {s.slot_contents()}")
    check(not s.sensitive(s.button("OK")), "OK is sensitive with no digit placed")
    log("F2 started the game: 'Kadrelo - 1st Try', every tile usable")

    # -- Digits from the keyboard ---------------------------------------------------------------
    s.keys("5")
    s.wait("slot 1 to read 5", lambda: s.slot_contents() == ["5", "空", "空", "空"])
    check(s.tile_states()["5"] == "配置済み", f"tile 5 reads {s.tile_states()['5']}")
    check(not s.sensitive(s.button("OK")), "OK is sensitive with one digit placed")
    s.keys("9")
    s.wait("slot 2 to read 9", lambda: s.slot_contents() == ["5", "9", "空", "空"])
    s.keys("Escape")  # Esc presses クリア
    s.wait("Esc (クリア) to empty the slots", lambda: s.slot_contents() == ["空"] * 4)
    s.wait("every tile to read 使用可 after クリア",
           lambda: set(s.tile_states().values()) == {"使用可"})
    s.keys("5", "6", "7", "8")
    s.wait("the slots to read 5 6 7 8", lambda: s.slot_contents() == ["5", "6", "7", "8"])
    tiles = s.tile_states()
    for digit in "0123456789":
        expected = "配置済み" if digit in "5678" else "使用可"
        check(tiles[digit] == expected, f"tile {digit} reads {tiles[digit]}, not {expected}")
    s.wait("OK to become sensitive", lambda: s.sensitive(s.button("OK")))
    check(s.sensitive(s.button("クリア")), "クリア is insensitive with four digits placed")
    s.keys("BackSpace")
    s.wait("Backspace to empty slot 4", lambda: s.slot_contents() == ["5", "6", "7", "空"])
    check(s.tile_states()["8"] == "使用可", f"tile 8 reads {s.tile_states()['8']} once taken back")
    check(not s.sensitive(s.button("OK")), "OK stays sensitive with slot 4 emptied")
    s.keys("8")
    s.wait("the slots to read 5 6 7 8 again", lambda: s.slot_contents() == ["5", "6", "7", "8"])
    s.wait("OK to become sensitive again", lambda: s.sensitive(s.button("OK")))
    log("keys 5 9, Esc, 5 6 7 8, Backspace, 8 read back from the slots and tiles")

    # -- OK through its accessible action: the result dialog ------------------------------------
    s.press(s.button("OK"))
    dialogs = s.wait("the result dialog", lambda: s.windows("dialog"))
    check(len(dialogs) == 1, f"dialogs on screen: {[d.name for d in dialogs]}")
    result = dialogs[0]
    verdict = result.name
    check(verdict and verdict != "Ans", f"the result dialog is named {verdict!r}")
    labels = [a.name for a in s.find_all(result, role="label")]
    check(len(labels) == 1, f"the result dialog's labels: {labels}")
    code = labels[0]
    check(re.fullmatch(r"[0-4]H[0-4]B|正解", code), f"the result reads {code!r}")
    if code != "正解":
        hits, blows = int(code[0]), int(code[2])
        check(hits + blows <= 4 and (hits, blows) not in ((3, 1), (4, 0)),
              f"{code} cannot be the score of four different digits")
    check(len(s.find_all(result, role="push button", name="OK")) == 1,
          "the result dialog has no OK button")
    log(f"result dialog {verdict!r} reads {code!r}")
    s.wait("the result dialog to take the focus", lambda: "active" in s.states(result))
    s.keys("Return")
    s.wait("the result dialog to close", lambda: not s.windows("dialog"))
    history = s.wait("one history line", lambda: s.history())
    check(len(history) == 1, f"history after one guess: {history}")
    # The list shows "  5678  -->  1H2B"; assistive technology reads it as words.
    hits, blows = ("4H0B" if code == "正解" else code).rstrip("B").split("H")
    check(history[0] == f"5678、{hits} ヒット {blows} ブロー",
          f"the history line reads {history[0]!r}, not the result {code!r} in words")
    log(f"history reads {history[0]!r}")

    if code == "正解":
        # Cracked at the first try (1 in 5040): the game asks whether to play again.
        question = s.wait("the play-again question", lambda: s.windows("alert"), 20)[0]
        s.press(s.find_one(question, "push button", r"いいえ.*"))
        s.wait("the idle title", lambda: s.frame().name == "Kadrelo")
        s.open_menu("alt+g", "ゲーム(G)")
        s.keys("x")
        return None

    check(s.frame().name == "Kadrelo - 2nd Try", f"after one guess the title is {s.frame().name!r}")

    # -- Quitting from the menu during a game: the question, then the reveal --------------------
    def ask_to_quit():
        s.open_menu("alt+g", "ゲーム(G)")
        s.keys("x")
        alerts = s.wait("the question", lambda: s.windows("alert"))
        check(len(alerts) == 1, f"alerts on screen: {[a.name for a in alerts]}")
        question = alerts[0]
        texts = [a.name for a in s.find_all(question, role="label")]
        check("このゲームを終了しますか？" in texts, f"the question reads {texts}")
        return question

    question = ask_to_quit()
    s.press(s.find_one(question, "push button", r"いいえ.*"))
    s.wait("the question to close", lambda: not s.windows("alert"))
    check(s.game.alive(), "the game exited although the answer was いいえ")
    check(s.frame().name == "Kadrelo - 2nd Try", f"after いいえ the title is {s.frame().name!r}")
    log("answered いいえ: the game goes on")

    question = ask_to_quit()
    s.press(s.find_one(question, "push button", r"はい.*"))
    reveal = s.wait("the reveal dialog", lambda: s.windows("dialog"))[0]
    check(reveal.name == "あなたの負け！", f"the reveal dialog is named {reveal.name!r}")
    labels = [a.name for a in s.find_all(reveal, role="label")]
    match = re.fullmatch(r"正解は ([0-9]{4}) でした。", labels[0] if len(labels) == 1 else "")
    check(match, f"the reveal reads {labels}")
    secret = match.group(1)
    check(len(set(secret)) == 4, f"the revealed code {secret} repeats a digit")
    check(score("5678", secret) == code,
          f"5678 against the revealed {secret} scores {score('5678', secret)}, the game said {code}")
    log(f"answered はい: {reveal.name!r} reads {labels[0]!r}, consistent with {code}")
    s.wait("the reveal dialog to take the focus", lambda: "active" in s.states(reveal))
    s.keys("Return")
    return secret


def readable(binary):
    with XSession(accessibility=True) as session:
        game = session.start_program([binary], name="kadrelo")
        log(f"started {binary} (pid {game.pid}) on {session.display}")
        main = session.wait_window("Kadrelo", game, 20)
        s = Session(session, game, main)
        session.diagnostics.append(s.dump)
        play(s)
        returncode = game.wait(STEP_SECONDS)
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
