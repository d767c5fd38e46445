#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Plays a whole game with the real program running under valgrind's memcheck, on a fresh X
server with a private session bus, and fails on any memory error or definitely lost block.

The secret is fixed (KADRELO_SCRIPTED_DRAWS=1,2,3,4: every game's code is 1234). Keys and
clicks go in through XTEST; the OK button is found by its accessible name, so the program runs
with its accessibility bridge on. Every step waits on what the program shows (the main
window's title, a dialog window of a given name), never on a fixed sleep, because the program
runs many times slower under valgrind:
  F2 -> "Kadrelo - 1st Try"; 5 6 7 8, OK -> result dialog "残念！" (0H0B), Enter
  -> "Kadrelo - 2nd Try"; Backspace x4, 1 2 3 4, OK -> "お見事！", Enter -> the board blinks
  -> question box "Kadrelo" (play again?), Enter (Yes) -> "Kadrelo - 1st Try"
  -> 9 8 7 6, OK -> "残念！", Enter -> "Kadrelo - 2nd Try"; Backspace, 5, F2 -> question box
  (end this game?), Enter -> reveal "あなたの負け！", Enter -> a new game, "Kadrelo - 1st Try"
  -> 3; Alt+G X -> question box, Enter -> reveal, Enter -> the program ends.
Then: exit status 0, and valgrind's log says 0 errors and nothing definitely lost.

    /usr/bin/python3 tests/valgrind/valgrind_game.py PATH-TO-KADRELO [SUPPRESSIONS-FILE]

SUPPRESSIONS-FILE defaults to tests/valgrind.supp. KADRELO_VG_STEP_SECONDS (default 120): how
long one step may take. KADRELO_VG_KEEP=1 keeps the work folder (valgrind log, program output).
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "harness"))
from kadrelo_harness import Failure, Player, XSession, facts, require, run, say  # noqa: E402
from kadrelo_harness.player import FIRST_TRY, LOSS, WIN  # noqa: E402

STEP = int(os.environ.get("KADRELO_VG_STEP_SECONDS", "120"))

# A suppression may only name the libraries' frames. One that names our code (the program, or
# the namespaces forms, toolkit, kadrelo in plain or mangled form) could hide our faults.
OUR_CODE = re.compile(r"^\s*(fun|obj|src):.*(kadrelo|Kadrelo|forms::|toolkit::|_ZN5forms|"
                      r"_ZN7toolkit|_ZN7kadrelo|_ZNK5forms|_ZNK7toolkit|_ZNK7kadrelo)")


def check_suppressions(path):
    try:
        with open(path, encoding="utf-8") as supp:
            lines = supp.read().splitlines()
    except OSError as problem:
        raise Failure(f"cannot read the suppressions {path}: {problem}") from None
    ours = [f"{number}:{line}" for number, line in enumerate(lines, 1) if OUR_CODE.match(line)]
    if ours:
        raise Failure("the suppressions name our own code (" + path + "):\n" + "\n".join(ours))


def play(binary, suppressions):
    require("valgrind")
    check_suppressions(suppressions)
    keep = os.environ.get("KADRELO_VG_KEEP") == "1"
    with XSession(accessibility=True, keep=keep) as session:
        log = session.path("valgrind.log")
        session.diagnostics.append(lambda: valgrind_tail(log))
        # Under valgrind the keys go slowly, each after the window has been given the keyboard.
        p = Player(session, step=STEP, key_delay=0.12, verbose=True)
        main = p.start(binary, draws="1,2,3,4", wrapper=[
            "valgrind", "--tool=memcheck", "--leak-check=full",
            "--errors-for-leak-kinds=definite", "--error-exitcode=99",
            f"--suppressions={suppressions}", "--gen-suppressions=all", "--num-callers=40",
            f"--log-file={log}"])
        say(f"valgrind under {session.display}, suppressions {suppressions}")
        ok = p.board().buttons["OK"]
        say(f"{main}; OK at {ok}")

        # First game: a miss, then the code.
        p.new_game()
        p.type("5678")
        p.ok()
        p.acknowledge(facts.verdict("0H0B"))
        p.wait_title("Kadrelo - 2nd Try")
        p.keys(*["BackSpace"] * 4, "1", "2", "3", "4")
        p.ok()
        p.acknowledge(WIN)
        p.wait_title("Kadrelo - 2nd Try")
        say("the board blinks")
        # The title keeps naming the winning try while the board blinks; then: play again? Yes.
        p.play_again(yes=True)
        p.wait_title(FIRST_TRY)

        # Second game: a miss (so the title moves on), tiles placed again, then F2 gives the
        # game up, reveals the code and starts a new game (the title is back at the first try).
        p.type("9876")
        p.ok()
        p.acknowledge(facts.verdict("0H0B"))
        p.wait_title("Kadrelo - 2nd Try")
        p.keys("BackSpace", "5")
        p.give_up(yes=True)
        p.acknowledge(LOSS)
        p.wait_title(FIRST_TRY)

        # Third game: Game > Exit asks first and reveals the code, then the program ends.
        p.type("3")
        p.quit()
        say("Game menu: Kadrelo の終了")
        p.answer_question(yes=True)
        p.acknowledge(LOSS)

        say("waiting for the program (and valgrind's leak check) to end")
        status = p.game.wait(STEP)
        if status is None:
            raise Failure(f"the program was still running {STEP}s after the last dialog")
        say(f"exit status {status}")
        judge(log, status)
    print("PASS: a whole game under memcheck, exit status 0, no errors, nothing definitely lost")


def valgrind_tail(log):
    try:
        with open(log, encoding="utf-8", errors="replace") as text:
            lines = text.read().splitlines()
    except OSError:
        return None
    return "--- valgrind log (last 80 lines)\n" + "\n".join(lines[-80:])


def judge(log, status):
    try:
        with open(log, encoding="utf-8", errors="replace") as text:
            lines = text.read().splitlines()
    except OSError:
        lines = []
    if not lines:
        raise Failure("valgrind wrote no log")
    summaries = [line for line in lines if re.match(r"^==\d+== ERROR SUMMARY:", line)]
    leak = []
    for line in lines:
        if "LEAK SUMMARY:" in line or leak and len(leak) < 6:
            leak.append(line)
    print("\n".join(summaries[-1:] + leak
                    + [line for line in lines if "All heap blocks were freed" in line]))
    if status != 0:
        if any(re.search(r"ERROR SUMMARY: [1-9]", line) for line in summaries):
            raise Failure(f"valgrind found errors (exit status {status}): see the log")
        raise Failure(f"the program exited with status {status}")
    if not summaries:
        raise Failure("valgrind's log has no ERROR SUMMARY")
    if "ERROR SUMMARY: 0 errors" not in summaries[-1]:
        raise Failure("valgrind reports errors")
    # No leak at all is fine too; otherwise nothing may be definitely lost.
    if leak and not any("definitely lost: 0 bytes in 0 blocks" in line for line in leak):
        raise Failure("valgrind reports definitely lost blocks")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    supp = sys.argv[2] if len(sys.argv) == 3 else os.path.join(HERE, "..", "valgrind.supp")
    sys.exit(run(lambda: play(os.path.abspath(sys.argv[1]), os.path.abspath(supp)),
                 deadline=STEP * 4 + 60))
