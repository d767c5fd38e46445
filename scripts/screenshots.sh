#!/usr/bin/env bash
# Makes the screenshots in docs/screenshots/ by playing the real game on a virtual X server with
# a window manager (Openbox, so title bars are drawn), driven by xdotool:
#   main-idle.png     the main window before a game
#   about.png         the About box (Alt+H, A)
#   main-playing.png  a game with two guesses in the history, a half-composed guess and two
#                     marked tiles (right-click: once fuchsia, twice black)
#   result.png        the result dialog over the main window
#   question.png      the はい/いいえ question (Start during a game)
#   reveal.png        the "あなたの負け！" dialog that shows the code after giving up
#   main-hidpi.png    the main window at QT_SCALE_FACTOR=2
# Each PNG is cropped to the frames of the windows it shows.
#
# Usage: scripts/screenshots.sh [path/to/kadrelo]
# Without a binary it builds one (Release, in build-shots/). Installs the Debian packages it
# needs when they are missing (Openbox among them).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
readonly repo
readonly shot_packages=(xvfb x11-utils xdotool imagemagick openbox dbus
    fonts-ipafont-gothic fonts-comic-neue qt6-translations-l10n)

# ---------------------------------------------------------------------------------------------
# Stage 1: the binary and the packages; then stage 2 on a private session bus.
if [ "${1:-}" != "--session" ]; then
    # shellcheck source=scripts/packages.sh
    source "$repo/scripts/packages.sh"
    if [ $# -ge 1 ]; then
        binary=$(realpath "$1")
        [ -x "$binary" ] || { echo "screenshots: $1 is not an executable" >&2; exit 1; }
        bash "$repo/scripts/ensure-packages.sh" "${shot_packages[@]}"
    else
        bash "$repo/scripts/ensure-packages.sh" "${KADRELO_BUILD_PACKAGES[@]}" "${shot_packages[@]}"
        cmake -S "$repo" -B "$repo/build-shots" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DKADRELO_BUILD_TESTS=OFF -DKADRELO_BUILD_BENCHMARKS=OFF
        cmake --build "$repo/build-shots" --target kadrelo
        binary=$repo/build-shots/app/kadrelo
    fi
    mkdir -p "$repo/docs/screenshots"
    # A session bus of its own: without one Qt starts a dbus-daemon that outlives the game.
    exec dbus-run-session -- bash "$0" --session "$binary" "$repo/docs/screenshots"
fi

# ---------------------------------------------------------------------------------------------
# Stage 2: X server, window manager, the game.
binary=$2
out=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/kadrelo-shots.XXXXXXXX")
pids=()

cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

say() { echo "screenshots: $*"; }
die() {
    echo "screenshots: error: $*" >&2
    exit 1
}

# Polls a command (up to 20 s) until it succeeds and prints something; prints that.
wait_for() { # DESCRIPTION COMMAND...
    local what=$1 result end=$((SECONDS + 20))
    shift
    while ((SECONDS < end)); do
        if result=$("$@" 2>/dev/null) && [ -n "$result" ]; then
            echo "$result"
            return 0
        fi
        sleep 0.1
    done
    die "timed out waiting for $what"
}

# The X server picks a free display and writes its number to the file.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec {display_fd}>&-
display=$(wait_for "Xvfb to start" sed -n 's/^\([0-9][0-9]*\)$/\1/p' "$work/display")
export DISPLAY=:$display
mkdir -m 0700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
unset QT_SCALE_FACTOR QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
say "Xvfb on $DISPLAY"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for "Openbox to manage the screen" sh -c \
    'xprop -root _NET_SUPPORTING_WM_CHECK | grep -o "window id.*"' >/dev/null

game_pid=""
start_game() { # [VAR=VALUE...] -- X Y
    local env_vars=()
    while [ "$1" != -- ]; do
        env_vars+=("$1")
        shift
    done
    env "${env_vars[@]}" "$binary" -geometry "+$2+$3" >>"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    main=$(wait_for "the main window" xdotool search --all --onlyvisible --pid "$game_pid" \
        --name '^Kadrelo$')
    wait_for "Openbox to frame the main window" xprop -id "$main" _NET_FRAME_EXTENTS |
        grep -q '='
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
}

# The game's windows on screen other than the main window (menus left out), one id a line.
other_windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        [ "$id" != "$main" ] || continue
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: no' && echo "$id"
    done
    return 0
}

