#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Static analysis of Kadrelo's own code, run as tests of the static-analysis build:

    static_analysis.py format  SOURCE_DIR                 clang-format --dry-run on every file
    static_analysis.py tidy    SOURCE_DIR BUILD_DIR [-j N] clang-tidy (.clang-tidy) on every file
    static_analysis.py cppcheck SOURCE_DIR BUILD_DIR [-j N] cppcheck on every file

BUILD_DIR is a unity build (CMAKE_UNITY_BUILD=ON, see the "lint" preset in CMakePresets.json)
with its compile_commands.json and the moc output already generated. Every finding is printed
and makes the command exit 1.

Why clang-tidy runs in two passes. Most of its time goes into walking the syntax tree of the
headers a file includes, Qt's and GoogleTest's above all, and a separate run per file walks them
again for every file. So:
  1. the AST checks (everything but clang-analyzer-*) run once per unity translation unit, that
     is once per target, over all of its files at once; findings in our .cpp and .h files are
     reported, each once;
  2. the path-sensitive analyzer (clang-analyzer-*) looks only at functions defined in the main
     file, so it runs file by file. Each file is also parsed on its own there, which catches an
     include a file lacks but its unity neighbours happened to provide. For test files the
     analyzer inlines calls without virtual dispatch only (ipa=basic-inlining) and explores at
     most 20000 states a function (max-nodes; 225000 by default): GoogleTest's assertion macros
     otherwise send it through the framework's internals and every branch of a long test body
     for minutes, where it finds nothing of ours. The game's own code gets the full analysis.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys

# Our code; build folders, perf/ (a project of its own) and generated files are not ours to lint.
FOLDERS = ("rules", "toolkit", "forms", "app", "tests", "bench")
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
SUMMARY_LINE = re.compile(r"^(\d+ (warning|error)s? (and \d+ (warning|error)s? )?generated\.|"
                          r"Suppressed \d+ warnings.*|Use -header-filter.*|Use -system-headers.*)$")


def ours_pattern(source_dir, extensions):
    folders = "|".join(FOLDERS)
    return re.compile(rf"^{re.escape(source_dir)}/({folders})/([^/]+/)?[^/]+\.({extensions})$")


def our_files(source_dir, extensions):
    pattern = ours_pattern(source_dir, extensions)
    found = []
    for folder in FOLDERS:
        for parent, _dirs, files in os.walk(os.path.join(source_dir, folder)):
            found += [os.path.join(parent, f) for f in files
                      if pattern.match(os.path.join(parent, f))]
    return sorted(found)


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def run_all(commands, jobs):
    """Runs the commands, jobs at a time; returns [(command, status, output)] in order."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(zip(commands, pool.map(run, commands)))


def findings(output):
    return [line for line in output.splitlines() if line and not SUMMARY_LINE.match(line)]


# ----------------------------------------------------------------------------------------------
# The translation units of the build


def translation_units(source_dir, build_dir):
    """[(entry, [our files it compiles])] from the build's compile_commands.json: a unity file
    with the sources it includes, or a file of ours compiled on its own."""
    ours = ours_pattern(source_dir, "cpp")
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    units = []
    for entry in entries:
        path = os.path.join(entry["directory"], entry["file"])
        if "/Unity/" in path:
            with open(path) as f:
                members = [m for m in UNITY_INCLUDE.findall(f.read()) if ours.match(m)]
        else:
            members = [path] if ours.match(path) else []
        if members:
            units.append((entry, members))
    return units


def per_file_database(units, folder):
    """Writes a compilation database with one entry per file of ours, each compiled with its
    unity file's command; returns the folder."""
    entries = []
    for entry, members in units:
        unity = entry["file"]
        for member in members:
            single = dict(entry, file=member)
            if "arguments" in entry:
                single["arguments"] = [member if a == unity else a for a in entry["arguments"]]
            else:
                single["command"] = entry["command"].replace(unity, member)
            single.pop("output", None)
            entries.append(single)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "compile_commands.json"), "w") as f:
        json.dump(entries, f, indent=1)
    return folder


# ----------------------------------------------------------------------------------------------
# The checks


