# Spoils a good level file in the ways that the editor allows, and expects the build to say how.
set -euo pipefail
cmake=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# refuses SED_SCRIPT COMPLAINT
refuses() {
    sed "$1" "$here/Level1.level" >"$scratch/Level1.level"
    if said=$("$cmake" -DLEVEL="$scratch/Level1.level" -DHEADER="$scratch/Level1.h" \
        -P "$here/../../cmake/level_to_header.cmake" 2>&1) || [[ $(echo $said) != *"$2"* ]]; then
        echo "After '$1', expected '$2' but got: $said" >&2
        exit 1
    fi
}

refuses '60,$d' 'is not finished'
refuses '$a }\n}' 'is not finished'
refuses '$a heightDrop++;' 'is not finished'
refuses '1,52d' 'does not begin the class Level1'
refuses 's/Level1/Level12/' 'does not begin the class Level1'
