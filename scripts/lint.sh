#!/usr/bin/env bash
# Static checks over Kadrelo's own code: clang-format, clang-tidy (.clang-tidy) and cppcheck.
# Configures build-lint/ (compile_commands.json, moc and uic output), prints every finding and
# exits non-zero when there is any. KADRELO_LINT_JOBS sets the parallel jobs (default 2).
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-lint
jobs=${KADRELO_LINT_JOBS:-2}
# Our code; build folders, perf/ (a project of its own) and generated files are not ours to lint.
folders=(rules toolkit forms app tests bench)
folder_re=$(IFS='|'; echo "${folders[*]}")

source scripts/packages.sh
bash scripts/ensure-packages.sh "${KADRELO_BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev \
    libbenchmark-dev librapidcheck-dev clang-format clang-tidy cppcheck python3 || exit 1

tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
format=$(command -v clang-format-14 || command -v clang-format)
failed=()
start=$SECONDS

echo "== clang-format ($($format --version | grep -o 'version [0-9.]*'))"
mapfile -t sources < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
if $format --dry-run --Werror "${sources[@]}"; then
    echo "clang-format: ${#sources[@]} files formatted"
else
    failed+=(clang-format)
fi

echo "== configure and generate ($build/)"
mkdir -p "$build"
if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        -DKADRELO_BUILD_TESTS=ON -DKADRELO_BUILD_BENCHMARKS=ON >"$build/configure.log" 2>&1; then
    cat "$build/configure.log"
    echo "lint: FAILED (cmake could not configure $build)"
    exit 1
fi
# clang-tidy needs what moc and uic write; building the autogen targets is enough for that.
mapfile -t autogen < <(ninja -C "$build" -t targets all | sed -n 's/^\([A-Za-z0-9_]*_autogen\): phony$/\1/p')
if [ ${#autogen[@]} -gt 0 ] && ! cmake --build "$build" -j "$jobs" --target "${autogen[@]}" >/dev/null; then
    cmake --build "$build" -j "$jobs" --target "${autogen[@]}"
    echo "lint: FAILED (moc/uic generation failed)"
    exit 1
fi

# The translation units of ours that the build compiles, and a compilation database of just
# those for cppcheck (moc, rcc and autogen output are not ours).
mkdir -p "$build/cppcheck"
mapfile -t units < <(python3 - "$build/compile_commands.json" "$build/cppcheck/compile_commands.json" \
    "^$root/($folder_re)/.*\.cpp$" <<'PY'
import json, os, re, sys
source, target, pattern = sys.argv[1:]
ours = [entry for entry in json.load(open(source))
        if re.search(pattern, os.path.join(entry["directory"], entry["file"]))]
json.dump(ours, open(target, "w"), indent=1)
print("\n".join(sorted({os.path.join(e["directory"], e["file"]) for e in ours})))
PY
)
if [ ${#units[@]} -eq 0 ]; then
    echo "lint: FAILED (no files of ours in $build/compile_commands.json)"
    exit 1
fi
echo "== clang-tidy ($($tidy --version | grep -o 'version [0-9.]*'), ${#units[@]} files, $jobs jobs)"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export tidy build logs root folder_re
printf '%s\n' "${units[@]}" | xargs -P "$jobs" -I{} bash -c '
    unit=$1
    log=$logs/$(echo "${unit#"$root"/}" | tr / _).log
    "$tidy" -p "$build" --quiet --header-filter="^$root/($folder_re)/([^/]+/)?[^/]+\.h$" \
        "$unit" >"$log" 2>&1 || echo "$unit" >>"$logs/failed"' _ {}
for log in "$logs"/*.log; do
    # Keep the findings; drop the "N warnings generated" counts of the headers it skipped.
    grep -v -E '^[0-9]+ (warning|error)s? (and [0-9]+ (warning|error)s? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Use -system-headers' "$log"
done
if [ -s "$logs/failed" ]; then
    echo "clang-tidy: findings in $(wc -l <"$logs/failed") of ${#units[@]} files"
    failed+=(clang-tidy)
else
    echo "clang-tidy: no findings in ${#units[@]} files"
fi

echo "== cppcheck ($(cppcheck --version))"
# Only our files (the filtered database above); the build folders are skipped, and so is anything
# cppcheck reads from the system's headers.
ignores=()
for dir in build*/; do
    ignores+=(-i "$root/${dir%/}")
done
if cppcheck --project="$build/cppcheck/compile_commands.json" --cppcheck-build-dir="$build/cppcheck" \
        "${ignores[@]}" -j "$jobs" --quiet --std=c++20 \
        --library=qt --library=googletest \
        --enable=warning,performance,portability --inline-suppr \
        --suppress=missingIncludeSystem --suppress='*:/usr/include/*' \
        --error-exitcode=1 --template='{file}:{line}:{column}: {severity}: {message} [{id}]'; then
    echo "cppcheck: no findings"
else
    failed+=(cppcheck)
fi

echo "lint took $((SECONDS - start)) s"
if [ ${#failed[@]} -gt 0 ]; then
    echo "lint: FAILED (${failed[*]})"
    exit 1
fi
echo "lint: passed (clang-format, clang-tidy, cppcheck)"