# Waits for a window of the game other than the main window; prints its id.
wait_dialog() { # DESCRIPTION
    local id
    id=$(wait_for "$1" other_windows | head -n 1)
    wait_for "Openbox to frame $1" xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '='
    echo "$id"
}

wait_no_dialog() {
    local end=$((SECONDS + 20))
    while [ -n "$(other_windows)" ]; do
        ((SECONDS < end)) || die "a dialog did not close"
        sleep 0.1
    done
}

# "x y w h" of a window with its window-manager frame.
frame_box() { # WINDOW
    local x y w h l r t b extents
    read -r x y w h < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Saves the screen cropped to the union of the windows' frames as docs/screenshots/NAME.png.
shoot() { # NAME WINDOW...
    local name=$1 x0=99999 y0=99999 x1=0 y1=0 x y w h
    shift
    sleep 0.6 # let the last repaint land
    for id in "$@"; do
        read -r x y w h < <(frame_box "$id")
        ((x < x0)) && x0=$x
        ((y < y0)) && y0=$y
        ((x + w > x1)) && x1=$((x + w))
        ((y + h > y1)) && y1=$((y + h))
    done
    ((x0 < 0)) && x0=0
    ((y0 < 0)) && y0=0
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage \
        -strip "$out/$name.png"
    say "$name.png ($((x1 - x0))x$((y1 - y0)))"
}

focus_main() {
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || xdotool windowfocus --sync "$main"
}

keys() {
    xdotool key --delay 80 "$@"
}

# The client area is 394 x 149 below the menu bar; the controls sit at these client positions.
menubar_height() {
    xwininfo -id "$main" | awk '/^  Height:/ { print $2 - 149 }'
}
click_client() { # BUTTON X Y (client-area coordinates at scale 1)
    local top
    top=$(menubar_height)
    xdotool mousemove --window "$main" "$2" "$((top + $3))" click "$1" mousemove 0 0
}
right_click_tile() { # DIGIT
    local position=$((($1 + 9) % 10)) # 1..9 then 0, five to a row
    click_client 3 $((13 + 35 * (position % 5) + 17)) $((position < 5 ? 31 : 67))
}
click_ok() {
    click_client 1 228 88
}

# Plays one guess (four digits) on an emptied board (Esc presses クリア): OK, then acknowledges
# the result with Return. The guess stays on the board until the next クリア.
guess() { # DIGITS
    local dialog title
    focus_main
    # shellcheck disable=SC2046 # one key per digit
    keys Escape $(echo "$1" | sed 's/./& /g')
    click_ok
    dialog=$(wait_dialog "the result of $1")
    title=$(xdotool getwindowname "$dialog")
    [ "$title" != "お見事！" ] || die "$1 cracked the code by chance; run the script again"
    say "guess $1: $title"
    keys Return
    wait_no_dialog
}

# ---------------------------------------------------------------------------------------------
# The shots. The result dialog opens in the middle of the screen; with the main window here it
# overlaps the main window's lower right corner.
start_game -- 130 150
shoot main-idle "$main"

focus_main
keys alt+h
sleep 0.3
keys a
about=$(wait_dialog "the About box")
[ "$(xdotool getwindowname "$about")" = "バージョン情報" ] || die "the About box is not titled バージョン情報"
shoot about "$about"
keys Return
wait_no_dialog

focus_main
keys F2
wait_for "a game to start" xdotool search --all --onlyvisible --pid "$game_pid" \
    --name '^Kadrelo - 1st Try$' >/dev/null
guess 1234
guess 5678
focus_main
keys Escape 9 0
right_click_tile 3
right_click_tile 4
right_click_tile 4
shoot main-playing "$main"

focus_main
keys 1 2
click_ok
result=$(wait_dialog "the result dialog")
[ "$(xdotool getwindowname "$result")" != "お見事！" ] || die "cracked the code by chance; run again"
shoot result "$main" "$result"
keys Return
wait_no_dialog

focus_main
keys F2
question=$(wait_dialog "the question")
shoot question "$question"
keys Return # はい is the default
reveal=$(wait_dialog "the reveal dialog")
[ "$(xdotool getwindowname "$reveal")" = "あなたの負け！" ] || die "the reveal is not titled あなたの負け！"
shoot reveal "$reveal"
keys Return
wait_no_dialog
stop_game

start_game QT_SCALE_FACTOR=2 -- 40 40
focus_main
keys F2 4 7
shoot main-hidpi "$main"
stop_game
say "done: $out"
