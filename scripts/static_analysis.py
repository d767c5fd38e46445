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

How clang-tidy runs. Most of its time goes into parsing and walking the headers a file
includes, Qt's and GoogleTest's above all, and a separate run per file would do that again for
every file. So it runs once per target, on an amalgamation of the target's unity translation
unit (build-lint/amalgamated/): one source file with the text of each of its .cpp files in turn,
each preceded by a #line naming the real file, where the unity file would #include them. Every
file's functions are then in the main file, which is what the path-sensitive analyzer
(clang-analyzer-*) looks at, so that one run does all of .clang-tidy's checks, the analyzer
included; it also sees the bodies of the functions of the target's other files and follows
calls into them. clang-tidy reports a finding in the amalgamation at the amalgamation's own
line, not the #line's (which only __FILE__ and __LINE__ follow), so each is printed here at the
file and line it comes from; findings in our .h files as usual, each once. NOLINT comments work
as in the file itself. Between two files an #undef starts readability-duplicate-include's list
anew, and each file's own folder is searched for its quoted includes (-iquote), as the compiler
would search it first. Only our targets' units are run: moc's (mocs_compilation.cpp) hold
generated code only, and our headers they include are analysed in the targets' own units.

For test files (any unit with a file under tests/) the analyzer inlines calls without virtual
dispatch only (ipa=basic-inlining) and explores at most 20000 states a function (max-nodes;
225000 by default): GoogleTest's assertion macros otherwise send it through the framework's
internals and every branch of a long test body for minutes, where it finds nothing of ours. The
game's own code gets the full analysis.

Files on their own. A unity build hides an include that a file lacks when a file before it in
its unit happened to provide it; a build without unity files, such as the package's
(docs/RELEASING.md), would then fail. The first file of each unit is parsed as it stands, with
nothing before it. Every other file of the game (rules/, toolkit/, forms/, app/) is also parsed
on its own, with its unity file's command, by a clang-tidy run with no check but
bugprone-suspicious-include. The other files of tests/ are not: parsing Qt's and GoogleTest's
headers again for each of them would add about a third to the time of this check. A test file
that lacks an include only the files before it provide builds here and in the suite, and would
fail only in a build of the tests without unity files.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys

# Our code; build folders and generated files are not ours to lint.
FOLDERS = ("rules", "toolkit", "forms", "app", "tests", "perf")
# The game's own code: each of its files is also parsed on its own.
GAME_FOLDERS = ("rules", "toolkit", "forms", "app")
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
# A finding's first line: "file:line:column: warning: ...", or an error.
FINDING = re.compile(r"^[^ ].*:\d+:\d+: (warning|error): ")
SUMMARY_LINE = re.compile(r"^(\d+ (warning|error)s? (and \d+ (warning|error)s? )?generated\.|"
                          r"Suppressed \d+ warnings.*|Use -header-filter.*|Use -system-headers.*)$")


def ours_pattern(source_dir, extensions, folders=FOLDERS):
    folders = "|".join(folders)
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


def compiled_as(entry, path):
    """The compilation database entry of a unity file, made to compile path instead with the
    same command."""
    unity = entry["file"]
    single = dict(entry, file=path)
    if "arguments" in entry:
        single["arguments"] = [path if a == unity else a for a in entry["arguments"]]
    else:
        single["command"] = entry["command"].replace(unity, path)
    single.pop("output", None)
    return single


def per_file_database(units, folder):
    """Writes a compilation database with one entry per file of ours, each compiled with its
    unity file's command; returns the folder."""
    entries = [compiled_as(entry, member) for entry, members in units for member in members]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "compile_commands.json"), "w") as f:
        json.dump(entries, f, indent=1)
    return folder


