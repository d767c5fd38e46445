# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Private desktop sessions to run the real program in: an X server (XSession) or a headless
Wayland compositor (WaylandSession), each with a private session bus, runtime folder and home.

    with XSession(accessibility=True) as session:
        game = session.start_program([binary], env={"KADRELO_SCRIPTED_DRAWS": "1,2,3,4"})
        main = session.wait_window("Kadrelo", program=game)
        ...

Leaving the with-block ends everything the session started, by process and session id, the
programs first; on a failure it first prints the end of each program's output.
"""

import os
import select
import shutil
import signal
import tempfile
import time

from .errors import Failure, Interrupted
from .processes import Process
from .runner import say, wait_for

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# What a desktop session around the harness sets and a private session must not inherit: the
# program would reach the user's display, compositor, buses or settings.
INHERITED = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
             "QT_QPA_PLATFORMTHEME", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
             "XAUTHORITY", "SESSION_MANAGER", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
             "DESKTOP_SESSION", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
             "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_ACCESSIBILITY",
             "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME",
             "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME")

STEP_SECONDS = 20  # how long a service may take to come up


def _read_line(fd, seconds, process, what):
    """Reads one newline-ended line a starting service writes to the pipe fd."""
    data = b""
    end = time.monotonic() + seconds
    try:
        while not data.endswith(b"\n"):
            left = end - time.monotonic()
            if left <= 0:
                raise Failure(f"{process.name} did not report {what} within {seconds}s")
            if not select.select([fd], [], [], min(left, 0.2))[0]:
                if not process.alive():
                    raise Failure(f"{process.name} ended before reporting {what}: "
                                  f"{process.output().strip()[-400:]}")
                continue
            chunk = os.read(fd, 256)
            if not chunk:
                raise Failure(f"{process.name} closed the pipe before reporting {what}: "
                              f"{process.output().strip()[-400:]}")
            data += chunk
    finally:
        os.close(fd)
    return data.decode().strip()


class Session:
    """What every session has: a work folder with a private runtime folder (0700) and home,
    a private session bus, the programs started in it, and their end."""

    def __init__(self, keep=False):
        self.keep = keep
        self.workdir = None
        self.env = None  # the environment programs start with
        self.bus_address = None
        self.services = []  # servers and helpers, ended after the programs
        self.programs = []
        self.diagnostics = []  # callables printed on a failure, besides the programs' output

    # -- the with-block ---------------------------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, error, _traceback):
        if isinstance(error, (Failure, Interrupted)):
            print(f"--- failed: {error}", flush=True)
            self.report()
        self.close()
        return False

    # -- starting ---------------------------------------------------------------------------

    def start(self):
        self.workdir = tempfile.mkdtemp(prefix="kadrelo-session-")
        runtime = self.path("runtime")
        os.mkdir(runtime, 0o700)
        os.mkdir(self.path("home"), 0o700)
        self.env = {k: v for k, v in os.environ.items() if k not in INHERITED}
        self.env.update(XDG_RUNTIME_DIR=runtime, HOME=self.path("home"))

    def path(self, *parts):
        return os.path.join(self.workdir, *parts)

    def start_bus(self):
        """A private session bus (dbus-daemon); its address goes into the environment."""
        read_end, write_end = os.pipe()
        try:
            bus = self.start_service(
                "dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                f"--print-address={write_end}"], pass_fds=(write_end,))
        finally:
            os.close(write_end)
        self.bus_address = _read_line(read_end, STEP_SECONDS, bus, "its address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

    def start_service(self, name, argv, env=None, pass_fds=()):
        process = Process(name, argv, env or self.env, self.path(f"{name}.log"),
                          cwd=self.workdir, pass_fds=pass_fds)
        self.services.append(process)
        return process

    def program_env(self):
        """The environment a program starts with; subclasses add their platform."""
        return dict(self.env)

    def start_program(self, argv, name=None, env=None, stdout_path=None, cwd=None):
        """Starts a program in the session. env adds to (or, with None values, removes from)
        the session's environment. Its standard error (and standard output, unless
        stdout_path is given) goes to NAME.log in the work folder."""
        name = name or os.path.basename(argv[0])
        full_env = self.program_env()
        for key, value in (env or {}).items():
            if value is None:
                full_env.pop(key, None)
            else:
                full_env[key] = value
        program = Process(name, argv, full_env, self.path(f"{name}.log"),
                          cwd=cwd or self.workdir, stdout_path=stdout_path)
        self.programs.append(program)
        return program

    # -- ending -----------------------------------------------------------------------------

    def report(self):
        """Prints what helps to understand a failure: each program's last output lines."""
        for describe in self.diagnostics:
            try:
                text = describe()
            except Exception as error:  # noqa: BLE001 - a report must not hide the failure
                text = f"(could not be read: {error})"
            if text:
                print(text, flush=True)
        for program in self.programs:
            lines = program.output().splitlines()
            if lines:
                print(f"--- {program.name} output (last {min(len(lines), 40)} lines)")
                print("\n".join(lines[-40:]), flush=True)

    def close(self):
        """Ends the programs, then the services, the latest first; removes the work folder
        unless keep is set. Signals wait until this is done."""
        previous = signal.pthread_sigmask(
            signal.SIG_BLOCK, {signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGALRM})
        try:
            self.close_clients()
            for process in reversed(self.programs + self.services):
                process.end()
            if self.workdir:
                if self.keep:
                    say(f"kept the work folder {self.workdir}")
                else:
                    shutil.rmtree(self.workdir, ignore_errors=True)
                self.workdir = None
        finally:
            signal.pthread_sigmask(signal.SIG_SETMASK, previous)

    def close_clients(self):
        """Closes the harness's own connections before the servers go; for subclasses."""


