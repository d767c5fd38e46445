#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""The valgrind suppressions forgive the libraries' faults only: a program of ours that hands
writev() bytes it never wrote, the fault forgiven libxcb during Qt's screen set-up, is still
reported under memcheck with tests/valgrind.supp, and the run fails. (Valgrind also refuses a
suppressions file it cannot read, which fails this test as well.)

    /usr/bin/python3 tests/valgrind/suppressions_narrow.py PATH-TO-OWN-FAULT SUPPRESSIONS-FILE
"""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "harness"))
from kadrelo_harness import Failure, require, run, say  # noqa: E402

FAULT_STATUS = 99  # what valgrind returns when it reports an error


def body(program, suppressions):
    require("valgrind")
    with tempfile.TemporaryDirectory(prefix="kadrelo-vg-") as folder:
        log = os.path.join(folder, "valgrind.log")
        done = subprocess.run(
            ["valgrind", "--tool=memcheck", f"--error-exitcode={FAULT_STATUS}",
             f"--suppressions={suppressions}", f"--log-file={log}", program],
            capture_output=True, text=True, timeout=60)
        with open(log, encoding="utf-8", errors="replace") as text:
            lines = text.read().splitlines()
    reported = [line for line in lines
                if re.search(r"Syscall param writev\(.*\) points to uninitialised byte", line)]
    summary = [line for line in lines if "ERROR SUMMARY:" in line]
    say(f"valgrind's status {done.returncode}; " + "; ".join(reported[:1] + summary[-1:]))
    if done.returncode != FAULT_STATUS or not reported:
        raise Failure(f"the suppressions {suppressions} hid our own fault (status "
                      f"{done.returncode}):\n" + "\n".join(lines[-40:] + [done.stderr.strip()]))
    print("PASS: our own write of uninitialised bytes is reported despite the suppressions")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(run(lambda: body(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])),
                 deadline=90))
