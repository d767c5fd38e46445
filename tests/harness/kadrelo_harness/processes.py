# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Processes the harness starts, and how every one of them is ended.

Each process is started as the leader of a session of its own. Ending it sends the signal to
every process of that session, found by session id in /proc, so that whatever it started in
turn (a bus daemon, a helper, valgrind's tool) goes with it, whether or not it made a process
group of its own. A process that is still running when the harness exits is ended by the
last-resort clean-up registered with atexit.
"""

import atexit
import os
import signal
import subprocess
import time

from .errors import Failure

_running = []  # every Process not ended yet


def _session_members(sid):
    """Pids of the live (not zombie) processes whose session id is sid."""
    members = []
    try:
        entries = os.listdir("/proc")
    except OSError:
        return members
    for entry in entries:
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                fields = stat.read().rsplit(b")", 1)[1].split()
        except (OSError, IndexError):
            continue
        # After the command: state, ppid, pgrp, session.
        if len(fields) > 3 and fields[0] != b"Z" and int(fields[3]) == sid:
            members.append(int(entry))
    return members


class Process:
    """One started program: the leader of a new session, with its output in a log file."""

    def __init__(self, name, argv, env, log_path, cwd=None, pass_fds=(), stdout_path=None):
        self.name = name
        self.argv = list(argv)
        self.log_path = log_path
        self.stdout_path = stdout_path
        with open(log_path, "ab") as log:
            stdout = open(stdout_path, "ab") if stdout_path else log
            try:
                self.popen = subprocess.Popen(
                    self.argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=stdout,
                    stderr=log, pass_fds=pass_fds, start_new_session=True)
            except OSError as error:
                raise Failure(f"could not start {name} ({self.argv[0]}): {error}") from None
            finally:
                if stdout is not log:
                    stdout.close()
        self.pid = self.popen.pid
        _running.append(self)

    @property
    def returncode(self):
        return self.popen.poll()

    def alive(self):
        return self.popen.poll() is None

    def wait(self, seconds):
        """The exit status, once the process has ended within seconds; None if it has not."""
        try:
            return self.popen.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None

    def output(self):
        """What the process wrote to its log so far."""
        try:
            with open(self.log_path, "rb") as log:
                return log.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def end(self, grace=3.0):
        """Ends the process and everything left in its session: SIGTERM, then SIGKILL after
        grace seconds. Safe to call more than once and after the process has ended."""
        for signum, seconds in ((signal.SIGTERM, grace), (signal.SIGKILL, 2.0)):
            members = _session_members(self.pid)
            if not members and self.popen.poll() is not None:
                break
            for pid in members:
                try:
                    os.kill(pid, signum)
                except (ProcessLookupError, PermissionError):
                    pass
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                if self.popen.poll() is not None and not _session_members(self.pid):
                    break
                time.sleep(0.02)
            else:
                continue
            break
        else:
            print(f"harness: warning: {self.name} (session {self.pid}) did not end", flush=True)
        self.popen.poll()
        if self in _running:
            _running.remove(self)


def end_all():
    """Ends every process still running, the latest started first."""
    while _running:
        _running[-1].end(grace=1.0)


atexit.register(end_all)
