#!/usr/bin/env bash
# Input storm: the real program on a fresh X server (no window manager) with a private session
# bus gets a seeded, bounded storm of random real input through XTEST (xdotool): clicks (left,
# right, double) anywhere on the board, drags between random points and above all from tiles to
# slots, buttons, the history list, the background and off the window (some cut short by a
# second button or by Esc), keys (digits, Backspace, Return, Escape, Tab, F2, space, Alt+H then
# A), and answers to whatever dialog opens (Return or Escape at random). It never sends the
# program's exit (Alt+G X, Alt+F4) and never clicks the menu bar during the storm. Every dialog
# must take Return: one that stays open through three Returns over 3 s fails the run.
#
# Afterwards the program must still be alive and still answer: every open dialog is answered
# with Return; F2 (giving up a running game: Return to the question, Return to the reveal) must
# give the title "Kadrelo - 1st Try"; a mouse drag of tile 4 onto the fourth slot followed by the
# keys 1 2 3 must make the code 1234 (the draws are fixed, so every secret is 1234) and OK must
# open the result dialog "お見事！"; then Return, the board blinks, the play-again question
# (Return: yes), and Game > Exit (Alt+G X) with Return to the question and to the reveal must
# end the program with exit status 0. If the program dies or stops answering, the seed and the
# last 50 events are printed.
#
# Usage: scripts/storm.sh [PATH-TO-KADRELO]
#   Without a path it builds the kadrelo target in build-storm (STORM_BUILD_DIR) first.
#   STORM_SEED     seed of the random input (default 1)
#   STORM_SECONDS  length of the storm in seconds (default 90)
#   STORM_STEP_SECONDS  how long one check afterwards may wait (default 30)
#   STORM_STUCK_SECONDS how long a dialog may stay open through Returns (default 3)
#   STORM_KEEP=1   keeps the work folder (program output, the full event log)
# Needs Xvfb, xdotool, xprop, dbus-run-session and setsid; without them it exits with status 77.
set -u

seed=${STORM_SEED:-1}
seconds=${STORM_SECONDS:-90}
step=${STORM_STEP_SECONDS:-30}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
client_height=149 # the main window's client area; the menu bar sits above it

case $seed in '' | *[!0-9]*) echo "STORM_SEED must be a number, not '$seed'"; exit 2 ;; esac
case $seconds in '' | *[!0-9]*) echo "STORM_SECONDS must be a number, not '$seconds'"; exit 2 ;; esac

for tool in Xvfb xdotool xprop dbus-run-session setsid; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (packages xvfb, xdotool, x11-utils, dbus)"
        exit 77
    fi
done

