# Clicks through the consent into level 1, hits a cube, quits, and finds the hit stored.
source "$(dirname "$0")/real_window.sh"

# The accept button and the play button both lie in the middle lane, where level 1's cubes fall.
click_down_the_middle() {
    click 195 600
    click 195 450
    [ -n "$(stored cloud blocksDestroyedScore)" ]
}

launch "$1"
repeat_until click_down_the_middle
quit

[ "$(stored cloud hitTaps)" -ge 1 ] || fail "The hit was not stored"
[ "$(stored preferences FirstTime)" = 0 ] || fail "The consent was not stored"
