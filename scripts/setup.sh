# The set-up that ./play and ./check share. Sourced from the root of the repository.

# Prints the packages under the named headings of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { taking = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        taking && NF && !/^#/ && !seen[$1]++ { print $1 }' packages.txt
}

# Prints the installed packages, and those that they stand in for: a Node.js from outside Debian
# provides npm itself, and can't be installed beside Debian's.
present_packages() {
    dpkg-query -W -f '${db:Status-Status} ${Package}, ${Provides}\n' |
        sed -n 's/^installed //p' | tr ',' '\n' | awk 'NF { print $1 }'
}

# Installs what is missing under the named headings.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see packages.txt for what to install." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(listed_packages "$@" | grep -vxFf <(present_packages))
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

# build_site [CMAKE OPTION]...: the browser build, into build/web/site.
build_site() {
    emcmake cmake -S . -B build/web -G Ninja --log-level=WARNING "$@"
    cmake --build build/web --target site
}