if [ $# -ge 1 ]; then
    binary=$1
else
    build=${STORM_BUILD_DIR:-$root/build-storm}
    echo "building kadrelo in $build"
    cmake -S "$root" -B "$build" -G Ninja -DKADRELO_BUILD_TESTS=OFF \
        -DKADRELO_BUILD_BENCHMARKS=OFF >/dev/null || exit 1
    cmake --build "$build" --target kadrelo || exit 1
    binary=$build/app/kadrelo
fi
[ -x "$binary" ] || { echo "FAIL: $binary is not an executable"; exit 1; }

echo "storm: seed $seed, $seconds s, binary $binary"
RANDOM=$seed

work=$(mktemp -d)
xvfb_pid=
app_pid=
main=
menu=0
cleanup() {
    [ -n "$app_pid" ] && kill -- "-$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ "${STORM_KEEP:-0}" = 1 ]; then
        echo "kept $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

started=$SECONDS
say() { echo "[$((SECONDS - started))s] $*"; }

# ---------------------------------------------------------------------------------------------
# The event log: every event sent goes to $work/events.log; the last 50 are printed on failure.
events=0
declare -A kinds=()
recent=()
record() {
    local kind=$1
    shift
    events=$((events + 1))
    kinds[$kind]=$((${kinds[$kind]:-0} + 1))
    local line="#$events t=$((SECONDS - started))s $kind $*"
    recent+=("$line")
    [ ${#recent[@]} -gt 50 ] && recent=("${recent[@]:1}")
    echo "$line" >>"$work/events.log"
}

print_counts() {
    local kind line=""
    for kind in $(printf '%s\n' "${!kinds[@]}" | sort); do
        line+=" $kind=${kinds[$kind]}"
    done
    echo "events sent: $events ($line )"
}

fail() {
    echo "FAIL: $*"
    echo "seed $seed, $seconds s storm; $(print_counts)"
    echo "to repeat: STORM_SEED=$seed STORM_SECONDS=$seconds bash scripts/storm.sh $binary"
    if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid"
        echo "the program's exit status: $?"
        app_pid=
    fi
    echo "--- the last ${#recent[@]} events"
    printf '%s\n' "${recent[@]}"
    if [ -n "$main" ]; then
        echo "--- the program's windows"
        for id in $(program_windows); do
            echo "$id '$(xdotool getwindowname "$id" 2>/dev/null)'" \
                "$(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | sed 's/.*= //')"
        done
    fi
    if [ -s "$work/app.log" ]; then
        echo "--- program output (last 40 lines)"
        tail -n 40 "$work/app.log"
    fi
    exit 1
}

alive() { [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; }

# ---------------------------------------------------------------------------------------------
# The program's windows. Its WM_CLASS instance is "kadrelo"; menus are told apart by their type.
program_windows() { xdotool search --onlyvisible --classname '^kadrelo$' 2>/dev/null; }

# Sets the globals dialog_ids and menu_ids from the program's visible windows.
scan_windows() {
    local id
    dialog_ids=()
    menu_ids=()
    for id in $(program_windows); do
        [ "$id" = "$main" ] && continue
        if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q 'MENU'; then
            menu_ids+=("$id")
        else
            dialog_ids+=("$id")
        fi
    done
}

# A random number in 0..$1-1, left in R (no subshell, so the seeded sequence is kept).
rnd() { R=$((RANDOM % $1)); }

# Points in window coordinates, below the menu bar (client y plus $menu).
tile_point() { # digit -> centre of its tile, give or take a few pixels
    local position=$((($1 + 9) % 10))
    rnd 21; px=$((13 + 35 * (position % 5) + 7 + R))
    rnd 21; py=$((menu + (position < 5 ? 14 : 50) + 7 + R))
}
slot_point() { # index 0..3 -> inside that slot
    rnd 27; px=$((8 + 48 * $1 + 7 + R))
    rnd 27; py=$((menu + 96 + 7 + R))
}
button_point() { # 0 Start, 1 OK, 2 Clear
    local tops=(16 76 108)
    rnd 50; px=$((200 + 3 + R))
    rnd 19; py=$((menu + ${tops[$1]} + 3 + R))
}
list_point() { rnd 118; px=$((264 + R)); rnd 124; py=$((menu + 12 + R)); }
any_point() { rnd 394; px=$R; rnd $client_height; py=$((menu + R)); }
background_point() { # the green board between the controls
    rnd 3
    case $R in
    0) rnd 180; px=$((10 + R)); py=$((menu + 4 + RANDOM % 8)) ;;
    1) rnd 180; px=$((10 + R)); py=$((menu + 88 + RANDOM % 6)) ;;
    *) rnd 8; px=$((190 + R)); rnd 140; py=$((menu + 4 + R)) ;;
    esac
}
outside_point() { rnd 400; px=$((420 + R)); rnd 500; py=$((200 + R)); } # the bare root window

# A drag source: mostly a tile, sometimes a slot or any point.
pick_source() {
    local n
    rnd 10
    if [ $R -lt 6 ]; then rnd 10; n=$R; tile_point $n; src="tile$n"
    elif [ $R -lt 8 ]; then rnd 4; n=$R; slot_point $n; src="slot$((n + 1))"
    else any_point; src="point"
    fi
    sx=$px sy=$py
}
# A drag target: mostly a slot, else a tile, a button, the list, the background or off the window.
pick_target() {
    local n names=(Start OK Clear)
    rnd 20
    if [ $R -lt 9 ]; then rnd 4; n=$R; slot_point $n; dst="slot$((n + 1))"
    elif [ $R -lt 11 ]; then rnd 10; n=$R; tile_point $n; dst="tile$n"
    elif [ $R -lt 13 ]; then rnd 3; n=$R; button_point $n; dst="${names[$n]}"
    elif [ $R -lt 15 ]; then list_point; dst="list"
    elif [ $R -lt 17 ]; then background_point; dst="background"
    elif [ $R -lt 18 ]; then outside_point; dst="outside"
    else any_point; dst="point"
    fi
    tx=$px ty=$py
}

# Sends one xdotool command line; a failure (a window that has just gone) is only logged.
x() { xdotool "$@" >>"$work/xdotool.log" 2>&1 || echo "xdotool $* failed" >>"$work/xdotool.log"; }

# Moves the pointer in window coordinates of the main window (the window sits at the root's
# origin, but --window keeps this right should it not).
move_args() { echo "mousemove --window $main $1 $2"; }

# A point to click: anywhere on the board, or aimed at a button, a tile, a slot or the list.
click_point() {
    local n names=(Start OK Clear)
    rnd 20
    if [ $R -lt 8 ]; then any_point; at="point"
    elif [ $R -lt 12 ]; then rnd 3; n=$R; button_point $n; at="${names[$n]}"
    elif [ $R -lt 16 ]; then rnd 10; n=$R; tile_point $n; at="tile$n"
    elif [ $R -lt 18 ]; then rnd 4; n=$R; slot_point $n; at="slot$((n + 1))"
    else list_point; at="list"
    fi
}

do_click() {
    local at
    click_point
    rnd 10
    if [ $R -lt 5 ]; then
        record click "left $at($px,$py)"
        x $(move_args $px $py) click 1
    elif [ $R -lt 8 ]; then
        record click "right $at($px,$py)"
        x $(move_args $px $py) click 3
    else
        record click "double $at($px,$py)"
        x $(move_args $px $py) click --repeat 2 --delay 60 1
    fi
}

do_drag() {
    pick_source
    pick_target
    local args steps i mx my end how
    args="$(move_args $sx $sy) mousedown 1"
    rnd 5; steps=$((1 + R))
    for ((i = 1; i <= steps; i++)); do
        mx=$((sx + (tx - sx) * i / steps + RANDOM % 7 - 3))
        my=$((sy + (ty - sy) * i / steps + RANDOM % 7 - 3))
        args+=" sleep 0.0$((RANDOM % 4)) $(move_args $mx $my)"
    done
    args+=" $(move_args $tx $ty)"
    rnd 12
    case $R in
    0) how="cut short by a right press"; end="mousedown 3 mouseup 3 mouseup 1" ;;
    1) how="cut short by Esc"; end="key Escape mouseup 1" ;;
    *) how=""; end="mouseup 1" ;;
    esac
    record drag "$src($sx,$sy) -> $dst($tx,$ty) in $steps moves${how:+, $how}"
    x $args $end
}

