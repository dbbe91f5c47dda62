# For tests that work a real program in a real window. Sourced, under xvfb-run.
set -euo pipefail

scratch=$(mktemp -d)
trap '[ -z "${pid:-}" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

fail() {
    echo "$*" >&2
    exit 1
}

# Runs a command again and again until it succeeds, for as long as the program lives.
repeat_until() {
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || fail "The program ended before: $*"
        sleep 0.1
    done
}

find_window() {
    window=$(xdotool search --onlyvisible --name Kalvire)
}

launch() {
    program=$(basename "$1")
    "$1" &
    pid=$!
    repeat_until find_window
}

# click X Y, in the window's 390 x 844 pixels.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

quit() {
    kill -TERM "$pid"
    wait "$pid" || fail "The program did not quit cleanly"
    pid=
}

# stored STORE KEY, in the folder that is named after the program.
stored() {
    sqlite3 -readonly "$XDG_DATA_HOME/$program/progress.sqlite3" \
        "select value from entries where store = '$1' and key = '$2'" 2>/dev/null
}
