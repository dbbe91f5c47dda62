# Clicks from the older menu into its first level, sees that to its end, and finds the result stored.
source "$(dirname "$0")/real_window.sh"

# The play button, the first level's button, and anywhere to start. Neither spot is on a control
# of the play screen or the end screen.
click_until_the_end_screen() {
    click 195 376
    click 195 143
    grep -q "Fading into the end screen" "$scratch/log"
}

launch "$1" 2>"$scratch/log"
repeat_until click_until_the_end_screen
quit

[ ! -e "$XDG_DATA_HOME/kalvire" ] || fail "The game's own progress was opened"
[ "$(stored preferences "Max Score Level 0")" -gt 0 ] || fail "The result was not stored"
[ "$(stored preferences "Developer Mode")" = 0 ] || fail "The menu's settings were not stored"