class XSession(Session):
    """An X server of its own (Xvfb on a free display, -displayfd), a private session bus, and
    on request a window manager (Openbox) and the accessibility bus (AT-SPI).

    screen: Xvfb's screen, WIDTHxHEIGHTxDEPTH.
    window_manager: start Openbox and wait until it manages the screen.
    accessibility: start at-spi-bus-launcher; programs start with Qt's AT-SPI bridge on, and
        this process's AT-SPI client (accessible()) talks to this session's buses.
    locale: the session's LANG and LC_ALL for everything started in it (the window manager
        draws its titles with the fonts that locale prefers); a locale the system has not
        generated is generated into the session's folder (localedef, package locales).
    """

    def __init__(self, screen="1024x768x24", window_manager=False, accessibility=False,
                 locale=None, keep=False):
        super().__init__(keep)
        self.screen = screen
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.locale = locale
        self.display = None
        self._x = None

    def start(self):
        super().start()
        if self.locale:
            self._set_locale(self.locale)
        read_end, write_end = os.pipe()
        try:
            xvfb = self.start_service(
                "Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                         "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        finally:
            os.close(write_end)
        self.display = ":" + _read_line(read_end, STEP_SECONDS, xvfb, "a display number")
        self.env["DISPLAY"] = self.display
        self.start_bus()
        if self.window_manager:
            openbox = self.start_service("openbox", ["openbox", "--sm-disable"])
            wait_for("Openbox to manage the screen", self.x.window_manager_running,
                     STEP_SECONDS, openbox)
        if self.accessibility:
            self._start_accessibility_bus()

    def _set_locale(self, name):
        import subprocess

        installed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
        normalized = name.lower().replace("-", "")
        if normalized not in {line.lower().replace("-", "") for line in installed.split()}:
            language, _, charmap = name.partition(".")
            folder = self.path("locale")
            os.mkdir(folder)
            made = subprocess.run(["localedef", "-i", language, "-f", charmap or "UTF-8",
                                   os.path.join(folder, name)], capture_output=True, text=True)
            # localedef warns (status 1) about some locales' definitions but still writes them.
            if made.returncode > 1 or not os.path.isdir(os.path.join(folder, name)):
                raise Failure(f"could not generate the locale {name}: "
                              f"{(made.stderr or made.stdout).strip()[-400:]}")
            self.env["LOCPATH"] = folder
        self.env.update(LANG=name, LC_ALL=name)

    def _start_accessibility_bus(self):
        from gi.repository import Gio, GLib

        launcher = self.start_service("at-spi-bus-launcher",
                                      [AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        bus = Gio.DBusConnection.new_for_address_sync(
            self.bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

        def address():
            reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, GLib.VariantType.new("(s)"),
                                  Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
            return reply.unpack()[0]

        try:
            wait_for("the accessibility bus (org.a11y.Bus)", address, STEP_SECONDS, launcher)
        finally:
            bus.close_sync(None)
        # This process's AT-SPI client finds the buses through these when it first connects.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        os.environ["DISPLAY"] = self.display
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def program_env(self):
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        if self.accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return env

    @property
    def x(self):
        """The harness's own X connection (xwindows.XDisplay): windows, input, screenshots."""
        if self._x is None:
            from .xwindows import XDisplay

            self._x = XDisplay(self.display)
        return self._x

    def wait_window(self, title, program, seconds=STEP_SECONDS, wm_class=None):
        """Waits for the one visible top-level window of program titled exactly title."""
        def found():
            windows = [w for w in self.x.windows(pid=program.pid, wm_class=wm_class)
                       if w.title() == title]
            if len(windows) > 1:
                raise Failure(f"{len(windows)} windows titled {title!r}")
            return windows[0] if windows else None

        return wait_for(f"a window titled {title!r}", found, seconds, program)

    def accessible(self, program, seconds=STEP_SECONDS):
        """program's application on the accessibility bus (controls.Application)."""
        if not self.accessibility:
            raise Failure("the session was started without the accessibility bus")
        from .controls import Application

        return Application.find(program, seconds)

    def report(self):
        super().report()
        if self._x is not None:
            try:
                windows = [f"{w} {w.wm_class()} pid {w.pid()} {w.types()}"
                           for w in self._x.windows()]
            except Exception as problem:  # noqa: BLE001 - the server may be gone
                windows = [f"(could not be listed: {problem})"]
            print("--- visible windows\n" + "\n".join(windows), flush=True)

    def close_clients(self):
        if self._x is not None:
            self._x.close()
            self._x = None


class WaylandSession(Session):
    """A headless Wayland compositor (weston, pixman renderer, --debug so that screenshots are
    allowed) on a socket of its own, with a private session bus. It has no seat: programs
    cannot be given input here."""

    def __init__(self, width=800, height=600, keep=False):
        super().__init__(keep)
        self.width = width
        self.height = height
        self.socket = "kadrelo-wayland"
        self.weston = None

    def start(self):
        super().start()
        self.start_bus()
        self.env["XDG_CONFIG_HOME"] = self.path("home")  # no weston.ini of the user's
        self.weston = self.start_service(
            "weston", ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                       f"--socket={self.socket}", f"--width={self.width}",
                       f"--height={self.height}", "--idle-time=0"])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], self.socket)
        wait_for("weston's socket", lambda: os.path.exists(socket), STEP_SECONDS, self.weston)

    def program_env(self):
        return dict(self.env, WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")

    def screenshot(self, path, seconds=STEP_SECONDS):
        """The whole output as a PNG at path (weston-screenshooter)."""
        folder = tempfile.mkdtemp(dir=self.workdir, prefix="shot-")
        shooter = Process("weston-screenshooter", ["weston-screenshooter"],
                          dict(self.env, WAYLAND_DISPLAY=self.socket),
                          self.path("weston-screenshooter.log"), cwd=folder)
        try:
            status = shooter.wait(seconds)
        finally:
            shooter.end()
        shots = [name for name in os.listdir(folder) if name.endswith(".png")]
        if status != 0 or len(shots) != 1:
            raise Failure(f"weston-screenshooter (status {status}) made {shots}: "
                          f"{shooter.output().strip()[-400:]}")
        shutil.move(os.path.join(folder, shots[0]), path)
        return path
