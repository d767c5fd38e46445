#!/usr/bin/env bash
# Plays a whole game with the real program running under valgrind's memcheck, on a fresh X
# server with a private session bus, and fails on any memory error or definitely lost block.
#
# The secret is fixed (KADRELO_SCRIPTED_DRAWS=1,2,3,4: every game's code is 1234). The keys
# and clicks go in through XTEST (xdotool); every step waits on what the program shows (the
# main window's title, a dialog window of a given name), never on a fixed sleep alone, because
# the program runs many times slower under valgrind:
#   F2 -> "Kadrelo - 1st Try"; 5 6 7 8, OK -> result dialog "残念！" (0H0B), Enter
#   -> "Kadrelo - 2nd Try"; Backspace x4, 1 2 3 4, OK -> "お見事！", Enter -> the board blinks
#   -> question box "Kadrelo" (play again?), Enter (Yes) -> "Kadrelo - 1st Try"
#   -> 9 8 7 6, OK -> "残念！", Enter -> "Kadrelo - 2nd Try"; Backspace, 5, F2 -> question box
#   (end this game?), Enter -> reveal "あなたの負け！", Enter -> a new game, "Kadrelo - 1st Try"
#   -> 3; Alt+G X -> question box, Enter -> reveal, Enter -> the program ends.
# Then: exit status 0, and valgrind's log says 0 errors and nothing definitely lost.
#
# Usage: valgrind_game.sh PATH-TO-KADRELO [SUPPRESSIONS-FILE]
#   SUPPRESSIONS-FILE defaults to tests/valgrind.supp beside this folder.
#   KADRELO_VG_STEP_SECONDS (default 120): how long one step may take.
#   KADRELO_VG_KEEP=1 keeps the work folder (valgrind log, program output) for reading.
# Needs valgrind, Xvfb, xdotool, xprop, dbus-run-session and setsid; without one of them the
# test reports itself skipped (exit status 77).
set -u

binary=${1:?usage: valgrind_game.sh PATH-TO-KADRELO [SUPPRESSIONS-FILE]}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
suppressions=${2:-$here/../valgrind.supp}
step=${KADRELO_VG_STEP_SECONDS:-120}
client_height=149 # the main window's client area; the menu bar sits above it

for tool in valgrind Xvfb xdotool xprop dbus-run-session setsid; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
[ -x "$binary" ] || { echo "FAIL: $binary is not an executable"; exit 1; }
[ -r "$suppressions" ] || { echo "FAIL: cannot read the suppressions $suppressions"; exit 1; }

# A suppression may only name the libraries' frames. One that names our code (the program,
# or the namespaces forms, toolkit, kadrelo in plain or mangled form) could hide our faults.
if grep -nE '^[[:space:]]*(fun|obj|src):.*(kadrelo|Kadrelo|forms::|toolkit::|_ZN5forms|_ZN7toolkit|_ZN7kadrelo|_ZNK5forms|_ZNK7toolkit|_ZNK7kadrelo)' \
    "$suppressions"; then
    echo "FAIL: the suppressions above name our own code ($suppressions)"
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=
app_pid=
main=
cleanup() {
    # The program runs in a session of its own, with its bus: end them all together.
    [ -n "$app_pid" ] && kill -- "-$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ "${KADRELO_VG_KEEP:-0}" = 1 ]; then
        echo "kept $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

started=$SECONDS
say() { echo "[$((SECONDS - started))s] $*"; }

fail() {
    echo "FAIL: $*"
    if [ -n "$main" ] && [ -n "$app_pid" ]; then
        echo "--- the program's windows"
        program_windows | while read -r id; do
            echo "$id '$(xdotool getwindowname "$id" 2>/dev/null)'"
        done
    fi
    if [ -s "$work/app.log" ]; then
        echo "--- program output"
        cat "$work/app.log"
    fi
    if [ -s "$work/valgrind.log" ]; then
        echo "--- valgrind log (last 80 lines)"
        tail -n 80 "$work/valgrind.log"
    fi
    exit 1
}

alive() { kill -0 "$app_pid" 2>/dev/null; }

# Every visible top-level window of the program (its WM_CLASS instance is "kadrelo").
program_windows() { xdotool search --onlyvisible --classname '^kadrelo$' 2>/dev/null; }

# The program's visible windows other than the main window and other than menu pop-ups.
dialogs() {
    local id
    for id in $(program_windows); do
        [ "$id" = "$main" ] && continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q 'MENU' && continue
        echo "$id"
    done
}

# Waits until the main window's title reads exactly $1.
wait_title() {
    local want=$1 name=
    for _ in $(seq $((step * 5))); do
        alive || fail "the program ended while waiting for the title '$want'"
        name=$(xdotool getwindowname "$main" 2>/dev/null)
        if [ "$name" = "$want" ]; then
            say "title: $name"
            return 0
        fi
        sleep 0.2
    done
    fail "the title is '$name', not '$want', after ${step}s"
}

# Waits for exactly one dialog, named exactly $1, and leaves its window id in dialog_id.
dialog_id=
wait_dialog() {
    local want=$1 ids count name
    for _ in $(seq $((step * 5))); do
        alive || fail "the program ended while waiting for the dialog '$want'"
        ids=$(dialogs)
        count=$(printf '%s' "$ids" | grep -c .)
        if [ "$count" -eq 1 ]; then
            name=$(xdotool getwindowname "$ids" 2>/dev/null)
            if [ "$name" = "$want" ]; then
                dialog_id=$ids
                return 0
            fi
        fi
        sleep 0.2
    done
    fail "no dialog named '$want' within ${step}s (last seen: '${name:-none}')"
}

# Waits until the dialog $1 has gone: no dialog is open, or another one took its place (the
# question to end a game is followed at once by the reveal).
wait_gone() {
    local ids
    for _ in $(seq $((step * 5))); do
        alive || return 0
        ids=$(dialogs)
        [ "$ids" != "$1" ] && return 0
        sleep 0.2
    done
    fail "the dialog '$(xdotool getwindowname "$1" 2>/dev/null)' was still open ${step}s after it was answered"
}

# Gives window $1 the keyboard (there is no window manager), then types the keys after it.
keys_to() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null || fail "could not focus window $window"
    xdotool key --delay 120 "$@"
}

