#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Every way a driver can end leaves nothing running that its session started: the X server,
the bus, the program, and a process the program put in a process group of its own. Also the
work folder is gone and the exit status says what happened.

    /usr/bin/python3 tests/harness/teardown_test.py

Each case runs a driver in a child process (this file with --driver WAY) and then looks for
the processes it reported.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kadrelo_harness import Failure, XSession, run, wait_for  # noqa: E402

# way of ending -> exit status the driver must give
CASES = {
    "finished": 0,
    "failure": 1,  # a check that does not hold
    "bug": 1,  # an exception nobody expected (a mistake in a driver)
    "SIGINT": 1,  # Ctrl-C
    "SIGTERM": 1,  # ctest or a user ending the run
    "deadline": 1,  # the run's own time limit
}


def driver(way, report):
    """Starts a session and a program that leaves a grandchild in its own process group,
    writes their pids and the work folder to report, then ends the way it is told."""
    def body():
        with XSession() as session:
            grandchild = session.path("grandchild")
            # set -m: the background job gets a process group of its own, as a daemon would.
            program = session.start_program(
                ["sh", "-c", f"set -m; sleep 300 & echo $! >{grandchild}; wait"], name="sh")
            wait_for("the grandchild", lambda: os.path.getsize(grandchild) > 0
                     if os.path.exists(grandchild) else False, 10, program)
            with open(grandchild, encoding="ascii") as text:
                pids = [int(text.read())]
            pids += [p.pid for p in session.services + session.programs]
            with open(report, "w", encoding="ascii") as out:
                out.write(session.workdir + "\n" + " ".join(map(str, pids)) + "\n")
            if way == "failure":
                raise Failure("a check did not hold")
            if way == "bug":
                raise RuntimeError("a mistake in a driver")
            if way in ("SIGINT", "SIGTERM", "deadline"):
                time.sleep(60)

    return run(body, deadline=3 if way == "deadline" else 60)


def running(pid):
    try:
        with open(f"/proc/{pid}/stat", "rb") as stat:
            return stat.read().rsplit(b")", 1)[1].split()[0] != b"Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return False


def check(way, expected):
    """Problems with one way of ending; empty when none."""
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, "report")
        child = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--driver", way,
                                  report], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        end = time.monotonic() + 20
        while not os.path.exists(report) or not open(report, encoding="ascii").read().endswith(
                "\n"):
            if child.poll() is not None or time.monotonic() > end:
                break
            time.sleep(0.05)
        if way.startswith("SIG"):
            child.send_signal(getattr(signal, way))
        try:
            output = child.communicate(timeout=20)[0].decode(errors="replace")
        except subprocess.TimeoutExpired:
            child.kill()
            return [f"the driver did not end within 20s of {way}"]
        if not os.path.exists(report):
            return [f"the driver reported nothing: {output.strip()}"]
        with open(report, encoding="ascii") as text:
            workdir, pids = text.read().splitlines()
        problems = []
        if child.returncode != expected:
            problems.append(f"exit status {child.returncode}, not {expected}: {output.strip()}")
        left = [pid for pid in map(int, pids.split()) if running(pid)]
        if left:
            problems.append(f"still running: {left}")
            for pid in left:
                os.kill(pid, signal.SIGKILL)
        if os.path.exists(workdir):
            problems.append(f"the work folder {workdir} is still there")
        return problems


def main():
    failed = 0
    for way, expected in CASES.items():
        problems = check(way, expected)
        print(f"{way:9} {'ok' if not problems else 'FAIL: ' + '; '.join(problems)}",
              flush=True)
        failed += bool(problems)
    print(f"teardown: {len(CASES)} ways of ending checked, {failed} with problems")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--driver":
        sys.exit(driver(sys.argv[2], sys.argv[3]))
    sys.exit(main())
