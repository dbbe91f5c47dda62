# Types a number, writes a level of one cube, and finds the file on the desktop.
source "$(dirname "$0")/real_window.sh"

file=$HOME/Desktop/KalvireLevels/Level42.level

# Keys may be lost while the window is still coming up, so each try starts from an empty field.
create() {
    xdotool windowfocus "$window" key BackSpace BackSpace 4 2
    click 250 38
    [ -f "$file" ]
}

finished() {
    [ "$(tail -n 2 "$file")" = $'}\n}' ]
}

write_a_level() {
    rm -f "$file"
    repeat_until create
    click 33 294  # the left lane
    click 325 226 # Add row
    click 340 38  # Finish
    repeat_until finished
    quit

    [ "$(tail -n +53 "$file")" = $'GameF.spawnMethod1(-3, cubeSpawn1, heightDrop);\nheightDrop++;\n}\n}' ] ||
        fail "The row is not in the file"
}

# The editor logs all that it does. Neither a log without a reader nor a closed one may stop it.
launch "$1" 2> >(true)
write_a_level
launch "$1" 2>&-
write_a_level
