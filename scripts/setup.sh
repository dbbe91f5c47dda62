# The set-up that ./play and ./check share. Sourced from the root of the repository.

# Prints the packages under the named headings of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { taking = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        taking && NF && !/^#/ { print $1 }' packages.txt
}

# Installs those of them that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see packages.txt for what to install." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(listed_packages "$@"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION]...
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
