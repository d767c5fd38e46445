#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Start-up, memory, idle CPU and callgrind counts of the game next to the bare Qt 6 window
(perf/bare_window) and the bare window that also draws the game's fonts
(perf/fonts_floor_window), each run in a fresh X session of its own (tests/harness); then the
start-up of the game and the bare window with no accessibility bus, with the AT-SPI bus present
and with Qt's bridge asked for but no bus. Run by scripts/bench.sh (its parts startup,
accessibility and callgrind) once everything is built; what each figure means:
docs/PERFORMANCE.md.

    /usr/bin/python3 perf/startup.py GAME HELPERS-DIR [PART...]

HELPERS-DIR is the build folder of perf/'s programs. PART: startup (map time, memory, idle
CPU), accessibility, callgrind; all three, in that order, when none is named. Every program of
the list whose binary the build produced is measured; the runs are interleaved (game, bare,
floor, game, ...). Settings from the environment: BENCH_RUNS (counted runs per program, default
7), BENCH_CALLGRIND_TIMEOUT (seconds, default 60). Exit status 1 when a counted run failed.
"""

import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "harness"))
from kadrelo_harness import Failure, XSession, run  # noqa: E402

SCREEN = "1280x1024x24"
MAP_TIMEOUT = 10  # seconds wait_map gives a program to map its window
SETTLE_S = 1.5  # pause between the map and the memory reading
IDLE_S = 3  # length of the idle CPU window
AFTER_MAP_S = 0.5  # the accessibility comparison reads the CPU time this long after the map
CLK_TCK = os.sysconf("SC_CLK_TCK")
# Nothing the programs are measured with may come from the caller's environment.
CLEAN = {"KADRELO_QUIT_AFTER_FIRST_PAINT": None, "QT_LOGGING_RULES": None}


def status_kb(pid, field):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise Failure(f"no {field} for process {pid}")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime, from the state field on


def start_and_map(session, wait_map, program, env=None):
    """Starts program under wait_map in session; (map ms, pid, the wait_map process)."""
    out = session.path("wait_map.out")
    timer = session.start_program([wait_map, "-t", str(MAP_TIMEOUT), program],
                                  name="wait_map", env=dict(CLEAN, **(env or {})),
                                  stdout_path=out)

    def reported():
        with open(out, encoding="ascii") as text:
            return re.fullmatch(r"([0-9.]+) ([0-9]+)\n", text.read())

    end = time.monotonic() + MAP_TIMEOUT + 5
    match = None
    while match is None and timer.alive() and time.monotonic() < end:
        time.sleep(0.05)
        match = reported()
    match = match or reported()
    if match is None:
        lines = [line for line in timer.output().splitlines()
                 if "Failed to set fd limit" not in line]
        raise Failure("no window mapped: " + " | ".join(lines[-5:]))
    return float(match.group(1)), int(match.group(2)), timer


def end_program(pid, timer):
    """Ending the program lets wait_map exit by itself; the session ends what is left."""
    try:
        os.kill(pid, 15)
    except ProcessLookupError:
        pass
    timer.wait(3)


def measure(wait_map, program):
    """One run: (map ms, RSS kB, HWM kB, idle CPU ms) of program on a fresh X session."""
    with XSession(screen=SCREEN) as session:
        mapped, pid, timer = start_and_map(session, wait_map, program)
        time.sleep(SETTLE_S)
        try:
            rss, hwm = status_kb(pid, "VmRSS"), status_kb(pid, "VmHWM")
            before = cpu_ticks(pid)
            time.sleep(IDLE_S)
            after = cpu_ticks(pid)
        except OSError:
            raise Failure("the program ended during the measurement") from None
        end_program(pid, timer)
    return mapped, rss, hwm, (after - before) * 1000 // CLK_TCK


def accessibility_bus_owned(session):
    """Whether the session bus has an owner for org.a11y.Bus (the accessibility bus's
    launcher), asked without starting it."""
    from gi.repository import Gio, GLib

    bus = Gio.DBusConnection.new_for_address_sync(
        session.bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)),
                              GLib.VariantType.new("(b)"), Gio.DBusCallFlags.NONE, 2000, None)
        return reply.unpack()[0]
    finally:
        bus.close_sync(None)


def cpu_ms(pid):
    """On-CPU time of every thread of process pid so far, in ms (its CPU-time clock, in ns)."""
    return time.clock_gettime_ns(((~pid) << 3) | 2) / 1e6


def measure_map(wait_map, program, accessibility, env):
    """One run of the accessibility comparison: (map ms, CPU ms the program used from its
    start to AFTER_MAP_S after the map, whether the accessibility bus was there then)."""
    with XSession(screen=SCREEN, accessibility=accessibility) as session:
        mapped, pid, timer = start_and_map(session, wait_map, program, env)
        time.sleep(AFTER_MAP_S)  # a bus the program asked to be started would be up by now
        try:
            used = cpu_ms(pid)
        except OSError:
            raise Failure("the program ended during the measurement") from None
        owned = accessibility_bus_owned(session)
        end_program(pid, timer)
    return mapped, used, owned


def callgrind(program, outfile, seconds):
    """Instructions from start to the first paint, then quit; (count or None, note)."""
    if os.path.exists(outfile):
        os.remove(outfile)
    with XSession(screen=SCREEN) as session:
        grind = session.start_program(
            ["timeout", "-k", "5", str(seconds), "valgrind", "--tool=callgrind",
             f"--callgrind-out-file={outfile}", program],
            name="callgrind", env=dict(CLEAN, KADRELO_QUIT_AFTER_FIRST_PAINT="1"))
        status = grind.wait(seconds + 10)
    if status in (124, 137, None):
        return None, f"(did not quit by itself within {seconds} s)"
    try:
        with open(outfile, encoding="ascii", errors="replace") as text:
            totals = re.search(r"^(?:summary|totals): ([0-9]+)", text.read(), re.M)
    except OSError:
        totals = None
    if totals is None:
        return None, f"(no callgrind totals; exit status {status})"
    return int(totals.group(1)), "" if status == 0 else f"  (exit status {status})"


def fmt(value, decimals):
    return "n/a" if value is None else f"{value:.{decimals}f}"


def ratio(a, b):
    return "n/a" if a is None or not b else f"{a / b:.2f}"


def median(values):
    return statistics.median(values) if values else None


# The accessibility comparison: (name, start the AT-SPI bus, what the program's environment adds).
ACCESSIBILITY = (
    ("no bus", False, {}),
    ("bus present", True, {}),  # XSession adds QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    ("asked, no bus", False, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}),
)


def accessibility(wait_map, runs, programs, failures):
    """Map ms with no accessibility bus, with the AT-SPI bus present (and the bridge on), and
    with the bridge asked for but no bus; runs interleaved program by program and case by
    case. Prints the table; counts failed runs into failures."""
    print()
    print(f"Start-up and the accessibility bus: map ms, 1 warm-up + {runs} counted runs per "
          f"program and case, interleaved; fresh Xvfb {SCREEN} and session bus each", flush=True)
    maps = {(label, case): [] for label, _ in programs for case, _, _ in ACCESSIBILITY}
    cpu = {key: [] for key in maps}
    owned = {key: 0 for key in maps}
    for r in range(runs + 1):
        for label, path in programs:
            for case, bus, env in ACCESSIBILITY:
                what = "warm-up" if r == 0 else f"run {r}/{runs}"
                try:
                    mapped, used, has_bus = measure_map(wait_map, path, bus, env)
                except Failure as problem:
                    print(f"  {label:8} {case:14} {what:9} FAILED ({problem})", flush=True)
                    failures[label] += 1 if r else 0
                    continue
                print(f"  {label:8} {case:14} {what:9} map {mapped:7.1f} ms  CPU {used:6.1f} ms"
                      f"{'  (accessibility bus up)' if has_bus else ''}", flush=True)
                if r:
                    maps[(label, case)].append(mapped)
                    cpu[(label, case)].append(used)
                    owned[(label, case)] += 1 if has_bus else 0
    print()
    print(f"(CPU ms: the program's on-CPU time, every thread, from its start to {AFTER_MAP_S} s "
          f"after the map; bus up: runs in which org.a11y.Bus had an owner then)")
    row = "{:<10} {:<15} {:>5}  {:<26} {:>8} {:>7}  {:<26} {:>8}"
    print(row.format("program", "case", "runs", "map ms median (min-max)", "/no bus", "bus up",
                     "CPU ms median (min-max)", "/no bus"))

    def span(values):
        return (f"{fmt(median(values), 1)} ({fmt(min(values), 1)}-{fmt(max(values), 1)})"
                if values else "n/a")

    for label, _ in programs:
        plain_map = median(maps[(label, "no bus")])
        plain_cpu = median(cpu[(label, "no bus")])
        for case, _, _ in ACCESSIBILITY:
            values, used = maps[(label, case)], cpu[(label, case)]
            print(row.format(label, case, len(values), span(values),
                             ratio(median(values), plain_map),
                             f"{owned[(label, case)]}/{len(values)}", span(used),
                             ratio(median(used), plain_cpu)))


def startup(wait_map, runs, programs, failures):
    """Map ms, RSS, HWM and idle CPU of each program, runs interleaved; prints the table and
    counts failed runs into failures."""
    print(f"Start-up runs: 1 warm-up + {runs} counted per program, interleaved; fresh Xvfb "
          f"{SCREEN} and session bus each.", flush=True)
    figures = {label: {"map": [], "rss": [], "hwm": [], "cpu": []} for label, _, _ in programs}
    for r in range(runs + 1):
        for label, _, path in programs:
            what = "warm-up" if r == 0 else f"run {r}/{runs}"
            try:
                mapped, rss, hwm, cpu = measure(wait_map, path)
            except Failure as problem:
                print(f"  {label:8} {what:9} FAILED ({problem})", flush=True)
                failures[label] += 1 if r else 0
                continue
            print(f"  {label:8} {what:9} map {mapped:7.1f} ms  RSS {rss:6d} kB  HWM {hwm:6d} kB"
                  f"  idle CPU {cpu:4d} ms", flush=True)
            if r:
                f = figures[label]
                f["map"].append(mapped)
                f["rss"].append(rss / 1024)
                f["hwm"].append(hwm / 1024)
                f["cpu"].append(cpu)

    print()
    print("Start-up, memory and idle CPU (medians of the counted runs)")
    row = "{:<10} {:>5} {:>6}  {:<28} {:>9} {:>9} {:>14}"
    print(row.format("program", "runs", "failed", "map ms median (min-max)", "RSS MB", "HWM MB",
                     f"idle CPU ms/{IDLE_S}s"))
    medians = {}
    for label, _, _ in programs:
        f = figures[label]
        medians[label] = {key: median(values) for key, values in f.items()}
        span = (f"{fmt(medians[label]['map'], 1)} ({fmt(min(f['map']), 1)}-"
                f"{fmt(max(f['map']), 1)})" if f["map"] else "n/a")
        print(row.format(label, len(f["map"]), failures[label], span,
                         fmt(medians[label]["rss"], 1), fmt(medians[label]["hwm"], 1),
                         fmt(medians[label]["cpu"], 0)))
    for other, name in (("bare", "game/bare"), ("floor", "game/floor")):
        if other in medians and "kadrelo" in medians:
            ours, theirs = medians["kadrelo"], medians[other]
            print(row.format(name, "", "", *(ratio(ours[key], theirs[key])
                                              for key in ("map", "rss", "hwm", "cpu"))))


def instructions(perf_dir, programs):
    """Callgrind's count from start to the first paint of each program; prints them."""
    seconds = int(os.environ.get("BENCH_CALLGRIND_TIMEOUT", "60"))
    folder = os.path.join(perf_dir, "callgrind")
    os.makedirs(folder, exist_ok=True)
    print("Callgrind: instructions (Ir) from start to the first paint of the main window, "
          "then quit")
    print(f"(KADRELO_QUIT_AFTER_FIRST_PAINT=1; n/a when the program does not quit by itself "
          f"within {seconds} s)", flush=True)
    counts = {}
    for label, _, path in programs:
        count, note = callgrind(path, os.path.join(folder, f"{label}.callgrind.out"), seconds)
        counts[label] = count
        print(f"{label:<10} {'n/a' if count is None else f'{count:,}':>18}{note}", flush=True)
    for other, name in (("bare", "game/bare"), ("floor", "game/floor")):
        if other in counts and "kadrelo" in counts:
            print(f"{name:<10} {ratio(counts['kadrelo'], counts[other]):>18}")
    print(f"(callgrind output files: {folder})")