def amalgamate(units, folder):
    """Writes, for each unit, a source file with the text of its files one after the other, and
    a compilation database with one entry for each, compiled with its unity file's command;
    returns [(path, [(line of the file's first line in it, file)])], in the units' order."""
    os.makedirs(folder, exist_ok=True)
    entries = []
    amalgamations = []
    for index, (entry, members) in enumerate(units):
        unity = entry["file"]
        target = os.path.basename(os.path.dirname(os.path.dirname(unity)))
        name = target.removesuffix(".dir") if "/Unity/" in unity else os.path.basename(unity)
        path = os.path.join(folder, f"{index:02d}-{name}.cpp")
        text = f"// Generated by {os.path.basename(__file__)} from {unity}\n".encode()
        starts = []
        for member in members:
            # An #undef clears readability-duplicate-include's list of the includes seen so far.
            text += f'#undef KADRELO_NEXT_FILE\n#line 1 "{member}"\n'.encode()
            starts.append((text.count(b"\n") + 1, member))
            with open(member, "rb") as f:
                text += f.read()
            if not text.endswith(b"\n"):
                text += b"\n"
        with open(path, "wb") as f:
            f.write(text)
        entries.append(compiled_as(entry, path))
        amalgamations.append((path, starts))
    with open(os.path.join(folder, "compile_commands.json"), "w") as f:
        json.dump(entries, f, indent=1)
    return amalgamations


def from_amalgamation(output, path, starts):
    """The output with each place in the amalgamation at path (path:line) put back in the file
    and at the line it comes from."""
    def place(match):
        line = int(match.group(1))
        first, member = max((s for s in starts if s[0] <= line), default=(1, path))
        return f"{member}:{line - first + 1}"
    return re.sub(rf"{re.escape(path)}:(\d+)", place, output)


def finding_blocks(output):
    """The findings in a clang-tidy output, each a warning or an error with its notes and the
    source lines shown under them, as one text."""
    blocks = []
    for line in findings(output):
        if FINDING.match(line) or not blocks:
            blocks.append(line)
        else:
            blocks[-1] += "\n" + line
    return blocks


# ----------------------------------------------------------------------------------------------
# The checks


def check_format(source_dir):
    files = our_files(source_dir, "cpp|h")
    status, output = run(["clang-format", "--dry-run", "--Werror", *files])
    print(output, end="")
    print(f"clang-format: {len(files)} files, {'formatted' if status == 0 else 'NOT formatted'}")
    return status == 0


def check_tidy(source_dir, build_dir, jobs):
    units = translation_units(source_dir, build_dir)
    files = sorted({m for _, members in units for m in members})
    amalgamations = amalgamate(units, os.path.join(build_dir, "amalgamated"))
    per_file = per_file_database(units, os.path.join(build_dir, "per-file"))
    config = os.path.join(source_dir, ".clang-tidy")
    header_filter = ours_pattern(source_dir, "h").pattern
    tests = os.path.join(source_dir, "tests") + "/"
    game = ours_pattern(source_dir, "cpp", GAME_FOLDERS)

    commands = []
    for (_entry, members), (path, _starts) in zip(units, amalgamations):
        command = ["clang-tidy", "--quiet", "-p", os.path.dirname(path), f"--config-file={config}",
                   f"--header-filter={header_filter}"]
        for folder in dict.fromkeys(os.path.dirname(m) for m in members):
            command.append(f"--extra-arg=-iquote{folder}")
        if any(m.startswith(tests) for m in members):
            for option in ("ipa=basic-inlining", "max-nodes=20000"):
                command += ["--extra-arg=-Xclang", "--extra-arg=-analyzer-config",
                            "--extra-arg=-Xclang", f"--extra-arg={option}"]
        commands.append(command + [path])
    # The first file of a unit has nothing before it in the amalgamation.
    alone = [path for path in files if game.match(path)
             and any(path in members[1:] for _, members in units)]
    for path in alone:
        commands.append(["clang-tidy", "--quiet", "-p", per_file, f"--config-file={config}",
                         "--checks=-*,bugprone-suspicious-include", path])

    failed = 0
    seen = set()
    places = amalgamations + [None] * len(alone)
    for (command, (status, output)), place in zip(run_all(commands, jobs), places):
        failed += status != 0
        if place:
            output = from_amalgamation(output, *place)
        for block in finding_blocks(output):
            # A header's finding comes once from every unit that includes it.
            if block not in seen:
                seen.add(block)
                print(block)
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
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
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
