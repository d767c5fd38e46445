#!/usr/bin/python3
"""Plays Kadrelo with real X input and reads every step back over AT-SPI, as a screen reader
would.

    /usr/bin/python3 readable.py path/to/kadrelo

Starts a private X server (Xvfb -displayfd), a private session bus (dbus-run-session, or
dbus-launch when that is missing), the accessibility bus (at-spi-bus-launcher) and the game with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Keys go in through XTEST (xdotool), buttons are pressed
through their AT-SPI actions, and what the game shows is read from the accessibility tree only.
Everything started is ended on every way out (normal end, failure, timeout, SIGTERM/SIGINT).
Exit status 0 when every check holds; otherwise 1 with the reason and a dump of the tree.
Needs: python3-pyatspi, xvfb, dbus (dbus-run-session) or dbus-x11, at-spi2-core, xdotool,
x11-utils (xprop).
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The whole run, set-up and tear-down included, ends within this many seconds.
DEADLINE_SECONDS = int(os.environ.get("KADRELO_ATSPI_DEADLINE", "100"))
# How long one expected change (a name, a state, a window) may take to show over AT-SPI.
STEP_SECONDS = 10


class Failure(Exception):
    pass


class Deadline(BaseException):
    """The run's time is up or it was told to end: not caught by the polling loops."""


def log(text):
    print(f"atspi: {text}", flush=True)


def on_signal(signum, _frame):
    # SIGALRM marks the overall deadline; the others come from ctest or a user ending the run.
    if signum == signal.SIGALRM:
        raise Deadline(f"the run took longer than {DEADLINE_SECONDS}s")
    raise Deadline(f"ended by signal {signum}")


def install_signal_handlers():
    for signum in (signal.SIGALRM, signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, on_signal)


def end_group(process, name):
    """Ends a process started in a session of its own, and everything in its process group."""
    if process is None or process.poll() is not None and not group_alive(process.pid):
        return
    for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 2.0)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        end = time.monotonic() + grace
        while time.monotonic() < end:
            if process.poll() is not None and not group_alive(process.pid):
                return
            time.sleep(0.05)
    log(f"warning: {name} (group {process.pid}) did not end")


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