PARTS = ("startup", "accessibility", "callgrind")


def bench(game, perf_dir, parts):
    runs = int(os.environ.get("BENCH_RUNS", "7"))
    wait_map = os.path.join(perf_dir, "wait_map")
    candidates = [("kadrelo", "game", game),
                  ("bare", "bare", os.path.join(perf_dir, "bare_window")),
                  ("floor", "floor", os.path.join(perf_dir, "fonts_floor_window"))]
    programs = [(label, role, path) for label, role, path in candidates
                if os.access(path, os.X_OK)]
    print()
    for label, role, path in candidates:
        print(f"{role + ':':7}{path}" + ("" if os.access(path, os.X_OK) else "  (not built)"))
    failures = {label: 0 for label, _, _ in programs}
    if "startup" in parts:
        startup(wait_map, runs, programs, failures)
    if "accessibility" in parts:
        accessibility(wait_map, runs, [(label, path) for label, _, path in programs
                                       if label in ("kadrelo", "bare")], failures)
    if "callgrind" in parts:
        print()
        instructions(perf_dir, programs)

    total = sum(failures.values())
    if total:
        raise Failure(f"{total} measuring run(s) failed")


def main():
    parts = sys.argv[3:] or list(PARTS)
    if len(sys.argv) < 3 or any(part not in PARTS for part in parts):
        sys.exit(__doc__)
    return run(lambda: bench(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                             parts))


if __name__ == "__main__":
    sys.exit(main())
