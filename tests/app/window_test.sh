#!/bin/bash
# The real game in a real window, on a display of its own: it is resized, and a real click starts a story,
# as does a finger pinned by a right click and lifted by the next.
#   xvfb-run -a window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"

# With a real window, the message bus and an unloaded driver leave memory behind at exit, and the
# driver's cannot be suppressed by name. Leaks are left to the tests that need no window.
export ASAN_OPTIONS=detect_leaks=0

# Without a driver the game itself says so, in one line, rather than X11 ending it.
LIBGL_DRIVERS_PATH=$work timeout 60 "$build/diggerton" --data data 2>complaint && exit 1
[[ $(<complaint) == diggerton:*OpenGL* && $(wc -l <complaint) == 1 ]]

# With no home folder to keep progress in, it says so too, rather than keeping it at the root.
HOME= XDG_DATA_HOME= timeout 60 "$build/diggerton" 2>complaint && exit 1
[[ $(<complaint) == diggerton:*home* && $(wc -l <complaint) == 1 ]]

# The pilot finds the first icon, and leaves data in which a click skips the intro.
printf 'set skip_intro true\ngoto rm_new_menu\nstep 60\nentities obj_new_menu_car_icon\n' |
    "$build/pilot" --data data | tail -n 1 >icons.json
read -r x y < <(grep -o '"screen":\[[^]]*' icons.json | sed -n '1s/[^0-9.,]//gp' |
    awk -F, '{ print int($1 * 0.75), int($2 * 0.75) }')

echo '{"analytics_file": "events", "remote_config": {"values": {"enable_metrica": ["other"]}}}' >services.json

# CLICK is what xdotool does at the icon, until the assembly starts.
start_a_story() {
    rm -f data/events
    "$build/diggerton" --data data --services services.json &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Diggerton)
    xdotool windowsize --sync "$window" 960 540
    # A second game on the same progress would overwrite it: it stops at once, in one line.
    timeout 60 "$build/diggerton" --data data 2>complaint && exit 1
    [[ $(<complaint) == diggerton:*already* && $(wc -l <complaint) == 1 ]]
    for _ in $(seq 240); do
        kill -0 $game
        # shellcheck disable=SC2086
        xdotool mousemove --window "$window" "$x" "$y" $1 sleep 0.4
        if grep -qs assamble data/events; then
            kill $game
            wait $game
            return
        fi
    done
    echo "The click never started the assembly: $1" >&2
    exit 1
}

start_a_story "mousedown 1 sleep 0.1 mouseup 1"
# A right click pins a finger where the pointer is, and the next one lifts it.
start_a_story "click 3 sleep 0.1 click 3"
