# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""The frame every driver runs in: signals and a deadline end it cleanly, failures are
printed, and the exit status says pass (0), fail (1) or skip (77)."""

import os
import shutil
import signal
import sys
import time

from .errors import Failure, Interrupted, Skip
from .processes import end_all

_started = time.monotonic()
_prefix = "harness"


def say(text):
    """One line of progress, with the seconds since the driver started."""
    print(f"[{time.monotonic() - _started:5.1f}s] {text}", flush=True)


def _interrupt(signum, _frame):
    if signum == signal.SIGALRM:
        raise Interrupted("the run's deadline passed")
    raise Interrupted(f"ended by signal {signal.Signals(signum).name}")


def run(body, deadline=None, name=None):
    """Calls body() and returns the exit status for sys.exit.

    deadline: seconds after which the run is interrupted, as by a signal; the sessions'
    with-blocks then end everything they started before the status is returned."""
    global _prefix
    _prefix = name or os.path.basename(sys.argv[0])
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGALRM):
        signal.signal(signum, _interrupt)
    if deadline:
        signal.setitimer(signal.ITIMER_REAL, deadline)
    try:
        body()
        status = 0
    except Skip as reason:
        print(f"SKIP: {reason}", flush=True)
        status = 77
    except (Failure, Interrupted) as error:
        print(f"FAIL: {error}", flush=True)
        status = 1
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        # Blocked while the last processes are ended, so a second Ctrl-C cannot cut that short.
        signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGINT, signal.SIGTERM, signal.SIGHUP})
        end_all()
    return status


def wait_for(what, probe, seconds, program=None, interval=0.05):
    """Polls probe() until it returns something truthy and returns that.

    Fails naming what did not happen within seconds, or at once when program (a Process)
    has ended. An exception from probe (a window closing while it is read) counts as not yet."""
    end = time.monotonic() + seconds
    reason = ""
    while True:
        if program is not None and not program.alive():
            raise Failure(f"the program ended (status {program.returncode}) while waiting "
                          f"for {what}")
        try:
            result = probe()
            reason = ""
        except Failure as error:
            result, reason = None, f" ({error})"
        except Exception as error:  # noqa: BLE001 - whatever a vanishing window raises
            result, reason = None, f" ({type(error).__name__}: {error})"
        if result:
            return result
        if time.monotonic() >= end:
            raise Failure(f"{what} did not happen within {seconds:g}s{reason}")
        time.sleep(interval)


def require(*programs):
    """Raises Skip naming the programs (a name on PATH or an absolute path) that are missing."""
    missing = [p for p in programs
               if not (os.access(p, os.X_OK) if os.path.isabs(p) else shutil.which(p))]
    if missing:
        raise Skip("not installed: " + ", ".join(missing))


def require_modules(*modules):
    """Raises Skip naming the Python modules that cannot be imported."""
    import importlib.util

    missing = [m for m in modules if importlib.util.find_spec(m) is None]
    if missing:
        raise Skip(f"Python modules missing for {sys.executable}: " + ", ".join(missing))