keys=(0 1 2 3 4 5 6 7 8 9 BackSpace Return Escape Tab F2 space alt+h)
do_key() {
    local key target=$main where=main
    # Digits and Backspace come most often: they change the board.
    rnd 10
    if [ $R -lt 5 ]; then rnd 11; key=${keys[$R]}; else rnd ${#keys[@]}; key=${keys[$R]}; fi
    if [ ${#dialog_ids[@]} -gt 0 ]; then
        rnd 2; [ $R -eq 0 ] && { target=${dialog_ids[0]}; where=dialog; }
    fi
    if [ "$key" = alt+h ]; then
        record key "alt+h a to $where"
        x windowfocus "$target" key --delay 40 alt+h a
    else
        record key "$key to $where"
        x windowfocus "$target" key "$key"
    fi
}

# A burst: up to four digits typed at once, mostly followed by a click on OK, so that guesses
# get submitted. Now and then Esc (Clear) first and then 1 2 3 4 in some order; the secret is
# always 1234, so games are won too (and the storm goes on while the board blinks).
do_burst() {
    local digits=() pool=(1 2 3 4) i j t
    rnd 4
    if [ $R -eq 0 ]; then
        rnd 3
        if [ $R -ne 0 ]; then
            for ((i = 3; i > 0; i--)); do
                rnd $((i + 1)); j=$R
                t=${pool[$i]}; pool[$i]=${pool[$j]}; pool[$j]=$t
            done
        fi
        digits=(Escape "${pool[@]}")
    else
        rnd 4
        for ((i = 0; i <= R; i++)); do digits+=($((RANDOM % 10))); done
    fi
    record burst "keys ${digits[*]} to main"
    x windowfocus "$main" key --delay 30 "${digits[@]}"
    rnd 10
    if [ $R -lt 7 ]; then
        button_point 1
        record click "left OK($px,$py)"
        x $(move_args $px $py) click 1
    fi
}

now_ms() { local t=${EPOCHREALTIME/./}; echo $((10#$t / 1000)); }

# Every dialog takes Return (its default button). One that is still open, under the same name,
# after Return has gone to it three times over STORM_STUCK_SECONDS (default 3) does not answer:
# a failure (a disabled dialog, a lost keyboard). Watched from the first Return on; forgotten as
# soon as it is seen closed or renamed.
stuck_limit_ms=$((${STORM_STUCK_SECONDS:-3} * 1000))
stuck_id= stuck_name= stuck_since=0 stuck_returns=0
watch_stuck() {
    [ -n "$stuck_id" ] || return 0
    local id open=
    for id in "${dialog_ids[@]}"; do [ "$id" = "$stuck_id" ] && open=1; done
    if [ -z "$open" ] || [ "$(xdotool getwindowname "$stuck_id" 2>/dev/null)" != "$stuck_name" ]; then
        stuck_id=
        return 0
    fi
    if [ $stuck_returns -ge 3 ] && [ $(($(now_ms) - stuck_since)) -ge $stuck_limit_ms ]; then
        fail "the dialog '$stuck_name' ($stuck_id) is still open after $stuck_returns Returns" \
            "over $(($(now_ms) - stuck_since)) ms"
    fi
}

answer_dialog() {
    local id=${dialog_ids[0]} name key
    name=$(xdotool getwindowname "$id" 2>/dev/null)
    rnd 3
    if [ $R -lt 2 ]; then key=Return; else key=Escape; fi
    record answer "$key to '$name'"
    if [ "$key" = Return ]; then
        if [ "$stuck_id" = "$id" ]; then
            stuck_returns=$((stuck_returns + 1))
        else
            stuck_id=$id stuck_name=$name stuck_since=$(now_ms) stuck_returns=1
        fi
    fi
    rnd 4
    if [ $R -ne 0 ]; then
        x windowfocus "$id" key "$key"
        return
    fi
    # Now and then the player acts again at once, as with a quick second Enter: the next input
    # reaches the main window right after the dialog has closed.
    local then
    rnd 5
    case $R in
    0) then="key Return" ;;
    1) then="key space" ;;
    2) button_point 1; then="$(move_args $px $py) click 1" ;;
    3) then="key F2" ;;
    *) then="key --delay 40 alt+h a" ;;
    esac
    record answer "then at once: $then"
    x windowfocus "$id" key "$key" sleep 0.05 windowfocus "$main" $then
}

close_menu() {
    rnd 2
    if [ $R -eq 0 ]; then
        record menu "Escape to the open menu"
        x key Escape
    else
        # Its only entries (About; the Game menu is never opened) are harmless: take one.
        record menu "a to the open menu"
        x key a
    fi
}

# ---------------------------------------------------------------------------------------------
# Start: X server, session bus, the program.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb named no display within 20s"
export DISPLAY=":$(head -n 1 "$work/display")"

# The About box's link opens a web page: a stand-in xdg-open only notes the address.
mkdir -p "$work/bin" && mkdir -m 700 "$work/runtime"
printf '#!/bin/sh\necho "$*" >>"%s/opened-urls"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
setsid env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS \
    PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open" XDG_RUNTIME_DIR="$work/runtime" \
    KADRELO_SCRIPTED_DRAWS=1,2,3,4 \
    dbus-run-session -- "$binary" >"$work/app.log" 2>&1 &
app_pid=$!

for _ in $(seq $((step * 10))); do
    alive || fail "the program ended before its window appeared"
    for id in $(program_windows); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "Kadrelo" ] && main=$id
    done
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || fail "no window named Kadrelo within ${step}s"
eval "$(xdotool getwindowgeometry --shell "$main")"
menu=$((HEIGHT - client_height))
[ "$menu" -ge 0 ] || fail "the main window is $HEIGHT pixels high, less than its client area"
say "main window $main on $DISPLAY, ${WIDTH}x$HEIGHT, menu bar $menu px"
x windowfocus --sync "$main"