# Answers the dialog named $1 with Enter and waits until it has gone.
answer() {
    wait_dialog "$1"
    say "dialog: $1"
    keys_to "$dialog_id" Return
    wait_gone "$dialog_id"
}

# Clicks the main window's OK button: x 200..257, y 76..101 in the client area under the menu.
click_ok() {
    local HEIGHT=
    eval "$(xdotool getwindowgeometry --shell "$main")"
    local menu=$((HEIGHT - client_height))
    [ "$menu" -ge 0 ] || fail "the main window is $HEIGHT pixels high, less than its client area"
    xdotool mousemove --window "$main" 228 $((menu + 88)) click 1
}

# A display of its own: Xvfb picks a free number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb named no display within 20s"
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir -m 700 "$work/runtime"
say "valgrind $(valgrind --version), display $DISPLAY, suppressions $suppressions"
setsid env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS \
    XDG_RUNTIME_DIR="$work/runtime" KADRELO_SCRIPTED_DRAWS=1,2,3,4 \
    dbus-run-session -- \
    valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
    --error-exitcode=99 --suppressions="$suppressions" --gen-suppressions=all \
    --num-callers=40 --log-file="$work/valgrind.log" "$binary" >"$work/app.log" 2>&1 &
app_pid=$!

for _ in $(seq $((step * 5))); do
    alive || fail "the program ended before its window appeared"
    for id in $(program_windows); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "Kadrelo" ] && main=$id
    done
    [ -n "$main" ] && break
    sleep 0.2
done
[ -n "$main" ] || fail "no window named Kadrelo within ${step}s"
say "main window $main: '$(xdotool getwindowname "$main")'"
# The pointer rests on the board, away from the buttons, so keys reach the window even when
# the focus falls back to the pointer root after a dialog closes.
xdotool mousemove --window "$main" 100 150

# First game: a miss, then the code.
keys_to "$main" F2
wait_title "Kadrelo - 1st Try"
keys_to "$main" 5 6 7 8
click_ok
answer "残念！"
wait_title "Kadrelo - 2nd Try"
keys_to "$main" BackSpace BackSpace BackSpace BackSpace 1 2 3 4
click_ok
answer "お見事！"
wait_title "Kadrelo - 2nd Try"
say "the board blinks"
# The title keeps naming the winning try while the board blinks; then: play again? Yes.
answer "Kadrelo"
wait_title "Kadrelo - 1st Try"

# Second game: a miss (so the title moves on), tiles placed again, then Start gives the game
# up, reveals the code and starts a new game (the title is back at the first try).
keys_to "$main" 9 8 7 6
click_ok
answer "残念！"
wait_title "Kadrelo - 2nd Try"
keys_to "$main" BackSpace 5
keys_to "$main" F2
answer "Kadrelo"
answer "あなたの負け！"
wait_title "Kadrelo - 1st Try"

# Third game: Game > Exit asks first and reveals the code, then the program ends.
keys_to "$main" 3
xdotool windowfocus --sync "$main" 2>/dev/null || fail "could not focus the main window"
xdotool key alt+g
menu_open=
for _ in $(seq $((step * 5))); do
    alive || fail "the program ended while its Game menu was opening"
    for id in $(program_windows); do
        [ "$id" = "$main" ] && continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q 'MENU' && menu_open=$id
    done
    [ -n "$menu_open" ] && break
    sleep 0.2
done
[ -n "$menu_open" ] || fail "Alt+G opened no menu within ${step}s"
say "Game menu open"
xdotool key x
answer "Kadrelo"
answer "あなたの負け！"

say "waiting for the program (and valgrind's leak check) to end"
for _ in $(seq $((step * 5))); do
    alive || break
    sleep 0.2
done
alive && fail "the program was still running ${step}s after the last dialog"
wait "$app_pid"
status=$?
app_pid=
say "exit status $status"

log=$work/valgrind.log
[ -s "$log" ] || fail "valgrind wrote no log"
error_line=$(grep -E '^==[0-9]+== ERROR SUMMARY:' "$log" | tail -n 1)
echo "$error_line"
sed -n '/LEAK SUMMARY:/,/suppressed:/p' "$log"
grep -q 'All heap blocks were freed' "$log" && grep 'All heap blocks were freed' "$log"

if [ "$status" -ne 0 ]; then
    grep -qE 'ERROR SUMMARY: [1-9]' "$log" &&
        fail "valgrind found errors (exit status $status): see the log above"
    fail "the program exited with status $status"
fi
[ -n "$error_line" ] || fail "valgrind's log has no ERROR SUMMARY"
echo "$error_line" | grep -qE 'ERROR SUMMARY: 0 errors' || fail "valgrind reports errors"
# No leak at all is fine too; otherwise nothing may be definitely lost.
if grep -q 'LEAK SUMMARY:' "$log"; then
    grep -qE 'definitely lost: 0 bytes in 0 blocks' "$log" ||
        fail "valgrind reports definitely lost blocks"
fi
echo "PASS: a whole game under memcheck, exit status 0, no errors, nothing definitely lost"