def check_format(source_dir):
    files = our_files(source_dir, "cpp|h")
    status, output = run(["clang-format", "--dry-run", "--Werror", *files])
    print(output, end="")
    print(f"clang-format: {len(files)} files, {'formatted' if status == 0 else 'NOT formatted'}")
    return status == 0


def analyzer_checks(config):
    """The analyzer's entries of the configuration's Checks, in order ("clang-analyzer-*,
    -clang-analyzer-cplusplus.NewDeleteLeaks"), so the second pass keeps what it turns off."""
    with open(config) as f:
        text = f.read()
    block = re.search(r"^Checks:\s*>-?\s*\n((?:[ \t]+.*\n)+)", text, re.MULTILINE)
    entries = [e.strip() for e in block.group(1).replace("\n", ",").split(",")] if block else []
    return ",".join(e for e in entries if e.lstrip("-").startswith("clang-analyzer-"))


def check_tidy(source_dir, build_dir, jobs):
    units = translation_units(source_dir, build_dir)
    files = sorted({m for _, members in units for m in members})
    per_file = per_file_database(units, os.path.join(build_dir, "per-file"))
    config = os.path.join(source_dir, ".clang-tidy")
    header_filter = ours_pattern(source_dir, "h|cpp").pattern
    analyzer = analyzer_checks(config)
    tests = os.path.join(source_dir, "tests") + "/"

    commands = []
    for entry, _members in units:
        commands.append(["clang-tidy", "--quiet", "-p", build_dir, f"--config-file={config}",
                         "--checks=-clang-analyzer-*,-bugprone-suspicious-include",
                         f"--header-filter={header_filter}", entry["file"]])
    for path in files:
        command = ["clang-tidy", "--quiet", "-p", per_file, f"--config-file={config}",
                   f"--checks=-*,{analyzer},bugprone-suspicious-include"]
        if path.startswith(tests):
            for option in ("ipa=basic-inlining", "max-nodes=20000"):
                command += ["--extra-arg=-Xclang", "--extra-arg=-analyzer-config",
                            "--extra-arg=-Xclang", f"--extra-arg={option}"]
        commands.append(command + [path])

    failed = 0
    seen = set()
    for command, (status, output) in run_all(commands, jobs):
        failed += status != 0
        for line in findings(output):
            # A header's finding comes once from every unit that includes it.
            if line not in seen:
                seen.add(line)
                print(line)
    print(f"clang-tidy: {len(files)} files in {len(units)} units; "
          f"{'no findings' if failed == 0 else f'findings in {failed} of {len(commands)} runs'}")
    return failed == 0


def check_cppcheck(source_dir, build_dir, jobs):
    units = translation_units(source_dir, build_dir)
    per_file = per_file_database(units, os.path.join(build_dir, "per-file"))
    cache = os.path.join(build_dir, "cppcheck")
    os.makedirs(cache, exist_ok=True)
    status, output = run([
        "cppcheck", f"--project={per_file}/compile_commands.json", f"--cppcheck-build-dir={cache}",
        f"-j{jobs}", "--quiet", "--std=c++20", "--library=qt", "--library=googletest",
        "--enable=warning,performance,portability", "--inline-suppr",
        "--suppress=missingIncludeSystem", "--suppress=*:/usr/include/*", "--error-exitcode=1",
        "--template={file}:{line}:{column}: {severity}: {message} [{id}]"])
    print(output, end="")
    print(f"cppcheck: {'no findings' if status == 0 else 'findings'}")
    return status == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=("format", "tidy", "cppcheck"))
    parser.add_argument("source_dir")
    parser.add_argument("build_dir", nargs="?")
    parser.add_argument("-j", "--jobs", type=int, default=2)
    args = parser.parse_args()
    source_dir = os.path.realpath(args.source_dir)
    if args.check == "format":
        return 0 if check_format(source_dir) else 1
    if args.build_dir is None:
        parser.error(f"{args.check} needs the build folder")
    build_dir = os.path.realpath(args.build_dir)
    if args.check == "tidy":
        return 0 if check_tidy(source_dir, build_dir, args.jobs) else 1
    return 0 if check_cppcheck(source_dir, build_dir, args.jobs) else 1


if __name__ == "__main__":
    sys.exit(main())