# ---------------------------------------------------------------------------------------------
# The storm.
storm_end=$((SECONDS + seconds))
while [ $SECONDS -lt $storm_end ]; do
    alive || fail "the program died during the storm"
    scan_windows
    watch_stuck
    if [ ${#menu_ids[@]} -gt 0 ] && { rnd 2; [ $R -eq 0 ]; }; then
        close_menu
        continue
    fi
    if [ ${#dialog_ids[@]} -gt 0 ] && { rnd 10; [ $R -lt 6 ]; }; then
        answer_dialog
        continue
    fi
    rnd 20
    if [ $R -lt 6 ]; then do_click
    elif [ $R -lt 12 ]; then do_drag
    elif [ $R -lt 18 ]; then do_key
    else do_burst
    fi
done
say "storm over: $(print_counts)"
alive || fail "the program died during the storm"

# ---------------------------------------------------------------------------------------------
# Afterwards: the program must still answer.
# No button stays held; the pointer rests on the board.
x $(move_args 100 $((menu + 90))) mouseup 1 mouseup 3

# Waits until the main window's title reads exactly $1.
wait_title() {
    local name=
    for _ in $(seq $((step * 10))); do
        alive || fail "the program ended while waiting for the title '$1'"
        name=$(xdotool getwindowname "$main" 2>/dev/null)
        [ "$name" = "$1" ] && { say "title: $name"; return 0; }
        sleep 0.1
    done
    fail "the title is '$name', not '$1', after ${step}s"
}

# Waits for one dialog named exactly $1, answers it with $2 and waits until it has gone.
answer() {
    local want=$1 key=$2 name= ids
    for _ in $(seq $((step * 10))); do
        alive || fail "the program ended while waiting for the dialog '$want'"
        scan_windows
        if [ ${#dialog_ids[@]} -eq 1 ]; then
            name=$(xdotool getwindowname "${dialog_ids[0]}" 2>/dev/null)
            [ "$name" = "$want" ] && break
        fi
        sleep 0.1
    done
    [ "$name" = "$want" ] || fail "no dialog named '$want' within ${step}s (last seen: '$name')"
    local id=${dialog_ids[0]}
    say "dialog '$name': $key"
    record check "$key to '$name'"
    xdotool windowfocus --sync "$id" key "$key" 2>/dev/null || fail "could not answer '$name'"
    for _ in $(seq $((step * 10))); do
        alive || return 0
        ids=$(program_windows | grep -v "^$main\$")
        printf '%s\n' "$ids" | grep -qx "$id" || return 0
        # The window of a closed dialog may come back at once for the next one (the reveal).
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" != "$want" ] && return 0
        sleep 0.1
    done
    fail "the dialog '$want' was still open ${step}s after $key"
}

# 1. Answer whatever is open with Return until nothing has been open for 6 s (longer than the
#    4 s a win's blinking lasts, which ends in the play-again question).
quiet_since=$SECONDS
settle_end=$((SECONDS + step * 4))
while [ $((SECONDS - quiet_since)) -lt 6 ]; do
    [ $SECONDS -lt $settle_end ] || fail "dialogs kept opening for $((step * 4))s"
    alive || fail "the program ended while its dialogs were answered"
    scan_windows
    if [ ${#menu_ids[@]} -gt 0 ]; then
        record check "Escape to an open menu"
        x key Escape
        quiet_since=$SECONDS
    elif [ ${#dialog_ids[@]} -gt 0 ]; then
        record check "Return to '$(xdotool getwindowname "${dialog_ids[0]}" 2>/dev/null)'"
        x windowfocus --sync "${dialog_ids[0]}" key Return
        quiet_since=$SECONDS
    fi
    sleep 0.3
done
title=$(xdotool getwindowname "$main")
say "settled: title '$title', no dialog open"

# 2. F2 starts a fresh game; a running one is given up first (question, then the reveal).
record check "F2 (title '$title')"
x windowfocus --sync "$main" key F2
case $title in
"Kadrelo") ;;
"Kadrelo - "*" Try")
    answer "Kadrelo" Return
    answer "あなたの負け！" Return
    ;;
*) fail "unexpected title '$title'" ;;
esac
wait_title "Kadrelo - 1st Try"
sleep 1
scan_windows
[ ${#dialog_ids[@]} -eq 0 ] || fail "a dialog is open after the new game started"

# 3. A real drag: tile 4 onto the fourth slot (empty in a new game); then 1 2 3 fill the first
#    three slots, so the guess is 1234 only if the drop landed on the fourth.
record check "drag tile 4 -> slot 4"
x windowfocus --sync "$main" \
    $(move_args 135 $((menu + 31))) mousedown 1 sleep 0.1 \
    $(move_args 140 $((menu + 45))) sleep 0.1 \
    $(move_args 160 $((menu + 80))) sleep 0.1 \
    $(move_args 172 $((menu + 116))) sleep 0.1 mouseup 1
sleep 0.3
record check "keys 1 2 3"
x windowfocus --sync "$main" key --delay 80 1 2 3
sleep 0.3
record check "click OK"
x $(move_args 228 $((menu + 88))) click 1
answer "お見事！" Return
wait_title "Kadrelo - 1st Try"
# The board blinks, then: play again? Yes starts a new game.
answer "Kadrelo" Return
wait_title "Kadrelo - 1st Try"

# 4. Game > Exit during that game: the question, the reveal, then the program ends.
record check "alt+g"
x windowfocus --sync "$main" key alt+g
for _ in $(seq $((step * 10))); do
    scan_windows
    [ ${#menu_ids[@]} -gt 0 ] && break
    alive || fail "the program ended while its Game menu was opening"
    sleep 0.1
done
[ ${#menu_ids[@]} -gt 0 ] || fail "Alt+G opened no menu within ${step}s"
record check "x"
x key x
answer "Kadrelo" Return
answer "あなたの負け！" Return
for _ in $(seq $((step * 10))); do
    alive || break
    sleep 0.1
done
alive && fail "the program was still running ${step}s after Game > Exit"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program exited with status $status"
[ -s "$work/opened-urls" ] && say "web pages asked for: $(sort -u "$work/opened-urls" | tr '\n' ' ')"
echo "PASS: seed $seed, $seconds s storm, $(print_counts); the program answered and exited with status 0"