def end_process(process, name):
    """Ends one child process (not a group leader) and reaps it."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=3)
    except subprocess.TimeoutExpired:
        process.kill()
        try:
            process.wait(timeout=2)
        except subprocess.TimeoutExpired:
            log(f"warning: {name} (pid {process.pid}) did not end")


# ---------------------------------------------------------------------------------------------
# Outer stage: the X server and the session bus.


def start_xvfb(workdir):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), start_new_session=True, stdout=subprocess.DEVNULL,
        stderr=open(os.path.join(workdir, "xvfb.log"), "wb"))
    os.close(write_end)
    number = b""
    end = time.monotonic() + STEP_SECONDS
    try:
        while not number.endswith(b"\n"):
            left = end - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                raise Failure("Xvfb did not report a display number in time")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb exited before reporting a display number")
            number += chunk
    finally:
        os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def outer(binary):
    workdir = tempfile.mkdtemp(prefix="kadrelo-atspi-")
    xvfb = bus = None
    bus_daemon_pid = None
    status = 1
    try:
        xvfb, display = start_xvfb(workdir)
        log(f"Xvfb on {display}")
        env = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM",
                     "WAYLAND_DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR"):
            env.pop(name, None)
        env["DISPLAY"] = display
        runtime = os.path.join(workdir, "run")
        os.mkdir(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        env["HOME"] = workdir  # at-spi and Qt write caches and settings under it
        inner_command = [sys.executable, os.path.abspath(__file__), "--inner", binary, workdir]
        if shutil.which("dbus-run-session"):
            bus = subprocess.Popen(["dbus-run-session", "--"] + inner_command, env=env,
                                   start_new_session=True)
        else:
            launched = subprocess.run(["dbus-launch", "--sh-syntax"], env=env, check=True,
                                      capture_output=True, text=True, timeout=STEP_SECONDS)
            address = re.search(r"DBUS_SESSION_BUS_ADDRESS='([^']*)'", launched.stdout)
            pid = re.search(r"DBUS_SESSION_BUS_PID=(\d+)", launched.stdout)
            if not address or not pid:
                raise Failure(f"dbus-launch gave no bus: {launched.stdout!r}")
            bus_daemon_pid = int(pid.group(1))
            env["DBUS_SESSION_BUS_ADDRESS"] = address.group(1)
            bus = subprocess.Popen(inner_command, env=env, start_new_session=True)
        status = bus.wait()
    except (Failure, Deadline) as error:
        log(f"FAIL: {error}")
        status = 1
    finally:
        signal.alarm(0)
        end_group(bus, "the session")
        if bus_daemon_pid is not None:
            try:
                os.kill(bus_daemon_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        end_group(xvfb, "Xvfb")
        shutil.rmtree(workdir, ignore_errors=True)
    return status


# ---------------------------------------------------------------------------------------------
# Inner stage, on the private session bus: the accessibility bus, the game and the checks.


def wait_for_a11y_bus():
    from gi.repository import Gio, GLib

    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end:
        try:
            reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                      "GetAddress", None, GLib.VariantType.new("(s)"),
                                      Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
            if reply.unpack()[0]:
                return reply.unpack()[0]
        except GLib.Error:
            pass
        time.sleep(0.1)
    raise Failure("the accessibility bus (org.a11y.Bus) did not come up")


class Session:
    """The running game as seen over AT-SPI, with helpers to wait for what it shows."""

    def __init__(self, game):
        import pyatspi

        self.pyatspi = pyatspi
        self.game = game
        self.app = None
        self.wid = None

    # -- reading -------------------------------------------------------------------------------

    def refresh(self, accessible):
        # Names and states are read fresh from the application, never from a stale cache.
        try:
            accessible.clearCache()
        except Exception:
            pass
        return accessible

    def states(self, accessible):
        self.refresh(accessible)
        return {self.pyatspi.stateToString(s) for s in accessible.getState().getStates()}

    def walk(self, root):
        if root is None:
            return
        yield root
        for index in range(root.childCount):
            yield from self.walk(root.getChildAtIndex(index))

    def find_all(self, root, role=None, name=None):
        found = []
        for accessible in self.walk(self.refresh(root)):
            if role is not None and accessible.getRoleName() != role:
                continue
            if name is not None and not re.fullmatch(name, accessible.name or ""):
                continue
            found.append(accessible)
        return found

    def find_one(self, root, role, name=None):
        found = self.find_all(root, role, name)
        if len(found) != 1:
            raise Failure(f"expected one {role} named {name!r}, found "
                          f"{[a.name for a in found]}")
        return found[0]

    def windows(self, role):
        """The application's top-level windows of a role that are on screen now."""
        self.refresh(self.app)
        return [w for w in self.app if w is not None and w.getRoleName() == role
                and "showing" in self.states(w)]

    def wait(self, what, probe, seconds=STEP_SECONDS):
        """Polls probe() until it returns something truthy; fails naming what did not happen."""
        end = time.monotonic() + seconds
        last = None
        while True:
            if self.game.poll() is not None:
                raise Failure(f"the game exited ({self.game.returncode}) while waiting for {what}")
            try:
                last = probe()
            except Exception as error:  # a Failure, or a window closing while it is read
                last = None
                reason = f"({error})"
            else:
                reason = ""
            if last:
                return last
            if time.monotonic() >= end:
                raise Failure(f"timed out waiting for {what} {reason}".strip())
            time.sleep(0.1)

    def frame(self):
        frames = [w for w in self.app if w is not None and w.getRoleName() == "frame"]
        if len(frames) != 1:
            raise Failure(f"expected one frame, found {[w.name for w in frames]}")
        return self.refresh(frames[0])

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
        return "sensitive" in self.states(accessible)

    def history(self):
        listbox = self.find_one(self.frame(), "list")
        return [item.name for item in self.find_all(listbox, role="list item")]

    def dump(self):
        if self.app is None:
            return "(the application was never found on the accessibility bus)"
        lines = []

        def visit(accessible, depth):
            if accessible is None:
                return
            try:
                states = ",".join(sorted(self.states(accessible) &
                                         {"showing", "sensitive", "active", "focused"}))
                lines.append(f"{'  ' * depth}[{accessible.getRoleName()}] {accessible.name!r} "
                             f"{states}")
                for index in range(accessible.childCount):
                    visit(accessible.getChildAtIndex(index), depth + 1)
            except Exception as error:  # a window closing under us
                lines.append(f"{'  ' * depth}(unreadable: {error})")

        visit(self.app, 0)
        return "\n".join(lines)

    # -- acting --------------------------------------------------------------------------------

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], capture_output=True, text=True,
                                timeout=STEP_SECONDS)
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def focus_main(self):
        # With no window manager the focus does not come back by itself when a dialog closes.
        self.xdotool("windowfocus", "--sync", self.wid)
        self.wait("the main window to become active", lambda: "active" in self.states(self.frame()))

    def keys(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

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
        action = button.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        if "Press" not in names:
            raise Failure(f"{button.name!r} offers no Press action, only {names}")
        if not action.doAction(names.index("Press")):
            raise Failure(f"the Press action of {button.name!r} was refused")


def score(guess, secret):
    hits = sum(1 for g, s in zip(guess, secret) if g == s)
    common = len(set(guess) & set(secret))
    return f"{hits}H{common - hits}B"


def check(condition, message):
    if not condition:
        raise Failure(message)


def play(s):
    pyatspi = s.pyatspi

    # -- The application and its main window -------------------------------------------------
    def find_app():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and (app.name or "").lower() == "kadrelo":
                if app.get_process_id() == s.game.pid:
                    return app
        return None

    s.app = s.wait("the application 'kadrelo' on the accessibility bus", find_app, 20)
    s.wait("the main window", lambda: s.windows("frame"))
    check(s.frame().name == "Kadrelo", f"the idle window is named {s.frame().name!r}")
    wid = s.wait("the main window's X window",
                 lambda: s.xdotool("search", "--all", "--onlyvisible", "--pid",
                                   str(s.game.pid), "--name", "^Kadrelo$").split())
    check(len(wid) == 1, f"expected one window titled Kadrelo, found {wid}")
    s.wid = wid[0]
    log(f"main window {s.wid} named {s.frame().name!r}")
    # The window carries the game's icon for title bars and task switchers.
    icon = subprocess.run(["xprop", "-id", s.wid, "_NET_WM_ICON"], capture_output=True,
                          text=True, timeout=STEP_SECONDS).stdout
    check(icon.startswith("_NET_WM_ICON(CARDINAL) = "),
          f"the main window has no icon: {icon.strip()!r}")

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
    prefix = "  5678  -->  "
    check(history[0].startswith(prefix), f"the history line reads {history[0]!r}")
    check(history[0][len(prefix):] == ("4H0B" if code == "正解" else code),
          f"the history line {history[0]!r} does not carry the result {code!r}")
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
    check(s.game.poll() is None, "the game exited although the answer was いいえ")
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


def inner(binary, workdir):
    launcher = game = None
    session = None
    status = 1
    try:
        launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"],
                                    stdout=subprocess.DEVNULL,
                                    stderr=open(os.path.join(workdir, "launcher.log"), "wb"))
        wait_for_a11y_bus()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        game = subprocess.Popen([binary], env=env)
        log(f"started {binary} (pid {game.pid})")
        session = Session(game)
        play(session)
        try:
            returncode = game.wait(timeout=STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not exit after quitting from the menu")
        check(returncode == 0, f"the game exited with {returncode}")
        log("the game exited with 0")
        log("PASS")
        status = 0
    except (Failure, Deadline) as error:
        log(f"FAIL: {error}")
        if session is not None:
            try:
                log("accessibility tree at the failure:\n" + session.dump())
            except Exception as dump_error:
                log(f"(no tree: {dump_error})")
    finally:
        signal.alarm(0)
        end_process(game, "the game")
        end_process(launcher, "at-spi-bus-launcher")
    return status


def main(argv):
    install_signal_handlers()
    if len(argv) >= 4 and argv[1] == "--inner":
        signal.alarm(max(1, DEADLINE_SECONDS - 10))
        return inner(argv[2], argv[3])
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    binary = os.path.abspath(argv[1])
    if not os.access(binary, os.X_OK):
        log(f"FAIL: {binary} is not an executable")
        return 1
    signal.alarm(DEADLINE_SECONDS)
    return outer(binary)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
