#!/usr/bin/env bash
# Starts the real program on a fresh X server with a private session bus, waits for its main
# window, named exactly "Kadrelo", and quits it as a player would: Alt+G opens the Game menu and
# X chooses "Kadrelo の終了". With no game running nothing is asked, so the program must end
# by itself with exit status 0.
#
# Usage: xvfb_smoke.sh PATH-TO-KADRELO
# Needs Xvfb (package xvfb), xdotool, dbus-run-session (package dbus-daemon) and setsid; without them
# the test reports itself skipped (exit status 77).
set -u

binary=${1:?usage: xvfb_smoke.sh PATH-TO-KADRELO}
limit=20 # seconds for each wait

for tool in Xvfb xdotool dbus-run-session setsid; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    # The program runs in a session of its own, with its bus: end them all together.
    [ -n "$app_pid" ] && kill -- "-$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    if [ -s "$work/app.log" ]; then
        echo "--- program output"
        cat "$work/app.log"
    fi
    exit 1
}

# A display of its own: Xvfb picks a free number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq $((limit * 10))); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb named no display within ${limit}s"
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir -m 700 "$work/runtime"
setsid env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
    dbus-run-session -- "$binary" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(timeout "$limit" xdotool search --sync --onlyvisible --name '^Kadrelo$' | head -n 1)
[ -n "$window" ] || fail "no visible window named Kadrelo within ${limit}s"
name=$(xdotool getwindowname "$window")
[ "$name" = "Kadrelo" ] || fail "window title is '$name', not 'Kadrelo'"
echo "window $window: $name on $DISPLAY"

# There is no window manager: give the window the keyboard directly, then use the menu.
xdotool windowfocus --sync "$window" || fail "could not focus the window"
sleep 0.3
xdotool key alt+g
sleep 0.5
xdotool key x

for _ in $(seq $((limit * 10))); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
    fail "the program was still running ${limit}s after Game > Exit"
fi
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program exited with status $status"
echo "PASS: the window appeared and Game > Exit ended the program with status 0"
